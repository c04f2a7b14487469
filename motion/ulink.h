#ifndef MOTION_ULINK_H
#define MOTION_ULINK_H

// Link record of the walking engine lower-body model; filled in with the walking engine.
struct u {
    int dummy = 0;
};

extern u Rfoot;
extern u Lfoot;
extern u uLINK[14];

#endif
