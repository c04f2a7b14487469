// Half-step gait: short five-cycle steps, selected while lipmMode is clear.
#include "motion/theNewWalk.h"

// Pending: one half-step cycle. Its output stage sends no joint command.
std::string NewWalk::HalfStepGait(const WalkDirection& direction, const float& turn,
                                  const SpeedStrategy& strategy,
                                  const HorizonMoveDirection& sideDirection, const float& headYaw)
{
    (void)direction;
    (void)turn;
    (void)strategy;
    (void)sideDirection;
    (void)headYaw;
    return HalfStepActualize();
}

// Pending.
std::string NewWalk::prepareForShoot_HalfStep(int side)
{
    (void)side;
    return HalfStepActualize();
}

// Pending: the record keeping; the text is always empty.
std::string NewWalk::HalfStepActualize()
{
    return std::string();
}

// Pending.
void NewWalk::CalculateTurnAngle(const float& turn)
{
    (void)turn;
}

// Pending.
void NewWalk::CalculateHorizontalMoveAngle(const HorizonMoveDirection& direction)
{
    (void)direction;
}

// Pending.
void NewWalk::Record_Received_JointSense()
{
}

// Pending.
void NewWalk::Record_Sended_JointSense()
{
}
