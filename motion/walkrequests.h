#ifndef MOTION_WALKREQUESTS_H
#define MOTION_WALKREQUESTS_H

// Requests the behaviour hands to the walking gaits. Each has int as its underlying type:
// callers may pass a number outside the named classes, which the gaits treat as "no class".

// Step-length class of a walk request; its limit in metres is in StepLengthLimit.
enum TopSpeed : int {
    TS_FULL = 0,    // 0.16 m
    TS_MEDIUM = 1,  // 0.10 m
    TS_SLOW = 2,    // 0.05 m
    TS_MINIMUM = 3  // 0.01 m
};

// Kind of pass kick made out of the walk.
enum PassDirection : int {
    PD_FRONT = 0,
    PD_LEFT_FRONT = 1,
    PD_RIGHT_FRONT = 2,
    PD_HORIZ = 3,
    PD_NO_KICK = 4,
    PD_RIGHT_FRONT_LESS_STRENGTH = 5,
    PD_LEFT_FRONT_LESS_STRENGTH = 6
};

enum WalkDirection : int {
    WD_FORWARD = 0,
    WD_BACKWARD = 1
};

// 0 to 7: step-length rules of the pendulum walk; 9 to 12: those of the half-step gaits.
enum SpeedStrategy : int {
    SS_FORWARD_SPEED_UP_FAST = 0,
    SS_FORWARD_SPEED_UP_SLOW = 1,
    SS_FORWARD_SLOW_DOWN_SLOW = 2,
    SS_FORWARD_SLOW_DOWN_FAST = 3,
    SS_BACKWARD_SPEED_UP_FAST = 4,
    SS_BACKWARD_SPEED_UP_SLOW = 5,
    SS_BACKWARD_SLOW_DOWN_SLOW = 6,
    SS_BACKWARD_SLOW_DOWN_FAST = 7,
    SS_HOLD = 9,
    SS_SPEED_UP = 10,
    SS_SLOW_DOWN = 11,
    SS_SLOW_DOWN_FAST = 12
};

enum HorizonMoveDirection : int {
    HMD_LEFT = 0,
    HMD_RIGHT = 1,
    HMD_NONE = 2
};

enum HorizonMoveSpeedStrategy : int {
    HMSS_LEFT_SPEED_UP_FAST = 0,
    HMSS_LEFT_SPEED_UP_SLOW = 1,
    HMSS_RIGHT_SPEED_UP_FAST = 2,
    HMSS_RIGHT_SPEED_UP_SLOW = 3,
    HMSS_LEFT_SLOW_DOWN_FAST = 4,
    HMSS_LEFT_SLOW_DOWN_SLOW = 5,
    HMSS_RIGHT_SLOW_DOWN_FAST = 6,
    HMSS_RIGHT_SLOW_DOWN_SLOW = 7
};

// Lateral speed class: 0.1, 0.065 and 0.01 m.
enum TopHorizontalSpeed : int {
    THS_FULL = 0,
    THS_MEDIUM = 1,
    THS_SLOW = 2
};

#endif
