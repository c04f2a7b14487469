/*
 * Exercises WorldModel decision predicates by writing sightings straight into the global
 * messageParser maps and setting WorldModel fields by hand, then checking each predicate's answer.
 * Table-driven suites list one scene per row with its expected result. The Predicates fixture
 * instead builds one scene and changes one thing at a time, so every later check inherits all
 * earlier changes within the same test. Every test starts from ResetParser, since the parser maps
 * are shared globals that would otherwise carry sightings over from the previous test. A Sight is
 * given as distance, bearing theta and elevation phi, in metres and degrees.
 */
#include <gtest/gtest.h>

#include "wm_test_support.h"

namespace {

const float kNotSeen = 999; // marks a post out of view in the case tables

// For kNotSeen the post's map entry stays absent, so the predicate finds no sighting rather than
// one at 999 degrees; seen posts get elevation 2 and, unless given, 8 m.
void SeePost(VisionObject post, float theta, float distance = 8)
{
    if (theta != kNotSeen)
        messageParser.visionSenseMap[post] = Sight(distance, theta, 2);
}

} // namespace

// side is written straight into myTeamIndex; the rows use 1 and 2, and the row with 0 expects
// false even with both posts in view.
struct AttackCase {
    int side;
    float x;
    float thetaLeft, thetaRight;
    bool expected;
};

class AttackOppGoal : public ::testing::TestWithParam<AttackCase> {};

TEST_P(AttackOppGoal, ByOwnXAndThePostAngles)
{
    const AttackCase& c = GetParam();
    ResetParser();
    WorldModel w;
    w.myTeamIndex = c.side;
    w.myCoordinate = Vector3(c.x, 0, 0.47f);
    // For TI_RIGHT the posts filled are G2L and G1L, otherwise G1R and G2R, so one table row
    // describes the same view whichever of the two sides plays.
    SeePost(c.side == TI_RIGHT ? VO_G2L : VO_G1R, c.thetaLeft);
    SeePost(c.side == TI_RIGHT ? VO_G1L : VO_G2R, c.thetaRight);
    EXPECT_EQ(w.WhetherCanAttackOppGoal2(), c.expected);
}

// The answer depends on x as well as the angles. At x = 3, posts at 40 and 35 fail while 40 and
// -35 pass. A lone left post at 16 passes at both x = 5.875 and x = 9, and at x = 9 the limit for
// it lies between 15 and 16 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttackOppGoal,
    ::testing::Values(AttackCase{1, 3, 20, 10, true}, AttackCase{1, 3, 40, 35, false},
                      AttackCase{1, 3, 40, -35, true}, AttackCase{1, 3, kNotSeen, -29, true},
                      AttackCase{1, 3, kNotSeen, kNotSeen, false}, AttackCase{1, 7, 30, -5, false},
                      AttackCase{1, 7, 10, -10, true}, AttackCase{1, 5.875f, 16, kNotSeen, true},
                      AttackCase{1, 8.225f, kNotSeen, -15, false}, AttackCase{1, 9, 15, kNotSeen, false},
                      AttackCase{1, 9, 16, kNotSeen, true}, AttackCase{1, 9, 5, -5, true}, AttackCase{1, 9, 5, 4, false},
                      AttackCase{2, 3, 20, 10, true}, AttackCase{2, 9, 16, kNotSeen, true},
                      AttackCase{0, 3, 20, 10, false}));

// A post distance of 0 or less leaves that post out of the vision map.
struct ShootAreaCase {
    const char* name;
    bool ballSeen;
    float ballDistance, bodyAngleToBall, post1Distance, post2Distance;
    bool expected;
};

class ShootArea : public ::testing::TestWithParam<ShootAreaCase> {};

TEST_P(ShootArea, FirstRuleThatApplies)
{
    const ShootAreaCase& c = GetParam();
    ResetParser();
    WorldModel w;
    w.myTeamIndex = TI_LEFT;
    if (c.ballSeen)
        messageParser.visionSenseMap[VO_BALL] = Sight(c.ballDistance, 0, -30);
    // Distance and body angle to the ball are set directly, not derived from the sighting, so a
    // row can pair them freely, even with the ball unseen.
    w.myDistanceToBall = c.ballDistance;
    w.myBodyAngleToBall = c.bodyAngleToBall;
    if (c.post1Distance > 0)
        messageParser.visionSenseMap[VO_G1R] = Sight(c.post1Distance, 10, 2);
    if (c.post2Distance > 0)
        messageParser.visionSenseMap[VO_G2R] = Sight(c.post2Distance, -10, 2);
    EXPECT_EQ(w.IsTheBallOutOfShootArea(), c.expected);
}

// Names follow the rule that decides. At 0.13 m the ball is out whatever the angle. At 0.15 m a
// body angle of 40 puts it out but 30 does not. At 0.25 m both posts must be seen. At 0.5 m a
// second post at 2.2 m puts it out, while one at 2.4 m does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShootArea,
    ::testing::Values(ShootAreaCase{"BallNotSeen", false, 0.25f, 0, 5, 5, true},
                      ShootAreaCase{"BallTooClose", true, 0.13f, 0, 5, 5, true},
                      ShootAreaCase{"CloseAndSideways", true, 0.15f, 40, 5, 5, true},
                      ShootAreaCase{"CloseAndStraight", true, 0.15f, 30, 5, 5, false},
                      ShootAreaCase{"NearWithBothPosts", true, 0.25f, 0, 5, 5, false},
                      ShootAreaCase{"NearWithOnePost", true, 0.25f, 0, 5, 0, true},
                      ShootAreaCase{"FirstPostUnseen", true, 0.5f, 0, 0, 5, true},
                      ShootAreaCase{"SecondPostTooNear", true, 0.5f, 0, 5, 2.2f, true},
                      ShootAreaCase{"PlacedForAShot", true, 0.5f, 0, 5, 2.4f, false}),
    [](const ::testing::TestParamInfo<ShootAreaCase>& info) { return std::string(info.param.name); });

class Predicates : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetParser();
        w.myNumber = 4;
        w.myTeamIndex = TI_LEFT;
    }
    // RecordFlagSenseMsg is called after both the map write and myDistanceToBall, so it works on
    // the ball just placed.
    void SeeBall(float d, float theta)
    {
        messageParser.visionSenseMap[VO_BALL] = Sight(d, theta, -20);
        w.myDistanceToBall = d;
        w.RecordFlagSenseMsg();
    }
    // n is the 1-based player number, mapped by offset from VO_PTM1 (VO_POP1 for opponents); the
    // reference lets a test change one field of a stored robot in place.
    PlayerVisionInfo& Mate(int n) { return messageParser.teammateVisionMap[static_cast<VisionObject>(VO_PTM1 + n - 1)]; }
    PlayerVisionInfo& Opp(int n) { return messageParser.opponentVisionMap[static_cast<VisionObject>(VO_POP1 + n - 1)]; }
    WorldModel w;
};

TEST_F(Predicates, DecideToPassWhenAnOpponentIsCloseInFront)
{
    Opp(3) = Robot(3, Sight(2.5f, 30, -5));
    // Read with the comment below, this head yaw adds to the opponent's 30 degree bearing: 34
    // degrees still counts as in front, 35 does not.
    messageParser.jointSenseMap[JID_HJ1].angle = 4;
    EXPECT_FALSE(w.WhetherDecideToPassBall()); // ball out of view
    SeeBall(1, 0);
    EXPECT_TRUE(w.WhetherDecideToPassBall());
    messageParser.jointSenseMap[JID_HJ1].angle = 5; // 35 degrees off the body axis
    EXPECT_FALSE(w.WhetherDecideToPassBall());
    // Straight ahead now but at 2.9375 m, so distance alone keeps the answer false.
    Opp(3) = Robot(3, Sight(2.9375f, 0, -5));
    EXPECT_FALSE(w.WhetherDecideToPassBall());
}

TEST_F(Predicates, TurnToOpponentGoalUnlessAnOpponentStandsAtTheBall)
{
    w.cycleStartBallCoordinate = Vector3(2, 1, 0);
    Opp(5) = Robot(5, Sight(3, 10, -5));
    // Opponent coordinates are indexed by number minus one, so index 4 is opponent 5, here about
    // 0.71 m from the ball at (2, 1).
    w.newOpponentCoordinates[4] = Vector3(2.5f, 1.5f, 0);
    EXPECT_FALSE(w.WhetherCanTurnToOpponentGoal());
    w.newOpponentCoordinates[4] = Vector3(1.4f, 1, 0);
    EXPECT_TRUE(w.WhetherCanTurnToOpponentGoal());
    w.newOpponentCoordinates[4] = Vector3(2.5f, 1.5f, 0);
    Opp(5).head.theta = 0; // straight ahead is not taken into account
    EXPECT_TRUE(w.WhetherCanTurnToOpponentGoal());
    Opp(11) = Robot(11, Sight(3, 10, -5)); // no row: placed far off the field
    EXPECT_TRUE(w.WhetherCanTurnToOpponentGoal());
}

TEST_F(Predicates, PassFrontBlockedByOpponentsNearTheBallLine)
{
    // The ball is 2 m straight ahead; an opponent's distance from it follows the law of cosines on
    // the two sightings.
    SeeBall(2, 0);
    EXPECT_TRUE(w.WhetherCanPassFront());
    Opp(2) = Robot(2, Sight(3, 15, -5)); // about 1.2 m from the ball, 15 degrees
    EXPECT_TRUE(w.WhetherCanPassFront());
    // At 9 degrees the opponent is about 1.07 m from the ball, sqrt(9 + 4 - 12 cos 9), near enough
    // to block.
    Opp(2) = Robot(2, Sight(3, 9, -5));
    EXPECT_FALSE(w.WhetherCanPassFront());
    // At 2.5 m and 19 degrees it is about 0.89 m from the ball, so the wider bearing still blocks.
    Opp(2) = Robot(2, Sight(2.5f, 19, -5));
    EXPECT_FALSE(w.WhetherCanPassFront());
}

TEST_F(Predicates, TeammatesBlockByNearestPartAndSmallestAngle)
{
    // Distance is taken from the nearest part and angle from the smallest bearing: here the foot
    // at 0.7 m and the head at 20 degrees.
    PlayerVisionInfo mate = Robot(7, Sight(1.5f, 20, -5));
    mate.rfoot = Sight(0.7f, 30, -30);
    Mate(7) = mate;
    EXPECT_TRUE(w.WhetherMyTeammatesBlockMe());
    int number = 0;
    // The overload that reports the number uses a tighter distance limit and leaves number
    // unchanged on false.
    EXPECT_TRUE(w.WhetherMyTeammatesBlockMe(number));
    EXPECT_EQ(number, 7);
    Mate(7).rfoot.distance = 0.78f; // below 0.8, not below 0.76375
    EXPECT_TRUE(w.WhetherMyTeammatesBlockMe());
    number = 0;
    EXPECT_FALSE(w.WhetherMyTeammatesBlockMe(number));
    EXPECT_EQ(number, 0);
    // The smallest bearing is now 26 (head), past the angle limit, so even the near foot no longer
    // blocks.
    Mate(7).head.theta = 26;
    EXPECT_FALSE(w.WhetherMyTeammatesBlockMe());
    // The own arms are never in the way.
    messageParser.teammateVisionMap.clear();
    // Number 4 is myNumber from SetUp, so this entry is the robot itself; its lower arms at 0.19 m
    // would otherwise count as very near.
    PlayerVisionInfo self = Robot(4, VisionSense());
    self.rlowerarm = Sight(0.19f, -35, -22);
    self.llowerarm = Sight(0.19f, 20, -22);
    Mate(4) = self;
    EXPECT_FALSE(w.WhetherMyTeammatesBlockMe());
}

TEST_F(Predicates, HalfWalkNearAnOpponentWhileFacingTheBall)
{
    Opp(2) = Robot(2, Sight(0.7f, 20, -5));
    w.myBodyAngleToBall = 10;
    EXPECT_FALSE(w.EstimateWhetherUseHalfWalk()); // ball out of view
    SeeBall(0.5f, 0);
    // Set again after SeeBall so the value under test does not rest on what RecordFlagSenseMsg
    // leaves in this field.
    w.myBodyAngleToBall = 10;
    EXPECT_TRUE(w.EstimateWhetherUseHalfWalk());
    w.myBodyAngleToBall = 36;
    EXPECT_FALSE(w.EstimateWhetherUseHalfWalk());
    // A nearer opponent, at 0.4 m, widens the accepted body angle: 36 now passes while 40 still
    // fails.
    Opp(2) = Robot(2, Sight(0.4f, 45, -5));
    EXPECT_TRUE(w.EstimateWhetherUseHalfWalk());
    w.myBodyAngleToBall = 40;
    EXPECT_FALSE(w.EstimateWhetherUseHalfWalk());
}

TEST_F(Predicates, FaceToOpponentGoalWhenAPostIsSeen)
{
    EXPECT_FALSE(w.WhetherFaceToOppGoal());
    messageParser.visionSenseMap[VO_G2R] = Sight(10, 20, 0); // phi 0: not seen
    EXPECT_FALSE(w.WhetherFaceToOppGoal());
    messageParser.visionSenseMap[VO_G2R].phi = 1;
    EXPECT_TRUE(w.WhetherFaceToOppGoal());
    // For the right team G2R no longer counts, while G1L does.
    w.myTeamIndex = TI_RIGHT;
    EXPECT_FALSE(w.WhetherFaceToOppGoal());
    messageParser.visionSenseMap[VO_G1L] = Sight(10, 20, 1);
    EXPECT_TRUE(w.WhetherFaceToOppGoal());
}

TEST_F(Predicates, NearestToTheBallAmongTeammates)
{
    SeeBall(2, 0);
    EXPECT_TRUE(w.MyDistanceToBallSmallerThanMyDistanceToAnyTeammate());
    Mate(4) = Robot(4, VisionSense()); // the own arms
    EXPECT_TRUE(w.MyDistanceToBallSmallerThanMyDistanceToAnyTeammate());
    // The comparison is with the team-mate's own head distance, not its distance from the ball: 2
    // < 2.5 holds though mate 6 is only about 1.26 m from the ball.
    Mate(6) = Robot(6, Sight(2.5f, 30, -5));
    EXPECT_TRUE(w.MyDistanceToBallSmallerThanMyDistanceToAnyTeammate());
    Mate(6).head.distance = 1.9f;
    EXPECT_FALSE(w.MyDistanceToBallSmallerThanMyDistanceToAnyTeammate());
    Mate(6) = Robot(6, VisionSense()); // seen without its head
    EXPECT_FALSE(w.MyDistanceToBallSmallerThanMyDistanceToAnyTeammate());
}

TEST_F(Predicates, OldRankIgnoresOnlyTheGoalie)
{
    SeeBall(3, 0);
    // The tiny bearing puts each team-mate almost on the line through the ball, so its ball
    // distance is the difference of the two distances; the goalie's 0.5 m still leaves rank 1.
    Mate(1) = Robot(1, Sight(3.5f, 0.01f, -5));
    int rank = 0;
    EXPECT_TRUE(w.GetMyDistanceToBallSortedIndexOld(rank));
    EXPECT_EQ(rank, 1);
    Mate(7) = Robot(7, Sight(3.5f, 0.01f, -5));
    Mate(10) = Robot(10, Sight(4, 0.01f, -5));
    // Mates 7 and 10 are 0.5 m and 1 m from the ball, both nearer than the robot's 3 m, so the
    // rank becomes 3.
    EXPECT_TRUE(w.GetMyDistanceToBallSortedIndexOld(rank));
    EXPECT_EQ(rank, 3);
}

TEST_F(Predicates, LineBackerAndCentreForwardDistanceToTheBall)
{
    SeeBall(2, 0);
    float d = -1;
    w.myCoordinate = Vector3(1, 0, 0);
    // Neither x position yields a distance until team-mate 9 is seen, and a false return leaves d
    // untouched.
    EXPECT_FALSE(w.GetLineBackerToBallDistance(d));
    w.myCoordinate = Vector3(-1, 0, 0);
    EXPECT_FALSE(w.GetLineBackerToBallDistance(d));
    EXPECT_EQ(d, -1);
    Mate(9) = Robot(9, Sight(3, 0.01f, -5));
    EXPECT_TRUE(w.GetLineBackerToBallDistance(d));
    EXPECT_NEAR(d, 1, 1e-3);
    // As number 8 the robot's own ball distance, 2, comes back instead of mate 9's 1 m.
    w.myNumber = 8;
    EXPECT_TRUE(w.GetLineBackerToBallDistance(d));
    EXPECT_FLOAT_EQ(d, 2);
    EXPECT_FALSE(w.GetCentreForwardToBallDistance(d));
    w.myNumber = 6;
    EXPECT_TRUE(w.GetCentreForwardToBallDistance(d));
}

struct DestinationCase {
    // bodyToX is the kept heading in degrees, dx and dy offset the destination from the robot, and
    // angle is the expected bearing in (-180, 180].
    float bodyToX, dx, dy, angle;
};

class DestinationAngle : public ::testing::TestWithParam<DestinationCase> {};

TEST_P(DestinationAngle, RelativeToTheKeptBodyHeading)
{
    ResetParser();
    WorldModel w;
    w.myCoordinate = Vector3(2, -1, 0.47f);
    w.bodyToX = GetParam().bodyToX;
    Vector3 destination(2 + GetParam().dx, -1 + GetParam().dy, 0);
    const float a = w.GetMyAngleToDestination(destination);
    EXPECT_NEAR(a, GetParam().angle, 1e-3);
    EXPECT_GT(a, -180);
    EXPECT_LE(a, 180);
    EXPECT_NEAR(w.GetMyDistanceToDestination(destination), std::hypot(GetParam().dx, GetParam().dy), 1e-5);
}

// Heading -170 toward direction 135 gives 305, wrapped to -55. Heading 170 toward -45 gives -215,
// wrapped to 145. A zero offset counts as direction 0, so heading 30 gives -30.
INSTANTIATE_TEST_SUITE_P(Cases, DestinationAngle,
                         ::testing::Values(DestinationCase{0, -1, 1, 135}, DestinationCase{0, -1, -1, -135},
                                           DestinationCase{0, 1, 1, 45}, DestinationCase{90, 1, 0, -90},
                                           DestinationCase{-170, -1, 1, -55}, DestinationCase{170, 1, -1, 145},
                                           DestinationCase{0, 0, 2, 90}, DestinationCase{30, 0, 0, -30}));

TEST_F(Predicates, BallToOwnGoalAndStopPoint)
{
    w.cycleStartBallCoordinate = Vector3(-7.5f, 4, 0);
    EXPECT_FLOAT_EQ(w.GetBallToMyGoalDistance(), 5);
    w.lastCyclesAverageBallCoordinate = Vector3(1, 2, 0.04f);
    EXPECT_EQ(w.GetTheBallStopCoordinate(), Vector3(1, 2, 0));
    // Only the idle ball history moves the stop point.
    w.updateDistanceAndAngleToBall();
    // After updateDistanceAndAngleToBall the expected stop point is (1 + 1 × 2.1217, 2 + 2 ×
    // 1.9434), about (3.12, 5.89).
    const Vector3 stop = w.GetTheBallStopCoordinate();
    EXPECT_NEAR(stop.x(), 1 + 1 * 2.1216666666666666, 1e-4);
    EXPECT_NEAR(stop.y(), 2 + 2 * 1.9433962264150946, 1e-4);
}

TEST_F(Predicates, LastFixLandmark)
{
    EXPECT_EQ(w.GetLastCycleLocalizationFlag(), VO_F1L);
    w.lastCycleLocalizationFlag = VO_G2R;
    EXPECT_EQ(w.GetLastCycleLocalizationFlag(), VO_G2R);
}

TEST_F(Predicates, IdleAttackAndGoalDirection)
{
    SeeBall(1, 0);
    w.ballCoordinate = Vector3(1, 0, 0);
    w.myCoordinate = Vector3(0, 0, 0);
    // Ball at (1, 0) with the robot at the origin passes. An averaged ball-to-goal angle of 20
    // fails until the robot is within 0.2 m of the ball, and the right team fails with the same
    // scene.
    EXPECT_TRUE(w.WhetherCanAttackOppGoal());
    w.lastCyclesAverageBallGoalToXAxisAngle = 20;
    EXPECT_FALSE(w.WhetherCanAttackOppGoal());
    w.myDistanceToBall = 0.2f;
    EXPECT_TRUE(w.WhetherCanAttackOppGoal());
    w.myTeamIndex = TI_RIGHT;
    EXPECT_FALSE(w.WhetherCanAttackOppGoal());

    w.myTeamIndex = TI_LEFT;
    // With no flags the answer is 2. F1R at 5 degrees gives 0, and adding F1L at 50 and F2L at -20
    // gives 1 for either team.
    EXPECT_EQ(w.GetAdjustToGoalDirection(), 2);
    messageParser.visionSenseMap[VO_F1R] = Sight(10, 5, -1);
    EXPECT_EQ(w.GetAdjustToGoalDirection(), 0);
    messageParser.visionSenseMap[VO_F1L] = Sight(10, 50, -1);
    messageParser.visionSenseMap[VO_F2L] = Sight(10, -20, -1);
    EXPECT_EQ(w.GetAdjustToGoalDirection(), 1);
    w.myTeamIndex = TI_RIGHT;
    EXPECT_EQ(w.GetAdjustToGoalDirection(), 1);

    w.myTeamIndex = TI_LEFT;
    messageParser.visionSenseMap.clear();
    // An empty map fails; G1R at 30 degrees passes and at 45 fails.
    EXPECT_FALSE(w.CanAttackOppGoal());
    messageParser.visionSenseMap[VO_G1R] = Sight(12, 30, 1);
    EXPECT_TRUE(w.CanAttackOppGoal());
    messageParser.visionSenseMap[VO_G1R] = Sight(12, 45, 1);
    EXPECT_FALSE(w.CanAttackOppGoal());
    w.UpdateViceVanguard_1();
    EXPECT_FALSE(w.IsViceVanguard_1FallDown());
}

TEST_F(Predicates, IdleNeighbourCode)
{
    w.myHeadAngleToXAxis = 0;
    Mate(2) = Robot(2, Sight(3, 40, -5));
    Mate(3) = Robot(3, Sight(3.3f, 45, -5));
    Opp(5) = Robot(5, Sight(3, -40, -5));
    // Mates at 40 and 45 degrees and an opponent at -40 give 9 characters: '0', then two
    // characters at '5' or above (the first at most '8'), then six '0'.
    const std::string code = w.GetTheMessageToSayAboutMyTeamMatePositon();
    ASSERT_EQ(code.size(), 9u);
    EXPECT_EQ(code[0], '0');
    EXPECT_GE(code[1], '5');
    EXPECT_LE(code[1], '8');
    EXPECT_GE(code[2], '5');
    EXPECT_EQ(code.substr(3), "000000");
}
