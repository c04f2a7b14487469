// Pass kicks out of the walk: the approach of each kind, the kick start at the
// first cycle of a suitable step, the kick flags' one-step life, the side
// kicks' held impact and the key-frame offsets in the joint output.
#include <cmath>
#include <vector>

#include "motion/posetables.h"
#include "shoot_pass_scene.h"

namespace {

// Each value names the cycle the walk is about to play. Before turns it into a walk in that state.
enum StepStart { LEFT_STEP, RIGHT_STEP, MID_STEP, START_STEP };

// A walk whose next cycle is the given one: the first cycle of a left or
// right step, a cycle inside a step, or a cycle of the start step.
NewWalk Before(StepStart start)
{
    switch (start) {
    case LEFT_STEP: return Walked(false, 7);
    case RIGHT_STEP: return Walked(true, 7);
    case MID_STEP: return Walked(true, 3);
    // START_STEP, and any other value, gives a walk fresh from InitNewWalkData, so its next cycle
    // belongs to the start step.
    default: {
        NewWalk w;
        w.InitNewWalkData();
        return w;
    }
    }
}

// The default Angle stands for the expected offset when no key frame applies, compared with
// SameAngles.
const Angle NOTHING = Angle();

} // namespace

TEST_F(KickTest, ApproachStepLengthByKind)
{
    struct Case {
        const char* what;
        PassDirection kind;
        float d, before, after;
    };
    // Nothing latched: the ball is near within 0.33 m.
    const Case cases[] = {
        {"front, near: slows by 0.0035", PD_FRONT, 0.32f, 0.16f, 0.1565f},
        {"front, near: stops at 0.075", PD_FRONT, 0.32f, 0.077f, 0.075f},
        {"side kick, near: stops at 0.06", PD_LEFT_FRONT, 0.32f, 0.062f, 0.06f},
        {"front, near: a crawl grows by 0.001", PD_FRONT, 0.32f, 0.02f, 0.021f},
        {"front, near: from 0.03 grows by 0.0005", PD_FRONT, 0.32f, 0.031f, 0.0315f},
        {"front, near: growth stops at 0.075", PD_FRONT, 0.32f, 0.0748f, 0.075f},
        {"front, far: grows by 0.003", PD_FRONT, 1.0f, 0.1f, 0.103f},
        {"front, far: grows up to 0.16", PD_FRONT, 1.0f, 0.159f, 0.16f},
        // Compared in double precision, a stored 0.16 lies just below 0.16: it holds.
        {"front, far: the full step holds", PD_FRONT, 1.0f, 0.16f, 0.16f},
        {"front, far: above 0.16 shrinks by 0.003", PD_FRONT, 1.0f, 0.17f, 0.167f},
        {"side kick, far: grows by 0.003", PD_RIGHT_FRONT, 1.0f, 0.1f, 0.103f},
    };
    for (const Case& c : cases) {
        NewWalk w = Before(MID_STEP);
        w.footLength = c.before;
        Ball(c.d, 20, 20); // 20 degrees: no kick starts
        w.PassBall(c.kind);
        EXPECT_NEAR(w.footLength, c.after, 1e-6) << c.what;
    }

    // From a full step the approach settles exactly on its target.
    const PassDirection kinds[] = {PD_FRONT, PD_LEFT_FRONT, PD_RIGHT_FRONT, PD_RIGHT_FRONT_LESS_STRENGTH,
                                   PD_LEFT_FRONT_LESS_STRENGTH};
    // Going from 0.16 down to 0.075 at 0.0035 a call takes about 25 calls, so 40 reach the target.
    // FLOAT_EQ then shows the step is clamped exactly onto it without overshooting.
    for (PassDirection kind : kinds) {
        NewWalk w = Before(MID_STEP);
        w.footLength = 0.16f;
        Ball(0.32f, 20, 20);
        for (int i = 0; i < 40; ++i) w.PassBall(kind);
        EXPECT_FLOAT_EQ(w.footLength, kind == PD_FRONT ? 0.075f : 0.06f) << kind;
    }
}

TEST_F(KickTest, LateralStepDecaysTowardsZeroExceptSideways)
{
    const float from[] = {0.01f, -0.01f};
    for (float w0 : from) {
        NewWalk w = Before(MID_STEP);
        w.footWidth = w0;
        Ball(1.0f, 20, 20);
        // The side step shrinks by 0.004 a call and keeps its sign: 0.01, then 0.006, 0.002, 0,
        // and it stays at 0.
        const float expected[] = {0.006f, 0.002f, 0, 0};
        for (float e : expected) {
            w.PassBall(PD_NO_KICK);
            EXPECT_NEAR(w.footWidth, std::copysign(e, w0), 1e-6) << w0;
        }
    }
    NewWalk sideways = Before(MID_STEP);
    sideways.footWidth = 0.01f;
    Ball(2.0f, 20, 20);
    // The sideways kind does not decay the side step when the ball is 2 m away.
    sideways.PassBall(PD_HORIZ);
    EXPECT_FLOAT_EQ(sideways.footWidth, 0.01f);
}

TEST_F(KickTest, SideKicksStepTheBallInFrontOfTheKickingFoot)
{
    struct Case {
        PassDirection kind;
        float b, d, width;
    };
    // The side step is the ball's lateral offset sin(b) x d minus a 0.0225 foot offset, at most
    // 0.05, with the sign opposite the bearing. With b = 30 and d = 0.1: 0.05 - 0.0225 gives
    // -0.0275. With b = 12: sin(12) x 0.1 is about 0.0208, below 0.0225, so the result is 0. With
    // b = 60 and d = 0.3 it is clamped to 0.05.
    const Case cases[] = {
        {PD_LEFT_FRONT, 30, 0.1f, -(0.05f - 0.0225f)}, // ball left: step left
        {PD_LEFT_FRONT, -30, 0.1f, 0.05f - 0.0225f},
        {PD_RIGHT_FRONT, 6, 0.3f, -(std::sin(6 * 0.017453289f) * 0.3f - 0.0225f)},
        {PD_LEFT_FRONT, 5, 0.1f, 0},   // within 5 degrees: no side step
        {PD_LEFT_FRONT, 3, 0.1f, 0},
        {PD_LEFT_FRONT, -5, 0.1f, 0},
        {PD_LEFT_FRONT, 12, 0.1f, 0},  // inside the foot offset
        {PD_RIGHT_FRONT_LESS_STRENGTH, 60, 0.3f, -0.05f}, // at most 0.05
        {PD_LEFT_FRONT_LESS_STRENGTH, -60, 0.3f, 0.05f},
        {PD_FRONT, 30, 0.1f, 0.016f},  // the front kick only lets the side step decay
    };
    for (const Case& c : cases) {
        NewWalk w = Before(MID_STEP);
        w.footLength = 0.06f;
        w.footWidth = 0.02f;
        Ball(c.d, c.b, 20); // body angle 20: no side kick starts
        w.PassBall(c.kind);
        EXPECT_NEAR(w.footWidth, c.width, 1e-5) << c.kind << " b " << c.b;
    }
}

TEST_F(KickTest, KickStartsAtTheFirstCycleOfASuitableStep)
{
    typedef bool NewWalk::*Flag;
    // Pointers to members let one table check all four flags: only the expected one may be set,
    // and a nullptr case needs all four false.
    const Flag front = &NewWalk::frontPassActive, side = &NewWalk::frontSidePassActive,
               weak = &NewWalk::lessStrengthPassActive, horiz = &NewWalk::horizPassActive;
    struct Case {
        const char* what;
        PassDirection kind;
        StepStart start;
        float d, b, bb, step;
        Flag started; // nullptr: no kick
        float stepAfter;
    };
    // Reach: 0.45 x step + 0.23 (front), 0.225 (to the front left), 0.22 (the others).
    const Case cases[] = {
        {"front: ball left, left foot starts", PD_FRONT, LEFT_STEP, 0.25f, 3, 3, 0.075f, front, 0.18f},
        {"front: ball left, right foot starts", PD_FRONT, RIGHT_STEP, 0.25f, 3, 3, 0.075f, nullptr, 0.075f},
        {"front: ball right, right foot starts", PD_FRONT, RIGHT_STEP, 0.25f, -3, -3, 0.075f, front, 0.18f},
        {"front: ball 10 degrees off", PD_FRONT, LEFT_STEP, 0.25f, 10, 3, 0.075f, nullptr, 0.075f},
        {"front: out of reach", PD_FRONT, LEFT_STEP, 0.27f, 3, 3, 0.075f, nullptr, 0.075f},
        {"front: inside a step", PD_FRONT, MID_STEP, 0.25f, 3, 3, 0.075f, nullptr, 0.075f},
        {"front: start step", PD_FRONT, START_STEP, 0.25f, 3, 3, 0.075f, nullptr, 0.075f},
        {"front right: left foot starts", PD_RIGHT_FRONT, LEFT_STEP, 0.2f, 3, 5, 0.06f, side, 0.18f},
        {"front right: right foot starts", PD_RIGHT_FRONT, RIGHT_STEP, 0.2f, 3, 5, 0.06f, nullptr, 0.06f},
        {"front right: body angle is signed", PD_RIGHT_FRONT, LEFT_STEP, 0.2f, 3, -20, 0.06f, side, 0.18f},
        {"front right: body angle 8", PD_RIGHT_FRONT, LEFT_STEP, 0.2f, 3, 8, 0.06f, nullptr, 0.06f},
        {"front right: side step 0.05 after this call", PD_RIGHT_FRONT, LEFT_STEP, 0.2f, 30, 5, 0.06f, nullptr,
         0.06f},
        {"front right: side step below 0.03", PD_RIGHT_FRONT, LEFT_STEP, 0.2f, 12, 5, 0.06f, side, 0.18f},
        {"front right: step still 0.1 or more", PD_RIGHT_FRONT, LEFT_STEP, 0.2f, 3, 5, 0.12f, nullptr, 0.1165f},
        {"front right: out of reach at 0.25", PD_RIGHT_FRONT, LEFT_STEP, 0.25f, 3, 5, 0.06f, nullptr, 0.06f},
        {"front left: reaches 0.25", PD_LEFT_FRONT, RIGHT_STEP, 0.25f, 3, 5, 0.06f, side, 0.18f},
        {"front left: left foot starts", PD_LEFT_FRONT, LEFT_STEP, 0.2f, 3, 5, 0.06f, nullptr, 0.06f},
        {"weak front right: left foot", PD_RIGHT_FRONT_LESS_STRENGTH, LEFT_STEP, 0.2f, 3, 5, 0.06f, weak, 0.18f},
        {"weak front left: right foot", PD_LEFT_FRONT_LESS_STRENGTH, RIGHT_STEP, 0.2f, 3, 5, 0.06f, weak, 0.18f},
        {"weak front left: out of reach at 0.25", PD_LEFT_FRONT_LESS_STRENGTH, RIGHT_STEP, 0.25f, 3, 5, 0.06f,
         nullptr, 0.06f},
        {"sideways: ball left, left foot", PD_HORIZ, LEFT_STEP, 0.15f, 30, 30, 0.05f, horiz, 0.046f},
        {"sideways: 0.25 m away", PD_HORIZ, LEFT_STEP, 0.25f, 30, 30, 0.05f, nullptr, 0.046f},
        {"sideways: ball left, right foot", PD_HORIZ, RIGHT_STEP, 0.15f, 30, 30, 0.05f, nullptr, 0.046f},
        {"no kick: never", PD_NO_KICK, LEFT_STEP, 0.15f, 3, 3, 0.05f, nullptr, 0.051f},
    };
    for (const Case& c : cases) {
        NewWalk w = Before(c.start);
        w.footLength = c.step;
        Ball(c.d, c.b, c.bb);
        w.PassBall(c.kind);
        for (Flag flag : {front, side, weak, horiz})
            EXPECT_EQ(w.*flag, flag == c.started) << c.what;
        EXPECT_NEAR(w.footLength, c.stepAfter, 1e-6) << c.what;
    }
}

// The ball moves away after the first call, yet the flag holds for the rest of the step. The side
// kicks' step runs 11 cycles, three more than the plain 8, because the impact is held. The next
// call is the phase switch: walkCounter is back at 0 and the flag clears.
TEST_F(KickTest, KickLastsOneStepAndRetiresAtThePhaseSwitch)
{
    typedef bool NewWalk::*Flag;
    struct Case {
        PassDirection kind;
        float d, bb;
        Flag active, ended; // ended nullptr: the flag is simply cleared
        int stepCycles;
    };
    const Case cases[] = {
        {PD_FRONT, 0.25f, 3, &NewWalk::frontPassActive, &NewWalk::frontPassEnded, 8},
        {PD_RIGHT_FRONT, 0.2f, 5, &NewWalk::frontSidePassActive, &NewWalk::frontSidePassEnded, 11},
        {PD_RIGHT_FRONT_LESS_STRENGTH, 0.2f, 5, &NewWalk::lessStrengthPassActive, nullptr, 11},
        {PD_HORIZ, 0.15f, 30, &NewWalk::horizPassActive, nullptr, 8},
    };
    for (const Case& c : cases) {
        NewWalk w = Before(LEFT_STEP);
        w.footLength = c.kind == PD_FRONT ? 0.075f : 0.06f;
        Ball(c.d, 3, c.bb);
        w.PassBall(c.kind);
        ASSERT_TRUE(w.*c.active) << c.kind;
        // The weaker side kick is not among the flags the quit test looks at.
        EXPECT_EQ(w.whetherCanQuitPassProcess(), c.kind == PD_RIGHT_FRONT_LESS_STRENGTH) << c.kind;
        Ball(2.0f, 40, 40); // the ball is gone: the kick plays on to the end of its step
        for (int i = 1; i < c.stepCycles; ++i) {
            w.PassBall(c.kind);
            EXPECT_TRUE(w.*c.active) << c.kind << " cycle " << i;
        }
        w.PassBall(c.kind);
        EXPECT_EQ(w.walkCounter, 0);
        EXPECT_FALSE(w.*c.active) << c.kind;
        // The front kick and the front side kick raise an ended flag at the switch. It blocks
        // whetherCanQuitPassProcess until the following switch, one plain step of 8 calls later.
        if (c.ended) {
            EXPECT_TRUE(w.*c.ended) << c.kind;
            EXPECT_FALSE(w.whetherCanQuitPassProcess()) << c.kind;
            for (int i = 0; i < 8; ++i) w.PassBall(c.kind);
            EXPECT_FALSE(w.*c.ended) << c.kind; // cleared at the next switch
        }
        EXPECT_TRUE(w.whetherCanQuitPassProcess()) << c.kind;
    }
}

TEST_F(KickTest, SideKicksHoldTheImpactForUpToThreeCyclesPerPass)
{
    struct Case {
        PassDirection kind;
        float d, bb;
        int repeatsBefore;
        std::vector<int> counters;
        int repeatsAfter;
    };
    // Side kicks replay counter 6 up to three extra times per pass. A pass that has already used
    // some of the three gets only the rest: with 2 used, counter 6 repeats once.
    const std::vector<int> held = {0, 1, 2, 3, 4, 5, 6, 6, 6, 6, 7, 0};
    const std::vector<int> plain = {0, 1, 2, 3, 4, 5, 6, 7, 0};
    const Case cases[] = {
        {PD_RIGHT_FRONT, 0.2f, 5, 0, held, 3},
        {PD_RIGHT_FRONT_LESS_STRENGTH, 0.2f, 5, 0, held, 3},
        {PD_RIGHT_FRONT, 0.2f, 5, 3, plain, 3}, // three extra cycles already used in this pass
        {PD_RIGHT_FRONT, 0.2f, 5, 2, {0, 1, 2, 3, 4, 5, 6, 6, 7, 0}, 3},
        {PD_FRONT, 0.25f, 3, 0, plain, 0},
        {PD_HORIZ, 0.15f, 30, 0, plain, 0},
    };
    for (const Case& c : cases) {
        NewWalk w = Before(LEFT_STEP);
        w.footLength = c.kind == PD_FRONT ? 0.075f : 0.06f;
        w.passRepeatCount = c.repeatsBefore;
        Ball(c.d, 3, c.bb);
        std::vector<int> counters;
        for (size_t i = 0; i < c.counters.size(); ++i) {
            w.PassBall(c.kind);
            counters.push_back(w.phaseIndex); // the counter this cycle was played at
            // Only the first call can start the kick. Every later cycle runs with the ball gone.
            Ball(2.0f, 40, 40);
        }
        EXPECT_EQ(counters, c.counters) << c.kind << " after " << c.repeatsBefore;
        EXPECT_EQ(w.passRepeatCount, c.repeatsAfter) << c.kind;
    }
}

TEST_F(KickTest, OffsetsByKickFootAndWalkCounter)
{
    enum Kick { NONE, FRONT, WEAK, HORIZ, SIDE };
    struct Case {
        Kick kick;
        bool leftSwings;
        int counter;
        float step;
        int repeatsBefore;
        const Angle* offset;
        int counterAfter;
    };
    // The table index is not always the counter: on the left swing the front kick's counters 5 and
    // 6 use entries 0 and 1. Counter 4 winds up only on the long 0.18 step.
    const Case cases[] = {
        {FRONT, true, 5, 0.18f, 0, &frontPass1[0], 5},
        {FRONT, true, 4, 0.18f, 0, &frontPass1[3], 4},  // wind-up on a long step
        {FRONT, true, 4, 0.04f, 0, &NOTHING, 4},        // no wind-up on a short one
        {FRONT, true, 6, 0.18f, 0, &frontPass1[1], 6},  // the front kick never holds its impact
        {FRONT, false, 7, 0.18f, 0, &frontPass1[6], 7},
        {FRONT, false, 0, 0.18f, 0, &NOTHING, 0},
        {WEAK, true, 3, 0.18f, 0, &leftFrontPass_LessStrength[3], 3},
        {WEAK, false, 6, 0.18f, 0, &rightFrontPass_LessStrength[6], 5},
        {HORIZ, true, 4, 0.18f, 0, &horizPass[2], 4},
        {HORIZ, false, 0, 0.18f, 0, &horizPass[0], 0},
        {HORIZ, true, 6, 0.18f, 0, &horizPass[1], 6},
        {SIDE, true, 6, 0.18f, 0, &leftFrontPass[6], 5},   // impact held
        {SIDE, true, 6, 0.18f, 3, &leftFrontPass[6], 6},   // no cycles left in this pass
        {SIDE, false, 1, 0.18f, 0, &rightFrontPass[1], 1},
        {SIDE, false, 0, 0.18f, 0, &NOTHING, 0},
        {NONE, true, 5, 0.18f, 0, &NOTHING, 5},
    };
    for (const Case& c : cases) {
        NewWalk w;
        // The phase flags are set directly, so addPassMotion runs without a walk cycle.
        w.startStepPhase = false;
        w.leftSwingPhase = c.leftSwings;
        w.rightSwingPhase = !c.leftSwings;
        w.walkCounter = c.counter;
        w.footLength = c.step;
        w.passRepeatCount = c.repeatsBefore;
        w.frontPassActive = c.kick == FRONT;
        w.lessStrengthPassActive = c.kick == WEAK;
        w.horizPassActive = c.kick == HORIZ;
        w.frontSidePassActive = c.kick == SIDE;
        // Clearing jointDelta means any offset seen comes from this one call.
        w.jointDelta = Angle();
        w.addPassMotion();
        EXPECT_TRUE(SameAngles(w.jointDelta, *c.offset)) << c.kick << " " << c.leftSwings << " " << c.counter;
        EXPECT_EQ(w.walkCounter, c.counterAfter) << c.kick << " " << c.leftSwings << " " << c.counter;
        // passRepeatCount goes up by one exactly when the counter was rewound.
        EXPECT_EQ(w.passRepeatCount, c.repeatsBefore + (c.counterAfter != c.counter ? 1 : 0));
    }
}

TEST_F(KickTest, OffsetsAreAddedToTheGaitChangeBeforeThePitchLimit)
{
    const NewWalk walking = Walked(true, 5);
    struct Case {
        bool NewWalk::*flag;
        std::map<std::string, float> added; // commanded speed added by the kick
    };
    const Case cases[] = {
        // The front strike drives the pitch joints past the limit: sent as +-7.1 rad per cycle.
        {&NewWalk::frontPassActive, {{"lle3", 355}, {"lle4", 355}, {"lle5", -355}, {"rle3", -355}}},
        // The side kick's strike is small: added as it stands, times 50.
        {&NewWalk::frontSidePassActive,
         {{"lle2", -0.15f * 50}, {"lle3", 0.3f * 50}, {"lle4", 0.3f * 50}, {"lle5", -0.2f * 50}, {"rle3", -0.05f * 50}}},
    };
    for (const Case& c : cases) {
        // Both copies start from the same walk, so any difference in the 22 commands comes from
        // the kick flag alone.
        NewWalk plain = walking;
        NewWalk kicking = walking;
        kicking.*c.flag = true;
        const std::map<std::string, float> without = ParseCommands(plain.readNewWalkData());
        const std::map<std::string, float> with = ParseCommands(kicking.readNewWalkData());
        ASSERT_EQ(with.size(), 22u);
        for (const auto& command : with) {
            const auto added = c.added.find(command.first);
            if (added == c.added.end())
                EXPECT_NEAR(command.second, without.at(command.first), 1e-3) << command.first;
            else if (std::fabs(added->second) == 355)
                EXPECT_FLOAT_EQ(command.second, added->second) << command.first;
            else
                EXPECT_NEAR(command.second - without.at(command.first), added->second, 1e-3) << command.first;
        }
    }
}

TEST_F(KickTest, SidewaysApproachStandsBesideTheBall)
{
    struct Case {
        float bb, d, widthBefore, stepBefore, turn, width, step;
    };
    // The turn is 78 degrees off the bearing: 30 gives -48, -30 gives 48 and 0 gives 78. From 1 m
    // the width moves 0.0015 a call towards plus or minus 0.11, and from 0.5 m towards plus or
    // minus 0.06. The step shrinks by 0.004 down to 0. At 2 m the turn is the bearing itself and
    // the step grows by 0.004 up to 0.12.
    const Case cases[] = {
        {30, 1.0f, 0, 0.05f, -48, -0.0015f, 0.046f},          // ball left: step left
        {30, 1.0f, -0.1095f, 0.05f, -48, -0.111f, 0.046f},
        {30, 1.0f, -0.111f, 0.002f, -48, -0.11f, 0},           // held at -0.11; the step stops at 0
        {30, 0.5f, -0.05f, 0.05f, -48, -0.0515f, 0.046f},      // close: towards -0.06
        {30, 0.5f, -0.07f, 0.05f, -48, -0.068f, 0.046f},
        {-30, 1.0f, 0, 0.05f, 48, 0.0015f, 0.046f},            // ball right: step right
        {-30, 1.0f, 0.111f, 0.05f, 48, 0.11f, 0.046f},
        {-30, 0.5f, 0.07f, 0.05f, 48, 0.068f, 0.046f},
        {0, 1.0f, 0, 0.05f, 78, 0.0015f, 0.046f},
        {30, 2.0f, 0.01f, 0.05f, 30, 0.01f, 0.054f},           // far: walk on, up to 0.12
        {30, 2.0f, 0.01f, 0.119f, 30, 0.01f, 0.12f},
    };
    // With a sensed head yaw of 20, the head target becomes the ball bearing 15 plus 20.
    messageParser.jointSenseMap[JID_HJ1].angle = 20;
    for (const Case& c : cases) {
        NewWalk w = Before(MID_STEP);
        w.footWidth = c.widthBefore;
        w.footLength = c.stepBefore;
        Ball(c.d, 15, c.bb);
        w.PassBall(PD_HORIZ);
        EXPECT_FLOAT_EQ(w.passTurnAngle, c.turn) << c.bb << " " << c.d;
        EXPECT_NEAR(w.footWidth, c.width, 1e-6) << c.bb << " " << c.d;
        EXPECT_NEAR(w.footLength, c.step, 1e-6) << c.bb << " " << c.d;
        EXPECT_FLOAT_EQ(w.turnHeadAngle, 35) << "head on the ball: 15 + the head yaw";
    }
}

TEST_F(KickTest, NoKickTurnsToTheBallWithTheHeadCentred)
{
    NewWalk w = Before(LEFT_STEP);
    w.turnHeadAngle = 50;
    // 0.1595 + 0.001 would pass 0.16, so the step is capped at 0.16.
    w.footLength = 0.1595f;
    Ball(0.15f, 25, 3);
    w.PassBall(PD_NO_KICK);
    EXPECT_FLOAT_EQ(w.turnHeadAngle, 0);
    EXPECT_FLOAT_EQ(w.passTurnAngle, 25);
    EXPECT_FLOAT_EQ(w.footLength, 0.16f);
    EXPECT_TRUE(w.whetherCanQuitPassProcess());
}

// A fresh-start request in the middle of a pass still yields all 22 commands. It keeps lipmMode
// off, enters the start step at counter 1 and clears initRequested.
TEST_F(KickTest, FreshStartDuringAPassKeepsTheGaitMode)
{
    NewWalk w = Walked(true, 4);
    w.initRequested = true;
    w.lipmMode = false;
    w.frontPassActive = true;
    Ball(1.0f, 20, 20);
    EXPECT_EQ(ParseCommands(w.PassBall(PD_FRONT)).size(), 22u);
    EXPECT_FALSE(w.initRequested);
    EXPECT_FALSE(w.lipmMode);
    EXPECT_TRUE(w.startStepPhase);
    EXPECT_EQ(w.walkCounter, 1);
    EXPECT_FALSE(w.frontPassActive); // the fresh start ends the pass
}

TEST_F(KickTest, InitPassClearsTheKickState)
{
    NewWalk w;
    w.frontPassActive = w.horizPassActive = w.frontSidePassActive = w.lessStrengthPassActive = true;
    w.frontPassEnded = w.frontSidePassEnded = true;
    w.passRepeatCount = 3;
    // initPass clears all six kick flags and the repeat count, so quitting the pass is allowed
    // straight away.
    w.initPass();
    EXPECT_FALSE(w.frontPassActive || w.horizPassActive || w.frontSidePassActive || w.lessStrengthPassActive ||
                 w.frontPassEnded || w.frontSidePassEnded);
    EXPECT_EQ(w.passRepeatCount, 0);
    EXPECT_TRUE(w.whetherCanQuitPassProcess());
}
