// The gait cycle of the pendulum walk: phase machine, hip yaw for turning,
// arm swing, the set-up of each step and the placement of body and swinging
// foot by the linear inverted pendulum.
#include <cmath>

#include "motion/theNewWalk.h"

namespace {

// Leg segment lengths in metres for IK_leg. Each hip sits HIP_OFFSET to the side of the body link,
// the right one at minus that.
const float THIGH = 0.135f;
const float SHANK = 0.11f;
const float HIP_OFFSET = 0.055f;
// With this value, a CoM height of 0.24 m gives a pendulum time constant sqrt(0.24 / 9.86) of
// about 0.156 s.
const float GRAVITY = 9.86f;
// The body link is held at this height every cycle. The swing foot's lift is measured above the
// ankle height.
const float BODY_HEIGHT = 0.24f;
const float ANKLE_HEIGHT = 0.05f;

} // namespace

std::string NewWalk::CreateWalkGait(const Vector3& destination, const float& turnAngle, const TopSpeed& speed)
{
    // A pending init takes precedence over both hand-over paths and starts the pendulum walk
    // directly.
    if (initRequested) {
        InitNewWalkData();
        initRequested = false;
        lipmMode = true;
    }
    if (!lipmMode) {
        // CountCycle resets the half-step counter to 1 at the start of a step, so the hand-over
        // happens only at a step boundary, and only once the half step has shrunk to 3 mm or less.
        if (walkCounter == 1 && halfStepLength <= 0.003) {
            InitNewWalkData();
            lipmMode = true;
        } else {
            // Slow the half-step gait down until it can hand over.
            return HalfStepGait(WD_FORWARD, 0.0f, SS_SLOW_DOWN_FAST, HMD_NONE, 0.0f);
        }
    }
    // The order matters: updateTime moves the phase and counter that every later call reads,
    // preparation needs the counter at 0 to set up a step, and updatePV uses everything set before
    // it.
    updateTime();
    updateBodyAngleToDestination(destination);
    updateFootLengthWidth(speed);
    updateTurnAngle(turnAngle);
    exchangeArms();
    preparation();
    updatePV();
    return readNewWalkData();
}

// Retires the kick of the step that just ended.
static void RetirePassFlags(NewWalk& w)
{
    // The ended flags stay set for the whole next phase, because only this function clears them.
    w.frontPassEnded = false;
    w.frontSidePassEnded = false;
    if (w.frontPassActive) {
        w.frontPassEnded = true;
        w.frontPassActive = false;
    }
    w.horizPassActive = false;
    if (w.frontSidePassActive) {
        w.frontSidePassActive = false;
        w.frontSidePassEnded = true;
    }
    w.lessStrengthPassActive = false;
}

void NewWalk::updateTime()
{
    // The start step runs until its counter reaches 8. After that the swing phases alternate, with
    // the counter running 0 to 7. With no phase flag set, nothing advances.
    if (startStepPhase) {
        if (++walkCounter >= 8) {
            startStepPhase = false;
            leftSwingPhase = true;
            walkCounter = 0;
            stepPrepared = false;
        }
    } else if (leftSwingPhase) {
        if (++walkCounter >= 8) {
            leftSwingPhase = false;
            rightSwingPhase = true;
            walkCounter = 0;
            RetirePassFlags(*this);
        }
    } else if (rightSwingPhase) {
        if (++walkCounter >= 8) {
            rightSwingPhase = false;
            leftSwingPhase = true;
            walkCounter = 0;
            RetirePassFlags(*this);
        }
    }
}

// Both hip yaw-pitch joints always get the same target. The bound is tested
// before the step, so a target can overshoot it by one step.
void NewWalk::updateTurnAngle(const float& turn)
{
    // Example: a turn of -30 in a left swing is large, so the left target rises by 0.023 while it
    // is at most 0, and stops at 0.023. In a right swing it falls 0, -0.023 … -0.138, -0.161 and
    // then stops. A turn within ±1 zeroes both targets at once, and the start step changes
    // nothing.
    const float magnitude = std::fabs(turn);
    turnIsLarge = magnitude > 20;
    turnIsSmall = !turnIsLarge;
    const double s = turnIsLarge ? 0.023 : 0.012;
    const double limit = turnIsLarge ? -0.16 : -0.08;

    if (leftSwingPhase) {
        if (magnitude <= 1) {
            leftHipYawTarget = rightHipYawTarget = 0;
        } else if (turn < 0) {
            if (leftHipYawTarget <= 0) leftHipYawTarget = static_cast<float>(leftHipYawTarget + s);
            rightHipYawTarget = leftHipYawTarget;
        } else {
            if (rightHipYawTarget >= limit) rightHipYawTarget = static_cast<float>(rightHipYawTarget - s);
            leftHipYawTarget = rightHipYawTarget;
        }
    } else if (rightSwingPhase) {
        if (magnitude <= 1) {
            leftHipYawTarget = rightHipYawTarget = 0;
        } else if (turn < 0) {
            if (leftHipYawTarget >= limit) leftHipYawTarget = static_cast<float>(leftHipYawTarget - s);
            rightHipYawTarget = leftHipYawTarget;
        } else {
            if (rightHipYawTarget <= 0) rightHipYawTarget = static_cast<float>(rightHipYawTarget + s);
            leftHipYawTarget = rightHipYawTarget;
        }
    }
}

// Arm swing as a triangle wave through 0 at counter 3 of each phase; sideways
// arm roll and hip roll lean into a side step.
void NewWalk::exchangeArms()
{
    // The clipped value is written back, so the rest of the step also swings its arms with 0.13.
    if (latchedFootLength > 0.16) latchedFootLength = 0.13f; // a kick start's long step
    const double L = latchedFootLength;

    // Each swing cycle moves the arm by 30 L and each start-step cycle by 15 L; with L = 0.1 that
    // is 3 and 1.5. Zeroing at counter 3 re-centres the wave in every phase, so it cannot drift.
    if (startStepPhase) {
        leftArmSwing = static_cast<float>(leftArmSwing + 15 * L);
        rightArmSwing = -leftArmSwing;
    } else if (leftSwingPhase) {
        leftArmSwing = static_cast<float>(leftArmSwing - 30 * L);
        rightArmSwing = -leftArmSwing;
        if (walkCounter == 3) leftArmSwing = rightArmSwing = 0;
    } else {
        leftArmSwing = static_cast<float>(leftArmSwing + 30 * L);
        rightArmSwing = -leftArmSwing;
        if (rightSwingPhase && walkCounter == 3) leftArmSwing = rightArmSwing = 0;
    }
    // While the step length is within ±0.02 m, the arms stay still.
    if (std::fabs(footLength) <= 0.02) leftArmSwing = rightArmSwing = 0;

    hipPitchOffset = 0.05759585f;
    anklePitchOffset = 0.010471974f;
    // A side step of 0.04 m gives a hip roll of 1 degree, converted by DEG, and an arm roll of
    // magnitude 8 on one arm. The sign of footWidth picks that arm, and the other arm gets 0.
    hipRollOffset = static_cast<float>(25 * footWidth * DEG);
    if (footWidth < 0) {
        rightArmRoll = 0;
        leftArmRoll = -200 * footWidth;
    } else {
        rightArmRoll = -200 * footWidth;
        leftArmRoll = 0;
    }
}

void NewWalk::preparation()
{
    // Pendulum factors for the current step duration and time constant; the
    // start-step set-up fixes both before they are first needed.
    auto kPlus = [this]() {
        // For a pendulum x(t) = x0 cosh(t/Tc) + Tc v0 sinh(t/Tc), a start speed of kPlus times the
        // distance from start to pivot carries the mass to the mirror point in time T, arriving at
        // the same speed. With T = 0.16 and Tc = 0.156, kPlus is about 13.6.
        const double T = stepDuration, Tc = lipmTimeConstant;
        return (std::cosh(T / Tc) + 1) / (Tc * std::sinh(T / Tc));
    };
    // A start speed of kMinus times the distance from start to pivot brings the mass back to its
    // start offset after T, with the speed reversed. With the same T and Tc, kMinus is about 3.0.
    auto kMinus = [this]() {
        const double T = stepDuration, Tc = lipmTimeConstant;
        return (std::cosh(T / Tc) - 1) / (Tc * std::sinh(T / Tc));
    };

    if (startStepPhase) {
        // The start step is set up only once: stepPrepared blocks repeats until updateTime clears
        // it as the start step ends.
        if (stepPrepared) return;
        // Both legs are solved from the body link's current pose, so the CoM, the momenta and the
        // right foot's start position all come from one consistent posture.
        IK_leg(uLINK[1], -HIP_OFFSET, THIGH, SHANK, Rfoot);
        IK_leg(uLINK[1], HIP_OFFSET, THIGH, SHANK, Lfoot);
        ForwardKinematics(1);
        ForwardVelocity(1);

        com = calcCoM();
        comHeight = com(2);
        // The time constant stays fixed for the whole walk, because only the start-step set-up
        // writes it.
        lipmTimeConstant = std::sqrt(comHeight / GRAVITY);
        stepStartX = com(0);
        stepStartY = com(1);
        momentumPrev = calcP(1);
        angularMomentumPrev = calcL(1);
        // momentumTimeStep divides the momentum differences in updatePV. stepDuration is the T
        // used by kPlus and kMinus.
        momentumTimeStep = 0.022222223f;
        stepDuration = 0.16f;
        swingFootStart = Rfoot.position;

        // The first step never starts sideways to the left.
        if (footWidth < 0) footLength = footWidth = 0;
        swingTargetX = Lfoot.position(0) + footLength;
        // The swing foot covers its distance in eighths, one per cycle of the 8-cycle phase. For
        // example, both feet at 0 and a footLength of 0.1 give 0.0125 m per cycle. The side step
        // is split the same way, with half of footWidth spread over 8 cycles.
        swingStepX = (swingTargetX - swingFootStart(0)) / 8;
        latchedFootLength = footLength;
        latchedFootWidth = footWidth;
        swingStepY = footWidth / 2 / 8;
        // Example: a separation of 0.11 m and a footWidth of 0.02 give 0.055 - 0.03 = 0.025 m.
        supportOffsetY = static_cast<float>(footSeparation / 2 - 1.5 * footWidth);
        stepStartVy = static_cast<float>(supportOffsetY * kMinus());
        stepStartX = -0.02f;
        stepStartVx = 0.35f;
        stepPrepared = true;
        return;
    }

    // In the swing phases a step is set up only on counter 0, the first cycle after updateTime's
    // reset.
    if (!stepPrepared) stepPrepared = true;
    if (walkCounter != 0) return;

    stepStartX = com(0);
    stepStartY = com(1);
    // Latching the length here keeps the arm-swing amplitude fixed for the step even if the speed
    // rules change footLength mid-step.
    const bool leftSwings = leftSwingPhase;
    const u& swing = leftSwings ? Lfoot : Rfoot;
    const u& support = leftSwings ? Rfoot : Lfoot;
    swingFootStart = swing.position;
    swingTargetX = support.position(0) + footLength;
    swingStepX = (swingTargetX - swingFootStart(0)) / 8;
    latchedFootLength = footLength;
    latchedFootWidth = footWidth;
    swingStepY = footWidth / 2 / 8;
    const double halfSeparation = footSeparation / 2.0;
    // When the left foot swings, the right foot supports, so the lateral offset starts from minus
    // half the separation.
    supportOffsetY = static_cast<float>((leftSwings ? -halfSeparation : halfSeparation) - 1.5 * footWidth);
    supportOffsetX = support.position(0) - stepStartX;
    stepStartVx = static_cast<float>(supportOffsetX * kPlus());
    stepStartVy = static_cast<float>(supportOffsetY * kMinus());
}

void NewWalk::updatePV()
{
    phaseIndex = walkCounter;
    const int k = phaseIndex;
    // The row is clamped to 0..7, so counters outside that range read the first or last table
    // entry.
    const int row = k < 0 ? 0 : (k > 7 ? 7 : k);
    const float t = phaseTimeTable[row];

    // The support foot is the pivot: the left one in the start step and the right phase.
    u& pivot = (startStepPhase || !leftSwingPhase) ? Lfoot : Rfoot;
    u& swing = (startStepPhase || !leftSwingPhase) ? Rfoot : Lfoot;
    // In x, the start step begins from rest.
    const float startVx = startStepPhase ? 0.0f : stepStartVx;
    const std::pair<float, float> sagittal = LIPMmy(t, pivot.position(0), stepStartX, lipmTimeConstant, startVx);
    const std::pair<float, float> lateral = LIPMmy(t, pivot.position(1), stepStartY, lipmTimeConstant, stepStartVy);
    lipmX = sagittal.first;
    lipmVx = sagittal.second;
    lipmY = lateral.first;
    lipmVy = lateral.second;

    u& body = uLINK[1];
    // The body leads the pendulum's x by 1 cm, keeps a fixed height and has no vertical velocity.
    body.position(0) = lipmX + 0.01f;
    body.position(1) = lipmY;
    body.position(2) = BODY_HEIGHT;
    body.velocity(0) = lipmVx;
    body.velocity(1) = lipmVy;
    body.velocity(2) = 0;

    // A front kick lifts the swing foot 6 mm higher. A front-side kick replaces the ankle height
    // with 0.06 m, which is 1 cm above a plain step. The start step ignores both.
    double z = swingLiftTable[row] + ANKLE_HEIGHT;
    if (!startStepPhase) {
        if (frontPassActive) z = swingLiftTable[row] + ANKLE_HEIGHT + 0.006;
        if (frontSidePassActive) z = swingLiftTable[row] + 0.06;
    }
    swing.position(2) = static_cast<float>(z);
    // After k cycles the foot has moved k eighths of the way, so at counter 7 it stands 7/8 of the
    // way to swingTargetX.
    swing.position(0) = swingFootStart(0) + k * swingStepX;
    const float side = (&swing == &Rfoot) ? -HIP_OFFSET : HIP_OFFSET;
    // Sideways, the swing foot follows the body plus its own hip offset, shifted by one sixteenth
    // of footWidth per cycle.
    swing.position(1) = body.position(1) + side - k * swingStepY;

    IK_leg(body, -HIP_OFFSET, THIGH, SHANK, Rfoot);
    IK_leg(body, HIP_OFFSET, THIGH, SHANK, Lfoot);
    ForwardKinematics(1);
    // Joints 2 to 13 whose angles are within ±0.01 are set to exactly 0.
    for (int j = 2; j <= 13; ++j)
        if (std::fabs(uLINK[j].q) < 0.01f) uLINK[j].q = 0;

    ForwardVelocity(1);
    com = calcCoM();
    momentum = calcP(1);
    angularMomentum = calcL(1);
    // The rates are finite differences over momentumTimeStep: a momentum change of 0.01 gives 0.01
    // / 0.0222 = 0.45. The first call differences against the baseline taken in the start-step
    // set-up.
    momentumRate = (momentum - momentumPrev) / momentumTimeStep;
    angularMomentumRate = (angularMomentum - angularMomentumPrev) / momentumTimeStep;
    zmp = calcZMP(com, momentumRate, angularMomentumRate, zmpHeight);
    momentumPrev = momentum;
    angularMomentumPrev = angularMomentum;

    // Bounded: the walk runs for the whole match.
    if (zmpRecord.first.size() >= ZMP_RECORD_CAPACITY) {
        zmpRecord.first.pop_front();
        zmpRecord.second.pop_front();
    }
    zmpRecord.first.push_back(zmp.first);
    zmpRecord.second.push_back(zmp.second);
}

void NewWalk::updateWalkDirection(const WalkDirection& direction)
{
    // Any other direction leaves walkSign as it was.
    if (direction == WD_FORWARD)
        walkSign = 1;
    else if (direction == WD_BACKWARD)
        walkSign = -1;
}

namespace {

// Limit of the pendulum walk's step-length rules; TS_SLOW has none there.
bool SpeedLimit(TopSpeed speed, double& limit)
{
    // Callers must check the return value, because limit is written only for these three classes.
    switch (speed) {
    case TS_FULL: limit = 0.16; return true;
    case TS_MEDIUM: limit = 0.1; return true;
    case TS_MINIMUM: limit = 0.01; return true;
    default: return false;
    }
}

// Pulls a minimum-class step length back into the band around +-0.01 m.
double MinimumBand(double f, double target)
{
    // Example: 0.02 becomes 0.015 and -0.03 becomes -0.025, closing in by 5 mm per call. Anything
    // within ±0.012 jumps straight to the target.
    if (f > 0.012) return f - 0.005;
    if (f < -0.012) return f + 0.005;
    return target;
}

} // namespace

void NewWalk::updateSpeedStrategyStep(SpeedStrategy strategy, TopSpeed speed)
{
    // Each call nudges the step length by 1 mm for the slow rules or 2.5 mm for the fast ones. The
    // forward slow-slow-down stops at the speed class's limit rather than at 0: at TS_MEDIUM it
    // settles at 0.1 from 0.2, and from 0.05 it jumps up to 0.1.
    double f = footLength;
    double limit = 0;
    const bool limited = SpeedLimit(speed, limit);
    switch (strategy) {
    case SS_FORWARD_SPEED_UP_FAST:
        f += 0.0025;
        if (limited && f > limit) f = limit;
        break;
    case SS_FORWARD_SPEED_UP_SLOW:
        f += 0.001;
        if (speed == TS_MINIMUM)
            f = MinimumBand(f, 0.01);
        else if (limited && f > limit)
            f = limit;
        break;
    case SS_FORWARD_SLOW_DOWN_SLOW:
        f -= 0.001;
        if (speed == TS_MINIMUM)
            f = MinimumBand(f, 0.01);
        else if (limited) {
            if (f < limit) f = limit;
        } else if (f < 0)
            f = 0;
        break;
    case SS_FORWARD_SLOW_DOWN_FAST:
        f -= 0.0025;
        if (speed == TS_FULL) {
            if (f < 0.16) f = 0.16;
        } else if (speed == TS_MEDIUM) {
            // Below 0.1, the length creeps up by a net 2.5 mm per call: 0.05 first drops to 0.0475
            // and leaves as 0.0525. It snaps to 0.1 once it is within 3.5 mm.
            if (f < 0.1) f = (0.1 - f < 0.0035) ? 0.1 : f + 0.005;
        } else if (speed == TS_MINIMUM) {
            if (f < 0.01) f = 0.01;
        } else if (f < 0)
            f = 0;
        break;
    case SS_BACKWARD_SPEED_UP_FAST:
        f -= 0.0025;
        if (limited && f < -limit) f = -limit;
        break;
    case SS_BACKWARD_SPEED_UP_SLOW:
        f -= 0.001;
        // At the minimum class, lengths below -0.01 come back by 5 mm per call, lengths above
        // 0.012 drop by 5 mm, and anything between becomes -0.01.
        if (speed == TS_MINIMUM) {
            if (f < -0.01)
                f += 0.005;
            else if (f > 0.012)
                f -= 0.005;
            else
                f = -0.01;
        } else if (limited && f < -limit)
            f = -limit;
        break;
    case SS_BACKWARD_SLOW_DOWN_SLOW:
        f += 0.001;
        if (limited) {
            if (f > -limit) f = -limit;
        } else if (f > 0)
            f = 0;
        break;
    case SS_BACKWARD_SLOW_DOWN_FAST:
        // While slowing a backward walk, a positive length first drops by 5 mm and a non-positive
        // one rises by 2.5 mm.
        f = f <= 0 ? f + 0.0025 : f - 0.005;
        if (speed == TS_FULL) {
            if (f > -0.16) f = -0.16;
        } else if (speed == TS_MEDIUM) {
            if (f > -0.1) f -= 0.005;
        } else if (speed == TS_MINIMUM) {
            if (f > -0.01) f = -0.01;
        } else if (f > 0)
            f = 0;
        break;
    default:
        // Without a strategy, lengths above 0.16 shrink by 5 mm per call, negative ones grow by 5
        // mm, and anything from 0 to 0.16 drops to 0 at once. For example, -0.003 becomes 0.002
        // and then 0.
        if (f > 0.16)
            f -= 0.005;
        else if (f < 0)
            f += 0.005;
        else
            f = 0;
        break;
    }
    footLength = static_cast<float>(f);
}

void NewWalk::updateHorizontalMoveSpeed(const HorizonMoveDirection& direction,
                                        const HorizonMoveSpeedStrategy& strategy,
                                        const TopHorizontalSpeed& speed)
{
    (void)direction;
    // A negative width is a step to the left. The limit is 0.1 m for THS_FULL and any unclassed
    // speed, 0.065 m for THS_MEDIUM and 0.01 m for THS_SLOW. The direction argument is not read.
    double limit = 0.1;
    const bool classed = speed == THS_FULL || speed == THS_MEDIUM || speed == THS_SLOW;
    if (speed == THS_MEDIUM) limit = 0.065;
    if (speed == THS_SLOW) limit = 0.01;
    double w = footWidth;
    switch (strategy) {
    case HMSS_LEFT_SPEED_UP_FAST:
    case HMSS_LEFT_SPEED_UP_SLOW:
        w -= strategy == HMSS_LEFT_SPEED_UP_FAST ? 0.002 : 0.001;
        if (w < -limit) w = -limit;
        break;
    case HMSS_RIGHT_SPEED_UP_FAST:
    case HMSS_RIGHT_SPEED_UP_SLOW:
        w += strategy == HMSS_RIGHT_SPEED_UP_FAST ? 0.002 : 0.001;
        if (w > limit) w = limit;
        break;
    case HMSS_LEFT_SLOW_DOWN_FAST:
    case HMSS_LEFT_SLOW_DOWN_SLOW:
        w += strategy == HMSS_LEFT_SLOW_DOWN_FAST ? 0.002 : 0.001;
        // Classed speeds slow a side step only down to their limit, which they then keep;
        // unclassed speeds go to 0.
        if (classed) {
            if (w > -limit) w = -limit;
        } else if (w > 0)
            w = 0;
        break;
    case HMSS_RIGHT_SLOW_DOWN_FAST:
    case HMSS_RIGHT_SLOW_DOWN_SLOW:
        w -= strategy == HMSS_RIGHT_SLOW_DOWN_FAST ? 0.002 : 0.001;
        if (classed) {
            if (w < limit) w = limit;
        } else if (w < 0)
            w = 0;
        break;
    default:
        // Any other strategy stops the side step at once.
        w = 0;
        break;
    }
    footWidth = static_cast<float>(w);
}
