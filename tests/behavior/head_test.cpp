// Head control: track the ball or sweep, by what is seen and by role.
#include "scene.h"

namespace {

class Head : public Scene
{
public:
    // Writes the head yaw joint and refreshes, so the world model sees the new head angle before
    // the strategy runs.
    void Yaw(float degrees)
    {
        messageParser.jointSenseMap[JID_HJ1].angle = degrees;
        Refresh();
    }

    // The head angle the walk is commanded to turn to.
    float Target() const { return newWalk.turnHeadAngle; }
};

} // namespace

// Tracking adds the ball's bearing to the recent average head angle: 15 + 10 gives the target of
// 25. Each listed role tracks and is in scan case 1.
TEST_F(Head, FieldPlayerOtherThanTheVanguardTracksTheBall)
{
    LocaliseAt(0, 0);
    SeeBall(3, 15);
    newWalk.lastCyclesAverageTurnHeadAngle = 10;
    Refresh();
    for (int role : {ROLE_VICE_VANGUARD_1, ROLE_CENTRE_FORWARD, ROLE_LINEBACKER, ROLE_GOALIE}) {
        b.myRole = role;
        b.turnHeadStrategy(0);
        EXPECT_FLOAT_EQ(Target(), 25) << role;
        EXPECT_EQ(b.headScanCase, 1);
    }
}

// At 1 m from the ball the vanguard sweeps between the -120 and 120 degree ends; at 0.7 m, which
// is inside 0.76375 m, it tracks the ball's 15 degrees.
TEST_F(Head, VanguardLooksAroundWhileApproachingAndTracksWhenClose)
{
    LocaliseAt(0, 0);
    SeeBall(1, 15);
    Refresh();
    b.myRole = ROLE_VANGUARD;
    b.headSweepRight = true;
    b.turnHeadStrategy(0);
    EXPECT_FLOAT_EQ(Target(), -120);
    EXPECT_FALSE(b.headSweepRight) << "the next call sweeps left";
    b.turnHeadStrategy(0);
    EXPECT_FLOAT_EQ(Target(), 120);
    EXPECT_FALSE(b.headSweepRight) << "ball not beyond -10 degrees: keep sweeping left";

    SeeBall(0.7f, 15);
    Refresh();
    b.turnHeadStrategy(0);
    EXPECT_FLOAT_EQ(Target(), 15) << "within 0.76375 m the vanguard tracks";
}

// A sweep reverses only once the yaw is past 119 degrees towards its end: -119.5 and 119.5 flip,
// while -118 and 119 keep going. A flip also sets headScanRestart.
TEST_F(Head, SweepFlipsOnlyPastOneHundredNineteenDegrees)
{
    const struct {
        bool sweepingRight;
        float yaw;
        float target;
        bool flips;
    } cases[] = {
        {true, -119.5f, -120, true},
        {true, -118, -120, false},
        {false, 119.5f, 120, true},
        {false, 119, 120, false},
    };
    for (const auto& c : cases) {
        // Resets the fixture so each case starts with no ball and no fix.
        SetUp();
        Yaw(c.yaw);
        b.headSweepRight = c.sweepingRight;
        b.turnHeadStrategy(0); // neither ball nor fix
        EXPECT_FLOAT_EQ(Target(), c.target);
        EXPECT_EQ(b.headSweepRight != c.sweepingRight, c.flips) << c.yaw;
        EXPECT_EQ(b.headScanRestart, c.flips);
    }
}

// After standing up, the head sweeps despite a seen ball and a direct fix, without marking a
// restart. Only two-flag localisation ends this mode, and the call after that returns to the
// normal cases.
TEST_F(Head, AfterStandingUpItSweepsUntilTwoFlagsGiveAPosition)
{
    b.headSweepAfterStandUp = true;
    SeeBall(1, 5);
    wm.canDoLocalizationDirectly = true;
    Yaw(-119.5f);
    b.turnHeadStrategy(0);
    EXPECT_FLOAT_EQ(Target(), -120);
    EXPECT_FALSE(b.headSweepRight);
    EXPECT_FALSE(b.headScanRestart) << "the stand-up sweep does not mark a restart";
    EXPECT_TRUE(b.headSweepAfterStandUp);
    wm.canDoLocalizationByTwoFlags = true;
    b.turnHeadStrategy(0);
    EXPECT_FALSE(b.headSweepAfterStandUp);
    b.turnHeadStrategy(0);
    EXPECT_EQ(b.headScanCase, 1) << "back to the normal cases";
}

// Losing a tracked ball reverses the sweep direction once and keeps the old target (case 2). After
// that the head sweeps end to end, and the restart flag holds for one call only.
TEST_F(Head, LosingTheBallReversesTheSweepOnceThenSweepsEndToEnd)
{
    LocaliseAt(0, 0);
    SeeBall(2, 0);
    Refresh();
    b.myRole = ROLE_VICE_VANGUARD_1;
    b.turnHeadStrategy(0);
    ASSERT_EQ(b.headScanCase, 1);

    LoseBall();
    const bool before = b.headSweepRight;
    const float trackTarget = Target();
    b.turnHeadStrategy(0);
    EXPECT_NE(b.headSweepRight, before);
    EXPECT_FLOAT_EQ(Target(), trackTarget) << "only the direction changes";
    EXPECT_EQ(b.headScanCase, 2);

    b.headSweepRight = true;
    Yaw(0);
    b.turnHeadStrategy(0);
    EXPECT_FLOAT_EQ(Target(), -120);
    Yaw(-120);
    b.turnHeadStrategy(0);
    EXPECT_FALSE(b.headSweepRight);
    EXPECT_TRUE(b.headScanRestart);
    b.turnHeadStrategy(0);
    EXPECT_FLOAT_EQ(Target(), 120);
    EXPECT_FALSE(b.headScanRestart);
}

// With the ball seen but no fix, the head keeps tracking (case 0, target equal to the ball's 10
// degrees) only for the listed post and sweep pairs and with y at most 0.5 from the middle. A
// wrong direction, y of 1.1 or a corner flag gives scan case 3.
TEST_F(Head, BallSeenWithoutAFixTracksTowardsTheLastGoalPost)
{
    const struct {
        const char* what;
        VisionObject flag;
        bool sweepingRight;
        float y;
        bool tracks;
    } cases[] = {
        {"G1L while sweeping left", VO_G1L, false, 0.5f, true},
        {"G2R while sweeping left", VO_G2R, false, 0.5f, true},
        {"G2L while sweeping right", VO_G2L, true, -0.5f, true},
        {"G1R while sweeping right", VO_G1R, true, 0, true},
        {"G1L while sweeping right", VO_G1L, true, 0.5f, false},
        {"post seen but far from the middle", VO_G1L, false, 1.1f, false},
        {"a corner flag", VO_F1L, false, 0, false},
    };
    for (const auto& c : cases) {
        SetUp();
        SeeBall(2, 10);
        wm.myCoordinate = Vector3(0, c.y, 0);
        wm.lastCycleLocalizationFlag = c.flag;
        Refresh();
        b.headSweepRight = c.sweepingRight;
        // Preset to 0 so that tracking, which leaves it unchanged, can be told apart from case 3.
        b.headScanCase = 0;
        b.turnHeadStrategy(0);
        EXPECT_EQ(Target() == 10, c.tracks) << c.what;
        EXPECT_EQ(b.headScanCase, c.tracks ? 0 : 3) << c.what;
    }
}

// The first sweep's direction comes from heading and side: facing 0, a positive y sweeps right and
// zero or negative y sweeps left; facing 120 sweeps left; facing -150 sweeps right.
TEST_F(Head, BallSeenWithoutAFixChoosesTheFirstSweepFromHeadingAndSide)
{
    const struct {
        float heading, y;
        bool sweepRight;
    } cases[] = {
        {0, 2, true}, {0, -2, false}, {0, 0, false}, {120, 2, false}, {-150, -2, true}, {-150, 0, true},
    };
    for (const auto& c : cases) {
        SetUp();
        SeeBall(2, 10);
        wm.myCoordinate = Vector3(0, c.y, 0);
        wm.myBodyAngleToXAxis = c.heading;
        wm.lastCycleLocalizationFlag = VO_F2R;
        Refresh();
        // Preset to the opposite direction so that the choice is visible.
        b.headSweepRight = !c.sweepRight;
        b.turnHeadStrategy(0);
        EXPECT_EQ(b.headSweepRight, c.sweepRight) << c.heading << " " << c.y;
        // The next call continues the sweep instead of choosing again.
        b.turnHeadStrategy(0);
        EXPECT_FLOAT_EQ(Target(), c.sweepRight ? -120 : 120);
    }
}
