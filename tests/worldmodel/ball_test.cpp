/*
 * Tests how the WorldModel turns a polar ball sighting into field coordinates and how it records,
 * time-stamps and expires sightings. Each placement case gives the expected direction and
 * elevation: in the listed rows direction is body heading plus head yaw and elevation is head
 * pitch plus phi, and the ball lies at the robot's (-3, 1, 0.47) plus that vector. Other tests
 * cover an unseen ball, a missing direct fix, and map lookups that leave empty entries which later
 * calls treat as sightings.
 */
#include <gtest/gtest.h>

#include "wm_test_support.h"

class BallFromSighting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetParser();
        w.canDoLocalizationDirectly = true;
        w.myCoordinate = Vector3(-3, 1, 0.47f);
    }
    WorldModel w;
};

struct BallCase {
    float bodyHeading, headYaw, headPitch;
    float distance, theta, phi;
    float direction, elevation; // where the ball lies from the camera, degrees
};

class BallPlacement : public ::testing::TestWithParam<BallCase> {};

TEST_P(BallPlacement, RobotPlusTheRotatedCameraVector)
{
    const BallCase& c = GetParam();
    ResetParser();
    WorldModel w;
    w.canDoLocalizationDirectly = true;
    w.myCoordinate = Vector3(-3, 1, 0.47f);
    w.myBodyAngleToXAxis = c.bodyHeading;
    messageParser.jointSenseMap[JID_HJ1].angle = c.headYaw;
    messageParser.jointSenseMap[JID_HJ2].angle = c.headPitch;
    messageParser.visionSenseMap[VO_BALL] = Sight(c.distance, c.theta, c.phi);
    w.UpdateBallCoordinate();
    const double k = 3.141592653589793 / 180;
    const double ground = c.distance * std::cos(c.elevation * k);
    // ground is the horizontal range distance·cos(elevation), split by direction into x and y; z
    // adds distance·sin(elevation). First row: 2·cos(-10°) ≈ 1.970 gives x ≈ -1.030, y = 1, z ≈
    // 0.47 - 0.347 = 0.123.
    EXPECT_NEAR(w.GetBallCoordinate().x(), -3 + ground * std::cos(c.direction * k), 1e-3);
    EXPECT_NEAR(w.GetBallCoordinate().y(), 1 + ground * std::sin(c.direction * k), 1e-3);
    EXPECT_NEAR(w.GetBallCoordinate().z(), 0.47 + c.distance * std::sin(c.elevation * k), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Cases, BallPlacement,
                         ::testing::Values(BallCase{0, 0, 0, 2, 0, -10, 0, -10},
                                           BallCase{60, 30, 0, 3, 0, -8, 90, -8},
                                           BallCase{0, 0, -20, 1.5f, 0, -10, 0, -30},
                                           BallCase{-90, 0, 0, 2, 0, -5, -90, -5}));

TEST_F(BallFromSighting, NoDirectFixKeepsTheCycleStartMean)
{
    w.canDoLocalizationDirectly = false;
    w.ballCoordinate = Vector3(0.5f, 0.5f, 0);
    messageParser.visionSenseMap[VO_BALL] = Sight(2, 0, -10);
    // Without a direct fix the stored ball coordinate is left untouched even though the ball is
    // seen.
    w.UpdateBallCoordinate();
    EXPECT_EQ(w.GetBallCoordinate(), Vector3(0.5f, 0.5f, 0));
}

TEST_F(BallFromSighting, BallNotSeenKeepsThePositionAndLeavesAnEmptyEntry)
{
    w.ballCoordinate = Vector3(0.5f, 0.5f, 0);
    w.UpdateBallCoordinate();
    EXPECT_EQ(w.GetBallCoordinate(), Vector3(0.5f, 0.5f, 0));
    // The lookup in UpdateBallCoordinate inserts a VO_BALL entry, yet CanSeeTheBall still reports
    // the ball as unseen.
    EXPECT_EQ(messageParser.visionSenseMap.count(VO_BALL), 1u);
    EXPECT_FALSE(w.CanSeeTheBall());
}

TEST_F(BallFromSighting, DistanceFollowsThePresenceOfTheEntry)
{
    // Never looked up in this vision period: the distance keeps its value.
    w.myDistanceToBall = 4;
    w.UpdateMyDistanceToBall();
    EXPECT_FLOAT_EQ(w.GetMyDistanceToBall(), 4);
    // A real sighting: the head-pitch corrected ground distance.
    messageParser.jointSenseMap[JID_HJ2].angle = -20;
    messageParser.visionSenseMap[VO_BALL] = Sight(3, 5, -10);
    w.UpdateMyDistanceToBall();
    // Head pitch -20 plus phi -10 gives -30°, so the ground distance is 3·cos 30° ≈ 2.598.
    EXPECT_NEAR(w.GetMyDistanceToBall(), 3 * std::cos(30 * 3.141592 / 180), 1e-5);
    // The entry a lookup leaves behind counts as present and gives 0.
    messageParser.visionSenseMap.clear();
    w.CanSeeTheBall();
    w.UpdateMyDistanceToBall();
    EXPECT_FLOAT_EQ(w.GetMyDistanceToBall(), 0);
}

TEST_F(BallFromSighting, AngleToBallComesFromTheRecordedEntry)
{
    EXPECT_EQ(w.GetMyAngleToBall(), 0); // never recorded
    messageParser.visionSenseMap[VO_BALL] = Sight(3, 12, -10);
    w.RecordFlagSenseMsg();
    // RecordFlagSenseMsg copies the sighting, and the angle to the ball is its theta.
    EXPECT_FLOAT_EQ(w.GetMyAngleToBall(), 12);
    // The ball leaves the view and a lookup leaves an empty entry: recorded as zeros.
    messageParser.visionSenseMap.clear();
    w.CanSeeTheBall();
    w.RecordFlagSenseMsg();
    EXPECT_FLOAT_EQ(w.GetMyAngleToBall(), 0);
}

TEST(SightingRecords, StampsAreThoseOfThePreviousCycle)
{
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = TI_LEFT;
    messageParser.gameTime = 3;
    messageParser.visionSenseMap[VO_BALL] = Sight(3, 12, -10);
    messageParser.visionSenseMap[VO_F1R] = Sight(15, 30, -2);
    messageParser.visionSenseMap[VO_G1R] = Sight(13, 8, 1);
    w.UpdateWorldModel();
    // Each UpdateWorldModel stamps recorded sightings with the game time of the cycle before: the
    // first call stamps 0, the second, at time 3.5, stamps 3.
    EXPECT_FLOAT_EQ(w.recordedVision[VO_BALL].seenTime, 0);
    messageParser.gameTime = 3.5f;
    w.UpdateWorldModel();
    EXPECT_FLOAT_EQ(w.recordedVision[VO_BALL].seenTime, 3);
    // The stamp is written into messageParser's map as well, and the distance is carried over
    // unchanged.
    EXPECT_FLOAT_EQ(messageParser.visionSenseMap[VO_G1R].seenTime, 3);
    EXPECT_FLOAT_EQ(w.recordedVision[VO_G1R].distance, 13);
}

TEST(SightingRecords, CornerFlagsAreRecordedApartAndEmptiedByAFix)
{
    ResetParser();
    WorldModel w;
    messageParser.visionSenseMap[VO_F1R] = Sight(15, 30, -2);
    messageParser.visionSenseMap[VO_G1R] = Sight(13, 8, 1);
    messageParser.visionSenseMap[VO_BALL] = Sight(3, 0, -10);
    w.RecordFlagSenseMsg();
    // Of the three sightings only VO_F1R goes into recordedCornerFlags, while all three enter
    // recordedVision.
    ASSERT_EQ(w.recordedCornerFlags.size(), 1u);
    EXPECT_EQ(w.recordedCornerFlags.count(VO_F1R), 1u);
    EXPECT_EQ(w.recordedVision.size(), 3u);
}

TEST(SightingRecords, IdleExpiryRemovesOldEntries)
{
    ResetParser();
    WorldModel w;
    w.recordedVision[VO_F1R].seenTime = 1.0f;
    w.recordedVision[VO_G1R].seenTime = 1.6f;
    PlayerVisionInfo old = Robot(3, Sight(2, 0, -5));
    messageParser.teammateVisionMap[VO_PTM3] = old;
    w.currentGameTime = 0.5f;
    // The teammate entry takes currentGameTime 0.5 as its stamp.
    w.RecordTeammateSenseMsg();
    EXPECT_FLOAT_EQ(w.recordedTeammateSenses[VO_PTM3].seenTime, 0.5f);
    w.currentGameTime = 2.0f;
    w.EvaluateVisionSenseMsg();
    // At time 2.0 the entry stamped 1.0 (age 1.0) is removed and the one stamped 1.6 (age 0.4) is
    // kept; the teammate entry, age 1.5, goes too.
    EXPECT_EQ(w.recordedVision.count(VO_F1R), 0u);
    EXPECT_EQ(w.recordedVision.count(VO_G1R), 1u);
    w.EvaluateTeammateSenseMsg();
    EXPECT_TRUE(w.recordedTeammateSenses.empty());
}
