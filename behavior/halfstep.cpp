// Half-step gait decisions. Only the reset runs in play: standing up calls it,
// and its zero turn carries into the next walking decision.
#include "behavior/agentstrategy.h"

void SoccerbotBehavior::initHalfStepParameter()
{
    turnAngle = 0;
    speedStrategy = SS_SPEED_UP;
    horizonMoveDirection = HMD_NONE;
    headSwingCycleCounter = 0;
    headSwingFirst = true;
    headSwingHalfway = false;
}
