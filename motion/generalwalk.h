#ifndef MOTION_GENERALWALK_H
#define MOTION_GENERALWALK_H

// Older cycloid gait; no live path uses it.
class GeneralWalk
{
public:
    GeneralWalk() {}
};

extern GeneralWalk generalWalker;

#endif
