#ifndef TESTS_BEHAVIOR_SCENE_H
#define TESTS_BEHAVIOR_SCENE_H

// A controllable match situation for behaviour tests: a fresh behaviour of
// the test's own, and the global parser, world model, walking engine and
// key-frame player reset to a quiet start (the world model cannot be
// re-created, so the members the behaviour reads are reset one by one).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/answers.h"

#include "agent/agent.h"
#include "behavior/agentstrategy.h"
#include "perception/parsemessage.h"
#include "worldmodel/worldmodel.h"

inline void ResetWorldModel()
{
    wm.myNumber = 2;
    wm.myTeamIndex = TI_LEFT;
    wm.currentGameMode = PM_PLAY_ON;
    wm.lastGameMode = PM_PLAY_ON;
    wm.currentGameTime = 0;
    wm.myCoordinate = Vector3(0, 0, 0);
    wm.ballCoordinate = Vector3(0, 0, 0);
    wm.cycleStartBallCoordinate = Vector3(0, 0, 0);
    wm.lastCyclesAverageBallCoordinate = Vector3(0, 0, 0);
    wm.myDistanceToBall = 0;
    wm.myBodyAngleToBall = 0;
    wm.myBodyAngleToXAxis = 0;
    wm.myHeadAngleToXAxis = 0;
    wm.bodyToX = 0;
    wm.canDoLocalizationDirectly = false;
    wm.canDoLocalizationByTwoFlags = false;
    wm.lastCycleLocalizationFlag = VO_F1L;
    wm.myFallDirection = FD_NONE;
    wm.vanguardNumber = 0;
    wm.vanguardFallDown = false;
    wm.vanguardNumberByVision = 0;
    wm.closestToBallTeammateNumber = 0;
    wm.closestToBallTeammateDistance = 40;
    wm.closestToBallOpponentNumber = 0;
    wm.closestToBallOpponentDistance = 40;
    wm.lastCyclesAverageBallGoalToXAxisAngle = 0;
    wm.lastCyclesAverageBallMeXDifference = 0;
    wm.lastCyclesAverageHorizontalTurnHeadAngle = 0;
    wm.recordedVision.clear();
    wm.currentVision.clear();
    wm.recentTeammateSenses.clear();
    wm.playerHeadHighQueues.clear();
    for (int row = 0; row < WorldModel::kPlayerRows; ++row) {
        wm.newTeammateCoordinates[row] = Vector3(0, 0, 0);
        wm.newAverageTeammateCoordinates[row] = Vector3(0, 0, 0);
        wm.newOpponentCoordinates[row] = Vector3(100, 100, 0);
        for (Vector3& sample : wm.lastCyclesTeammateCoordinates[row])
            sample = Vector3(0, 0, 0);
    }
    wm.gyrXQueue->Clean();
    wm.gyrYQueue->Clean();
    wm.footForceZQueue->Clean();
    wm.footForceYQueue->Clean();
}

// A fresh agent for replaying recorded messages: new behaviour, parser, walking
// engine and key-frame players, the world model reset, and the team name the
// replay answers for; the caller sets the number, side and mode it needs.
inline void FreshRecordedAgent(const char* team)
{
    behavior = SoccerbotBehavior();
    messageParser = ParseMessage();
    newWalk = NewWalk();
    basicMotion = BasicMotion();
    passBall = BasicMotion();
    ResetWorldModel();
    agent.SetTeamName(team);
}

class Scene : public ::testing::Test
{
public:
    SoccerbotBehavior b;

    void SetUp() override
    {
        b = SoccerbotBehavior();
        messageParser = ParseMessage();
        basicMotion = BasicMotion();
        newWalk = NewWalk();
        ResetWorldModel();
        StandUpright();
    }

    // This cycle's body sensors: gyroscope rates, the vertical load on each
    // foot and the accelerometer.
    void Sense(float gyrX, float gyrY, float leftFootZ, float rightFootZ, float accY, float accZ)
    {
        messageParser.gyroRates.x = gyrX;
        messageParser.gyroRates.y = gyrY;
        messageParser.footForceMap[FID_LF].force.z = leftFootZ;
        messageParser.footForceMap[FID_RF].force.z = rightFootZ;
        messageParser.acceleration.y = accY;
        messageParser.acceleration.z = accZ;
        wm.UpdateLastCyclesAverageGYR();
        wm.UpdateLastCyclesAverageFRP();
    }

    // A still robot on both feet, with full sensor histories.
    void StandUpright()
    {
        for (int i = 0; i < 24; ++i)
            Sense(0, 0, 22.59f, 22.59f, 0, 9.81f);
    }

    // The ball in this cycle's vision at distance d and camera angle theta,
    // the world model's ball queries answering accordingly.
    void SeeBall(float d, float theta)
    {
        VisionSense sense;
        sense.distance = d;
        sense.theta = theta;
        sense.phi = -20;
        sense.valid = true;
        messageParser.visionSenseMap[VO_BALL] = sense;
        wm.recordedVision[VO_BALL] = sense;
        wm.myDistanceToBall = d;
    }

    void LoseBall() { messageParser.visionSenseMap.erase(VO_BALL); }

    // A team-mate (or opponent) whose head is sighted at (d, theta).
    void SeeTeammate(int number, float d, float theta)
    {
        PlayerVisionInfo info;
        info.number = number;
        info.head.distance = d;
        info.head.theta = theta;
        info.head.phi = -5;
        messageParser.teammateVisionMap[static_cast<VisionObject>(VO_PTM1 + number - 1)] = info;
    }

    void SeeOpponent(int number, float d, float theta)
    {
        PlayerVisionInfo info;
        info.number = number;
        info.head.distance = d;
        info.head.theta = theta;
        info.head.phi = -5;
        messageParser.opponentVisionMap[static_cast<VisionObject>(VO_POP1 + number - 1)] = info;
    }

    // The behaviour's cache as the think step would leave it, from the world model.
    void Refresh() { b.updateLocalVariables(); }

    // Own position and heading, localised directly by two flags this cycle.
    void LocaliseAt(float x, float y, float heading = 0)
    {
        wm.myCoordinate = Vector3(x, y, 0);
        wm.myBodyAngleToXAxis = heading;
        wm.canDoLocalizationDirectly = true;
        wm.canDoLocalizationByTwoFlags = true;
    }

    void BallAt(float x, float y)
    {
        wm.lastCyclesAverageBallCoordinate = Vector3(x, y, 0);
        wm.ballCoordinate = Vector3(x, y, 0);
        wm.cycleStartBallCoordinate = Vector3(x, y, 0);
    }
};

#endif
