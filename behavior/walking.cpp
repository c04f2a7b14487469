// Walking to a destination: bending the destination, choosing the speed class
// and the turn, and asking the gait for one cycle.
#include "behavior/agentstrategy.h"

#include <cmath>

#include "behavior/robotlookup.h"

namespace {

bool IsFinite(const Vector3& v)
{
    return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z());
}

} // namespace

std::string SoccerbotBehavior::NEWWALK(Vector3& destination, float& turn, TopSpeed& speed)
{
    // On keepLastWalk or a non-finite input, the previous walk is repeated; because the parameters
    // are references, the caller's variables get the repeated values too.
    if (keepLastWalk || !IsFinite(destination) || !std::isfinite(turn)) {
        destination = lastWalkDestination;
        turn = lastWalkTurn;
    }
    // Records what is actually sent, so the next fallback repeats the last walk given to the gait.
    lastWalkDestination = destination;
    lastWalkTurn = turn;
    return newWalk.CreateWalkGait(destination, turn, speed);
}

bool SoccerbotBehavior::PointBehindOnGoalLine(const Vector3& p, float goalX, float r, Vector3& result)
{
    const double px = p.x();
    const double py = p.y();
    const double g = goalX;
    const double D = g - px;
    // qa, qb and qc are the coefficients of the quadratic in x whose roots are where the line from
    // p through (goalX, 0) meets the circle of radius r around p, and the smaller root is taken;
    // for example, goalX 10, p (4, 8) and r 1 give x 3.4 and y 8.8, one unit from p on the side
    // away from the goal.
    const double qa = py * py + D * D;
    const double qb = 2 * D * py * py - 2 * g * py * py - 2 * px * D * D;
    const double qc = g * g * py * py + px * px * D * D + py * py * D * D - 2 * g * py * py * D -
                      D * D * double(r) * r;
    // The line through the goal centre has no slope when the point lies on
    // the goal line (and no direction at the goal centre itself).
    if (px - g == 0 || qa == 0)
        return false;
    double discriminant = qb * qb - 4 * qa * qc;
    // The discriminant equals 4·qa·r²·D², so it is small only when r or D is; the single root
    // -qb/(2qa) then equals px.
    if (discriminant < 0.01)
        discriminant = 0;
    const double x = (-qb - std::sqrt(discriminant)) / (2 * qa);
    const double m = py / (px - g);
    const double c = py - m * px;
    const double y = m * x + c;
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    result = Vector3(float(x), float(y), 0);
    return true;
}

Vector3 SoccerbotBehavior::WalkToDestinationCoordinate(Vector3 destination)
{
    Vector3 result(0, 0, 0);
    int rank = 1;
    // rank starts at 1, so the player counts as closest to the ball if the call leaves it unset.
    wm.GetMyDistanceToBallSortedIndex(rank);

    if (myRole == ROLE_VANGUARD || rank == 1) {
        // Approach the ball from behind, on the line from the opponent goal centre.
        const float r =
            (averageBallMeXDifference < 0 && wm.GetClosestToBallOpponentDistanceByVision() < 1.175f)
                ? 0.7f
                : 0.25f;
        // The radius grows from 0.25 to 0.7 when averageBallMeXDifference is negative and the
        // nearest seen opponent is within 1.175; if no point is found, walkDestination is reused
        // and NEWWALK repeats the last walk.
        if (!PointBehindOnGoalLine(destination, fieldLength / 2, r, result)) {
            keepLastWalk = true;
            result = walkDestination;
        } else if (destination.x() < myPosition.x() && myDistanceToBall < 0.94f) {
            // The ball lies behind the player: pass it on the side.
            const float e = myPosition.y() - destination.y();
            // With e the player's y minus the destination's, a gap over 0.3 keeps the point at
            // least 0.3 past the ball on the player's side: player y 1 with ball and destination y
            // 0.5 turns point y 0.6 into 0.8; within 0.3, the point goes 0.45 from the player,
            // away from the destination.
            float y = result.y();
            if (e > 0.3f) {
                if (y < ballCoordinate.y() + 0.3f)
                    y = ballCoordinate.y() + 0.3f;
            } else if (e < -0.3f) {
                if (y > ballCoordinate.y() - 0.3f)
                    y = ballCoordinate.y() - 0.3f;
            } else {
                y = destination.y() < myPosition.y() ? myPosition.y() + 0.45f
                                                     : myPosition.y() - 0.45f;
            }
            result.y(y);
        }
    } else {
        result = destination;
        int blocker = 0;
        if (wm.WhetherMyTeammatesBlockMe(blocker)) {
            const Vector3 mate = AverageTeammateCoordinate(blocker);
            const float q = wm.WhetherTeammateInMyWayToDestination(mate, myCoordinate, destination);
            if (std::fabs(q) < 30) {
                // Step around the team-mate, 60 degrees to the left of the line to it.
                const double x1 = myCoordinate.x(), y1 = myCoordinate.y();
                const double x2 = mate.x(), y2 = mate.y();
                // s is the distance to the team-mate; the detour point is placed 0.5875 farther
                // out than that.
                const double s = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
                const double phi = std::atan((y2 - y1) / (x2 - x1));
                const double angle = phi + 1.0471973333333333;
                const Vector3 around(float(x1 + (s + 0.5875) * std::cos(angle)),
                                     float(y1 + (s + 0.5875) * std::sin(angle)), 0);
                if (IsFinite(around)) {
                    result = around;
                } else {
                    keepLastWalk = true;
                    result = walkDestination;
                }
            }
        }
    }

    const float e = wm.GetMyDistanceToDestination(result);
    // The speed class comes from the distance to the final point and is written straight to
    // topSpeed: 0.66 or more is full, 0.5 medium, 0.2 slow, and 0.1 or less minimum.
    if (e >= 0.66f)
        topSpeed = TS_FULL;
    else if (e > 0.3f)
        topSpeed = TS_MEDIUM;
    else if (e > 0.1f)
        topSpeed = TS_SLOW;
    else
        topSpeed = TS_MINIMUM;
    return result;
}

void SoccerbotBehavior::theNewWalkSolutions(Vector3& destination, float& turn, TopSpeed& speed)
{
    (void)speed; // the speed class reaches topSpeed through WalkToDestinationCoordinate
    turnHeadStrategy(0);
    Vector3 asPassed = destination;
    destination = WalkToDestinationCoordinate(destination);
    // The default turn negates the body's angle to the x axis, so a body at 30 gives -30; within
    // 1.0 of the passed destination, with the ball seen and direct localisation, only the listed
    // roles keep it and all others get 0.
    turn = -myBodyAngleToXAxis;
    if (wm.CanSeeTheBall() && wm.CanDoLocalizationDirectly() &&
        wm.GetMyDistanceToDestination(asPassed) <= 1.0f) {
        const bool facesGoal = myRole == ROLE_VICE_VANGUARD_2 || myRole == ROLE_CENTRE_FORWARD ||
                               myRole == ROLE_VICE_CENTRE_FORWARD_1 ||
                               myRole == ROLE_VICE_CENTRE_FORWARD_2;
        turn = facesGoal ? -myBodyAngleToXAxis : 0;
    }
}

float SoccerbotBehavior::CalculateMyDistanceToDestination(Vector3 a, Vector3 b)
{
    // Planar distance with z ignored: (0, 0) to (3, 4) gives 5.
    return std::sqrt((a.x() - b.x()) * (a.x() - b.x()) + (a.y() - b.y()) * (a.y() - b.y()));
}

bool SoccerbotBehavior::EstimateSpeedByTurnAngle()
{
    // A turn over 20 in magnitude holds the speed strategy at minimum speed and returns true;
    // otherwise nothing changes.
    if (std::fabs(turnAngle) > 20) {
        speedStrategy = SS_HOLD;
        topSpeed = TS_MINIMUM;
        return true;
    }
    return false;
}
