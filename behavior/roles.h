#ifndef BEHAVIOR_ROLES_H
#define BEHAVIOR_ROLES_H

// The player's role of the cycle, stored as an int in SoccerbotBehavior.myRole.
enum Role {
    ROLE_VANGUARD = 0,
    ROLE_VICE_VANGUARD_1 = 1,
    ROLE_VICE_VANGUARD_2 = 2,
    ROLE_CENTRE_FORWARD = 3,
    ROLE_LINEBACKER = 4,
    ROLE_GOALIE = 5,
    ROLE_VICE_CENTRE_FORWARD_1 = 6,
    ROLE_VICE_CENTRE_FORWARD_2 = 7,
    ROLE_VICE_LINEBACKER_1 = 8,
    ROLE_VICE_LINEBACKER_2 = 9,
    ROLE_NONE = 10
};

// The per-cycle decision code, stored as an int in SoccerbotBehavior.decisionMotion.
// The values 4 and 8 have no name; nothing writes them, and the role strategies
// treat them like any other unnamed value.
enum DecisionMotion {
    DM_STOP_ALL_MOTION = 0,
    DM_HANDLE_BALL = 1,
    DM_STAND_UP = 2,
    DM_STOP_AND_SHOOT = 3,
    DM_ROLE_ACTION = 5,
    DM_DEAL_FALLING_DOWN = 6,
    DM_DISPOSE_FALLING = 7,
    DM_PASS_BALL = 9,
    DM_SLIDE_TACKLE = 10
};

#endif
