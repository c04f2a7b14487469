#ifndef MOTION_ANGLE_H
#define MOTION_ANGLE_H

// Whole-body record of 22 joint values; the consumer gives the unit
// (target degrees, degrees per cycle, or an offset added field by field).
struct Angle {
    float head1 = 0;
    float rarm1 = 0, rarm2 = 0, rarm3 = 0, rarm4 = 0;
    float rleg1 = 0, rleg2 = 0, rleg3 = 0, rleg4 = 0, rleg5 = 0, rleg6 = 0;
    float head2 = 0;
    float larm1 = 0, larm2 = 0, larm3 = 0, larm4 = 0;
    float lleg1 = 0, lleg2 = 0, lleg3 = 0, lleg4 = 0, lleg5 = 0, lleg6 = 0;
};

#endif
