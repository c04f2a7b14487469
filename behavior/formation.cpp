// Formation running: which slot around the ball a vice vanguard runs to.
#include "behavior/agentstrategy.h"

#include "perception/parsemessage.h"

namespace {

struct SlotHearing {
    bool (ParseMessage::*held)() const;
    int (ParseMessage::*holder)() const;
};

// Indexed by Position.
const SlotHearing kSlotHearing[4] = {
    {&ParseMessage::GetWhetherPositionAStand, &ParseMessage::GetPositionANumberByHear},
    {&ParseMessage::GetWhetherPositionBStand, &ParseMessage::GetPositionBNumberByHear},
    {&ParseMessage::GetWhetherPositionCStand, &ParseMessage::GetPositionCNumberByHear},
    {&ParseMessage::GetWhetherPositionDStand, &ParseMessage::GetPositionDNumberByHear},
};

// Slot preference by where the ball lies relative to the player.
const Position kBehindRight[3] = {POS_A, POS_D, POS_C};
const Position kBehindLeft[3] = {POS_B, POS_C, POS_D};
const Position kAheadRight[3] = {POS_A, POS_B, POS_D};
const Position kAheadLeft[3] = {POS_B, POS_A, POS_C};
// Near the opponent goal the choice runs over all four slots.
const Position kNearGoalLeft[4] = {POS_B, POS_C, POS_A, POS_D};
const Position kNearGoalRight[4] = {POS_A, POS_D, POS_B, POS_C};

// A slot is free when nobody is heard on it, or when we are the one heard.
bool SlotFree(Position slot)
{
    const SlotHearing& hearing = kSlotHearing[slot];
    return !(messageParser.*hearing.held)() ||
           (messageParser.*hearing.holder)() == wm.GetMyNumber();
}

} // namespace

Vector3 SoccerbotBehavior::runFormation()
{
    const Vector3& B = ballCoordinate;
    const Vector3& M = myCoordinate;

    const Position* order;
    int count = 3;
    if (B.x() > 5.875f) {
        order = B.y() > 0 ? kNearGoalLeft : kNearGoalRight;
        count = 4;
    } else if (B.x() < M.x()) {
        order = B.y() < M.y() ? kBehindRight : kBehindLeft;
    } else {
        order = B.y() < M.y() ? kAheadRight : kAheadLeft;
    }

    for (int i = 0; i < count; ++i)
        if (SlotFree(order[i]))
            return wm.GetPositionCoordinate(order[i]);

    // Every preferred slot is taken: wait beside the ball on our side.
    return M.y() < B.y() ? Vector3(B.x(), B.y() - 1.7625f, 0) : Vector3(B.x(), B.y() + 1.7625f, 0);
}
