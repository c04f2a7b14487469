// The attacking group: the vanguard, which plays the ball and speaks, and the
// two vice vanguards, which run the formation slots around the ball.
#include "behavior/agentstrategy.h"

#include <cmath>

#include "behavior/robotlookup.h"
#include "perception/messageprocessing.h"
#include "perception/parsemessage.h"

namespace {

// Heard holder of each formation slot, in the order A, B, C, D.
struct HeardSlot {
    char letter;
    // Member function pointers called on messageParser; holder is read only when held returns
    // true.
    bool (ParseMessage::*held)() const;
    int (ParseMessage::*holder)() const;
};

// The array order sets the order of the letters in VanguardWords.
const HeardSlot kHeardSlots[4] = {
    {'A', &ParseMessage::GetWhetherPositionAStand, &ParseMessage::GetPositionANumberByHear},
    {'B', &ParseMessage::GetWhetherPositionBStand, &ParseMessage::GetPositionBNumberByHear},
    {'C', &ParseMessage::GetWhetherPositionCStand, &ParseMessage::GetPositionCNumberByHear},
    {'D', &ParseMessage::GetWhetherPositionDStand, &ParseMessage::GetPositionDNumberByHear},
};

} // namespace

// Builds the team message: VD while standing up or handling a fall, else VS, then each slot letter
// followed by its heard holder number or N, then Y or N from WhetherCanTurnToOpponentGoal; for
// example, A held by 3, the rest free and turning possible give VSA3BNCNDNY.
std::string SoccerbotBehavior::VanguardWords()
{
    std::string words = (decisionMotion == DM_STAND_UP || decisionMotion == DM_DEAL_FALLING_DOWN)
                            ? "VD"
                            : "VS";
    for (const HeardSlot& slot : kHeardSlots) {
        words += slot.letter;
        if ((messageParser.*slot.held)())
            words += std::to_string((messageParser.*slot.holder)());
        else
            words += 'N';
    }
    words += messageParser.WhetherCanTurnToOpponentGoal() ? 'Y' : 'N';
    return words;
}

std::string SoccerbotBehavior::VanguardStrategy()
{
    // Must run first: it sets decisionMotion, which both the switch and VanguardWords read.
    BehaviorDecision();
    std::string answer;
    switch (decisionMotion) {
    case DM_STOP_ALL_MOTION:
        answer = basicMotion.StopAllMotion();
        break;
    case DM_STAND_UP:
        answer = StandUp();
        break;
    case DM_STOP_AND_SHOOT:
        answer = stopAndShootting();
        break;
    case DM_DEAL_FALLING_DOWN:
        answer = dealFallingDown();
        break;
    case DM_DISPOSE_FALLING:
        answer = DisposeFalling();
        break;
    case DM_PASS_BALL:
        answer = passBall();
        break;
    case DM_SLIDE_TACKLE:
        answer = slideTackleToSaveBall();
        break;
    default: // DM_HANDLE_BALL, DM_ROLE_ACTION and unnamed codes
        answer = HandleBall();
        break;
    }
    // The words are appended after whatever motion was chosen, every cycle.
    return answer + mp.Say(wm.GetEncapsulatedWords(VanguardWords()));
}

std::string SoccerbotBehavior::ViceVanguardStrategy(std::string (SoccerbotBehavior::*action)())
{
    // Vice vanguards never shoot but do answer the emergency tackle.
    return SupportRoleDispatch(action, false, true);
}

std::string SoccerbotBehavior::ViceVanguard_1_Strategy()
{
    // Both vice vanguard actions end in ViceVanguardAction, so the two follow the same walking
    // rule.
    return ViceVanguardStrategy(&SoccerbotBehavior::ViceVanguard_1_Action);
}

std::string SoccerbotBehavior::ViceVanguard_2_Strategy()
{
    return ViceVanguardStrategy(&SoccerbotBehavior::ViceVanguard_2_Action);
}

std::string SoccerbotBehavior::ViceVanguard_1_Action()
{
    return ViceVanguardAction();
}

std::string SoccerbotBehavior::ViceVanguard_2_Action()
{
    return ViceVanguardAction();
}

std::string SoccerbotBehavior::ViceVanguardAction()
{
    walkDestination = runFormation();
    int blocker = 0;
    // When a team-mate blocks and WhetherTeammateInMyWayToDestination gives under 30 in magnitude,
    // the formation slot is shifted 0.1 in x and y and the speed drops to minimum while turnAngle
    // keeps its earlier value; if the result is 30 or more, turn and speed stay as they were.
    if (wm.WhetherMyTeammatesBlockMe(blocker)) {
        const Vector3 mate = AverageTeammateCoordinate(blocker);
        const float q = wm.WhetherTeammateInMyWayToDestination(mate, myCoordinate, walkDestination);
        if (std::fabs(q) < 30) {
            walkDestination.x(walkDestination.x() + 0.1f);
            walkDestination.y(walkDestination.y() + 0.1f);
            topSpeed = TS_MINIMUM;
        }
    } else {
        // Bends the destination and sets turnAngle, and sets topSpeed through
        // WalkToDestinationCoordinate.
        theNewWalkSolutions(walkDestination, turnAngle, topSpeed);
    }
    // NEWWALK may swap in the last walked destination and turn, and writes them back into
    // walkDestination and turnAngle.
    return NEWWALK(walkDestination, turnAngle, topSpeed);
}
