#ifndef MOTION_CALCULATEHANDLEBALLCOORDINATE_H
#define MOTION_CALCULATEHANDLEBALLCOORDINATE_H

#include <map>
#include <string>

#include "motion/angle.h"
#include "motion/jointrecords.h"
#include "perception/perceptiontypes.h"
#include "util/Geometry.h"

// Kick approach: plane geometry that places the robot behind the ball on the
// line towards the aim, shifted sideways, and a joint controller that drives
// poses with a two-link leg solution and a correction for command lag.
// No live path uses it.
//
// Implementation by concern:
//   CalculateHandleBallCoordinate.cpp          approach geometry
//   CalculateHandleBallCoordinate_joints.cpp   ReadDataD and its joint histories
class HandleBallCoordinate
{
public:
    typedef JointAngleMap JointMap; // degrees
    static const int kJointCount = 22;

    bool kickFromRight = false; // side chosen by the last FinallyPos
    bool kickFromLeft = false;
    int sentCount = 0;
    JointMap sentJoints[3]; // last commanded targets, oldest first
    int receivedCount = 0;
    JointMap receivedJoints[3]; // last received joint angles, oldest first
    JointMap lagJoints;         // per-joint lag correction
    JointMap lastSentJoints;    // targets of the last ReadDataD
    JointMap currentJoints;     // joint map of the current message
    bool firstCall = true;
    bool lagSuppressed = false;
    int lagSuppressCount = 0;
    float jointDelta[kJointCount] = {}; // by JointID: this call's command, deg per cycle

    HandleBallCoordinate() {}

    // Team frame, x towards the opponent goal, y to the left; me is the world
    // model's position of this robot.
    Vector3 FinallyPos(Vector3 ball, Vector3 aim, float offset);
    // Turn in degrees, -180 to 180, that would face p.
    float NeedturnTheta(Vector3 p);
    // Move both points sideways by d, to the smaller (Right) or larger (Left) y.
    void KickGoalRight(Vector3& p, Vector3& q, float d);
    void KickGoalLeft(Vector3& p, Vector3& q, float d);
    // The point of the line pq equally far from me and from p.
    Vector3 PerpendicularPos(Vector3 p, Vector3 q);

    // One cycle of joint commands: the right foot at (f1, f2) and the left
    // foot at (f3, f4), x forward of and z below the hip; f5 to f16 and the
    // pose give the other targets. restart begins a new lag history.
    std::string ReadDataD(Angle pose, float f1, float f2, float f3, float f4, float f5, float f6,
                          float f7, float f8, float f9, float f10, float f11, float f12, float f13,
                          float f14, float f15, float f16, bool restart);
    void Record_Sended_JointSense();
    void Record_Received_JointSense();
};

extern HandleBallCoordinate handleBall;

#endif
