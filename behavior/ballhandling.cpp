// The vanguard's play with the ball: approach, dribble, emergency slide
// tackle, giving way and the positions for the opponent's set plays.
#include "behavior/agentstrategy.h"

#include <cmath>

#include "behavior/robotlookup.h"
#include "perception/parsemessage.h"

std::string SoccerbotBehavior::HandleBall()
{
    third(myCoordinate.x(), myCoordinate.y(), ballCoordinate.x(), ballCoordinate.y());

    // Short aliases of the cycle cache. W, T and S are references, so writing them changes the
    // members that carry the walking request between cycles; that is why a cycle that skips step 4
    // walks on with last cycle's values.
    const float d = myDistanceToBall;
    const float a = myBodyAngleToBall;
    const Vector3 B = ballCoordinate;
    const Vector3 M = myCoordinate;
    const float h = myBodyAngleToXAxis;
    const float G = averageBallGoalToXAxisAngle;
    Vector3& W = walkDestination;
    float& T = turnAngle;
    TopSpeed& S = topSpeed;

    // 1-3: an opponent is about to take the ball beside us.
    const float o = wm.getDistanceOppenentToBall(wm.GetClosestToBallOpponentNumberByVision());
    // Requires the ball to be seen and ahead in x, 0.38 to 0.75 m from me, and an opponent at a
    // positive distance under 0.35 m from it.
    const bool tackleReach = wm.CanSeeTheBall() && B.x() > M.x() && d > 0.38f && d < 0.75f &&
                             o > 0 && o < 0.35f;
    bool tackleThreat = false;
    // Example: a = 60 puts the ball on the left. The tackle starts only on the gait step where
    // WhichFootRaised is -1 and the walk counter is 4; otherwise the threat only holds the walk
    // for this cycle.
    if (tackleReach && a > 37 && a < 100) {
        tackleThreat = true;
        if (newWalk.WhichFootRaised() == -1 && newWalk.GetWalkCounter() == 4) {
            slideTackleActive = true;
            slideTackleDirection = DIR_LEFT;
            return slideTackleToSaveBall();
        }
    } else if (tackleReach && a > -100 && a < -37) {
        tackleThreat = true;
        if (newWalk.WhichFootRaised() == 1 && newWalk.GetWalkCounter() == 4) {
            slideTackleActive = true;
            slideTackleDirection = DIR_RIGHT;
            return slideTackleToSaveBall();
        }
    }

    // 4: approach by what is known this cycle; a tackle threat keeps last cycle's walk.
    if (!tackleThreat) {
        const bool ballSeen = wm.CanSeeTheBall();
        const bool localised = wm.CanDoLocalizationDirectly();
        // Within 0.7 m of the destination, face along the ball-to-goal direction; farther away,
        // face the x axis. With h = 30 and G = 10, T is -20 when near and -30 when far.
        auto nearFarTurn = [&]() { T = wm.GetMyDistanceToDestination(W) <= 0.7f ? G - h : -h; };

        if (ballSeen && localised) {
            turnHeadStrategy(0);
            W = WalkToDestinationCoordinate(B);
            const float e = wm.GetMyDistanceToDestination(W);
            // Far away, turn toward the ball unless it lies 70 degrees or more off the body; in
            // that case face the x axis.
            if (e > 0.7f) {
                T = std::fabs(a) < 70 ? a : -h;
            } else if (std::fabs(a) < 25) {
                T = a;
                if (canAttackOppGoal) {
                    W = B;
                    S = std::fabs(a) > 20 ? TS_MINIMUM : TS_FULL;
                } else {
                    W = WalkToDestinationCoordinate(B);
                }
            } else {
                T = G - h;
                if (canAttackOppGoal) {
                    W = B;
                    S = TS_FULL;
                } else {
                    W = WalkToDestinationCoordinate(B);
                }
            }
            // A non-striker drops the approach point and charges the ball at full speed in two
            // cases. One is the ball ahead in the midfield band with me no wider than the ball
            // plus 0.1 m; the other is the ball in our own third when the parser says we cannot
            // turn to the opponent goal.
            if (!whetherStriker) {
                const bool midfield = B.x() >= -4.7f && B.x() < 4.7f && std::fabs(B.y()) < 4.7f &&
                                      B.x() > M.x() && std::fabs(M.y()) < std::fabs(B.y()) + 0.1f;
                const bool ownThird = B.x() < -4.7f && std::fabs(M.y()) < 4.1125f && B.x() > M.x() &&
                                      !messageParser.WhetherCanTurnToOpponentGoal();
                if (midfield || ownThird) {
                    W = B;
                    T = a;
                    S = TS_FULL;
                }
            }
        } else if (ballSeen) {
            turnHeadStrategy(0);
            // Without localisation, walk straight at the ball only near the x axis; in the else
            // branch S keeps its earlier value.
            if (std::fabs(M.y()) < 1.0575f) {
                W = B;
                nearFarTurn();
                S = TS_FULL;
            } else {
                W = WalkToDestinationCoordinate(wm.GetLastCyclesAverageMyCoordinate());
                nearFarTurn();
            }
        } else {
            turnHeadStrategy(0);
            W = WalkToDestinationCoordinate(wm.GetLastCyclesAverageBallCoordinate());
            nearFarTurn();
        }
    }

    // 5: give way to a standing team-mate that is behind the ball.
    const int mateNumber = wm.GetClosestToBallTeammateNumberByVision();
    const Vector3 Q = TeammateCoordinate(mateNumber);
    if (M.x() > B.x() - 0.3525f && std::fabs(M.y() - B.y()) < 0.94f && B.x() > Q.x() &&
        std::fabs(Q.y() - B.y()) < 0.5875f && wm.GetClosestToBallTeammateDistanceByVision() < 1.41f) {
        for (const auto& entry : messageParser.teammateVisionMap) {
            if (entry.second.number == mateNumber && !wm.PlayerWhetherFallDown(entry.first)) {
                T = -h;
                W = Vector3(B.x() + 2.35f, B.y(), 0);
                theNewWalkSolutions(W, T, S);
            }
        }
    }

    // 6: give way to the goalie.
    float goalieDistance = 0;
    if (wm.GetGoalieToBallDistance(goalieDistance) && goalieDistance < 1.5f) {
        T = -h;
        float y;
        // Example: for B.y = 1, y is 1.8 when M.y = 2 and 0.8 when M.y = 0. For B.y = -1, y is
        // -0.8 when M.y = 0 and -1.8 when M.y = -2. B.y = 0 takes the second pair.
        if (B.y() > 0)
            y = M.y() > B.y() ? B.y() + 0.8f : B.y() * 0.8f;
        else
            y = M.y() > B.y() ? B.y() * 0.8f : B.y() - 0.8f;
        W = Vector3(B.x() + 2.0f, y, W.z());
        S = TS_FULL;
    }

    // 7: the opponent's set plays and our corner kick.
    if (currentGameMode == PM_THEIR_FREE_KICK && d < 1.85f) {
        S = TS_MINIMUM;
    } else if (currentGameMode == PM_THEIR_GOAL_KICK) {
        W = Vector3(8.225f, B.y(), 0);
        theNewWalkSolutions(W, T, S);
        T = a;
    } else if (currentGameMode == PM_THEIR_KICK_IN || currentGameMode == PM_THEIR_CORNER_KICK) {
        W = standBetweenBallAndMyGoal(2.35f);
        theNewWalkSolutions(W, T, S);
        T = a;
    } else if (currentGameMode == PM_OUR_CORNER_KICK) {
        W = B;
        theNewWalkSolutions(W, T, S);
        T = wm.GetLastCyclesAverageBallGoalToXAxisAngle() - wm.GetMyBodyAngleToXAxis();
    } else if (wm.GetCurrentGameMode() == PM_THEIR_KICK_OFF) {
        const Vector3 kicker = OpponentCoordinate(wm.GetClosestToBallOpponentNumberByVision());
        // Mirrors the kicker's y about the centre line. Example: kicker.y = 0.1 gives y = -0.2,
        // while kicker.y = 0.3 gives -0.6, which is clamped to -0.35.
        const float mirrored = -2 * kicker.y();
        if (std::fabs(mirrored) < 0.35f)
            W = Vector3(-1.45f, mirrored, 0);
        else
            W = Vector3(-1.45f, kicker.y() > 0 ? -0.35f : 0.35f, 0);
        theNewWalkSolutions(W, T, S);
        T = a;
    }

    return NEWWALK(W, T, S);
}

Vector3 SoccerbotBehavior::standBetweenBallAndMyGoal(float distance)
{
    Vector3 result;
    // PointBehindOnGoalLine fails when the line from the own goal centre to the ball is undefined.
    // In that case keepLastWalk makes the walk reuse the last destination and turn, and the
    // current destination is returned unchanged.
    if (!PointBehindOnGoalLine(ballCoordinate, -fieldLength / 2, distance, result)) {
        keepLastWalk = true;
        return walkDestination;
    }
    return result;
}

std::string SoccerbotBehavior::slideTackleToSaveBall()
{
    // The first cycle of a tackle restarts the key-frame clock. motionStartPending is shared with
    // the other key-frame motions and is set again when this one ends.
    if (motionStartPending) {
        basicMotion.SetTimeCounter(0);
        motionStartPending = false;
    }
    // Once the counter passes 39, the flags send the following cycles to the stand-up from the
    // front, while this cycle still returns the tackle frame.
    if (basicMotion.GetTimeCounter() > 39) {
        // The tackle ends on the ground; standing up takes the forward recovery.
        motionStartPending = true;
        fallenDown = true;
        slideTackleActive = false;
        standUpFromFrontNext = true;
    }
    return basicMotion.SlideTackle(slideTackleDirection == DIR_LEFT ? DIR_LEFT : DIR_RIGHT);
}

void SoccerbotBehavior::third(double x1, double y1, double x2, double y2)
{
    const double side = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    const double angle = std::atan((y2 - y1) / (x2 - x1)) + 1.0471973333333333;
    const double apexX = x1 + side * std::cos(angle);
    const double apexY = y1 + side * std::sin(angle);
    (void)apexX;
    (void)apexY;
}
