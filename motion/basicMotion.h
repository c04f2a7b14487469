#ifndef MOTION_BASICMOTION_H
#define MOTION_BASICMOTION_H

#include <string>

#include "motion/angle.h"

// Side of the slide tackle; any value other than DIR_LEFT acts as DIR_RIGHT.
enum Direction { DIR_LEFT = 0, DIR_RIGHT = 1 };

// Kind of one-arm fall guard; any value other than 0 and 1 acts as FGM_RIGHT_ARM.
enum FallGuardMotion { FGM_STOP = 0, FGM_LEFT_ARM = 1, FGM_RIGHT_ARM = 2 };

// Key-frame motion player: every schedule call advances the motion counter and
// answers the command text of the schedule row the new counter falls in.
// Two instances exist: basicMotion for the behaviour, passBall for the walking
// engine's pass kicks (only the pass operations are used on it).
class BasicMotion
{
public:
    int timeCounter = 0;
    bool startedNegative = false; // the last SetTimeCounter value was below 0

    BasicMotion();

    void SetTimeCounter(int c);
    int GetTimeCounter() const { return timeCounter; }

    std::string StopAllMotion();
    std::string InitStandUpPose();
    std::string DealFallingDown(int kind);

    // Schedules (basicMotion_schedules.cpp).
    std::string StandingUpFromFront();
    std::string StandingUpFromBack();
    std::string StandingUpFromBack_old();
    std::string PreventingFowardFallingDown();
    std::string PreventingBackFallingDown();
    std::string SplitingToSaveBall();
    std::string RightFootShootingBall();
    std::string LeftFootShootingBall();
    std::string SlideTackle(Direction d);

    // Pass offsets added to the walking engine's joint change of the cycle
    // (basicMotion_pass.cpp); phase is the walk counter, 0 to 7.
    void PassBallFront_LeftF(Angle& pose, int phase, float stepLength);
    void PassBallFront_RightF(Angle& pose, int phase, float stepLength);
    void PassBallHoriz(Angle& pose, int phase);
    void PassBallLeftFront(Angle& pose, int phase);
    void PassBallRightFront(Angle& pose, int phase);
    void PassBallLeftFront_LessS(Angle& pose, int phase);
    void PassBallRightFront_LessS(Angle& pose, int phase);
    void PassBallBack_LeftF(Angle& pose, int phase);
    void PassBallBack_RightF(Angle& pose, int phase);
};

extern BasicMotion passBall;
extern BasicMotion basicMotion;

#endif
