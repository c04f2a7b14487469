/*
 * Checks a WorldModel as built and as changed by UpdateWorldModel, which copies side, number, team
 * names, game mode and times from the global messageParser, picks the landmark table by side,
 * carries the ball and vanguard over between cycles and clears the slot numbers. Each test resets
 * the parser, writes parser fields or WorldModel members directly, runs one update or helper and
 * reads the getters. The polar lookup, IsFlag and IsLeftFieldFlag are checked against the parser's
 * vision map and the enum order.
 */
#include <gtest/gtest.h>

#include "agent/agent.h"
#include "wm_test_support.h"

class WorldModelState : public ::testing::Test {
protected:
    void SetUp() override { ResetParser(); }
    WorldModel w;
};

// The last-cycle localisation flag already reads VO_F1L while both current flags are VO_NONE; the
// gyro window starts at 4 samples; opponents start at (100, 100, 0) in both their newest row and
// history column 21, team-mates at the origin.
TEST_F(WorldModelState, StartValuesOfAFreshInstance)
{
    EXPECT_EQ(w.GetCurrentGameMode(), PM_NONE);
    EXPECT_EQ(w.lastGameMode, PM_NONE);
    EXPECT_EQ(w.GetMyTeamIndex(), TI_NONE);
    EXPECT_EQ(w.localizationMethod, LM_NONE);
    EXPECT_EQ(w.localizationFlag1, VO_NONE);
    EXPECT_EQ(w.localizationFlag2, VO_NONE);
    EXPECT_EQ(w.GetLastCycleLocalizationFlag(), VO_F1L);
    EXPECT_EQ(w.GetMyCoordinate(), Vector3(0, 0, 0));
    EXPECT_EQ(w.GetBallCoordinate(), Vector3(0, 0, 0));
    EXPECT_EQ(w.GetMyFallDirection(), FD_NONE);
    EXPECT_EQ(w.gyrSampleCount, 4);
    EXPECT_TRUE(w.objectCoordinates.empty());
    EXPECT_EQ(w.GetMyMiddleGoalCoordinate(), Vector3(0, 0, 0));
    EXPECT_EQ(w.gyrXQueue->capacity, 24);
    EXPECT_EQ(w.footForceYQueue->capacity, 24);
    EXPECT_EQ(w.ballXQueue->capacity, 19);
    EXPECT_EQ(w.ballYQueue->capacity, 19);
    for (float f : w.balanceFootForceRing)
        EXPECT_EQ(f, 56.0f);
    for (int row = 0; row < WorldModel::kPlayerRows; ++row) {
        EXPECT_EQ(w.newOpponentCoordinates[row], Vector3(100, 100, 0));
        EXPECT_EQ(w.opponentPositionHistory[row][21], Vector3(100, 100, 0));
        EXPECT_EQ(w.newTeammateCoordinates[row], Vector3(0, 0, 0));
        EXPECT_EQ(w.teammatePositionHistory[row][0], Vector3(0, 0, 0));
    }
    for (const Player& p : w.teammates) {
        EXPECT_EQ(p.number, 0);
        EXPECT_TRUE(p.teamName.empty());
        EXPECT_EQ(p.distanceToBall, 0);
        EXPECT_EQ(p.distanceToMe, 0);
        EXPECT_FALSE(p.fallen);
    }
    EXPECT_FALSE(w.CanDoLocalizationDirectly());
    EXPECT_FALSE(w.CanDoLocalizationByTwoFlags());
}

// Goal width 2.1 m is what puts the posts at y = ±1.05 in the landmark table below.
TEST_F(WorldModelState, FieldConstants)
{
    EXPECT_FLOAT_EQ(w.GetFieldLength(), 21.0f);
    EXPECT_FLOAT_EQ(w.GetFieldWidth(), 14.0f);
    EXPECT_FLOAT_EQ(w.GetFieldHeight(), 40.0f);
    EXPECT_FLOAT_EQ(w.GetGoalWidth(), 2.1f);
    EXPECT_FLOAT_EQ(w.GetGoalDepth(), 0.6f);
    EXPECT_FLOAT_EQ(w.GetGoalHeight(), 0.8f);
    EXPECT_FLOAT_EQ(w.GetPenaltyLength(), 1.8f);
    EXPECT_FLOAT_EQ(w.GetPenaltyWidth(), 3.9f);
    EXPECT_FLOAT_EQ(w.GetBallRadius(), 0.042f);
}

// 22 aliases, tmmt_1..11 and oppo_1..11, map onto the teammate and opponent objects.
TEST_F(WorldModelState, PlayerAliases)
{
    ASSERT_EQ(w.playerNameToObject.size(), 22u);
    EXPECT_EQ(w.playerNameToObject["tmmt_1"], VO_PTM1);
    EXPECT_EQ(w.playerNameToObject["tmmt_11"], VO_PTM11);
    EXPECT_EQ(w.playerNameToObject["oppo_1"], VO_POP1);
    EXPECT_EQ(w.playerNameToObject["oppo_11"], VO_POP11);
}

// side is written raw into messageParser.myTeamIndex: 1 gives the unmirrored table, 2 and 0 the
// mirrored one.
struct LandmarkCase {
    int side;
    VisionObject landmark;
    float x, y, z;
};

class LandmarkTable : public ::testing::TestWithParam<LandmarkCase> {};

// Left side as the server places the landmarks; every other side, the side not yet
// known included, mirrored through the centre spot.
TEST_P(LandmarkTable, EntryForSide)
{
    // A parameterised test has no fixture SetUp, so it resets the parser itself. Whatever the
    // side, the own middle goal reads (-10.5, 0, 0), so the team frame puts the own goal at
    // negative x.
    ResetParser();
    WorldModel w;
    messageParser.myTeamIndex = GetParam().side;
    w.UpdateWorldModel();
    const Vector3 p = w.GetObjectCoordinate(GetParam().landmark);
    EXPECT_NEAR(p.x(), GetParam().x, 1e-5);
    EXPECT_NEAR(p.y(), GetParam().y, 1e-5);
    EXPECT_NEAR(p.z(), GetParam().z, 1e-5);
    EXPECT_EQ(w.GetMyMiddleGoalCoordinate(), Vector3(-10.5f, 0, 0));
    EXPECT_EQ(w.GetOpponentMiddleGoalCoordinate(), Vector3(10.5f, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Sides, LandmarkTable,
    ::testing::Values(LandmarkCase{1, VO_F1L, -10.5f, 7, 0}, LandmarkCase{1, VO_F2L, -10.5f, -7, 0},
                      LandmarkCase{1, VO_F1R, 10.5f, 7, 0}, LandmarkCase{1, VO_F2R, 10.5f, -7, 0},
                      LandmarkCase{1, VO_G1L, -10.5f, 1.05f, 0.8f}, LandmarkCase{1, VO_G2L, -10.5f, -1.05f, 0.8f},
                      LandmarkCase{1, VO_G1R, 10.5f, 1.05f, 0.8f}, LandmarkCase{1, VO_G2R, 10.5f, -1.05f, 0.8f},
                      LandmarkCase{2, VO_F1L, 10.5f, -7, 0}, LandmarkCase{2, VO_F2L, 10.5f, 7, 0},
                      LandmarkCase{2, VO_F1R, -10.5f, -7, 0}, LandmarkCase{2, VO_F2R, -10.5f, 7, 0},
                      LandmarkCase{2, VO_G1L, 10.5f, -1.05f, 0.8f}, LandmarkCase{2, VO_G2L, 10.5f, 1.05f, 0.8f},
                      LandmarkCase{2, VO_G1R, -10.5f, -1.05f, 0.8f}, LandmarkCase{2, VO_G2R, -10.5f, 1.05f, 0.8f},
                      LandmarkCase{0, VO_F1L, 10.5f, -7, 0}, LandmarkCase{0, VO_G1L, 10.5f, -1.05f, 0.8f},
                      LandmarkCase{0, VO_G2R, -10.5f, 1.05f, 0.8f}));

// One instance switching side: the second update must rebuild the table rather than keep the
// first.
TEST_F(WorldModelState, SideChangeTakesEffectInTheSameCycle)
{
    messageParser.myTeamIndex = TI_LEFT;
    w.UpdateWorldModel();
    EXPECT_FLOAT_EQ(w.GetObjectCoordinate(VO_G1L).x(), -10.5f);
    messageParser.myTeamIndex = TI_RIGHT;
    w.UpdateWorldModel();
    EXPECT_FLOAT_EQ(w.GetObjectCoordinate(VO_G1L).x(), 10.5f);
}

// lastGameMode takes the previous mode only on the next update: PM_NONE after the first,
// PM_BEFORE_KICK_OFF after the second, when IsGameModeChanged turns true.
TEST_F(WorldModelState, UpdateCopiesTheGameState)
{
    messageParser.myTeamIndex = TI_LEFT;
    messageParser.myNumber = 7;
    messageParser.opponentTeamName = "OTHER";
    messageParser.currentGameMode = PM_BEFORE_KICK_OFF;
    messageParser.gameTime = 1.5f;
    messageParser.serverTime = 12.25f;
    w.UpdateWorldModel();
    EXPECT_EQ(w.GetMyTeamIndex(), TI_LEFT);
    EXPECT_EQ(w.GetMyNumber(), 7);
    EXPECT_EQ(w.GetMyOpponentTeamName(), "OTHER");
    EXPECT_EQ(w.GetMyTeamName(), agent.GetTeamName());
    EXPECT_EQ(w.GetCurrentGameMode(), PM_BEFORE_KICK_OFF);
    EXPECT_EQ(w.lastGameMode, PM_NONE);
    EXPECT_FLOAT_EQ(w.GetCurrentGameTime(), 1.5f);
    EXPECT_FLOAT_EQ(w.GetCurrentServerTime(), 12.25f);

    messageParser.currentGameMode = PM_PLAY_ON;
    w.UpdateWorldModel();
    EXPECT_EQ(w.GetCurrentGameMode(), PM_PLAY_ON);
    EXPECT_EQ(w.lastGameMode, PM_BEFORE_KICK_OFF);
    EXPECT_TRUE(w.IsGameModeChanged());
}

// With no ball sighting in the parser the cycle starts from lastCyclesAverageBallCoordinate, and
// the ball coordinate stays there.
TEST_F(WorldModelState, WithoutABallFixTheBallStaysAtTheMeanOfTheCycleStart)
{
    messageParser.myTeamIndex = TI_LEFT;
    w.lastCyclesAverageBallCoordinate = Vector3(1.5f, -2, 0.04f);
    w.UpdateWorldModel();
    EXPECT_EQ(w.cycleStartBallCoordinate, Vector3(1.5f, -2, 0.04f));
    EXPECT_EQ(w.GetBallCoordinate(), Vector3(1.5f, -2, 0.04f));
}

// Slot numbers set beforehand do not survive an update: each update zeroes all four.
TEST_F(WorldModelState, SlotHoldersReadZeroAfterEveryUpdate)
{
    w.positionANumber = 3;
    w.positionBNumber = 4;
    w.positionCNumber = 5;
    w.positionDNumber = 6;
    w.UpdateWorldModel();
    EXPECT_EQ(w.GetPositionANumber(), 0);
    EXPECT_EQ(w.GetPositionBNumber(), 0);
    EXPECT_EQ(w.GetPositionCNumber(), 0);
    EXPECT_EQ(w.GetPositionDNumber(), 0);
}

// The copy depends on a VO_BALL entry in visionSenseMap, not on the parser's vanguard values
// changing: without the entry the getters keep 0 and false, or the last copied 5 and true.
TEST_F(WorldModelState, VanguardIsCopiedOnlyWhenTheBallHasAnEntry)
{
    messageParser.vanguardNumber = 5;
    messageParser.vanguardFallDown = true;
    w.UpdateWorldModel();
    EXPECT_EQ(w.GetVanguardNumber(), 0);
    EXPECT_FALSE(w.IsVanguardFallDown());

    messageParser.visionSenseMap[VO_BALL] = Sight(3, 0, -5);
    w.UpdateWorldModel();
    EXPECT_EQ(w.GetVanguardNumber(), 5);
    EXPECT_TRUE(w.IsVanguardFallDown());

    // The parser's flag changes in a cycle without a ball entry: the copies stay.
    messageParser.visionSenseMap.clear();
    messageParser.vanguardNumber = 8;
    messageParser.vanguardFallDown = false;
    w.UpdateWorldModel();
    EXPECT_EQ(w.GetVanguardNumber(), 5);
    EXPECT_TRUE(w.IsVanguardFallDown());
}

// A sighted object returns its parser entry; an unsighted one returns a zero, invalid VisionSense,
// and the lookup must not insert an entry into the map.
TEST_F(WorldModelState, PolarCoordinateIsACopyOrZeros)
{
    messageParser.visionSenseMap[VO_F1R] = Sight(15, 30, -2);
    EXPECT_FLOAT_EQ(w.GetObjectPolarCoordinate(VO_F1R).theta, 30);
    const VisionSense none = w.GetObjectPolarCoordinate(VO_F2R);
    EXPECT_EQ(none.distance, 0);
    EXPECT_FALSE(none.valid);
    EXPECT_EQ(messageParser.visionSenseMap.count(VO_F2R), 0u);
}

// Walks the enum from VO_F1L to VO_NONE, so it relies on the corner flags and posts coming first,
// through VO_G2R.
TEST_F(WorldModelState, IsFlagIsTrueForCornerFlagsAndPostsOnly)
{
    for (int o = VO_F1L; o <= VO_NONE; ++o)
        EXPECT_EQ(WorldModel::IsFlag(static_cast<VisionObject>(o)), o <= VO_G2R) << o;
    for (int o = VO_F1L; o <= VO_G2R; ++o)
        EXPECT_EQ(WorldModel::IsLeftFieldFlag(static_cast<VisionObject>(o)),
                  o == VO_F1L || o == VO_F2L || o == VO_G1L || o == VO_G2L)
            << o;
}

// The beam coordinate is read from the global agent, not from the parser.
TEST_F(WorldModelState, BeamCoordinateComesFromTheAgent)
{
    w.UpdateMyBeamCoordinate();
    EXPECT_EQ(w.GetMyBeamCoordinate(), agent.GetBeamPos());
}

// The ball entry is skipped in favour of the landmark. G1R at (10.5, 1.05) and the robot at (0.5,
// 1.05) share y, so the landmark is 10 m straight along +x.
TEST_F(WorldModelState, AngleToXCoordinateFromTheFirstLandmarkInTheStore)
{
    messageParser.myTeamIndex = TI_LEFT;
    w.UpdateSoccerFlagCoordinate();
    EXPECT_EQ(w.GetMyAngleToXCoordinate(), 0); // nothing in view: unchanged
    w.myCoordinate = Vector3(0.5f, 1.05f, 0);
    messageParser.visionSenseMap[VO_BALL] = Sight(1, 50, -5);
    messageParser.visionSenseMap[VO_G1R] = Sight(10, 12, -1);
    // The landmark lies straight along +x: a = 0, so the result is its theta.
    EXPECT_NEAR(w.GetMyAngleToXCoordinate(), 12, 1e-4);
}
