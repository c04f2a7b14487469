// Half-step gait: short five-cycle steps, selected while lipmMode is clear.
// Hips follow prescribed height profiles, the feet fixed strides; side steps
// come from stepped hip and ankle roll angles and turning from stepped hip-yaw
// targets. Its output stage sends no joint command.
#include <cmath>
#include <utility>

#include "motion/theNewWalk.h"
#include "perception/parsemessage.h"
#include "worldmodel/worldmodel.h"

namespace {

const int STEP_CYCLES = 5;
const double CYCLE_TIME = 0.02;
const double HALF_STEP_TIME = 0.1; // the profile formulas' time scale
const float REST_STRIDE = -0.03f;

const double MAX_STEP = 0.012;
const double MIN_STEP = 0.001;
const double STEP_UP = 0.001;
const double STEP_DOWN = 0.001;
const double STEP_DOWN_FAST = 0.002;
// The approach never stops stepping altogether.
const double APPROACH_MIN_STEP = 0.0016;
const double APPROACH_SLOW_DISTANCE = 0.33;
const double APPROACH_GOAL_DISTANCE = 0.3;
const double APPROACH_AIM_OFFSET = 4;

const float SIDE_LIMIT = 10;
const float SIDE_INCREMENT = SIDE_LIMIT / STEP_CYCLES;

// Hand-over from the pendulum walk: its step must first shrink below this.
const double HANDOVER_STEP = 0.02;
const double HANDOVER_SLOW_DOWN = 0.004;

// Which step-length rule a new step applies.
enum class StepRule { Gait, Approach };

// Advances the step counter; on the first cycle of a new step applies the
// step-length rule. The counter runs 1 to 5.
void CountCycle(NewWalk& w, StepRule rule, SpeedStrategy strategy, float ballDistance)
{
    if (w.walkCounter <= STEP_CYCLES - 1) {
        ++w.walkCounter;
        return;
    }
    w.walkCounter = 1;
    float& s = w.halfStepLength;
    if (rule == StepRule::Approach) {
        if (s < MAX_STEP && ballDistance > APPROACH_SLOW_DISTANCE)
            s = static_cast<float>(s + STEP_UP);
        else if (s > MIN_STEP)
            s = static_cast<float>(s - STEP_DOWN_FAST);
        if (s < APPROACH_MIN_STEP) s = static_cast<float>(APPROACH_MIN_STEP);
        return;
    }
    if (strategy == SS_SPEED_UP) {
        if (s < MAX_STEP) s = static_cast<float>(s + STEP_UP);
        return;
    }
    if (s > MIN_STEP) {
        if (strategy == SS_SLOW_DOWN)
            s = static_cast<float>(s - STEP_DOWN);
        else if (strategy == SS_SLOW_DOWN_FAST)
            s = static_cast<float>(s - STEP_DOWN_FAST);
    }
    if (s < MIN_STEP) w.halfStepLeftStride = w.halfStepRightStride = REST_STRIDE;
}

// Hip profile A dips from the base height to the low height at mid-step and
// back; B rises to the high height and back.
void UpdateHipProfiles(NewWalk& w)
{
    const double t = w.walkCounter * CYCLE_TIME;
    const double h0 = w.halfStepBaseHeight;
    const double hl = w.halfStepLowHeight;
    const double hh = w.halfStepHighHeight;
    if (w.walkCounter <= 2) {
        w.halfStepHipHeightA = static_cast<float>(h0 + t * 2 * (hl - h0) / HALF_STEP_TIME);
        w.halfStepHipHeightB = static_cast<float>(h0 + t * 2 * (hh - h0) / HALF_STEP_TIME);
    } else {
        w.halfStepHipHeightA = static_cast<float>(2 * hl + t * 2 * (h0 - hl) / HALF_STEP_TIME - h0);
        w.halfStepHipHeightB = static_cast<float>(2 * hh + t * 2 * (h0 - hh) / HALF_STEP_TIME - h0);
    }
}

// The swinging foot's stride grows by the step length, the other's shrinks;
// backwards the signs turn round. The swinging leg takes profile A.
void UpdateStrides(NewWalk& w, WalkDirection direction)
{
    double sign;
    if (direction == WD_FORWARD)
        sign = 1;
    else if (direction == WD_BACKWARD)
        sign = -1;
    else
        return;
    const double s = sign * w.halfStepLength;
    if (w.leftSwingPhase) {
        w.halfStepLeftStride = static_cast<float>(w.halfStepLeftStride + s);
        w.halfStepRightStride = static_cast<float>(w.halfStepRightStride - s);
        w.halfStepLeftHipHeight = w.halfStepHipHeightA;
        w.halfStepRightHipHeight = w.halfStepHipHeightB;
    } else if (w.rightSwingPhase) {
        w.halfStepLeftStride = static_cast<float>(w.halfStepLeftStride - s);
        w.halfStepRightStride = static_cast<float>(w.halfStepRightStride + s);
        w.halfStepLeftHipHeight = w.halfStepHipHeightB;
        w.halfStepRightHipHeight = w.halfStepHipHeightA;
    }
}

// Steps shared by the gait and the approach: count, profiles, strides, and the
// change of the swinging foot on the last cycle of a step.
void StepCycle(NewWalk& w, WalkDirection direction, StepRule rule, SpeedStrategy strategy, float ballDistance)
{
    CountCycle(w, rule, strategy, ballDistance);
    UpdateHipProfiles(w);
    UpdateStrides(w, direction);
    if (w.walkCounter == STEP_CYCLES) std::swap(w.leftSwingPhase, w.rightSwingPhase);
}

} // namespace

std::string NewWalk::HalfStepGait(const WalkDirection& direction, const float& turn,
                                  const SpeedStrategy& strategy,
                                  const HorizonMoveDirection& sideDirection, const float& headYaw)
{
    if (initRequested) {
        InitHalfStepWalkData();
        initRequested = false;
        lipmMode = false;
    }
    if (lipmMode) {
        if (walkCounter == 0 && footLength < HANDOVER_STEP) {
            InitHalfStepWalkData();
            lipmMode = false;
        } else {
            // Slow the pendulum walk down until it can hand over at a step's start.
            updateTime();
            exchangeArms();
            footLength = static_cast<float>(footLength - HANDOVER_SLOW_DOWN);
            footWidth = 0;
            updateTurnAngle(0.0f);
            turnHeadAngle = 0;
            preparation();
            updatePV();
            return readNewWalkData();
        }
    }
    StepCycle(*this, direction, StepRule::Gait, strategy, 0.0f);
    CalculateHorizontalMoveAngle(sideDirection);
    CalculateTurnAngle(turn);
    turnHeadAngle = headYaw;
    return HalfStepActualize();
}

std::string NewWalk::prepareForShoot_HalfStep(int side)
{
    const float d = wm.GetMyDistanceToBall();
    const float b = wm.GetMyAngleToBall();
    StepCycle(*this, WD_FORWARD, StepRule::Approach, SS_HOLD, d);

    float aim = static_cast<float>(side == 1 ? b + APPROACH_AIM_OFFSET : b - APPROACH_AIM_OFFSET);
    // Farther away no side step is wanted: the side-step angles are zeroed.
    HorizonMoveDirection sideDirection = HMD_NONE;
    if (d < APPROACH_GOAL_DISTANCE) {
        float P, Q;
        if (wm.GetMyTeamIndex() == TI_LEFT) {
            P = wm.GetMyAngleToFlag(VO_G1R);
            Q = wm.GetMyAngleToFlag(VO_G2R);
        } else {
            P = wm.GetMyAngleToFlag(VO_G1L);
            Q = wm.GetMyAngleToFlag(VO_G2L);
        }
        if (P < 0 && Q < 0)
            aim = P - std::fabs(P - Q) / 2;
        else if (P > 0 && Q > 0)
            aim = P + std::fabs(P - Q) / 2;
        else
            aim = P - (P - Q) / 2;

        // Put the ball in front of a foot: step towards it when it is wide,
        // across when it is nearly straight ahead.
        if (b > 10.5f)
            sideDirection = HMD_LEFT;
        else if (b > 0 && b < 4)
            sideDirection = HMD_RIGHT;
        else if (b < -10.5f)
            sideDirection = HMD_RIGHT;
        else if (b > -4 && b <= 0)
            sideDirection = HMD_LEFT;
    }
    CalculateHorizontalMoveAngle(sideDirection);
    CalculateTurnAngle(aim);
    turnHeadAngle = 0;
    return HalfStepActualize();
}

std::string NewWalk::HalfStepActualize()
{
    Record_Received_JointSense();
    if (firstOutputCycle) {
        firstOutputCycle = false;
        halfStepHolding = true;
        halfStepHoldCounter = 0;
    }
    if (sentRecordIndex == 3) {
        for (int j = JID_HJ1; j <= JID_RAJ4; ++j) {
            const JointID id = static_cast<JointID>(j);
            lagError[id].angle = RecordedAngle(receivedAnglesC, id) - RecordedAngle(sentTargetsC, id);
        }
    } else {
        lagError.clear();
    }
    if (halfStepHolding) {
        lagError.clear();
        if (++halfStepHoldCounter > 9) halfStepHolding = false;
    }
    return std::string();
}

// Hip-yaw targets step towards the turn while a foot swings: 1 per cycle up
// to -5 for a small turn, 1.5 up to -7.5 for a large one.
void NewWalk::CalculateTurnAngle(const float& turn)
{
    const float magnitude = std::fabs(turn);
    turnIsLarge = magnitude > 20;
    turnIsSmall = !turnIsLarge;
    const float k = turnIsLarge ? 1.5f : 1.0f;
    const float c = turnIsLarge ? -7.5f : -5.0f;
    if (magnitude <= 5) {
        leftHipYawTarget = rightHipYawTarget = 0;
        return;
    }
    float& L = leftHipYawTarget;
    float& R = rightHipYawTarget;
    if (leftSwingPhase) {
        if (turn < 0) {
            if (L <= 0) L += k;
            R = L;
        } else if (turn > 0) {
            if (R >= c) R -= k;
            L = R;
        }
    } else if (rightSwingPhase) {
        if (turn < 0) {
            if (L >= c) L -= k;
            R = L;
        } else if (turn > 0) {
            if (R <= 0) R += k;
            L = R;
        }
    }
}

// The swinging leg's side opens the step by 2 degrees per cycle up to 10; the
// other direction closes it towards 0.
void NewWalk::CalculateHorizontalMoveAngle(const HorizonMoveDirection& direction)
{
    if (!leftSwingPhase && !rightSwingPhase) return;
    if (direction != HMD_LEFT && direction != HMD_RIGHT) {
        rightCoxaAngle = leftCoxaAngle = rightAnkleRollAngle = leftAnkleRollAngle = 0;
        return;
    }
    const bool open = leftSwingPhase ? direction == HMD_LEFT : direction == HMD_RIGHT;
    if (open) {
        rightCoxaAngle = std::fmax(rightCoxaAngle - SIDE_INCREMENT, -SIDE_LIMIT);
        leftCoxaAngle = std::fmin(leftCoxaAngle + SIDE_INCREMENT, SIDE_LIMIT);
        rightAnkleRollAngle = std::fmin(rightAnkleRollAngle + SIDE_INCREMENT, SIDE_LIMIT);
        leftAnkleRollAngle = std::fmax(leftAnkleRollAngle - SIDE_INCREMENT, -SIDE_LIMIT);
        return;
    }
    for (float* angle : {&rightCoxaAngle, &leftCoxaAngle, &rightAnkleRollAngle, &leftAnkleRollAngle}) {
        if (*angle > 0)
            *angle = std::fmax(*angle - SIDE_INCREMENT, 0.0f);
        else if (*angle < 0)
            *angle = std::fmin(*angle + SIDE_INCREMENT, 0.0f);
    }
}

void NewWalk::Record_Received_JointSense()
{
    receivedAnglesNow = messageParser.GetCurrentJointMap();
    RecordJoints(receivedRecordIndex, receivedAnglesA, receivedAnglesB, receivedAnglesC, receivedAnglesNow);
}

void NewWalk::Record_Sended_JointSense()
{
    RecordJoints(sentRecordIndex, sentTargetsB, sentTargetsC, sentTargetsD, lastJointTargets);
}
