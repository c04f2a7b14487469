/*
 * Checks how the world model turns teammate and opponent sightings into ball-proximity rankings,
 * field coordinates, moving averages and head-height readings. Each test starts from SetUp, which
 * clears the shared messageParser, makes this robot number 4 and records a ball 2 m straight
 * ahead. Tests then add robot sightings through SeeMate and SeeOpp before calling the world-model
 * update or query they check. Because messageParser is global, sightings added in a test stay in
 * place until SetUp runs again or a map is cleared, so later calls in the same test see everything
 * added earlier.
 */
#include <gtest/gtest.h>

#include "wm_test_support.h"

class Tracking : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The parser is a global, so it must be reset before the sightings below are written into
        // it.
        ResetParser();
        w.myNumber = 4;
        messageParser.visionSenseMap[VO_BALL] = Sight(2, 0, -10);
        w.myDistanceToBall = 2;
        // Called after the ball entry is set so the world model takes in that sighting;
        // SightingDistancesToTheBall repeats this pair of steps when it moves the ball.
        w.RecordFlagSenseMsg();
    }
    void SeeMate(int n, VisionSense head)
    {
        // Folds any number into one of eleven teammate slots: n = 0 lands on VO_PTM1 + 10, n = -3
        // on VO_PTM1 + 7 and n = 42 on VO_PTM1 + 8, while the Robot keeps n itself as its number.
        messageParser.teammateVisionMap[static_cast<VisionObject>(VO_PTM1 + ((n - 1) % 11 + 11) % 11)] = Robot(n, head);
    }
    void SeeOpp(int n, VisionSense head)
    {
        // Same slot folding as SeeMate, into the opponent map.
        messageParser.opponentVisionMap[static_cast<VisionObject>(VO_POP1 + ((n - 1) % 11 + 11) % 11)] = Robot(n, head);
    }
    // A fresh world model for each test; SetUp fills in its fields after the parser is reset.
    WorldModel w;
};

TEST_F(Tracking, NobodyInView)
{
    // With no robot in view, the teammate search is expected to report number 0 and distance 40.
    EXPECT_EQ(w.GetClosestToBallTeammateNumberByVision(), 0);
    EXPECT_FLOAT_EQ(w.GetClosestToBallTeammateDistanceByVision(), 40);
    w.closestToBallOpponentNumber = 7; // from an earlier search
    EXPECT_FLOAT_EQ(w.GetClosestToBallOpponentDistanceByVision(), 40);
    // With nobody in view, the opponent number getter is expected to return the field as it was
    // set, not a fresh 0.
    EXPECT_EQ(w.GetClosestToBallOpponentNumberByVision(), 7);
}

TEST_F(Tracking, NearestToTheBallLowerNumberOnATie)
{
    SeeMate(6, Sight(3, 0.1f, -3)); // about 1 m from the ball
    SeeMate(3, Sight(3, -0.1f, -3));
    SeeMate(9, Sight(5, 20, -3));
    // Robots 6 and 3 are at the same range on mirrored bearings of ±0.1°, so their ball distances
    // tie and the lower number, 3, is expected.
    EXPECT_EQ(w.GetClosestToBallTeammateNumberByVision(), 3);
    // 3 m out, minus the ball's 2 m on almost the same bearing, gives about 1 m.
    EXPECT_NEAR(w.GetClosestToBallTeammateDistanceByVision(), 1.0, 1e-3);
}

TEST_F(Tracking, ARobotStraightAheadIsIgnoredByTheBallSearches)
{
    // Opponent 5 lies 0.2 m beyond the ball on the same bearing, much closer to it than opponent 8
    // (about 2.06 m), yet 8 is expected.
    SeeOpp(5, Sight(2.2f, 0, -3));
    SeeOpp(8, Sight(4, 10, -3));
    EXPECT_EQ(w.GetClosestToBallOpponentNumberByVision(), 8);
    SeeMate(2, Sight(2.2f, 0, -3));
    // With that same sighting as the only teammate, the search finds nobody and returns 0.
    EXPECT_EQ(w.GetClosestToBallTeammateNumberByVision(), 0);
}

TEST_F(Tracking, SightingDistancesToTheBall)
{
    SeeOpp(3, Sight(2, -30, -3));
    messageParser.visionSenseMap[VO_BALL] = Sight(2, 30, -10);
    w.RecordFlagSenseMsg();
    // Ball and opponent are both 2 m away and 60° apart, which makes an equilateral triangle, so
    // the expected distance is 2.
    EXPECT_NEAR(w.getDistanceOppenentToBall(3), 2, 1e-3);
    // Opponent 4 is not in view and reads as 0.
    EXPECT_EQ(w.getDistanceOppenentToBall(4), 0);
}

TEST_F(Tracking, VanguardByVisionCountsEverySightingAndKeepsThePreviousNumber)
{
    // Starting value that must survive an update with no teammates in view.
    w.vanguardNumberByVision = 5;
    w.updateVanguardNumberByVision();
    EXPECT_EQ(w.GetVanguardNumberByVision(), 5);
    SeeMate(7, Sight(3, 0.1f, -3));
    SeeMate(2, Sight(0, 0, 0)); // seen without its head: counts at the robot's own ball distance
    w.updateVanguardNumberByVision();
    // Teammate 7 is about 1 m from the ball, which is closer than teammate 2, counted at this
    // robot's 2 m.
    EXPECT_EQ(w.GetVanguardNumberByVision(), 7);
    messageParser.teammateVisionMap.clear();
    SeeMate(2, Sight(60, 0.1f, -3));
    w.updateVanguardNumberByVision();
    EXPECT_EQ(w.GetVanguardNumberByVision(), 7); // nobody within 40 m of the ball
}

TEST_F(Tracking, TeammateFirstSeenHasAFiftiethOfItsPositionAsMean)
{
    w.canDoLocalizationDirectly = true;
    w.myCoordinate = Vector3(0, 0, 0.5f);
    w.myBodyAngleToXAxis = 0;
    // sqrt(20) m at a bearing of atan2(2, 4) ≈ 26.57°, seen from the origin while facing 0°,
    // points at (4, 2).
    SeeMate(6, Sight(std::sqrt(20.0f), static_cast<float>(std::atan2(2.0, 4.0) * 180 / 3.141592), -3));
    w.updateTeammateCoordinate();
    const Vector3 p = w.GetNewTeammateCoordinate(6);
    EXPECT_NEAR(p.x(), 4, 1e-4);
    EXPECT_NEAR(p.y(), 2, 1e-4);
    // The expected height equals the robot's own 0.5 m.
    EXPECT_FLOAT_EQ(p.z(), 0.5f);
    w.updateLastCyclesAverageTeammateCoordinate();
    const Vector3 mean = w.GetNewAverageTeammateCoordinate(6);
    // The mean is expected at one fiftieth of (4, 2, 0.5), which is (0.08, 0.04, 0.01).
    EXPECT_NEAR(mean.x(), 0.08, 1e-5);
    EXPECT_NEAR(mean.y(), 0.04, 1e-5);
    EXPECT_NEAR(mean.z(), 0.01, 1e-5);
}

TEST_F(Tracking, WithoutAFixCoordinatesStayButRingsStillFill)
{
    w.canDoLocalizationDirectly = false;
    // Teammate 6 reads from index 5, so this is the value the update must leave in place.
    w.newTeammateCoordinates[5] = Vector3(5, 0, 0);
    SeeMate(6, Sight(2, 10, -3));
    SeeOpp(3, Sight(2, 10, -3));
    w.updateTeammateCoordinate();
    w.updateOpponentCoordinate();
    EXPECT_EQ(w.GetNewTeammateCoordinate(6), Vector3(5, 0, 0));
    // An opponent that was never placed keeps the table's start value (100, 100, 0).
    EXPECT_EQ(w.GetNewOpponentCoordinate(3), Vector3(100, 100, 0));
    w.updateLastCyclesAverageTeammateCoordinate();
    // The average still takes a sample from the unchanged coordinate: 5 / 50 = 0.1.
    EXPECT_NEAR(w.GetNewAverageTeammateCoordinate(6).x(), 0.1, 1e-5);
}

TEST_F(Tracking, OpponentPlacedFromTheHeadBearing)
{
    w.canDoLocalizationDirectly = true;
    w.myCoordinate = Vector3(-3, 0, 0.47f);
    w.myBodyAngleToXAxis = 10;
    messageParser.jointSenseMap[JID_HJ1].angle = 20;
    // The bearing is 10° body + 20° head yaw − 30° sight = 0°, so 6 m along x from (-3, 0) gives
    // (3, 0).
    SeeOpp(2, Sight(6, -30, -3));
    w.updateOpponentCoordinate();
    EXPECT_NEAR(w.GetNewOpponentCoordinate(2).x(), 3, 1e-4);
    EXPECT_NEAR(w.GetNewOpponentCoordinate(2).y(), 0, 1e-4);
    // Only updateOpponentCoordinate ran, so the opponent average still holds its zero start.
    EXPECT_EQ(w.GetNewAverageOpponentCoordinate(2), Vector3(0, 0, 0));
}

TEST_F(Tracking, TheOwnSightingIsNotTracked)
{
    w.canDoLocalizationDirectly = true;
    // Number 4 is this robot's own number from SetUp, so both of its entries are expected to stay
    // at zero.
    SeeMate(4, Sight(0.19f, -35, -22));
    w.updateTeammateCoordinate();
    w.updateLastCyclesAverageTeammateCoordinate();
    EXPECT_EQ(w.GetNewTeammateCoordinate(4), Vector3(0, 0, 0));
    EXPECT_EQ(w.GetNewAverageTeammateCoordinate(4), Vector3(0, 0, 0));
}

// Uniform numbers beyond the nine rows (and nonsense numbers) are never stored, and
// the getters give the tables' start values for them.
TEST_F(Tracking, NumbersOutsideTheRowsNeitherReadNorWrite)
{
    w.canDoLocalizationDirectly = true;
    w.myCoordinate = Vector3(1, 1, 0.47f);
    for (int n : {0, 10, 11, -3, 42}) {
        SeeMate(n, Sight(3, 10, -3));
        SeeOpp(n, Sight(3, 10, -3));
    }
    // Runs all four updates three times with only out-of-range numbers in view.
    for (int cycle = 0; cycle < 3; ++cycle) {
        w.updateTeammateCoordinate();
        w.updateLastCyclesAverageTeammateCoordinate();
        w.updateOpponentCoordinate();
        w.UpdatePlayerHeadHigh();
    }
    for (int row = 0; row < WorldModel::kPlayerRows; ++row) {
        EXPECT_EQ(w.newTeammateCoordinates[row], Vector3(0, 0, 0)) << row;
        EXPECT_EQ(w.newOpponentCoordinates[row], Vector3(100, 100, 0)) << row;
        EXPECT_EQ(w.newAverageTeammateCoordinates[row], Vector3(0, 0, 0)) << row;
    }
    for (int n : {0, 10, 11, -3, 1000}) {
        EXPECT_EQ(w.GetNewTeammateCoordinate(n), Vector3(0, 0, 0)) << n;
        EXPECT_EQ(w.GetNewAverageTeammateCoordinate(n), Vector3(0, 0, 0)) << n;
        EXPECT_EQ(w.GetNewAverageOpponentCoordinate(n), Vector3(0, 0, 0)) << n;
        EXPECT_EQ(w.GetNewOpponentCoordinate(n), Vector3(100, 100, 0)) << n;
        EXPECT_EQ(w.GetTeammateCoordinate(n), Vector3(0, 0, 0)) << n;
    }
    // The opponent getter without the New prefix is expected to return zero for 0 and -1, but the
    // (100, 100, 0) start value for 10 and for the unseen 3.
    EXPECT_EQ(w.GetOpponentCoordinate(0), Vector3(0, 0, 0));
    EXPECT_EQ(w.GetOpponentCoordinate(-1), Vector3(0, 0, 0));
    EXPECT_EQ(w.GetOpponentCoordinate(10), Vector3(100, 100, 0));
    EXPECT_EQ(w.GetOpponentCoordinate(3), Vector3(100, 100, 0));
}

TEST_F(Tracking, HeadHeights)
{
    // In view without its head for nine cycles: reads as standing.
    SeeMate(6, Sight(0, 0, 0));
    for (int i = 0; i < 9; ++i)
        w.UpdatePlayerHeadHigh();
    EXPECT_FALSE(w.PlayerWhetherFallDown(VO_PTM6));
    // Never seen: an all-zero ring, which reads as lying.
    EXPECT_TRUE(w.PlayerWhetherFallDown(VO_POP9));
    // Head and foot at the same height: lying; it keeps reading so out of view.
    PlayerVisionInfo lying = Robot(3, Sight(3, 10, -8));
    // The head is at 3·sin(-8°) ≈ -0.418 m and the foot at 3.2·sin(-7.5°) ≈ -0.418 m relative to
    // the camera, so the head is about 0 m above the foot.
    lying.rfoot = Sight(3.2f, 12, -7.5f);
    messageParser.opponentVisionMap[VO_POP3] = lying;
    for (int i = 0; i < 9; ++i)
        w.UpdatePlayerHeadHigh();
    EXPECT_TRUE(w.PlayerWhetherFallDown(VO_POP3));
    messageParser.opponentVisionMap.clear();
    w.UpdatePlayerHeadHigh();
    EXPECT_TRUE(w.PlayerWhetherFallDown(VO_POP3));
    // A standing robot: head 0.5 m above its foot at 3 m.
    PlayerVisionInfo standing = Robot(5, Sight(3, 0.5f, 0));
    // 3·sin(-asin(1/6)) = -0.5, so the foot is 0.5 m below the level head and the newest ring
    // entry should read 0.5.
    standing.rfoot = Sight(3, 0.5f, static_cast<float>(-std::asin(0.5 / 3) * 180 / 3.141592));
    messageParser.opponentVisionMap[VO_POP5] = standing;
    w.UpdatePlayerHeadHigh();
    EXPECT_NEAR(w.playerHeadHighQueues[VO_POP5].GetRear(), 0.5, 1e-3);
}

TEST_F(Tracking, GroundDistanceIgnoresHeight)
{
    // dx 3 and dy 4 give 5; the 7 m height difference does not count.
    EXPECT_FLOAT_EQ(WorldModel::GetDistanceBetweenTwoCoordinate(Vector3(1, 1, 5), Vector3(4, 5, -2)), 5);
}

TEST_F(Tracking, IdleOpponentQueries)
{
    SeeOpp(3, Sight(1.5f, 20, -3));
    SeeOpp(6, Sight(0.5f, -10, -3));
    SeeMate(7, Sight(2.5f, 5, -3));
    // The body-angle getters below are expected to add this 15° head yaw to each sight bearing.
    messageParser.jointSenseMap[JID_HJ1].angle = 15;
    EXPECT_EQ(w.GetClosestToMeOpponentNumberByVision(), 6);
    EXPECT_FLOAT_EQ(w.GetClosestToMeOpponentDistanceByVision(), 0.5f);
    EXPECT_TRUE(w.dangerousDistanceToOpp());
    EXPECT_FLOAT_EQ(w.GetMyDistanceToOpponent(3), 1.5f);
    EXPECT_FLOAT_EQ(w.GetMyHeadAngleToOpponent(3), 20);
    EXPECT_EQ(w.GetMyHeadAngleToOpponent(4), 0);
    // 20° sight bearing plus 15° head yaw.
    EXPECT_FLOAT_EQ(w.GetMyBodyAngleToOpponent(3), 35);
    // Unseen opponent 4 gives the head yaw alone, while the head-angle getter gives 0 for it.
    EXPECT_FLOAT_EQ(w.GetMyBodyAngleToOpponent(4), 15);
    EXPECT_FLOAT_EQ(w.GetMyBodyAngleToTeammate(7), 20);
    EXPECT_FLOAT_EQ(w.GetMyBodyAngleToTeammate(8), 15);
    EXPECT_FLOAT_EQ(w.GetMyBodyAngleToCloserTeammate(), 1000); // only 0.5 m from the ball
    SeeMate(9, Sight(4, -30, -3));
    // Teammate 9's -30° bearing plus the 15° head yaw.
    EXPECT_FLOAT_EQ(w.GetMyBodyAngleToCloserTeammate(), -15);
    w.vanguardNumberByVision = 7;
    w.updateClosestToVanguardOpponentNumberAndDistanceByVision();
    // Opponent 3 is about 1.12 m from teammate 7 (1.5 m at 20° against 2.5 m at 5°) and opponent 6
    // is about 2.02 m away, so 3 is expected.
    EXPECT_EQ(w.GetClosestToVanguardOpponentNumberByVision(), 3);
    for (int i = 0; i < 150; ++i)
        w.updateRecordTeammateAndOpponentSenceMap();
    // After 150 calls with teammates 7 and 9 in view, the record is expected to hold two entries,
    // so repeated calls do not make it grow.
    EXPECT_EQ(w.recentTeammateSenses.size(), 2u);
}
