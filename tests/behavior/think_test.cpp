// Play modes and placement: who is beamed where and when, and what each play
// mode answers.
#include "scene.h"

namespace {

// Each row is a player number and the beam it should send before kick-off; an empty string means
// no beam, and the test then expects a count of zero.
struct BeamCase {
    int number;
    const char* beforeKickOff; // "" when the number has no kick-off beam
};

// Only numbers 2 to 6 have a kick-off beam; numbers 1, 7, 9 and 11 send none.
const BeamCase kKickOffCases[] = {
    {1, ""},
    {2, "(beam -0.38 0 0)"},
    {3, "(beam -0.8225 -3.525 0)"},
    {4, "(beam -0.8225 3.525 0)"},
    {5, "(beam -1.7625 -1.175 0)"},
    {6, "(beam -1.7625 1.175 0)"},
    {7, ""},
    {9, ""},
    {11, ""},
};

// Each row is a number and the placement beam expected first in the answer after a goal.
struct PlacementCase {
    int number;
    const char* beam;
};

// Numbers 0, 12 and -1 expect the same beam as number 0, so numbers outside 1 to 11 share one
// placement.
const PlacementCase kPlacementCases[] = {
    {0, "(beam -6 8 0)"},       {1, "(beam -9.9875 0 0)"}, {2, "(beam -1.7 0 0)"},
    {3, "(beam -0.3 2.5 0)"},   {4, "(beam -0.3 -2.5 0)"}, {5, "(beam -4.6 1 0)"},
    {6, "(beam -4.6 -1 0)"},    {7, "(beam -6 0 0)"},      {8, "(beam -8 1 0)"},
    {9, "(beam -8 -1 0)"},      {10, "(beam -7 3 0)"},     {11, "(beam -7 -3 0)"},
    {12, "(beam -6 8 0)"},      {-1, "(beam -6 8 0)"},
};

class Think : public Scene
{
public:
    // Only the play mode is changed; the world model is used as it stands.
    std::string Cycle(int playMode)
    {
        wm.currentGameMode = playMode;
        return b.Think();
    }
};

} // namespace

// Before kick-off on the left side, numbers 2 to 6 beam on the first cycle only; the beam leads
// the answer, and every cycle still carries all joint commands.
TEST_F(Think, BeforeKickOffOnTheLeftNumbersTwoToSixBeamOnceThenOnlyStand)
{
    for (const BeamCase& c : kKickOffCases) {
        SCOPED_TRACE(c.number);
        // A fresh behavior resets the one-shot beam flags for each number.
        b = SoccerbotBehavior();
        wm.myNumber = c.number;
        const std::string first = Cycle(PM_BEFORE_KICK_OFF);
        const std::string expected = c.beforeKickOff;
        EXPECT_EQ(first.substr(0, expected.size()), expected);
        EXPECT_EQ(CountOf(first, "(beam"), expected.empty() ? 0 : 1);
        EXPECT_TRUE(HasAllJointCommands(first));
        // Fifty more cycles in the same mode must send no further beam.
        for (int i = 0; i < 50; ++i) {
            const std::string later = Cycle(PM_BEFORE_KICK_OFF);
            ASSERT_EQ(CountOf(later, "(beam"), 0);
            ASSERT_TRUE(HasAllJointCommands(later));
        }
        EXPECT_EQ(SayText(first), "");
    }
}

// On the right side or an unknown side, no number beams before kick-off.
TEST_F(Think, BeforeKickOffOnTheRightOrUnknownSideNobodyIsBeamed)
{
    for (int side : {TI_RIGHT, TI_NONE}) {
        for (int number = 1; number <= 11; ++number) {
            // Each pair of side and number starts from a fresh behavior.
            b = SoccerbotBehavior();
            wm.myTeamIndex = side;
            wm.myNumber = number;
            const std::string answer = Cycle(PM_BEFORE_KICK_OFF);
            EXPECT_EQ(CountOf(answer, "(beam"), 0) << "side " << side << " number " << number;
            EXPECT_TRUE(HasAllJointCommands(answer));
        }
    }
}

// An own goal places every number by the table once; a play-on cycle re-arms the placement for the
// next goal.
TEST_F(Think, OwnGoalPlacesEveryNumberByTheTableOncePerStoppage)
{
    for (const PlacementCase& c : kPlacementCases) {
        SCOPED_TRACE(c.number);
        b = SoccerbotBehavior();
        wm.myNumber = c.number;
        // A goal before any play-on still places the player (the flag starts set).
        const std::string first = Cycle(PM_OUR_GOAL);
        // Comparing a prefix as long as the expected beam checks that the beam leads the answer.
        EXPECT_EQ(first.substr(0, std::string(c.beam).size()), c.beam);
        EXPECT_EQ(CountOf(first, "(beam"), 1);
        EXPECT_TRUE(HasAllJointCommands(first));
        // The second goal cycle of the same stoppage sends no beam.
        EXPECT_EQ(CountOf(Cycle(PM_OUR_GOAL), "(beam"), 0);
        // Play goes on, then the next goal places the player again.
        Cycle(PM_PLAY_ON);
        // Play-on sets beamNeeded again, as PlayOnClearsThePlacementFlags checks.
        EXPECT_EQ(CountOf(Cycle(PM_OUR_GOAL), "(beam"), 1);
    }
}

// After an opponent goal, on either side, numbers 2 to 6 send the placement beam followed by their
// kick-off beam, while 1 and 8 send only the placement.
TEST_F(Think, OpponentGoalSendsPlacementThenKickOffBeamForNumbersTwoToSix)
{
    const struct {
        int number;
        const char* beams;
    } cases[] = {
        {1, "(beam -9.9875 0 0)"},
        {2, "(beam -1.7 0 0)(beam -0.35 0 0)"},
        {3, "(beam -0.3 2.5 0)(beam -0.8225 -3.525 0)"},
        {4, "(beam -0.3 -2.5 0)(beam -0.8225 3.525 0)"},
        {5, "(beam -4.6 1 0)(beam -1.7625 -1.175 0)"},
        {6, "(beam -4.6 -1 0)(beam -1.7625 1.175 0)"},
        {8, "(beam -8 1 0)"},
    };
    for (int side : {TI_LEFT, TI_RIGHT}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.number);
            b = SoccerbotBehavior();
            wm.myTeamIndex = side;
            wm.myNumber = c.number;
            const std::string first = Cycle(PM_THEIR_GOAL);
            const std::string beams = c.beams;
            EXPECT_EQ(first.substr(0, beams.size()), beams);
            EXPECT_TRUE(HasAllJointCommands(first));
            const std::string second = Cycle(PM_THEIR_GOAL);
            EXPECT_EQ(CountOf(second, "(beam"), 0);
        }
    }
}

// The kick-off beam already sent before kick-off is not sent again by the opponent-goal cycle
// until play-on clears it.
TEST_F(Think, KickOffBeamAfterBeforeKickOffIsNotRepeatedByTheOpponentGoalUntilPlayOn)
{
    wm.myNumber = 3;
    EXPECT_EQ(CountOf(Cycle(PM_BEFORE_KICK_OFF), "(beam"), 1);
    // Same stoppage: the kick-off beam of number 3 is already out.
    const std::string goal = Cycle(PM_THEIR_GOAL);
    // 17 is the length of "(beam -0.3 2.5 0)", number 3's placement, which comes with no kick-off
    // beam after it.
    EXPECT_EQ(goal.substr(0, 17), "(beam -0.3 2.5 0)");
    EXPECT_EQ(CountOf(goal, "(beam"), 1);
    Cycle(PM_PLAY_ON);
    // Play-on cleared the sent flags, so number 3 beams again before the next kick-off.
    EXPECT_EQ(CountOf(Cycle(PM_BEFORE_KICK_OFF), "(beam"), 1);
}

// Both goal modes reset the same state: the gait restart request, the head angle, the shot flags,
// splitsActive and goalieRingIndex. Each state is set dirty before the cycle.
TEST_F(Think, GoalCycleRestartsTheGaitCentresTheHeadAndResetsShotAndSplits)
{
    for (int mode : {PM_OUR_GOAL, PM_THEIR_GOAL}) {
        newWalk.initRequested = false;
        newWalk.SetTurnHeadAngle(80);
        b.strikerCanShoot = true;
        b.readyToShoot = true;
        b.shootKickStarted = true;
        b.splitsActive = true;
        b.goalieRingIndex = 4;
        Cycle(mode);
        EXPECT_TRUE(newWalk.initRequested);
        EXPECT_FLOAT_EQ(newWalk.turnHeadAngle, 0);
        EXPECT_FALSE(b.strikerCanShoot || b.readyToShoot || b.shootKickStarted);
        EXPECT_FALSE(b.splitsActive);
        EXPECT_EQ(b.goalieRingIndex, 0);
    }
}

TEST_F(Think, GameOverStopsEveryJoint)
{
    const std::string answer = Cycle(PM_GAME_OVER);
    EXPECT_EQ(answer, basicMotion.StopAllMotion());
    EXPECT_TRUE(HasAllJointCommands(answer));
    // The answer is expected to hold " 0)" 22 times, one for each joint.
    EXPECT_EQ(CountOf(answer, " 0)"), 22);
}

// During the opponent kick-off only number 2 plays: it becomes the vanguard and speaks. The others
// answer a stop with no role strategy.
TEST_F(Think, DuringTheOpponentKickOffOnlyNumberTwoPlays)
{
    wm.myNumber = 2;
    const std::string two = Cycle(PM_THEIR_KICK_OFF);
    EXPECT_EQ(b.myRole, ROLE_VANGUARD);
    EXPECT_NE(SayText(two), "");

    for (int number : {1, 3, 4, 9}) {
        b = SoccerbotBehavior();
        wm.myNumber = number;
        const std::string answer = Cycle(PM_THEIR_KICK_OFF);
        EXPECT_EQ(SayText(answer), "") << number;
        EXPECT_TRUE(HasAllJointCommands(answer));
        EXPECT_EQ(b.decisionMotion, DM_STOP_ALL_MOTION) << "no role strategy ran";
    }
}

TEST_F(Think, DuringTheOpponentKickOffALyingPlayerStandsUpAndAFallingOneStops)
{
    wm.myNumber = 4;
    // Lying and falling, on the back.
    b.fallenDown = true;
    b.fallingDown = true;
    wm.myFallDirection = FD_BACKWARD;
    const std::string lying = Cycle(PM_THEIR_KICK_OFF);
    EXPECT_FALSE(b.fallingDown);
    EXPECT_TRUE(b.recoverBackward);
    // A counter of 1 means the stand-up motion is on its first step.
    EXPECT_EQ(basicMotion.GetTimeCounter(), 1) << "the stand-up from the back has begun";
    EXPECT_TRUE(HasAllJointCommands(lying));

    b = SoccerbotBehavior();
    // Only falling now, not lying.
    b.fallingDown = true;
    // Still rotating: the lying test does not report rest yet.
    messageParser.gyroRates.x = 300;
    for (int i = 0; i < 24; ++i)
        wm.UpdateLastCyclesAverageGYR();
    // A falling robot that is not yet at rest is expected to answer with exactly the stop of every
    // joint.
    EXPECT_EQ(Cycle(PM_THEIR_KICK_OFF), basicMotion.StopAllMotion());
}

TEST_F(Think, PlayModesWithoutTheirOwnRuleRunTheRoleStrategy)
{
    // Modes with no rule of their own, including the unknown 42, are expected to fall through to
    // the role strategy, where number 2 speaks as the vanguard.
    for (int mode : {int(PM_NONE), int(PM_OUR_KICK_OFF), int(PM_THEIR_FREE_KICK), int(PM_UNUSED_10), 42}) {
        b = SoccerbotBehavior();
        wm.myNumber = 2;
        const std::string answer = Cycle(mode);
        EXPECT_NE(SayText(answer), "") << mode << ": the vanguard speaks";
    }
}

TEST_F(Think, PlayOnClearsThePlacementFlags)
{
    // The flags are set to the opposite of what play-on leaves them.
    b.beamNeeded = false;
    for (bool& sent : b.kickOffBeamSent)
        sent = true;
    Cycle(PM_PLAY_ON);
    EXPECT_TRUE(b.beamNeeded);
    for (bool sent : b.kickOffBeamSent)
        EXPECT_FALSE(sent);
}

// One Refresh is expected to copy each world-model value set here into its field in b.
TEST_F(Think, CacheCopiesTheWorldModelOncePerCycle)
{
    LocaliseAt(1.5f, -2, 30);
    BallAt(3, 1);
    SeeBall(1.8f, 12);
    wm.myBodyAngleToBall = 17;
    wm.lastCyclesAverageBallGoalToXAxisAngle = -8;
    wm.lastCyclesAverageBallMeXDifference = 1.5f;
    wm.lastCyclesAverageHorizontalTurnHeadAngle = 4;
    messageParser.jointSenseMap[JID_HJ1].angle = 22;
    Refresh();
    EXPECT_FLOAT_EQ(b.myDistanceToBall, 1.8f);
    EXPECT_FLOAT_EQ(b.myBodyAngleToBall, 17);
    EXPECT_EQ(b.myCoordinate, Vector3(1.5f, -2, 0));
    EXPECT_EQ(b.myPosition, b.myCoordinate);
    EXPECT_EQ(b.ballCoordinate, Vector3(3, 1, 0));
    EXPECT_EQ(b.ballPosition, b.ballCoordinate);
    EXPECT_FLOAT_EQ(b.myBodyAngleToXAxis, 30);
    EXPECT_FLOAT_EQ(b.averageBallGoalToXAxisAngle, -8);
    EXPECT_EQ(b.currentGameMode, PM_PLAY_ON);
    EXPECT_FLOAT_EQ(b.averageBallMeXDifference, 1.5f);
    // The field length of 21 matches the goal centre at x = -10.5 used by the support tests.
    EXPECT_FLOAT_EQ(b.fieldLength, 21);
    EXPECT_FLOAT_EQ(b.headYawAngle, 22);
    EXPECT_FLOAT_EQ(b.myAngleToBall, 12);
    EXPECT_FLOAT_EQ(b.averageHorizontalTurnHeadAngle, 4);
    // With no opponent seen, the expected closest-opponent distance is 40.
    EXPECT_FLOAT_EQ(b.closestOpponentDistance, 40);
}

// A newly built behavior starts with these flags set, a 5-unit stand-up timer and no head sweep
// direction. Its effector names run from "he1" at index 0 to "rae4" at index 21, which gives 22
// joints.
TEST(ThinkConstruction, DefaultsAndEffectorNames)
{
    SoccerbotBehavior b;
    EXPECT_TRUE(b.motionStartPending);
    EXPECT_TRUE(b.fallDirectionPending);
    EXPECT_TRUE(b.shootControlIdle);
    EXPECT_TRUE(b.headSweepRight);
    EXPECT_TRUE(b.beamNeeded);
    EXPECT_EQ(b.horizonMoveDirection, HMD_NONE);
    EXPECT_EQ(b.decisionMotion, DM_STOP_ALL_MOTION);
    EXPECT_EQ(b.standUpTimer.GetLimitTime(), 5);
    EXPECT_TRUE(b.whetherEnhanceDefence());
    EXPECT_EQ(b.jionts[0].name, "he1");
    EXPECT_EQ(b.jionts[3].name, "rle1");
    EXPECT_EQ(b.jionts[21].name, "rae4");
    b.SetWhetherStriker(true);
    EXPECT_TRUE(b.GetWhetherStriker());
}
