// Approach geometry: the point behind the ball from which a kick sends it towards the aim.
#include "motion/CalculateHandleBallCoordinate.h"

#include <cmath>

#include "worldmodel/worldmodel.h"

namespace {

// Turns within this band keep the side chosen before, so the approach does not
// flip between the two sides while the ball is nearly straight ahead.
const float kSideBand = 5;

bool Finite(const Vector3& v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y());
}

// Moves p and q by d along the perpendicular of the line pq, to the side that
// the chooser picks from the two candidates of each point.
template <typename Choose>
void ShiftSideways(Vector3& p, Vector3& q, float d, Choose choose)
{
    const float slope = (q.y() - p.y()) / (q.x() - p.x());
    // Points level in x or in y (or equal) leave the line or its perpendicular
    // without a finite slope: both points stay where they are.
    if (!std::isfinite(slope) || slope == 0)
        return;
    const float g = -1 / slope;
    const float h = std::sqrt(g * g + 1);
    for (Vector3* point : {&p, &q}) {
        const Vector3 first(point->x() - d / h, point->y() - g * d / h, point->z());
        const Vector3 second(point->x() + d / h, point->y() + g * d / h, point->z());
        *point = choose(first, second);
    }
}

} // namespace

Vector3 HandleBallCoordinate::FinallyPos(Vector3 ball, Vector3 aim, float offset)
{
    const float turn = NeedturnTheta(ball);
    if (kickFromRight && turn > -kSideBand) {
        KickGoalRight(ball, aim, offset);
    } else if (kickFromLeft && turn < kSideBand) {
        KickGoalLeft(ball, aim, offset);
    } else if (turn > 0) {
        kickFromRight = true;
        kickFromLeft = false;
        KickGoalRight(ball, aim, offset);
    } else {
        kickFromLeft = true;
        kickFromRight = false;
        KickGoalLeft(ball, aim, offset);
    }
    return PerpendicularPos(ball, aim);
}

float HandleBallCoordinate::NeedturnTheta(Vector3 p)
{
    const Vector3 me = wm.GetMyCoordinate();
    float bearing = 90;
    if (me.x() != p.x()) {
        bearing = Rad2Deg(std::atan((p.y() - me.y()) / (p.x() - me.x())));
        if (me.x() > p.x()) {
            if (bearing > 0)
                bearing -= 180;
            else if (bearing < 0)
                bearing += 180;
            else
                bearing = -180;
        }
    }
    float turn = bearing - wm.GetMyAngleToXCoordinate();
    if (turn > 180)
        turn -= 360;
    else if (turn < -180)
        turn += 360;
    return turn;
}

void HandleBallCoordinate::KickGoalRight(Vector3& p, Vector3& q, float d)
{
    ShiftSideways(p, q, d, [](const Vector3& first, const Vector3& second) {
        return first.y() < second.y() ? first : second;
    });
}

void HandleBallCoordinate::KickGoalLeft(Vector3& p, Vector3& q, float d)
{
    ShiftSideways(p, q, d, [](const Vector3& first, const Vector3& second) {
        return first.y() >= second.y() ? first : second;
    });
}

Vector3 HandleBallCoordinate::PerpendicularPos(Vector3 p, Vector3 q)
{
    const Vector3 me = wm.GetMyCoordinate();
    const float meSlope = (p.y() - me.y()) / (p.x() - me.x());
    const float k = (q.y() - p.y()) / (q.x() - p.x());
    // Me level with p in x or y (or standing on it), or p level with q in x,
    // leaves a slope without a finite value: the answer is p itself.
    if (!std::isfinite(meSlope) || meSlope == 0 || !std::isfinite(k))
        return p;
    const float h = -1 / meSlope;
    const float l = (me.y() + p.y()) / 2 - h * (me.x() + p.x()) / 2;
    const float b = q.y() - k * q.x();
    const float x = (l - b) / (k - h);
    const Vector3 result(x, h * x + l, 0);
    // The bisector parallel to the line pq never meets it: p again.
    if (!Finite(result))
        return p;
    return result;
}
