#ifndef MOTION_BASICMOTION_H
#define MOTION_BASICMOTION_H

// Key-frame motion player; two instances exist (behaviour and pass kicks).
class BasicMotion
{
public:
    BasicMotion() {}
};

extern BasicMotion passBall;
extern BasicMotion basicMotion;

#endif
