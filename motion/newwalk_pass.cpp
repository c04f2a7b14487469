// Pass kicks made out of the walk.
#include "motion/theNewWalk.h"

void NewWalk::initPass()
{
    frontPassActive = false;
    horizPassActive = false;
    frontSidePassActive = false;
    lessStrengthPassActive = false;
    frontPassEnded = false;
    frontSidePassEnded = false;
    passRepeatCount = 0;
}

bool NewWalk::whetherCanQuitPassProcess()
{
    return !frontPassActive && !horizPassActive && !frontPassEnded && !frontSidePassActive &&
           !frontSidePassEnded;
}

// Adds the key-frame offsets of a kick under way to this cycle's joint changes.
// Pending: the kick offsets and the approach; with no kick under way there is
// nothing to add.
void NewWalk::addPassMotion()
{
}

// Pending: one approach or kick cycle.
std::string NewWalk::PassBall(PassDirection kind)
{
    (void)kind;
    return std::string();
}
