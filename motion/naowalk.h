#ifndef MOTION_NAOWALK_H
#define MOTION_NAOWALK_H

// Older eight-cycle gait; no live path uses it.
class NaoWalkBehavior
{
public:
    NaoWalkBehavior() {}
};

extern NaoWalkBehavior naowalk;

#endif
