// The half-step gait: its five-cycle count and step-length rules, the hip
// profiles and strides, side steps and turning, the hand-over from the
// pendulum walk, the silent output stage and its two records.
#include <cmath>

#include "shoot_pass_scene.h"

namespace {

// A half-step gait already running (the pendulum walk handed over), the left
// foot swinging at counter `counter`.
NewWalk HalfStepping(int counter, float length)
{
    // The pendulum walk is switched off so HalfStepGait goes straight to the half-step cycle.
    // Counter and length are written after InitHalfStepWalkData, so the next cycle reads the
    // test's values. The strides keep what the init gives them, which the stride tests expect to
    // be -0.03.
    NewWalk w;
    w.lipmMode = false;
    w.InitHalfStepWalkData();
    w.walkCounter = counter;
    w.halfStepLength = length;
    return w;
}

// Runs one cycle: forwards, no turn, no side step and head yaw 0 unless given. It returns the
// command text, which is empty for every half-step cycle checked here and holds 22 commands for a
// pendulum cycle.
std::string Cycle(NewWalk& w, SpeedStrategy strategy, WalkDirection direction = WD_FORWARD, float turn = 0,
                  HorizonMoveDirection side = HMD_NONE, float headYaw = 0)
{
    return w.HalfStepGait(direction, turn, strategy, side, headYaw);
}

} // namespace

// Speed up adds 0.001 while the length is below 0.012, so 0.0115 overshoots to 0.0125. Slow down
// subtracts 0.001 and fast slow down 0.002, so 0.0015 falls to -0.0005. The strategy value 3 is
// outside the named ones and acts as hold.
TEST_F(WalkTest, HalfStepLengthChangesOnceAtTheStartOfEachStep)
{
    struct Case {
        const char* what;
        SpeedStrategy strategy;
        float before, after;
        bool stridesReset;
    };
    const Case cases[] = {
        {"speed up from rest", SS_SPEED_UP, 0, 0.001f, false},
        {"speed up below 0.012", SS_SPEED_UP, 0.0115f, 0.0125f, false},
        {"speed up at 0.012 holds", SS_SPEED_UP, 0.012f, 0.012f, false},
        {"slow down", SS_SLOW_DOWN, 0.01f, 0.009f, false},
        {"slow down fast", SS_SLOW_DOWN_FAST, 0.01f, 0.008f, false},
        {"slow down fast below 0.001 resets the strides", SS_SLOW_DOWN_FAST, 0.0015f, -0.0005f, true},
        {"not above 0.001: unchanged, strides reset", SS_SLOW_DOWN, 0.0009f, 0.0009f, true},
        {"hold keeps the length", SS_HOLD, 0.005f, 0.005f, false},
        {"hold at a stop resets the strides", SS_HOLD, 0.0005f, 0.0005f, true},
        {"an unknown strategy holds", static_cast<SpeedStrategy>(3), 0.005f, 0.005f, false},
    };
    for (const Case& c : cases) {
        NewWalk w = HalfStepping(5, c.before);
        // Both strides start at 0.1 so that a restart from rest, which begins at -0.03, shows up.
        w.halfStepLeftStride = w.halfStepRightStride = 0.1f;
        EXPECT_EQ(Cycle(w, c.strategy), "") << c.what;
        // Counter 5 is the last cycle of a step, so this cycle starts the next step at 1.
        EXPECT_EQ(w.walkCounter, 1) << c.what;
        EXPECT_NEAR(w.halfStepLength, c.after, 1e-7) << c.what;
        // The left foot swings forwards by the new length from where the strides were.
        const float from = c.stridesReset ? -0.03f : 0.1f;
        // Left grows and right shrinks by the new length. Slow down gives 0.109 and 0.091; the
        // fast stop gives -0.03 - 0.0005 = -0.0305 and -0.0295.
        EXPECT_NEAR(w.halfStepLeftStride, from + c.after, 1e-7) << c.what;
        EXPECT_NEAR(w.halfStepRightStride, from - c.after, 1e-7) << c.what;

        // Counter 2 is mid-step: the cycle only advances it to 3, and no strategy touches the
        // length.
        NewWalk midStep = HalfStepping(2, c.before);
        Cycle(midStep, c.strategy);
        EXPECT_EQ(midStep.walkCounter, 3) << c.what;
        EXPECT_FLOAT_EQ(midStep.halfStepLength, c.before) << c.what;
    }
}

// Starting at counter 5 makes cycles 1, 6, 11 and so on begin a step, as (i - 1) % 5 reproduces.
// Twelve float additions of 0.001 reach about 0.012. If that sum lands just below 0.012, one more
// step to 0.013 follows, hence the upper bound.
TEST_F(WalkTest, HalfStepSpeedsUpOncePerFiveCyclesAndStops)
{
    NewWalk w = HalfStepping(5, 0); // the next cycle begins a step
    float last = 0;
    for (int i = 1; i <= 100; ++i) {
        Cycle(w, SS_SPEED_UP);
        const bool newStep = (i - 1) % 5 == 0;
        if (newStep && last < 0.012f) {
            EXPECT_NEAR(w.halfStepLength, last + 0.001f, 1e-6) << i;
        } else {
            EXPECT_EQ(w.halfStepLength, last) << i;
        }
        last = w.halfStepLength;
    }
    EXPECT_GE(last, 0.012f);
    EXPECT_LE(last, 0.013f + 1e-6f);

    // Fifty cycles are ten steps of up to -0.002, enough to take at most 0.013 down to 0.001 or
    // below.
    for (int i = 0; i < 50; ++i) Cycle(w, SS_SLOW_DOWN_FAST);
    EXPECT_LE(w.halfStepLength, 0.001f);
    // After 150 cycles from counter 5 the counter is at 5 again, so this cycle starts a step. The
    // strides restart at -0.03, moved by a length within the 0.001 tolerance.
    Cycle(w, SS_SLOW_DOWN_FAST); // a new step: the strides start again from rest
    EXPECT_EQ(w.walkCounter, 1);
    EXPECT_NEAR(w.halfStepLeftStride, -0.03f, 0.001);
    EXPECT_NEAR(w.halfStepRightStride, -0.03f, 0.001);
}

// The walk is given counter - 1 so that the single hold cycle lands on the case's counter. Profile
// A dips to 0.159 on counters 2 and 3 while B rises to 0.179, and both meet at 0.175 on counter 5.
TEST_F(WalkTest, HalfStepHipProfilesDipAndRiseOverTheStep)
{
    struct Case {
        int counter;
        float a, b;
    };
    const Case cases[] = {
        {1, 0.167f, 0.177f}, {2, 0.159f, 0.179f}, {3, 0.159f, 0.179f}, {4, 0.167f, 0.177f}, {5, 0.175f, 0.175f},
    };
    for (const Case& c : cases) {
        NewWalk w = HalfStepping(c.counter - 1, 0);
        Cycle(w, SS_HOLD);
        ASSERT_EQ(w.walkCounter, c.counter);
        EXPECT_NEAR(w.halfStepHipHeightA, c.a, 1e-6) << c.counter;
        EXPECT_NEAR(w.halfStepHipHeightB, c.b, 1e-6) << c.counter;
        // The left foot swings: its hip takes profile A.
        EXPECT_FLOAT_EQ(w.halfStepLeftHipHeight, w.halfStepHipHeightA) << c.counter;
        EXPECT_FLOAT_EQ(w.halfStepRightHipHeight, w.halfStepHipHeightB) << c.counter;
        // The swinging foot changes on the last cycle of the step only.
        EXPECT_EQ(w.rightSwingPhase, c.counter == 5) << c.counter;
    }
}

// From counter 1 with the strides at -0.03, one mid-step cycle moves each stride by s. Going
// forwards the swinging foot's stride grows and the other shrinks; going backwards both signs
// flip. The swinging side's hip takes profile A.
TEST_F(WalkTest, HalfStepStridesFollowTheSwingingFootAndDirection)
{
    struct Case {
        const char* what;
        WalkDirection direction;
        bool leftSwings;
        float left, right; // change of each stride
        bool leftTakesA;
    };
    const float s = 0.01f;
    const Case cases[] = {
        {"forwards, left swinging", WD_FORWARD, true, s, -s, true},
        {"forwards, right swinging", WD_FORWARD, false, -s, s, false},
        {"backwards, left swinging", WD_BACKWARD, true, -s, s, true},
        {"backwards, right swinging", WD_BACKWARD, false, s, -s, false},
    };
    for (const Case& c : cases) {
        NewWalk w = HalfStepping(1, s);
        w.leftSwingPhase = c.leftSwings;
        w.rightSwingPhase = !c.leftSwings;
        Cycle(w, SS_HOLD, c.direction);
        EXPECT_NEAR(w.halfStepLeftStride, -0.03f + c.left, 1e-7) << c.what;
        EXPECT_NEAR(w.halfStepRightStride, -0.03f + c.right, 1e-7) << c.what;
        EXPECT_FLOAT_EQ(w.halfStepLeftHipHeight, c.leftTakesA ? w.halfStepHipHeightA : w.halfStepHipHeightB)
            << c.what;
    }
}

// One magnitude m is set in the opened sense: right coxa -m, left coxa m, right ankle roll m, left
// ankle roll -m. When the direction matches the swinging leg, all four open by 2 per call up to
// 10, so seven calls from 0 stop at 10, not 14. With the other direction they close by 2 per call
// and stop at 0, so 5 goes to 3, 1, then 0.
TEST_F(WalkTest, HalfStepSideStepOpensWithTheSwingingLegAndClosesOtherwise)
{
    struct Case {
        const char* what;
        bool leftSwings, rightSwings;
        HorizonMoveDirection direction;
        int calls;
        float start; // magnitude of the four angles before, in the opened sense
        float after;  // magnitude after, in the opened sense
    };
    const Case cases[] = {
        {"left swing, left: opens by 2", true, false, HMD_LEFT, 1, 0, 2},
        {"left swing, left: opens up to 10", true, false, HMD_LEFT, 7, 0, 10},
        {"right swing, right: opens by 2", false, true, HMD_RIGHT, 1, 4, 6},
        {"left swing, right: closes by 2", true, false, HMD_RIGHT, 1, 10, 8},
        {"right swing, left: closes, never past 0", false, true, HMD_LEFT, 3, 5, 0},
        {"none: zero at once", true, false, HMD_NONE, 1, 8, 0},
        {"none in the right swing as well", false, true, HMD_NONE, 1, 8, 0},
        {"an unknown direction zeroes too", true, false, static_cast<HorizonMoveDirection>(7), 1, 8, 0},
        {"no swinging foot: unchanged", false, false, HMD_NONE, 1, 8, 8},
        {"no swinging foot: no opening", false, false, HMD_LEFT, 1, 4, 4},
    };
    for (const Case& c : cases) {
        NewWalk w;
        w.leftSwingPhase = c.leftSwings;
        w.rightSwingPhase = c.rightSwings;
        w.rightCoxaAngle = -c.start;
        w.leftCoxaAngle = c.start;
        w.rightAnkleRollAngle = c.start;
        w.leftAnkleRollAngle = -c.start;
        for (int i = 0; i < c.calls; ++i) w.CalculateHorizontalMoveAngle(c.direction);
        EXPECT_FLOAT_EQ(w.rightCoxaAngle, -c.after) << c.what;
        EXPECT_FLOAT_EQ(w.leftCoxaAngle, c.after) << c.what;
        EXPECT_FLOAT_EQ(w.rightAnkleRollAngle, c.after) << c.what;
        EXPECT_FLOAT_EQ(w.leftAnkleRollAngle, -c.after) << c.what;
    }
}

TEST_F(WalkTest, HalfStepTurnStepsTheHipYawBySizeClass)
{
    struct Case {
        const char* what;
        bool leftSwings, rightSwings;
        float turn, left, right; // targets before
        float expected;          // both targets after
        bool large;
    };
    const Case cases[] = {
        {"3 degrees: straight", true, false, 3, 2, 2, 0, false},
        {"exactly 5: straight", false, true, -5, 2, 2, 0, false},
        {"no swing but small: still straight", false, false, 4, 2, 2, 0, false},
        {"left swing, right turn: right target down 1", true, false, 10, 0, 0, -1, false},
        {"exactly 20 is small", true, false, 20, 0, 0, -1, false},
        {"left swing, large right turn from -7.5 reaches -9", true, false, 30, 0, -7.5f, -9, true},
        {"left swing, large right turn below -7.5 holds", true, false, 30, 0, -8, -8, true},
        {"left swing, small right turn at -5.5 holds", true, false, 10, 0, -5.5f, -5.5f, false},
        {"left swing, left turn: left target up 1", true, false, -10, 0, 0, 1, false},
        {"left swing, left turn above 0 holds", true, false, -10, 0.5f, 3, 0.5f, false},
        {"right swing, left turn: left target down 1.5", false, true, -30, -6, 0, -7.5f, true},
        {"right swing, left turn below -5 holds", false, true, -10, -5.5f, 0, -5.5f, false},
        {"right swing, right turn: right target up 1", false, true, 10, 0, -3, -2, false},
        {"right swing, right turn above 0 holds", false, true, 10, 0, 0.5f, 0.5f, false},
    };
    for (const Case& c : cases) {
        NewWalk w;
        w.leftSwingPhase = c.leftSwings;
        w.rightSwingPhase = c.rightSwings;
        w.leftHipYawTarget = c.left;
        w.rightHipYawTarget = c.right;
        w.CalculateTurnAngle(c.turn);
        EXPECT_FLOAT_EQ(w.leftHipYawTarget, c.expected) << c.what;
        EXPECT_FLOAT_EQ(w.rightHipYawTarget, c.expected) << c.what;
        EXPECT_EQ(w.turnIsLarge, c.large) << c.what;
        EXPECT_EQ(w.turnIsSmall, !c.large) << c.what;
    }

    // Without a swinging foot the targets stay untouched, yet a turn of 30 still sets the large
    // class.
    NewWalk idle; // no swinging foot: the targets stay, the class is still updated
    idle.leftSwingPhase = idle.rightSwingPhase = false;
    idle.leftHipYawTarget = idle.rightHipYawTarget = -2;
    idle.CalculateTurnAngle(30);
    EXPECT_FLOAT_EQ(idle.rightHipYawTarget, -2);
    EXPECT_TRUE(idle.turnIsLarge);
}

// Foot length 0.05 keeps the pendulum walk in charge. It shortens the length by 0.004 to 0.046,
// zeroes the width and leaves turnHeadAngle at 0 instead of taking the head yaw of 40.
TEST_F(WalkTest, HalfStepGaitTakesOverFromThePendulumWalkAtAShortStepsStart)
{
    NewWalk slowing;
    slowing.footLength = 0.05f; // too long to hand over
    slowing.footWidth = 0.02f;
    slowing.turnHeadAngle = 30;
    const std::string text = Cycle(slowing, SS_SPEED_UP, WD_FORWARD, 0, HMD_NONE, 40);
    EXPECT_EQ(ParseCommands(text).size(), 22u); // a pendulum cycle that slows down
    EXPECT_TRUE(slowing.lipmMode);
    EXPECT_NEAR(slowing.footLength, 0.046f, 1e-7);
    EXPECT_EQ(slowing.footWidth, 0);
    EXPECT_EQ(slowing.turnHeadAngle, 0);

    // Foot length 0.019 at counter 0 hands over: lipmMode is cleared and the half-step cycle
    // stores the head yaw.
    NewWalk ready;
    ready.footLength = 0.019f;
    ready.walkCounter = 0;
    EXPECT_EQ(Cycle(ready, SS_SPEED_UP, WD_FORWARD, 0, HMD_NONE, 40), "");
    EXPECT_FALSE(ready.lipmMode);
    EXPECT_EQ(ready.walkCounter, 1); // the half-step cycle runs in the same call
    EXPECT_FLOAT_EQ(ready.turnHeadAngle, 40);

    // A short foot is not enough at counter 3; the pendulum walk still runs.
    NewWalk midPhase;
    midPhase.footLength = 0.01f;
    midPhase.walkCounter = 3;
    EXPECT_EQ(ParseCommands(Cycle(midPhase, SS_SPEED_UP)).size(), 22u);
    EXPECT_TRUE(midPhase.lipmMode);

    NewWalk fresh; // a requested fresh start begins the half-step gait at once
    fresh.footLength = 0.1f;
    fresh.walkCounter = 3;
    // initRequested overrides both the long foot and counter 3, and it is cleared once used.
    fresh.initRequested = true;
    EXPECT_EQ(Cycle(fresh, SS_SPEED_UP), "");
    EXPECT_FALSE(fresh.initRequested);
    EXPECT_FALSE(fresh.lipmMode);
    EXPECT_EQ(fresh.walkCounter, 1);
}

// From a fresh walk, firstOutputCycle is false after the first call, halfStepHolding is set for
// calls 1 to 9, and no lag error forms.
TEST_F(WalkTest, HalfStepOutputIsEmptyAndHoldsTheLagForTenCycles)
{
    NewWalk w = HalfStepping(0, 0);
    for (int call = 1; call <= 11; ++call) {
        EXPECT_EQ(w.HalfStepActualize(), "") << call;
        EXPECT_FALSE(w.firstOutputCycle);
        EXPECT_EQ(w.halfStepHolding, call < 10) << call;
        EXPECT_TRUE(w.lagError.empty()) << call;
    }

    // Out of the hold, with the sent record at its shift slot: received minus sent of slot C.
    NewWalk m = HalfStepping(0, 0);
    // Clearing firstOutputCycle by hand lets this walk form the lag on its first call, without
    // that hold.
    m.firstOutputCycle = false;
    m.sentRecordIndex = 3;
    m.receivedRecordIndex = 2; // this call's angles go to slot C
    messageParser.jointSenseMap[JID_RLJ4].angle = 30;
    m.sentTargetsC[JID_RLJ4].angle = 0.5f;
    m.sentTargetsC[JID_HJ1].angle = 0.25f;
    m.HalfStepActualize();
    // There is one entry per joint: 30 - 0.5 = 29.5 for JID_RLJ4, 0 - 0.25 = -0.25 for JID_HJ1,
    // and 0 where nothing was sent or received.
    EXPECT_EQ(m.lagError.size(), 22u);
    EXPECT_FLOAT_EQ(m.lagError[JID_RLJ4].angle, 29.5f);
    EXPECT_FLOAT_EQ(m.lagError[JID_HJ1].angle, -0.25f);
    EXPECT_FLOAT_EQ(m.lagError[JID_LAJ4].angle, 0);
    // With the sent record index at 2 instead of 3, no lag is formed and lagError comes back
    // empty.
    m.sentRecordIndex = 2;
    m.HalfStepActualize();
    EXPECT_TRUE(m.lagError.empty());
}

// Received angles fill A, B, C with indexes 1, 2, 3. The fourth call shifts them down one and puts
// the new value in C, index 4. The fifth call empties all three, index 0, and the sixth starts
// again at A. Sent targets follow the same pattern in slots B, C, D.
TEST_F(WalkTest, JointRecordsFillThreeSlotsShiftPauseAndEmpty)
{
    struct Step {
        float a, b, c; // -1: slot empty
        int index;     // after the call
    };
    const Step steps[] = {
        {0, -1, -1, 1}, {0, 1, -1, 2}, {0, 1, 2, 3}, {1, 2, 3, 4}, {-1, -1, -1, 0}, {5, -1, -1, 1},
    };
    // An empty slot reads -1, a value no call number 0 to 5 can take.
    auto slot = [](const NewWalk::JointMap& m) { return m.empty() ? -1.0f : m.at(JID_HJ1).angle; };

    NewWalk w = HalfStepping(0, 0);
    NewWalk sent = HalfStepping(0, 0);
    for (int call = 0; call < 6; ++call) {
        messageParser.jointSenseMap[JID_HJ1].angle = static_cast<float>(call);
        w.Record_Received_JointSense();
        sent.lastJointTargets[JID_HJ1].angle = static_cast<float>(call);
        sent.Record_Sended_JointSense();
        const Step& s = steps[call];
        EXPECT_EQ(slot(w.receivedAnglesA), s.a) << call;
        EXPECT_EQ(slot(w.receivedAnglesB), s.b) << call;
        EXPECT_EQ(slot(w.receivedAnglesC), s.c) << call;
        EXPECT_EQ(w.receivedRecordIndex, s.index) << call;
        EXPECT_EQ(slot(sent.sentTargetsB), s.a) << call;
        EXPECT_EQ(slot(sent.sentTargetsC), s.b) << call;
        EXPECT_EQ(slot(sent.sentTargetsD), s.c) << call;
        EXPECT_EQ(sent.sentRecordIndex, s.index) << call;
        EXPECT_FLOAT_EQ(w.receivedAnglesNow.at(JID_HJ1).angle, static_cast<float>(call)) << call;
    }
}

TEST_F(KickTest, HalfStepApproachStepLengthSlowsNearTheBallButNeverStops)
{
    struct Case {
        float before, d, after;
    };
    const Case cases[] = {
        {0.005f, 0.5f, 0.006f},   {0.0115f, 0.5f, 0.0125f}, {0.012f, 0.5f, 0.010f},
        {0.005f, 0.32f, 0.003f},  {0.002f, 0.2f, 0.0016f},  {0.0009f, 0.2f, 0.0016f},
    };
    for (const Case& c : cases) {
        NewWalk w = HalfStepping(5, c.before);
        Ball(c.d, 8, 8);
        EXPECT_EQ(w.prepareForShoot_HalfStep(1), "");
        EXPECT_EQ(w.walkCounter, 1);
        EXPECT_NEAR(w.halfStepLength, c.after, 1e-7) << c.before << " at " << c.d;
        EXPECT_EQ(w.turnHeadAngle, 0);
    }
}

// Far from the ball, the aim is the ball angle plus 4 times side: 2 + 4 = 6 gives a small right
// turn, -1; 2 - 4 = -2 goes straight; -3 - 4 = -7 turns left, +1. Near the ball, posts at 10 and
// -10 give their middle 0. Posts at 30 and -2 give 14, a small right turn.
TEST_F(KickTest, HalfStepApproachAimsBesideTheBallOrIntoTheGoal)
{
    struct Case {
        const char* what;
        int team;
        float d, b;
        int side;
        float left, right; // post angles; 0 = not seen
        float hipYaw;      // both targets after one left-swing cycle
        bool large;
    };
    const Case cases[] = {
        {"far, side 1: ball + 4 turns right", TI_LEFT, 0.5f, 2, 1, 0, 0, -1, false},
        {"far, side -1: ball - 4 is straight on", TI_LEFT, 0.5f, 2, -1, 0, 0, 0, false},
        {"far, side -1: ball - 4 turns left", TI_LEFT, 0.5f, -3, -1, 0, 0, 1, false},
        {"near, posts both left: beyond the first", TI_LEFT, 0.2f, 2, 1, -30, -20, 1.5f, true},
        {"near, posts both right: beyond the first", TI_LEFT, 0.2f, 2, 1, 30, 20, -1.5f, true},
        {"near, posts straddling: their middle", TI_LEFT, 0.2f, 8, 1, 10, -10, 0, false},
        {"near, straddling off centre", TI_LEFT, 0.2f, 8, 1, 30, -2, -1, false},
        {"near, no post seen: straight", TI_LEFT, 0.2f, 20, 1, 0, 0, 0, false},
        {"near, right team reads the other goal", TI_RIGHT, 0.2f, 2, 1, -30, -20, 1.5f, true},
    };
    for (const Case& c : cases) {
        NewWalk w = HalfStepping(1, 0.005f);
        wm.myTeamIndex = c.team;
        const bool leftTeam = c.team == TI_LEFT;
        messageParser.visionSenseMap.clear();
        Ball(c.d, c.b, c.b);
        // A left team reads VO_G1R and VO_G2R, a right team VO_G1L and VO_G2L.
        if (c.left != 0) See(leftTeam ? VO_G1R : VO_G1L, c.left);
        if (c.right != 0) See(leftTeam ? VO_G2R : VO_G2L, c.right);
        w.prepareForShoot_HalfStep(c.side);
        EXPECT_FLOAT_EQ(w.leftHipYawTarget, c.hipYaw) << c.what;
        EXPECT_FLOAT_EQ(w.rightHipYawTarget, c.hipYaw) << c.what;
        EXPECT_EQ(w.turnIsLarge, c.large) << c.what;
    }
}

// At 0.2 m the tested ball angles give: 11 left, 10.5 to 4 none, 3.9 to 0.1 right, 0 to -3.9 left,
// -4 to -10.5 none, -11 right. At 0.3 and 0.5 no side step is taken.
TEST_F(KickTest, HalfStepApproachSideStepsTowardsTheBallOnlyWhenNear)
{
    struct Case {
        float d, b;
        float rightCoxa; // from -4 in a left swing: -6 opened (left), -2 closed (right), 0 none
    };
    const Case cases[] = {
        {0.2f, 11, -6},   {0.2f, 10.5f, 0}, {0.2f, 4, 0},     {0.2f, 3.9f, -2}, {0.2f, 0.1f, -2},
        {0.2f, 0, -6},    {0.2f, -3.9f, -6}, {0.2f, -4, 0},   {0.2f, -10.5f, 0}, {0.2f, -11, -2},
        {0.3f, 11, 0},    {0.5f, 2, 0},
    };
    for (const Case& c : cases) {
        NewWalk w = HalfStepping(1, 0.005f);
        // Starting at -4 makes opening, closing and zeroing give three distinct values.
        w.rightCoxaAngle = -4;
        Ball(c.d, c.b, c.b);
        w.prepareForShoot_HalfStep(1);
        EXPECT_FLOAT_EQ(w.rightCoxaAngle, c.rightCoxa) << "ball at " << c.b << ", " << c.d << " m";
    }
}
