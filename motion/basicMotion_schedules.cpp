// The key-frame schedules: each motion is a table of rows over the motion
// counter t (after the call's increase); the first row whose bound holds plays.
#include "motion/basicMotion.h"

#include <climits>

#include "motion/posetables.h"
#include "motion/readdata.h"
#include "motion/standbackup.h"

namespace {

// This tells Play which command to build. record picks the pose in the motion's table for SEGMENT
// and SPEEDS and is the offset taken from t for STORED_TEXT. The other kinds ignore it, and only
// SEGMENT uses cycles.
enum StepKind {
    SEGMENT,             // ReadData_Count towards a pose record over `cycles`
    SPEEDS,              // ReadData_MaxSpeed with a speed record
    STANDING_POSE,       // proportional command towards aStartWalk[1], gain 3
    ALL_STOP_EXCEPT_HEAD,
    ALL_STOP,
    STORED_TEXT          // standBackUp[t - first], first given in `record`
};

struct ScheduleRow {
    // Rows must rise in lastT and end with a kOpenEnd row that holds for any start. The search in
    // Play has no other stop.
    int lastT;             // the row holds for t <= lastT (rows are tested in order)
    bool negativeStartOnly; // the row holds only for a motion started below 0
    bool scan;             // head scan before the step
    StepKind step;
    int record;
    int cycles;
};

const int kOpenEnd = INT_MAX;
const bool NEG = true;
const bool ANY = false;
const bool SCAN = true;
const bool NO_SCAN = false;

// The counter rises before the row search, so a motion begun with SetTimeCounter(0) first plays t
// = 1, and one begun at -10 first plays t = -9. The search starts again from the top on every
// call.
std::string Play(BasicMotion& motion, const Angle* table, const ScheduleRow* rows)
{
    const int t = ++motion.timeCounter;
    const ScheduleRow* row = rows;
    // NEG rows are skipped for a start at 0 or above. In kSplits such a start passes the rows for
    // 7 and 23, so t = 1 to 33 all play record 0. A start at -10 plays record 2 up to t = -6,
    // record 3 up to 0, record 5 up to 7 and record 1 up to 23.
    while (t > row->lastT || (row->negativeStartOnly && !motion.startedNegative))
        ++row;
    if (row->scan)
        readDataToStr.TurnHeadToFocusBall();
    switch (row->step) {
    case SEGMENT:
        return readDataToStr.ReadData_Count(table[row->record], row->cycles);
    case SPEEDS:
        return readDataToStr.ReadData_MaxSpeed(table[row->record]);
    case STANDING_POSE:
        return readDataToStr.ReadDataA(aStartWalk[1], 3);
    case ALL_STOP_EXCEPT_HEAD:
        return readDataToStr.AllStopExceptHead();
    case ALL_STOP:
        return readDataToStr.AllStop();
    case STORED_TEXT:
        // standBackUp holds 56 texts. kStandUpFromBack reaches this row for t = 26 to 71 with
        // record 26, so it plays texts 0 to 45.
        return standBackUp[t - row->record];
    }
    // This is reached only for a step value outside the enumeration.
    return readDataToStr.AllStop();
}

//  lastT  start  scan     step           record cycles
const ScheduleRow kStandUpFromFront[] = {
    {0,        ANY, NO_SCAN, SEGMENT,       0, 1},
    {10,       ANY, NO_SCAN, SEGMENT,       0, 10},
    {25,       ANY, NO_SCAN, SEGMENT,       1, 5},
    {45,       ANY, SCAN,    SEGMENT,       2, 20},
    {65,       ANY, SCAN,    SEGMENT,       6, 20},
    {75,       ANY, SCAN,    SEGMENT,       6, 10},
    {kOpenEnd, ANY, SCAN,    STANDING_POSE, 0, 0},
};

// Moves to record 0 over 20 and then 5 cycles, plays the stored texts, moves to record 10, and
// holds the standing pose from t = 91 on.
const ScheduleRow kStandUpFromBack[] = {
    {20,       ANY, NO_SCAN, SEGMENT,       0,  20},
    {25,       ANY, NO_SCAN, SEGMENT,       0,  5},
    {71,       ANY, SCAN,    STORED_TEXT,   26, 0},
    {90,       ANY, SCAN,    SEGMENT,       10, 20},
    {kOpenEnd, ANY, SCAN,    STANDING_POSE, 0,  0},
};

// This is the only table with no head scan and the only one with a full stop, for t = 89 to 110,
// before the standing pose.
const ScheduleRow kStandUpFromBackOld[] = {
    {30,       ANY, NO_SCAN, SEGMENT,       0, 10},
    {55,       ANY, NO_SCAN, SEGMENT,       1, 20},
    {75,       ANY, NO_SCAN, SEGMENT,       2, 10},
    {88,       ANY, NO_SCAN, SEGMENT,       6, 9},
    {110,      ANY, NO_SCAN, ALL_STOP,      0, 0},
    {kOpenEnd, ANY, NO_SCAN, STANDING_POSE, 0, 0},
};

const ScheduleRow kPreventForwardFall[] = {
    {10,       ANY, NO_SCAN, SEGMENT,       0, 1},
    {20,       ANY, NO_SCAN, SPEEDS,        2, 0},
    {30,       ANY, NO_SCAN, SEGMENT,       1, 10},
    {35,       ANY, NO_SCAN, SEGMENT,       1, 5},
    {45,       ANY, SCAN,    SPEEDS,        2, 0},
    {55,       ANY, SCAN,    SEGMENT,       3, 10},
    {kOpenEnd, ANY, SCAN,    STANDING_POSE, 0, 0},
};

// The rows for 4 and 10 are the same step, so up to t = 10 each call moves to record 0 in one
// cycle. Then t = 11 to 20 moves there over 10 cycles.
const ScheduleRow kPreventBackFall[] = {
    {4,        ANY, NO_SCAN, SEGMENT,       0, 1},
    {10,       ANY, NO_SCAN, SEGMENT,       0, 1},
    {20,       ANY, NO_SCAN, SEGMENT,       0, 10},
    {35,       ANY, NO_SCAN, SPEEDS,        3, 0},
    {45,       ANY, SCAN,    SEGMENT,       1, 10},
    {55,       ANY, SCAN,    SEGMENT,       2, 10},
    {60,       ANY, SCAN,    SEGMENT,       2, 5},
    {kOpenEnd, ANY, SCAN,    STANDING_POSE, 0, 0},
};

const ScheduleRow kSplits[] = {
    {-6,       ANY, NO_SCAN, SPEEDS,               2, 0},
    {0,        ANY, NO_SCAN, SPEEDS,               3, 0},
    {7,        NEG, SCAN,    SEGMENT,              5, 1},
    {23,       NEG, SCAN,    SEGMENT,              1, 1},
    {33,       ANY, SCAN,    SEGMENT,              0, 1},
    {kOpenEnd, ANY, SCAN,    ALL_STOP_EXCEPT_HEAD, 0, 0},
};

// One schedule for both kicking feet; the table gives the foot.
const ScheduleRow kShootBall[] = {
    {10,       ANY, NO_SCAN, SEGMENT,       0, 10},
    {15,       ANY, NO_SCAN, SEGMENT,       0, 5},
    {35,       ANY, NO_SCAN, SEGMENT,       1, 20},
    {41,       ANY, NO_SCAN, SEGMENT,       2, 6},
    {46,       ANY, NO_SCAN, SEGMENT,       3, 5},
    {48,       ANY, NO_SCAN, SPEEDS,        4, 0},
    {51,       ANY, NO_SCAN, SPEEDS,        5, 0},
    {57,       ANY, SCAN,    SPEEDS,        6, 0},
    {kOpenEnd, ANY, SCAN,    STANDING_POSE, 0, 0},
};

// The left tackle uses records 2 then 0 of slideTackleData, the right one 3 then 1. Both hold all
// joints but the head from t = 30 on.
const ScheduleRow kSlideTackleLeft[] = {
    {9,        ANY, NO_SCAN, SEGMENT,              2, 10},
    {29,       ANY, NO_SCAN, SEGMENT,              0, 10},
    {kOpenEnd, ANY, SCAN,    ALL_STOP_EXCEPT_HEAD, 0, 0},
};

const ScheduleRow kSlideTackleRight[] = {
    {9,        ANY, NO_SCAN, SEGMENT,              3, 10},
    {29,       ANY, NO_SCAN, SEGMENT,              1, 10},
    {kOpenEnd, ANY, SCAN,    ALL_STOP_EXCEPT_HEAD, 0, 0},
};

} // namespace

// All schedules share this object's counter, so starting another motion without SetTimeCounter
// carries on from the t the last one reached.
std::string BasicMotion::StandingUpFromFront() { return Play(*this, aStandUpForward, kStandUpFromFront); }
std::string BasicMotion::StandingUpFromBack() { return Play(*this, aStandUpBackward, kStandUpFromBack); }
std::string BasicMotion::StandingUpFromBack_old() { return Play(*this, aStandUpBackward_old, kStandUpFromBackOld); }
std::string BasicMotion::PreventingFowardFallingDown() { return Play(*this, preventFallDown_FORWARD, kPreventForwardFall); }
std::string BasicMotion::PreventingBackFallingDown() { return Play(*this, preventFallDown_BACK, kPreventBackFall); }
std::string BasicMotion::SplitingToSaveBall() { return Play(*this, splits, kSplits); }
std::string BasicMotion::RightFootShootingBall() { return Play(*this, rightFootShootBall, kShootBall); }
std::string BasicMotion::LeftFootShootingBall() { return Play(*this, leftFootShootBall, kShootBall); }

std::string BasicMotion::SlideTackle(Direction d)
{
    return Play(*this, slideTackleData, d == DIR_LEFT ? kSlideTackleLeft : kSlideTackleRight);
}
