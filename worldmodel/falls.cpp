/*
 * Detects falls from averaged sensors. Gyro and foot-force samples are pushed into queues each
 * cycle, and the fall and stand-up tests read their averages. Each test sets myFallDirection as it
 * decides, so the last test run determines the direction. whetherStandedUp clears the gyro queues
 * once the robot stands, and updateTheBodyBalanceState keeps its own 5-slot rings with hysteresis.
 */
#include "worldmodel/worldmodel.h"

#include <cmath>

#include "perception/parsemessage.h"

namespace {

// A sample that is not a number would poison 24 cycles of means; it is left out.
void Push(Queue& queue, float sample)
{
    if (std::isfinite(sample))
        queue.removedQueue(sample);
}

} // namespace

void WorldModel::UpdateLastCyclesAverageGYR()
{
    const GYRSensor gyr = messageParser.GetGYR();
    // Only the x and y gyro rates are queued; z is not used by the tests.
    Push(*gyrXQueue, gyr.x);
    Push(*gyrYQueue, gyr.y);
}

void WorldModel::UpdateLastCyclesAverageFRP()
{
    const FRPerceptor left = messageParser.GetFRP(FID_LF);
    const FRPerceptor right = messageParser.GetFRP(FID_RF);
    // Both feet are summed, so the tests see total load without regard to which foot carries it.
    Push(*footForceZQueue, left.force.z + right.force.z);
    Push(*footForceYQueue, left.force.y + right.force.y);
}

bool WorldModel::IsFallingDown_test()
{
    const float gx = gyrXQueue->AvrageQueue();
    const float gy = gyrYQueue->AvrageQueue();
    const float fz = footForceZQueue->AvrageQueue();
    const ACCSensor acc = messageParser.GetACC();

    // Feet unloaded and torso not upright.
    if (std::fabs(fz) < 5 && acc.z < 4) {
        // With feet unloaded, the sign of the small residual z force chooses between backward and
        // forward.
        myFallDirection = fz > 0 ? FD_BACKWARD : FD_FORWARD;
        return true;
    }
    // Rates within -80 to 72 on x and within 85 on |y| count as no fall.
    if (!(gx > 72 || std::fabs(gy) > 85 || gx < -80)) {
        myFallDirection = FD_NONE;
        return false;
    }
    // Branches pick the dominant axis. Equal magnitudes match none of them and fall through to
    // false, leaving the direction unchanged. For gx = -100 and gy = -60, x dominates and
    // negative, and gy < -50, so the result is FD_LEFT.
    if (std::fabs(gx) > std::fabs(gy) && gx < 0) {
        myFallDirection = gy < -50 ? FD_LEFT : (gy > 50 ? FD_RIGHT : FD_FORWARD);
        return true;
    }
    if (std::fabs(gx) > std::fabs(gy) && gx > 0) {
        myFallDirection = gy < -35 ? FD_LEFT : (gy > 35 ? FD_RIGHT : FD_BACKWARD);
        return true;
    }
    if (std::fabs(gy) > std::fabs(gx) && gy > 0) {
        myFallDirection = FD_RIGHT;
        return true;
    }
    if (std::fabs(gy) > std::fabs(gx) && gy < 0) {
        myFallDirection = FD_LEFT;
        return true;
    }
    return false;
}

bool WorldModel::IsFallDown_test()
{
    const float gx = gyrXQueue->AvrageQueue();
    const float gy = gyrYQueue->AvrageQueue();
    // Little combined rotation (under 70) is taken as already lying still. The sign of the
    // sideways y force then chooses forward or backward.
    if (std::fabs(gx) + std::fabs(gy) < 70) {
        myFallDirection = footForceYQueue->AvrageQueue() < 0 ? FD_FORWARD : FD_BACKWARD;
        return true;
    }
    return false;
}

bool WorldModel::whetherStandedUp()
{
    // Under 15 of averaged vertical foot force means the robot is not standing yet, so the
    // direction is refreshed from the y acceleration.
    if (std::fabs(footForceZQueue->AvrageQueue()) < 15) {
        myFallDirection = messageParser.GetACC().y < 0 ? FD_FORWARD : FD_BACKWARD;
        return false;
    }
    // The next falling test starts from rest, not from the rotation of the fall.
    gyrXQueue->Clean();
    gyrYQueue->Clean();
    return true;
}

void WorldModel::JudgeFallDirection()
{
    // Only a rate beyond ±200 changes the direction; otherwise the previous direction stays.
    if (averageGYR.x() > 200)
        myFallDirection = FD_BACKWARD;
    else if (averageGYR.x() < -200)
        myFallDirection = FD_FORWARD;
}

void WorldModel::updateTheBodyBalanceState()
{
    // Fills 5-slot rings that are summed below, so both thresholds apply to sums over 5 cycles.
    balanceGyrRing[balanceRingIndex] = averageGYR.mod();
    balanceFootForceRing[balanceRingIndex] = averageLeftFootForce.z() + averageRightFootForce.z();
    // Wraps the index from 4 to 0.
    balanceRingIndex = balanceRingIndex >= 4 ? 0 : balanceRingIndex + 1;
    balanceGyrSum = 0;
    balanceFootForceSum = 0;
    for (int i = 0; i < 5; ++i) {
        balanceGyrSum += balanceGyrRing[i];
        balanceFootForceSum += balanceFootForceRing[i];
    }
    // Hysteresis: danger starts below 200 force with gyro above 250, and ends above 250 force with
    // gyro below 200. Values in between keep the previous state. Force 180 with gyro 300 sets
    // danger.
    if (balanceFootForceSum < 200 && balanceGyrSum > 250)
        bodyInDangerousState = true;
    else if (balanceFootForceSum > 250 && balanceGyrSum < 200)
        bodyInDangerousState = false;
    // Overwrites the direction on every call, using where the feet's centres of pressure lie along
    // y.
    myFallDirection = averageLeftFootCentre.y() + averageRightFootCentre.y() > 0 ? FD_FORWARD : FD_BACKWARD;
}
