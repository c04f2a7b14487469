// Role assignment, the per-cycle decision code and the hand-over to the
// strategy of the role.
#include "behavior/agentstrategy.h"

#include <cmath>

#include "perception/parsemessage.h"

namespace {

// Role by rank among the team-mates by distance to the ball (index = rank).
const Role kRoleByRank[9] = {
    ROLE_NONE,                  // no rank 0
    ROLE_VANGUARD,              // 1
    ROLE_VICE_VANGUARD_1,       // 2
    ROLE_VICE_VANGUARD_2,       // 3
    ROLE_VICE_VANGUARD_2,       // 4
    ROLE_VICE_VANGUARD_2,       // 5
    ROLE_CENTRE_FORWARD,        // 6
    ROLE_VICE_CENTRE_FORWARD_1, // 7
    ROLE_VICE_CENTRE_FORWARD_2, // 8
};

// A team-mate is heard standing on one of the two slots.
bool HeardOnSlots(bool (ParseMessage::*first)() const, bool (ParseMessage::*second)() const)
{
    // Calls the first getter and, only when it reports false, the second, both on the shared
    // message parser. A team-mate on either slot is enough.
    return (messageParser.*first)() || (messageParser.*second)();
}

} // namespace

// Unless roleLocked holds, the role is recomputed before every dispatch, so a locked player keeps
// whatever myRole last held. ROLE_NONE stops all motion, and any value the switch does not list
// falls through to the vanguard strategy.
std::string SoccerbotBehavior::Strategy()
{
    if (!roleLocked)
        myRole = GetMyPlayRole();
    switch (myRole) {
    case ROLE_VICE_VANGUARD_1:
        return ViceVanguard_1_Strategy();
    case ROLE_VICE_VANGUARD_2:
        return ViceVanguard_2_Strategy();
    case ROLE_CENTRE_FORWARD:
        return CentreForwardStrategy();
    case ROLE_LINEBACKER:
        return LinebackerStrategy();
    case ROLE_GOALIE:
        return GoalieStrategy();
    case ROLE_VICE_CENTRE_FORWARD_1:
        return ViceCentreForward_1_Strategy();
    case ROLE_VICE_CENTRE_FORWARD_2:
        return ViceCentreForward_2_Strategy();
    case ROLE_VICE_LINEBACKER_1:
        return ViceLinebacker_1_Strategy();
    case ROLE_VICE_LINEBACKER_2:
        return ViceLinebacker_2_Strategy();
    case ROLE_NONE:
        return basicMotion.StopAllMotion();
    default: // ROLE_VANGUARD, and any value outside the roles
        return VanguardStrategy();
    }
}

Role SoccerbotBehavior::GetMyPlayRole()
{
    Role role = ROLE_NONE;
    int rank = 1;
    // The call may write rank before failing, so rank is reset here. A player whose rank can't be
    // read counts as nearest, and becomes the vanguard unless its number fixes another role.
    if (!wm.GetMyDistanceToBallSortedIndexOld(rank))
        rank = 1;

    const int number = wm.GetMyNumber();
    const float d = myDistanceToBall;
    const Vector3& B = ballCoordinate;

    if (number == 1) {
        role = ROLE_GOALIE;
    } else if (whetherEnhanceDefence() && number == 7 && B.x() > -5.2875f && rank != 1) {
        role = ROLE_VICE_LINEBACKER_2;
    } else if (whetherEnhanceDefence() && number == 8 && B.x() > -5.2875f && rank != 1) {
        role = ROLE_VICE_LINEBACKER_1;
    } else if (number == 9) {
        role = ROLE_LINEBACKER;
    } else if (rank >= 1 && rank <= 8) {
        role = kRoleByRank[rank];
    }

    // Vice vanguard 1 takes over when the vanguard is down or farther from the ball.
    float v = 0;
    // The rule applies only when the vanguard's distance to the ball, v, is known. m is this
    // player's distance to the vanguard and d its distance to the ball. Example: the vanguard is
    // standing, v = 0.8, m = 1.2 and d = 0.9; m > d and v > 0.7, so this player becomes a
    // vanguard. Nothing here changes the vanguard's own role.
    if (role == ROLE_VICE_VANGUARD_1 && wm.GetVanguardToBallDistance(v)) {
        const float m = wm.GetMyDistanceToTeammate(wm.GetVanguardNumber());
        const bool vanguardDown = wm.IsVanguardFallDown();
        if ((vanguardDown && m > d && v > 0.5f) || (vanguardDown && v > 0.705f) ||
            (m > d && v > 0.7f) || (canAttackOppGoal && m > d && v > 0.5f && d < 1.175f))
            role = ROLE_VANGUARD;
    }

    // The nearest vice vanguard 2 takes over from a team-mate not right at the ball.
    if (role == ROLE_VICE_VANGUARD_2 && rank == 3) {
        // This applies only to rank 3. The player takes over when the team-mate seen nearest the
        // ball is more than 0.5875 from it, and is farther from this player than the ball is.
        if (wm.GetClosestToBallTeammateDistanceByVision() > 0.5875f &&
            wm.GetMyDistanceToTeammate(wm.GetClosestToBallTeammateNumberByVision()) > d)
            role = ROLE_VANGUARD;
    }
    return role;
}

// Each later step overrides the earlier ones. First comes an active slide tackle, then a running
// shot, then the role action, then the vanguard's ball handling, and last the fall checks.
void SoccerbotBehavior::BehaviorDecision()
{
    // The early return skips the fall checks, so a slide tackle under way is never replaced by
    // standing up or fall handling.
    if (slideTackleActive) {
        decisionMotion = DM_SLIDE_TACKLE;
        return;
    }

    const float d = myDistanceToBall;
    const float a = myBodyAngleToBall;
    const Vector3& B = ballCoordinate;
    const float h = myBodyAngleToXAxis;
    const float o = closestOpponentDistance;
    const float t = averageHorizontalTurnHeadAngle;

    // A shot under way outranks the role for every player. It lasts until
    // initShootControlParameter sets shootControlIdle back to true.
    if (!shootControlIdle) {
        decisionMotion = DM_STOP_AND_SHOOT;
    } else if (myRole != ROLE_VANGUARD) {
        decisionMotion = DM_ROLE_ACTION;
    } else {
        // This default holds whenever the ball is unseen, localisation fails, or no pass or shot
        // condition below is met.
        decisionMotion = DM_HANDLE_BALL;
        if (wm.CanSeeTheBall() && wm.CanDoLocalizationDirectly()) {
            // At the ball means within 0.6 and within 20 degrees either side of the body heading.
            const bool atBall = d < 0.6f && std::fabs(a) < 20;
            if (!whetherStriker) {
                bool pass = false;
                if (B.x() < 5.875f) {
                    // Short of x = 5.875 the player passes when an opponent is within 2.35 and the
                    // world model agrees. Deep in its own half (ball x below -4.7) it passes
                    // unconditionally. Both cases need the player to be at the ball.
                    pass = atBall && ((o < 2.35f && wm.WhetherDecideToPassBall()) || B.x() < -4.7f);
                } else if (std::fabs(B.y()) < 2.35f) {
                    // In front of the goal the pass also needs an open goal, a possible front pass
                    // and an averaged head yaw within one degree.
                    pass = atBall && canAttackOppGoal && canPassFront && std::fabs(t) < 1.0f;
                } else if (B.x() <= 8.225f) {
                    // On the wings, positive ball y listens for slots C or B, and other y for D or
                    // A. Each side has its own open heading range.
                    if (B.y() > 0)
                        pass = atBall &&
                               HeardOnSlots(&ParseMessage::GetWhetherPositionCStand,
                                            &ParseMessage::GetWhetherPositionBStand) &&
                               h > -135 && h < 25;
                    else
                        pass = atBall &&
                               HeardOnSlots(&ParseMessage::GetWhetherPositionDStand,
                                            &ParseMessage::GetWhetherPositionAStand) &&
                               h > -25 && h < 135;
                } else {
                    // In the corners a ball exactly on y = 0 matches neither branch, so pass stays
                    // false.
                    if (B.y() > 0)
                        pass = atBall &&
                               HeardOnSlots(&ParseMessage::GetWhetherPositionCStand,
                                            &ParseMessage::GetWhetherPositionBStand) &&
                               h > -180 && h < 0;
                    else if (B.y() < 0)
                        pass = atBall &&
                               HeardOnSlots(&ParseMessage::GetWhetherPositionDStand,
                                            &ParseMessage::GetWhetherPositionAStand) &&
                               h > 0 && h < 180;
                }
                if (pass)
                    decisionMotion = DM_PASS_BALL;
            } else if (B.x() > 8.40125f) {
                if (std::fabs(B.y()) < 2.115f && atBall && canAttackOppGoal && canPassFront &&
                    std::fabs(t) < 1.0f)
                    decisionMotion = DM_PASS_BALL;
            } else if (strikerCanShoot) {
                // strikerCanShoot was set in an earlier cycle, so the shot begins a cycle after
                // the test passed.
                decisionMotion = DM_STOP_AND_SHOOT;
            } else {
                // The shot starts in the next cycle.
                strikerCanShoot = whetherCanShoot();
                // shootApproachSide records the ball's side. prepareForShootting reads it for the
                // approach gait.
                if (strikerCanShoot)
                    shootApproachSide = wm.GetMyBodyAngleToBall() > 0;
            }
        }
    }

    // Falls override the role decision for every role, except during the splits.
    if (!fallenDown && !splitsActive && fallDirectionPending)
        doJudgeFallDown();
    // A fall forwards or backwards maps to DM_DISPOSE_FALLING, and any other direction to
    // DM_DEAL_FALLING_DOWN. Either replaces everything decided above, including a shot.
    if (fallingDown && !fallenDown && !splitsActive) {
        const int direction = wm.GetMyFallDirection();
        decisionMotion = (direction == FD_FORWARD || direction == FD_BACKWARD)
                             ? DM_DISPOSE_FALLING
                             : DM_DEAL_FALLING_DOWN;
    } else if (fallenDown && !splitsActive) {
        // A player already down stands up, whatever its role chose, unless the splits are active.
        decisionMotion = DM_STAND_UP;
    }
}

// The role's own action runs only for DM_ROLE_ACTION. answersShot and answersSlideTackle choose
// between playing the shot or slide tackle and just stopping. DM_HANDLE_BALL, DM_PASS_BALL and the
// unnamed codes all stop every motion.
std::string SoccerbotBehavior::SupportRoleDispatch(std::string (SoccerbotBehavior::*action)(),
                                                   bool answersShot, bool answersSlideTackle)
{
    BehaviorDecision();
    switch (decisionMotion) {
    case DM_STAND_UP:
        return StandUp();
    case DM_ROLE_ACTION:
        return (this->*action)();
    case DM_DEAL_FALLING_DOWN:
        return dealFallingDown();
    case DM_DISPOSE_FALLING:
        return DisposeFalling();
    case DM_STOP_AND_SHOOT:
        return answersShot ? stopAndShootting() : basicMotion.StopAllMotion();
    case DM_SLIDE_TACKLE:
        return answersSlideTackle ? slideTackleToSaveBall() : basicMotion.StopAllMotion();
    default:
        return basicMotion.StopAllMotion();
    }
}

bool SoccerbotBehavior::myRoleChanged()
{
    // No change is reported while lastRole is ROLE_NONE. The current role is stored on each call,
    // so a second call in the same cycle returns false.
    const bool changed = lastRole != ROLE_NONE && lastRole != myRole;
    lastRole = myRole;
    return changed;
}

void SoccerbotBehavior::SortPlayerByDistanceToBall(std::vector<Player>& players)
{
    // Vectors of zero or one player are already sorted.
    if (players.size() < 2)
        return;
    // This is a selection sort. Each pass finds the nearest remaining player by strict less-than
    // and swaps it into place. Example with distances 3, 1, 2: the first pass gives 1, 3, 2 and
    // the second gives 1, 2, 3.
    for (size_t i = 0; i + 1 < players.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < players.size(); ++j)
            if (players[j].distanceToBall < players[best].distanceToBall)
                best = j;
        if (best != i) {
            Player swap = players[i];
            players[i] = players[best];
            players[best] = swap;
        }
    }
}
