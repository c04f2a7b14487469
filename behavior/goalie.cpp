// Goalie: a short stand line in front of the goal shifted with the ball, the
// splits against fast or drifting balls, clearing a close ball with a pass
// kick, and the team message with the formation situation.
#include "behavior/agentstrategy.h"

#include <cmath>

#include "perception/messageprocessing.h"
#include "perception/parsemessage.h"

namespace {

// Samples in the ring of ball distances.
const int kRingSize = 12;
// The goalie's home, where it walks back when it cannot see the ball or the flags.
const float kHomeX = -9.4f;
// x of the own goal line the stand line is drawn from.
const float kGoalLineX = -10.5f;

float Clamp(float v, float bound)
{
    return v > bound ? bound : (v < -bound ? -bound : v);
}

// What the rules of a cycle decided beyond the stand point.
enum GoalieMove { STAND, GO_FORWARD };

// The goalie's rules for a ball in its half, first match deciding: walk out
// to the ball, start the splits (the cycle still walks to the stand point), or
// move the stand point (x, y) from the stand line of slope s.
GoalieMove GoalieRules(SoccerbotBehavior& b, float s, float distance, float& x, float& y)
{
    const Vector3& ball = b.ballPosition;
    const Vector3& own = b.myPosition;
    const float approach = b.ballApproach;
    auto back = [&]() {
        x = -9.5f;
        y = 0.75f * s;
    };
    auto startSplits = [&](bool early) {
        b.splitsActive = true;
        if (early)
            b.splitsEarlyStart = true;
    };

    if (b.singleOpponent && ball.x() < -8.75f && std::fabs(ball.y()) < 1.9f)
        return GO_FORWARD;
    if (ball.x() >= -5.5f)
        return STAND; // far away: the stand line as it is

    const float a = wm.GetMyBodyAngleToBall();
    const float heading = wm.GetMyBodyAngleToXAxis();
    const float o = wm.getDistanceOppenentToBall(wm.GetClosestToBallOpponentNumberByVision());
    const bool nearest = wm.MyDistanceToBallSmallerThanMyDistanceToAnyTeammate();

    if (distance < 1) {
        // The ball between the goalie and its goal.
        if (own.x() > ball.x()) {
            if (nearest || ball.x() < -9)
                return GO_FORWARD;
            back();
        }
        if (std::fabs(a) > 12 && std::fabs(heading) < 30 && std::fabs(a) < 30 && ball.x() > -8.8f) {
            // A fast ball to one side: dive with the foot on that side in the air.
            if (a > 20 && approach > 0.5f) {
                if (newWalk.WhichFootRaised() == 1)
                    startSplits(false);
            } else if (a < -20 && approach > 0.5f) {
                if (newWalk.WhichFootRaised() == -1)
                    startSplits(false);
            } else {
                return GO_FORWARD;
            }
        } else if (approach > 0.4f) {
            startSplits(true);
        } else if (nearest || ball.x() < -9) {
            return GO_FORWARD;
        } else {
            back();
        }
        return STAND;
    }

    if (distance < 2.4675f && approach > 0.4f) {
        // A fast ball: dive to the side it drifts to.
        const float drift = wm.GetMyAngleToBall() + wm.GetMyHeadAngleToXAxis() - b.ballBearingAtRest;
        if (drift > 2) {
            if (newWalk.WhichFootRaised() == -1)
                startSplits(false);
        } else if (drift < -2) {
            if (newWalk.WhichFootRaised() == 1)
                startSplits(false);
        } else if (newWalk.GetWalkCounter() == 0) {
            startSplits(true);
        }
    } else if ((nearest && ball.x() < -8.5f) || ball.x() < -8.9f) {
        return GO_FORWARD;
    } else if (distance < 1.7625f && approach < 0.02f && o < 0.5f && std::fabs(heading) < 30 && std::fabs(a) < 30 &&
               ball.x() > -8.8f && ball.x() < -8.3f) {
        startSplits(true);
    } else if (distance < 1.7625f && ball.x() < -8.3f) {
        if (nearest)
            return GO_FORWARD;
        back();
    } else if (b.singleOpponent) {
        if (ball.x() < -6.5f && o < 0.5f && std::fabs(a) < 30 && approach < 0.1f)
            startSplits(true);
        x = -8.9f;
        y = s * 1.8f * 0.75f;
    } else if (distance < 3.525f && approach < 0.1f && o < 0.8f) {
        x = -9.75f;
        y = s * 0.8f * 0.75f;
    } else {
        x = -9.2f;
        y = s * 1.3f * 0.75f;
    }
    return STAND;
}

} // namespace

std::string SoccerbotBehavior::GoalieStrategy()
{
    BehaviorDecision();
    std::string answer;
    switch (decisionMotion) {
    case DM_ROLE_ACTION:
        answer = GoalieAction();
        break;
    case DM_STAND_UP:
        answer = StandUp();
        break;
    case DM_DEAL_FALLING_DOWN:
        answer = dealFallingDown();
        break;
    case DM_DISPOSE_FALLING:
        answer = DisposeFalling();
        break;
    case DM_STOP_AND_SHOOT:
        answer = stopAndShootting();
        break;
    default:
        answer = basicMotion.StopAllMotion();
        break;
    }
    std::string words = (decisionMotion == DM_STAND_UP || decisionMotion == DM_DEAL_FALLING_DOWN)
                            ? "GD"
                            : "GS";
    words += wm.FormationSituation();
    words += wm.WhetherCanTurnToOpponentGoal() ? "Y" : "N";
    return answer + mp.Say(wm.GetEncapsulatedWords(words));
}

std::string SoccerbotBehavior::GoalieAction()
{
    if (!wm.CanSeeTheBall())
        return splitsActive ? splitsToSaveBall() : goForwardToSaveBall();

    // Ring of ball distances: the first sighting only starts it.
    const float distance = wm.GetMyDistanceToBall();
    goalieBallDistance = distance;
    if (goalieRingIndex == 0) {
        goalieRingIndex = 1;
    } else {
        ballDistanceRing[goalieRingIndex - 1] = distance;
        if (++goalieRingIndex > kRingSize)
            goalieRingIndex = 1;
    }
    // Oldest minus newest sample: how much the ball has come closer.
    ballApproach = goalieRingIndex == 1 ? ballDistanceRing[0] - ballDistanceRing[kRingSize - 1]
                                        : ballDistanceRing[goalieRingIndex - 1] - ballDistanceRing[goalieRingIndex - 2];
    if (std::fabs(ballApproach) < 0.015f)
        ballBearingAtRest = wm.GetMyAngleToBall() + wm.GetMyHeadAngleToXAxis();

    if (splitsActive)
        return splitsToSaveBall();

    topSpeed = TS_SLOW;

    // The opponents are counted once, in the first cycle of play.
    if (wm.GetCurrentGameMode() == PM_PLAY_ON && !opponentsCounted) {
        int count = 0;
        for (const auto& entry : messageParser.opponentVisionMap)
            if (entry.second.head.distance != 0)
                ++count;
        singleOpponent = count == 1;
        opponentsCounted = true;
    }

    const Vector3& ball = ballPosition;
    const Vector3& own = myPosition;
    // Direction from the centre of the own goal line to the ball. A ball on or
    // behind that line gives none: the goalie keeps its last stand point.
    const float fromGoalLine = ball.x() - kGoalLineX;
    const bool lineDefined = fromGoalLine > 0;
    const float s = lineDefined ? ball.y() / fromGoalLine : 0;

    float x, y;
    if (singleOpponent) {
        x = -8.9f;
        y = s * 1.7f * 0.78f;
    } else if (std::fabs(own.y()) < 0.5f) {
        x = -9.2f;
        y = s * 1.3f * 0.75f;
    } else {
        x = -9.4f;
        y = s * 1.1f * 0.75f;
    }

    if (singleOpponent && (own.x() > -8.9f || std::fabs(own.y()) > 2.8f)) {
        // Out of its line against a lone attacker: a wider stand line.
        y = Clamp(y, 1.45f);
    } else {
        if (GoalieRules(*this, s, distance, x, y) == GO_FORWARD)
            return goForwardToSaveBall();
        y = Clamp(y, 1.15f);
    }

    if (lineDefined) {
        goalieStandPoint = Vector3(x, y, 0);
    } else {
        x = goalieStandPoint.x();
        y = goalieStandPoint.y();
    }

    walkDestination.x(x);
    walkDestination.y(y);
    theNewWalkSolutions(walkDestination, turnAngle, topSpeed);
    turnAngle = wm.GetMyBodyAngleToBall();
    newWalk.SetTurnHeadAngle(messageParser.GetCurrentJiontAngle(JID_HJ1) + wm.GetMyAngleToBall());
    return NEWWALK(walkDestination, turnAngle, topSpeed);
}

std::string SoccerbotBehavior::splitsToSaveBall()
{
    if (!splitsActive)
        return basicMotion.StopAllMotion();
    if (motionStartPending) {
        basicMotion.SetTimeCounter(splitsEarlyStart ? -10 : 0);
        motionStartPending = false;
    }

    const float o = wm.getDistanceOppenentToBall(wm.GetClosestToBallOpponentNumberByVision());
    const int t = basicMotion.GetTimeCounter();
    // The ball has stopped coming with no opponent near it, or is out of view.
    const bool ballSettled = ballApproach < 0.2f && o > 1;
    const bool ballLost = !wm.CanSeeTheBall();
    bool ends;
    if (singleOpponent)
        ends = t == 200 || (t > 150 && (ballSettled || ballLost));
    else
        ends = t == 200 || (ballSettled && t > 80) || (ballLost && t > 120);
    if (ends) {
        // The goalie lies on the ground and stands up through the decision.
        motionStartPending = true;
        fallenDown = true;
        initSplits();
        standUpFromFrontNext = true;
    }
    return basicMotion.SplitingToSaveBall();
}

void SoccerbotBehavior::initSplits()
{
    for (float& sample : ballDistanceRing)
        sample = 0;
    ballApproach = 0;
    goalieRingIndex = 0;
    standUpFromFrontNext = false;
    splitsEarlyStart = false;
    splitsActive = false;
}

std::string SoccerbotBehavior::goForwardToSaveBall()
{
    if (goalieRingIndex != 0)
        initSplits();

    if (wm.CanSeeTheBall() && wm.CanDoLocalizationByTwoFlags()) {
        turnHeadStrategy(0);
        const Vector3 target = wm.GetLastCyclesAverageBallCoordinate();
        Vector3 last = walkDestination;
        const float dd = wm.GetMyDistanceToDestination(last);
        if (dd > 2) {
            walkDestination = WalkToDestinationCoordinate(target);
            turnAngle = myBodyAngleToBall;
        } else if (dd > 0.7f) {
            walkDestination = WalkToDestinationCoordinate(target);
            turnAngle = std::fabs(myBodyAngleToBall) >= 90 ? 0 : myBodyAngleToBall;
        } else if (dd < 0.7f) {
            turnAngle = averageBallGoalToXAxisAngle - myBodyAngleToXAxis;
            if (!canAttackOppGoal) {
                walkDestination = WalkToDestinationCoordinate(target);
            } else {
                walkDestination = ballPosition;
                topSpeed = TS_FULL;
            }
        }
        // A ball ahead of the goalie in the middle: straight at it.
        if (ballPosition.x() < 3 && std::fabs(myPosition.y()) < 3 && ballPosition.x() > myPosition.x()) {
            walkDestination = ballPosition;
            turnAngle = myBodyAngleToBall;
            topSpeed = TS_FULL;
        }
        // Close and in front: clear it with a pass kick.
        if (myDistanceToBall < 1.3f && std::fabs(myBodyAngleToBall) < 35) {
            if (!passStarted) {
                newWalk.initPass();
                passStarted = true;
            }
            return newWalk.PassBall(estimatePassDirection());
        }
        passStarted = false;
        return NEWWALK(walkDestination, turnAngle, topSpeed);
    }

    // Ball or flags out of sight: back home, facing along the field.
    turnHeadStrategy(0);
    turnAngle = -myBodyAngleToXAxis;
    walkDestination = WalkToDestinationCoordinate(Vector3(kHomeX, 0, 0));
    return NEWWALK(walkDestination, turnAngle, topSpeed);
}
