/*
 * Entry points of the key-frame player that use no schedule table, plus the counter reset that
 * starts a schedule. SetTimeCounter also tells readDataToStr to begin a new segment with a centred
 * head target. It records whether the start was below 0, which some schedule rows test.
 */
#include "motion/basicMotion.h"

#include "motion/posetables.h"
#include "motion/readdata.h"

BasicMotion::BasicMotion()
{
    timeCounter = 0;
    startedNegative = false;
}

void BasicMotion::SetTimeCounter(int c)
{
    timeCounter = c;
    readDataToStr.segmentRestart = true;
    readDataToStr.headYawTarget = 0;
    startedNegative = c < 0;
}

std::string BasicMotion::StopAllMotion()
{
    return readDataToStr.AllStop();
}

std::string BasicMotion::InitStandUpPose()
{
    readDataToStr.TurnHeadToFocusBall();
    return readDataToStr.ReadDataA(aStartWalk[1], 3);
}

std::string BasicMotion::DealFallingDown(int kind)
{
    // [6] holds every joint, [5] swings the left arm out, [4] the right arm.
    if (kind == FGM_STOP)
        return readDataToStr.ReadData_MaxSpeed(preventFallDown_FORWARD[6]);
    if (kind == FGM_LEFT_ARM)
        return readDataToStr.ReadData_MaxSpeed(preventFallDown_FORWARD[5]);
    return readDataToStr.ReadData_MaxSpeed(preventFallDown_FORWARD[4]);
}
