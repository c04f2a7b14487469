/*
 * Tests the formation logic in WorldModel: where the four slots A to D sit for a given ball
 * position, band and play mode, which seen teammate is assigned to each slot, and an angle telling
 * whether a teammate stands in the way to a destination. BallInView and OpponentOnTheBall edit the
 * shared messageParser, and the ball sighting is recorded with RecordFlagSenseMsg after it is
 * added. In the holder tests Mate pairs each teammate sighting with a position in
 * newAverageTeammateCoordinates. The goalie (number 1) gives each slot to one teammate, while a
 * field player tests each teammate's offset from the ball.
 */
#include <gtest/gtest.h>

#include "wm_test_support.h"

namespace {

void BallInView() { messageParser.visionSenseMap[VO_BALL] = Sight(2, 0, -10); }

void OpponentOnTheBall(WorldModel& w, bool near)
{
    // Clearing first drops any opponent from an earlier call, so near = false leaves none in view.
    messageParser.opponentVisionMap.clear();
    if (!near)
        return;
    // The ball is 2 m ahead; the opponent head 0.3 m beyond it, just off the axis.
    messageParser.opponentVisionMap[VO_POP4] = Robot(4, Sight(2.3f, 0.01f, -5));
    w.myDistanceToBall = 2;
}

} // namespace

struct SlotCase {
    const char* name;
    float bx, by;
    int mode;
    bool opponentAtBall;
    Position slot;
    float x, y;
};

class SlotTargets : public ::testing::TestWithParam<SlotCase> {};

TEST_P(SlotTargets, TargetPointForBallBandAndMode)
{
    const SlotCase& c = GetParam();
    ResetParser();
    WorldModel w;
    BallInView();
    w.RecordFlagSenseMsg();
    OpponentOnTheBall(w, c.opponentAtBall);
    w.cycleStartBallCoordinate = Vector3(c.bx, c.by, 0);
    w.currentGameMode = c.mode;
    // The ball comes from cycleStartBallCoordinate and the mode from currentGameMode; every listed
    // case expects z to be 0.
    const Vector3 t = w.GetPositionCoordinate(c.slot);
    EXPECT_NEAR(t.x(), c.x, 1e-4);
    EXPECT_NEAR(t.y(), c.y, 1e-4);
    EXPECT_EQ(t.z(), 0);
}

// Some rows read together: set-play targets ignore ball x, as goal-kick rows at x -9 and x 0 give
// the same x values 4.1125 and 7.05; an opponent at the ball moves B for a ball at (0, 0) from
// (-2.35, -1.175) to (-2.9375, 0); deep attack in play-on puts C and D at y ∓1.5275, while kick-in
// and free kick put them at ∓1.7625.
INSTANTIATE_TEST_SUITE_P(
    Bands, SlotTargets,
    ::testing::Values(
        // set plays, wherever the ball is
        SlotCase{"CornerHighA", 10, 6, PM_OUR_CORNER_KICK, false, POS_A, 4.1125f, 4.7f},
        SlotCase{"CornerHighD", 10, 6, PM_OUR_CORNER_KICK, false, POS_D, 7.05f, 4.7f},
        SlotCase{"CornerLowB", 10, -6, PM_OUR_CORNER_KICK, false, POS_B, 4.1125f, -4.7f},
        SlotCase{"CornerLowD", 10, -6, PM_OUR_CORNER_KICK, false, POS_D, 7.05f, 0},
        SlotCase{"GoalKickMiddleA", -9, 0, PM_THEIR_GOAL_KICK, false, POS_A, 4.1125f, 1.7625f},
        SlotCase{"GoalKickMiddleC", -9, 0, PM_THEIR_GOAL_KICK, false, POS_C, 7.05f, -3.525f},
        SlotCase{"GoalKickEdgeIsMiddle", 0, 3.525f, PM_THEIR_GOAL_KICK, false, POS_B, 4.1125f, -1.7625f},
        // midfield
        SlotCase{"CentreA", 0, 0, PM_PLAY_ON, false, POS_A, -1.175f, 0},
        SlotCase{"CentreB", 0, 0, PM_PLAY_ON, false, POS_B, -2.35f, -1.175f},
        SlotCase{"CentreBOpponent", 0, 0, PM_PLAY_ON, true, POS_B, -2.9375f, 0},
        SlotCase{"CentreC", 0, 0, PM_PLAY_ON, false, POS_C, 2.35f, -2.35f},
        SlotCase{"CentreD", 0, 0, PM_PLAY_ON, false, POS_D, 1.175f, 2.35f},
        SlotCase{"CentreLowA", 0, -1, PM_PLAY_ON, false, POS_A, -2.35f, 0.175f},
        SlotCase{"CentreLowAOpponent", 0, -1, PM_PLAY_ON, true, POS_A, -2.9375f, -1},
        SlotCase{"CentreLowB", 0, -1, PM_PLAY_ON, false, POS_B, -1.175f, -1},
        SlotCase{"MidHighA", 2, 5, PM_PLAY_ON, false, POS_A, -0.35f, 5.875f},
        SlotCase{"MidHighC", 2, 4, PM_PLAY_ON, false, POS_C, 4.35f, 1.175f},
        SlotCase{"MidLowB", 2, -5, PM_PLAY_ON, false, POS_B, -0.35f, -5.875f},
        SlotCase{"MidLowD", 2, -4, PM_PLAY_ON, false, POS_D, 4.35f, -1.175f},
        SlotCase{"MidLowC", 2, -4, PM_PLAY_ON, false, POS_C, 3.175f, -5.875f},
        SlotCase{"MidLowerHalfC", 2, -2, PM_PLAY_ON, false, POS_C, 3.175f, -4.35f},
        SlotCase{"MidLowerHalfD", 2, -2, PM_PLAY_ON, false, POS_D, 4.35f, 0.35f},
        SlotCase{"MidAtTheLimitA", 2, 4.7f, PM_PLAY_ON, false, POS_A, 0.825f, 4.7f},
        SlotCase{"JustBeforeDefence", -5.87f, 0, PM_PLAY_ON, false, POS_A, -7.045f, 0},
        // attack
        SlotCase{"AttackEdgeA", 5.875f, 1, PM_PLAY_ON, false, POS_A, 4.465f, 1.5875f},
        SlotCase{"AttackLowB", 7, -1, PM_PLAY_ON, false, POS_B, 5.59f, -1.5875f},
        SlotCase{"AttackC", 7, 1, PM_PLAY_ON, false, POS_C, 7.6375f, -1.35f},
        SlotCase{"AttackHighC", 7, 4, PM_PLAY_ON, false, POS_C, 7.6375f, 0},
        SlotCase{"AttackLowD", 7, -4, PM_PLAY_ON, false, POS_D, 7.6375f, 0},
        SlotCase{"AttackHighA", 7, 5, PM_PLAY_ON, false, POS_A, 4.65f, 5.875f},
        // deep attack
        SlotCase{"DeepPlayOnC", 9, 0, PM_PLAY_ON, false, POS_C, 7.59f, -1.5275f},
        SlotCase{"DeepPlayOnD", 9, 0, PM_PLAY_ON, false, POS_D, 7.59f, 1.5275f},
        SlotCase{"DeepOtherModeC", 9, 0, PM_OUR_KICK_IN, false, POS_C, 7.05f, -1.7625f},
        SlotCase{"DeepOtherModeD", 9, 0, PM_OUR_FREE_KICK, false, POS_D, 7.05f, 1.7625f},
        SlotCase{"DeepWideC", 9, 3, PM_PLAY_ON, false, POS_C, 7.05f, 1.2375f},
        SlotCase{"DeepA", 8.225f, 1, PM_PLAY_ON, false, POS_A, 5.875f, 2.175f},
        SlotCase{"DeepHighB", 9, 4, PM_PLAY_ON, false, POS_B, 5.875f, 2.35f},
        SlotCase{"DeepLowA", 9, -4, PM_PLAY_ON, false, POS_A, 5.875f, -2.35f},
        // defence
        SlotCase{"DefenceEdgeA", -5.875f, 1, PM_PLAY_ON, false, POS_A, -7.05f, 1},
        SlotCase{"DefenceHighB", -7, 3, PM_PLAY_ON, false, POS_B, -7.05f, 1.175f},
        SlotCase{"DefenceLowA", -7, -3, PM_PLAY_ON, false, POS_A, -7.05f, -1.175f},
        SlotCase{"DefenceC", -7, 2, PM_PLAY_ON, false, POS_C, -4.65f, -1.175f},
        SlotCase{"DeepDefenceC", -9, 2, PM_PLAY_ON, false, POS_C, -5.875f, -1.175f},
        SlotCase{"DeepDefenceD", -9, 2, PM_PLAY_ON, false, POS_D, -5.875f, 2.35f},
        SlotCase{"DefenceLowD", -7, -2, PM_PLAY_ON, false, POS_D, -4.65f, 1.175f},
        SlotCase{"DefenceMiddleD", -7, 0.5f, PM_PLAY_ON, false, POS_D, -4.65f, 2.85f},
        SlotCase{"DefenceLowerHalfB", -7, -1, PM_PLAY_ON, false, POS_B, -7.05f, -1}),
    [](const ::testing::TestParamInfo<SlotCase>& info) { return std::string(info.param.name); });

TEST(SlotTargets, BallNotSeenMeansTheOwnPosition)
{
    ResetParser();
    WorldModel w;
    w.myCoordinate = Vector3(-2, 3, 0.47f);
    w.cycleStartBallCoordinate = Vector3(0, 0, 0);
    // Without a ball sighting every slot target is the robot's own coordinate, height included.
    for (Position slot : {POS_A, POS_B, POS_C, POS_D})
        EXPECT_EQ(w.GetPositionCoordinate(slot), Vector3(-2, 3, 0.47f));
}

class SlotHolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetParser();
        BallInView();
        w.RecordFlagSenseMsg();
        w.currentGameMode = PM_PLAY_ON;
        w.cycleStartBallCoordinate = Vector3(0, 0, 0);
        // Number 1 makes the robot the goalie, whose ranking the holder tests use unless they
        // change myNumber.
        w.myNumber = 1;
    }
    void Mate(int n, float x, float y)
    {
        // Only numbers 1 to 9 get a stored coordinate; others, such as 10, are added as a sighting
        // alone.
        messageParser.teammateVisionMap[static_cast<VisionObject>(VO_PTM1 + n - 1)] = Robot(n, Sight(5, 10, -3));
        if (n >= 1 && n <= 9)
            w.newAverageTeammateCoordinates[n - 1] = Vector3(x, y, 0);
    }
    WorldModel w;
};

TEST_F(SlotHolders, NoTeammateInView)
{
    // Each slot letter is followed by N when no teammate holds it.
    EXPECT_EQ(w.FormationSituation(), "ANBNCNDN");
}

TEST_F(SlotHolders, GoalieAssignsEachSlotOnce)
{
    // Targets with the ball at (0, 0): A (-1.175, 0), B (-2.35, -1.175), C (2.35, -2.35), D (1.175, 2.35).
    Mate(4, -1.2f, 0.3f);
    Mate(7, 2.5f, -2);
    Mate(3, -2.4f, -1.1f);
    // 3 and 4 both qualify for A; 4 lies nearer the ranking point (-3.525, 2.35) and
    // takes A, which leaves B to 3.
    EXPECT_EQ(w.FormationSituation(), "A4B3C7DN");
    EXPECT_EQ(w.GetPositionANumber(), 4);
    EXPECT_EQ(w.GetPositionBNumber(), 3);
    EXPECT_EQ(w.GetPositionCNumber(), 7);
    // An empty slot reads 0 from its getter, where FormationSituation writes N.
    EXPECT_EQ(w.GetPositionDNumber(), 0);
}

TEST_F(SlotHolders, GoalieRanksByTheDistanceToThePointBeyondTheSlot)
{
    // Both qualify for A; the one nearer (-3.525, 2.35) wins.
    Mate(5, -1.175f, 0.5f);
    Mate(6, -2.5f, 1.5f);
    EXPECT_TRUE(w.WhetherTeammateStandNorthwestToBall());
    // Distances to (-3.525, 2.35): about 2.99 for number 5 and about 1.33 for number 6.
    EXPECT_EQ(w.GetPositionANumber(), 6);
}

TEST_F(SlotHolders, GoalieSkipsItselfAndTheVanguard)
{
    Mate(1, -1.175f, 0);
    Mate(8, -1.175f, 0);
    w.vanguardNumberByVision = 8;
    // 1 is the robot itself and 8 is the vanguard named by vision, so neither may hold A and the
    // slot stays empty.
    EXPECT_FALSE(w.WhetherTeammateStandNorthwestToBall());
    EXPECT_EQ(w.GetPositionANumber(), 0);
}

TEST_F(SlotHolders, TiesKeepTheLowerNumber)
{
    Mate(6, -1.175f, 0.5f);
    Mate(2, -1.175f, 0.5f);
    EXPECT_TRUE(w.WhetherTeammateStandNorthwestToBall());
    // Both stand on the same spot, so their distances tie and 2 keeps A even though 6 was added
    // first.
    EXPECT_EQ(w.GetPositionANumber(), 2);
}

TEST_F(SlotHolders, FrontSlotsWidenInTheAttack)
{
    w.cycleStartBallCoordinate = Vector3(7, 1, 0); // C target (7.6375, -1.35)
    Mate(9, 7.6375f + 3, -1.35f);
    EXPECT_TRUE(w.WhetherTeammateStandSoutheastToBall());
    // In the attack band a mate 3 m past the target in x still qualifies for C.
    EXPECT_EQ(w.GetPositionCNumber(), 9);
    // The holder is reset by hand so the next check starts with C free.
    w.positionCNumber = 0;
    w.cycleStartBallCoordinate = Vector3(5, 1, 0); // midfield: C target (7.35, -1.35)
    Mate(9, 7.35f + 3, -1.35f);
    EXPECT_TRUE(w.WhetherTeammateStandSoutheastToBall()); // still close in y and not behind by 3.525
    Mate(9, 7.35f + 3, 1);
    // At y 1, which is 2.35 from the target's -1.35, the mate no longer qualifies.
    EXPECT_FALSE(w.WhetherTeammateStandSoutheastToBall());
}

TEST_F(SlotHolders, BallNotSeenUsesTheOwnPositionAsTarget)
{
    messageParser.visionSenseMap.clear();
    w.myCoordinate = Vector3(-9, 0, 0.47f);
    Mate(2, -8.5f, 0.3f);
    // With the ball out of view the A target is the robot's own spot (-9, 0), so a mate at (-8.5,
    // 0.3) qualifies.
    EXPECT_TRUE(w.WhetherTeammateStandNorthwestToBall());
    EXPECT_EQ(w.GetPositionANumber(), 2);
}

TEST_F(SlotHolders, FieldPlayerTestsTheDisplacementFromTheBall)
{
    w.myNumber = 5;
    Mate(5, -2, 0);   // the own robot is never a holder
    Mate(3, -3, 1);   // behind the ball: A and B
    Mate(7, 2, -1);   // ahead, right: C
    Mate(8, 1.5f, 1.5f); // ahead, left: D (and also C? d.y 1.5 > 0.99875: no)
    // Number 3 holds both A and B, unlike the goalie's assignment of each slot to a different
    // teammate.
    EXPECT_EQ(w.FormationSituation(), "A3B3C7D8");
}

TEST_F(SlotHolders, TwoDigitNumbersAreWrittenInFull)
{
    Mate(10, -1.175f, 0);
    EXPECT_TRUE(w.WhetherTeammateStandNorthwestToBall());
    // The number is written in full decimal, so "A10" takes three characters.
    EXPECT_EQ(w.FormationSituation().substr(0, 3), "A10");
}

struct InWayCase {
    const char* name;
    Vector3 teammate, destination;
    float angle;
};

class TeammateInTheWay : public ::testing::TestWithParam<InWayCase> {};

TEST_P(TeammateInTheWay, AngleAtTheOwnPosition)
{
    ResetParser();
    WorldModel w;
    // The result is the angle in degrees at the own position between teammate and destination; the
    // rows expect 90 when the teammate is farther than the destination, stands on the own spot, or
    // in DestinationReached, and z parts play no part.
    const float a = w.WhetherTeammateInMyWayToDestination(GetParam().teammate, Vector3(0, 0, 0), GetParam().destination);
    // The finiteness check matters for TeammateOnTheOwnSpot, where the vector to the teammate has
    // zero length.
    EXPECT_TRUE(std::isfinite(a));
    EXPECT_NEAR(a, GetParam().angle, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TeammateInTheWay,
    ::testing::Values(InWayCase{"StraightInTheWay", Vector3(1, 0, 0), Vector3(3, 0, 0), 0},
                      InWayCase{"FortyFiveOff", Vector3(1, 1, 0), Vector3(3, 0, 0), 45},
                      InWayCase{"FartherThanTheDestination", Vector3(4, 0, 0), Vector3(3, 0, 0), 90},
                      InWayCase{"DestinationReached", Vector3(0.1f, 0, 0), Vector3(0.3f, 0, 0), 90},
                      InWayCase{"TeammateOnTheOwnSpot", Vector3(0, 0, 0), Vector3(3, 0, 0), 90},
                      InWayCase{"HeightIgnored", Vector3(1, 0, 5), Vector3(3, 0, -1), 0}),
    [](const ::testing::TestParamInfo<InWayCase>& info) { return std::string(info.param.name); });
