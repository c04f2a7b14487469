// The joint-command generator: proportional standing pose, interpolation
// segments, replayed speeds, the stop commands and the head scan.
#include <cmath>
#include <limits>

#include "keyframe_support.h"
#include "motion/readdata.h"

using namespace keyframe;

namespace {

// Adds nothing to KeyFrameTest, so each test starts from whatever state KeyFrameTest sets up.
class ReadDataTest : public KeyFrameTest {};

// Holds the same ten non-default slots that the data test pins for aStartWalk[1].
Angle StandingTargets()
{
    Angle a;
    a.rarm1 = -70; a.rarm4 = 30; a.rleg3 = 25.84f; a.rleg4 = -66.05f; a.rleg5 = 40.21f;
    a.larm1 = -70; a.larm4 = -30; a.lleg3 = 25.84f; a.lleg4 = -66.05f; a.lleg5 = 40.21f;
    return a;
}

TEST_F(ReadDataTest, ProportionalCommandIsGainTimesErrorWithTheHeadOnItsOwnTargets)
{
    Angle pose = StandingTargets();
    pose.head1 = 50;  // ignored: the head follows its own targets
    pose.head2 = 30;
    SetJoint(JID_HJ1, 10);
    SetJoint(JID_HJ2, -40);
    SetJoint(JID_RLJ3, 20);
    SetJoint(JID_LAJ1, -80);
    SetJoint(JID_LLJ4, -60);
    // With yaw target 25 and measured yaw 10, he1 expects Degrees(3 × 15).
    readDataToStr.headYawTarget = 25;

    // Gain 3: each piece is Degrees(3 × (target − measured)), with measured values set above or
    // left at 0.
    const std::string text = readDataToStr.ReadDataA(pose, 3);

    EXPECT_EQ(Names(text), kOrderA);
    struct Case { const char* effector; double target; double measured; };
    // Examples: rle3 gives 3 × (25.84 − 20) = 17.52; he2 aims at -45 whatever pose.head2 holds, 3
    // × (−45 − (−40)) = −15; lae4 was never set, so 3 × (−30 − 0) = −90.
    const Case cases[] = {
        {"he1", 25, 10},           // scan target
        {"he2", -45, -40},         // fixed head pitch
        {"rle3", 25.84f, 20},
        {"lae1", -70, -80},
        {"lle4", -66.05f, -60},
        {"rle1", 0, 0},
        {"lae4", -30, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ValueOf(text, c.effector), Degrees(3 * static_cast<float>(c.target - c.measured)), 1e-5)
            << c.effector;
}

TEST_F(ReadDataTest, ApproximateSendsTinyErrorsAsExactZero)
{
    struct Case { float error; bool zero; };
    // The cut lies between 0.0009 and 0.001: smaller magnitudes become exactly 0, while 0.001 and
    // above pass through.
    const Case cases[] = {{0.0005f, true}, {-0.0009f, true}, {0.001f, false}, {-0.001f, false}, {2, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(readDataToStr.approximate(c.error) == 0, c.zero) << c.error;
        Angle pose;
        pose.rleg2 = c.error;
        // With measured 0 and gain 3, an error of 0.0005 would give 0.0015 if it passed, yet exact
        // 0 is expected, so the cut acts on the value before the gain.
        const double v = ValueOf(readDataToStr.ReadDataA(pose, 3), "rle2");
        EXPECT_EQ(v == 0, c.zero) << c.error;
    }
    // With gain 1 and an all-default pose, rle2 still comes out as exact zero.
    EXPECT_EQ(ValueOf(readDataToStr.ReadDataA(Angle(), 1), "rle2"), 0);
}

TEST_F(ReadDataTest, FreshSegmentSendsItsShareEveryCycleAndRestartsAfterTheLast)
{
    Angle pose;
    pose.rleg4 = -50;
    pose.head2 = 20;   // the segment takes head pitch from the pose
    pose.head1 = 70;   // but head yaw from the scan target
    SetJoint(JID_RLJ4, -10);
    readDataToStr.headYawTarget = 30;
    // Forces the next call to capture a new segment.
    readDataToStr.segmentRestart = true;

    // The first call captures target minus measured and divides by 10: rle4 (−50 − (−10)) / 10 =
    // −4, he2 20 / 10 = 2, he1 30 / 10 = 3.
    const std::string first = readDataToStr.ReadData_Count(pose, 10);
    EXPECT_EQ(Names(first), kOrderB);
    EXPECT_NEAR(ValueOf(first, "rle4"), PerCycle(-4), 1e-5);
    EXPECT_NEAR(ValueOf(first, "he2"), PerCycle(2), 1e-5);
    EXPECT_NEAR(ValueOf(first, "he1"), PerCycle(3), 1e-5);

    SetJoint(JID_RLJ4, -30);  // moved: the segment is open loop and keeps its share
    // Calls 2 to 10 repeat the first text exactly and leave segmentRestart off.
    for (int call = 2; call <= 10; ++call) {
        EXPECT_FALSE(readDataToStr.segmentRestart) << call;
        EXPECT_EQ(readDataToStr.ReadData_Count(pose, 10), first) << call;
    }
    // After the tenth call the flag is raised, so the eleventh captures again from the moved
    // joint: (−50 − (−30)) / 10 = −2.
    EXPECT_TRUE(readDataToStr.segmentRestart);
    const std::string eleventh = readDataToStr.ReadData_Count(pose, 10);
    EXPECT_NEAR(ValueOf(eleventh, "rle4"), PerCycle(-2), 1e-5);
}

// With one cycle the segment ends on every call, so each call recaptures and sends the whole
// error: 30 − 0, 30 − 20 = 10, 30 − 35 = −5.
TEST_F(ReadDataTest, OneCycleSegmentCommandsTheWholeErrorEveryCall)
{
    Angle pose;
    pose.larm2 = 30;
    readDataToStr.segmentRestart = true;
    struct Case { float measured; double perCycle; };
    const Case cases[] = {{0, 30}, {20, 10}, {35, -5}};
    for (const Case& c : cases) {
        SetJoint(JID_LAJ2, c.measured);
        EXPECT_NEAR(ValueOf(readDataToStr.ReadData_Count(pose, 1), "lae2"), PerCycle(c.perCycle), 1e-4);
    }
}

// Five calls over 10 leave the segment at cycle 5 with a delta of 60; with a count of 3, which
// that cycle is already past, the flag is never raised and each call sends 60 / 3 = 20.
TEST_F(ReadDataTest, SegmentPastTheNewCountNeverRestartsAndSendsTheStoredDeltaOverTheNewCount)
{
    Angle pose;
    pose.rarm1 = 60;
    readDataToStr.segmentRestart = true;
    for (int i = 0; i < 5; ++i)
        readDataToStr.ReadData_Count(pose, 10);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ValueOf(readDataToStr.ReadData_Count(pose, 3), "rae1"), PerCycle(20), 1e-4);
        EXPECT_FALSE(readDataToStr.segmentRestart);
    }
}

// segmentRestart was never set, so no segment is captured and rle3 sends 0 although its error is
// 40.
TEST_F(ReadDataTest, CallsBeforeTheFirstRestartSendZero)
{
    Angle pose;
    pose.rleg3 = 40;
    EXPECT_EQ(ValueOf(readDataToStr.ReadData_Count(pose, 5), "rle3"), 0);
}

TEST_F(ReadDataTest, ZeroOrNegativeCycleCountActsAsOneCycle)
{
    Angle pose;
    pose.lleg3 = 12;
    for (int n : {0, -3}) {
        // A fresh ReadData per value keeps the first case's segment state out of the second.
        readDataToStr = ReadData();
        readDataToStr.segmentRestart = true;
        const std::string text = readDataToStr.ReadData_Count(pose, n);
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
        // Both counts send the whole error 12 in one call and raise the restart flag again, as a
        // count of 1 does.
        EXPECT_NEAR(ValueOf(text, "lle3"), PerCycle(12), 1e-4) << n;
        EXPECT_TRUE(readDataToStr.segmentRestart) << n;
    }
}

// Speeds are sent from the record as given, not from an error: lae2 at 40 gives 34.906577 and
// every other piece 0.
TEST_F(ReadDataTest, ReplayedSpeedsUseEverySlotHeadIncluded)
{
    Angle speeds;
    speeds.larm2 = 40;
    std::string text = readDataToStr.ReadData_MaxSpeed(speeds);
    EXPECT_EQ(Names(text), kOrderB);
    for (const Piece& p : Pieces(text))
        EXPECT_NEAR(p.value, p.name == "lae2" ? 34.906577 : 0.0, 1e-4) << p.name;

    // Head slots are replayed as well, unlike the proportional form, which uses its own head
    // targets.
    speeds = Angle();
    speeds.head1 = -3;
    speeds.head2 = 2;
    text = readDataToStr.ReadData_MaxSpeed(speeds);
    EXPECT_NEAR(ValueOf(text, "he1"), PerCycle(-3), 1e-5);
    EXPECT_NEAR(ValueOf(text, "he2"), PerCycle(2), 1e-5);
}

TEST_F(ReadDataTest, AllStopAndAllStopExceptHead)
{
    SetJoint(JID_HJ1, 10);
    SetJoint(JID_HJ2, 20);
    SetJoint(JID_RLJ4, -40);
    readDataToStr.headYawTarget = -20;

    // AllStop sends 0 for every piece, whatever the joints read.
    const std::string stop = readDataToStr.AllStop();
    EXPECT_EQ(Names(stop), kOrderB);
    for (const Piece& p : Pieces(stop))
        EXPECT_EQ(p.value, 0) << p.name;

    // AllStopExceptHead keeps a gain-3 head command: he1 3 × (−20 − 10) = −90 towards the scan
    // target, and he2 towards a fixed 50, not the −45 pitch of the proportional form.
    const std::string head = readDataToStr.AllStopExceptHead();
    EXPECT_EQ(Names(head), kOrderB);
    for (const Piece& p : Pieces(head)) {
        if (p.name == "he1")
            EXPECT_NEAR(p.value, Degrees(3 * (-20 - 10)), 1e-5);
        else if (p.name == "he2")
            EXPECT_NEAR(p.value, Degrees(3 * (50 - 20)), 1e-5);
        else
            EXPECT_EQ(p.value, 0) << p.name;
    }
}

TEST_F(ReadDataTest, HeadScanTracksTheBallAndEndsTheSearch)
{
    readDataToStr.headSearching = true;
    SetJoint(JID_HJ1, 30);
    // Seeing the ball at 10 with the head at 30 sets the yaw target to 30 + 10 = 40 and ends the
    // search.
    See(VO_BALL, 10);
    readDataToStr.TurnHeadToFocusBall();
    EXPECT_FLOAT_EQ(readDataToStr.headYawTarget, 40);
    EXPECT_FALSE(readDataToStr.headSearching);
}

TEST_F(ReadDataTest, HeadScanSweepsAwayFromTheCornerFlagAndReversesNearTheStop)
{
    readDataToStr.headYawTarget = 15;
    // Only a corner flag is in view, so the ball counts as lost; F1L makes the first call choose
    // the negative sweep.
    See(VO_F1L, -20);
    // cycle by cycle: measured head yaw before the call, target and direction after it
    struct Step { float yaw; bool searching; float target; bool negative; };
    // The call that reverses keeps the old target, −120 at −105, and only the next call aims at
    // +120; at 101 the same happens the other way. At −110 the sweep is already positive and stays
    // so.
    const Step steps[] = {
        {0, true, 15, true},        // ball lost: search starts, negative chosen, target kept
        {-50, true, -120, true},
        {-105, true, -120, false},  // beyond -100: reverse for the next call
        {-110, true, 120, false},
        {101, true, 120, true},
        {80, true, -120, true},
    };
    // n only numbers the steps in failure messages.
    int n = 0;
    for (const Step& s : steps) {
        SetJoint(JID_HJ1, s.yaw);
        readDataToStr.TurnHeadToFocusBall();
        EXPECT_EQ(readDataToStr.headSearching, s.searching) << n;
        EXPECT_FLOAT_EQ(readDataToStr.headYawTarget, s.target) << n;
        EXPECT_EQ(readDataToStr.headSweepNegative, s.negative) << n;
        ++n;
    }
}

TEST_F(ReadDataTest, HeadScanChoosesTheSweepFromTheFlagsInView)
{
    struct Case { VisionObject flag; bool before; bool after; };
    const Case cases[] = {
        {VO_F1L, false, true}, {VO_F1R, false, true},
        {VO_F2L, true, false}, {VO_F2R, true, false},
        {VO_NONE, false, false}, {VO_NONE, true, true},  // no flag: keeps the direction
    };
    for (const Case& c : cases) {
        // SetUp() is called again per case to clear the previous case's search state; gtest
        // already called it once before the body.
        SetUp();
        readDataToStr.headSweepNegative = c.before;
        // VO_NONE cases see nothing at all.
        if (c.flag != VO_NONE)
            See(c.flag, 5);
        readDataToStr.TurnHeadToFocusBall();
        EXPECT_TRUE(readDataToStr.headSearching);
        EXPECT_EQ(readDataToStr.headSweepNegative, c.after) << c.flag;
        // The first call only picks the direction; the second turns it into a target of −120 or
        // 120.
        readDataToStr.TurnHeadToFocusBall();
        EXPECT_FLOAT_EQ(readDataToStr.headYawTarget, c.after ? -120 : 120) << c.flag;
    }
    // Right after start-up the sweep goes positive.
    EXPECT_FALSE(ReadData().headSweepNegative);
}

TEST_F(ReadDataTest, AddSumsEverySlot)
{
    Angle pose;
    Angle delta;
    for (const Joint& j : kJoints) {
        pose.*j.slot = 1;
        delta.*j.slot = 0.25f;
    }
    delta.lleg3 = 30;
    // ReadData_Add adds delta into pose slot by slot: 1 + 0.25 = 1.25 everywhere, 1 + 30 = 31 for
    // lleg3.
    readDataToStr.ReadData_Add(delta, pose);
    for (const Joint& j : kJoints)
        EXPECT_FLOAT_EQ(pose.*j.slot, j.slot == &Angle::lleg3 ? 31 : 1.25f) << j.effector;
}

TEST_F(ReadDataTest, NoNanOrInfinityReachesACommand)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN hip reading, an infinite yaw reading and a NaN ball angle feed the head scan and every
    // command below.
    SetJoint(JID_RLJ3, nan);
    SetJoint(JID_HJ1, std::numeric_limits<float>::infinity());
    See(VO_BALL, nan);
    readDataToStr.TurnHeadToFocusBall();
    readDataToStr.segmentRestart = true;
    Angle huge;
    // 3e38 lies near the float maximum, so scaling it up would overflow to infinity.
    huge.lleg1 = 3e38f;
    const std::string texts[] = {
        readDataToStr.ReadDataA(Angle(), 3),
        readDataToStr.ReadData_Count(Angle(), 4),
        readDataToStr.ReadData_MaxSpeed(huge),
        readDataToStr.AllStopExceptHead(),
        readDataToStr.ReadDataA(Angle(), 3, 0, 0, 0, 0),   // no leg solution for a zero offset
        readDataToStr.ReadDataMax(Angle()),
        readDataToStr.AdjustByMaxSpeed(Angle()),
    };
    // Every piece of every text must be finite.
    for (const std::string& t : texts)
        for (const Piece& p : Pieces(t))
            EXPECT_TRUE(std::isfinite(p.value)) << p.name << " in " << t;
    // The NaN reading of rle3 yields a command of exactly 0.
    EXPECT_EQ(ValueOf(texts[0], "rle3"), 0);
}

TEST_F(ReadDataTest, OlderCommandsKeepTheirPieceOrders)
{
    // The sixteen-piece order interleaves left before right and leaves out the leg pitch joints.
    const std::vector<std::string> sixteen = {"he1", "he2", "lae1", "rae1", "lae2", "rae2", "lae3", "rae3",
                                              "lae4", "rae4", "lle1", "rle1", "lle2", "rle2", "lle6", "rle6"};
    Angle pose;
    pose.rarm1 = 20;    // limited to 7 by AdjustByMaxSpeed
    pose.lleg3 = 10;    // >= 7: full-speed pitch command in ReadDataMax
    pose.rleg4 = -3;
    std::string text = readDataToStr.AdjustByMaxSpeed(pose);
    EXPECT_EQ(Names(text), sixteen);
    // 7 × 3.141592 × 100 / 180 ≈ 12.2173 is expected for rae1, whatever the 20 in the pose.
    EXPECT_NEAR(ValueOf(text, "rae1"), 7 * 3.141592 * 100 / 180, 1e-4);

    text = readDataToStr.ReadDataMax(pose);
    // ReadDataMax sends the sixteen pieces followed by the six leg pitch pieces, left leg first.
    std::vector<std::string> all = sixteen;
    for (const char* n : {"lle3", "lle4", "lle5", "rle3", "rle4", "rle5"})
        all.push_back(n);
    EXPECT_EQ(Names(text), all);
    EXPECT_NEAR(ValueOf(text, "rae1"), PerCycle(20), 1e-4);
    // lle3 at 10 gets the fixed 6.108651 rather than PerCycle(10); rle4 at −3 stays below 7 in
    // magnitude and is sent per cycle.
    EXPECT_NEAR(ValueOf(text, "lle3"), 6.108651, 1e-5);
    EXPECT_NEAR(ValueOf(text, "rle4"), PerCycle(-3), 1e-5);

    // Called with default arguments, ReadDataA keeps the kOrderA order.
    EXPECT_EQ(Names(readDataToStr.ReadDataA(pose)), kOrderA);
    pose.head2 = 12;  // the gain-1 form aims the head at the pose's own slots
    EXPECT_NEAR(ValueOf(readDataToStr.ReadDataA(pose), "he2"), Degrees(12), 1e-5);
}

TEST_F(ReadDataTest, LegSolutionFormTakesPitchTargetsFromTheFootOffset)
{
    // Foot straight below the hip at full reach: the leg stands straight.
    const std::string text = readDataToStr.ReadDataA(Angle(), 1, 0, 0.25f, 0, 0.25f);
    // All six pitch pieces must stay within 2e-3 of zero.
    EXPECT_EQ(Names(text), kOrderA);
    for (const char* n : {"rle3", "rle4", "rle5", "lle3", "lle4", "lle5"})
        EXPECT_NEAR(ValueOf(text, n), 0, 2e-3) << n;
    // A bent leg: hip and ankle pitch positive, knee negative, knee = -(hip + ankle).
    const std::string bent = readDataToStr.ReadDataA(Angle(), 1, 0, 0.2f, 0, 0.2f);
    const double hip = ValueOf(bent, "rle3"), knee = ValueOf(bent, "rle4"), ankle = ValueOf(bent, "rle5");
    EXPECT_GT(hip, 0);
    EXPECT_GT(ankle, 0);
    EXPECT_NEAR(knee, -(hip + ankle), 1e-4);
    // Both legs get the same knee command for the same offsets.
    EXPECT_NEAR(ValueOf(bent, "lle4"), knee, 1e-6);
}

} // namespace
