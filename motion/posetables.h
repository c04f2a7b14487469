#ifndef MOTION_POSETABLES_H
#define MOTION_POSETABLES_H

#include "motion/angle.h"

// Key-frame tables of the key-frame motions; values in posetables.cpp.
// Poses are degrees, speed records degrees per cycle, pass records offsets
// added to the walking engine's joint change (radians per cycle).
extern const Angle aStartWalk[6];
extern const Angle splits[6];
extern const Angle preventFallDown_FORWARD[7];
extern const Angle preventFallDown_BACK[7];
extern const Angle aStandUpForward[10];
extern const Angle aStandUpBackward[11];
extern const Angle rightFootShootBall[7];
extern const Angle leftFootShootBall[7];
extern const Angle frontPass1[8];
extern const Angle horizPass[3];
extern const Angle leftFrontPass[8];
extern const Angle rightFrontPass[8];
extern const Angle leftFrontPass_LessStrength[8];
extern const Angle rightFrontPass_LessStrength[8];
extern const Angle aStandUpBackward_old[10];
extern const Angle slideTackleData[4];
extern const Angle backPass[3];

#endif
