// Centre forwards and linebackers. Each family runs one action for its three
// roles; the roles differ only in the points and thresholds of their rows.
#include "behavior/agentstrategy.h"

#include <cmath>

namespace {

// Forwards support the attack when nearest to the ball and otherwise fall
// back to a defensive point; without a blocking team-mate they end on their
// default point.
struct ForwardRow {
    // The forward heads here when the vanguard is no farther from it than the ball is.
    Vector3 (*defensivePoint)(SoccerbotBehavior& b);
    // The left value is used when this player's y is above the ball's, with the point one metre
    // above the ball. Otherwise the right value is used, one metre below.
    float giveWayLeftX, giveWayRightX; // x beyond the ball when making way for the goalie
    // Unless team-mates block this player, this point replaces every destination chosen earlier in
    // the cycle, including the give-way points.
    Vector3 (*defaultPoint)(SoccerbotBehavior& b);
    // This is true only for the centre forward, which then turns by the body angle to the ball.
    bool facesBallWhenFallingBack;
};

// Linebackers go for the ball and clear it with a pass kick when their attack
// condition holds, and otherwise hold a defensive point.
struct LinebackerRow {
    // When this holds the player chases the ball and clears it with a pass kick. Otherwise it
    // walks to defensivePoint.
    bool (*attacks)(SoccerbotBehavior& b);
    Vector3 (*defensivePoint)(SoccerbotBehavior& b);
};

// The points below take (ball x minus this) times 0.4 or 0.5 as their x.
float HalfField(const SoccerbotBehavior& b) { return b.fieldLength / 2; }

const ForwardRow kCentreForward = {
    [](SoccerbotBehavior& b) {
        const Vector3& B = b.ballCoordinate;
        // Beyond x = -5.875 the player stands between the ball and its goal at half the
        // ball-to-goal distance. Deeper, it goes 4.7 ahead of the ball at half its y. Example:
        // ball (-7, 2) gives (-2.3, 1).
        return B.x() > -5.875f ? b.standBetweenBallAndMyGoal(wm.GetBallToMyGoalDistance() / 2)
                               : Vector3(B.x() + 4.7f, B.y() / 2, 0);
    },
    2.5f, 1.5f,
    [](SoccerbotBehavior& b) {
        const Vector3& B = b.ballCoordinate;
        // Example with fieldLength 20 and ball (5, 1): x = (5 - 10) * 0.4 = -2, giving (-2, 1).
        return Vector3((B.x() - HalfField(b)) * 0.4f, B.y(), 0);
    },
    true,
};

const ForwardRow kViceCentreForward1 = {
    [](SoccerbotBehavior& b) {
        const Vector3& B = b.ballCoordinate;
        // The two vice centre forwards stand two metres to opposite sides of the ball's y.
        return Vector3((B.x() - HalfField(b)) / 2, B.y() + 2.0f, 0);
    },
    2.5f, 2.5f,
    [](SoccerbotBehavior& b) {
        const Vector3& B = b.ballCoordinate;
        return B.x() > -5.875f ? b.standBetweenBallAndMyGoal(wm.GetBallToMyGoalDistance() * 0.6f + 0.94f)
                               : Vector3(B.x() + 5.875f, B.y() / 2, 0);
    },
    false,
};

const ForwardRow kViceCentreForward2 = {
    [](SoccerbotBehavior& b) {
        const Vector3& B = b.ballCoordinate;
        return Vector3((B.x() - HalfField(b)) / 2, B.y() - 2.0f, 0);
    },
    2.5f, 1.5f,
    [](SoccerbotBehavior& b) {
        const Vector3& B = b.ballCoordinate;
        // A ball at or short of x = -5.875 gives a point 7.6375 ahead of it. Example: ball (-7,
        // -2) gives (0.6375, -1).
        if (!(B.x() > -5.875f))
            return Vector3(B.x() + 7.6375f, B.y() / 2, 0);
        const float dG = wm.GetBallToMyGoalDistance();
        float r = dG * 0.56f + 0.94f;
        // Example with fieldLength 20, dG = 6 and ball x = -2: r = 4.3. Since 10 - 4.3 = 5.7
        // exceeds 3.76, r becomes 6 - 3.76 = 2.24.
        if (HalfField(b) - r > 3.76f && B.x() < -1.175f)
            r = dG - 3.76f;
        return b.standBetweenBallAndMyGoal(r);
    },
    false,
};

const LinebackerRow kLinebacker = {
    [](SoccerbotBehavior& b) {
        const Vector3& B = b.ballCoordinate;
        // The linebacker attacks when it is the team-mate nearest the ball and the ball is deep (x
        // below -6.11). It also attacks when the ball is within 0.5 and 30 degrees and lies ahead
        // of myPosition in x.
        return (wm.MyDistanceToBallSmallerThanMyDistanceToAnyTeammate() && B.x() < -6.11f) ||
               (b.myDistanceToBall < 0.5f && std::fabs(b.myBodyAngleToBall) < 30 && B.x() > b.myPosition.x());
    },
    [](SoccerbotBehavior& b) { return b.standBetweenBallAndMyGoal(wm.GetBallToMyGoalDistance() - 1.9975f); },
};

const LinebackerRow kViceLinebacker1 = {
    [](SoccerbotBehavior& b) {
        return wm.MyDistanceToBallSmallerThanMyDistanceToAnyTeammate() && b.ballCoordinate.x() < -2.9375f;
    },
    [](SoccerbotBehavior& b) {
        const float dG = wm.GetBallToMyGoalDistance();
        float r = dG * 0.6f;
        // Example with fieldLength 20, dG = 14 and ball x = -2: r = 8.4. Since 10 - 8.4 = 1.6 is
        // below 2.82, r becomes 14 - 2.82 = 11.18.
        if (HalfField(b) - r < 2.82f && b.ballCoordinate.x() < -1.175f)
            r = dG - 2.82f;
        return b.standBetweenBallAndMyGoal(r);
    },
};

const LinebackerRow kViceLinebacker2 = {
    [](SoccerbotBehavior& b) {
        return wm.MyDistanceToBallSmallerThanMyDistanceToAnyTeammate() && b.ballCoordinate.x() < -1.175f;
    },
    [](SoccerbotBehavior& b) {
        const Vector3& B = b.ballCoordinate;
        // The point follows the ball across the field at nine tenths of its y.
        return Vector3((B.x() - HalfField(b)) * 0.4f, B.y() * 0.9f, 0);
    },
};

// Close to the previous destination: face the ball (or the goal when the ball
// is well off to the side) and run straight at it when the goal is open.
void CloseApproach(SoccerbotBehavior& b)
{
    const float a = b.myBodyAngleToBall;
    const Vector3& B = b.ballCoordinate;
    // Within 45 degrees the player turns by the ball's angle. With an open goal it walks straight
    // at the ball, slowly while the turn exceeds 20 degrees.
    if (std::fabs(a) < 45) {
        b.turnAngle = a;
        if (b.canAttackOppGoal) {
            b.walkDestination = B;
            // Without an open goal, topSpeed is left as it was.
            b.topSpeed = std::fabs(b.turnAngle) > 20 ? TS_MINIMUM : TS_FULL;
        } else {
            b.walkDestination = b.WalkToDestinationCoordinate(B);
        }
    } else {
        // The turn is the gap between the averaged ball-to-goal angle and the heading. Example: 30
        // and 10 give a turn of 20.
        b.turnAngle = b.averageBallGoalToXAxisAngle - b.myBodyAngleToXAxis;
        if (b.canAttackOppGoal) {
            b.walkDestination = B;
            b.topSpeed = TS_FULL;
        } else {
            b.walkDestination = b.WalkToDestinationCoordinate(B);
        }
    }
}

// Distance to the destination as it stands on entry: the previous cycle's.
float DistanceToLastDestination(const SoccerbotBehavior& b)
{
    // This must run before W is written this cycle. Both callers call it first in their ball
    // branch.
    Vector3 last = b.walkDestination;
    return wm.GetMyDistanceToDestination(last);
}

// The ball chase or fall-back runs first, then giving way to the goalie and the linebacker, then
// the blocking check. Fields not written in a cycle keep last cycle's values.
std::string RunForward(SoccerbotBehavior& b, const ForwardRow& row)
{
    const float d = b.myDistanceToBall;
    const float a = b.myBodyAngleToBall;
    const float h = b.myBodyAngleToXAxis;
    const Vector3& B = b.ballCoordinate;
    const Vector3& M = b.myPosition;
    Vector3& W = b.walkDestination;
    float& T = b.turnAngle;
    TopSpeed& S = b.topSpeed;

    if (wm.MyDistanceToBallSmallerThanMyDistanceToAnyTeammate()) {
        b.turnHeadStrategy(0);
        if (wm.CanSeeTheBall() && wm.CanDoLocalizationDirectly()) {
            const float e = DistanceToLastDestination(b);
            // Beyond 2 the player walks at the ball and turns towards it. From 0.7 to 2 it does
            // not turn for a ball behind it (|a| of 90 or more). Closer than 0.7, CloseApproach
            // takes over.
            if (e > 2.0f) {
                W = B;
                T = a;
            } else if (e >= 0.7f) {
                W = B;
                T = std::fabs(a) < 90 ? a : 0;
            } else {
                CloseApproach(b);
            }
            // A ball ahead in the middle of the field short of x = 3: straight at it.
            if (B.x() < 3.0f && std::fabs(M.y()) < 3.0f && B.x() > M.x()) {
                // This overrides the destination, turn and speed chosen just above.
                W = B;
                T = a;
                S = TS_FULL;
            }
        } else {
            // Without sight or localisation, the player turns back to heading 0 and walks towards
            // the stored ball coordinate.
            T = -h;
            W = b.WalkToDestinationCoordinate(B);
        }
    } else if (!(wm.GetMyDistanceToTeammate(wm.GetVanguardNumber()) > d)) {
        // When neither branch runs (not nearest, and the vanguard farther than the ball), W, T and
        // S keep last cycle's values.
        W = row.defensivePoint(b);
        b.theNewWalkSolutions(W, T, S);
        if (row.facesBallWhenFallingBack)
            T = a;
    }

    float g = 0;
    // With the goalie within 1.0 of the ball, the forward faces heading 0 and moves aside to its
    // own side of the ball.
    if (wm.GetGoalieToBallDistance(g) && g < 1.0f) {
        T = -h;
        W = M.y() > B.y() ? Vector3(B.x() + row.giveWayLeftX, B.y() + 1.0f, 0)
                          : Vector3(B.x() + row.giveWayRightX, B.y() - 1.0f, 0);
    }
    float l = 0;
    // With the linebacker near the ball, the point lies 1.5 behind the ball in x and one metre to
    // this player's side.
    if (wm.GetLineBackerToBallDistance(l) && l < 1.0f) {
        T = -h;
        W = Vector3(B.x() - 1.5f, M.y() > B.y() ? B.y() + 1.0f : B.y() - 1.0f, 0);
    }

    // Only in this branch do the chase, fall-back and give-way points survive, nudged by 0.1 in x
    // and y at minimum speed.
    if (wm.WhetherMyTeammatesBlockMe()) {
        W.x(W.x() + 0.1f);
        W.y(W.y() + 0.1f);
        S = TS_MINIMUM;
    } else {
        W = row.defaultPoint(b);
        b.theNewWalkSolutions(W, T, S);
        T = a;
    }
    return b.NEWWALK(W, T, S);
}

// Unlike the forwards, no default point overrides the result, so goalie give-way and blocking
// adjust the chase or defensive point directly.
std::string RunLinebacker(SoccerbotBehavior& b, const LinebackerRow& row)
{
    const float d = b.myDistanceToBall;
    const float a = b.myBodyAngleToBall;
    const float h = b.myBodyAngleToXAxis;
    const Vector3& B = b.ballCoordinate;
    Vector3& W = b.walkDestination;
    float& T = b.turnAngle;
    TopSpeed& S = b.topSpeed;

    if (row.attacks(b)) {
        b.turnHeadStrategy(0);
        if (wm.CanSeeTheBall() && wm.CanDoLocalizationDirectly()) {
            const float e = DistanceToLastDestination(b);
            if (e > 2.0f) {
                // The linebacker reaches the ball through WalkToDestinationCoordinate, not
                // straight at the ball.
                W = b.WalkToDestinationCoordinate(B);
                T = a;
            } else if (e >= 0.7f) {
                W = b.WalkToDestinationCoordinate(B);
                T = std::fabs(a) < 90 ? a : 0;
            } else {
                CloseApproach(b);
            }
            // Clearing kick: the pass state starts afresh once per clearing.
            if (d < 0.8f && std::fabs(a) < 25) {
                // passStarted is shared with passBall. It starts the walking engine's pass state
                // once per clearing, and any cycle without a kick clears the flag.
                if (!b.passStarted) {
                    newWalk.initPass();
                    b.passStarted = true;
                }
                // The kick returns at once, skipping the goalie and blocking adjustments.
                return newWalk.PassBall(b.estimatePassDirection());
            }
            b.passStarted = false;
            return b.NEWWALK(W, T, S);
        }
        // Without sight or localisation, the player faces heading 0 and walks towards the stored
        // ball coordinate.
        T = -h;
        W = b.WalkToDestinationCoordinate(B);
    } else {
        // theNewWalkSolutions runs on the defensive point, and then the turn is set to the ball
        // angle.
        W = row.defensivePoint(b);
        b.theNewWalkSolutions(W, T, S);
        T = a;
    }

    float g = 0;
    if (wm.GetGoalieToBallDistance(g) && g < 1.0f) {
        T = -h;
        // The point always lies above the ball in y, whichever side this player is on.
        W = Vector3(B.x() + 1.5f, B.y() + 0.75f, 0);
    }
    // The nudge keeps the current destination, at minimum speed.
    if (wm.WhetherMyTeammatesBlockMe()) {
        W.x(W.x() + 0.1f);
        W.y(W.y() + 0.1f);
        S = TS_MINIMUM;
    }
    return b.NEWWALK(W, T, S);
}

} // namespace

std::string SoccerbotBehavior::CentreForwardStrategy()
{
    // Each support strategy answers shots. Among them, only the linebacker declines the slide
    // tackle.
    return SupportRoleDispatch(&SoccerbotBehavior::CentreForwardAction, true, true);
}

std::string SoccerbotBehavior::ViceCentreForward_1_Strategy()
{
    return SupportRoleDispatch(&SoccerbotBehavior::ViceCentreForward_1_Action, true, true);
}

std::string SoccerbotBehavior::ViceCentreForward_2_Strategy()
{
    return SupportRoleDispatch(&SoccerbotBehavior::ViceCentreForward_2_Action, true, true);
}

// The linebacker stops for a slide tackle instead of playing it.
std::string SoccerbotBehavior::LinebackerStrategy()
{
    return SupportRoleDispatch(&SoccerbotBehavior::LinebackerAction, true, false);
}

std::string SoccerbotBehavior::ViceLinebacker_1_Strategy()
{
    return SupportRoleDispatch(&SoccerbotBehavior::ViceLinebacker_1_Action, true, true);
}

std::string SoccerbotBehavior::ViceLinebacker_2_Strategy()
{
    return SupportRoleDispatch(&SoccerbotBehavior::ViceLinebacker_2_Action, true, true);
}

// Each action runs its family's routine with the role's row of points and thresholds.
std::string SoccerbotBehavior::CentreForwardAction() { return RunForward(*this, kCentreForward); }

std::string SoccerbotBehavior::ViceCentreForward_1_Action() { return RunForward(*this, kViceCentreForward1); }

std::string SoccerbotBehavior::ViceCentreForward_2_Action() { return RunForward(*this, kViceCentreForward2); }

std::string SoccerbotBehavior::LinebackerAction() { return RunLinebacker(*this, kLinebacker); }

std::string SoccerbotBehavior::ViceLinebacker_1_Action() { return RunLinebacker(*this, kViceLinebacker1); }

std::string SoccerbotBehavior::ViceLinebacker_2_Action() { return RunLinebacker(*this, kViceLinebacker2); }
