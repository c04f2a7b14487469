#ifndef MOTION_READDATA_H
#define MOTION_READDATA_H

#include <string>

#include "motion/angle.h"
#include "util/Geometry.h"

// Turns a target pose into one cycle of speed commands for all 22 joints
// (proportional, segment-wise interpolation, or replayed per-cycle speeds)
// and keeps the head-yaw target of the key-frame motions (ball tracking and
// a side-to-side sweep while the ball is out of view).
//
// Joint index order used by segmentDelta and the joint table:
// 0 he1, 1 he2, 2..5 lae1..lae4, 6..9 rae1..rae4, 10..15 lle1..lle6, 16..21 rle1..rle6.
class ReadData
{
public:
    static const int kJointCount = 22;

    bool headSweepNegative = false;   // sweep towards -120 (true) or +120 (false)
    bool headSearching = false;       // ball lost at the last head scan; sweeping
    bool segmentRestart = false;      // next ReadData_Count starts a new segment
    int segmentCycle = 0;             // calls made in the current segment
    float segmentDelta[kJointCount] = {}; // degrees, target - measured at segment start
    float headYawTarget = 0;          // degrees

    ReadData();

    // Proportional control towards the pose; head pitch -45, head yaw to the scan target.
    std::string ReadDataA(Angle pose, float gain);
    // One step of an n-cycle interpolation towards the pose.
    std::string ReadData_Count(Angle pose, int n);
    // The pose read as speeds in degrees per cycle.
    std::string ReadData_MaxSpeed(Angle pose);
    std::string AllStop();
    std::string AllStopExceptHead();
    void TurnHeadToFocusBall();
    void ReadData_Add(Angle delta, Angle& pose);
    float approximate(float x);

    // Older command forms, kept with the class; no live path calls them.
    std::string ReadDataA(Angle pose);
    std::string ReadDataA(Angle pose, float gain, float a, float b, float c, float d);
    std::string AdjustByMaxSpeed(Angle pose);
    void AdjustParameter(float& x);
    std::string ReadDataMax(Angle pose);
    Vector3 approximate(Vector3 v);
};

extern ReadData readDataToStr;

#endif
