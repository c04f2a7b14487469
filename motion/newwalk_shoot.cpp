// Shooting approach: walking up to the ball before a shot.
#include "motion/theNewWalk.h"

// 1: the right foot swings, -1: the left one, 0: no foot is clearly in the air.
int NewWalk::WhichFootRaised()
{
    if (startStepPhase || walkCounter < 1 || walkCounter > 6) return 0;
    return rightSwingPhase ? 1 : -1;
}

// Pending: one approach cycle.
std::string NewWalk::PrePareForShoot(int side)
{
    (void)side;
    return std::string();
}

// Pending: step length, lateral step, head target and turn of an approach cycle.
void NewWalk::updateShootParameter(int side)
{
    (void)side;
}

// Pending.
void NewWalk::adjustMySpeedByBodyState()
{
}

// Pending.
void NewWalk::adjustMyBarycenterToProtectMyself()
{
}
