// Step length, lateral step, bearing of the walk destination and head angle.
#include <cmath>

#include "motion/theNewWalk.h"
#include "worldmodel/worldmodel.h"

namespace {

// Step-length limit of each speed class, m.
const double STEP_LENGTH_LIMIT[4] = {0.16, 0.10, 0.05, 0.01};

// Moves a commanded value towards its target by one step; snaps when close.
// While the two have opposite signs it only steps towards zero.
double Approach(double value, double target, double snap, double step)
{
    if ((value >= 0 && target >= 0) || (value <= 0 && target <= 0)) {
        if (value - target > snap) return value - step;
        if (target - value > snap) return value + step;
        return target;
    }
    if (value > 0 && target < 0) return value - step;
    if (value < 0 && target > 0) return value + step;
    return value; // a target without a value (not a number)
}

// Five-sample ring mean of a head angle; the sample holds the mean while the ball is out of sight.
float UpdateHeadMean(float (&ring)[5], int& point, float sample)
{
    ring[point] = sample;
    point = (point + 1) % 5;
    float sum = 0;
    for (float v : ring) sum += v;
    return sum / 5;
}

} // namespace

void NewWalk::updateBodyAngleToDestination(const Vector3& destination)
{
    const Vector3 me = wm.GetLastCyclesAverageMyCoordinate();
    const Vector3 ball = wm.GetLastCyclesAverageBallCoordinate();
    const float heading = wm.GetBodyToX();
    const Vector3 d = destination;

    if (d == ball) {
        bodyAngleToDestination = wm.GetMyBodyAngleToBall();
        destinationAtOwnPosition = false;
        return;
    }
    const float dy = me.y() - d.y();
    const float dx = me.x() - d.x();
    if (dx == 0 && dy == 0) {
        // No bearing to where the robot already stands: keep the last one and
        // leave the steps as they are this cycle.
        destinationAtOwnPosition = true;
        return;
    }
    destinationAtOwnPosition = false;
    // Straight beside the robot the quotient is infinite and its sign would
    // follow the sign of a zero: take the side the destination lies on.
    const float halfTurn = 1.570796f;
    const float bearing = dx != 0 ? std::atan(dy / dx) : (d.y() > me.y() ? halfTurn : -halfTurn);
    // Not wrapped: behind the robot the bearing runs from 90 to 270 minus the heading.
    const double angle = d.x() >= me.x() ? bearing * 180 / 3.141592 - heading
                                         : bearing * 180 / 3.141592 + 180 - heading;
    bodyAngleToDestination = static_cast<float>(angle);
}

void NewWalk::updateFootLengthWidth(const TopSpeed& speed)
{
    const float a = bodyAngleToDestination;
    if (speed >= TS_FULL && speed <= TS_MINIMUM) {
        const double limit = STEP_LENGTH_LIMIT[speed];
        const double c = currentTopSpeed;
        if (c - limit > 0.005)
            currentTopSpeed = static_cast<float>(c - 0.0025);
        else if (limit - c > 0.005)
            currentTopSpeed = static_cast<float>(c + 0.0025);
        else
            currentTopSpeed = static_cast<float>(limit);
    }
    const double c = currentTopSpeed;

    if (!destinationAtOwnPosition) {
        const double forward = std::cos(a * DEG) * c;
        footLength = static_cast<float>(Approach(footLength, forward, 0.0025, 0.003));
        const float negated = -a;
        const float lateral = static_cast<float>(std::sin(negated * 3.141592 / 180) * c);
        footWidth = static_cast<float>(Approach(footWidth, lateral, 0.0025, 0.00625));
    }

    // Side steps shorten the stride, backwards more than forwards.
    const float w = footWidth;
    if (std::fabs(w) > 0.004) {
        if (footLength < -0.09) {
            const float k = 1 - std::fabs(w);
            footLength = k * footLength;
            footWidth = k * w;
        } else if (footLength > 0.09) {
            const double k = 1 - 0.6 * std::fabs(static_cast<double>(w));
            footLength = static_cast<float>(k * footLength);
            footWidth = static_cast<float>(k * w);
        }
    }
}

void NewWalk::SetTurnHeadAngle(float angle)
{
    if (angle > 120)
        turnHeadAngle = 120;
    else if (angle < -120)
        turnHeadAngle = -120;
    else
        turnHeadAngle = angle;
}

void NewWalk::updateLastCyclesAverageTurnHeadAngle()
{
    static int point = 0;
    const float sample = wm.CanSeeTheBall() ? wm.GetCurrentJointAngle(JID_HJ1)
                                            : GetLastCyclesAverageTurnHeadAngle();
    lastCyclesAverageTurnHeadAngle = UpdateHeadMean(lastCyclesTurnHeadAngles, point, sample);
}

void NewWalk::updateLastCyclesAverageVerticalTurnHeadAngle()
{
    static int point = 0;
    const float sample = wm.CanSeeTheBall() ? wm.GetCurrentJointAngle(JID_HJ2)
                                            : GetLastCyclesAverageVerticalTurnHeadAngle();
    lastCyclesAverageVerticalTurnHeadAngle = UpdateHeadMean(lastCyclesVerticalTurnHeadAngles, point, sample);
}
