// Joint command output of the gait: order and content of the 22 commands,
// first outputs after a fresh start, lag measurement and delay line, and the
// per-cycle limit of the pitch joints.
#include <cmath>
#include <vector>

#include "walk_fixture.h"

namespace {

// Degrees to radians, the factor the expected values use for every angle given in degrees.
const float DEG = 0.017453289f;

// One output cycle walking towards (5, 0, 0) with no turn at full speed, parsed into effector name
// and value.
std::map<std::string, float> WalkCycle(NewWalk& w)
{
    return ParseCommands(w.CreateWalkGait(Vector3(5, 0, 0), 0.0f, TS_FULL));
}

// Takes the word after each '(' up to the next blank; with no blank after it, blank is npos, the
// substring runs to the end and the next find from npos ends the loop.
std::vector<std::string> EffectorOrder(const std::string& text)
{
    std::vector<std::string> names;
    std::size_t pos = 0;
    while ((pos = text.find('(', pos)) != std::string::npos) {
        const std::size_t blank = text.find(' ', pos);
        names.push_back(text.substr(pos + 1, blank - pos - 1));
        pos = blank;
    }
    return names;
}

} // namespace

TEST_F(WalkTest, OutputListsTheTwentyTwoEffectorsInOrder)
{
    NewWalk w;
    const std::string text = w.CreateWalkGait(Vector3(5, 0, 0), 0.0f, TS_FULL);
    const std::vector<std::string> expected = {"he1", "he2", "lle1", "lle2", "lle3", "lle4", "lle5", "lle6",
                                               "rle1", "rle2", "rle3", "rle4", "rle5", "rle6", "lae1", "rae1",
                                               "lae2", "rae2", "lae3", "rae3", "lae4", "rae4"};
    EXPECT_EQ(EffectorOrder(text), expected);
    // The first ')' closes the he1 command and the next blank is the one after the name "he2",
    // four characters into "(he2", so nothing stands between the commands.
    EXPECT_EQ(text.find(' ', text.find(')')), text.find("(he2") + 4); // no separators between commands
}

TEST_F(WalkTest, FirstAndSecondOutputsAfterAFreshStartFromZeroedJoints)
{
    NewWalk w;
    // Every joint perceived at 0: the first output commands each joint to its
    // target within one cycle; the second one only the change of target.
    const std::map<std::string, float> first = WalkCycle(w);
    // Each value is a joint change in radians times 50: he2 -0.733038 rad gives -36.652, an arm at
    // -90 degrees -1.5708 * 50 = -78.54; targets that do not move give 0 the second time.
    struct Row {
        const char* effector;
        float first, second;
    } rows[] = {
        {"he1", 0, 0},
        {"he2", -0.733038138f * 50, 0},
        {"lae1", -90 * DEG * 50, 0},
        {"rae1", -90 * DEG * 50, 0},
        {"lae2", 0, 0},
        {"rae2", 0, 0},
        {"lae3", -1.570796f * 50, 0},
        {"rae3", 1.570796f * 50, 0},
        {"lae4", -30 * DEG * 50, 0},
        {"rae4", 30 * DEG * 50, 0},
        {"lle1", 0, 0},
        {"rle1", 0, 0},
        // Legs from the pose the start step solves (body at 0.24 m over the
        // left foot, right foot lifted to 0.06 m), with the pitch offsets.
        {"lle2", -0.88040f, -0.57346f},
        {"lle3", 30.36920f, -0.01310f},
        {"lle4", -68.56435f, 0.03323f},
        {"lle5", 41.59854f, -0.02013f},
        {"lle6", 0.88040f, 0.57346f},
        {"rle2", 0, 0},
        {"rle3", 35.10843f, 2.09055f},
        {"rle4", -80.78156f, -5.59690f},
        {"rle5", 49.07652f, 3.50636f},
        {"rle6", 0, 0},
    };
    const std::map<std::string, float> second = WalkCycle(w);
    for (const Row& r : rows) {
        ASSERT_EQ(first.count(r.effector), 1u) << r.effector;
        EXPECT_NEAR(first.at(r.effector), r.first, 2e-3) << r.effector;
        EXPECT_NEAR(second.at(r.effector), r.second, 2e-3) << r.effector;
    }
    EXPECT_FALSE(w.firstOutputCycle);
    // lastJointTargets keeps absolute targets in radians, while jointDelta keeps the change just
    // sent, 0 for the head pitch in the second cycle.
    EXPECT_NEAR(w.lastJointTargets[JID_HJ2].angle, -0.733038138f, 1e-7);
    EXPECT_NEAR(w.jointDelta.head2, 0, 1e-7);
}

TEST_F(WalkTest, FirstOutputStartsFromThePerceivedAngles)
{
    NewWalk w;
    // Sensed angles are in degrees: -20 for the head pitch is -0.349066 rad, so he2 = (-0.733038 +
    // 0.349066) * 50 = -19.199, and the arm already at -90 sends 0.
    messageParser.jointSenseMap[JID_HJ2].angle = -20;
    messageParser.jointSenseMap[JID_LAJ3].angle = -90;
    const std::map<std::string, float> out = WalkCycle(w);
    EXPECT_NEAR(out.at("he2"), (-0.733038138f + 20 * DEG) * 50, 1e-4);
    EXPECT_NEAR(out.at("lae3"), (-1.570796f + 90 * DEG) * 50, 1e-4);
    EXPECT_NEAR(w.measuredJointAngles[JID_HJ2].angle, -20 * DEG, 1e-7);
    // A joint the sense map never reported is taken as 0.
    EXPECT_EQ(w.measuredJointAngles[JID_RAJ4].angle, 0); // never reported
}

TEST_F(WalkTest, HeadFollowsTheHeadTarget)
{
    NewWalk w;
    WalkCycle(w);
    // 30 degrees is 0.523599 rad, sent as 26.18; the head pitch target did not change, so he2 is
    // 0.
    w.SetTurnHeadAngle(30);
    const std::map<std::string, float> out = WalkCycle(w);
    EXPECT_NEAR(out.at("he1"), 30 * DEG * 50, 1e-4);
    EXPECT_NEAR(out.at("he2"), 0, 1e-6);
}

// Head yaw target 10, 20, 30 ... degrees in successive outputs, perceived at 5.
struct LagCase {
    // Value of messageParser.longHearDelay for the whole run.
    bool lateHearing;
    int measuringOutput;     // first output that measures the lag
    float delayedTargetDeg;  // target the measured angle is compared with
};

class WalkLagTest : public WalkTest, public ::testing::WithParamInterface<LagCase>
{
};

TEST_P(WalkLagTest, LagIsMeasuredAgainstTheDelayedTarget)
{
    const LagCase c = GetParam();
    NewWalk w;
    messageParser.longHearDelay = c.lateHearing;
    messageParser.jointSenseMap[JID_HJ1].angle = 5;
    // The loop runs one output past the measuring one, so the output after it is also checked to
    // carry no lag.
    for (int n = 1; n <= c.measuringOutput + 1; ++n) {
        w.SetTurnHeadAngle(10.0f * n);
        const std::map<std::string, float> out = WalkCycle(w);
        if (n == c.measuringOutput) {
            // Worked for prompt hearing: lag = (5 - 10) degrees = -0.087266 rad, and he1 sends the
            // 10-degree change minus the lag, 15 degrees * 50 = 13.09.
            const float lag = (5 - c.delayedTargetDeg) * DEG;
            ASSERT_EQ(w.lagError.size(), 22u) << n;
            EXPECT_NEAR(w.lagError[JID_HJ1].angle, lag, 1e-6);
            // Head pitch perceived at 0 against its target -0.733038 gives a lag of +0.733038; the
            // unchanged pitch target minus this lag gives he2 = -0.733038 * 50.
            EXPECT_NEAR(w.lagError[JID_HJ2].angle, 0.733038138f, 1e-6); // perceived 0
            EXPECT_NEAR(out.at("he1"), (10 * DEG - lag) * 50, 1e-4);
            EXPECT_NEAR(out.at("he2"), -0.733038138f * 50, 1e-4);
            EXPECT_EQ(w.lagCycleCount, 1);
        } else {
            EXPECT_TRUE(w.lagError.empty()) << n; // reads as 0 for every joint
            if (n > 1) {
                // Without a measurement he1 is just the 10-degree step, 0.174533 * 50 = 8.727.
                EXPECT_NEAR(out.at("he1"), 10 * DEG * 50, 1e-4) << n;
            }
        }
    }
}

// Prompt hearing compares at output 3 with the target of output 1, late hearing at output 5 with
// that of output 2.
INSTANTIATE_TEST_SUITE_P(HearingStates, WalkLagTest,
                         ::testing::Values(LagCase{false, 3, 10}, // two cycles behind
                                           LagCase{true, 5, 20}));  // three cycles behind

TEST_F(WalkTest, LagIsMeasuredEverySecondOutputWithPromptHearing)
{
    NewWalk w;
    std::vector<int> measured;
    for (int n = 1; n <= 9; ++n) {
        WalkCycle(w);
        if (!w.lagError.empty()) measured.push_back(n);
    }
    // With prompt hearing the first measurement is the third output, then every second one.
    EXPECT_EQ(measured, (std::vector<int>{3, 5, 7, 9}));
}

TEST_F(WalkTest, LateHearingClearedPastTheCountStopsTheMeasurementUntilAFreshStart)
{
    NewWalk w;
    messageParser.longHearDelay = true;
    // Three outputs under late hearing bring lagCycleCount to 3; back on prompt hearing no lag is
    // measured for ten outputs, and only initRequested restores it, on the third output after the
    // restart as at the start.
    for (int n = 0; n < 3; ++n) WalkCycle(w);
    EXPECT_EQ(w.lagCycleCount, 3);
    messageParser.longHearDelay = false;
    for (int n = 0; n < 10; ++n) {
        WalkCycle(w);
        EXPECT_TRUE(w.lagError.empty());
    }
    w.initRequested = true;
    WalkCycle(w);
    WalkCycle(w);
    EXPECT_TRUE(w.lagError.empty());
    WalkCycle(w);
    EXPECT_FALSE(w.lagError.empty());
}

TEST_F(WalkTest, DelayLineShiftsByOneOrTwoStages)
{
    NewWalk w;
    WalkCycle(w);
    const NewWalk::JointMap first = w.lastJointTargets;
    EXPECT_EQ(w.sentTargetsA.size(), 22u);
    EXPECT_TRUE(w.sentTargetsB.empty());
    WalkCycle(w);
    // With prompt hearing one shift moves A straight into C and leaves B as it was.
    EXPECT_EQ(w.sentTargetsC.at(JID_RLJ4).angle, first.at(JID_RLJ4).angle); // C = A
    EXPECT_TRUE(w.sentTargetsB.empty());                                    // B untouched

    messageParser.longHearDelay = true;
    const NewWalk::JointMap a = w.sentTargetsA;
    WalkCycle(w);
    // With late hearing the line shifts two stages: C takes B (empty here), B takes A and A the
    // new targets, so targets reach C one output later.
    EXPECT_TRUE(w.sentTargetsC.empty()); // C = B
    EXPECT_EQ(w.sentTargetsB.at(JID_RLJ4).angle, a.at(JID_RLJ4).angle);
    EXPECT_EQ(w.sentTargetsA.at(JID_RLJ4).angle, w.lastJointTargets.at(JID_RLJ4).angle);
}

TEST_F(WalkTest, OnlyThePitchJointsAreLimitedPerCycle)
{
    NewWalk w;
    // Not the first output, so commands are the change from lastJointTargets; zero joints and
    // offsets make every leg target 0.
    w.firstOutputCycle = false;
    for (int j = 2; j <= 13; ++j) uLINK[j].q = 0;
    w.hipPitchOffset = w.anklePitchOffset = 0;
    // Every target is known; the previous targets set the changes.
    w.lastJointTargets[JID_LLJ4].angle = -7.05f;              // knee +7.05
    w.lastJointTargets[JID_RLJ4].angle = 8;                   // knee -8
    w.lastJointTargets[JID_LLJ3].angle = -7.0354f;            // exactly the threshold
    w.lastJointTargets[JID_RLJ3].angle = -7.0f;               // below it
    w.lastJointTargets[JID_LAJ3].angle = -1.570796f - 8;      // arm +8
    w.lastJointTargets[JID_LLJ2].angle = 9;                   // hip roll -9
    const std::map<std::string, float> out = ParseCommands(w.readNewWalkData());
    // A pitch change beyond 7.0354 rad is sent as 7.1 with its sign: +7.05 gives 355 and -8 gives
    // -355, while exactly 7.0354 and 7.0 pass unchanged; the arm (+8) and hip roll (-9) are not
    // limited.
    EXPECT_NEAR(out.at("lle4"), 355, 1e-3);
    EXPECT_NEAR(out.at("rle4"), -355, 1e-3);
    EXPECT_NEAR(out.at("lle3"), 7.0354f * 50, 1e-3);
    EXPECT_NEAR(out.at("rle3"), 350, 1e-3);
    EXPECT_NEAR(out.at("lae3"), 400, 1e-3);
    EXPECT_NEAR(out.at("lle2"), -450, 1e-3);
    EXPECT_FLOAT_EQ(w.jointDelta.lleg4, 7.1f);
    // lastJointTargets records the new target 0, while jointDelta records the 7.1 that was sent.
    EXPECT_FLOAT_EQ(w.lastJointTargets[JID_LLJ4].angle, 0);
}
