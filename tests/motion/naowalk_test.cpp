// The eight-cycle gait planner: setters, step counting, the step table, turning,
// side steps and the guards against degenerate step set-ups.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "motion/naowalk.h"

namespace {

// Foot heights reported after InitWalk for the lifted foot and the standing foot.
const float RAISED = 0.17f;
const float SUPPORTING = 0.18f;

// One cycle that changes nothing but the count and the leg outputs.
void Hold(NaoWalkBehavior& w, WalkDirection direction = WD_FORWARD, float turn = 0,
          HorizonMoveDirection side = HMD_NONE)
{
    // SS_HOLD leaves the step range as it is. The defaults are forward, no turn and no side step.
    w.NaoWalk(direction, SS_HOLD, turn, side);
}

// A walk just past its first step, at count 1 of step 2.
NaoWalkBehavior AtSecondStep()
{
    NaoWalkBehavior w;
    w.InitWalk();
    // The first step lasts six counts, so six cycles land on count 1 of step 2.
    for (int i = 0; i < 6; ++i) Hold(w);
    return w;
}

} // namespace

TEST(NaoWalkSetters, KeepTheStepRangeWithinItsLimits)
{
    struct Case {
        bool max; // Setdismax, else Setdismin
        float value;
        float stored;
    };
    // Setdismax keeps values within -0.02..0, with 0.01 and 0 both stored as -0.0. Setdismin keeps
    // values within -0.04..-0.02.
    const Case cases[] = {
        // setter  value    stored
        {true,     0.01f,   -0.0f},
        {true,     0.0f,    -0.0f},
        {true,     -0.01f,  -0.01f},
        {true,     -0.02f,  -0.02f},
        {true,     -0.05f,  -0.02f},
        {false,    -0.01f,  -0.02f},
        {false,    -0.02f,  -0.02f},
        {false,    -0.03f,  -0.03f},
        {false,    -0.04f,  -0.04f},
        {false,    -0.06f,  -0.04f},
    };
    for (const Case& c : cases) {
        NaoWalkBehavior w;
        if (c.max)
            w.Setdismax(c.value);
        else
            w.Setdismin(c.value);
        const float stored = c.max ? w.Getdismax() : w.Getdismin();
        EXPECT_EQ(stored, c.stored) << c.max << " " << c.value;
        // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign is checked separately.
        EXPECT_EQ(std::signbit(stored), std::signbit(c.stored)) << c.max << " " << c.value;
    }
}

TEST(NaoWalkSetters, HeightsAndCycleAreReadBackByTheirGetters)
{
    NaoWalkBehavior w;
    w.Sethigmax(0.2f);
    w.Sethigmin(0.15f);
    w.SetCycle(10);
    w.Setdismax(-0.01f);
    w.Setdismin(-0.035f);
    // fDownfoothi returns the value given to Sethigmax, and fUpfoothi the value given to
    // Sethigmin.
    EXPECT_FLOAT_EQ(w.fDownfoothi(), 0.2f); // supporting
    EXPECT_FLOAT_EQ(w.fUpfoothi(), 0.15f);  // raised
    EXPECT_EQ(w.GetCycle(), 10);
    // The step length is dismax minus dismin: -0.01 - (-0.035) = 0.025.
    EXPECT_NEAR(w.GetStepLength(), 0.025f, 1e-7);
}

TEST(NaoWalkStart, RequestIsConsumedByTheNextCycle)
{
    NaoWalkBehavior w;
    EXPECT_FALSE(w.IsWalking());
    // BegintoWalk only raises a request. The next NaoWalk call consumes it, sets cycle 8 and the
    // range -0.01/-0.03, and leaves the count at 2.
    w.BegintoWalk();
    EXPECT_TRUE(w.IsBeginWalk());
    EXPECT_FALSE(w.IsWalking());
    Hold(w);
    EXPECT_FALSE(w.IsBeginWalk());
    EXPECT_TRUE(w.IsWalking());
    EXPECT_EQ(w.GetCycle(), 8);
    EXPECT_FLOAT_EQ(w.Getdismax(), -0.01f);
    EXPECT_FLOAT_EQ(w.Getdismin(), -0.03f);
    EXPECT_EQ(w.GetNaoWalkCount(), 2);
}

TEST(NaoWalkCount, FirstStepLastsSixCyclesAndEveryLaterStepEight)
{
    NaoWalkBehavior w;
    w.InitWalk();
    const int counts[] = {1, 2, 3, 4, 5, 6,
                          1, 2, 3, 4, 5, 6, 7, 8,
                          1, 2, 3, 4, 5, 6, 7, 8,
                          1};
    const int steps[] = {1, 1, 1, 1, 1, 1,
                         2, 2, 2, 2, 2, 2, 2, 2,
                         3, 3, 3, 3, 3, 3, 3, 3,
                         4};
    // Twenty-three calls run through step 1, steps 2 and 3, and the first count of step 4.
    for (int i = 0; i < 23; ++i) {
        EXPECT_EQ(w.GetNaoWalkCount(), counts[i]) << "cycle " << i;
        EXPECT_EQ(w.IsWhichStep(), steps[i]) << "cycle " << i;
        EXPECT_EQ(w.IsFirstStep(), steps[i] == 1) << "cycle " << i;
        Hold(w);
    }
}

TEST(NaoWalkStepTable, HeightsAndDistancesOverTheFirstAndASecondStep)
{
    // After InitWalk the range is -0.05 to 0.01: d(k) = -0.05 + 0.015 (k - 1).
    auto d = [](int k) { return -0.05f + 0.015f * (k - 1); };
    struct Row {
        int step, count;
        float rightHeight, leftHeight;
        int rightDistance, leftDistance;
    };
    const Row rows[] = {
        // step count  right height  left height  right d  left d
        {1,    1,      RAISED,       SUPPORTING,  3,       3},
        {1,    2,      RAISED,       SUPPORTING,  4,       2},
        {1,    3,      SUPPORTING,   RAISED,      5,       1},
        {1,    4,      SUPPORTING,   RAISED,      4,       2},
        {1,    5,      SUPPORTING,   RAISED,      3,       3},
        {1,    6,      SUPPORTING,   RAISED,      2,       4},
        {2,    1,      RAISED,       SUPPORTING,  1,       5},
        {2,    2,      RAISED,       SUPPORTING,  2,       4},
        {2,    3,      RAISED,       SUPPORTING,  3,       3},
        {2,    4,      RAISED,       SUPPORTING,  4,       2},
        {2,    5,      SUPPORTING,   RAISED,      5,       1},
        {2,    6,      SUPPORTING,   RAISED,      4,       2},
        {2,    7,      SUPPORTING,   RAISED,      3,       3},
        {2,    8,      SUPPORTING,   RAISED,      2,       4},
    };
    NaoWalkBehavior w;
    w.InitWalk();
    // Step and count are checked before each call and the outputs after it, so a row describes
    // what the call made at that count produces.
    for (const Row& r : rows) {
        ASSERT_EQ(w.IsWhichStep(), r.step);
        ASSERT_EQ(w.GetNaoWalkCount(), r.count);
        Hold(w);
        EXPECT_FLOAT_EQ(w.GetRightFootHeight(), r.rightHeight) << r.step << "/" << r.count;
        EXPECT_FLOAT_EQ(w.GetLeftFootHeight(), r.leftHeight) << r.step << "/" << r.count;
        EXPECT_NEAR(w.GetRightFootDistance(), d(r.rightDistance), 1e-6) << r.step << "/" << r.count;
        EXPECT_NEAR(w.GetLeftFootDistance(), d(r.leftDistance), 1e-6) << r.step << "/" << r.count;
    }
}

TEST(NaoWalkStepTable, WalkingBackwardsExchangesTheHeightsOnly)
{
    NaoWalkBehavior w;
    w.InitWalk();
    w.Setdismax(-0.02f);
    w.Setdismin(-0.02f); // an empty range lets the new direction in at once
    Hold(w, WD_BACKWARD);
    // Compared with row 1/1 of the forward table, the raised and supporting heights swap, while
    // both distances stay at the empty range's -0.02.
    EXPECT_EQ(w.walkDirection, WD_BACKWARD);
    EXPECT_FLOAT_EQ(w.GetRightFootHeight(), SUPPORTING);
    EXPECT_FLOAT_EQ(w.GetLeftFootHeight(), RAISED);
    EXPECT_FLOAT_EQ(w.GetRightFootDistance(), -0.02f);
    EXPECT_FLOAT_EQ(w.GetLeftFootDistance(), -0.02f);
}

TEST(NaoWalkSpeed, RangeWidensFromTheSecondStepAndNarrowsAtCountsThreeAndSeven)
{
    struct Row {
        // The BegintoWalk call counts as call 1.
        int call; // 1-based, after the call
        float dismax, dismin;
    };
    const Row speedUp[] = {
        {3,  -0.01f,  -0.03f},  // first step: no widening
        {9,  -0.005f, -0.035f}, // step 2, count 3
        {12, -0.005f, -0.035f},
        {13, -0.0f,   -0.04f},  // count 7, both at their limits
        {17, -0.0f,   -0.04f},
    };
    const Row slowDown[] = {
        {2,  -0.01f,  -0.03f},
        {3,  -0.012f, -0.028f}, // first step, count 3
        {9,  -0.014f, -0.026f},
        {13, -0.016f, -0.024f},
    };
    struct Case {
        SpeedStrategy strategy;
        const Row* rows;
        int count;
    };
    const Case cases[] = {{SS_SPEED_UP, speedUp, 5}, {SS_SLOW_DOWN, slowDown, 4}};
    for (const Case& c : cases) {
        NaoWalkBehavior w;
        w.BegintoWalk();
        int call = 0;
        for (int i = 0; i < c.count; ++i) {
            // Calls accumulate across rows, so the rows must be sorted by call.
            while (call < c.rows[i].call) {
                w.NaoWalk(WD_FORWARD, c.strategy, 0, HMD_NONE);
                ++call;
            }
            EXPECT_NEAR(w.Getdismax(), c.rows[i].dismax, 1e-6) << c.strategy << " call " << call;
            EXPECT_NEAR(w.Getdismin(), c.rows[i].dismin, 1e-6) << c.strategy << " call " << call;
        }
    }
}

TEST(NaoWalkDirection, ChangeWaitsForTheStepToShrinkToNothing)
{
    NaoWalkBehavior w;
    w.BegintoWalk();
    Hold(w); // call 1 starts the walk forwards
    int switchedAt = 0;
    for (int call = 2; call <= 30 && switchedAt == 0; ++call) {
        // Measured before the call, because the switch may only happen on a call that begins with
        // an empty range.
        const bool emptyBefore = w.GetStepLength() < 0.0001f;
        // Speeding up is asked for, slowing down is forced while the change waits.
        w.NaoWalk(WD_BACKWARD, SS_SPEED_UP, 0, HMD_NONE);
        if (w.walkDirection == WD_BACKWARD) {
            switchedAt = call;
            EXPECT_TRUE(emptyBefore);
            EXPECT_FALSE(w.directionChangePending);
        } else {
            EXPECT_FALSE(emptyBefore) << call;
            EXPECT_TRUE(w.directionChangePending) << call;
            EXPECT_EQ(w.speedStrategy, SS_SLOW_DOWN) << call;
        }
    }
    // Five narrowings (counts 3 and 7 from -0.01 / -0.03) empty the range by call 21.
    EXPECT_EQ(switchedAt, 22);
}

TEST(NaoWalkTurn, LegTurnAnglesOverTwoSteps)
{
    struct Row {
        float turn;
        float angle; // both legs, after the call
    };
    const Row rows[] = {
        // step 2: turning right opens in the first half and closes in the second
        {-10, -2}, {-10, -4}, {-10, -6}, {-10, -8}, {-10, -10}, {-10, -8}, {-10, -6}, {-10, -4},
        // step 3: turning left rises to 0 at most, then falls
        {10, -2}, {10, 0}, {10, 0}, {10, 0}, {10, 0}, {10, -2}, {10, -4}, {10, -6},
        // inside the dead band
        {4.9f, 0},
    };
    // Rows start at count 1 of step 2.
    NaoWalkBehavior w = AtSecondStep();
    int i = 0;
    for (const Row& r : rows) {
        Hold(w, WD_FORWARD, r.turn);
        EXPECT_FLOAT_EQ(w.GetRightLegTurnAngle(), r.angle) << "row " << i;
        EXPECT_FLOAT_EQ(w.GetLeftLegTurnAngle(), r.angle) << "row " << i;
        ++i;
    }
}

TEST(NaoWalkSideStep, OpensAndClosesInTheirHalvesOfTheStep)
{
    struct Case {
        HorizonMoveDirection side;
        std::vector<float> rightCoxa; // after each call from count 1 of step 2
    };
    const Case cases[] = {
        // left: 30 / 8 per cycle, opening after count 5
        {HMD_LEFT, {0, 0, 0, 0, 0, -3.75f, -7.5f, -11.25f, -7.5f, -3.75f, 0}},
        // right: 20 / 8 per cycle, by the halves the previous cycle marked
        {HMD_RIGHT, {0, 0, -2.5f, -5, -7.5f, -5, -2.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        NaoWalkBehavior w = AtSecondStep();
        for (std::size_t i = 0; i < c.rightCoxa.size(); ++i) {
            Hold(w, WD_FORWARD, 0, c.side);
            const float a = c.rightCoxa[i];
            // The right coxa and left ankle share a value; the left coxa and right ankle take its
            // negation.
            EXPECT_FLOAT_EQ(w.GetRightCoxaAngle(), a) << c.side << " call " << i;
            EXPECT_FLOAT_EQ(w.GetLeftAnkleAngle(), a) << c.side << " call " << i;
            EXPECT_FLOAT_EQ(w.GetLeftCoxaAngle(), -a) << c.side << " call " << i;
            EXPECT_FLOAT_EQ(w.GetRightAnkleAngle(), -a) << c.side << " call " << i;
        }
    }
}

TEST(NaoWalkSideStep, OpeningStopsAtTheLimitAndNoneZeroesAll)
{
    NaoWalkBehavior w = AtSecondStep();
    // Five cycles move from count 1 to count 6 of step 2.
    for (int i = 0; i < 5; ++i) Hold(w); // count 6: the opening half
    w.CalculateHorizontalMoveAngle(HMD_LEFT);
    // Twenty-one left openings of 3.75 would pass -78, but the angle stops at -30.
    for (int i = 0; i < 20; ++i) w.CalculateHorizontalMoveAngle(HMD_LEFT);
    EXPECT_FLOAT_EQ(w.GetRightCoxaAngle(), -30);
    EXPECT_FLOAT_EQ(w.GetRightAnkleAngle(), 30);
    // HMD_NONE sets all four angles to exactly zero.
    w.CalculateHorizontalMoveAngle(HMD_NONE);
    EXPECT_EQ(w.GetRightCoxaAngle(), 0);
    EXPECT_EQ(w.GetLeftCoxaAngle(), 0);
    EXPECT_EQ(w.GetRightAnkleAngle(), 0);
    EXPECT_EQ(w.GetLeftAnkleAngle(), 0);
}

TEST(NaoWalkFormulas, UnusedDistanceFormulasInterpolateOverTheFoldedCount)
{
    struct Case {
        int count;
        float up, down, oldUp, oldDown;
    };
    // Range -0.05 to 0.01 over h = 4 points: 0.02 per point.
    const Case cases[] = {
        // count  up      down    old up  old down
        {2,       -0.05f, 0.01f,  -0.03f, -0.01f},
        {5,       0.01f,  -0.05f, -0.05f, 0.01f},
        {6,       -0.05f, 0.01f,  -0.03f, -0.01f},
        {8,       -0.01f, -0.03f, 0.01f,  -0.05f},
    };
    for (const Case& c : cases) {
        NaoWalkBehavior w;
        w.InitWalk();
        // The count is set directly, with no cycle run. Counts 2 and 6 give equal results because
        // the count folds over four points 0.02 apart.
        w.naoWalkCount = c.count;
        EXPECT_NEAR(w.fUpfootdis(), c.up, 1e-6) << c.count;
        EXPECT_NEAR(w.fDownfootdis(), c.down, 1e-6) << c.count;
        EXPECT_NEAR(w.fOldUpfootdis(), c.oldUp, 1e-6) << c.count;
        EXPECT_NEAR(w.fOldDownfootdis(), c.oldDown, 1e-6) << c.count;
    }
}

// Degenerate step set-ups keep the outputs finite.
TEST(NaoWalkGuards, StepOfNoCyclesKeepsTheSideStepAngles)
{
    NaoWalkBehavior w = AtSecondStep();
    w.rightCoxaAngle = -5;
    w.leftCoxaAngle = 5;
    // With a cycle of zero, both side-step calculations leave the preset angles as they were.
    w.SetCycle(0);
    w.CalculateHorizontalMoveAngle(HMD_LEFT);
    w.CalculateHorizontalMoveAngle(HMD_RIGHT);
    EXPECT_FLOAT_EQ(w.GetRightCoxaAngle(), -5);
    EXPECT_FLOAT_EQ(w.GetLeftCoxaAngle(), 5);
    for (int i = 0; i < 3; ++i) Hold(w, WD_FORWARD, 10, HMD_LEFT);
    EXPECT_TRUE(std::isfinite(w.GetRightCoxaAngle()));
    // After three cycles with a turn and a side step the count is still 1 and the coxa angle is
    // finite.
    EXPECT_EQ(w.GetNaoWalkCount(), 1);
}

TEST(NaoWalkGuards, OnePointRangesGiveTheirStart)
{
    NaoWalkBehavior w;
    w.InitWalk();
    // With one point or none, GetStepDis returns the start of the range.
    EXPECT_FLOAT_EQ(w.GetStepDis(3, 1), -0.05f);
    EXPECT_FLOAT_EQ(w.GetStepDis(3, 0), -0.05f);
    // Cycles 2 and 3 both fold to h = 1, and each formula returns one end of the range.
    for (int cycle : {2, 3}) { // h = 1
        w.SetCycle(cycle);
        w.naoWalkCount = 2;
        EXPECT_FLOAT_EQ(w.fUpfootdis(), -0.05f) << cycle;
        EXPECT_FLOAT_EQ(w.fDownfootdis(), 0.01f) << cycle;
        EXPECT_FLOAT_EQ(w.fOldUpfootdis(), -0.05f) << cycle;
        EXPECT_FLOAT_EQ(w.fOldDownfootdis(), 0.01f) << cycle;
    }
}
