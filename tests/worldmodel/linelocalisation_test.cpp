/*
 * Tests the line-based fixes of WorldModel: a side line with a goal line, a goal post with its
 * goal line, and how UpdateWorldModel picks those fixes over the landmark triangle. Each test
 * first calls ResetParser, because the tests share the global messageParser. It then fills its
 * fieldLineMap and visionSenseMap with sightings built from a known server-frame pose, runs the
 * fix, and compares the result with that pose. For a right-side team the server and team frames
 * are point-mirrored, so the expected coordinates are negated.
 */
#include <gtest/gtest.h>

#include "wm_test_support.h"

namespace {

// Two end points each 2 m away on the ground at +30 and -30 degrees: 1.732 m from the line.
const float kTwoMetres = std::sqrt(4.2025f);
// The same sighting is stored for both lines of a case, so the robot ends up 1.732 m from each of
// them.
const LineVision kSymmetric = Line(kTwoMetres, 30, 0, kTwoMetres, -30, 0);

} // namespace

// One parameter row: the team side, the two line ids to pass, and the expected x and y in the
// robot's team frame.
struct LinesCase {
    int side;
    VisionObject a, b;
    float x, y;
};

class LinesFix : public ::testing::TestWithParam<LinesCase> {};

// The result must not depend on which line is passed first, so both orders are checked against the
// same expected point.
TEST_P(LinesFix, EachLineSetsItsCoordinateInEitherOrder)
{
    ResetParser();
    WorldModel w;
    // LocaLizationByLines reads the side from the world model itself, so it is set here and not on
    // messageParser.
    w.myTeamIndex = GetParam().side;
    // z is set to 0.47 to show that the line fix writes only x and y and leaves z as it was.
    w.myCoordinate = Vector3(0, 0, 0.47f);
    messageParser.fieldLineMap[GetParam().a] = kSymmetric;
    messageParser.fieldLineMap[GetParam().b] = kSymmetric;
    for (bool swapped : {false, true}) {
        Vector3 out = w.myCoordinate;
        // ASSERT ends the test on failure, so the coordinate checks never run against a point the
        // call did not write.
        ASSERT_TRUE(swapped ? w.LocaLizationByLines(out, GetParam().b, GetParam().a)
                            : w.LocaLizationByLines(out, GetParam().a, GetParam().b));
        EXPECT_NEAR(out.x(), GetParam().x, 1e-3);
        EXPECT_NEAR(out.y(), GetParam().y, 1e-3);
        EXPECT_FLOAT_EQ(out.z(), 0.47f);
        EXPECT_TRUE(w.localizedByLines);
    }
}

// Left side, SLINE_P with GLINE_R: 10.5 − 1.732 = 8.768 and 7 − 1.732 = 5.268, inside the corner
// at (10.5, 7). The right-side rows use the same lines and expect the negated point.
INSTANTIATE_TEST_SUITE_P(SidesAndLines, LinesFix,
                         ::testing::Values(LinesCase{TI_LEFT, VO_SLINE_P, VO_GLINE_R, 10.5f - 1.7320f, 7 - 1.7320f},
                                           LinesCase{TI_LEFT, VO_SLINE_N, VO_GLINE_L, -10.5f + 1.7320f, -7 + 1.7320f},
                                           LinesCase{TI_RIGHT, VO_SLINE_P, VO_GLINE_R, -10.5f + 1.7320f, -7 + 1.7320f},
                                           LinesCase{TI_RIGHT, VO_SLINE_N, VO_GLINE_L, 10.5f - 1.7320f, 7 - 1.7320f}));

// Two side lines give no crossing, so the call must return false and leave out at (1, 2, 3).
TEST(LinesFix, TwoLinesOfOneKindPlaceNothing)
{
    ResetParser();
    WorldModel w;
    w.myTeamIndex = TI_LEFT;
    messageParser.fieldLineMap[VO_SLINE_P] = kSymmetric;
    messageParser.fieldLineMap[VO_SLINE_N] = kSymmetric;
    Vector3 out(1, 2, 3);
    EXPECT_FALSE(w.LocaLizationByLines(out, VO_SLINE_P, VO_SLINE_N));
    EXPECT_EQ(out, Vector3(1, 2, 3));
}

struct GoalLineCase {
    const char* name;
    int side;
    VisionObject post;
    // The heading is taken from the chosen post, so the post lies in front of the robot.
    float x, y; // robot in the server frame, facing +x for the right goal, -x for the left
};

class GoalLineFix : public ::testing::TestWithParam<GoalLineCase> {};

TEST_P(GoalLineFix, PostAndGoalLinePlaceTheRobot)
{
    const GoalLineCase& c = GetParam();
    ResetParser();
    WorldModel w;
    w.myTeamIndex = c.side;
    w.myCoordinate = Vector3(0, 0, 0.25f);
    // Posts ending in R sit on the goal line at x = 10.5, and the others at −10.5.
    const bool right = c.post == VO_G1R || c.post == VO_G2R;
    const float lineX = right ? 10.5f : -10.5f;
    // G1 posts have y = +1.05 and G2 posts have y = −1.05, as lineY below also assumes.
    const float postY = (c.post == VO_G1R || c.post == VO_G1L) ? 1.05f : -1.05f;
    const float heading = right ? 0 : 180;
    // SeeGround gives the ground distance and bearing of the post as seen from the true pose (c.x,
    // c.y, heading).
    const GroundPoint post = SeeGround(c.x, c.y, heading, lineX, postY);
    messageParser.visionSenseMap[c.post] = Sight(post.distance, post.theta, 0);
    // The goal line is seen from y −3 to y 4.5, so it is longer than the goal and reaches beyond
    // both posts.
    messageParser.fieldLineMap[right ? VO_GLINE_R : VO_GLINE_L] = Segment(c.x, c.y, heading, lineX, -3, lineX, 4.5f);
    Vector3 out = w.myCoordinate;
    ASSERT_TRUE(w.LocaLizationByGoalLine(out, right ? VO_GLINE_R : VO_GLINE_L, c.post));
    // The sightings are built in the server frame. A right-side team must get the point-mirrored
    // position, for example G1RSide2 at (8.5, 0) gives (−8.5, 0).
    const float mirror = c.side == TI_LEFT ? 1.0f : -1.0f;
    EXPECT_NEAR(out.x(), mirror * c.x, 2e-3);
    EXPECT_NEAR(out.y(), mirror * c.y, 2e-3);
    EXPECT_FLOAT_EQ(out.z(), 0.25f);
    // Only the two-line fix raises localizedByLines; the goal-line fix leaves it false.
    EXPECT_FALSE(w.localizedByLines);
}

INSTANTIATE_TEST_SUITE_P(
    Posts, GoalLineFix,
    ::testing::Values(GoalLineCase{"G1RInFront", TI_LEFT, VO_G1R, 8.5f, 0},
                      GoalLineCase{"G1RBesideThePost", TI_LEFT, VO_G1R, 8.5f, 2},
                      GoalLineCase{"G2R", TI_LEFT, VO_G2R, 7, 0.5f},
                      GoalLineCase{"G1L", TI_LEFT, VO_G1L, -8, -0.5f},
                      GoalLineCase{"G2LBesideThePost", TI_LEFT, VO_G2L, -9, -2.5f},
                      GoalLineCase{"G1RSide2", TI_RIGHT, VO_G1R, 8.5f, 0},
                      GoalLineCase{"G2LSide2", TI_RIGHT, VO_G2L, -8, 1}),
    [](const ::testing::TestParamInfo<GoalLineCase>& info) { return std::string(info.param.name); });

// End point 2 is at (10.5, 3). End point 1 is given the same distance, so the two ends tie on
// distance.
TEST(GoalLineFix, EqualEndDistancesUseEndPointTwo)
{
    ResetParser();
    WorldModel w;
    w.myTeamIndex = TI_LEFT;
    const GroundPoint post = SeeGround(8.5f, 0, 0, 10.5f, 1.05f);
    const GroundPoint end2 = SeeGround(8.5f, 0, 0, 10.5f, 3);
    messageParser.visionSenseMap[VO_G1R] = Sight(post.distance, post.theta, 0);
    // End point 1 carries a wrong angle: only end point 2 may be used.
    messageParser.fieldLineMap[VO_GLINE_R] = Line(end2.distance, -80, 0, end2.distance, end2.theta, 0);
    // A default Vector3 is enough here, because the checks cover only x and y.
    Vector3 out;
    ASSERT_TRUE(w.LocaLizationByGoalLine(out, VO_GLINE_R, VO_G1R));
    EXPECT_NEAR(out.x(), 8.5, 2e-3);
    EXPECT_NEAR(out.y(), 0, 2e-3);
}

// The localisation prefers the lines whenever the ones its landmarks need are recognised.
TEST(LinesInLocalization, PairWithBothLinesUsesTheLines)
{
    // The true pose is (8, 4) facing +x. G1R's distance is inflated by 1 m, so only a fix from the
    // two lines can come out at (8, 4).
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = TI_LEFT;
    // A head pitch of 5 against a phi of −5 makes the ground distance equal the sighting distance.
    messageParser.jointSenseMap[JID_HJ2].angle = 5;
    // bodyToX is set to 11 to show that the line fix does not overwrite the heading the triangle
    // path keeps.
    w.bodyToX = 11;
    w.myCoordinate = Vector3(0, 0, 0);
    // True pose (8, 4) facing +x; the landmark sightings alone would say otherwise.
    const GroundPoint g1r = SeeGround(8, 4, 0, 10.5f, 1.05f);
    const GroundPoint f1r = SeeGround(8, 4, 0, 10.5f, 7);
    messageParser.visionSenseMap[VO_G1R] = Sight(g1r.distance + 1, g1r.theta, -5);
    messageParser.visionSenseMap[VO_F1R] = Sight(f1r.distance, f1r.theta, -5);
    // SLINE_P runs along y = 7 from the corner at x 10.5 back to x 4, and GLINE_R runs along x =
    // 10.5 from the corner down to y −2. They meet at the corner (10.5, 7).
    messageParser.fieldLineMap[VO_SLINE_P] = Segment(8, 4, 0, 10.5f, 7, 4, 7);
    messageParser.fieldLineMap[VO_GLINE_R] = Segment(8, 4, 0, 10.5f, 7, 10.5f, -2);
    w.UpdateWorldModel();
    // The method still reports the landmark pair that was chosen, even though the position comes
    // from the lines.
    EXPECT_EQ(w.localizationMethod, LM_RIGHT_FIELD_FLAGS);
    EXPECT_TRUE(w.localizedByLines);
    EXPECT_TRUE(w.CanDoLocalizationByTwoFlags());
    EXPECT_NEAR(w.GetMyCoordinate().x(), 8, 2e-3);
    EXPECT_NEAR(w.GetMyCoordinate().y(), 4, 2e-3);
    // myCoordinate started at z 0, and the line fix keeps it there.
    EXPECT_FLOAT_EQ(w.GetMyCoordinate().z(), 0); // the line fixes leave z
    EXPECT_FLOAT_EQ(w.GetBodyToX(), 11);          // only the triangle keeps a heading
    EXPECT_NEAR(w.GetMyBodyAngleToXAxis(), 0, 0.05);
    EXPECT_EQ(w.localizationFlag1, VO_G1R);
}

TEST(LinesInLocalization, TopPairChoosesTheGoalLineOfTheNearerCorner)
{
    // The robot stands at x = 6 or −6 with y = 4, facing +y. From x = 6 the corner F1R at (10.5,
    // 7) is nearer than F1L at (−10.5, 7), and from x = −6 it is the other way round.
    for (bool nearerRight : {true, false}) {
        ResetParser();
        WorldModel w;
        messageParser.myTeamIndex = TI_LEFT;
        const float x = nearerRight ? 6.0f : -6.0f;
        const GroundPoint f1l = SeeGround(x, 4, 90, -10.5f, 7);
        const GroundPoint f1r = SeeGround(x, 4, 90, 10.5f, 7);
        messageParser.visionSenseMap[VO_F1L] = Sight(f1l.distance, f1l.theta, -1);
        messageParser.visionSenseMap[VO_F1R] = Sight(f1r.distance, f1r.theta, -1);
        // The side line is seen between x −9 and 9, so neither corner shows on it.
        messageParser.fieldLineMap[VO_SLINE_P] = Segment(x, 4, 90, -9, 7, 9, 7);
        // Only the goal line on the nearer corner's side is recognised.
        const float gx = nearerRight ? 10.5f : -10.5f;
        messageParser.fieldLineMap[nearerRight ? VO_GLINE_R : VO_GLINE_L] = Segment(x, 4, 90, gx, 7, gx, 3);
        w.UpdateWorldModel();
        EXPECT_EQ(w.localizationMethod, LM_TOP_FIELD_FLAGS);
        // Streaming nearerRight into the failure message shows which of the two runs failed.
        EXPECT_TRUE(w.localizedByLines) << nearerRight;
        EXPECT_NEAR(w.GetMyCoordinate().x(), x, 2e-3);
        EXPECT_NEAR(w.GetMyCoordinate().y(), 4, 2e-3);
    }
}

TEST(LinesInLocalization, SinglePostWithItsGoalLine)
{
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = TI_LEFT;
    // The heading expected at the end is this 3, because a goal-line fix does not measure one.
    w.bodyToX = 3;
    const GroundPoint post = SeeGround(8.5f, 0, 0, 10.5f, 1.05f);
    messageParser.visionSenseMap[VO_G1R] = Sight(post.distance, post.theta, -4);
    messageParser.fieldLineMap[VO_GLINE_R] = Segment(8.5f, 0, 0, 10.5f, -3, 10.5f, 4.5f);
    w.UpdateWorldModel();
    EXPECT_EQ(w.localizationMethod, LM_SINGLE_RIGHT_FLAG);
    // A goal-line fix counts as a direct fix, but not as a two-landmark fix.
    EXPECT_TRUE(w.CanDoLocalizationDirectly());
    EXPECT_FALSE(w.CanDoLocalizationByTwoFlags());
    EXPECT_FALSE(w.localizedByLines);
    EXPECT_NEAR(w.GetMyCoordinate().x(), 8.5, 2e-3);
    EXPECT_NEAR(w.GetMyCoordinate().y(), 0, 2e-3);
    // A goal-line fix measures no heading.
    EXPECT_FLOAT_EQ(w.GetMyBodyAngleToXAxis(), 3);
}

TEST(LinesInLocalization, SingleCornerWithBothLinesMeasuresTheHeading)
{
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = TI_RIGHT;
    // Right side: the server's F1R stands at the own goal, team frame (-10.5, -7).
    // Team-frame pose (-8, -4) facing -120, i.e. server (8, 4) facing 60.
    const GroundPoint f1r = SeeGround(8, 4, 60, 10.5f, 7);
    messageParser.visionSenseMap[VO_F1R] = Sight(f1r.distance, f1r.theta, -3);
    // Both lines run from the corner (10.5, 7): the side line back to x 6 and the goal line down
    // to y 5. The corner fixes the position, and the lines give the direction needed to measure
    // the heading.
    messageParser.fieldLineMap[VO_SLINE_P] = Segment(8, 4, 60, 10.5f, 7, 6, 7);
    messageParser.fieldLineMap[VO_GLINE_R] = Segment(8, 4, 60, 10.5f, 7, 10.5f, 5);
    w.UpdateWorldModel();
    EXPECT_EQ(w.localizationMethod, LM_SINGLE_RIGHT_FLAG);
    EXPECT_TRUE(w.localizedByLines);
    EXPECT_NEAR(w.GetMyCoordinate().x(), -8, 2e-3);
    EXPECT_NEAR(w.GetMyCoordinate().y(), -4, 2e-3);
    // Unlike the goal-line fix, this fix replaces the heading, here with the mirrored −120.
    EXPECT_NEAR(w.GetMyBodyAngleToXAxis(), -120, 0.05);
}
