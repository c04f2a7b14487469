#include <gtest/gtest.h>

#include <ostream>

#include "wm_test_support.h"

// When a fix is withheld: while the robot falls or lies (its camera is not upright),
// and when the solution lies more than a metre outside the field. A withheld fix
// leaves position and headings as they were and reports no fix.

namespace {

enum Kind { TRIANGLE, TOP_TRIANGLE, LINES, GOAL_LINE, SINGLE, NOTHING };

// A view of the field from a standing robot at (x, y) of the server frame.
struct Scene {
    const char* name;
    Kind kind;
    float x, y;
};

float Bearing(float fromX, float fromY, float toX, float toY)
{
    return static_cast<float>(std::atan2(toY - fromY, toX - fromX) * 180 / 3.141592653589793);
}

// A landmark pair seen from (x, y) with the head pitched 5 down and every phi -5, so that
// the ground distances are the distances; the view axis, returned, lies between the two.
float SeePair(const Scene& s, VisionObject a, VisionObject b)
{
    messageParser.jointSenseMap[JID_HJ2].angle = 5;
    const Vector3 pa = ServerPosition(a), pb = ServerPosition(b);
    const float heading = Bearing(s.x, s.y, (pa.x() + pb.x()) / 2, (pa.y() + pb.y()) / 2);
    for (VisionObject l : {a, b})
        messageParser.visionSenseMap[l] = SightFrom(s.x, s.y, heading, ServerPosition(l).x(), ServerPosition(l).y(), -5);
    return heading;
}

// One landmark, the farthest, seen 30 degrees left of the view axis; the head is turned
// so that the fix from the assumed torso heading (0, facing the opponent goal) is (x, y).
void SeeSingle(const Scene& s, int side)
{
    const float mirror = side == TI_LEFT ? 1.0f : -1.0f;
    VisionObject far = VO_F1L;
    double farthest = 0;
    for (int i = 0; i < 8; ++i) {
        const Vector3 p = ServerPosition(static_cast<VisionObject>(i));
        const double d = std::hypot(p.x() - s.x, p.y() - s.y);
        if (d > farthest) {
            farthest = d;
            far = static_cast<VisionObject>(i);
        }
    }
    const float lx = mirror * ServerPosition(far).x(), ly = mirror * ServerPosition(far).y();
    const float direction = Bearing(mirror * s.x, mirror * s.y, lx, ly);
    messageParser.jointSenseMap[JID_HJ2].angle = 0;
    messageParser.jointSenseMap[JID_HJ1].angle = Normalised(direction - 30);
    messageParser.visionSenseMap[far] = Sight(static_cast<float>(farthest), 30, -1);
}

void See(const Scene& s, int side)
{
    switch (s.kind) {
    case TRIANGLE: SeePair(s, VO_G1R, VO_G2R); break;
    case TOP_TRIANGLE: SeePair(s, VO_F1L, VO_F1R); break;
    case LINES: {
        // The landmark pair alone would fix elsewhere: only the lines place the robot.
        const float heading = SeePair(s, VO_G2R, VO_F2R);
        messageParser.visionSenseMap[VO_G2R].distance += 1;
        messageParser.fieldLineMap[VO_SLINE_N] = Segment(s.x, s.y, heading, 10.5f, -7, s.x + 0.5f, -7);
        messageParser.fieldLineMap[VO_GLINE_R] = Segment(s.x, s.y, heading, 10.5f, -7, 10.5f, -2);
        break;
    }
    case GOAL_LINE: {
        const float heading = Bearing(s.x, s.y, 10.5f, 1.05f);
        const GroundPoint post = SeeGround(s.x, s.y, heading, 10.5f, 1.05f);
        messageParser.visionSenseMap[VO_G1R] = Sight(post.distance, post.theta, -4);
        messageParser.fieldLineMap[VO_GLINE_R] = Segment(s.x, s.y, heading, 10.5f, -3, 10.5f, 4.5f);
        break;
    }
    case SINGLE: SeeSingle(s, side); break;
    case NOTHING: break;
    }
}

const Vector3 kLastFix(-3, 0.5f, 0.47f);

// A world model whose last fix, headings and assumed torso heading are all distinct,
// so that any of them changing shows.
struct Gated {
    WorldModel w;
    explicit Gated(int side, int fallDirection)
    {
        ResetParser();
        messageParser.myTeamIndex = side;
        w.myCoordinate = kLastFix;
        w.myBodyAngleToXAxis = 4;
        w.myHeadAngleToXAxis = 5;
        w.bodyToX = -7;
        w.lastCycleLocalizationFlag = VO_F2L;
        w.myFallDirection = fallDirection;
    }
};

void ExpectHeld(const WorldModel& w)
{
    EXPECT_FALSE(w.CanDoLocalizationDirectly());
    EXPECT_FALSE(w.CanDoLocalizationByTwoFlags());
    EXPECT_EQ(w.GetMyCoordinate(), kLastFix);
    EXPECT_EQ(w.GetMyBodyAngleToXAxis(), 4);
    EXPECT_EQ(w.GetMyHeadAngleToXAxis(), 5);
    EXPECT_EQ(w.GetBodyToX(), -7);
    EXPECT_EQ(w.gyroBodyAngle, 0);
    EXPECT_EQ(w.GetLastCycleLocalizationFlag(), VO_F2L);
}

void ExpectFixAt(const WorldModel& w, const Scene& s, int side)
{
    const float mirror = side == TI_LEFT ? 1.0f : -1.0f;
    EXPECT_TRUE(w.CanDoLocalizationDirectly());
    EXPECT_NEAR(w.GetMyCoordinate().x(), mirror * s.x, 0.01);
    EXPECT_NEAR(w.GetMyCoordinate().y(), mirror * s.y, 0.01);
}

std::string SceneName(const Scene& s) { return s.name; }
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name << " at (" << s.x << ", " << s.y << ")"; }

// One of every kind of fix, each from a robot standing on the field.
const Scene kOnField[] = {
    {"Triangle", TRIANGLE, 8.5f, 0.5f}, {"TopTriangle", TOP_TRIANGLE, 2, 3}, {"Lines", LINES, 8, -4},
    {"GoalLine", GOAL_LINE, 8.5f, 0},   {"SingleLandmark", SINGLE, 5, 2},    {"NothingSeen", NOTHING, 0, 0},
};

struct FallState {
    const char* name;
    int direction;
};

void PrintTo(const FallState& f, std::ostream* os) { *os << f.name; }

const FallState kFallStates[] = {
    {"Standing", FD_NONE},           {"FallingForward", FD_FORWARD}, {"FallingToTheLeft", FD_LEFT},
    {"FallingToTheRight", FD_RIGHT}, {"LyingOnTheBack", FD_BACKWARD},
};

} // namespace

class FallGate : public ::testing::TestWithParam<std::tuple<Scene, FallState>> {};

// The fall state is the one the behaviour's fall tests left after the previous update.
TEST_P(FallGate, NoFixOfAnyKindWhileFallingOrLying)
{
    const Scene& scene = std::get<0>(GetParam());
    const bool standing = std::get<1>(GetParam()).direction == FD_NONE;
    Gated g(TI_LEFT, std::get<1>(GetParam()).direction);
    See(scene, TI_LEFT);
    g.w.UpdateWorldModel();
    if (!standing) {
        ExpectHeld(g.w);
    } else if (scene.kind == NOTHING) {
        // Standing with nothing in view the torso heading falls back to the last triangle.
        EXPECT_FALSE(g.w.CanDoLocalizationDirectly());
        EXPECT_EQ(g.w.GetMyCoordinate(), kLastFix);
        EXPECT_EQ(g.w.GetMyBodyAngleToXAxis(), -7);
    } else {
        ExpectFixAt(g.w, scene, TI_LEFT);
    }
}

INSTANTIATE_TEST_SUITE_P(KindsAndStates, FallGate,
                         ::testing::Combine(::testing::ValuesIn(kOnField), ::testing::ValuesIn(kFallStates)),
                         [](const ::testing::TestParamInfo<std::tuple<Scene, FallState>>& info) {
                             return SceneName(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

// The fall tests as the behaviour runs them after each update: the sensors show a
// forward fall, then rest on the ground, then the feet carry the robot again.
TEST(FallGate, FixesResumeInTheFirstCycleTheDetectionReportsNoFall)
{
    auto fill = [](Queue& q, float value) {
        for (int i = 0; i < q.capacity; ++i)
            q.removedQueue(value);
    };
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = TI_LEFT;
    messageParser.acceleration.z = 9.81f;
    const Scene upright{"Upright", TRIANGLE, 8.5f, 0.5f};
    const Scene misread{"Misread", TRIANGLE, 5, -3};
    See(upright, TI_LEFT);
    w.UpdateWorldModel();
    ExpectFixAt(w, upright, TI_LEFT);
    const Vector3 held = w.GetMyCoordinate();
    const float heldBody = w.GetMyBodyAngleToXAxis();

    fill(*w.footForceZQueue, 45);
    fill(*w.gyrXQueue, -100);
    ASSERT_TRUE(w.IsFallingDown_test());
    See(misread, TI_LEFT);
    w.UpdateWorldModel();
    EXPECT_FALSE(w.CanDoLocalizationDirectly());
    EXPECT_EQ(w.GetMyCoordinate(), held);

    fill(*w.gyrXQueue, 0);
    ASSERT_TRUE(w.IsFallDown_test());
    w.UpdateWorldModel();
    EXPECT_FALSE(w.CanDoLocalizationDirectly());
    EXPECT_EQ(w.GetMyCoordinate(), held);
    EXPECT_EQ(w.GetMyBodyAngleToXAxis(), heldBody);

    fill(*w.footForceZQueue, 45);
    ASSERT_TRUE(w.whetherStandedUp());
    ASSERT_FALSE(w.IsFallingDown_test());
    w.UpdateWorldModel();
    ExpectFixAt(w, misread, TI_LEFT);
}

// Server-frame positions just inside and just outside the 1 m margin beyond each of the
// four field lines (x +-11.5, y +-8), and fixes of the other kinds well outside it.
const Scene kAtTheMargin[] = {
    {"SingleInsideBeyondGoalLineR", SINGLE, 11.45f, 2},   {"SingleOutsideBeyondGoalLineR", SINGLE, 11.55f, 2},
    {"SingleInsideBeyondGoalLineL", SINGLE, -11.45f, -2}, {"SingleOutsideBeyondGoalLineL", SINGLE, -11.55f, -2},
    {"SingleInsideBeyondSideLineP", SINGLE, 3, 7.95f},    {"SingleOutsideBeyondSideLineP", SINGLE, 3, 8.05f},
    {"SingleInsideBeyondSideLineN", SINGLE, -3, -7.95f},  {"SingleOutsideBeyondSideLineN", SINGLE, -3, -8.05f},
    {"TriangleOutside", TRIANGLE, 5, 8.2f},               {"TopTriangleOutside", TOP_TRIANGLE, 11.7f, 3},
    {"LinesOutside", LINES, 5, 8.2f},                     {"GoalLineOutside", GOAL_LINE, -11.7f, 0.5f},
};

class FieldMarginGate : public ::testing::TestWithParam<std::tuple<Scene, int>> {};

TEST_P(FieldMarginGate, NoFixMoreThanAMetreOutsideTheField)
{
    const Scene& scene = std::get<0>(GetParam());
    const int side = std::get<1>(GetParam());
    Gated g(side, FD_NONE);
    See(scene, side);
    g.w.UpdateWorldModel();
    if (std::fabs(scene.x) <= 11.5f && std::fabs(scene.y) <= 8)
        ExpectFixAt(g.w, scene, side);
    else
        ExpectHeld(g.w);
}

INSTANTIATE_TEST_SUITE_P(EdgesAndSides, FieldMarginGate,
                         ::testing::Combine(::testing::ValuesIn(kAtTheMargin), ::testing::Values(TI_LEFT, TI_RIGHT)),
                         [](const ::testing::TestParamInfo<std::tuple<Scene, int>>& info) {
                             return SceneName(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == TI_LEFT ? "TeamLeft" : "TeamRight");
                         });
