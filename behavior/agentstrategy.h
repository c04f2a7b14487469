#ifndef BEHAVIOR_AGENTSTRATEGY_H
#define BEHAVIOR_AGENTSTRATEGY_H

#include <string>

// The per-cycle decision; until the behaviour lands it answers nothing.
class SoccerbotBehavior
{
public:
    bool whetherStriker = false;

    SoccerbotBehavior() {}
    std::string Think() { return std::string(); }
    void SetWhetherStriker(bool b) { whetherStriker = b; }
};

extern SoccerbotBehavior behavior;

#endif
