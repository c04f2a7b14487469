/*
 * Tests the landmark-based localisation in UpdateWorldModel. This covers the two-landmark triangle
 * for eight landmark pairs on both team sides, the torso heading taken from the head yaw, the rule
 * for choosing the landmark pair, and the repair of triangle sides that cannot close. It also
 * covers the single-landmark fix along an assumed heading, degenerate input that must leave the
 * last fix in place, and a few small helpers. Each test resets the shared global messageParser
 * with ResetParser and fills it with sightings made from a known server-frame pose. A right-side
 * team expects the point-mirrored position and a heading turned by 180.
 */
#include <gtest/gtest.h>

#include "wm_test_support.h"

namespace {

// Head pitch 5 and every phi -5, so that the ground distance equals the distance.
void LevelHead(float yaw = 0)
{
    // HJ2 is the head pitch, and a pitch of 5 against each phi of −5 leaves the sightings level.
    messageParser.jointSenseMap[JID_HJ2].angle = 5;
    // The yaw goes into HJ1. PairFixHeading below shows that the torso heading is the camera
    // heading minus this yaw.
    messageParser.jointSenseMap[JID_HJ1].angle = yaw;
}

// Sightings of the landmarks from a camera that stands at `x, y` of the server frame
// and looks along `heading` there.
void SeeFromServerPose(float x, float y, float heading, std::initializer_list<VisionObject> landmarks)
{
    // Every landmark is sighted with phi −5, so together with LevelHead the raw distance is also
    // the ground distance.
    for (VisionObject l : landmarks) {
        const Vector3 p = ServerPosition(l);
        messageParser.visionSenseMap[l] = SightFrom(x, y, heading, p.x(), p.y(), -5);
    }
}

} // namespace

// code is the localizationMethod the pair must produce. The pose is in the server frame and faces
// roughly toward the pair.
struct PairCase {
    VisionObject a, b;
    float x, y, heading; // pose in the server frame
    int code;
};

class PairFix : public ::testing::TestWithParam<std::tuple<PairCase, int>> {};

// The world is point-symmetric: the same sightings place a right-side robot at the
// mirrored point, facing the other way.
TEST_P(PairFix, TriangleGivesPositionHeadingAndCode)
{
    // A copy is taken, because GetParam() is read again below.
    const PairCase c = std::get<0>(GetParam());
    const int side = std::get<1>(GetParam());
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = side;
    LevelHead();
    SeeFromServerPose(c.x, c.y, c.heading, {c.a, c.b});
    w.UpdateWorldModel();

    const float mirror = side == TI_LEFT ? 1.0f : -1.0f;
    EXPECT_TRUE(w.CanDoLocalizationDirectly());
    EXPECT_TRUE(w.CanDoLocalizationByTwoFlags());
    EXPECT_FALSE(w.localizedByLines);
    EXPECT_EQ(w.localizationMethod, c.code);
    EXPECT_NEAR(w.GetMyCoordinate().x(), mirror * c.x, 0.01);
    EXPECT_NEAR(w.GetMyCoordinate().y(), mirror * c.y, 0.01);
    // The triangle fix writes z = 0.47, whatever z held before.
    EXPECT_FLOAT_EQ(w.GetMyCoordinate().z(), 0.47f);
    // For example, a heading of 170 on the right side becomes 350, which normalises to −10.
    const float expectedHeading = Normalised(side == TI_LEFT ? c.heading : c.heading + 180);
    // The difference is normalised so that headings near ±180, such as −160, compare correctly
    // across the wrap.
    EXPECT_NEAR(Normalised(w.GetMyBodyAngleToXAxis() - expectedHeading), 0, 0.05);
    EXPECT_NEAR(Normalised(w.GetMyHeadAngleToXAxis() - expectedHeading), 0, 0.05);
    // Either landmark of the pair may become localizationFlag1. The fix must also copy it into the
    // last-cycle flag.
    EXPECT_TRUE(w.localizationFlag1 == c.a || w.localizationFlag1 == c.b);
    EXPECT_EQ(w.GetLastCycleLocalizationFlag(), w.localizationFlag1);
}

// The pairs are both goal posts, a post with its corner flag on each goal, both top corners and
// both bottom corners. Each pair runs once per side, 16 runs in all.
INSTANTIATE_TEST_SUITE_P(
    EightPairsBothSides, PairFix,
    ::testing::Combine(::testing::Values(PairCase{VO_G1R, VO_G2R, 8.5f, 0, 0, LM_RIGHT_FIELD_FLAGS},
                                         PairCase{VO_G1R, VO_F1R, 5, 3, 0, LM_RIGHT_FIELD_FLAGS},
                                         PairCase{VO_G2R, VO_F2R, 5, -3, 10, LM_RIGHT_FIELD_FLAGS},
                                         PairCase{VO_G1L, VO_G2L, -8, 0.5f, 180, LM_LEFT_FIELD_FLAGS},
                                         PairCase{VO_G1L, VO_F1L, -6, 3, 170, LM_LEFT_FIELD_FLAGS},
                                         PairCase{VO_G2L, VO_F2L, -6, -3, -160, LM_LEFT_FIELD_FLAGS},
                                         PairCase{VO_F1L, VO_F1R, 2, 3, 90, LM_TOP_FIELD_FLAGS},
                                         PairCase{VO_F2L, VO_F2R, -2, -3, -90, LM_BOTTOM_FIELD_FLAGS}),
                       ::testing::Values(TI_LEFT, TI_RIGHT)));

TEST(PairFixHeading, TheTorsoHeadingSubtractsTheHeadYaw)
{
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = TI_LEFT;
    // Yaw 30 with a camera heading of 20 must give a torso heading of 20 − 30 = −10.
    LevelHead(30);
    // The camera looks along 20 degrees while the torso points along -10.
    SeeFromServerPose(8.5f, 0, 20, {VO_G1R, VO_G2R});
    w.UpdateWorldModel();
    EXPECT_NEAR(w.GetMyHeadAngleToXAxis(), 20, 0.05);
    EXPECT_NEAR(w.GetMyBodyAngleToXAxis(), -10, 0.05);
}

// Before the fix, bodyToX takes the previous myBodyAngleToXAxis of 42.
TEST(PairFixHeading, TheTriangleKeepsThePreviousHeadingAsFallback)
{
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = TI_LEFT;
    LevelHead();
    w.myBodyAngleToXAxis = 42;
    SeeFromServerPose(8.5f, 0, 0, {VO_G1R, VO_G2R});
    w.UpdateWorldModel();
    EXPECT_FLOAT_EQ(w.GetBodyToX(), 42);
    // A heading outside (-200, 200) is not kept.
    w.myBodyAngleToXAxis = 250;
    w.UpdateWorldModel();
    EXPECT_FLOAT_EQ(w.GetBodyToX(), 42);
}

// seen holds the sightings to store. first and second are the expected GetLocFlag() entries, and
// the rows expect 10 in a slot where no landmark is chosen.
struct ChoiceCase {
    const char* name;
    std::vector<std::pair<VisionObject, VisionSense>> seen;
    int first, second;
};

class LandmarkChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LandmarkChoice, FirstNearestTheViewAxisSecondOnTheOtherSide)
{
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = TI_LEFT;
    for (const auto& s : GetParam().seen)
        messageParser.visionSenseMap[s.first] = s.second;
    w.UpdateWorldModel();
    EXPECT_EQ(w.GetLocFlag()[0], GetParam().first);
    EXPECT_EQ(w.GetLocFlag()[1], GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LandmarkChoice,
    ::testing::Values(
        ChoiceCase{"OppositeSides", {{VO_G1R, Sight(13, 10, -1)}, {VO_G2R, Sight(13, -5, -1)}}, VO_G2R, VO_G1R},
        ChoiceCase{"SameSideTakesTheNextPositive",
                   {{VO_F1R, Sight(15, 30, -1)}, {VO_G1R, Sight(13, 10, -1)}, {VO_G2R, Sight(13, 20, -1)}},
                   VO_G1R, VO_G2R},
        ChoiceCase{"SameSideNegative", {{VO_F2R, Sight(15, -30, -1)}, {VO_G2R, Sight(13, -8, -1)}}, VO_G2R, VO_F2R},
        ChoiceCase{"TieGoesToTheLowerIndex", {{VO_F1R, Sight(15, 10, -1)}, {VO_G1R, Sight(13, -10, -1)}}, VO_F1R,
                   VO_G1R},
        ChoiceCase{"ThetaZeroIsNeverChosen", {{VO_G1R, Sight(13, 0, -1)}, {VO_G2R, Sight(13, 5, -1)}}, VO_G2R, 10},
        ChoiceCase{"PhiZeroIsNotSeen", {{VO_G1R, Sight(13, 5, 0)}, {VO_G2R, Sight(13, -7, -1)}}, VO_G2R, 10},
        ChoiceCase{"HundredDegreesOrMoreIsOutOfRange", {{VO_G1R, Sight(13, 100, -1)}, {VO_G2R, Sight(13, 120, -1)}},
                   10, 10},
        ChoiceCase{"NothingSeen", {}, 10, 10}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// LocalizationByRightFieldFlags takes the baseline by reference and may rewrite it, so the test
// reads b back after the call.
TEST(BaselineRepair, SidesThatFormNoTriangleAreRepaired)
{
    struct Case {
        float d1, d2, baseline, repaired;
    };
    // For 1, 5 and 2.1 the baseline becomes 5 − 1 = 4. For 3, 4 and 10 it becomes 3 + 4 = 7. For
    // 3, 4, 5 and for 5, 5, 2.1 it is left as it is.
    const Case cases[] = {
        {1, 5, 2.1f, 4},  // the baseline is not the longest side and too short
        {3, 4, 10, 7},    // the baseline is longer than both others together
        {3, 4, 5, 5},     // a true triangle is left as it is
        {5, 5, 2.1f, 2.1f},
    };
    for (const Case& c : cases) {
        ResetParser();
        WorldModel w;
        messageParser.myTeamIndex = TI_LEFT;
        w.myTeamIndex = TI_LEFT;
        // UpdateSoccerFlagCoordinate fills the landmark coordinates for the side set above, and
        // GetObjectCoordinate reads them.
        w.UpdateSoccerFlagCoordinate();
        float d1 = c.d1, d2 = c.d2, b = c.baseline;
        Vector3 p1 = w.GetObjectCoordinate(VO_G1R), p2 = w.GetObjectCoordinate(VO_G2R);
        ASSERT_TRUE(w.LocalizationByRightFieldFlags(d1, d2, b, p1, p2));
        EXPECT_FLOAT_EQ(b, c.repaired) << c.d1 << " " << c.d2 << " " << c.baseline;
        EXPECT_TRUE(Finite(w.GetMyCoordinate()));
    }
}

// With the repaired baseline 4 = 5 − 1, the triangle has no height, so the robot is placed on the
// x = 10.5 line through G1R (y 1.05) and G2R (y −1.05).
TEST(BaselineRepair, ACollapsedTrianglePutsTheRobotOnTheLandmarkLine)
{
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = TI_LEFT;
    w.myTeamIndex = TI_LEFT;
    w.UpdateSoccerFlagCoordinate();
    float d1 = 1, d2 = 5, b = 2.1f;
    Vector3 p1 = w.GetObjectCoordinate(VO_G1R), p2 = w.GetObjectCoordinate(VO_G2R);
    ASSERT_TRUE(w.LocalizationByRightFieldFlags(d1, d2, b, p1, p2));
    EXPECT_NEAR(w.GetMyCoordinate().x(), 10.5, 1e-3);
    // y = (1 − 25 − 0) / (2 · −2.1) = −24 / −4.2 ≈ 5.714.
    EXPECT_NEAR(w.GetMyCoordinate().y(), (1 - 25 - (1.05 * 1.05 - 1.05 * 1.05)) / (2 * -2.1), 1e-3);
}

// ------------------------------------------------------------- single landmark

namespace {

// The caller owns the returned model and wraps it in a unique_ptr. Both head joints are set to 0,
// so the sightings are read along the torso.
WorldModel* SingleSetup(int side)
{
    ResetParser();
    messageParser.myTeamIndex = side;
    messageParser.jointSenseMap[JID_HJ2].angle = 0;
    messageParser.jointSenseMap[JID_HJ1].angle = 0;
    return new WorldModel;
}

} // namespace

TEST(SingleLandmarkFix, FarLandmarkUsesTheRawDistanceNearOneTheGroundDistance)
{
    struct Case {
        float distance, phi, ground;
    };
    // At 2.5 m the raw distance is expected to be used. At 1.5 m it is the ground distance 1.5·cos
    // 20 ≈ 1.41.
    const Case cases[] = {{2.5f, -20, 2.5f}, {1.5f, -20, 1.5f * std::cos(20 * 3.141592f / 180)}};
    for (const Case& c : cases) {
        std::unique_ptr<WorldModel> w(SingleSetup(TI_LEFT));
        messageParser.visionSenseMap[VO_G1R] = Sight(c.distance, 10, c.phi);
        w->UpdateWorldModel();
        EXPECT_EQ(w->localizationMethod, LM_SINGLE_RIGHT_FLAG);
        EXPECT_TRUE(w->CanDoLocalizationDirectly());
        EXPECT_FALSE(w->CanDoLocalizationByTwoFlags());
        // G1R is at (10.5, 1.05). For the 2.5 m case, x = 10.5 − 2.5·cos 10 ≈ 8.04 and y = 1.05 −
        // 2.5·sin 10 ≈ 0.62.
        EXPECT_NEAR(w->GetMyCoordinate().x(), 10.5 - c.ground * std::cos(10 * 3.141592 / 180), 1e-4);
        EXPECT_NEAR(w->GetMyCoordinate().y(), 1.05 - c.ground * std::sin(10 * 3.141592 / 180), 1e-4);
        EXPECT_FLOAT_EQ(w->GetMyCoordinate().z(), 0.47f);
        EXPECT_EQ(w->GetLastCycleLocalizationFlag(), VO_G1R);
    }
}

// gyroAfter is the value gyroBodyAngle must hold after the update.
struct SingleCase {
    const char* name;
    int side;
    VisionObject landmark;
    float gyroBodyAngle, headYaw, theta;
    float gyroAfter;
};

class SingleLandmarkDirection : public ::testing::TestWithParam<SingleCase> {};

// Every branch places the robot at the landmark minus the ground distance along
// gyroBodyAngle + headYaw + theta, taken before the folds change gyroBodyAngle.
TEST_P(SingleLandmarkDirection, PlacesTheRobotAlongTheAssumedHeading)
{
    const SingleCase& c = GetParam();
    std::unique_ptr<WorldModel> w(SingleSetup(c.side));
    messageParser.jointSenseMap[JID_HJ1].angle = c.headYaw;
    w->gyroBodyAngle = c.gyroBodyAngle;
    // A 3 m sighting is expected to be used as is, with no ground-distance reduction.
    const float d = 3;
    messageParser.visionSenseMap[c.landmark] = Sight(d, c.theta, -1);
    w->UpdateWorldModel();
    ASSERT_TRUE(w->CanDoLocalizationDirectly());
    const Vector3 l = w->GetObjectCoordinate(c.landmark);
    // The angle is built from the inputs as they were set, so a change the fix makes to
    // gyroBodyAngle does not enter the expectation.
    const double a = (c.gyroBodyAngle + c.headYaw + c.theta) * 3.141592 / 180;
    EXPECT_NEAR(w->GetMyCoordinate().x(), l.x() - d * std::cos(a), 1e-3);
    EXPECT_NEAR(w->GetMyCoordinate().y(), l.y() - d * std::sin(a), 1e-3);
    EXPECT_FLOAT_EQ(w->gyroBodyAngle, c.gyroAfter);
    EXPECT_EQ(w->localizationMethod, WorldModel::IsLeftFieldFlag(c.landmark) ? LM_SINGLE_LEFT_FLAG : LM_SINGLE_RIGHT_FLAG);
}

INSTANTIATE_TEST_SUITE_P(
    Branches, SingleLandmarkDirection,
    ::testing::Values(SingleCase{"OwnGoalFoldAbove90", TI_LEFT, VO_G1L, 0, 100, 10, 80},
                      SingleCase{"OwnGoalFoldBelowMinus90", TI_LEFT, VO_G2L, 0, -120, -10, -60},
                      SingleCase{"OwnGoalFacingAway", TI_LEFT, VO_F1L, 0, 45, 60, 0},
                      SingleCase{"OwnGoalFacingAwayNegative", TI_LEFT, VO_F2L, 0, -45, -60, 0},
                      SingleCase{"OpponentGoalSide1", TI_LEFT, VO_F2R, 10, 5, -20, 10},
                      SingleCase{"OwnGoalSide2", TI_RIGHT, VO_G1R, 0, 100, 10, 80},
                      SingleCase{"OpponentGoalSide2", TI_RIGHT, VO_G2L, 30, 0, -15, 30}),
    [](const ::testing::TestParamInfo<SingleCase>& info) { return std::string(info.param.name); });

// F1L and F2L lie on the own goal line, and together they are expected to give no pair fix.
TEST(SingleLandmarkFix, OnlyTheTwoOwnCornerFlagsFormNoPair)
{
    std::unique_ptr<WorldModel> w(SingleSetup(TI_LEFT));
    // Seen beside the torso, so that the fix from the assumed heading lies on the field.
    messageParser.visionSenseMap[VO_F1L] = Sight(8, 95, -1);
    // F2L's theta of −90 is nearer the view axis than F1L's 95, so F2L becomes the landmark of the
    // single fix.
    messageParser.visionSenseMap[VO_F2L] = Sight(8, -90, -1);
    w->UpdateWorldModel();
    EXPECT_EQ(w->localizationMethod, LM_SINGLE_LEFT_FLAG);
    EXPECT_EQ(w->localizationFlag1, VO_F2L);
    EXPECT_TRUE(w->CanDoLocalizationDirectly());
    EXPECT_FALSE(w->CanDoLocalizationByTwoFlags());
}

TEST(SingleLandmarkFix, TheTorsoHeadingFallsBackToTheLastTriangle)
{
    std::unique_ptr<WorldModel> w(SingleSetup(TI_LEFT));
    // bodyToX and myBodyAngleToXAxis differ, so the test can tell which of them the single fix
    // takes as the torso heading.
    w->bodyToX = 33;
    w->myBodyAngleToXAxis = 12;
    w->myHeadAngleToXAxis = 12;
    messageParser.visionSenseMap[VO_G1R] = Sight(5, 10, -1);
    w->UpdateWorldModel();
    ASSERT_TRUE(w->CanDoLocalizationDirectly());
    EXPECT_FLOAT_EQ(w->GetMyBodyAngleToXAxis(), 33);
    // The head heading keeps its old 12, and only the torso heading is replaced.
    EXPECT_FLOAT_EQ(w->GetMyHeadAngleToXAxis(), 12);
}

TEST(SingleLandmarkFix, NothingSeenKeepsThePositionAndStampsTheCurrentTime)
{
    std::unique_ptr<WorldModel> w(SingleSetup(TI_LEFT));
    w->myCoordinate = Vector3(-4, 1, 0.47f);
    w->bodyToX = -7;
    w->lastCycleLocalizationFlag = VO_G2R;
    messageParser.gameTime = 5;
    // Only the ball is in view, so no landmark is available for a fix.
    messageParser.visionSenseMap[VO_BALL] = Sight(2, 0, -10);
    w->UpdateWorldModel();
    EXPECT_EQ(w->localizationMethod, LM_NO_FLAG);
    EXPECT_EQ(w->localizationFlag1, VO_NONE);
    EXPECT_EQ(w->localizationFlag2, VO_NONE);
    EXPECT_FALSE(w->CanDoLocalizationDirectly());
    EXPECT_FALSE(w->CanDoLocalizationByTwoFlags());
    EXPECT_EQ(w->GetMyCoordinate(), Vector3(-4, 1, 0.47f));
    EXPECT_EQ(w->GetLastCycleLocalizationFlag(), VO_G2R);
    // With no fix, the torso heading is still taken from bodyToX.
    EXPECT_FLOAT_EQ(w->GetMyBodyAngleToXAxis(), -7);
    // The second stamping run of this cycle already knows the new game time.
    EXPECT_FLOAT_EQ(messageParser.visionSenseMap[VO_BALL].seenTime, 5);
    // The stamp must reach both the parser's map and the world model's recordedVision copy.
    EXPECT_FLOAT_EQ(w->recordedVision[VO_BALL].seenTime, 5);
}

// ------------------------------------------------------------- degenerate input

struct DegenerateCase {
    const char* name;
    int side;
    std::vector<std::pair<VisionObject, VisionSense>> seen;
    // lines holds field-line sightings, used only by the rows that test line fixes.
    std::vector<std::pair<VisionObject, LineVision>> lines;
};

class DegenerateFix : public ::testing::TestWithParam<DegenerateCase> {};

// A fix that cannot be made is not made: the last position stays, nothing reports
// a direct fix, and the headings stay finite and unchanged.
TEST_P(DegenerateFix, KeepsTheLastFixAndStaysFinite)
{
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = GetParam().side;
    LevelHead();
    // The starting pose uses the same heading, 4, in all three fields, so the test can see if any
    // of them changes.
    w.myCoordinate = Vector3(-3, 0.5f, 0.47f);
    w.myBodyAngleToXAxis = 4;
    w.myHeadAngleToXAxis = 4;
    w.bodyToX = 4;
    for (const auto& s : GetParam().seen)
        messageParser.visionSenseMap[s.first] = s.second;
    for (const auto& l : GetParam().lines)
        messageParser.fieldLineMap[l.first] = l.second;
    // Three updates check that a withheld fix stays withheld and does not drift over repeated
    // cycles.
    for (int cycle = 0; cycle < 3; ++cycle) {
        w.UpdateWorldModel();
        EXPECT_FALSE(w.CanDoLocalizationDirectly());
        EXPECT_FALSE(w.CanDoLocalizationByTwoFlags());
        EXPECT_EQ(w.GetMyCoordinate(), Vector3(-3, 0.5f, 0.47f));
        EXPECT_FLOAT_EQ(w.GetMyBodyAngleToXAxis(), 4);
        EXPECT_FLOAT_EQ(w.GetMyHeadAngleToXAxis(), 4);
        // The ball values are built on the unchanged position and must stay finite too.
        EXPECT_TRUE(Finite(w.GetBallCoordinate()));
        EXPECT_TRUE(Finite(w.GetLastCyclesAverageBallCoordinate()));
        EXPECT_TRUE(std::isfinite(w.GetMyDistanceToBall()));
        EXPECT_TRUE(std::isfinite(w.GetLastCyclesAverageBallGoalToXAxisAngle()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DegenerateFix,
    ::testing::Values(
        DegenerateCase{"SideNotKnownYet", TI_NONE, {{VO_G1R, Sight(2, 27.7f, -5)}, {VO_G2R, Sight(2, -27.7f, -5)}}, {}},
        DegenerateCase{"ZeroDistancePair", TI_LEFT, {{VO_G1R, Sight(0, 20, -5)}, {VO_G2R, Sight(2, -20, -5)}}, {}},
        DegenerateCase{"NegativeGroundDistance", TI_LEFT, {{VO_G1R, Sight(3, 20, 120)}, {VO_G2R, Sight(2, -20, -5)}}, {}},
        DegenerateCase{"NotANumberDistance", TI_LEFT, {{VO_G1R, Sight(NAN, 20, -5)}, {VO_G2R, Sight(2, -20, -5)}}, {}},
        DegenerateCase{"InfiniteDistance", TI_LEFT, {{VO_G1R, Sight(INFINITY, 20, -5)}, {VO_G2R, Sight(2, -20, -5)}}, {}},
        DegenerateCase{"SingleAtZeroDistance", TI_LEFT, {{VO_G1R, Sight(0, 20, -5)}}, {}},
        DegenerateCase{"SingleLandmarkOfTheOtherSide", TI_LEFT, {{VO_F1L, Sight(9, 5, -1)}, {VO_G1R, Sight(13, 30, -1)}}, {}},
        DegenerateCase{"LinesNearerThanTheCameraHeight",
                       TI_LEFT,
                       {{VO_G1R, Sight(6, -20, -5)}, {VO_F1R, Sight(6, 30, -5)}},
                       {{VO_SLINE_P, Line(0.3f, 10, -40, 5, 40, -5)}, {VO_GLINE_R, Line(6, -20, -5, 6, 30, -5)}}},
        DegenerateCase{"LineWithCoincidingEnds",
                       TI_LEFT,
                       {{VO_G1R, Sight(6, -20, -5)}, {VO_F1R, Sight(6, 30, -5)}},
                       {{VO_SLINE_P, Line(3, 10, -5, 3, 10, -5)}, {VO_GLINE_R, Line(6, -20, -5, 6, 30, -5)}}},
        DegenerateCase{"GoalLineEndOnThePost",
                       TI_LEFT,
                       {{VO_G1R, Sight(3, 10, 0)}},
                       {{VO_GLINE_R, Line(3, 10, 0, 6, -40, 0)}}}),
    [](const ::testing::TestParamInfo<DegenerateCase>& info) { return std::string(info.param.name); });

// UpdateMyBodyToXAxisAngle is called directly, with a position exactly on G1R, so no direction to
// the landmark exists.
TEST(DegenerateHeading, RobotOnTheLandmarkItselfKeepsTheHeadings)
{
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = TI_LEFT;
    w.myTeamIndex = TI_LEFT;
    w.UpdateSoccerFlagCoordinate();
    w.myCoordinate = w.GetObjectCoordinate(VO_G1R);
    // The two fix flags and localizationFlag1 are set by hand, so that the heading update runs
    // without a fix before it.
    w.canDoLocalizationDirectly = true;
    w.canDoLocalizationByTwoFlags = true;
    w.localizationFlag1 = VO_G1R;
    w.myBodyAngleToXAxis = 17;
    w.myHeadAngleToXAxis = 18;
    w.UpdateMyBodyToXAxisAngle();
    EXPECT_FLOAT_EQ(w.GetMyBodyAngleToXAxis(), 17);
    EXPECT_FLOAT_EQ(w.GetMyHeadAngleToXAxis(), 18);
}

TEST(SideNotKnown, ParsedMessageWithoutASideMakesNoFix)
{
    ResetParser();
    WorldModel w;
    // The message sets no team side, but it does carry two goal-post sightings and a ball.
    std::string m = "(time (now 1.00))(GS (t 0.00) (pm BeforeKickOff))(HJ (n hj1) (ax 0.00))(HJ (n hj2) (ax 0.00))"
                    "(See (G1R (pol 2.26 27.70 -5.00)) (G2R (pol 2.26 -27.70 -5.00)) (B (pol 3.00 0.00 -8.00)))";
    messageParser.ParseMsg(m);
    // The parse must have stored G1R, so the missing fix comes only from the missing side.
    ASSERT_EQ(messageParser.visionSenseMap.count(VO_G1R), 1u);
    w.UpdateWorldModel();
    EXPECT_FALSE(w.CanDoLocalizationDirectly());
    // The model's default position stays (0, 0, 0).
    EXPECT_EQ(w.GetMyCoordinate(), Vector3(0, 0, 0));
    EXPECT_EQ(w.GetMyBodyAngleToXAxis(), 0);
}

TEST(AngleToFlag, ThetaWhenSeenElseZeroAndTheLookupLeavesAnEntry)
{
    ResetParser();
    WorldModel w;
    messageParser.visionSenseMap[VO_F1R] = Sight(10, 25, -2);
    // A phi of 0 counts as not seen, so GetMyAngleToFlag returns 0 even though theta is 25.
    messageParser.visionSenseMap[VO_F2R] = Sight(10, 25, 0);
    EXPECT_FLOAT_EQ(w.GetMyAngleToFlag(VO_F1R), 25);
    EXPECT_FLOAT_EQ(w.GetMyAngleToFlag(VO_F2R), 0);
    EXPECT_FLOAT_EQ(w.GetMyAngleToFlag(VO_G1L), 0);
    // The lookup of the absent G1L leaves an entry in the map behind it, as a map operator[] does.
    EXPECT_EQ(messageParser.visionSenseMap.count(VO_G1L), 1u);
}

TEST(PolarToCartesian, TinyComponentsBecomeZero)
{
    ResetParser();
    WorldModel w;
    VisionSense s = Sight(2, 90, 0);
    // At theta 90 the x part is 2·cos 90, a tiny float left over by rounding, which the conversion
    // snaps to exactly 0.
    const Vector3 v = w.ConvertPolarCoordinatesIntoDecareCoordinates(s);
    EXPECT_EQ(v.x(), 0);
    EXPECT_NEAR(v.y(), 2, 1e-5);
    EXPECT_EQ(v.z(), 0);
    // 0.0009 and −0.0009 are zeroed, while 0.001 is kept.
    EXPECT_EQ(WorldModel::GetApproximateValue(Vector3(0.0009f, -0.0009f, 0.001f)), Vector3(0, 0, 0.001f));
    EXPECT_FLOAT_EQ(WorldModel::ConvertAngleIntoRadian(180), 3.141592f);
}

TEST(CanDoLocalization, ThreeCornerFlagsOfOneTriplePresent)
{
    ResetParser();
    WorldModel w;
    EXPECT_FALSE(w.CanDoLocalization());
    // operator[] alone inserts default entries. The test expects true once F1L, F1R and F2R are
    // present, and false with F1L and F1R alone.
    messageParser.visionSenseMap[VO_F1L];
    messageParser.visionSenseMap[VO_F1R];
    EXPECT_FALSE(w.CanDoLocalization());
    messageParser.visionSenseMap[VO_F2R];
    EXPECT_TRUE(w.CanDoLocalization());
}
