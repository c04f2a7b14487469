// Key-frame tables, laid out one record per row in the field order of Angle.
// Generated once from the motion design and kept as data; edit the rows directly.
// Mirrored records: leg joints 1, 3, 4, 5 and arm joint 1 equal on both sides,
// leg joints 2, 6 and arm joints 2, 3, 4 opposite (the joint axes are mirror images).
#include "motion/posetables.h"

// Standing poses (degrees). [1] is the standing pose that ends every motion; [5] turns the left toes out and is the one record here that is not mirrored.
const Angle aStartWalk[6] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] higher stance, legs less bent (walk start from a near-straight pose)
    {     0,   -80,     0,     0,    20,      0,     0,    15,   -40,    25,     0,    -45,   -80,     0,     0,   -20,      0,     0,    15,   -40,    25,     0},
    // [1] the standing pose every motion ends in (sole parallel to the torso)
    {     0,   -70,     0,     0,    30,      0,     0, 25.84,-66.05, 40.21,     0,      0,   -70,     0,     0,   -30,      0,     0, 25.84,-66.05, 40.21,     0},
    // [2] lower crouch, sole parallel
    {     0,   -70,     0,     0,    30,      0,     0,  32.5,   -75,  42.5,     0,    -45,   -70,     0,     0,   -30,      0,     0,  32.5,   -75,  42.5,     0},
    // [3] standing pose with the walking arm shape (elbows turned, forearms forward)
    {     0,   -90,     0,    90,    30,      0,     0, 25.84,-66.05, 40.21,     0,    -42,   -90,     0,   -90,   -30,      0,     0, 25.84,-66.05, 40.21,     0},
    // [4] stance between [0] and [1]
    {     0,   -70,     0,     0,    30,      0,     0,    20,   -52,    32,     0,    -45,   -70,     0,     0,   -30,      0,     0,    20,   -52,    32,     0},
    // [5] standing pose with the left toes turned out 5 degrees for a turn start
    {     0,   -70,     0,     0,    30,      0,     0, 25.84,-66.05, 40.21,     0,      0,   -70,     0,     0,   -30,     -5,     0, 25.84,-66.05, 40.21,     0},
};

// Goalie splits (SplitingToSaveBall). [2] and [3] are speeds in degrees per cycle, the others poses in degrees.
const Angle splits[6] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] the block: thighs swung fully out and forward, knees straight, arms out sideways; the body drops between the legs
    {     0,     0,   -90,     0,     0,    -60,   -45,     0,     0,     0,    45,    -20,     0,    90,     0,     0,    -60,    45,     0,     0,     0,   -45},
    // [1] half-spread: thighs going out, knees straightening, arms rising sideways (early start)
    {     0,     0,   -80,     0,     0,    -45,   -40,    20,   -40,    20,    40,    -30,     0,    80,     0,     0,    -45,    40,    20,   -40,    20,   -40},
    // [2] speeds: stretch hips, knees and ankles at full speed (rise before the drop)
    {     0,     0,     0,     0,     0,      0,     0,   -30,    30,   -30,     0,      0,     0,     0,     0,     0,      0,     0,   -30,    30,   -30,     0},
    // [3] speeds: fold hips and knees at full speed, ankles slowly: the drop
    {     0,     0,     0,     0,     0,      0,     0,    30,   -30,     1,     0,      0,     0,     0,     0,     0,      0,     0,    30,   -30,     1,     0},
    // [4] between the standing pose and [5]
    {     0,   -30,   -45,     0,     0,    -20,   -15,    30,   -70,    40,    15,    -40,   -30,    45,     0,     0,    -20,    15,    30,   -70,    40,   -15},
    // [5] first spread out of the drop: knees still bent, thighs turning out (early start)
    {     0,     0,   -60,     0,     0,    -30,   -25,    40,   -80,    40,    25,    -30,     0,    60,     0,     0,    -30,    25,    40,   -80,    40,   -25},
};

// Forward fall: catch on the arms with the hips already bent, fold the legs in under a wide
// frog, push back with the arms onto the feet, then rise. It is also the way up from lying face
// down. [2] and [4] to [6] are speeds in degrees per cycle; [4] to [6] serve the one-arm fall guard.
const Angle preventFallDown_FORWARD[7] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] catch: arms forward and down, hips bent high (a pike over hands and feet), knees straight, face up
    {     0,    25,     0,    20,     0,      0,     0,    86,     0,    10,     0,     20,    25,     0,   -20,     0,      0,     0,    86,     0,    10,     0},
    // [1] hands pushing back, thighs spread wide and drawn in, knees folding, toes raised
    {     0,   -61,     0,    20,     0,    -47,     0,    93,   -80,    52,     0,      0,   -61,     0,   -20,     0,    -47,     0,    93,   -80,    52,     0},
    // [2] speeds: pull the knees in (hips flex, knees fold, thighs spread), arms push back
    {     0,    -1,     0,     0,     0,     -2,     0,     6,    -4,     0,     0,      0,    -1,     0,     0,     0,     -2,     0,     6,    -4,     0,     0},
    // [3] frog squat on both feet, elbows bent, arms pushing the body back over the feet, head down: the standing pose follows
    {     0,   -53,     0,    20,    36,    -55,     0,    99,  -109,    32,     0,    -45,   -53,     0,   -20,   -36,    -55,     0,    99,  -109,    32,     0},
    // [4] speeds: right arm swings out sideways (fall guard to the right)
    {     0,     0,   -40,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [5] speeds: left arm swings out sideways (fall guard to the left)
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,    40,     0,     0,      0,     0,     0,     0,     0,     0},
    // [6] speeds: every joint holds still
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
};

// Backward fall: drop into a forward-bent squat to keep the centre of mass over the feet, hold, rise. [3] is a speed record (all zero). [2] keeps both elbow yaws at -5.34, the one record that is not mirrored.
const Angle preventFallDown_BACK[7] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] brace: squat with the torso bent forward, arms forward, chin tucked (COM moved forward and down); the knees fold less than in a full squat, which holds light pushes better.
    //     The stand-up from the back starts from this pose after most backward falls. In back-tip trials in the simulator its first try
    //     stood about two times in three with the arms raised 15 degrees and the elbows bent 30, about two in five with straight arms raised 30
    {     0,    15,     0,    90,    30,      0,     0,    60,   -90,    45,     0,    -45,    15,     0,   -90,   -30,      0,     0,    60,   -90,    45,     0},
    // [1] rising from the squat, arms still forward
    {     0,     0,     0,    90,    20,      0,     0,    50,  -100,    50,     0,    -45,     0,     0,   -90,   -20,      0,     0,    50,  -100,    50,     0},
    // [2] crouch close to the standing pose; both elbow yaws at -5.34
    {     0,   -70,     0, -5.34,    30,      0,     0,    35,   -75,    40,     0,    -45,   -70,     0, -5.34,   -30,      0,     0,    35,   -75,    40,     0},
    // [3] speeds: all zero, hold the brace
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [4] deeper brace for a hard backward fall (arms far forward)
    {     0,    60,     0,    90,     0,      0,     0,    70,  -120,    50,     0,    -45,    60,     0,   -90,     0,      0,     0,    70,  -120,    50,     0},
    // [5] between [0] and [1]
    {     0,    15,     0,    90,    10,      0,     0,    55,  -105,    48,     0,    -45,    15,     0,   -90,   -10,      0,     0,    55,  -105,    48,     0},
    // [6] between [1] and [2]
    {     0,   -40,     0,     0,    25,      0,     0,    42,   -88,    45,     0,    -45,   -40,     0,     0,   -25,      0,     0,    42,   -88,    45,     0},
};

// Stand-up from lying face down (degrees).
const Angle aStandUpForward[10] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] face down, arms straight under the shoulders (push-up), hips stretched
    {     0,     0,     0,    90,     0,      0,     0,   -20,     0,     0,     0,     20,     0,     0,   -90,     0,      0,     0,   -20,     0,     0,     0},
    // [1] knees drawn in under the hips, thighs apart: on hands and knees
    {     0,   -15,     0,    90,     0,    -25,     0,    60,   -90,    30,     0,     20,   -15,     0,   -90,     0,    -25,     0,    60,   -90,    30,     0},
    // [2] squatting back onto the feet, thighs wide, hands still on the ground
    {     0,   -30,     0,    90,     0,    -40,     0,   100,  -120,    30,     0,      0,   -30,     0,   -90,     0,    -40,     0,   100,  -120,    30,     0},
    // [3] between [0] and [1]
    {     0,   -10,     0,    90,     0,    -10,     0,    20,   -40,    10,     0,     20,   -10,     0,   -90,     0,    -10,     0,    20,   -40,    10,     0},
    // [4] between [1] and [2]
    {     0,   -20,     0,    90,     0,    -30,     0,    75,  -100,    30,     0,     10,   -20,     0,   -90,     0,    -30,     0,    75,  -100,    30,     0},
    // [5] between [2] and [6]: thighs closing, arms leaving the ground
    {     0,   -60,     0,    90,    15,    -20,     0,   100,  -122,    38,     0,    -20,   -60,     0,   -90,   -15,    -20,     0,   100,  -122,    38,     0},
    // [6] deep squat on both feet, arms hanging (the standing pose follows)
    {     0,   -90,     0,    90,    30,      0,     0,   100,  -125,    45,     0,    -45,   -90,     0,   -90,   -30,      0,     0,   100,  -125,    45,     0},
    // [7] rising from [6]
    {     0,   -80,     0,    90,    30,      0,     0,    80,  -115,    45,     0,    -45,   -80,     0,   -90,   -30,      0,     0,    80,  -115,    45,     0},
    // [8] rising further
    {     0,   -75,     0,    90,    30,      0,     0,    55,   -95,    43,     0,    -45,   -75,     0,   -90,   -30,      0,     0,    55,   -95,    43,     0},
    // [9] almost the standing pose
    {     0,   -72,     0,     0,    30,      0,     0,    35,   -75,    41,     0,    -45,   -72,     0,     0,   -30,      0,     0,    35,   -75,    41,     0},
};

// Stand-up from the back (degrees): [0] is the pose the recorded commands start from, [10] the crouch they hand over to; [1] to [9] are not used (key frames of an earlier recording).
const Angle aStandUpBackward[11] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] lying on the back, ready: arms along the body, rolled out a little, elbows turned, chin tucked (replay starts here)
    {     0,   -90,   -20,   -90,     0,      0,     0,     0,     0,     0,     0,    -42,   -90,    20,    90,     0,      0,     0,     0,     0,     0,     0},
    // [1] earlier key frame: legs swung up to 60 degrees, arms swung forward (entries 0-8)
    {     0,   -36,     0,    90,     0,      0,     0,    60,     0,     0,     0,    -42,   -36,     0,   -90,     0,      0,     0,    60,     0,     0,     0},
    // [2] earlier key frame: legs whipped down, knees folding: the torso comes up (entries 9-14)
    {     0,     0,     0,    90,     0,      0,     0,    20,   -40,     0,     0,    -42,     0,     0,   -90,     0,      0,     0,    20,   -40,     0,     0},
    // [3] earlier key frame: frog sit, thighs spread, knees folded (entries 15-24)
    {     0,     3,     0,    90,     0,    -70,     0,    23,  -110,   -20,     0,    -42,     3,     0,   -90,     0,    -70,     0,    23,  -110,   -20,     0},
    // [4] earlier key frame: leaning over the spread feet, arms reaching forward (entries 25-34)
    {     0,   -27,     0,    90,     0,    -70,     0,    93,  -125,    -7,     0,    -42,   -27,     0,   -90,     0,    -70,     0,    93,  -125,    -7,     0},
    // [5] earlier key frame: thighs nearly closed, rising towards the crouch, arms down (entries 35-42)
    {     0,   -77,     0,    90,    48,    -14,     0,    42,   -94,    36,     0,    -42,   -77,     0,   -90,   -48,    -14,     0,    42,   -94,    36,     0},
    // [6] closing in on [10]: crouch rising, elbows straightening
    {     0,   -90,     0,    90,    45,      0,     0,    35,   -85,    48,     0,    -41,   -90,     0,   -90,   -45,      0,     0,    35,   -85,    48,     0},
    // [7] closing in on [10]
    {     0,   -90,     0,    90,    40,      0,     0,    38,   -84,    47,     0,    -41,   -90,     0,   -90,   -40,      0,     0,    38,   -84,    47,     0},
    // [8] closing in on [10]
    {     0,   -90,     0,    90,    35,      0,     0,    41,   -83,    47,     0,    -42,   -90,     0,   -90,   -35,      0,     0,    41,   -83,    47,     0},
    // [9] closing in on [10]
    {     0,   -90,     0,    90,    32,      0,     0,    43,   -82,    47,     0,    -42,   -90,     0,   -90,   -32,      0,     0,    43,   -82,    47,     0},
    // [10] the crouch the stand-up ends in before the standing pose
    {     0,   -90,     0,    90,    30,      0,     0, 44.95,-81.79, 46.82,     0,    -42,   -90,     0,   -90,   -30,      0,     0, 44.95,-81.79, 46.82,     0},
};

// Shot with the right foot: [0] to [3] poses in degrees, [4] to [6] speeds in degrees per cycle.
const Angle rightFootShootBall[7] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] both feet down, torso shifted over the left foot (hip and ankle rolls)
    {     0,   -70,     0,     0,    30,      0,   -14, 25.84,-66.05, 40.21,    14,    -45,   -70,     0,     0,   -30,      0,   -14, 25.84,-66.05, 40.21,    14},
    // [1] right foot lifted, knee folded, thigh rolled out in line with where the approach leaves the ball; right arm forward, left arm back; the left leg takes the weight
    {     0,   -40,     0,     0,    30,      0,   -25,    20,   -95,    50,    25,    -45,   -90,     0,     0,   -30,      0,   -16, 25.84,-66.05, 40.21,    16},
    // [2] wind-up: thigh back under the hip, shank folded up behind
    {     0,   -30,     0,     0,    30,      0,   -25,     5,  -120,    45,    25,    -45,  -100,     0,     0,   -30,      0,   -16, 25.84,-66.05, 40.21,    16},
    // [3] swing: the thigh drives forward at full speed, the knee stays folded so the foot clears the ground
    {     0,   -30,     0,     0,    30,      0,   -25,    45,  -112,    35,    25,    -45,  -100,     0,     0,   -30,      0,   -16, 25.84,-66.05, 40.21,    16},
    // [4] speeds: the strike, thigh on and knee stretching at full speed through the ball; the left hip leans the torso back to add to the swing
    {     0,    -5,     0,     0,     0,      0,     0,     7,     7,    -3,     0,      0,     5,     0,     0,     0,      0,     0,    -7,     0,     0,     0},
    // [5] speeds: follow-through
    {     0,    -5,     0,     0,     0,      0,     0,     7,     7,    -3,     0,      0,     5,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [6] speeds: the leg slows and swings back, the torso returns upright; the standing pose then brings the feet down together (a faster return of the rolls twists the robot on its support foot)
    {     0,     0,     0,     0,     0,      0,     0,    -4,    -3,     0,     0,      0,     0,     0,     0,     0,      0,     0,  2.33,     0,     0,     0},
};

// Shot with the left foot: the mirror image of rightFootShootBall.
const Angle leftFootShootBall[7] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] both feet down, torso shifted over the right foot (hip and ankle rolls)
    {     0,   -70,     0,     0,    30,      0,    14, 25.84,-66.05, 40.21,   -14,    -45,   -70,     0,     0,   -30,      0,    14, 25.84,-66.05, 40.21,   -14},
    // [1] left foot lifted, knee folded, thigh rolled out in line with where the approach leaves the ball; left arm forward, right arm back; the right leg takes the weight
    {     0,   -90,     0,     0,    30,      0,    16, 25.84,-66.05, 40.21,   -16,    -45,   -40,     0,     0,   -30,      0,    25,    20,   -95,    50,   -25},
    // [2] wind-up: thigh back under the hip, shank folded up behind
    {     0,  -100,     0,     0,    30,      0,    16, 25.84,-66.05, 40.21,   -16,    -45,   -30,     0,     0,   -30,      0,    25,     5,  -120,    45,   -25},
    // [3] swing: the thigh drives forward at full speed, the knee stays folded so the foot clears the ground
    {     0,  -100,     0,     0,    30,      0,    16, 25.84,-66.05, 40.21,   -16,    -45,   -30,     0,     0,   -30,      0,    25,    45,  -112,    35,   -25},
    // [4] speeds: the strike, thigh on and knee stretching at full speed through the ball; the right hip leans the torso back to add to the swing
    {     0,     5,     0,     0,     0,      0,     0,    -7,     0,     0,     0,      0,    -5,     0,     0,     0,      0,     0,     7,     7,    -3,     0},
    // [5] speeds: follow-through
    {     0,     5,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,    -5,     0,     0,     0,      0,     0,     7,     7,    -3,     0},
    // [6] speeds: the leg slows and swings back, the torso returns upright; the standing pose then brings the feet down together (a faster return of the rolls twists the robot on its support foot)
    {     0,     0,     0,     0,     0,      0,     0,  2.33,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,    -4,    -3,     0,     0},
};

// Front pass kicked out of the walk: offsets in radians per cycle added to the gait change; [0] to [3] left foot, [4] to [7] right foot.
const Angle frontPass1[8] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] left foot, counter 5: the strike (thigh forward, knee stretched, toes down; right hip pushes back)
    {     0,     0,     0,     0,     0,      0,     0,   -30,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,    30,    30,   -30,     0},
    // [1] left foot, counter 6: follow-through
    {     0,     0,     0,     0,     0,      0,     0,  -0.1,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,   0.2,   0.3,  -0.1,     0},
    // [2] left foot, counter 7: bring the kicking leg back to land the step
    {     0,     0,     0,     0,     0,      0,     0,   0.1,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,  -0.3,  -0.3,   0.2,     0},
    // [3] left foot, counter 4: wind-up, knee folds back (long steps only)
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,  -0.2,  -0.3,   0.1,     0},
    // [4] right foot, counter 5: the strike
    {     0,     0,     0,     0,     0,      0,     0,    30,    30,   -30,     0,      0,     0,     0,     0,     0,      0,     0,   -30,     0,     0,     0},
    // [5] right foot, counter 6: follow-through
    {     0,     0,     0,     0,     0,      0,     0,   0.2,   0.3,  -0.1,     0,      0,     0,     0,     0,     0,      0,     0,  -0.1,     0,     0,     0},
    // [6] right foot, counter 7: back to land the step
    {     0,     0,     0,     0,     0,      0,     0,  -0.3,  -0.3,   0.2,     0,      0,     0,     0,     0,     0,      0,     0,   0.1,     0,     0,     0},
    // [7] right foot, counter 4: wind-up
    {     0,     0,     0,     0,     0,      0,     0,  -0.2,  -0.3,   0.1,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
};

// Sideways pass out of the walk: offsets in radians per cycle.
const Angle horizPass[3] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] counters 0 and 1: both feet drawn in towards each other (wind-up)
    {     0,     0,     0,     0,     0,      0,   0.3,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,  -0.3,     0,     0,     0,     0},
    // [1] the other counters: nothing added
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [2] counters 4 and 5: both feet swept apart, the swinging foot strikes sideways
    {     0,     0,     0,     0,     0,      0, -0.45,     0,     0,     0,  0.15,      0,     0,     0,     0,     0,      0,  0.45,     0,     0,     0, -0.15},
};

// Left-foot pass towards the front right, one record per walk counter (radians per cycle).
const Angle leftFrontPass[8] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] counter 0: nothing added
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [1] counter 1: lift the kicking foot
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,  0.05,  -0.1,     0,     0},
    // [2] counter 2: wind-up back and out
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,  0.05, -0.05, -0.15,     0,     0},
    // [3] counter 3: wind-up on
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,  0.05,  -0.1,  -0.1,     0,     0},
    // [4] counter 4: swing starts across the body
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,  -0.1,  0.15,   0.1,     0,     0},
    // [5] counter 5: the strike, foot driven forward and inwards
    {     0,     0,     0,     0,     0,      0,     0, -0.05,     0,     0,     0,      0,     0,     0,     0,     0,      0, -0.15,   0.3,   0.3,  -0.2,     0},
    // [6] counter 6: impact (held up to three extra cycles)
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0, -0.15,   0.3,   0.3,  -0.2,   0.1},
    // [7] counter 7: bring the leg back to land the step
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,   0.2,  -0.3,  -0.3,   0.2,     0},
};

// Right-foot pass towards the front left: the mirror image of leftFrontPass.
const Angle rightFrontPass[8] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] counter 0: nothing added
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [1] counter 1: lift the kicking foot
    {     0,     0,     0,     0,     0,      0,     0,  0.05,  -0.1,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [2] counter 2: wind-up back and out
    {     0,     0,     0,     0,     0,      0, -0.05, -0.05, -0.15,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [3] counter 3: wind-up on
    {     0,     0,     0,     0,     0,      0, -0.05,  -0.1,  -0.1,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [4] counter 4: swing starts across the body
    {     0,     0,     0,     0,     0,      0,   0.1,  0.15,   0.1,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [5] counter 5: the strike, foot driven forward and inwards
    {     0,     0,     0,     0,     0,      0,  0.15,   0.3,   0.3,  -0.2,     0,      0,     0,     0,     0,     0,      0,     0, -0.05,     0,     0,     0},
    // [6] counter 6: impact (held up to three extra cycles)
    {     0,     0,     0,     0,     0,      0,  0.15,   0.3,   0.3,  -0.2,  -0.1,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [7] counter 7: bring the leg back to land the step
    {     0,     0,     0,     0,     0,      0,  -0.2,  -0.3,  -0.3,   0.2,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
};

// leftFrontPass at 0.6 of its strength.
const Angle leftFrontPass_LessStrength[8] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] counter 0: nothing added
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [1] counter 1: lift the kicking foot
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,  0.03, -0.06,     0,     0},
    // [2] counter 2: wind-up back and out
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,  0.03, -0.03, -0.09,     0,     0},
    // [3] counter 3: wind-up on
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,  0.03, -0.06, -0.06,     0,     0},
    // [4] counter 4: swing starts across the body
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0, -0.06,  0.09,  0.06,     0,     0},
    // [5] counter 5: the strike, foot driven forward and inwards
    {     0,     0,     0,     0,     0,      0,     0, -0.03,     0,     0,     0,      0,     0,     0,     0,     0,      0, -0.09,  0.18,  0.18, -0.12,     0},
    // [6] counter 6: impact (held up to three extra cycles)
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0, -0.09,  0.18,  0.18, -0.12,  0.06},
    // [7] counter 7: bring the leg back to land the step
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,  0.12, -0.18, -0.18,  0.12,     0},
};

// rightFrontPass at 0.6 of its strength.
const Angle rightFrontPass_LessStrength[8] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] counter 0: nothing added
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [1] counter 1: lift the kicking foot
    {     0,     0,     0,     0,     0,      0,     0,  0.03, -0.06,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [2] counter 2: wind-up back and out
    {     0,     0,     0,     0,     0,      0, -0.03, -0.03, -0.09,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [3] counter 3: wind-up on
    {     0,     0,     0,     0,     0,      0, -0.03, -0.06, -0.06,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [4] counter 4: swing starts across the body
    {     0,     0,     0,     0,     0,      0,  0.06,  0.09,  0.06,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [5] counter 5: the strike, foot driven forward and inwards
    {     0,     0,     0,     0,     0,      0,  0.09,  0.18,  0.18, -0.12,     0,      0,     0,     0,     0,     0,      0,     0, -0.03,     0,     0,     0},
    // [6] counter 6: impact (held up to three extra cycles)
    {     0,     0,     0,     0,     0,      0,  0.09,  0.18,  0.18, -0.12, -0.06,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [7] counter 7: bring the leg back to land the step
    {     0,     0,     0,     0,     0,      0, -0.12, -0.18, -0.18,  0.12,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
};

// Older stand-up from the back, driven closed loop by segments (degrees).
const Angle aStandUpBackward_old[10] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] on the back: knees up, arms pressed down behind the back (shoulders lifted)
    {     0,  -120,     0,    90,     0,      0,     0,    60,  -100,    30,     0,    -40,  -120,     0,   -90,     0,      0,     0,    60,  -100,    30,     0},
    // [1] sitting on the arms: thighs spread wide and folded, feet pulled in
    {     0,  -120,     0,    90,     0,    -70,     0,    90,  -130,     0,     0,    -40,  -120,     0,   -90,     0,    -70,     0,    90,  -130,     0,     0},
    // [2] leaning over the spread feet, arms reaching forward: frog squat
    {     0,   -27,     0,    90,     0,    -70,     0,    93,  -125,    -7,     0,    -40,   -27,     0,   -90,     0,    -70,     0,    93,  -125,    -7,     0},
    // [3] between [0] and [1]
    {     0,  -110,     0,    90,     0,    -40,     0,    75,  -115,    15,     0,    -40,  -110,     0,   -90,     0,    -40,     0,    75,  -115,    15,     0},
    // [4] between [1] and [2]
    {     0,   -60,     0,    90,     0,    -70,     0,    92,  -128,    -4,     0,    -40,   -60,     0,   -90,     0,    -70,     0,    92,  -128,    -4,     0},
    // [5] between [2] and [6]
    {     0,   -45,     0,    90,    15,    -40,     0,    70,  -110,    20,     0,    -40,   -45,     0,   -90,   -15,    -40,     0,    70,  -110,    20,     0},
    // [6] the crouch the stand-up ends in (as aStandUpBackward[10])
    {     0,   -90,     0,    90,    30,      0,     0, 44.95,-81.79, 46.82,     0,    -42,   -90,     0,   -90,   -30,      0,     0, 44.95,-81.79, 46.82,     0},
    // [7] rising from [6]
    {     0,   -85,     0,    90,    30,      0,     0,    38,   -76,    44,     0,    -43,   -85,     0,   -90,   -30,      0,     0,    38,   -76,    44,     0},
    // [8] rising further
    {     0,   -78,     0,    45,    30,      0,     0,    31,   -70,    42,     0,    -44,   -78,     0,   -45,   -30,      0,     0,    31,   -70,    42,     0},
    // [9] almost the standing pose
    {     0,   -72,     0,     0,    30,      0,     0,    27,   -67,    40,     0,    -45,   -72,     0,     0,   -30,      0,     0,    27,   -67,    40,     0},
};

// Slide tackle (degrees): [2] then [0] to the left, [3] then [1] to the right.
const Angle slideTackleData[4] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] tackle left: lying face down, the left leg swung out forwards and to the left along the ground, right leg half bent, arms out to take the landing
    {     0,     0,   -30,     0,     0,      0,   -20,    60,   -30,    30,     0,     20,     0,    60,     0,     0,    -60,    45,    45,     0,     0,   -20},
    // [1] tackle right: the mirror of [0]
    {     0,     0,   -60,     0,     0,    -60,   -45,    45,     0,     0,    20,     20,     0,    30,     0,     0,      0,    20,    60,   -30,    30,     0},
    // [2] left tackle start: hips and knees fold with the shanks tipped forward, so the body falls forwards while the left thigh swings out
    {     0,   -20,   -20,     0,     0,      0,   -20,    60,  -100,    60,    20,      0,   -20,    20,     0,     0,      0,    45,    60,  -100,    60,   -20},
    // [3] right tackle start: the mirror of [2]
    {     0,   -20,   -20,     0,     0,      0,   -45,    60,  -100,    60,    20,      0,   -20,    20,     0,     0,      0,    20,    60,  -100,    60,   -20},
};

// Back pass offsets: never given values.
const Angle backPass[3] = {
    //  he1   rae1   rae2   rae3   rae4 |   rle1   rle2   rle3   rle4   rle5   rle6 |    he2   lae1   lae2   lae3   lae4 |   lle1   lle2   lle3   lle4   lle5   lle6
    // [0] 
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [1] 
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
    // [2] 
    {     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0,      0,     0,     0,     0,     0,      0,     0,     0,     0,     0,     0},
};
