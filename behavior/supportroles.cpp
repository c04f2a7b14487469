// Centre forwards and linebackers. The strategies dispatch the decision code;
// the role actions come with the centre-forward and linebacker work and until
// then hold the robot still.
#include "behavior/agentstrategy.h"

std::string SoccerbotBehavior::CentreForwardStrategy()
{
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

// Comes with the centre-forward work.
std::string SoccerbotBehavior::CentreForwardAction()
{
    return basicMotion.StopAllMotion();
}

// Comes with the centre-forward work.
std::string SoccerbotBehavior::ViceCentreForward_1_Action()
{
    return basicMotion.StopAllMotion();
}

// Comes with the centre-forward work.
std::string SoccerbotBehavior::ViceCentreForward_2_Action()
{
    return basicMotion.StopAllMotion();
}

// Comes with the linebacker work.
std::string SoccerbotBehavior::LinebackerAction()
{
    return basicMotion.StopAllMotion();
}

// Comes with the linebacker work.
std::string SoccerbotBehavior::ViceLinebacker_1_Action()
{
    return basicMotion.StopAllMotion();
}

// Comes with the linebacker work.
std::string SoccerbotBehavior::ViceLinebacker_2_Action()
{
    return basicMotion.StopAllMotion();
}
