/*
 * Tests the WorldModel's fall, rest and stand-up judgements, which read the means of rings of
 * gyroscope rates and foot forces, plus a balance tracker that works on stored averages. Fill
 * overwrites a ring with one value so a judgement sees exactly that mean. myFallDirection is
 * preset to 99 so each case shows whether a rule wrote a direction at all.
 */
#include <gtest/gtest.h>

#include "wm_test_support.h"

namespace {

// Fills a ring completely so that its mean is the value itself.
void Fill(Queue& q, float value)
{
    for (int i = 0; i < q.capacity; ++i)
        q.removedQueue(value);
}

} // namespace

struct FallingCase {
    const char* name;
    float gx, gy, fz, accZ;
    bool falling;
    int direction;
};

class FallingRules : public ::testing::TestWithParam<FallingCase> {};

TEST_P(FallingRules, FirstRuleThatApplies)
{
    const FallingCase& c = GetParam();
    ResetParser();
    WorldModel w;
    Fill(*w.gyrXQueue, c.gx);
    Fill(*w.gyrYQueue, c.gy);
    Fill(*w.footForceZQueue, c.fz);
    messageParser.acceleration.z = c.accZ;
    w.myFallDirection = 99; // marks "unchanged"
    EXPECT_EQ(w.IsFallingDown_test(), c.falling);
    EXPECT_EQ(w.GetMyFallDirection(), c.direction);
}

// Reading the rows: with unloaded feet an acceleration z of 3.9 or 3 counts as falling while 4
// does not; gx 73 falls backward and 72 does not, turned right or left once |gy| passes 35; gx -81
// falls forward and -80 does not, turned sideways at |gy| 51 but not at 40; with gx 10 a gy of -90
// falls left and 86 right; gx and gy both 90 leave the direction at 99.
INSTANTIATE_TEST_SUITE_P(
    Cases, FallingRules,
    ::testing::Values(FallingCase{"StandingStill", 0, 0, 45, 9.81f, false, FD_NONE},
                      FallingCase{"FeetUnloadedNotUprightForward", 100, 100, 0, 3, true, FD_FORWARD},
                      FallingCase{"FeetUnloadedNotUprightBackward", 0, 0, 4.9f, 3.9f, true, FD_BACKWARD},
                      FallingCase{"FeetUnloadedButUpright", 0, 0, 0, 4, false, FD_NONE},
                      FallingCase{"ForwardPitchIsAtThresholdNotFalling", 72, 84.9f, 45, 9.81f, false, FD_NONE},
                      FallingCase{"BackwardPitch", 73, 20, 45, 9.81f, true, FD_BACKWARD},
                      FallingCase{"BackwardPitchWithRightRoll", 73, 40, 45, 9.81f, true, FD_RIGHT},
                      FallingCase{"BackwardPitchWithLeftRoll", 73, -36, 45, 9.81f, true, FD_LEFT},
                      FallingCase{"BackwardPitchRollAt35", 73, 35, 45, 9.81f, true, FD_BACKWARD},
                      FallingCase{"ForwardPitchRoll40IsNotSideways", -81, 40, 45, 9.81f, true, FD_FORWARD},
                      FallingCase{"ForwardPitchRightRoll", -81, 51, 45, 9.81f, true, FD_RIGHT},
                      FallingCase{"ForwardPitchLeftRoll", -81, -51, 45, 9.81f, true, FD_LEFT},
                      FallingCase{"ForwardAtMinus80NotFalling", -80, 0, 45, 9.81f, false, FD_NONE},
                      FallingCase{"RollLeftDominant", 10, -90, 45, 9.81f, true, FD_LEFT},
                      FallingCase{"RollRightDominant", 10, 86, 45, 9.81f, true, FD_RIGHT},
                      FallingCase{"EqualRatesLeaveTheDirection", 90, 90, 45, 9.81f, false, 99}),
    [](const ::testing::TestParamInfo<FallingCase>& info) { return std::string(info.param.name); });

struct RestCase {
    float gx, gy, fy;
    bool rest;
    int direction;
};

class RestRule : public ::testing::TestWithParam<RestCase> {};

TEST_P(RestRule, RotationBelowSeventyMeansRest)
{
    ResetParser();
    WorldModel w;
    Fill(*w.gyrXQueue, GetParam().gx);
    Fill(*w.gyrYQueue, GetParam().gy);
    Fill(*w.footForceYQueue, GetParam().fy);
    w.myFallDirection = 99;
    EXPECT_EQ(w.IsFallDown_test(), GetParam().rest);
    EXPECT_EQ(w.GetMyFallDirection(), GetParam().direction);
}

// gx 40 with gy -30 is not at rest while gy -29.9 is; among the rest rows fy -1 gives forward,
// while fy 0 and 3 give backward.
INSTANTIATE_TEST_SUITE_P(Cases, RestRule,
                         ::testing::Values(RestCase{40, -30, -1, false, 99}, RestCase{40, -29.9f, -1, true, FD_FORWARD},
                                           RestCase{0, 0, 0, true, FD_BACKWARD}, RestCase{-10, 5, 3, true, FD_BACKWARD}));

TEST(StandUp, FeetCarryingTheRobotCleanTheGyroscopeRings)
{
    ResetParser();
    WorldModel w;
    Fill(*w.footForceZQueue, 14.9f);
    messageParser.acceleration.y = -9.8f;
    EXPECT_FALSE(w.whetherStandedUp());
    // With 14.9 on the feet the robot is not up, and the sign of acceleration y picks the
    // direction: -9.8 forward, 9.8 backward.
    EXPECT_EQ(w.GetMyFallDirection(), FD_FORWARD);
    messageParser.acceleration.y = 9.8f;
    EXPECT_FALSE(w.whetherStandedUp());
    EXPECT_EQ(w.GetMyFallDirection(), FD_BACKWARD);

    Fill(*w.footForceZQueue, 45);
    Fill(*w.gyrXQueue, 200);
    Fill(*w.gyrYQueue, -150);
    EXPECT_TRUE(w.whetherStandedUp());
    EXPECT_EQ(w.GetMyFallDirection(), FD_BACKWARD);
    // A foot load of 45 counts as standing, and the gyroscope rings are cleared to zero despite
    // the rates just filled.
    EXPECT_EQ(w.gyrXQueue->AvrageQueue(), 0);
    EXPECT_EQ(w.gyrYQueue->AvrageQueue(), 0);
    // The old rotation cannot make the next falling test fire.
    EXPECT_FALSE(w.IsFallingDown_test());
}

TEST(FallQueues, UpdatesPushEveryCycleAndStartFromZero)
{
    ResetParser();
    WorldModel w;
    messageParser.gyroRates.x = 240;
    messageParser.gyroRates.y = -48;
    messageParser.footForceMap[FID_LF].force.z = 20;
    messageParser.footForceMap[FID_RF].force.z = 28;
    messageParser.footForceMap[FID_LF].force.y = -2;
    messageParser.footForceMap[FID_RF].force.y = -4;
    w.UpdateLastCyclesAverageGYR();
    w.UpdateLastCyclesAverageFRP();
    // One sample into a zeroed ring of 24: 240/24 = 10 and -48/24 = -2; the foot rings sum both
    // feet, (20 + 28)/24 = 2 and (-2 - 4)/24 = -0.25.
    EXPECT_FLOAT_EQ(w.gyrXQueue->AvrageQueue(), 10);
    EXPECT_FLOAT_EQ(w.gyrYQueue->AvrageQueue(), -2);
    EXPECT_FLOAT_EQ(w.footForceZQueue->AvrageQueue(), 2);
    EXPECT_FLOAT_EQ(w.footForceYQueue->AvrageQueue(), -0.25f);
    // A reading that is not a number is left out of the window.
    messageParser.gyroRates.x = NAN;
    w.UpdateLastCyclesAverageGYR();
    EXPECT_FLOAT_EQ(w.gyrXQueue->AvrageQueue(), 10);
}

TEST(FallQueues, TheWorldUpdatePushesTheSamples)
{
    ResetParser();
    WorldModel w;
    messageParser.footForceMap[FID_LF].force.z = 24;
    messageParser.footForceMap[FID_RF].force.z = 24;
    for (int i = 0; i < 24; ++i)
        w.UpdateWorldModel();
    // After 24 cycles every slot holds 24 + 24, so the mean is the full 48.
    EXPECT_FLOAT_EQ(w.footForceZQueue->AvrageQueue(), 48);
}

TEST(IdleBalance, OldFallJudgementAndBalanceState)
{
    ResetParser();
    WorldModel w;
    // These stored averages start at zero.
    EXPECT_EQ(w.getAverageOfLastCyclesGYR(), Vector3(0, 0, 0));
    EXPECT_EQ(w.getAverageOfLastCyclesFRP_Lf(), Vector3(0, 0, 0));
    EXPECT_EQ(w.getAverageOfLastCyclesFRP_Rc(), Vector3(0, 0, 0));
    w.myFallDirection = FD_LEFT;
    w.JudgeFallDirection();
    // A zero averageGYR leaves the preset FD_LEFT; an x rate of 201 sets backward and -201 sets
    // forward.
    EXPECT_EQ(w.GetMyFallDirection(), FD_LEFT);
    w.averageGYR = Vector3(201, 0, 0);
    w.JudgeFallDirection();
    EXPECT_EQ(w.GetMyFallDirection(), FD_BACKWARD);
    w.averageGYR = Vector3(-201, 0, 0);
    w.JudgeFallDirection();
    EXPECT_EQ(w.GetMyFallDirection(), FD_FORWARD);

    // Five cycles of strong rotation without foot load.
    w.averageGYR = Vector3(0, 60, 0);
    for (int i = 0; i < 5; ++i)
        w.updateTheBodyBalanceState();
    EXPECT_TRUE(w.isBodyInDangerousState());
    // Five y rates of 60 sum to 300 in balanceGyrSum.
    EXPECT_FLOAT_EQ(w.balanceGyrSum, 300);
    EXPECT_EQ(w.GetMyFallDirection(), FD_BACKWARD);
    w.averageGYR = Vector3(0, 0, 0);
    w.averageLeftFootForce = Vector3(0, 0, 30);
    w.averageRightFootForce = Vector3(0, 0, 30);
    w.averageLeftFootCentre = Vector3(0, 0.01f, 0);
    for (int i = 0; i < 5; ++i)
        w.updateTheBodyBalanceState();
    EXPECT_FALSE(w.isBodyInDangerousState());
    // With 30 on each foot and no rotation, five more cycles clear the danger and set the
    // direction forward.
    EXPECT_EQ(w.GetMyFallDirection(), FD_FORWARD);
    EXPECT_EQ(w.balanceRingIndex, 0);
}
