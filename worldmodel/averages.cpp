/*
 * Keeps short moving averages of ball, self and head values in fixed rings of 5 samples, or 15 for
 * the angle to the ball. Each update writes one slot and recomputes the mean from the whole ring.
 * The cursor of each ring is a function-local static, shared by every WorldModel object. When
 * there is no fresh observation, most updates feed the current mean back in as the sample, so the
 * average holds roughly steady instead of following stale data.
 */
#include "worldmodel/worldmodel.h"

#include <cmath>

#include "perception/parsemessage.h"

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// Writes one sample into its ring slot; a non-finite sample never enters a ring.
void Put(float* ring, int slot, float sample)
{
    if (std::isfinite(sample))
        ring[slot] = sample;
}

void Put(Vector3* ring, int slot, const Vector3& sample)
{
    if (Finite(sample))
        ring[slot] = sample;
}

// The mean always divides by the full window, so a young ring is pulled towards zero.
float Mean(const float* ring, int window)
{
    // Sums every slot, including slots never written since construction.
    float sum = 0;
    for (int i = 0; i < window; ++i)
        sum += ring[i];
    return sum / window;
}

Vector3 Mean(const Vector3* ring, int window)
{
    Vector3 sum(0, 0, 0);
    for (int i = 0; i < window; ++i)
        sum += ring[i];
    return sum / static_cast<float>(window);
}

// Direction from one point to another in degrees from +x, by the quadrant rule of
// the decision code (3.14 for pi); 0 for the point itself.
float DirectionWithCoarsePi(const Vector3& from, const Vector3& to)
{
    const float dx = to.x() - from.x();
    const float dy = to.y() - from.y();
    if (dx == 0 && dy == 0)
        return 0;
    // With dx = 0 the division gives an infinity and atan returns ±90. For from (0,0) to (-1,-1):
    // atan(1) = 45.02 with 3.14, and subtracting 180 gives about -134.98.
    float g = static_cast<float>(std::atan(dy / dx) * 180 / 3.14);
    // A target to the left needs a half-turn correction, because atan only covers -90 to 90.
    if (from.x() > to.x() && from.y() > to.y())
        g -= 180;
    else if (from.x() > to.x() && from.y() < to.y())
        g += 180;
    return g;
}

} // namespace

void WorldModel::updateLastCyclesAverageBallCoordinate()
{
    // Counts calls over the program's life. slot cycles 0 to 4, so the oldest sample is replaced
    // each time.
    static int point = 0;
    const int slot = point % 5;
    if (CanSeeTheBall()) {
        // A ball that reappears refills the whole ring so that the mean jumps to it.
        if (!ballSeenLastCycle) {
            for (int i = 0; i < 5; ++i)
                Put(lastCyclesBallCoordinates, i, GetBallCoordinate());
        } else {
            Put(lastCyclesBallCoordinates, slot, GetBallCoordinate());
        }
        ballSeenLastCycle = true;
    } else {
        ballSeenLastCycle = false;
        // Replacing the oldest sample with the mean m moves the mean by (m - oldest)/5. With ring
        // 1,1,1,1,6 (mean 2), overwriting the 6 gives 1.2.
        Put(lastCyclesBallCoordinates, slot, GetLastCyclesAverageBallCoordinate());
    }
    ++point;
    lastCyclesAverageBallCoordinate = Mean(lastCyclesBallCoordinates, 5);
}

void WorldModel::updateLastCyclesAverageMyCoordinate()
{
    static int point = 0;
    const int slot = point % 5;
    if (canDoLocalizationByTwoFlags) {
        if (!localizedByTwoFlagsLastCycle) {
            for (int i = 0; i < 5; ++i)
                Put(lastCyclesMyCoordinates, i, GetMyCoordinate());
        } else {
            Put(lastCyclesMyCoordinates, slot, GetMyCoordinate());
        }
        localizedByTwoFlagsLastCycle = true;
    } else {
        localizedByTwoFlagsLastCycle = false;
        // A pose without a two-flag fix is still stored; the only difference is that the ring is
        // not refilled when a fix returns.
        Put(lastCyclesMyCoordinates, slot, GetMyCoordinate());
    }
    ++point;
    lastCyclesAverageMyCoordinate = Mean(lastCyclesMyCoordinates, 5);
}

void WorldModel::updateMyBodyAngleToBall()
{
    // Adds the head pan joint angle to the angle at which the ball is seen, to refer it to the
    // body. A non-finite result keeps the previous value.
    const float angle = GetMyAngleToBall() + GetCurrentJointAngle(JID_HJ1);
    if (std::isfinite(angle))
        myBodyAngleToBall = angle;
}

void WorldModel::updateLastCyclesAverageBallGoalToXAxisAngle()
{
    static int point = 0;
    float sample = GetLastCyclesAverageBallGoalToXAxisAngle();
    // Until the side is known there is no goal to aim at; the mean simply holds.
    if (CanSeeTheBall() && (myTeamIndex == TI_LEFT || myTeamIndex == TI_RIGHT))
        sample = static_cast<float>(std::atan(ballCoordinate.y() / (ballCoordinate.x() - fieldLength / 2)) * 180 / 3.14);
    // The goal is taken to be at x = fieldLength/2 for both team sides. With fieldLength 30 and
    // the ball at (10, 3), atan(3 / -5) gives about -31.
    Put(lastCyclesBallGoalToXAxisAngles, point % 5, sample);
    ++point;
    lastCyclesAverageBallGoalToXAxisAngle = Mean(lastCyclesBallGoalToXAxisAngles, 5);
}

void WorldModel::updateLastCyclesAverageBallMeXYDifference()
{
    static int point = 0;
    float xSample = GetLastCyclesAverageBallMeXDifference();
    float ySample = GetLastCyclesAverageBallMeYDifference();
    if (CanSeeTheBall()) {
        const Vector3 me = GetLastCyclesAverageMyCoordinate();
        // Uses the ball position from the start of the cycle and the averaged own position, not
        // the current fix.
        xSample = cycleStartBallCoordinate.x() - me.x();
        ySample = cycleStartBallCoordinate.y() - me.y();
    }
    Put(lastCyclesBallMeXDifferences, point % 5, xSample);
    Put(lastCyclesBallMeYDifferences, point % 5, ySample);
    ++point;
    lastCyclesAverageBallMeXDifference = Mean(lastCyclesBallMeXDifferences, 5);
    lastCyclesAverageBallMeYDifference = Mean(lastCyclesBallMeYDifferences, 5);
}

void WorldModel::updateLastCyclesAverageHorizontalTurnHeadAngle()
{
    static int point = 0;
    // The pan angle is sampled every cycle, whether or not the ball is visible.
    Put(lastCyclesHorizontalTurnHeadAngles, point % 5, GetCurrentJointAngle(JID_HJ1));
    ++point;
    lastCyclesAverageHorizontalTurnHeadAngle = Mean(lastCyclesHorizontalTurnHeadAngles, 5);
}

void WorldModel::updateLastCyclesAverageBallMeToXAxisAngle()
{
    static int point = 0;
    float sample = GetLastCyclesAverageBallMeToXAxisAngle();
    if (CanSeeTheBall())
        sample = DirectionWithCoarsePi(myCoordinate, ballCoordinate);
    Put(lastCyclesBallMeToXAxisAngles, point % 5, sample);
    ++point;
    lastCyclesAverageBallMeToXAxisAngle = Mean(lastCyclesBallMeToXAxisAngles, 5);
}

void WorldModel::updateLastCyclesAverageBodyToXAngle()
{
    static int point = 0;
    Put(lastCyclesBodyToXAngles, point % 5, GetMyBodyAngleToXAxis());
    ++point;
    lastCyclesAverageBodyToXAngle = Mean(lastCyclesBodyToXAngles, 5);
}

void WorldModel::updateLastCyclesAverageVerticalTurnHeadAngle()
{
    static int point = 0;
    float sample = GetLastCyclesAverageVerticalTurnHeadAngle();
    if (CanSeeTheBall())
        sample = GetCurrentJointAngle(JID_HJ2);
    Put(lastCyclesVerticalTurnHeadAngles, point % 5, sample);
    ++point;
    lastCyclesAverageVerticalTurnHeadAngle = Mean(lastCyclesVerticalTurnHeadAngles, 5);
}

void WorldModel::updateLastCyclesAverageAngleToBall()
{
    static int point = 0;
    if (CanSeeTheBall()) {
        // Unlike the 5-slot rings, losing the ball zeroes the whole 15-slot ring, so the average
        // angle falls to 0 at once.
        Put(lastCyclesAnglesToBall, point % 15, GetMyAngleToBall());
    } else {
        for (float& slot : lastCyclesAnglesToBall)
            slot = 0;
    }
    lastCyclesAverageAngleToBall = Mean(lastCyclesAnglesToBall, 15);
    // The cursor advances after the mean is taken; the mean reads every slot, so the order does
    // not change the result.
    ++point;
}

float WorldModel::GetDestinationMeToXAxisAngle(Vector3 destination) const
{
    return DirectionWithCoarsePi(myCoordinate, destination);
}

float WorldModel::ConvertRadianIntoAngle(float radians)
{
    // Uses 3.141592, so 1 radian gives about 57.2958 degrees.
    return static_cast<float>(static_cast<double>(radians) * 180 / 3.141592);
}
