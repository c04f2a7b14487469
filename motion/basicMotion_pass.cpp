#include "motion/basicMotion.h"

#include "motion/posetables.h"
#include "motion/readdata.h"

namespace {

void Add(const Angle& offset, Angle& pose)
{
    readDataToStr.ReadData_Add(offset, pose);
}

// Front kick: the record for walk counters 5, 6 and 7 starts at `first`; the
// wind-up record at counter 4 is added only when the step is long enough to swing through.
void FrontPass(const Angle* table, int first, int windUp, Angle& pose, int phase, float stepLength)
{
    if (phase == 4) {
        if (static_cast<double>(stepLength) > 0.05)
            Add(table[windUp], pose);
    } else if (phase >= 5 && phase <= 7) {
        Add(table[first + phase - 5], pose);
    }
}

// Front-side kicks: one record per walk counter 1 to 7; counter 0 adds nothing.
void SidePass(const Angle* table, Angle& pose, int phase)
{
    if (phase >= 1 && phase <= 7)
        Add(table[phase], pose);
}

} // namespace

void BasicMotion::PassBallFront_LeftF(Angle& pose, int phase, float stepLength)
{
    FrontPass(frontPass1, 0, 3, pose, phase, stepLength);
}

void BasicMotion::PassBallFront_RightF(Angle& pose, int phase, float stepLength)
{
    FrontPass(frontPass1, 4, 7, pose, phase, stepLength);
}

void BasicMotion::PassBallHoriz(Angle& pose, int phase)
{
    if (phase == 0 || phase == 1)
        Add(horizPass[0], pose);
    else if (phase == 4 || phase == 5)
        Add(horizPass[2], pose);
    else
        Add(horizPass[1], pose);
}

void BasicMotion::PassBallLeftFront(Angle& pose, int phase)
{
    SidePass(rightFrontPass, pose, phase);
}

void BasicMotion::PassBallRightFront(Angle& pose, int phase)
{
    SidePass(leftFrontPass, pose, phase);
}

void BasicMotion::PassBallLeftFront_LessS(Angle& pose, int phase)
{
    SidePass(rightFrontPass_LessStrength, pose, phase);
}

void BasicMotion::PassBallRightFront_LessS(Angle& pose, int phase)
{
    SidePass(leftFrontPass_LessStrength, pose, phase);
}

void BasicMotion::PassBallBack_LeftF(Angle& pose, int phase)
{
    if (phase >= 5 && phase <= 7)
        Add(backPass[1], pose);
}

void BasicMotion::PassBallBack_RightF(Angle& pose, int phase)
{
    if (phase >= 5 && phase <= 7)
        Add(backPass[0], pose);
}
