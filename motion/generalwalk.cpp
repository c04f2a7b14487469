// The cycloid gait: one cycle runs the direction rule, the cycloid hip and
// step profiles, the strides, turning and side steps, the two-link leg
// solution, then advances time and exchanges the legs at the step's end.
#include "motion/generalwalk.h"
#include "motion/twolinkleg.h"

#include <cmath>

namespace {

const double PI = 3.141592;
const double TWO_PI = 6.283184;
const double FOUR_PI = 12.566368;

const float SIDE_LIMIT = 15;

// Moves value up (or down) by delta, but not beyond bound.
void Raise(float& value, float delta, float bound) { value = std::fmin(value + delta, bound); }
void Lower(float& value, float delta, float bound) { value = std::fmax(value - delta, bound); }

// What the start and every change of direction set alike: leg measures, hip
// heights, timing, the first phase and a leg solution at rest.
void SetSharedGaitData(GeneralWalk& g)
{
    g.stepIncrement = 0.001f;
    g.stepProgress = 0;
    g.lowHipHeight = 0.155f;
    g.highHipHeight = 0.18f;
    g.baseHipHeight = 0.175f;
    g.restStepLength = -0.03f;
    g.hipHeightA = g.hipHeightB = 0;
    g.speedStrategy = SS_SPEED_UP;
    g.thighLength = 0.14f;
    g.shankLength = 0.11f;
    g.rightThighAngle = g.rightShankAngle = g.rightFootAngle = 0;
    g.leftThighAngle = g.leftShankAngle = g.leftFootAngle = 0;
    g.rightCoxaAngle = g.leftCoxaAngle = g.rightAnkleAngle = g.leftAnkleAngle = 0;
    g.phaseTime = 0.02f;
    g.timeStep = 0.02f;
    g.phaseA = true;
    g.phaseB = false;
    g.firstStep = true;
    g.swingLegChanged = false;
}

} // namespace

GeneralWalk::GeneralWalk()
{
    SetSharedGaitData(*this);
    maxStepLength = 0.036f;
    stepLength = 0.012f;
    stepPeriod = 0.1f;
    cyclesPerStep = 5;
    cycleCounter = 1;
}

void GeneralWalk::SetWalkingGaitData()
{
    SetSharedGaitData(*this);
    maxStepLength = 0.01f;
    stepLength = 0.001f;
    armSwingRatio = 2;
    rightArmAngle = -90;
    rightElbowAngle = 0;
    leftArmAngle = -90;
    leftElbowAngle = 0;
    leftStepHeight = 0;
    leftStepLength = -0.03f;
    rightStepHeight = 0;
    rightStepLength = -0.03f;
    stepPeriod = 0.16f;
    cyclesPerStep = 23;
}

void GeneralWalk::CreateWalkingGait(const WalkDirection& direction, const SpeedStrategy& strategy,
                                    const float& turn, const HorizonMoveDirection& sideDirection)
{
    UpdateWalkDirection(direction, strategy);
    UpdateHipHeight();
    UpdateStepLength();
    UpdateWalking(walkDirection);
    CalculateTurnAngle(turn);
    CalculateHorizontalMoveAngle(sideDirection);
    CalculateWalkAngle();
    UpdateTime();
    ExchangeLeg();
}

// A new direction first slows the walk to a stop; only then does it take
// effect, from the starting values.
void GeneralWalk::UpdateWalkDirection(const WalkDirection& direction, const SpeedStrategy& strategy)
{
    speedStrategy = strategy;
    if (direction != requestedDirection) directionChangePending = true;
    requestedDirection = direction;
    if (!directionChangePending) return;
    speedStrategy = SS_SLOW_DOWN;
    if (stepLength < stepIncrement) {
        directionChangePending = false;
        walkDirection = direction;
        SetWalkingGaitData();
    }
}

void GeneralWalk::UpdateHipHeight()
{
    const double t = phaseTime;
    const double T = stepPeriod;
    const double s = std::sin(FOUR_PI * t / T);
    const double dA = baseHipHeight - lowHipHeight;
    const double dB = highHipHeight - baseHipHeight;
    const double profile = t <= T / 2 ? 2 * t / T - s / TWO_PI : 2 - 2 * t / T + s / TWO_PI;
    hipHeightA = static_cast<float>(baseHipHeight - dA * profile);
    hipHeightB = static_cast<float>(baseHipHeight + dB * profile);
}

void GeneralWalk::UpdateStepLength()
{
    const double t = phaseTime;
    const double T = stepPeriod;
    stepProgress = static_cast<float>(t * stepLength / T - std::sin(TWO_PI * t / T) * stepLength / TWO_PI);
}

// Phase A swings the left leg forward (the right one when walking backwards).
void GeneralWalk::UpdateWalking(const WalkDirection& direction)
{
    if (direction != WD_FORWARD && direction != WD_BACKWARD) return;
    const bool leftAdvances = (direction == WD_FORWARD) == phaseA;
    if (leftAdvances) {
        leftStepLength += stepLength;
        rightStepLength -= stepLength;
    } else {
        leftStepLength -= stepLength;
        rightStepLength += stepLength;
    }
    if (phaseA) {
        leftStepHeight = hipHeightA;
        rightStepHeight = hipHeightB;
    } else {
        leftStepHeight = hipHeightB;
        rightStepHeight = hipHeightA;
    }
}

void GeneralWalk::CalculateTurnAngle(const float& turn)
{
    const float magnitude = std::fabs(turn);
    turnIsLarge = magnitude > 20;
    turnIsSmall = !turnIsLarge;
    const float step = turnIsLarge ? 2.5f : 1.5f;
    const float limit = -step * cyclesPerStep;
    if (magnitude <= 5) {
        turnToLeftAngle = turnToRightAngle = 0;
        return;
    }
    if (phaseA) {
        if (turn < 0) {
            if (turnToLeftAngle <= 0) turnToLeftAngle += step;
            turnToRightAngle = turnToLeftAngle;
        } else {
            if (turnToRightAngle >= limit) turnToRightAngle -= step;
            turnToLeftAngle = turnToRightAngle;
        }
    } else if (phaseB) {
        if (turn < 0) {
            if (turnToLeftAngle >= limit) turnToLeftAngle -= step;
            turnToRightAngle = turnToLeftAngle;
        } else {
            if (turnToRightAngle <= 0) turnToRightAngle += step;
            turnToLeftAngle = turnToRightAngle;
        }
    }
}

// A step to the side opens the hips and ankles over one step, up to 15
// degrees; the opposite request in the same phase closes them to 0.
void GeneralWalk::CalculateHorizontalMoveAngle(const HorizonMoveDirection& direction)
{
    const float step = 15.0f / cyclesPerStep;
    const bool opens = (phaseA && direction == HMD_LEFT) || (phaseB && direction == HMD_RIGHT);
    const bool closes = (phaseA && direction == HMD_RIGHT) || (phaseB && direction == HMD_LEFT);
    if (opens) {
        Lower(rightCoxaAngle, step, -SIDE_LIMIT);
        Lower(leftAnkleAngle, step, -SIDE_LIMIT);
        Raise(leftCoxaAngle, step, SIDE_LIMIT);
        Raise(rightAnkleAngle, step, SIDE_LIMIT);
    } else if (closes) {
        Raise(rightCoxaAngle, step, 0);
        Raise(leftAnkleAngle, step, 0);
        Lower(leftCoxaAngle, step, 0);
        Lower(rightAnkleAngle, step, 0);
    } else {
        rightCoxaAngle = leftCoxaAngle = rightAnkleAngle = leftAnkleAngle = 0;
    }
}

void GeneralWalk::CalculateWalkAngle()
{
    GetJiontAngle("leftleg", leftStepHeight, leftStepLength);
    GetJiontAngle("rightleg", rightStepHeight, rightStepLength);
}

// Thigh and shank angles that put the foot h below and x ahead of the hip.
void GeneralWalk::GetJiontAngle(std::string leg, float h, float x)
{
    double q1 = 0, q2 = 0;
    // A foot beyond the legs' reach or at the hip itself has no leg pose: the
    // leg keeps its last angles.
    if (!TwoLinkLeg<double>(x, h, thighLength, shankLength, q1, q2)) return;
    const double thigh = q1 * 180 / PI;
    const double shank = -q2 * 180 / PI;
    const double foot = std::fabs(shank) - thigh;

    if (leg == "rightleg") {
        rightThighAngle = static_cast<float>(thigh);
        rightShankAngle = static_cast<float>(shank);
        rightFootAngle = static_cast<float>(foot);
    } else if (leg == "leftleg") {
        leftThighAngle = static_cast<float>(thigh);
        leftShankAngle = static_cast<float>(shank);
        leftFootAngle = static_cast<float>(foot);
    }
}

void GeneralWalk::UpdateTime()
{
    phaseTime += timeStep;
    if (++cycleCounter <= cyclesPerStep) return;
    cycleCounter = 1;
    if (stepLength < maxStepLength && speedStrategy == SS_SPEED_UP)
        stepLength += stepIncrement;
    else if (speedStrategy == SS_SLOW_DOWN)
        stepLength -= stepIncrement;
    if (stepLength < stepIncrement) {
        stepLength = 0;
        leftStepLength = rightStepLength = restStepLength;
    }
}

void GeneralWalk::ExchangeLeg()
{
    if (phaseTime > stepPeriod) {
        phaseTime = timeStep;
        phaseA = !phaseA;
        phaseB = !phaseB;
        firstStep = false;
        swingLegChanged = true;
    } else {
        swingLegChanged = false;
    }
}

void GeneralWalk::UpdateSwingArmAngle()
{
    armSwingRatio = stepLength / stepIncrement;
    const float delta = 2 * armSwingRatio / cyclesPerStep;
    const float elbow = 3 * armSwingRatio / (2 * cyclesPerStep);
    if (phaseA) {
        Raise(rightArmAngle, delta, -60);
        Raise(rightElbowAngle, elbow, 30);
        Lower(leftArmAngle, delta, -120);
        Raise(leftElbowAngle, elbow, 0);
    } else if (phaseB) {
        Lower(rightArmAngle, delta, -120);
        Lower(rightElbowAngle, elbow, 0);
        Raise(leftArmAngle, delta, -60);
        Lower(leftElbowAngle, elbow, -30);
    }
}
