// The key-frame player: every schedule at its row boundaries, the stored
// stand-up texts, the splits from a negative start, the fall guard and the
// pass offsets by walk counter.
#include <functional>
#include <string>
#include <vector>

#include "keyframe_support.h"
#include "motion/basicMotion.h"
#include "motion/posetables.h"
#include "motion/standbackup.h"

using namespace keyframe;

namespace {

// Kinds of output a schedule row can produce; STORED compares with a recorded stand-up text.
enum Step { SEGMENT, SPEEDS, STANDING, STOP_EXCEPT_HEAD, STOP, STORED };

// One schedule row as seen from the counter value t that plays it.
struct Row {
    // Counter value after the call that plays the row.
    int t;
    Step step;
    // Index into the schedule's table, or into standBackUp for STORED.
    int record;
    // Segment length for SEGMENT; the other kinds ignore it.
    int cycles;
};

// A schedule method; each call advances the counter by one and returns the command text.
typedef std::string (BasicMotion::*Schedule)();

class ScheduleTest : public KeyFrameTest
{
protected:
    // The player under test; its counter is set before each case.
    BasicMotion motion;

    // Plays t by restarting the counter at t - 1, so each case starts a fresh segment
    // from all-zero joint angles.
    std::string PlayAt(int t, const std::function<std::string()>& call)
    {
        // Setting t − 1 makes the call under test advance to t, checked below, and raises
        // segmentRestart so the case starts its own segment.
        motion.SetTimeCounter(t - 1);
        // Head state is cleared and the ball kept at 0 so he1 comes out the same in every case.
        readDataToStr.headYawTarget = 0;
        readDataToStr.headSearching = false;
        See(VO_BALL, 0);  // head scan keeps the yaw target at 0
        const std::string text = call();
        EXPECT_EQ(motion.GetTimeCounter(), t);
        return text;
    }

    // Dispatches on the row kind; STANDING always compares with aStartWalk[1], whatever the row's
    // table.
    void Expect(const std::string& text, const Angle* table, const Row& row)
    {
        SCOPED_TRACE("t = " + std::to_string(row.t));
        switch (row.step) {
        case SEGMENT: ExpectFreshSegment(text, table[row.record], row.cycles); break;
        case SPEEDS: ExpectSpeeds(text, table[row.record]); break;
        case STANDING: ExpectStandingPose(text, aStartWalk[1]); break;
        case STOP_EXCEPT_HEAD: EXPECT_EQ(text, readDataToStr.AllStopExceptHead()); break;
        case STOP: EXPECT_EQ(text, readDataToStr.AllStop()); break;
        case STORED: EXPECT_EQ(text, standBackUp[row.record]); break;
        }
    }

    // Each row is played on its own through PlayAt, so no row's expectation depends on earlier
    // rows.
    void Check(Schedule schedule, const Angle* table, const std::vector<Row>& rows)
    {
        for (const Row& row : rows)
            Expect(PlayAt(row.t, [&] { return (motion.*schedule)(); }), table, row);
    }
};

TEST_F(ScheduleTest, StandingUpFromFrontRows)
{
    // Row pairs give the first and last t of each stage: t ≤ 0 towards [0] in one cycle, 1–10 [0]
    // over 10, 11–25 [1] over 5, 26–45 [2] over 20, 46–75 [6] over 20 then 10, and from 76 the
    // standing pose, still at t = 400.
    Check(&BasicMotion::StandingUpFromFront, aStandUpForward,
          {{-14, SEGMENT, 0, 1}, {0, SEGMENT, 0, 1}, {1, SEGMENT, 0, 10}, {10, SEGMENT, 0, 10},
           {11, SEGMENT, 1, 5}, {25, SEGMENT, 1, 5}, {26, SEGMENT, 2, 20}, {45, SEGMENT, 2, 20},
           {46, SEGMENT, 6, 20}, {65, SEGMENT, 6, 20}, {66, SEGMENT, 6, 10}, {75, SEGMENT, 6, 10},
           {76, STANDING, 0, 0}, {400, STANDING, 0, 0}});
}

TEST_F(ScheduleTest, StandingUpFromBackRows)
{
    // 1–25 move to [0] over 20 then 5, 26–71 send stored text t − 26, 72–90 move to [10] over 20,
    // and 91 stands.
    Check(&BasicMotion::StandingUpFromBack, aStandUpBackward,
          {{1, SEGMENT, 0, 20}, {20, SEGMENT, 0, 20}, {21, SEGMENT, 0, 5}, {25, SEGMENT, 0, 5},
           {26, STORED, 0, 0}, {41, STORED, 15, 0}, {61, STORED, 35, 0}, {71, STORED, 45, 0},
           {72, SEGMENT, 10, 20}, {90, SEGMENT, 10, 20}, {91, STANDING, 0, 0}});
}

TEST_F(ScheduleTest, StandingUpFromBackSendsTheStoredTextsZeroToFortyFiveOnly)
{
    motion.SetTimeCounter(0);
    std::vector<std::string> sent;
    // One continuous run from 0; sent[t − 1] holds the text of counter t.
    for (int t = 1; t <= 120; ++t)
        sent.push_back(motion.StandingUpFromBack());
    for (int t = 26; t <= 71; ++t)
        EXPECT_EQ(sent[t - 1], standBackUp[t - 26]) << t;
    // Texts 46 to 55 are never sent at any t.
    for (int t = 1; t <= 120; ++t)
        for (int e = 46; e < 56; ++e)
            EXPECT_NE(sent[t - 1], standBackUp[e]) << t;
    // The stored run starts no earlier than t = 26 and stops after text 45.
    EXPECT_NE(sent[24], standBackUp[0]);
    EXPECT_NE(sent[71], standBackUp[46]);
}

TEST_F(ScheduleTest, StandingUpFromBackOldRows)
{
    // 1–30 [0] over 10, 31–55 [1] over 20, 56–75 [2] over 10, 76–88 [6] over 9, 89–110 every joint
    // stopped, then standing.
    Check(&BasicMotion::StandingUpFromBack_old, aStandUpBackward_old,
          {{1, SEGMENT, 0, 10}, {30, SEGMENT, 0, 10}, {31, SEGMENT, 1, 20}, {55, SEGMENT, 1, 20},
           {56, SEGMENT, 2, 10}, {75, SEGMENT, 2, 10}, {76, SEGMENT, 6, 9}, {88, SEGMENT, 6, 9},
           {89, STOP, 0, 0}, {110, STOP, 0, 0}, {111, STANDING, 0, 0}});
}

TEST_F(ScheduleTest, PreventingForwardFallRows)
{
    // Speed record [2] is replayed at 11–20 and again at 36–45, around segments towards [1].
    Check(&BasicMotion::PreventingFowardFallingDown, preventFallDown_FORWARD,
          {{1, SEGMENT, 0, 1}, {10, SEGMENT, 0, 1}, {11, SPEEDS, 2, 0}, {20, SPEEDS, 2, 0},
           {21, SEGMENT, 1, 10}, {30, SEGMENT, 1, 10}, {31, SEGMENT, 1, 5}, {35, SEGMENT, 1, 5},
           {36, SPEEDS, 2, 0}, {45, SPEEDS, 2, 0}, {46, SEGMENT, 3, 10}, {55, SEGMENT, 3, 10},
           {56, STANDING, 0, 0}});
}

TEST_F(ScheduleTest, PreventingBackFallRows)
{
    // 1–10 move to [0] in one cycle, 11–20 over 10, and 21–35 replay speed record [3], which the
    // data test pins as all default.
    Check(&BasicMotion::PreventingBackFallingDown, preventFallDown_BACK,
          {{1, SEGMENT, 0, 1}, {4, SEGMENT, 0, 1}, {5, SEGMENT, 0, 1}, {10, SEGMENT, 0, 1},
           {11, SEGMENT, 0, 10}, {20, SEGMENT, 0, 10}, {21, SPEEDS, 3, 0}, {35, SPEEDS, 3, 0},
           {36, SEGMENT, 1, 10}, {45, SEGMENT, 1, 10}, {46, SEGMENT, 2, 10}, {55, SEGMENT, 2, 10},
           {56, SEGMENT, 2, 5}, {60, SEGMENT, 2, 5}, {61, STANDING, 0, 0}});
}

TEST_F(ScheduleTest, ShootingRowsForBothFeet)
{
    // Both feet share the same rows, each on its own table.
    const std::vector<Row> rows = {
        {1, SEGMENT, 0, 10}, {10, SEGMENT, 0, 10}, {11, SEGMENT, 0, 5}, {15, SEGMENT, 0, 5},
        {16, SEGMENT, 1, 20}, {35, SEGMENT, 1, 20}, {36, SEGMENT, 2, 6}, {41, SEGMENT, 2, 6},
        {42, SEGMENT, 3, 5}, {46, SEGMENT, 3, 5}, {47, SPEEDS, 4, 0}, {48, SPEEDS, 4, 0},
        {49, SPEEDS, 5, 0}, {51, SPEEDS, 5, 0}, {52, SPEEDS, 6, 0}, {57, SPEEDS, 6, 0},
        {58, STANDING, 0, 0}};
    Check(&BasicMotion::RightFootShootingBall, rightFootShootBall, rows);
    Check(&BasicMotion::LeftFootShootingBall, leftFootShootBall, rows);
}

TEST_F(ScheduleTest, SlideTackleRowsAndSides)
{
    struct Case { int direction; int first; int second; };
    // DIR_LEFT picks records [2] then [0]; DIR_RIGHT and the out-of-range values 7 and −1 all pick
    // [3] then [1].
    const Case cases[] = {{DIR_LEFT, 2, 0}, {DIR_RIGHT, 3, 1}, {7, 3, 1}, {-1, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        auto call = [&] { return motion.SlideTackle(static_cast<Direction>(c.direction)); };
        // First record for 1–9, second for 10–29, then stop except head from 30 on.
        for (const Row& row : std::vector<Row>{{1, SEGMENT, c.first, 10}, {9, SEGMENT, c.first, 10},
                                               {10, SEGMENT, c.second, 10}, {29, SEGMENT, c.second, 10},
                                               {30, STOP_EXCEPT_HEAD, 0, 0}, {90, STOP_EXCEPT_HEAD, 0, 0}})
            Expect(PlayAt(row.t, call), slideTackleData, row);
    }
}

TEST_F(ScheduleTest, SplitsRowsDependOnTheStartSign)
{
    // Started at 0 (positive start): pose [0] from t = 1 to 33.
    Check(&BasicMotion::SplitingToSaveBall, splits,
          {{1, SEGMENT, 0, 1}, {7, SEGMENT, 0, 1}, {8, SEGMENT, 0, 1}, {23, SEGMENT, 0, 1},
           {33, SEGMENT, 0, 1}, {34, STOP_EXCEPT_HEAD, 0, 0}, {200, STOP_EXCEPT_HEAD, 0, 0}});

    // Started at -10: speeds [2] for -9 to -6, [3] for -5 to 0, then [5], [1], [0].
    struct Case { int t; Step step; int record; };
    const Case cases[] = {{-9, SPEEDS, 2}, {-6, SPEEDS, 2}, {-5, SPEEDS, 3}, {0, SPEEDS, 3},
                          {1, SEGMENT, 5}, {7, SEGMENT, 5}, {8, SEGMENT, 1}, {23, SEGMENT, 1},
                          {24, SEGMENT, 0}, {33, SEGMENT, 0}, {34, STOP_EXCEPT_HEAD, 0}};
    // PlayAt is not used from here: its SetTimeCounter(t − 1) would give every t from 1 on a
    // non-negative start and select the other rows.
    motion.SetTimeCounter(-10);
    EXPECT_TRUE(motion.startedNegative);
    int t = -10;
    for (const Case& c : cases) {
        std::string text;
        // Calls are made until the counter reaches c.t, so text holds the command for c.t.
        while (t < c.t) {
            // The sensed joints are cleared before each call so no reading carries from one call
            // to the next.
            messageParser.jointSenseMap.clear();
            readDataToStr.segmentRestart = true;  // one-cycle segments restart anyway
            text = motion.SplitingToSaveBall();
            ++t;
        }
        // Every case is checked as a one-cycle segment.
        Expect(text, splits, {c.t, c.step, c.record, 1});
    }
}

TEST_F(ScheduleTest, FirstCallAfterSetTimeCounterPlaysTOneAndStartsANewSegment)
{
    motion.SetTimeCounter(0);
    EXPECT_TRUE(readDataToStr.segmentRestart);
    EXPECT_FALSE(motion.startedNegative);
    motion.RightFootShootingBall();
    EXPECT_EQ(motion.GetTimeCounter(), 1);
    // The first call is cycle 1 of a new segment and clears the restart flag.
    EXPECT_EQ(readDataToStr.segmentCycle, 1);
    EXPECT_FALSE(readDataToStr.segmentRestart);
}

TEST_F(ScheduleTest, SetTimeCounterResetsTheHeadTarget)
{
    readDataToStr.headYawTarget = 77;
    motion.SetTimeCounter(5);
    EXPECT_EQ(readDataToStr.headYawTarget, 0);
    EXPECT_EQ(motion.GetTimeCounter(), 5);
}

TEST_F(ScheduleTest, SegmentsRunOnAcrossRowsAsTheCountsFall)
{
    // Older stand-up from 0: t = 51 starts a segment towards [1] over 20; t = 56..60
    // still send it, divided by the new count 10.
    motion.SetTimeCounter(0);
    std::vector<std::string> out;
    for (int t = 1; t <= 80; ++t)
        out.push_back(motion.StandingUpFromBack_old());
    // The segment from t = 31 has run its 20 cycles, and the joints read 0, so the share is the
    // record value over 20.
    const double share = ValueOf(out[50], "rle3");  // t = 51, towards [1] over 20
    EXPECT_NEAR(share, PerCycle(aStandUpBackward_old[1].rleg3 / 20.0f), 1e-4);
    // From t = 56 the row counts 10 while the segment is at cycles 6 to 10, so no restart happens
    // and the stored delta over 10 is twice the share over 20.
    for (int t = 56; t <= 60; ++t)
        EXPECT_NEAR(ValueOf(out[t - 1], "rle3"), 2 * share, 1e-4) << t;

    // Slide tackle: t = 10 sends the last share of the first segment; t = 30 stops
    // after 9 of the 10 shares of the segment begun at t = 21.
    SetUp();
    motion.SetTimeCounter(0);
    out.clear();
    for (int t = 1; t <= 30; ++t)
        out.push_back(motion.SlideTackle(DIR_LEFT));
    // t = 10 is the tenth share of the segment begun at t = 1, so its text equals t = 1's.
    EXPECT_EQ(out[9], out[0]);
    EXPECT_NEAR(ValueOf(out[0], "lle2"), PerCycle(slideTackleData[2].lleg2 / 10.0f), 1e-4);
    // (joints read 0 here, so the segment begun at t = 11 captures the whole target)
    EXPECT_NEAR(ValueOf(out[10], "lle2"), PerCycle(slideTackleData[0].lleg2 / 10.0f), 1e-4);
    // t = 29 is the ninth share of the segment begun at t = 21 and repeats t = 21's text.
    EXPECT_EQ(out[28], out[20]);
    EXPECT_EQ(out[29], readDataToStr.AllStopExceptHead());
}

TEST_F(ScheduleTest, FallGuardAnswersOneSpeedStepWithoutTheCounter)
{
    struct Case { int kind; int record; };
    // FGM_STOP replays [6], FGM_LEFT_ARM [5], FGM_RIGHT_ARM [4], and any other kind, 3 and −1
    // included, falls to [4].
    const Case cases[] = {{FGM_STOP, 6}, {FGM_LEFT_ARM, 5}, {FGM_RIGHT_ARM, 4}, {3, 4}, {-1, 4}};
    motion.SetTimeCounter(17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ExpectSpeeds(motion.DealFallingDown(c.kind), preventFallDown_FORWARD[c.record]);
        // DealFallingDown leaves the counter untouched.
        EXPECT_EQ(motion.GetTimeCounter(), 17);
    }
    // These match records [5] larm2 40 and [4] rarm2 −40.
    EXPECT_NEAR(ValueOf(motion.DealFallingDown(FGM_LEFT_ARM), "lae2"), PerCycle(40), 1e-4);
    EXPECT_NEAR(ValueOf(motion.DealFallingDown(FGM_RIGHT_ARM), "rae2"), PerCycle(-40), 1e-4);
}

TEST_F(ScheduleTest, StandingPoseAndStopLeaveTheCounterAlone)
{
    motion.SetTimeCounter(42);
    ExpectStandingPose(motion.InitStandUpPose(), aStartWalk[1]);
    EXPECT_EQ(motion.StopAllMotion(), readDataToStr.AllStop());
    EXPECT_EQ(motion.GetTimeCounter(), 42);
}

TEST_F(ScheduleTest, ScheduleWithoutSetTimeCounterContinuesTheCounter)
{
    // All schedules share one counter: two calls of different schedules take it from 30 to 32.
    motion.SetTimeCounter(30);
    motion.PreventingBackFallingDown();
    motion.SplitingToSaveBall();
    EXPECT_EQ(motion.GetTimeCounter(), 32);
}

// ---------------------------------------------------------------- pass offsets

enum PassOp { FRONT_LEFT_FOOT, FRONT_RIGHT_FOOT, HORIZ, LEFT_FRONT, RIGHT_FRONT, LEFT_FRONT_LESS, RIGHT_FRONT_LESS,
              BACK_LEFT_FOOT, BACK_RIGHT_FOOT };

// step reaches only the two front passes; the others take just the walk-counter phase.
void Apply(BasicMotion& m, PassOp op, Angle& pose, int phase, float step)
{
    switch (op) {
    case FRONT_LEFT_FOOT: m.PassBallFront_LeftF(pose, phase, step); break;
    case FRONT_RIGHT_FOOT: m.PassBallFront_RightF(pose, phase, step); break;
    case HORIZ: m.PassBallHoriz(pose, phase); break;
    case LEFT_FRONT: m.PassBallLeftFront(pose, phase); break;
    case RIGHT_FRONT: m.PassBallRightFront(pose, phase); break;
    case LEFT_FRONT_LESS: m.PassBallLeftFront_LessS(pose, phase); break;
    case RIGHT_FRONT_LESS: m.PassBallRightFront_LessS(pose, phase); break;
    case BACK_LEFT_FOOT: m.PassBallBack_LeftF(pose, phase); break;
    case BACK_RIGHT_FOOT: m.PassBallBack_RightF(pose, phase); break;
    }
}

// With a record the pose must equal base plus that record slot by slot; with nullptr it must be
// unchanged.
void ExpectAdded(const Angle& base, const Angle& got, const Angle* record)
{
    for (const Joint& j : kJoints)
        EXPECT_FLOAT_EQ(got.*j.slot, base.*j.slot + (record ? record->*j.slot : 0.0f)) << j.effector;
}

TEST_F(ScheduleTest, PassOffsetsByWalkCounterAndStepLength)
{
    struct Case { PassOp op; int phase; float step; const Angle* record; };
    const float longStep = 0.08f, justAbove = 0.05f /* nearest float lies above 0.05 */, shortStep = 0.0499f;
    // Left foot: phase 4 adds [3] only when step is at least 0.05f, phase 5 adds [0] even with the
    // short step, 6 and 7 add [1] and [2], 3 and 8 add nothing. Right foot uses [7] and [4] to [6]
    // likewise. Horizontal maps 0–1 to [0], 4–5 to [2], every other phase, −1 and 9 included, to
    // [1].
    const Case cases[] = {
        {FRONT_LEFT_FOOT, 4, longStep, &frontPass1[3]},
        {FRONT_LEFT_FOOT, 4, justAbove, &frontPass1[3]},
        {FRONT_LEFT_FOOT, 4, shortStep, nullptr},
        {FRONT_LEFT_FOOT, 5, shortStep, &frontPass1[0]},
        {FRONT_LEFT_FOOT, 6, longStep, &frontPass1[1]},
        {FRONT_LEFT_FOOT, 7, longStep, &frontPass1[2]},
        {FRONT_LEFT_FOOT, 3, longStep, nullptr},
        {FRONT_LEFT_FOOT, 8, longStep, nullptr},
        {FRONT_RIGHT_FOOT, 4, justAbove, &frontPass1[7]},
        {FRONT_RIGHT_FOOT, 4, shortStep, nullptr},
        {FRONT_RIGHT_FOOT, 5, 0, &frontPass1[4]},
        {FRONT_RIGHT_FOOT, 6, 0, &frontPass1[5]},
        {FRONT_RIGHT_FOOT, 7, 0, &frontPass1[6]},
        {FRONT_RIGHT_FOOT, 0, longStep, nullptr},
        {HORIZ, 0, 0, &horizPass[0]}, {HORIZ, 1, 0, &horizPass[0]},
        {HORIZ, 2, 0, &horizPass[1]}, {HORIZ, 3, 0, &horizPass[1]},
        {HORIZ, 4, 0, &horizPass[2]}, {HORIZ, 5, 0, &horizPass[2]},
        {HORIZ, 6, 0, &horizPass[1]}, {HORIZ, 7, 0, &horizPass[1]},
        {HORIZ, -1, 0, &horizPass[1]}, {HORIZ, 9, 0, &horizPass[1]},
        {LEFT_FRONT, 0, 0, nullptr}, {LEFT_FRONT, 8, 0, nullptr},
        {BACK_LEFT_FOOT, 5, 0, &backPass[1]}, {BACK_LEFT_FOOT, 4, 0, nullptr},
        {BACK_RIGHT_FOOT, 7, 0, &backPass[0]}, {BACK_RIGHT_FOOT, 0, 0, nullptr},
    };
    // A non-zero base makes the check tell adding from overwriting: 0.01 plus an offset differs
    // from the offset alone.
    Angle base;
    base.lleg3 = 0.01f;
    base.rarm2 = -0.02f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.op) + " phase " + std::to_string(c.phase));
        Angle pose = base;
        Apply(passBall, c.op, pose, c.phase, c.step);
        ExpectAdded(base, pose, c.record);
    }
}

TEST_F(ScheduleTest, FrontSidePassesAddTheRecordOfTheWalkCounter)
{
    struct Case { PassOp op; const Angle* table; };
    // Op and table names cross: the left-front passes add the right-named tables and the
    // right-front passes the left-named ones.
    const Case cases[] = {{LEFT_FRONT, rightFrontPass}, {RIGHT_FRONT, leftFrontPass},
                          {LEFT_FRONT_LESS, rightFrontPass_LessStrength},
                          {RIGHT_FRONT_LESS, leftFrontPass_LessStrength}};
    for (const Case& c : cases)
        for (int phase = 0; phase <= 7; ++phase) {
            SCOPED_TRACE(std::to_string(c.op) + " phase " + std::to_string(phase));
            Angle pose;
            Apply(passBall, c.op, pose, phase, 0);
            // Phase 0 adds nothing; phases 1 to 7 add the record with the same index.
            ExpectAdded(Angle(), pose, phase == 0 ? nullptr : &c.table[phase]);
        }
}

} // namespace
