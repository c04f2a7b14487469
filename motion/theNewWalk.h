#ifndef MOTION_THENEWWALK_H
#define MOTION_THENEWWALK_H

// The pendulum walking engine; filled in with the walking engine.
class NewWalk
{
public:
    NewWalk() {}
};

extern NewWalk newWalk;

#endif
