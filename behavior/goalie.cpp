// Goalie. The strategy (decision, dispatch and team message) is complete; the
// goalie's own action and the splits come with the goalie work and until then
// hold the robot still.
#include "behavior/agentstrategy.h"

#include "perception/messageprocessing.h"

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

// Comes with the goalie work.
std::string SoccerbotBehavior::GoalieAction()
{
    return basicMotion.StopAllMotion();
}

// Comes with the goalie work.
std::string SoccerbotBehavior::splitsToSaveBall()
{
    return basicMotion.StopAllMotion();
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

// Comes with the goalie work.
std::string SoccerbotBehavior::goForwardToSaveBall()
{
    return basicMotion.StopAllMotion();
}
