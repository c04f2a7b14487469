// Half-step gait decisions. Only the reset runs in play: standing up calls it,
// and its zero turn carries into the next walking decision. The rest would
// drive the half-step gait and an older kick-off; no live path calls them.
#include "behavior/agentstrategy.h"

#include <cmath>
#include <utility>

void SoccerbotBehavior::initHalfStepParameter()
{
    turnAngle = 0;
    speedStrategy = SS_SPEED_UP;
    horizonMoveDirection = HMD_NONE;
    headSwingCycleCounter = 0;
    headSwingFirst = true;
    headSwingHalfway = false;
}

std::string SoccerbotBehavior::HalfStepWalk()
{
    if (newWalk.lipmMode) initHalfStepParameter();
    WalkSolutions();
    CalculateTurnHeadAngle();
    const float bodyAngleToBall = wm.GetMyBodyAngleToBall();
    return newWalk.HalfStepGait(WD_FORWARD, bodyAngleToBall, speedStrategy, horizonMoveDirection,
                                halfStepHeadAngle);
}

// A ball well to one side is stepped towards while slowing down; otherwise
// the gait speeds up straight on.
void SoccerbotBehavior::WalkSolutions()
{
    float a = wm.GetMyBodyAngleToBall();
    EstimateSpeedStrategy(a);
    if (a > 30) {
        horizonMoveDirection = HMD_LEFT;
        speedStrategy = SS_SLOW_DOWN;
    } else if (a < -30) {
        horizonMoveDirection = HMD_RIGHT;
        speedStrategy = SS_SLOW_DOWN;
    } else {
        horizonMoveDirection = HMD_NONE;
        speedStrategy = SS_SPEED_UP;
    }
}

void SoccerbotBehavior::EstimateSpeedStrategy(float& angle)
{
    speedStrategy = std::fabs(angle) > 15 ? SS_SLOW_DOWN : SS_SPEED_UP;
    if (!wm.CanSeeTheBall()) speedStrategy = SS_SLOW_DOWN;
}

// Head swing: a first sweep of one period, then sweeps alternating in
// direction. Nothing sets the period or the step (both 0), so the counter
// wraps by comparison, never by a division or remainder: a zero period
// simply wraps on every call and the head angle stays where it is.
void SoccerbotBehavior::CalculateTurnHeadAngle()
{
    ++headSwingCycleCounter;
    const bool periodEnded = headSwingCycleCounter >= headSwingPeriod;
    if (periodEnded) {
        headSwingCycleCounter = 0;
        ++headSwingCount;
    }
    if (headSwingCycleCounter == headSwingPeriod / 2 && !headSwingFirst && headSwingCount == 2) {
        headSwingHalfway = true;
        headSwingCount = 0;
    } else {
        headSwingHalfway = false;
    }
    if (headSwingFirst) {
        halfStepHeadAngle += headSwingStep;
        if (periodEnded) headSwingFirst = false;
        return;
    }
    if (headSwingCycleCounter == 0 && headSwingCount != 1) std::swap(headSwingLeft, headSwingRight);
    if (headSwingLeft)
        halfStepHeadAngle += headSwingStep;
    else if (headSwingRight)
        halfStepHeadAngle -= headSwingStep;
}

namespace {

// Landmark pairs in the order they are consulted: the far side's flags and
// posts, then the near side's.
const VisionObject kSideStepPairs[4][2] = {
    {VO_F1R, VO_F2R},
    {VO_G1R, VO_G2R},
    {VO_F1L, VO_F2L},
    {VO_G1L, VO_G2L},
};

// 0 (left) when only the first of the pair is seen, 1 (right) when only the
// second; -1 when the pair decides nothing this way.
int ByOneSeen(const VisionObject (&pair)[2])
{
    const bool first = wm.CanSeeTheFlag(pair[0]);
    const bool second = wm.CanSeeTheFlag(pair[1]);
    if (first && !second) return HMD_LEFT;
    if (second && !first) return HMD_RIGHT;
    return -1;
}

// With both of the pair seen: towards the one nearer the heading.
int ByBothSeen(const VisionObject (&pair)[2])
{
    if (!wm.CanSeeTheFlag(pair[0]) || !wm.CanSeeTheFlag(pair[1])) return -1;
    return std::fabs(wm.GetMyAngleToFlag(pair[0])) > std::fabs(wm.GetMyAngleToFlag(pair[1])) ? HMD_RIGHT
                                                                                                : HMD_LEFT;
}

typedef int (*SideStepRule)(const VisionObject (&)[2]);
const SideStepRule kSideStepRules[] = {ByOneSeen, ByBothSeen};

// For each side in turn: first the one-seen rule over both pairs, then the
// both-seen rule.
int SideStepByLandmarks()
{
    for (int side = 0; side < 4; side += 2) {
        for (SideStepRule rule : kSideStepRules) {
            for (int pair = side; pair < side + 2; ++pair) {
                const int choice = rule(kSideStepPairs[pair]);
                if (choice >= 0) return choice;
            }
        }
    }
    return -1;
}

} // namespace

int SoccerbotBehavior::GetHorizonMoveDirection()
{
    const int team = wm.GetMyTeamIndex();
    if (team != TI_LEFT && team != TI_RIGHT) return sideStepChoice;
    const int choice = SideStepByLandmarks();
    if (choice < 0) return sideStepChoice;
    // The landmarks' names follow the field, not the team: mirrored on the right.
    sideStepChoice = team == TI_LEFT ? choice : (choice == HMD_LEFT ? HMD_RIGHT : HMD_LEFT);
    return sideStepChoice;
}

bool SoccerbotBehavior::WhetherUseHalfStepWalk()
{
    return wm.EstimateWhetherUseHalfWalk() && std::fabs(newWalk.GetFootWidth()) < 0.05f;
}

std::string SoccerbotBehavior::kickOff()
{
    const float a = myBodyAngleToBall;
    const float d = myDistanceToBall;
    if (wm.CanSeeTheBall() && wm.CanDoLocalizationDirectly()) {
        turnHeadStrategy(0);
        turnAngle = a;
        walkDestination = Vector3(0, -0.3f, 0);
        theNewWalkSolutions(walkDestination, turnAngle, topSpeed);
        if (d < 1.8f && std::fabs(a) < 20) {
            if (!passStarted) {
                newWalk.initPass();
                passStarted = true;
            }
            return newWalk.PassBall(PD_LEFT_FRONT);
        }
        passStarted = false;
    } else {
        turnHeadStrategy(0);
        turnAngle = -wm.GetMyBodyAngleToXAxis();
        walkDestination = WalkToDestinationCoordinate(wm.GetLastCyclesAverageBallCoordinate());
    }
    return NEWWALK(walkDestination, turnAngle, topSpeed);
}
