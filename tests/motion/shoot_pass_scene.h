#ifndef TESTS_MOTION_SHOOT_PASS_SCENE_H
#define TESTS_MOTION_SHOOT_PASS_SCENE_H

// The ball and goal posts as the shooting approach and the pass kicks read
// them, on top of the walking fixture; everything set here is restored.
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "motion/basicMotion.h"
#include "walk_fixture.h"

class KickTest : public WalkTest
{
protected:
    void SetUp() override
    {
        WalkTest::SetUp();
        savedDistance = wm.myDistanceToBall;
        savedRecorded = wm.recordedVision;
        savedTeam = wm.myTeamIndex;
        savedAround = messageParser.aroundInfo;
        savedOpponents = messageParser.opponentVisionMap;
        savedHeading = wm.myBodyAngleToXAxis;
        wm.myTeamIndex = TI_LEFT;
        messageParser.aroundInfo = 0;
        messageParser.opponentVisionMap.clear();
        wm.myBodyAngleToXAxis = 0;
    }
    void TearDown() override
    {
        wm.myDistanceToBall = savedDistance;
        wm.recordedVision = savedRecorded;
        wm.myTeamIndex = savedTeam;
        messageParser.aroundInfo = savedAround;
        messageParser.opponentVisionMap = savedOpponents;
        wm.myBodyAngleToXAxis = savedHeading;
        WalkTest::TearDown();
    }

    // The ball at distance d, seen at camera angle b and body angle bb.
    static void Ball(float d, float b, float bb)
    {
        VisionSense sense;
        sense.distance = d;
        sense.theta = b;
        sense.phi = -20;
        messageParser.visionSenseMap[VO_BALL] = sense;
        wm.recordedVision[VO_BALL] = sense;
        wm.myDistanceToBall = d;
        wm.myBodyAngleToBall = bb;
    }

    // A landmark seen this cycle at horizontal angle theta.
    static void See(VisionObject object, float theta, float distance = 5)
    {
        VisionSense sense;
        sense.distance = distance;
        sense.theta = theta;
        sense.phi = 2;
        messageParser.visionSenseMap[object] = sense;
    }

private:
    float savedDistance = 0;
    std::map<VisionObject, VisionSense> savedRecorded;
    int savedTeam = 0;
    int savedAround = 0;
    std::map<VisionObject, PlayerVisionInfo> savedOpponents;
    float savedHeading = 0;
};

// A walk that has really walked to counter c of a left or right swing phase
// (a start step of seven cycles first).
inline NewWalk Walked(bool leftSwings, int c)
{
    NewWalk w;
    w.InitNewWalkData();
    const int cycles = 7 + (leftSwings ? 0 : 8) + c + 1;
    for (int i = 0; i < cycles; ++i) {
        w.updateTime();
        w.preparation();
        w.updatePV();
    }
    return w;
}

// Field-by-field comparison of two whole-body records.
inline ::testing::AssertionResult SameAngles(const Angle& actual, const Angle& expected)
{
    const float Angle::*const slots[22] = {
        &Angle::head1, &Angle::rarm1, &Angle::rarm2, &Angle::rarm3, &Angle::rarm4, &Angle::rleg1,
        &Angle::rleg2, &Angle::rleg3, &Angle::rleg4, &Angle::rleg5, &Angle::rleg6, &Angle::head2,
        &Angle::larm1, &Angle::larm2, &Angle::larm3, &Angle::larm4, &Angle::lleg1, &Angle::lleg2,
        &Angle::lleg3, &Angle::lleg4, &Angle::lleg5, &Angle::lleg6};
    for (int j = 0; j < 22; ++j)
        if (std::fabs(actual.*slots[j] - expected.*slots[j]) > 1e-6f)
            return ::testing::AssertionFailure()
                   << "slot " << j << ": " << actual.*slots[j] << " instead of " << expected.*slots[j];
    return ::testing::AssertionSuccess();
}

#endif
