// The gait cycle driven step by step: phase machine, pendulum placement,
// swing-foot lift, arm swing and hip turn, fresh starts.
#include <cmath>

#include "walk_fixture.h"

namespace {

// One cycle of the pendulum walk with the step length and lateral step fixed
// by the test instead of by the destination rule.
void Cycle(NewWalk& w, float footLength, float footWidth)
{
    // The step and side step are set after updateTime and before preparation, so this cycle's
    // planning uses them. updatePV then moves the pendulum and places the feet.
    w.updateTime();
    w.footLength = footLength;
    w.footWidth = footWidth;
    w.preparation();
    w.updatePV();
}

// Swing-foot height above the 0.05 ankle level for counters 0 to 7. It rises to 0.03 mid-phase and
// is back to 0 at counter 7.
const float LIFT[8] = {0.01f, 0.02f, 0.03f, 0.03f, 0.03f, 0.02f, 0.01f, 0};

} // namespace

TEST_F(WalkTest, StateAfterConstruction)
{
    NewWalk w;
    EXPECT_TRUE(w.lipmMode);
    EXPECT_FALSE(w.initRequested);
    EXPECT_EQ(w.walkCounter, 0);
    EXPECT_FLOAT_EQ(w.footSeparation, 0.11f);
    EXPECT_TRUE(w.startStepPhase);
    EXPECT_TRUE(w.leftSwingPhase); // the half-step start runs last
    EXPECT_FALSE(w.rightSwingPhase);
    EXPECT_TRUE(w.firstOutputCycle);
    EXPECT_FLOAT_EQ(w.halfStepLeftStride, -0.03f);
    EXPECT_FLOAT_EQ(w.halfStepBaseHeight, 0.175f);
    EXPECT_FLOAT_EQ(w.halfStepLowHeight, 0.155f);
    EXPECT_FLOAT_EQ(w.halfStepHighHeight, 0.18f);
    // The seven intervals of the 0.16 s step are equal: entry k is k × 0.16 / 7, so entry 3 is
    // 0.0686.
    const float time[8] = {0, 0.0229f, 0.0457f, 0.0686f, 0.0914f, 0.1143f, 0.1371f, 0.16f};
    for (int k = 0; k < 8; ++k) {
        EXPECT_FLOAT_EQ(w.swingLiftTable[k], LIFT[k]);
        EXPECT_FLOAT_EQ(w.phaseTimeTable[k], time[k]);
    }
    EXPECT_TRUE(w.zmpRecord.first.empty());
}

// InitHalfStepWalkData resets only the counter. Unlike InitNewWalkData, it keeps the start-step
// and left-phase flags, the hip roll offset and joint values written after the earlier init.
TEST_F(WalkTest, InitHalfStepKeepsTheStartStepAndTheLinkTable)
{
    NewWalk w;
    w.InitNewWalkData();
    uLINK[5].q = 0.5f;
    w.hipRollOffset = 0.2f;
    w.walkCounter = 4;
    w.InitHalfStepWalkData();
    EXPECT_TRUE(w.startStepPhase);
    EXPECT_TRUE(w.leftSwingPhase);
    EXPECT_EQ(w.walkCounter, 0);
    EXPECT_FLOAT_EQ(w.hipRollOffset, 0.2f);
    EXPECT_FLOAT_EQ(uLINK[5].q, 0.5f);
}

// After InitNewWalkData the counter runs 1 to 7 in the start step. It then runs 0 to 7 in each
// swing phase, left first and alternating, so the first left phase begins on the eighth updateTime
// call.
TEST_F(WalkTest, CounterRunsAStartStepOfSevenThenPhasesOfEight)
{
    NewWalk w;
    w.InitNewWalkData(); // a fresh start clears the left phase
    EXPECT_FALSE(w.leftSwingPhase);
    for (int c = 1; c <= 7; ++c) {
        w.updateTime();
        EXPECT_TRUE(w.startStepPhase);
        EXPECT_EQ(w.walkCounter, c);
    }
    for (int phase = 0; phase < 4; ++phase) {
        const bool left = phase % 2 == 0;
        for (int c = 0; c < 8; ++c) {
            w.updateTime();
            EXPECT_FALSE(w.startStepPhase);
            EXPECT_EQ(w.leftSwingPhase, left) << phase << ":" << c;
            EXPECT_EQ(w.rightSwingPhase, !left) << phase << ":" << c;
            EXPECT_EQ(w.walkCounter, c);
        }
    }
}

// The switch happens when updateTime runs at counter 7. Leaving a left phase ends the front pass
// and clears the other pass flags, frontSidePassEnded included. Leaving a right phase ends the
// front-side pass and clears frontPassEnded.
TEST_F(WalkTest, PhaseSwitchRetiresThePassFlags)
{
    NewWalk w;
    w.startStepPhase = false;
    w.leftSwingPhase = true;
    w.walkCounter = 7;
    w.frontPassActive = w.horizPassActive = w.lessStrengthPassActive = true;
    w.frontSidePassEnded = true;
    w.updateTime();
    EXPECT_TRUE(w.rightSwingPhase);
    EXPECT_FALSE(w.frontPassActive);
    EXPECT_TRUE(w.frontPassEnded);
    EXPECT_FALSE(w.horizPassActive);
    EXPECT_FALSE(w.lessStrengthPassActive);
    EXPECT_FALSE(w.frontSidePassEnded);

    // Continues from the right phase that the first switch entered.
    w.walkCounter = 7;
    w.frontSidePassActive = true;
    w.updateTime();
    EXPECT_TRUE(w.leftSwingPhase);
    EXPECT_FALSE(w.frontPassEnded);
    EXPECT_FALSE(w.frontSidePassActive);
    EXPECT_TRUE(w.frontSidePassEnded);
}

// The start step plans from x −0.02 with a forward speed of 0.35, yet lipmX and lipmVx stay at
// −0.02 and 0 in every cycle. Only the sideways pendulum runs, with support offset 0.055, and its
// speed ends at −0.1724, the negative of its start.
TEST_F(WalkTest, StartStepSwaysSidewaysOverTheLeftFootWithoutMovingForward)
{
    NewWalk w;
    w.InitNewWalkData();
    Cycle(w, 0.05f, 0);
    // Start pose solved for body at 0.21 m and ankles at 0.05 m: Tc = sqrt(z_com / 9.86).
    EXPECT_NEAR(w.lipmTimeConstant, 0.1530597f, 1e-6);
    EXPECT_NEAR(w.comHeight, 0.1530597f * 0.1530597f * 9.86f, 1e-5);
    EXPECT_FLOAT_EQ(w.stepDuration, 0.16f);
    EXPECT_FLOAT_EQ(w.momentumTimeStep, 0.022222223f);
    EXPECT_FLOAT_EQ(w.stepStartX, -0.02f);
    EXPECT_FLOAT_EQ(w.stepStartVx, 0.35f);
    EXPECT_FLOAT_EQ(w.supportOffsetY, 0.055f);
    // 0.055 (cosh(T/Tc) - 1) / (Tc sinh(T/Tc))
    EXPECT_NEAR(w.stepStartVy, 0.1723952f, 1e-6);
    EXPECT_FLOAT_EQ(w.latchedFootLength, 0.05f);
    // The right foot's −0.02 plus the latched 0.05 step. The foot covers it in eight parts of 0.05
    // / 8 = 0.00625.
    EXPECT_FLOAT_EQ(w.swingTargetX, 0.03f);
    EXPECT_FLOAT_EQ(w.swingStepX, 0.00625f);

    // Sideways sway by counter: symmetric about counters 3 and 4, and 0 at both ends as the
    // pendulum turns back.
    const float sway[8] = {0, 0.0033459f, 0.0055262f, 0.0066091f, 0.0066091f, 0.0055262f, 0.0033459f, 0};
    for (int k = 1; k <= 7; ++k) {
        if (k > 1) Cycle(w, 0.05f, 0);
        ASSERT_EQ(w.walkCounter, k);
        EXPECT_FLOAT_EQ(w.lipmX, -0.02f) << k;
        EXPECT_FLOAT_EQ(w.lipmVx, 0) << k;
        EXPECT_NEAR(w.lipmY, sway[k], 1e-6) << k;
        // The body stays 0.01 ahead of the pendulum x at height 0.24 and follows its sway. The
        // right foot keeps 0.055 below the pendulum y.
        EXPECT_NEAR(uLINK[1].position(0), -0.01f, 1e-7);
        EXPECT_NEAR(uLINK[1].position(1), sway[k], 1e-6);
        EXPECT_FLOAT_EQ(uLINK[1].position(2), 0.24f);
        // The right foot swings one eighth of the planned step per cycle.
        EXPECT_NEAR(Rfoot.position(0), -0.02f + k * 0.00625f, 1e-6) << k;
        EXPECT_NEAR(Rfoot.position(1), sway[k] - 0.055f, 1e-6) << k;
        EXPECT_NEAR(Rfoot.position(2), LIFT[k] + 0.05f, 1e-6) << k;
        EXPECT_FLOAT_EQ(Lfoot.position(0), -0.02f);
        EXPECT_FLOAT_EQ(Lfoot.position(2), 0.05f);
    }
    EXPECT_NEAR(w.lipmVy, -0.1723952f, 1e-5);
    // One zero moment point is recorded per cycle.
    EXPECT_EQ(w.zmpRecord.first.size(), 7u);
}

// Joint values for links 2 to 13 after the first start-step cycle. Links 9 and 13 are equal and
// opposite, and links 2, 3 and 7 are 0.
TEST_F(WalkTest, StartStepJointAnglesFromTheLegInverseKinematics)
{
    NewWalk w;
    w.InitNewWalkData();
    Cycle(w, 0.05f, 0);
    const float q[14] = {0, 0, 0, 0, -0.680502f, 1.618321f, -0.937819f, 0,
                         0, -0.017608f, -0.549788f, 1.371287f, -0.821499f, 0.017608f};
    for (int j = 2; j <= 13; ++j) EXPECT_NEAR(uLINK[j].q, q[j], 2e-5) << j;
}

// The first left phase plans from the centre of mass at the end of the start step. The right foot
// supports, standing at −0.02 + 7 × 0.00625 = 0.02375 after seven of its eight swing parts.
TEST_F(WalkTest, FirstLeftPhasePlansFromTheCentreOfMass)
{
    NewWalk w;
    w.InitNewWalkData();
    for (int i = 0; i < 7; ++i) Cycle(w, 0.05f, 0);
    const float comX = w.com(0);
    Cycle(w, 0.05f, 0);
    ASSERT_TRUE(w.leftSwingPhase);
    ASSERT_EQ(w.walkCounter, 0);
    EXPECT_FLOAT_EQ(w.stepStartX, comX);
    EXPECT_NEAR(w.stepStartX, 0.0029040f, 1e-6);
    // Worked: the offset is 0.02375 − 0.002904 = 0.020846. With T/Tc ≈ 1.0453, K+ = (1.5979 + 1) /
    // (0.15306 × 1.2464) ≈ 13.62, and the product gives the 0.2839 below.
    EXPECT_FLOAT_EQ(w.supportOffsetX, Rfoot.position(0) - comX);
    // K+ = (cosh(T/Tc) + 1) / (Tc sinh(T/Tc)) times the offset to the right foot.
    EXPECT_NEAR(w.stepStartVx, 0.2838828f, 1e-5);
    EXPECT_FLOAT_EQ(w.supportOffsetY, -0.055f);
    EXPECT_NEAR(w.stepStartVy, -0.1723952f, 1e-6);
    // Support foot 0.02375 plus the 0.05 step. The left foot moves (0.07375 + 0.02) / 8 =
    // 0.01171875 per counter from −0.02, so after seven it is at 0.0620313.
    EXPECT_NEAR(w.swingTargetX, 0.07375f, 1e-6);
    EXPECT_NEAR(Lfoot.position(2), 0.06f, 1e-7);
    EXPECT_NEAR(Rfoot.position(0), 0.02375f, 1e-6); // support foot stays
    EXPECT_NEAR(w.lipmX, 0.0029040f, 1e-6);

    // x passes the right ankle at 0.02375 halfway between counters 3 and 4. Its gain per counter
    // shrinks from 0.0063 to 0.0057 and grows back, symmetric about that point.
    const float x[8] = {0.0029040f, 0.0091954f, 0.0151349f, 0.0209079f, 0.0265921f, 0.0323651f, 0.0383046f, 0.0445960f};
    for (int k = 1; k <= 7; ++k) {
        Cycle(w, 0.05f, 0);
        EXPECT_NEAR(w.lipmX, x[k], 2e-6) << k;
        EXPECT_NEAR(Lfoot.position(2), LIFT[k] + 0.05f, 1e-6) << k;
    }
    // Lands seven eighths of the way: 0.062031 of the planned 0.07375.
    EXPECT_NEAR(Lfoot.position(0), 0.0620313f, 1e-6);
    Cycle(w, 0.05f, 0);
    EXPECT_TRUE(w.rightSwingPhase);
    EXPECT_NEAR(w.lipmX, 0.0613184f, 2e-6);
    EXPECT_NEAR(Rfoot.position(2), 0.06f, 1e-7);
}

// Extra lift at counters 0 to 3 of the first left phase: 0.006 for the front pass, 0.01 for the
// front-side pass, and 0.01 when both are set, so the two do not add up.
TEST_F(WalkTest, KickFlagsRaiseTheSwingFootOnlyInTheSwingPhases)
{
    struct Case {
        bool front, frontSide;
        float extra;
    } cases[] = {{false, false, 0}, {true, false, 0.006f}, {false, true, 0.01f}, {true, true, 0.01f}};
    for (const Case& c : cases) {
        NewWalk w;
        w.InitNewWalkData();
        for (int i = 0; i < 7; ++i) Cycle(w, 0.05f, 0);
        w.frontPassActive = c.front;
        w.frontSidePassActive = c.frontSide;
        for (int k = 0; k < 4; ++k) {
            Cycle(w, 0.05f, 0);
            EXPECT_NEAR(Lfoot.position(2), LIFT[k] + 0.05f + c.extra, 1e-6);
        }
    }
    // At start-step counter 1 the right foot is 0.05 + LIFT[1] = 0.07 high, with no extra for the
    // front-side flag.
    NewWalk w;
    w.InitNewWalkData();
    w.frontSidePassActive = true;
    Cycle(w, 0.05f, 0);
    EXPECT_NEAR(Rfoot.position(2), 0.07f, 1e-7); // not in the start step
}

// A negative side step in the start step zeroes the step, the side step and both latched values,
// so the right foot's target stays at its −0.02 start. A positive one is latched, swings in
// sixteenths (0.02 / 16), and narrows the support offset from 0.055 to 0.025.
TEST_F(WalkTest, NegativeLateralStepCancelsTheStartStep)
{
    NewWalk w;
    w.InitNewWalkData();
    Cycle(w, 0.08f, -0.02f);
    EXPECT_EQ(w.footLength, 0);
    EXPECT_EQ(w.footWidth, 0);
    EXPECT_EQ(w.latchedFootLength, 0);
    EXPECT_EQ(w.latchedFootWidth, 0);
    EXPECT_FLOAT_EQ(w.swingTargetX, -0.02f);

    NewWalk right;
    right.InitNewWalkData();
    Cycle(right, 0.08f, 0.02f);
    EXPECT_FLOAT_EQ(right.latchedFootWidth, 0.02f);
    EXPECT_FLOAT_EQ(right.swingStepY, 0.02f / 16);
    EXPECT_FLOAT_EQ(right.supportOffsetY, 0.055f - 0.03f);
}

// Output joint values below 0.01 rad in size become 0: ±0.0099 give 0 for links 7 and 3, while
// 0.0101 passes.
TEST_F(WalkTest, SmallJointAnglesAreZeroedForTheOutput)
{
    // At counter 0 of the left phase the pendulum starts where it is put and
    // the right foot supports: a hip offset e over the right ankle 0.19 m
    // below gives an ankle roll of atan(e / 0.19).
    struct Case {
        float roll;
        bool zeroed;
    } cases[] = {{0.0099f, true}, {0.0101f, false}, {-0.0099f, true}};
    for (const Case& c : cases) {
        NewWalk w;
        w.InitNewWalkData();
        // With zero steps the feet stand side by side, so only the pendulum start set below
        // decides the roll.
        for (int i = 0; i < 7; ++i) Cycle(w, 0, 0);
        w.updateTime();
        w.preparation();
        ASSERT_TRUE(w.leftSwingPhase);
        ASSERT_EQ(w.walkCounter, 0);
        // The right foot's y plus the 0.055 support offset plus e = 0.19 tan(roll). Zero sideways
        // speed keeps the pendulum there for this cycle.
        w.stepStartY = Rfoot.position(1) + 0.055f + 0.19f * std::tan(c.roll);
        w.stepStartVy = 0;
        w.updatePV();
        if (c.zeroed) {
            EXPECT_EQ(uLINK[7].q, 0) << c.roll;
            EXPECT_EQ(uLINK[3].q, 0) << c.roll;
        } else {
            EXPECT_NEAR(uLINK[7].q, c.roll, 1e-5) << c.roll;
        }
    }
}

// With step 0.1 the swing grows 1.5 per cycle to 10.5 in the start step. It then moves 3 per
// counter through 0 at counter 3: down from 7.5 to −12 in the left phase, up from −9 to 12 in the
// right phase.
TEST_F(WalkTest, ArmSwingIsATriangleWaveThroughZeroAtCounterThree)
{
    NewWalk w;
    w.InitNewWalkData();
    w.latchedFootLength = 0.1f;
    w.footLength = 0.1f;
    // Start step: +15 L per cycle.
    for (int k = 1; k <= 7; ++k) {
        w.updateTime();
        w.exchangeArms();
        EXPECT_NEAR(w.leftArmSwing, 1.5f * k, 1e-5);
        EXPECT_FLOAT_EQ(w.rightArmSwing, -w.leftArmSwing);
    }
    const float left[8] = {7.5f, 4.5f, 1.5f, 0, -3, -6, -9, -12};
    for (int k = 0; k < 8; ++k) {
        w.updateTime();
        w.exchangeArms();
        EXPECT_NEAR(w.leftArmSwing, left[k], 1e-5) << k;
    }
    const float right[8] = {-9, -6, -3, 0, 3, 6, 9, 12};
    for (int k = 0; k < 8; ++k) {
        w.updateTime();
        w.exchangeArms();
        EXPECT_NEAR(w.leftArmSwing, right[k], 1e-5) << k;
        EXPECT_FLOAT_EQ(w.rightArmSwing, -w.leftArmSwing);
    }
    // Short steps: no swing at all.
    w.footLength = -0.02f;
    w.updateTime();
    w.exchangeArms();
    EXPECT_EQ(w.leftArmSwing, 0);
    EXPECT_EQ(w.rightArmSwing, 0);
}

// A latched step above 0.16 is cut by 0.05, so 0.18 becomes 0.13. Steps of 0.16 and below are
// kept.
TEST_F(WalkTest, ArmSwingShortensAKickStartStep)
{
    struct Case {
        float latched, after;
    } cases[] = {{0.18f, 0.13f}, {0.16f, 0.16f}, {0.1f, 0.1f}};
    for (const Case& c : cases) {
        NewWalk w;
        w.latchedFootLength = c.latched;
        w.exchangeArms();
        EXPECT_FLOAT_EQ(w.latchedFootLength, c.after);
    }
}

TEST_F(WalkTest, SideStepLeansHipsAndArms)
{
    struct Case {
        float width, hipRoll, leftRoll, rightRoll;
    } cases[] = {
        {0.02f, 25 * 0.02f * 0.017453289f, 0, -4},
        {-0.03f, 25 * -0.03f * 0.017453289f, 6, 0},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        NewWalk w;
        w.footWidth = c.width;
        w.exchangeArms();
        EXPECT_NEAR(w.hipRollOffset, c.hipRoll, 1e-7);
        EXPECT_NEAR(w.leftArmRoll, c.leftRoll, 1e-5);
        EXPECT_NEAR(w.rightArmRoll, c.rightRoll, 1e-5);
        EXPECT_FLOAT_EQ(w.hipPitchOffset, 0.05759585f);
        EXPECT_FLOAT_EQ(w.anklePitchOffset, 0.010471974f);
    }
}

// A turn counts as large above 20 in size: 20 is small, 21 large. Each call moves both hip yaw
// targets by 0.012 for small turns and 0.023 for large ones. Many calls settle them at 7 × 0.012 =
// 0.084 or 7 × 0.023 = 0.161 in size, or at 0.023 where one step already reaches the bound.
TEST_F(WalkTest, HipTurnStepsTowardsItsBoundInEachPhase)
{
    struct Case {
        const char* what;
        bool left;
        float turn;
        float first;   // after one call from 0
        float settled; // after many calls
        bool large;
    } cases[] = {
        {"left phase, turn right, large", true, -30, 0.023f, 0.023f, true},
        {"left phase, turn left, small", true, 10, -0.012f, -0.084f, false},
        {"left phase, exactly 20 is small", true, 20, -0.012f, -0.084f, false},
        {"right phase, turn right, large", false, -30, -0.023f, -0.161f, true},
        {"right phase, turn left, large", false, 21, 0.023f, 0.023f, true},
        {"right phase, turn right, small", false, -2, -0.012f, -0.084f, false},
    };
    for (const Case& c : cases) {
        NewWalk w;
        w.startStepPhase = false;
        w.leftSwingPhase = c.left;
        w.rightSwingPhase = !c.left;
        w.updateTurnAngle(c.turn);
        EXPECT_NEAR(w.leftHipYawTarget, c.first, 1e-6) << c.what;
        EXPECT_EQ(w.turnIsLarge, c.large) << c.what;
        EXPECT_EQ(w.turnIsSmall, !c.large) << c.what;
        for (int i = 0; i < 20; ++i) w.updateTurnAngle(c.turn);
        EXPECT_NEAR(w.leftHipYawTarget, c.settled, 1e-5) << c.what;
        EXPECT_FLOAT_EQ(w.rightHipYawTarget, w.leftHipYawTarget) << c.what;
    }
}

// A 1-degree turn zeroes both targets in either phase. In the start step the targets are held, but
// turnIsLarge is still set for 40.
TEST_F(WalkTest, HipTurnIsZeroForTinyTurnsAndHeldInTheStartStep)
{
    for (bool left : {true, false}) {
        NewWalk w;
        w.startStepPhase = false;
        w.leftSwingPhase = left;
        w.rightSwingPhase = !left;
        w.leftHipYawTarget = w.rightHipYawTarget = 0.05f;
        w.updateTurnAngle(1.0f);
        EXPECT_EQ(w.leftHipYawTarget, 0);
        EXPECT_EQ(w.rightHipYawTarget, 0);
    }
    NewWalk w;
    w.InitNewWalkData(); // start step, no swing phase
    w.leftHipYawTarget = w.rightHipYawTarget = 0.05f;
    w.updateTurnAngle(40.0f);
    EXPECT_FLOAT_EQ(w.leftHipYawTarget, 0.05f);
    EXPECT_TRUE(w.turnIsLarge);
}

// A hundred cycles toward a point 5 m ahead build the step past 0.1. The pending fresh start then
// returns to counter 1 of the start step and regrows the step from 0 to 0.003 with side step 0. It
// keeps the ramped top speed, and the link table names link 1 BODY.
TEST_F(WalkTest, FreshStartRequestResetsTheWalkBeforeTheCycle)
{
    NewWalk w;
    const Vector3 ahead(5, 0, 0);
    const float noTurn = 0;
    const TopSpeed full = TS_FULL;
    for (int i = 0; i < 100; ++i) w.CreateWalkGait(ahead, noTurn, full);
    EXPECT_GT(w.footLength, 0.1f);
    const float limit = w.currentTopSpeed;
    w.initRequested = true;
    w.lipmMode = false;
    w.CreateWalkGait(ahead, noTurn, full);
    EXPECT_FALSE(w.initRequested);
    EXPECT_TRUE(w.lipmMode);
    EXPECT_TRUE(w.startStepPhase);
    EXPECT_EQ(w.walkCounter, 1);
    EXPECT_FLOAT_EQ(w.currentTopSpeed, limit); // the ramped limit survives
    EXPECT_NEAR(w.footLength, 0.003f, 1e-7);   // ramped afresh from 0
    EXPECT_EQ(w.footWidth, 0);
    EXPECT_EQ(uLINK[1].name, "BODY");
}

// The half-step gait hands over only at counter 1 with a half step of 0.0029 or less, not 0.0031.
// On hand-over lipmMode turns on, text is returned and the counter is 1; otherwise the text is
// empty.
TEST_F(WalkTest, HalfStepGaitHandsOverOnlyAtCounterOneWithAShortStep)
{
    struct Case {
        int counter;
        float length;
        bool handsOver;
    } cases[] = {{1, 0.0029f, true}, {1, 0, true}, {1, 0.0031f, false}, {2, 0, false}, {0, 0, false}};
    for (const Case& c : cases) {
        NewWalk w;
        w.lipmMode = false;
        w.walkCounter = c.counter;
        w.halfStepLength = c.length;
        const std::string text = w.CreateWalkGait(Vector3(5, 0, 0), 0.0f, TS_FULL);
        EXPECT_EQ(w.lipmMode, c.handsOver) << c.counter << " " << c.length;
        EXPECT_EQ(text.empty(), !c.handsOver) << c.counter << " " << c.length;
        if (c.handsOver) {
            EXPECT_EQ(w.walkCounter, 1);
        }
    }
}

// After 50 more cycles than ZMP_RECORD_CAPACITY, both coordinate lists hold exactly the capacity,
// with the current point at the back.
TEST_F(WalkTest, ZeroMomentPointRecordIsBounded)
{
    NewWalk w;
    for (std::size_t i = 0; i < NewWalk::ZMP_RECORD_CAPACITY + 50; ++i) w.CreateWalkGait(Vector3(5, 0, 0), 0.0f, TS_FULL);
    EXPECT_EQ(w.zmpRecord.first.size(), NewWalk::ZMP_RECORD_CAPACITY);
    EXPECT_EQ(w.zmpRecord.second.size(), NewWalk::ZMP_RECORD_CAPACITY);
    EXPECT_FLOAT_EQ(w.zmpRecord.first.back(), w.zmp.first);
    EXPECT_FLOAT_EQ(w.zmpRecord.second.back(), w.zmp.second);
}

// Each case is one updateSpeedStrategy call on a fresh walk with only footLength set. A full-speed
// fast forward speed-up adds 0.0025, from 0.1 to 0.1025, and a medium one stops at 0.1.
TEST_F(WalkTest, UnusedSpeedRulesOfThePendulumWalk)
{
    struct Case {
        SpeedStrategy strategy;
        TopSpeed speed;
        float from, to;
    } cases[] = {
        {SS_FORWARD_SPEED_UP_FAST, TS_FULL, 0.1f, 0.1025f},
        {SS_FORWARD_SPEED_UP_FAST, TS_MEDIUM, 0.099f, 0.1f},
        {SS_FORWARD_SPEED_UP_FAST, TS_SLOW, 0.2f, 0.2025f},
        {SS_FORWARD_SPEED_UP_SLOW, TS_MINIMUM, 0.05f, 0.046f},
        {SS_FORWARD_SPEED_UP_SLOW, TS_MINIMUM, 0.0f, 0.01f},
        {SS_FORWARD_SLOW_DOWN_SLOW, TS_FULL, 0.1f, 0.16f},
        {SS_FORWARD_SLOW_DOWN_SLOW, TS_SLOW, 0.0005f, 0},
        {SS_FORWARD_SLOW_DOWN_FAST, TS_MEDIUM, 0.08f, 0.0825f},
        {SS_FORWARD_SLOW_DOWN_FAST, TS_MEDIUM, 0.1f, 0.1f},
        {SS_FORWARD_SLOW_DOWN_FAST, TS_MINIMUM, 0.01f, 0.01f},
        {SS_BACKWARD_SPEED_UP_FAST, TS_MEDIUM, -0.099f, -0.1f},
        {SS_BACKWARD_SPEED_UP_SLOW, TS_MINIMUM, 0.0f, -0.01f},
        {SS_BACKWARD_SLOW_DOWN_SLOW, TS_FULL, -0.1f, -0.16f},
        {SS_BACKWARD_SLOW_DOWN_SLOW, TS_SLOW, -0.0005f, 0},
        {SS_BACKWARD_SLOW_DOWN_FAST, TS_MINIMUM, 0.02f, -0.01f},
        {SS_BACKWARD_SLOW_DOWN_FAST, TS_MEDIUM, -0.05f, -0.0525f},
        {SS_HOLD, TS_FULL, 0.2f, 0.195f},
        {SS_HOLD, TS_FULL, -0.02f, -0.015f},
        {SS_HOLD, TS_FULL, 0.1f, 0},
    };
    for (const Case& c : cases) {
        NewWalk w;
        w.footLength = c.from;
        const int decision = 0;
        w.updateSpeedStrategy(c.strategy, decision, WD_FORWARD, c.speed);
        EXPECT_NEAR(w.footLength, c.to, 1e-6) << c.strategy << " " << c.speed << " " << c.from;
    }
}

// Same for the side step: the out-of-list strategy 9 sets footWidth to 0, and 7 is passed cast as
// a top horizontal speed.
TEST_F(WalkTest, UnusedSideStepRulesOfThePendulumWalk)
{
    struct Case {
        HorizonMoveSpeedStrategy strategy;
        int speed;
        float from, to;
    } cases[] = {
        {HMSS_LEFT_SPEED_UP_FAST, THS_FULL, 0, -0.002f},
        {HMSS_LEFT_SPEED_UP_SLOW, THS_SLOW, -0.0095f, -0.01f},
        {HMSS_RIGHT_SPEED_UP_FAST, THS_MEDIUM, 0.064f, 0.065f},
        {HMSS_RIGHT_SPEED_UP_SLOW, 7, 0.0995f, 0.1f},
        {HMSS_LEFT_SLOW_DOWN_FAST, THS_FULL, -0.05f, -0.1f},
        {HMSS_LEFT_SLOW_DOWN_SLOW, 7, -0.0005f, 0},
        {HMSS_RIGHT_SLOW_DOWN_FAST, THS_SLOW, 0.005f, 0.01f},
        {HMSS_RIGHT_SLOW_DOWN_SLOW, 7, 0.0005f, 0.0f},
        {static_cast<HorizonMoveSpeedStrategy>(9), THS_FULL, 0.05f, 0},
    };
    for (const Case& c : cases) {
        NewWalk w;
        w.footWidth = c.from;
        w.updateHorizontalMoveSpeed(HMD_NONE, c.strategy, static_cast<TopHorizontalSpeed>(c.speed));
        EXPECT_NEAR(w.footWidth, c.to, 1e-6) << c.strategy << " " << c.speed;
    }
    NewWalk w;
    w.updateWalkDirection(WD_BACKWARD);
    EXPECT_EQ(w.walkSign, -1);
    // A direction outside the list leaves walkSign as it was.
    w.updateWalkDirection(static_cast<WalkDirection>(5));
    EXPECT_EQ(w.walkSign, -1);
    w.updateWalkDirection(WD_FORWARD);
    EXPECT_EQ(w.walkSign, 1);
}
