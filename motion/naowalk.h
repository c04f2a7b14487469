#ifndef MOTION_NAOWALK_H
#define MOTION_NAOWALK_H

#include "motion/walkrequests.h"

// Older eight-cycle gait planner: per cycle, for each leg, a height (raised or
// supporting), a step distance, a turn angle and the hip and ankle roll of a
// side step. No live path uses it, and nothing turns its outputs into joint
// commands. Lengths in metres, angles in degrees.
class NaoWalkBehavior
{
public:
    int naoWalkCount = 0; // cycle within the step, 1 to cycle
    int cycle = 0;        // cycles per step
    bool beginWalkRequested = false;
    bool firstStep = false; // the first, shortened step is under way
    float dismax = 0, dismin = 0;               // ends of the step-distance range
    float upFootHeight = 0, downFootHeight = 0; // raised and supporting leg
    float rightFootHeight = 0, leftFootHeight = 0;
    float rightFootDistance = 0, leftFootDistance = 0;
    float rightLegTurnAngle = 0, leftLegTurnAngle = 0;
    float rightCoxaAngle = 0, leftCoxaAngle = 0;
    float rightAnkleAngle = 0, leftAnkleAngle = 0;
    int walkDirection = 0;      // WalkDirection in force
    int requestedDirection = 0; // WalkDirection last requested
    bool directionChangePending = false; // waits for the step to shrink to nothing
    bool firstHalf = false;  // cycles 2 to h of the step
    bool secondHalf = false; // cycles h + 1 to 7
    int speedStrategy = 0;   // SpeedStrategy in force
    int whichStep = 0;       // step number since InitWalk, 1 for the first

    NaoWalkBehavior() {}

    // One cycle of the gait.
    void NaoWalk(const WalkDirection& direction, const SpeedStrategy& strategy, const float& turn,
                 const HorizonMoveDirection& side);

    void BegintoWalk() { beginWalkRequested = true; }
    bool IsBeginWalk() const { return beginWalkRequested; }
    // A walk has been set up and no new start is waiting.
    bool IsWalking() const { return !beginWalkRequested && naoWalkCount > 0; }
    void InitWalk();

    // Steps of NaoWalk, in the order it runs them.
    void UpdateSpeedStrategy(SpeedStrategy strategy) { speedStrategy = strategy; }
    void UpdateWalkDirection(WalkDirection direction);
    void CalculateTurnBodyAngle(float turn);
    void CalculateHorizontalMoveAngle(HorizonMoveDirection side);
    void SwitchUpDownFoot();
    // Distance k of m points spread evenly from dismin (k = 1) to dismax (k = m).
    float GetStepDis(int k, int m) const;
    void AddNaoWalkCount();
    void ClearNaoWalkCount() { naoWalkCount = 1; }

    // Step-distance formulas that no operation calls: the count folded into the
    // step, interpolated from dismin to dismax (up) or back (down).
    float fUpfootdis() const;
    float fDownfootdis() const;
    float fOldUpfootdis() const;
    float fOldDownfootdis() const;

    float GetRightFootHeight() const { return rightFootHeight; }
    float GetLeftFootHeight() const { return leftFootHeight; }
    float GetRightFootDistance() const { return rightFootDistance; }
    float GetLeftFootDistance() const { return leftFootDistance; }
    float GetRightLegTurnAngle() const { return rightLegTurnAngle; }
    float GetLeftLegTurnAngle() const { return leftLegTurnAngle; }
    float GetRightCoxaAngle() const { return rightCoxaAngle; }
    float GetLeftCoxaAngle() const { return leftCoxaAngle; }
    float GetRightAnkleAngle() const { return rightAnkleAngle; }
    float GetLeftAnkleAngle() const { return leftAnkleAngle; }
    float GetStepLength() const;
    float Getdismax() const { return dismax; }
    float Getdismin() const { return dismin; }
    float fUpfoothi() const { return upFootHeight; }
    float fDownfoothi() const { return downFootHeight; }
    int GetNaoWalkCount() const { return naoWalkCount; }
    int GetCycle() const { return cycle; }
    bool IsFirstStep() const { return firstStep; }
    int IsWhichStep() const { return whichStep; }

    void Setdismax(float value);
    void Setdismin(float value);
    void SetCycle(int value) { cycle = value; }
    void Sethigmax(float value) { downFootHeight = value; }
    void Sethigmin(float value) { upFootHeight = value; }
};

extern NaoWalkBehavior naowalk;

#endif
