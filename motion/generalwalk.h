#ifndef MOTION_GENERALWALK_H
#define MOTION_GENERALWALK_H

#include <string>

#include "motion/walkrequests.h"

// Older cycloid gait; no live path uses it. Hip heights and step progress
// follow cycloid profiles, each leg is a thigh-and-shank chain solved in
// closed form, and turning, side steps and arm swing are ramped per cycle.
// Its outputs are joint angles in degrees behind getters, not command text.
// Lengths m, times s, angles deg.
class GeneralWalk
{
public:
    float maxStepLength = 0;
    float stepLength = 0;    // step increment per cycle
    float stepIncrement = 0; // change of stepLength per step; below it the walk stops
    float stepProgress = 0;
    float lowHipHeight = 0, highHipHeight = 0, baseHipHeight = 0;
    float restStepLength = 0;
    float hipHeightA = 0, hipHeightB = 0;
    float armSwingRatio = 0;
    int speedStrategy = SS_SPEED_UP; // SS_SPEED_UP or SS_SLOW_DOWN
    WalkDirection walkDirection = WD_FORWARD;
    WalkDirection requestedDirection = WD_FORWARD;
    bool directionChangePending = false;
    float thighLength = 0, shankLength = 0;
    float rightThighAngle = 0, rightShankAngle = 0, rightFootAngle = 0;
    float leftThighAngle = 0, leftShankAngle = 0, leftFootAngle = 0;
    float rightCoxaAngle = 0, leftCoxaAngle = 0;
    float rightAnkleAngle = 0, leftAnkleAngle = 0;
    float rightArmAngle = 0, rightElbowAngle = 0, leftArmAngle = 0, leftElbowAngle = 0;
    float leftStepHeight = 0, leftStepLength = 0;
    float rightStepHeight = 0, rightStepLength = 0;
    float turnToLeftAngle = 0, turnToRightAngle = 0;
    bool turnIsLarge = false, turnIsSmall = true;
    float stepPeriod = 0;
    float phaseTime = 0;
    float timeStep = 0;
    int cyclesPerStep = 0;
    int cycleCounter = 0;
    bool phaseA = true, phaseB = false;
    bool firstStep = true, swingLegChanged = false;

    GeneralWalk();

    // One cycle of the gait.
    void CreateWalkingGait(const WalkDirection& direction, const SpeedStrategy& strategy, const float& turn,
                           const HorizonMoveDirection& sideDirection);
    // Values for walking after a change of direction.
    void SetWalkingGaitData();

    // Steps of a cycle, in the order CreateWalkingGait runs them.
    void UpdateWalkDirection(const WalkDirection& direction, const SpeedStrategy& strategy);
    void UpdateHipHeight();
    void UpdateStepLength();
    void UpdateWalking(const WalkDirection& direction);
    void CalculateTurnAngle(const float& turn);
    void CalculateHorizontalMoveAngle(const HorizonMoveDirection& direction);
    void CalculateWalkAngle();
    void GetJiontAngle(std::string leg, float h, float x);
    void UpdateTime();
    void ExchangeLeg();
    void UpdateSwingArmAngle();

    float GetRightThighAngle() const { return rightThighAngle; }
    float GetRightShankAngle() const { return rightShankAngle; }
    float GetRightFootAngle() const { return rightFootAngle; }
    float GetTurnToRightAngle() const { return turnToRightAngle; }
    float GetLeftThighAngle() const { return leftThighAngle; }
    float GetLeftShankAngle() const { return leftShankAngle; }
    float GetLeftFootAngle() const { return leftFootAngle; }
    float GetTurnToLeftAngle() const { return turnToLeftAngle; }
    float GetRightArmAngle() const { return rightArmAngle; }
    float GetLeftArmAngle() const { return leftArmAngle; }
    float GetRightElbowAngle() const { return rightElbowAngle; }
    float GetLeftElbowAngle() const { return leftElbowAngle; }
    float GetRightCoxaAngle() const { return rightCoxaAngle; }
    float GetLeftCoxaAngle() const { return leftCoxaAngle; }
    float GetRightAnkleAngle() const { return rightAnkleAngle; }
    float GetLeftAnkleAngle() const { return leftAnkleAngle; }
    float GetRightStepHeight() const { return rightStepHeight; }
    float GetRightStepLength() const { return rightStepLength; }
    float GetLeftStepHeight() const { return leftStepHeight; }
    float GetLeftStepLength() const { return leftStepLength; }
    bool IsChangeSwingLeg() const { return swingLegChanged; }
};

extern GeneralWalk generalWalker;

#endif
