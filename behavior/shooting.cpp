// Shooting and passing decisions. The shot-state reset is complete (goals,
// falls and stand-ups rely on it); the shot, the pass and their tests come
// with the shooting and passing work: until then no shot is found possible
// and a requested kick holds the robot still.
#include "behavior/agentstrategy.h"

// Comes with the shooting work.
std::string SoccerbotBehavior::stopAndShootting()
{
    return basicMotion.StopAllMotion();
}

// Comes with the shooting work.
std::string SoccerbotBehavior::prepareForShootting()
{
    return basicMotion.StopAllMotion();
}

void SoccerbotBehavior::initShootControlParameter()
{
    strikerCanShoot = false;
    readyToShoot = false;
    shootKickStarted = false;
    shootControlIdle = true;
    if (myRole == ROLE_GOALIE)
        initSplits();
}

// Comes with the shooting work.
bool SoccerbotBehavior::whetherCanShoot()
{
    return false;
}

// Comes with the passing work.
std::string SoccerbotBehavior::passBall()
{
    return basicMotion.StopAllMotion();
}

// Comes with the passing work.
PassDirection SoccerbotBehavior::estimatePassDirection()
{
    return PD_FRONT;
}

// Comes with the shooting work.
bool SoccerbotBehavior::EstimateCanShoot()
{
    return false;
}

// Comes with the shooting work.
bool SoccerbotBehavior::centreForwardEstimateCanShoot()
{
    return false;
}

// Comes with the shooting work.
bool SoccerbotBehavior::centreForwardWhetherCanShoot()
{
    return false;
}

// Comes with the shooting work.
bool SoccerbotBehavior::whetherOpponentInMyWayToGoal()
{
    return false;
}
