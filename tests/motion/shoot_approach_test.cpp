// The shooting approach: braking near the ball, the aim beside the ball or
// into the goal, the side step that puts the ball in front of a foot, and
// which foot is in the air at each walk counter.
#include <cmath>

#include "shoot_pass_scene.h"

// Each case starts a fresh NewWalk with only the latched and current step set and checks
// footLength after one call. The braking distance follows the latched step: latched 0.08 gives
// 0.08 / 0.16 × 0.32 + 0.22 = 0.38 m. So 0.379 m brakes 0.1 to 0.095, and 0.381 m grows it by
// 0.0013 to 0.1013.
TEST_F(KickTest, StepLengthBrakesInsideTheBrakingDistanceAndGrowsOutside)
{
    struct Case {
        const char* what;
        float latched, d, before, after;
    };
    // Braking distance: latched step / 0.16 x 0.32 + 0.22.
    const Case cases[] = {
        {"far: grows by 0.0013", 0.16f, 1.0f, 0.1f, 0.1013f},
        {"far: stops at the full step", 0.16f, 1.0f, 0.1595f, 0.16f},
        {"close: brakes by 0.005", 0, 0.15f, 0.1f, 0.095f},
        {"close: never below 0.008", 0, 0.15f, 0.01f, 0.008f},
        {"close: 0.008 stays", 0, 0.15f, 0.008f, 0.008f},
        {"0.3 m inside: a short step grows net 0.0015", 0.08f, 0.3f, 0.025f, 0.0265f},
        {"0.3 m inside: 0.035 stays", 0.08f, 0.3f, 0.035f, 0.035f},
        {"just inside 0.38 m (latched 0.08)", 0.08f, 0.379f, 0.1f, 0.095f},
        {"just outside 0.38 m (latched 0.08)", 0.08f, 0.381f, 0.1f, 0.1013f},
        {"outside beyond 0.22 m: a crawl gets 0.0015 more", 0, 0.25f, 0.01f, 0.0128f},
    };
    for (const Case& c : cases) {
        NewWalk w;
        w.latchedFootLength = c.latched;
        w.footLength = c.before;
        Ball(c.d, 8, 8); // 8 degrees: no side step, no stop
        w.updateShootParameter(1);
        EXPECT_NEAR(w.footLength, c.after, 1e-6) << c.what;
    }
}

// Each call at 1 m grows the step by at least 0.0013. A step starting at 0 reaches the 0.16 cap in
// about 0.16 / 0.0013 ≈ 123 of the 200 calls.
TEST_F(KickTest, StepLengthSettlesAtItsBoundsOverManyCycles)
{
    NewWalk w;
    Ball(1.0f, 8, 8);
    for (int i = 0; i < 200; ++i) w.updateShootParameter(1);
    EXPECT_FLOAT_EQ(w.footLength, 0.16f);
    Ball(0.15f, 8, 8);
    // Clearing the latched step brings the braking distance down to 0.22 m, so 0.15 m is inside
    // it. Forty brakes of 0.005 remove 0.2, more than the 0.152 between the cap and the 0.008
    // floor.
    w.latchedFootLength = 0;
    for (int i = 0; i < 40; ++i) w.updateShootParameter(1);
    EXPECT_FLOAT_EQ(w.footLength, 0.008f);
}

// Every case sets latched 0.08, so the braking distance is 0.38 m. Without goal aim, the aim lies
// 5 degrees off the ball toward the side argument: 10 − 5 for side 1, 10 + 5 for side −1. Goal aim
// needs x above 3, d 0.3 rather than 0.4, and a step shorter than 0.09.
TEST_F(KickTest, AimBesideTheBallOrIntoTheGoal)
{
    struct Case {
        const char* what;
        int team;
        float meX, d, step;
        bool leftSeen;
        float left;
        bool rightSeen;
        float right;
        int side;
        float aim;
    };
    const float NONE = 0;
    // Close with short steps: d 0.3, step 0.035; the ball at 10 degrees.
    const Case cases[] = {
        {"side 1 aims 5 degrees right of the ball", TI_LEFT, 0, 0.3f, 0.035f, false, NONE, false, NONE, 1, 5},
        {"side -1 aims 5 degrees left of it", TI_LEFT, 0, 0.3f, 0.035f, false, NONE, false, NONE, -1, 15},
        {"both posts left of the heading: middle", TI_LEFT, 4, 0.3f, 0.035f, true, 20, true, 10, 1, 15},
        {"both posts right of the heading: middle", TI_LEFT, 4, 0.3f, 0.035f, true, -10, true, -20, 1, -15},
        {"goal straddles, left post nearer: 5/7", TI_LEFT, 4, 0.3f, 0.035f, true, 20, true, -10, 1,
         20 - 30.0f * 5 / 7},
        {"goal straddles, right post nearer: 2/7", TI_LEFT, 4, 0.3f, 0.035f, true, 10, true, -20, 1,
         10 - 30.0f * 2 / 7},
        {"only the left post: the other counts 0", TI_LEFT, 4, 0.3f, 0.035f, true, 12, false, NONE, 1,
         12 - 12.0f * 5 / 7},
        {"x exactly 3: no goal aim", TI_LEFT, 3.0f, 0.3f, 0.035f, true, 20, true, 10, 1, 5},
        {"0.4 m away: no goal aim", TI_LEFT, 4, 0.4f, 0.035f, true, 20, true, 10, 1, 5},
        {"long steps: no goal aim", TI_LEFT, 4, 0.3f, 0.09f, true, 20, true, 10, 1, 5},
        {"right side attacks G2L (left) and G1L", TI_RIGHT, 4, 0.3f, 0.035f, true, 20, true, 10, 1, 15},
    };
    for (const Case& c : cases) {
        NewWalk w;
        wm.myTeamIndex = c.team;
        wm.myCoordinate = Vector3(c.meX, 0, 0);
        messageParser.visionSenseMap.clear();
        // Which posts count as left and right depends on the team: the left team reads G1R and
        // G2R, the other team G2L and G1L.
        const VisionObject left = c.team == TI_LEFT ? VO_G1R : VO_G2L;
        const VisionObject right = c.team == TI_LEFT ? VO_G2R : VO_G1L;
        if (c.leftSeen) See(left, c.left);
        if (c.rightSeen) See(right, c.right);
        // The opposite goal's posts at −70 and −80 would pull the aim far off if read. The
        // expected 15, the midpoint of 20 and 10, shows they are not read.
        if (c.team != TI_LEFT) {
            See(VO_G1R, -70); // the other goal is never aimed at
            See(VO_G2R, -80);
        }
        w.latchedFootLength = 0.08f;
        w.footLength = c.step;
        w.turnHeadAngle = 30;
        Ball(c.d, 10, 10);
        w.updateShootParameter(c.side);
        // Posts on one side of the heading give their midpoint. Posts on both sides give the left
        // post minus a share of the span: 5/7 when the left post is farther from 0, as 20 and −10
        // give 20 − 30 × 5/7 ≈ −1.43. The share is 2/7 when the right post is farther, as 10 and
        // −20 give ≈ 1.43. An unseen post counts as 0.
        EXPECT_NEAR(w.shootTurnAngle, c.aim, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(w.turnHeadAngle, 0) << c.what;
    }
}

// With nothing latched the braking distance is 0.22 m. At 0.1 m the 0.035 step brakes to 0.03, and
// at 0.3 or 0.4 m it grows to 0.0363. The side step is set only inside that distance with a short
// step: ±0.0225 within 2 degrees, 0 from 4 to 11.5, ±0.0275 at 30 and ±0.05 at 60. At 12 degrees
// the step stops and the side step is kept.
TEST_F(KickTest, SideStepPutsTheBallInFrontOfAFoot)
{
    struct Case {
        float b, d, stepBefore, widthBefore, step, width;
    };
    const float W0 = 0.01f; // lateral step before the call
    // Braking distance 0.22 m (nothing latched).
    const Case cases[] = {
        {2, 0.1f, 0.035f, W0, 0.03f, 0.0225f},      // slightly left: step right
        {0, 0.1f, 0.035f, W0, 0.03f, -0.0225f},     // straight ahead counts as right
        {-2, 0.1f, 0.035f, W0, 0.03f, -0.0225f},    // slightly right: step left
        {4, 0.1f, 0.035f, W0, 0.03f, 0},            // in front of the left foot
        {11.5f, 0.1f, 0.035f, W0, 0.03f, 0},
        {-4, 0.1f, 0.035f, W0, 0.03f, 0},
        {-11.5f, 0.1f, 0.035f, W0, 0.03f, 0},
        {30, 0.1f, 0.035f, W0, 0.03f, -(0.05f - 0.0225f)},  // left beyond the foot: step left
        {-30, 0.1f, 0.035f, W0, 0.03f, 0.05f - 0.0225f},    // right beyond the foot: step right
        {12, 0.1f, 0.035f, W0, 0, W0},              // inside the foot offset: stop, keep the side step
        {-12, 0.1f, 0.035f, W0, 0, W0},
        {60, 0.3f, 0.035f, W0, 0.0363f, -0.05f},    // far to the side: at most 0.05
        {-60, 0.3f, 0.035f, W0, 0.0363f, 0.05f},
        {2, 0.1f, 0.1f, W0, 0.095f, W0},            // long steps: side step kept
        {2, 0.4f, 0.035f, W0, 0.0363f, W0},         // 0.4 m away: side step kept
    };
    for (const Case& c : cases) {
        NewWalk w;
        w.footLength = c.stepBefore;
        w.footWidth = c.widthBefore;
        Ball(c.d, c.b, c.b);
        w.updateShootParameter(1);
        EXPECT_NEAR(w.footLength, c.step, 1e-5) << "b " << c.b << " d " << c.d;
        EXPECT_NEAR(w.footWidth, c.width, 1e-5) << "b " << c.b << " d " << c.d;
    }
}

// One PrePareForShoot call after InitNewWalkData runs a whole walking cycle. It counts the walk to
// 1 and returns 22 distinct effector names, since ParseCommands keys by name. It leaves
// currentTopSpeed and bodyAngleToDestination as the test set them.
TEST_F(KickTest, ApproachCycleIsOneWalkingCycleWithoutTheDestinationRules)
{
    NewWalk w;
    w.InitNewWalkData();
    w.currentTopSpeed = 0.1f;
    w.bodyAngleToDestination = 33;
    w.turnHeadAngle = 40;
    Ball(1.0f, 10, 10);
    const std::map<std::string, float> commands = ParseCommands(w.PrePareForShoot(1));
    EXPECT_EQ(commands.size(), 22u);
    EXPECT_FLOAT_EQ(commands.at("he1"), 0); // head straight ahead
    EXPECT_FLOAT_EQ(w.currentTopSpeed, 0.1f);
    EXPECT_FLOAT_EQ(w.bodyAngleToDestination, 33);
    EXPECT_EQ(w.walkCounter, 1);
    EXPECT_NEAR(w.footLength, 0.0013f + 0.0015f, 1e-7); // far, and a crawl beyond 0.22 m
}

// Walked(true, 4) leaves the walk at counter 4 of a left phase after 12 cycles. The pending fresh
// start sends it back to counter 1 of the start step, drops the 0.1 step and regrows it from 0 to
// 0.0028.
TEST_F(KickTest, ApproachHonoursAFreshStartAndTheHalfStepMode)
{
    NewWalk w = Walked(true, 4);
    w.footLength = 0.1f;
    w.initRequested = true;
    w.lipmMode = false;
    Ball(1.0f, 10, 10);
    EXPECT_EQ(ParseCommands(w.PrePareForShoot(1)).size(), 22u);
    EXPECT_TRUE(w.lipmMode);
    EXPECT_FALSE(w.initRequested);
    EXPECT_TRUE(w.startStepPhase);
    EXPECT_EQ(w.walkCounter, 1);
    EXPECT_NEAR(w.footLength, 0.0028f, 1e-7); // ramped from the fresh start's 0

    NewWalk halfStep;
    halfStep.lipmMode = false;
    // A fresh walk stays at counter 0, where the half-step gait hands nothing over, so lipmMode is
    // still off afterwards.
    EXPECT_EQ(halfStep.PrePareForShoot(-1), ""); // the half-step gait sends nothing
    EXPECT_FALSE(halfStep.lipmMode);
}

// Latched 0.05 puts the braking distance at 0.32 m, so at 1 m the 0.0195 step grows past 0.02. The
// arms stay still in that call because they follow the step as it stood before it grew. The next
// call, starting above 0.02, swings them in opposite directions.
TEST_F(KickTest, ArmsSwingFromTheStepOfTheLastCycle)
{
    NewWalk w = Walked(true, 4);
    w.latchedFootLength = 0.05f;
    w.footLength = 0.0195f; // grows past 0.02 in this cycle
    Ball(1.0f, 0, 0);
    w.PrePareForShoot(1);
    EXPECT_GT(w.footLength, 0.02f);
    EXPECT_FLOAT_EQ(w.leftArmSwing, 0);
    w.PrePareForShoot(1);
    EXPECT_NE(w.leftArmSwing, 0);
    EXPECT_FLOAT_EQ(w.rightArmSwing, -w.leftArmSwing);
}

// In the start step no foot counts as raised, whatever the swing flags say. Inside a swing phase
// the swing foot counts as raised: 1 in the right phase, −1 in the left. Counters 0 and 7 report
// 0.
TEST_F(KickTest, WhichFootIsRaisedAtEachWalkCounter)
{
    struct Case {
        bool start, left, right;
        int counter, raised;
    };
    const Case cases[] = {
        {true, false, false, 3, 0},  // start step
        {true, true, false, 3, 0},   // start step right after construction
        {false, false, true, 0, 0},  {false, false, true, 1, 1}, {false, false, true, 6, 1},
        {false, false, true, 7, 0},  {false, true, false, 0, 0}, {false, true, false, 3, -1},
        {false, true, false, 6, -1}, {false, true, false, 7, 0},
    };
    for (const Case& c : cases) {
        NewWalk w;
        w.startStepPhase = c.start;
        w.leftSwingPhase = c.left;
        w.rightSwingPhase = c.right;
        w.walkCounter = c.counter;
        EXPECT_EQ(w.WhichFootRaised(), c.raised) << c.start << c.left << c.right << " " << c.counter;
    }
}

// Each nudge is 0.0025. With aroundInfo 1 and heading 10, a 0.12 step drops to 0.1175, but at
// heading 40 it stays. With posts at 20 and −20 and the ball 0.2 m off, the side step moves toward
// 0: −0.004 to −0.0015, and 0.001 stops at 0.
TEST_F(KickTest, UnusedSpeedNudgesByBodyState)
{
    struct Case {
        const char* what;
        int around;
        float heading, d, bb, step, width;
        bool postsStraddle;
        float stepAfter, widthAfter;
    };
    const Case cases[] = {
        {"crowded and fast: slower", 1, 10, 1.0f, 0, 0.12f, 0, false, 0.1175f, 0},
        {"crowded but turned away: unchanged", 1, 40, 1.0f, 0, 0.12f, 0, false, 0.12f, 0},
        {"backwards while facing a far ball: less backwards", 0, 0, 0.5f, 5, -0.05f, 0, false, -0.0475f, 0},
        {"goal in view, ball between the posts: side step eases", 0, 0, 0.2f, 5, -0.05f, 0.001f, true, -0.0475f, 0},
        {"goal in view, left side step eases", 0, 0, 0.2f, -5, 0.05f, -0.004f, true, 0.05f, -0.0015f},
        {"nothing to adjust", 0, 0, 0.5f, 0, 0.05f, 0.01f, false, 0.05f, 0.01f},
    };
    for (const Case& c : cases) {
        NewWalk w;
        messageParser.visionSenseMap.clear();
        messageParser.aroundInfo = c.around;
        wm.myBodyAngleToXAxis = c.heading;
        if (c.postsStraddle) {
            See(VO_G1R, 20);
            See(VO_G2R, -20);
        }
        Ball(c.d, c.bb, c.bb);
        w.footLength = c.step;
        w.footWidth = c.width;
        w.adjustMySpeedByBodyState();
        EXPECT_NEAR(w.footLength, c.stepAfter, 1e-6) << c.what;
        EXPECT_NEAR(w.footWidth, c.widthAfter, 1e-6) << c.what;
    }
}
