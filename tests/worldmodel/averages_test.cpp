/*
 * Tests the WorldModel's running means over recent cycles: how each reacts when the ball leaves
 * view, how non-finite samples are kept out, and which means UpdateWorldModel drives. Where the
 * tests trace the numbers the windows hold five samples. The fixture resets the shared
 * messageParser before each test, and BallInView adds or removes the ball sighting that several
 * updates check before taking a sample.
 */
#include <gtest/gtest.h>

#include "wm_test_support.h"

class Averages : public ::testing::Test {
protected:
    void SetUp() override { ResetParser(); }
    // Sight(2, 0, -10) places the ball 2 m away, straight ahead; erase removes only the ball and
    // leaves other sightings in the map.
    void BallInView(bool seen)
    {
        if (seen)
            messageParser.visionSenseMap[VO_BALL] = Sight(2, 0, -10);
        else
            messageParser.visionSenseMap.erase(VO_BALL);
    }
    WorldModel w;
};

TEST_F(Averages, BallMeanStaysAtZeroUntilTheBallIsSeen)
{
    BallInView(false);
    for (int i = 0; i < 7; ++i) {
        // With the ball unseen, seven updates never move the mean off the origin it starts at.
        w.ballCoordinate = w.GetLastCyclesAverageBallCoordinate();
        w.updateLastCyclesAverageBallCoordinate();
        EXPECT_EQ(w.GetLastCyclesAverageBallCoordinate(), Vector3(0, 0, 0));
    }
}

TEST_F(Averages, FirstSightingRefillsTheRingAfterAnyNumberOfUnseenCycles)
{
    // However many unseen cycles come first, more than the five slots included, one sighting makes
    // the mean equal that sighting exactly.
    for (int unseen : {0, 1, 3, 8}) {
        BallInView(false);
        for (int i = 0; i < unseen; ++i)
            w.updateLastCyclesAverageBallCoordinate();
        BallInView(true);
        w.ballCoordinate = Vector3(2.5f, -1, 0.04f);
        w.updateLastCyclesAverageBallCoordinate();
        EXPECT_EQ(w.GetLastCyclesAverageBallCoordinate(), Vector3(2.5f, -1, 0.04f)) << unseen;
    }
}

TEST_F(Averages, UnseenBallSettlesBetweenTheLastSamples)
{
    BallInView(true);
    for (float x : {1, 2, 3, 4, 5}) {
        w.ballCoordinate = Vector3(x, 0, 0);
        w.updateLastCyclesAverageBallCoordinate();
    }
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageBallCoordinate().x(), 3);
    BallInView(false);
    // Ring 1..5 has mean 3; with the ball unseen each update pushes the current mean and drops the
    // oldest: {2,3,4,5,3} gives 3.4, then {3,4,5,3,3.4} gives 3.68.
    w.updateLastCyclesAverageBallCoordinate();
    EXPECT_NEAR(w.GetLastCyclesAverageBallCoordinate().x(), 3.4, 1e-5);
    w.updateLastCyclesAverageBallCoordinate();
    EXPECT_NEAR(w.GetLastCyclesAverageBallCoordinate().x(), 3.68, 1e-5);
}

TEST_F(Averages, BallGoalAndBallMeMeansHoldWhileTheBallIsOutOfView)
{
    w.myTeamIndex = TI_LEFT;
    BallInView(true);
    for (float v : {1, 2, 3, 4, 5}) {
        w.ballCoordinate = Vector3(v, 0, 0);
        w.updateLastCyclesAverageBallGoalToXAxisAngle(); // sample 0 every cycle
        w.cycleStartBallCoordinate = Vector3(v, 0, 0);
        w.updateLastCyclesAverageBallMeXYDifference();
    }
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageBallMeXDifference(), 3);
    BallInView(false);
    w.updateLastCyclesAverageBallMeXYDifference();
    EXPECT_NEAR(w.GetLastCyclesAverageBallMeXDifference(), 3.4, 1e-5);
    // The goal-angle ring held only zero samples, and with the ball unseen its mean stays 0.
    w.updateLastCyclesAverageBallGoalToXAxisAngle();
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageBallGoalToXAxisAngle(), 0);
}

TEST_F(Averages, OwnPositionRingRefillsOnATwoLandmarkFix)
{
    w.myCoordinate = Vector3(-3, 1, 0.47f);
    w.canDoLocalizationByTwoFlags = true;
    w.updateLastCyclesAverageMyCoordinate();
    EXPECT_NEAR(w.lastCyclesAverageMyCoordinate.x(), -3, 1e-5);
    EXPECT_NEAR(w.lastCyclesAverageMyCoordinate.z(), 0.47, 1e-5);
    EXPECT_TRUE(w.localizedByTwoFlagsLastCycle);
    // Without such a fix one slot still takes the current position.
    w.canDoLocalizationByTwoFlags = false;
    w.myCoordinate = Vector3(2, 1, 0.47f);
    w.updateLastCyclesAverageMyCoordinate();
    // One slot takes x 2 while four keep -3: (4·(-3) + 2)/5 = -2.
    EXPECT_NEAR(w.lastCyclesAverageMyCoordinate.x(), -2, 1e-5);
    // The getter never lags: it is the latest fix itself.
    EXPECT_EQ(w.GetLastCyclesAverageMyCoordinate(), Vector3(2, 1, 0.47f));
}

TEST_F(Averages, HeadYawMeanDividesByTheFullWindow)
{
    messageParser.jointSenseMap[JID_HJ1].angle = 30;
    // The ring starts at zeros and the mean divides by all five slots: 30/5 = 6; four more samples
    // fill it to 30.
    w.updateLastCyclesAverageHorizontalTurnHeadAngle();
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageHorizontalTurnHeadAngle(), 6);
    for (int i = 0; i < 4; ++i)
        w.updateLastCyclesAverageHorizontalTurnHeadAngle();
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageHorizontalTurnHeadAngle(), 30);
}

TEST_F(Averages, BallMeDifferenceOfABallOneMetreAhead)
{
    BallInView(true);
    w.myCoordinate = Vector3(-3, 2, 0.47f);
    w.cycleStartBallCoordinate = Vector3(-2, 2, 0);
    for (int i = 0; i < 5; ++i)
        w.updateLastCyclesAverageBallMeXYDifference();
    // The difference is ball minus robot: -2 - (-3) = 1 in x and 2 - 2 = 0 in y.
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageBallMeXDifference(), 1.0f);
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageBallMeYDifference(), 0.0f);
}

struct GoalAngleCase {
    float x, y, sample;
};

class BallGoalAngle : public ::testing::TestWithParam<GoalAngleCase> {};

TEST_P(BallGoalAngle, SampleWithoutQuadrantCorrection)
{
    ResetParser();
    WorldModel w;
    w.myTeamIndex = TI_RIGHT;
    messageParser.visionSenseMap[VO_BALL] = Sight(2, 0, -10);
    w.ballCoordinate = Vector3(GetParam().x, GetParam().y, 0);
    // With the right-team index a sample is taken; five identical samples fill the window, so the
    // mean is the sample itself.
    for (int i = 0; i < 5; ++i)
        w.updateLastCyclesAverageBallGoalToXAxisAngle();
    EXPECT_NEAR(w.GetLastCyclesAverageBallGoalToXAxisAngle(), GetParam().sample, 0.01);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallGoalAngle,
                         ::testing::Values(GoalAngleCase{0, 2, -10.79f}, GoalAngleCase{5, -2, 19.99f},
                                           GoalAngleCase{-10, 0, 0}, GoalAngleCase{10.4f, 5, -88.90f}));

TEST_F(Averages, BallGoalAngleWaitsForTheSide)
{
    messageParser.visionSenseMap[VO_BALL] = Sight(2, 0, -10);
    w.ballCoordinate = Vector3(0, 2, 0);
    // myTeamIndex is left as after reset, and the mean stays 0 even though the ball is seen.
    w.updateLastCyclesAverageBallGoalToXAxisAngle();
    EXPECT_EQ(w.GetLastCyclesAverageBallGoalToXAxisAngle(), 0);
}

TEST_F(Averages, BodyAngleToBallIsTheBallAngleplusHeadYaw)
{
    messageParser.visionSenseMap[VO_BALL] = Sight(2, 12, -10);
    w.RecordFlagSenseMsg();
    messageParser.jointSenseMap[JID_HJ1].angle = -30;
    // The recorded ball theta of 12 plus the head yaw of -30 gives -18.
    w.updateMyBodyAngleToBall();
    EXPECT_FLOAT_EQ(w.GetMyBodyAngleToBall(), -18);
}

TEST_F(Averages, NonFiniteSamplesNeverEnterARing)
{
    BallInView(true);
    w.ballCoordinate = Vector3(1, 1, 0);
    w.updateLastCyclesAverageBallCoordinate();
    w.ballCoordinate = Vector3(NAN, 1, 0);
    // The NaN x is kept out of the ring, so the mean stays finite.
    w.updateLastCyclesAverageBallCoordinate();
    EXPECT_TRUE(Finite(w.GetLastCyclesAverageBallCoordinate()));
    messageParser.jointSenseMap[JID_HJ1].angle = INFINITY;
    w.updateLastCyclesAverageHorizontalTurnHeadAngle();
    EXPECT_TRUE(std::isfinite(w.GetLastCyclesAverageHorizontalTurnHeadAngle()));
    w.myTeamIndex = TI_LEFT;
    w.ballCoordinate = Vector3(10.5f, 0, 0); // 0 / 0 in the goal angle
    w.updateLastCyclesAverageBallGoalToXAxisAngle();
    EXPECT_TRUE(std::isfinite(w.GetLastCyclesAverageBallGoalToXAxisAngle()));
}

TEST_F(Averages, AveragesWithoutALiveUpdateStayZero)
{
    messageParser.myTeamIndex = TI_LEFT;
    messageParser.visionSenseMap[VO_BALL] = Sight(2, 20, -10);
    messageParser.jointSenseMap[JID_HJ2].angle = -20;
    // Ten full world updates leave these five means at 0, so UpdateWorldModel does not drive them.
    for (int i = 0; i < 10; ++i)
        w.UpdateWorldModel();
    EXPECT_EQ(w.GetLastCyclesAverageBallMeToXAxisAngle(), 0);
    EXPECT_EQ(w.GetLastCyclesAverageBodyToXAngle(), 0);
    EXPECT_EQ(w.GetLastCyclesAverageVerticalTurnHeadAngle(), 0);
    EXPECT_EQ(w.GetLastCyclesAverageAngleToBall(), 0);
    EXPECT_EQ(w.GetLastCyclesAverageBallCoordinateForRunFormation(), Vector3(0, 0, 0));
}

TEST_F(Averages, IdleAveragesWhenCalled)
{
    messageParser.visionSenseMap[VO_BALL] = Sight(2, 20, -10);
    w.RecordFlagSenseMsg();
    messageParser.jointSenseMap[JID_HJ2].angle = -20;
    w.myCoordinate = Vector3(0, 0, 0);
    w.ballCoordinate = Vector3(-1, 1, 0);
    w.myBodyAngleToXAxis = 10;
    for (int i = 0; i < 15; ++i) {
        w.updateLastCyclesAverageBallMeToXAxisAngle();
        w.updateLastCyclesAverageBodyToXAngle();
        w.updateLastCyclesAverageVerticalTurnHeadAngle();
        w.updateLastCyclesAverageAngleToBall();
    }
    // From the origin the ball at (-1, 1) lies near 135 degrees off the x axis.
    EXPECT_NEAR(w.GetLastCyclesAverageBallMeToXAxisAngle(), 134.98, 0.01);
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageBodyToXAngle(), 10);
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageVerticalTurnHeadAngle(), -20);
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageAngleToBall(), 20);
    messageParser.visionSenseMap.clear();
    // With the ball gone one update drops this mean straight to 0 rather than easing it as the
    // ball-coordinate ring does.
    w.updateLastCyclesAverageAngleToBall();
    EXPECT_EQ(w.GetLastCyclesAverageAngleToBall(), 0);
    // The point (1, -1) seen from the origin lies near -45 degrees.
    EXPECT_NEAR(w.GetDestinationMeToXAxisAngle(Vector3(1, -1, 0)), -45.02, 0.01);
    EXPECT_NEAR(WorldModel::ConvertRadianIntoAngle(3.141592f), 180, 1e-4);
}
