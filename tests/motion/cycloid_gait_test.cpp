// The cycloid gait: a change of direction stops the walk first, turns ramp
// by size class, steps and leg exchanges keep their own clocks, and the
// two-link leg solution puts the foot where it was asked or keeps the leg.
#include <cmath>

#include <gtest/gtest.h>

#include "motion/generalwalk.h"

namespace {

// A truncated pi, used only to turn the leg angles from degrees into radians.
const double PI = 3.141592;

// Each call is one control cycle. By default it speeds up, with no turn and no side step.
void Walk(GeneralWalk& g, WalkDirection direction, SpeedStrategy strategy = SS_SPEED_UP, float turn = 0,
          HorizonMoveDirection side = HMD_NONE)
{
    g.CreateWalkingGait(direction, strategy, turn, side);
}

} // namespace

TEST(CycloidGait, ChangeOfDirectionSlowsToAStopThenRestartsTheOtherWay)
{
    GeneralWalk g;
    // Twenty cycles of speeding up forward take the step length past 0.012.
    for (int i = 0; i < 20; ++i) Walk(g, WD_FORWARD);
    EXPECT_GT(g.stepLength, 0.012f); // speeding up
    EXPECT_EQ(g.walkDirection, WD_FORWARD);

    float last = g.stepLength;
    int cycles = 0;
    // The 200-cycle cap ends the loop even if the direction never changes.
    while (g.walkDirection == WD_FORWARD && cycles < 200) {
        const float before = g.stepLength;
        Walk(g, WD_BACKWARD); // the strategy asked for is overridden while the change is pending
        ++cycles;
        // Until the walk turns round, the pending flag stays set, the strategy is forced to slow
        // down, and the step length never grows.
        if (g.walkDirection == WD_FORWARD) {
            EXPECT_TRUE(g.directionChangePending);
            EXPECT_EQ(g.speedStrategy, SS_SLOW_DOWN);
            EXPECT_LE(g.stepLength, last);
            last = g.stepLength;
        } else {
            EXPECT_LT(before, g.stepIncrement); // only a stopped walk turns round
        }
    }
    ASSERT_EQ(g.walkDirection, WD_BACKWARD);
    EXPECT_GT(cycles, 5 * 15); // from 0.016, sixteen steps of slowing at five cycles each
    EXPECT_FALSE(g.directionChangePending);
    // Restarted from the walking values, then this cycle's backward stride in phase A.
    EXPECT_EQ(g.cyclesPerStep, 23);
    EXPECT_FLOAT_EQ(g.stepPeriod, 0.16f);
    EXPECT_EQ(g.speedStrategy, SS_SPEED_UP);
    EXPECT_FLOAT_EQ(g.maxStepLength, 0.01f);
    EXPECT_FLOAT_EQ(g.GetLeftArmAngle(), -90);
    EXPECT_NEAR(g.GetLeftStepLength(), -0.03f - 0.001f, 1e-7);
    EXPECT_NEAR(g.GetRightStepLength(), -0.03f + 0.001f, 1e-7);

    Walk(g, WD_BACKWARD); // the same direction again: no new change
    EXPECT_FALSE(g.directionChangePending);
}

TEST(CycloidGait, TurnRampsBySizeClassTowardsItsLimit)
{
    // Each case gives the phase, the turn asked for and the two outputs before the call. After the
    // call, both outputs must equal expected.
    struct Case {
        const char* what;
        bool phaseA;
        float turn, left, right; // outputs before
        float expected;          // both outputs after
        bool large;
    };
    // Five cycles per step: limits -7.5 (small) and -12.5 (large).
    const Case cases[] = {
        {"exactly 5: zero", true, 5, 3, 3, 0, false},
        {"exactly -5: zero", false, -5, 3, 3, 0, false},
        {"5.5 turns right by 1.5", true, 5.5f, 0, 0, -1.5f, false},
        {"exactly 20 is small", true, 20, 0, 0, -1.5f, false},
        {"20.5 is large: 2.5", true, 20.5f, 0, 0, -2.5f, true},
        {"phase A, left turn from 0", true, -30, 0, 0, 2.5f, true},
        {"phase A, left turn above 0 holds", true, -30, 1, 0, 1, true},
        {"phase A, at the large limit one more step", true, 30, 0, -12.5f, -15, true},
        {"phase A, beyond the large limit holds", true, 30, 0, -13, -13, true},
        {"phase B, left turn down by 1.5", false, -10, -7.5f, 0, -9, false},
        {"phase B, beyond the small limit holds", false, -10, -8, 0, -8, false},
        {"phase B, right turn up from 0", false, 10, 0, 0, 1.5f, false},
        {"phase B, right turn above 0 holds", false, 10, 0, 0.5f, 0.5f, false},
    };
    // A turn of size 5 or less zeroes both outputs. Up to 20 is small and moves the output by 1.5;
    // above 20 is large and moves it by 2.5. A left turn reads the left output and a right turn
    // reads the right output, and the direction of the step flips with the phase. The limit is
    // checked before the step. For example, in phase B a turn of -10 is small, the left output of
    // -7.5 is not beyond -7.5, and so both outputs become -9.
    for (const Case& c : cases) {
        GeneralWalk g;
        // phaseA and phaseB are set as opposites, as the walk keeps them.
        g.phaseA = c.phaseA;
        g.phaseB = !c.phaseA;
        g.turnToLeftAngle = c.left;
        g.turnToRightAngle = c.right;
        g.CalculateTurnAngle(c.turn);
        EXPECT_FLOAT_EQ(g.GetTurnToLeftAngle(), c.expected) << c.what;
        EXPECT_FLOAT_EQ(g.GetTurnToRightAngle(), c.expected) << c.what;
        // The size flags are exclusive and are set even when the turn zeroes the outputs.
        EXPECT_EQ(g.turnIsLarge, c.large) << c.what;
        EXPECT_EQ(g.turnIsSmall, !c.large) << c.what;
    }
}

TEST(CycloidGait, StepsChangeEveryStepOfCyclesWhileLegsExchangeByPhaseTime)
{
    struct Case {
        const char* what;
        bool walkingValues;
        int cyclesPerStep, exchangeEvery;
    };
    // In the second case the step takes 23 cycles while a phase lasts 0.16 s. Since 0.1 s over 5
    // cycles is 0.02 s per cycle, 0.16 s comes to 8 cycles between exchanges.
    const Case cases[] = {
        {"starting values: 5 cycles, 0.1 s", false, 5, 5},
        {"walking values: 23 cycles, 0.16 s", true, 23, 8},
    };
    for (const Case& c : cases) {
        GeneralWalk g;
        if (c.walkingValues) g.SetWalkingGaitData();
        // The limit is never reached, so the step length keeps changing and every step boundary
        // can be seen.
        g.maxStepLength = 1; // never reached here
        int lastChange = 0, lastExchange = 0, changes = 0, exchanges = 0;
        float length = g.stepLength;
        for (int i = 1; i <= 200; ++i) {
            const bool phaseA = g.phaseA;
            Walk(g, WD_FORWARD);
            if (g.stepLength != length) {
                // The first change only marks a starting point, because the cycles before it have
                // no known length.
                if (changes++ > 0) {
                    EXPECT_EQ(i - lastChange, c.cyclesPerStep) << c.what << " cycle " << i;
                }
                lastChange = i;
                length = g.stepLength;
            }
            // IsChangeSwingLeg must be true on exactly the cycles where phaseA flipped.
            EXPECT_EQ(g.IsChangeSwingLeg(), g.phaseA != phaseA) << c.what;
            if (g.IsChangeSwingLeg()) {
                if (exchanges++ > 0) {
                    EXPECT_EQ(i - lastExchange, c.exchangeEvery) << c.what << " cycle " << i;
                }
                lastExchange = i;
                // An exchange never happens during the first step, and the two phases are opposite
                // afterwards.
                EXPECT_FALSE(g.firstStep);
                EXPECT_NE(g.phaseA, g.phaseB);
            }
        }
        // One is subtracted for the partial first interval. That gives at least 39 changes and 39
        // exchanges for the starting values, and 7 changes and 24 exchanges for the walking
        // values.
        EXPECT_GE(changes, 200 / c.cyclesPerStep - 1) << c.what;
        EXPECT_GE(exchanges, 200 / c.exchangeEvery - 1) << c.what;
    }
}

TEST(CycloidGait, LegSolutionPutsTheFootWhereAsked)
{
    struct Foot {
        float h, x;
    };
    const Foot feet[] = {{0.175f, -0.03f}, {0.2f, 0.05f}, {0.15f, 0}, {0.24f, 0.02f}, {0.18f, -0.08f}};
    for (const Foot& f : feet) {
        GeneralWalk g;
        g.GetJiontAngle("rightleg", f.h, f.x);
        // The thigh angle is taken from the vertical. The shank's absolute angle is minus the sum
        // of the knee and thigh angles.
        const double thigh = g.GetRightThighAngle() * PI / 180;
        const double shank = -(g.GetRightShankAngle() + g.GetRightThighAngle()) * PI / 180;
        // Thigh down from the hip, shank on to the foot.
        EXPECT_NEAR(g.thighLength * std::cos(thigh) + g.shankLength * std::cos(shank), f.h, 1e-5) << f.h << "," << f.x;
        EXPECT_NEAR(g.thighLength * std::sin(thigh) - g.shankLength * std::sin(shank), f.x, 1e-5) << f.h << "," << f.x;
        // The foot angle is the size of the shank angle minus the thigh angle.
        EXPECT_FLOAT_EQ(g.GetRightFootAngle(), std::fabs(g.GetRightShankAngle()) - g.GetRightThighAngle());
        // A fresh GeneralWalk has every angle at 0, so any nonzero value here would mean the wrong
        // leg was written.
        EXPECT_EQ(g.GetLeftThighAngle(), 0); // the other leg is untouched
    }

    GeneralWalk g;
    g.GetJiontAngle("leftleg", 0.175f, -0.03f);
    EXPECT_NE(g.GetLeftThighAngle(), 0);
    // Only the left leg was solved, so the right thigh still reads 0 after the unknown name.
    g.GetJiontAngle("arm", 0.2f, 0.05f); // no such leg: nothing written
    EXPECT_EQ(g.GetRightThighAngle(), 0);
}

TEST(CycloidGait, LegSolutionKeepsTheLegForAFootOutOfReachOrAtTheHip)
{
    struct Foot {
        const char* what;
        float h, x;
    };
    // The cases cover a foot beyond the two links together, a foot nearer than their difference,
    // and the hip itself at distance zero.
    const Foot feet[] = {
        {"below the reach of both links", 0.3f, 0},
        {"out of reach ahead", 0.2f, 0.2f},
        {"out of reach behind", 0.1f, -0.26f},
        {"at the hip itself", 0, 0},
        {"closer than thigh minus shank", 0.02f, 0},
    };
    for (const Foot& f : feet) {
        GeneralWalk g;
        // A reachable foot is solved first, so there are nonzero angles to keep.
        g.GetJiontAngle("leftleg", 0.175f, -0.03f);
        const float thigh = g.GetLeftThighAngle();
        const float shank = g.GetLeftShankAngle();
        const float foot = g.GetLeftFootAngle();
        g.GetJiontAngle("leftleg", f.h, f.x);
        // The comparison is exact: a failed solution leaves the stored angles untouched rather
        // than nearly equal.
        EXPECT_EQ(g.GetLeftThighAngle(), thigh) << f.what;
        EXPECT_EQ(g.GetLeftShankAngle(), shank) << f.what;
        EXPECT_EQ(g.GetLeftFootAngle(), foot) << f.what;
    }
}

TEST(CycloidGait, WalkingKeepsEveryOutputANumber)
{
    GeneralWalk g;
    const HorizonMoveDirection sides[] = {HMD_LEFT, HMD_RIGHT, HMD_NONE};
    for (int i = 0; i < 300; ++i) {
        // The walk goes forward for 150 cycles, then backward. The turn sweeps from -30 to 29
        // every 60 cycles, and the side step switches between left, right and none every 40
        // cycles.
        Walk(g, i < 150 ? WD_FORWARD : WD_BACKWARD, SS_SPEED_UP, i % 60 - 30.0f, sides[(i / 40) % 3]);
        // The arm update runs each cycle so that the arm outputs take part in the check.
        g.UpdateSwingArmAngle();
        const float outputs[] = {g.GetRightThighAngle(), g.GetRightShankAngle(), g.GetRightFootAngle(),
                                 g.GetLeftThighAngle(),  g.GetLeftShankAngle(),  g.GetLeftFootAngle(),
                                 g.GetRightCoxaAngle(),  g.GetLeftCoxaAngle(),   g.GetRightAnkleAngle(),
                                 g.GetLeftAnkleAngle(),  g.GetRightArmAngle(),   g.GetLeftArmAngle(),
                                 g.GetRightElbowAngle(), g.GetLeftElbowAngle(),  g.GetRightStepHeight(),
                                 g.GetLeftStepHeight()};
        for (float v : outputs) ASSERT_TRUE(std::isfinite(v)) << "cycle " << i;
        // The side step keeps the coxa angle within 15 degrees.
        EXPECT_LE(std::fabs(g.GetRightCoxaAngle()), 15);
        EXPECT_GE(g.GetRightArmAngle(), -120);
        EXPECT_LE(g.GetRightArmAngle(), -60 + 1e-4f); // the constructor's 0 is pulled into range at once
    }
}

TEST(CycloidGait, SideStepOpensWithThePhaseAndClosesAgainstIt)
{
    struct Case {
        const char* what;
        bool phaseA;
        HorizonMoveDirection direction;
        int calls;
        float start, after; // magnitude of the four angles in the opened sense
    };
    // Five cycles per step: 3 degrees per call, up to 15.
    const Case cases[] = {
        {"phase A, left opens", true, HMD_LEFT, 1, 0, 3},
        {"phase B, right opens", false, HMD_RIGHT, 1, 0, 3},
        {"opens up to 15", true, HMD_LEFT, 7, 0, 15},
        {"phase A, right closes", true, HMD_RIGHT, 1, 9, 6},
        {"phase B, left closes, not past 0", false, HMD_LEFT, 4, 9, 0},
        {"none zeroes", true, HMD_NONE, 1, 9, 0},
    };
    for (const Case& c : cases) {
        GeneralWalk g;
        g.phaseA = c.phaseA;
        g.phaseB = !c.phaseA;
        // The four angles start opened by the given amount: right coxa and left ankle negative,
        // left coxa and right ankle positive.
        g.rightCoxaAngle = g.leftAnkleAngle = -c.start;
        g.leftCoxaAngle = g.rightAnkleAngle = c.start;
        // In phase B with a left step, the angles close from 9 to 6, 3 and 0, and the fourth call
        // holds at 0. Seven opening calls would reach 21 but stop at 15.
        for (int i = 0; i < c.calls; ++i) g.CalculateHorizontalMoveAngle(c.direction);
        EXPECT_NEAR(g.GetRightCoxaAngle(), -c.after, 1e-5) << c.what;
        EXPECT_NEAR(g.GetLeftAnkleAngle(), -c.after, 1e-5) << c.what;
        EXPECT_NEAR(g.GetLeftCoxaAngle(), c.after, 1e-5) << c.what;
        EXPECT_NEAR(g.GetRightAnkleAngle(), c.after, 1e-5) << c.what;
    }
}
