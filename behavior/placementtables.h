#ifndef BEHAVIOR_PLACEMENTTABLES_H
#define BEHAVIOR_PLACEMENTTABLES_H

// Where the behaviour beams its players (own-half coordinates, facing 0).

// Kick-off positions, one row per uniform number that has one. The row index
// is also the index of the number's "sent" flag. Number 2 stands a little
// closer to the centre spot after the opponent's goal.
struct KickOffBeam {
    int number;
    float x;           // before kick-off
    float xAfterGoal;  // after the opponent's goal
    float y;
};

static const KickOffBeam kKickOffBeams[] = {
    //  number       x   after goal        y
    {        2,  -0.38f,     -0.35f,   0.0f  },
    {        6, -1.7625f,   -1.7625f,  1.175f },
    {        5, -1.7625f,   -1.7625f, -1.175f },
    {        3, -0.8225f,   -0.8225f, -3.525f },
    {        4, -0.8225f,   -0.8225f,  3.525f },
};

// Placement after a goal, rows for uniform numbers 0 to 11; row 0 also
// serves every number outside 1 to 11.
struct GoalPlacement {
    float x;
    float y;
};

static const GoalPlacement kGoalPlacements[12] = {
    //      x      y       number
    {   -6.0f,  8.0f },  // 0 and unknown
    { -9.9875f, 0.0f },  // 1
    {   -1.7f,  0.0f },  // 2
    {   -0.3f,  2.5f },  // 3
    {   -0.3f, -2.5f },  // 4
    {   -4.6f,  1.0f },  // 5
    {   -4.6f, -1.0f },  // 6
    {   -6.0f,  0.0f },  // 7
    {   -8.0f,  1.0f },  // 8
    {   -8.0f, -1.0f },  // 9
    {   -7.0f,  3.0f },  // 10
    {   -7.0f, -3.0f },  // 11
};

#endif
