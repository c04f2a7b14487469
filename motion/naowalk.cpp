/*
 * Advances a walk by one control cycle per NaoWalk call, driven by a counter naoWalkCount that
 * runs from 1 to cycle and then wraps, ending a step. Each call first updates speed and direction,
 * then ramps the turn and side-step angles and marks the step's halves. It then reads both feet's
 * heights and distances from kFirstStep during the shortened first step, or from kLaterStep after
 * it. Distances are evenly spaced points between dismin and dismax, which the speed ramp widens or
 * narrows twice a step through clamping setters. The counter advances last, so every part of a
 * call sees the same count.
 */
#include "motion/naowalk.h"

#include <algorithm>
#include <cmath>

namespace {

// Which leg a first-step row lifts; the other leg takes the supporting height.
enum RaisedLeg { RIGHT_RAISED, LEFT_RAISED };

// Legs of the first, shortened step. Distances are points of GetStepDis(k, 5):
// 1 is dismin, 5 is dismax. At cycle 6 the count jumps ahead so that the step
// ends there.
struct FirstStepRow {
    int count;
    RaisedLeg raised;
    int rightDistance, leftDistance;
    int extraCount;
};

const FirstStepRow kFirstStep[] = {
    // count  raised        right  left  extra
    {1,       RIGHT_RAISED, 3,     3,    0},
    {2,       RIGHT_RAISED, 4,     2,    0},
    {3,       LEFT_RAISED,  5,     1,    0},
    {4,       LEFT_RAISED,  4,     2,    0},
    {5,       LEFT_RAISED,  3,     3,    0},
    {6,       LEFT_RAISED,  2,     4,    2},
};

// Distances of every later step; the raised leg follows the half of the step.
struct LaterStepRow {
    int count;
    int rightDistance, leftDistance;
};

// Right and left points always add to 6, so the feet stay symmetric about the middle point 3.
// Counts 1 to 5 spread them to the ends, and counts 6 to 8 bring them back; a count with no row
// keeps the last distances.
const LaterStepRow kLaterStep[] = {
    // count  right  left
    {1,       1,     5},
    {2,       2,     4},
    {3,       3,     3},
    {4,       4,     2},
    {5,       5,     1},
    {6,       4,     2},
    {7,       3,     3},
    {8,       2,     4},
};

// With 5 points, GetStepDis spaces distances a quarter of the range apart: dismin -0.03 and dismax
// -0.01 give -0.03, -0.025, -0.02, -0.015 and -0.01.
const int kStepPoints = 5;
const float kTurnStep = 2;
const float kTurnDeadBand = 5;
// A pending direction change waits until GetStepLength falls below this.
const float kDirectionChangeLength = 0.0001f;

// The step-distance limits of the two setters.
const float kDismaxLow = -0.02f;
// dismax stays within -0.02 to 0 and dismin within -0.04 to -0.02. The step length is therefore at
// most 0.04 and reaches 0 only when both sit at -0.02.
const float kDismaxHigh = -0.0f;
const float kDisminLow = -0.04f;
const float kDisminHigh = -0.02f;

// Moves v toward 0 by step without crossing it: 5 with step 3 gives 2, then 0.
float Toward0(float v, float step)
{
    return v > 0 ? std::max(v - step, 0.0f) : std::min(v + step, 0.0f);
}

// A step of one point in the interpolation has no slope: it starts and ends at `from`.
float Interpolate(float from, float to, int x, int h)
{
    if (h == 1)
        return from;
    // Linear from `from` at x = 1 to `to` at x = h; with h = 4 and x = 2 the result lies a third
    // of the way.
    return from + (x - 1) * (to - from) / (h - 1);
}

} // namespace

// dismax and dismin are set directly here, bypassing the clamping setters; NaoWalk's start path
// replaces them through the setters right after this call.
void NaoWalkBehavior::InitWalk()
{
    naoWalkCount = 1;
    cycle = 8;
    whichStep = 1;
    firstStep = true;
    dismax = 0.01f;
    dismin = -0.05f;
    upFootHeight = 0.17f;
    downFootHeight = 0.18f;
    directionChangePending = false;
    firstHalf = false;
    secondHalf = false;
    rightFootHeight = leftFootHeight = 0;
    rightFootDistance = leftFootDistance = 0;
    rightLegTurnAngle = leftLegTurnAngle = 0;
    rightCoxaAngle = leftCoxaAngle = 0;
    rightAnkleAngle = leftAnkleAngle = 0;
}

void NaoWalkBehavior::NaoWalk(const WalkDirection& direction, const SpeedStrategy& strategy,
                              const float& turn, const HorizonMoveDirection& side)
{
    // The start request is handled once: clearing the flag lets later calls keep the running
    // counter.
    if (beginWalkRequested) {
        beginWalkRequested = false;
        InitWalk();
        SetCycle(8);
        Setdismax(-0.01f);
        Setdismin(-0.03f);
    }
    UpdateSpeedStrategy(strategy);
    UpdateWalkDirection(direction);
    CalculateTurnBodyAngle(turn);
    CalculateHorizontalMoveAngle(side);
    SwitchUpDownFoot();

    // n is read before a first-step row can move naoWalkCount, so the speed ramp below still tests
    // the unmoved count.
    const int n = naoWalkCount;
    const int h = cycle / 2;
    const float raised = fUpfoothi();
    const float supporting = fDownfoothi();
    if (firstStep) {
        for (const FirstStepRow& row : kFirstStep) {
            if (row.count != n)
                continue;
            rightFootHeight = row.raised == RIGHT_RAISED ? raised : supporting;
            leftFootHeight = row.raised == LEFT_RAISED ? raised : supporting;
            rightFootDistance = GetStepDis(row.rightDistance, kStepPoints);
            leftFootDistance = GetStepDis(row.leftDistance, kStepPoints);
            // With cycle 8, row 6 gives 6 + 2 = 8. AddNaoWalkCount then wraps the count to 1 and
            // clears firstStep, so the first step lasts six cycles.
            naoWalkCount += row.extraCount;
        }
    } else {
        // With cycle 8, h is 4: the right leg is raised for counts 1 to 4 and the left for counts
        // 5 to 8.
        rightFootHeight = n <= h ? raised : supporting;
        leftFootHeight = n <= h ? supporting : raised;
        for (const LaterStepRow& row : kLaterStep) {
            if (row.count != n)
                continue;
            rightFootDistance = GetStepDis(row.rightDistance, kStepPoints);
            leftFootDistance = GetStepDis(row.leftDistance, kStepPoints);
        }
    }
    // Walking backwards only exchanges which leg is raised; the distances stay the same.
    if (walkDirection == WD_BACKWARD)
        std::swap(rightFootHeight, leftFootHeight);

    // The ramp runs at counts 3 and 7, twice a step. Speeding up, which is skipped during the
    // first step, turns -0.01 and -0.03 into -0.005 and -0.035. Slowing narrows the range by 0.004
    // per ramp until the clamps hold both at -0.02.
    if (n == 3 || n == 7) {
        if (speedStrategy == SS_SPEED_UP && !firstStep) {
            Setdismax(dismax + 0.005f);
            Setdismin(dismin - 0.005f);
        } else if (speedStrategy == SS_SLOW_DOWN) {
            Setdismax(dismax - 0.002f);
            Setdismin(dismin + 0.002f);
        }
    }
    AddNaoWalkCount();
}

void NaoWalkBehavior::UpdateWalkDirection(WalkDirection direction)
{
    if (direction != requestedDirection) {
        requestedDirection = direction;
        directionChangePending = true;
    }
    if (!directionChangePending)
        return;
    // This is forced on every call while the change is pending. It runs after UpdateSpeedStrategy,
    // so the ramp in the same call slows down.
    speedStrategy = SS_SLOW_DOWN;
    if (GetStepLength() < kDirectionChangeLength) {
        directionChangePending = false;
        walkDirection = requestedDirection;
    }
}

void NaoWalkBehavior::CalculateTurnBodyAngle(float turn)
{
    const int n = naoWalkCount;
    const int h = cycle / 2;
    if (std::fabs(turn) < kTurnDeadBand) {
        rightLegTurnAngle = leftLegTurnAngle = 0;
        return;
    }
    // With cycle 8 and a turn below -5, counts 1 to 5 give -2, -4, -6, -8 and -10, and counts 6 to
    // 8 bring the angle back to -4. A positive turn instead rises by 2 toward 0 up to count 5 and
    // falls by 2 after it.
    if (n <= h + 1) {
        if (turn < 0) {
            if (n == 1)
                rightLegTurnAngle = leftLegTurnAngle = 0;
            rightLegTurnAngle -= kTurnStep;
            leftLegTurnAngle -= kTurnStep;
        } else {
            rightLegTurnAngle = std::min(rightLegTurnAngle + kTurnStep, 0.0f);
            leftLegTurnAngle = std::min(leftLegTurnAngle + kTurnStep, 0.0f);
        }
    } else if (turn < 0) {
        rightLegTurnAngle += kTurnStep;
        leftLegTurnAngle += kTurnStep;
    } else {
        rightLegTurnAngle -= kTurnStep;
        leftLegTurnAngle -= kTurnStep;
    }
}

// The half flags read here are the previous cycle's, because SwitchUpDownFoot updates them later
// in the same call.
void NaoWalkBehavior::CalculateHorizontalMoveAngle(HorizonMoveDirection side)
{
    if (side == HMD_NONE) {
        rightCoxaAngle = leftCoxaAngle = rightAnkleAngle = leftAnkleAngle = 0;
        return;
    }
    if (side != HMD_LEFT && side != HMD_RIGHT)
        return;
    // A step of no cycles has no per-cycle share of the side step: the angles
    // keep their values rather than jump by an infinite step.
    if (cycle < 1)
        return;

    const int n = naoWalkCount;
    const int h = cycle / 2;
    // Each cycle moves the angles by limit/cycle, for example 30 over 8 cycles is 3.75 degrees. A
    // left move opens past count h+1 and closes before it. A right move opens in the first half,
    // closes in the second, and holds while neither flag is set.
    const float limit = side == HMD_LEFT ? 30 : 20;
    const float step = limit / cycle;
    const bool open = side == HMD_LEFT ? n > h + 1 : !secondHalf && firstHalf;
    const bool close = side == HMD_LEFT ? !open : secondHalf;
    if (open) {
        rightCoxaAngle = std::max(rightCoxaAngle - step, -limit);
        leftAnkleAngle = std::max(leftAnkleAngle - step, -limit);
        leftCoxaAngle = std::min(leftCoxaAngle + step, limit);
        rightAnkleAngle = std::min(rightAnkleAngle + step, limit);
    } else if (close) {
        rightCoxaAngle = Toward0(rightCoxaAngle, step);
        leftAnkleAngle = Toward0(leftAnkleAngle, step);
        leftCoxaAngle = Toward0(leftCoxaAngle, step);
        rightAnkleAngle = Toward0(rightAnkleAngle, step);
    }
}

void NaoWalkBehavior::SwitchUpDownFoot()
{
    const int n = naoWalkCount;
    const int h = cycle / 2;
    // Count 1 and any count past 7 leave both flags unchanged, so with cycle 8, counts 1 and 8
    // keep the second half.
    if (n >= 2 && n <= h) {
        firstHalf = true;
        secondHalf = false;
    } else if (n >= h + 1 && n <= 7) {
        secondHalf = true;
        firstHalf = false;
    }
}

float NaoWalkBehavior::GetStepDis(int k, int m) const
{
    // A range of one point has no spacing: every k is its start.
    if (m < 2)
        return dismin;
    return dismin + (k - 1) * (dismax - dismin) / (m - 1);
}

void NaoWalkBehavior::AddNaoWalkCount()
{
    // Wrapping past cycle ends a step: whichStep counts it and the first-step table is left for
    // good.
    if (naoWalkCount + 1 > cycle) {
        naoWalkCount = 1;
        firstStep = false;
        ++whichStep;
    } else {
        ++naoWalkCount;
    }
}

float NaoWalkBehavior::fUpfootdis() const
{
    const int n = naoWalkCount;
    const int h = cycle / 2;
    // With cycle 8, counts 2 to 5 map to points 1 to 4 and counts 6 to 8 to points 2 to 4.
    const int x = (n >= 2 && n <= h + 1) ? n - 1 : n - h - 1;
    return Interpolate(dismin, dismax, x, h);
}

float NaoWalkBehavior::fDownfootdis() const
{
    const int n = naoWalkCount;
    const int h = cycle / 2;
    const int x = (n >= 2 && n <= h + 1) ? n - 1 : n - h - 1;
    return Interpolate(dismax, dismin, x, h);
}

float NaoWalkBehavior::fOldUpfootdis() const
{
    const int n = naoWalkCount;
    const int h = cycle / 2;
    // Maps each half onto points 1 to h: with cycle 8, counts 1 to 4 and 5 to 8 both give 1 to 4.
    const int x = n > h ? n - h : n;
    return Interpolate(dismin, dismax, x, h);
}

float NaoWalkBehavior::fOldDownfootdis() const
{
    const int n = naoWalkCount;
    const int h = cycle / 2;
    const int x = n > h ? n - h : n;
    return Interpolate(dismax, dismin, x, h);
}

float NaoWalkBehavior::GetStepLength() const
{
    return std::fabs(dismax - dismin);
}

void NaoWalkBehavior::Setdismax(float value)
{
    // A non-negative request becomes -0.0; the lower clamp keeps dismax from falling below -0.02.
    if (value >= 0)
        dismax = kDismaxHigh;
    else if (value <= kDismaxLow)
        dismax = kDismaxLow;
    else
        dismax = value;
}

void NaoWalkBehavior::Setdismin(float value)
{
    if (value >= kDisminHigh)
        dismin = kDisminHigh;
    else if (value <= kDisminLow)
        dismin = kDisminLow;
    else
        dismin = value;
}
