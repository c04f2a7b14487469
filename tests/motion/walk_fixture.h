#ifndef TESTS_MOTION_WALK_FIXTURE_H
#define TESTS_MOTION_WALK_FIXTURE_H

#include <cstdlib>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "motion/theNewWalk.h"
#include "perception/parsemessage.h"
#include "worldmodel/worldmodel.h"

// Puts the parser and the world model into a quiet known state: no joint
// reported, ball out of sight and far away, robot at the origin facing +x.
inline void ResetWalkInputs()
{
    messageParser.jointSenseMap.clear();
    messageParser.visionSenseMap.clear();
    messageParser.longHearDelay = false;
    wm.myCoordinate = Vector3(0, 0, 0);
    wm.lastCyclesAverageBallCoordinate = Vector3(9, 9, 0);
    wm.bodyToX = 0;
    wm.myBodyAngleToBall = 0;
}

// Effector name -> commanded speed, read back from a command text.
inline std::map<std::string, float> ParseCommands(const std::string& text)
{
    std::map<std::string, float> out;
    std::size_t pos = 0;
    while ((pos = text.find('(', pos)) != std::string::npos) {
        const std::size_t blank = text.find(' ', pos);
        const std::size_t close = text.find(')', pos);
        if (blank == std::string::npos || close == std::string::npos || blank > close) break;
        out[text.substr(pos + 1, blank - pos - 1)] = std::strtof(text.substr(blank + 1, close - blank - 1).c_str(), nullptr);
        pos = close;
    }
    return out;
}

// Each test starts from ResetWalkInputs and leaves the shared globals (parser,
// world model, link table) as it found them.
class WalkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedJoints = messageParser.jointSenseMap;
        savedVision = messageParser.visionSenseMap;
        savedLateHearing = messageParser.longHearDelay;
        savedMe = wm.myCoordinate;
        savedBall = wm.lastCyclesAverageBallCoordinate;
        savedHeading = wm.bodyToX;
        savedBodyToBall = wm.myBodyAngleToBall;
        for (int j = 0; j < 14; ++j) savedLinks[j] = uLINK[j];
        savedRfoot = Rfoot;
        savedLfoot = Lfoot;
        ResetWalkInputs();
    }
    void TearDown() override
    {
        messageParser.jointSenseMap = savedJoints;
        messageParser.visionSenseMap = savedVision;
        messageParser.longHearDelay = savedLateHearing;
        wm.myCoordinate = savedMe;
        wm.lastCyclesAverageBallCoordinate = savedBall;
        wm.bodyToX = savedHeading;
        wm.myBodyAngleToBall = savedBodyToBall;
        for (int j = 0; j < 14; ++j) uLINK[j] = savedLinks[j];
        Rfoot = savedRfoot;
        Lfoot = savedLfoot;
    }

private:
    std::map<JointID, HingeJointSense> savedJoints;
    std::map<VisionObject, VisionSense> savedVision;
    bool savedLateHearing = false;
    Vector3 savedMe, savedBall;
    float savedHeading = 0, savedBodyToBall = 0;
    u savedLinks[14];
    u savedRfoot, savedLfoot;
};

#endif
