// Falls and standing up: judge the fall, soften or prevent it, get up again.
// Key-frame motions run on basicMotion; each ends by a test on its counter
// read before the cycle's step (the step itself increases the counter).
#include "behavior/agentstrategy.h"

#include <cmath>

#include "motion/jointrecords.h"
#include "motion/twolinkleg.h"
#include "perception/messageprocessing.h"
#include "perception/parsemessage.h"

namespace {

using DegreeCommand = std::string (MessageProcessing::*)(float);

// The joints of the standing pose with the head turned, in sending order.
struct PoseJoint {
    // Also indexes the 22-entry target array in standUpWithTurnHead, so every joint listed here
    // must have a value below 22.
    JointID joint;
    // The MessageProcessing member that turns a degree value into this joint's command text; it is
    // called through mp.
    DegreeCommand command;
};

// Each of the 22 entries is one joint. standUpWithTurnHead joins their commands in exactly this
// order, with head yaw first and head pitch between the left and right limbs.
const PoseJoint kTurnHeadPoseOrder[22] = {
    {JID_HJ1, &MessageProcessing::HJHead_1Deg},  {JID_LAJ1, &MessageProcessing::HJLarm_1Deg},
    {JID_LAJ2, &MessageProcessing::HJLarm_2Deg}, {JID_LAJ3, &MessageProcessing::HJLarm_3Deg},
    {JID_LAJ4, &MessageProcessing::HJLarm_4Deg}, {JID_LLJ1, &MessageProcessing::HJLleg_1Deg},
    {JID_LLJ2, &MessageProcessing::HJLleg_2Deg}, {JID_LLJ3, &MessageProcessing::HJLleg_3Deg},
    {JID_LLJ4, &MessageProcessing::HJLleg_4Deg}, {JID_LLJ5, &MessageProcessing::HJLleg_5Deg},
    {JID_LLJ6, &MessageProcessing::HJLleg_6Deg}, {JID_HJ2, &MessageProcessing::HJHead_2Deg},
    {JID_RAJ1, &MessageProcessing::HJRarm_1Deg}, {JID_RAJ2, &MessageProcessing::HJRarm_2Deg},
    {JID_RAJ3, &MessageProcessing::HJRarm_3Deg}, {JID_RAJ4, &MessageProcessing::HJRarm_4Deg},
    {JID_RLJ1, &MessageProcessing::HJRleg_1Deg}, {JID_RLJ2, &MessageProcessing::HJRleg_2Deg},
    {JID_RLJ3, &MessageProcessing::HJRleg_3Deg}, {JID_RLJ4, &MessageProcessing::HJRleg_4Deg},
    {JID_RLJ5, &MessageProcessing::HJRleg_5Deg}, {JID_RLJ6, &MessageProcessing::HJRleg_6Deg},
};

struct TurnHeadLeg {
    double q1 = 0, q2 = 0; // hip pitch and knee-line angle, radians
};

TurnHeadLeg SolveTurnHeadLeg()
{
    TurnHeadLeg leg;
    // The temporary solver is given both fields and leaves the hip and knee angles in them; the
    // solver object itself is not kept.
    TwoLinkLeg<double>(-0.03, 0.175, 0.14, 0.11, leg.q1, leg.q2);
    return leg;
}

// Latest angle of a joint; a joint not yet reported reads 0.
float JointAngle(JointID joint)
{
    return RecordedAngle(messageParser.jointSenseMap, joint);
}

} // namespace

// Works in two stages. Until a fall starts, only the falling test runs. Once falling, each call
// tests for lying down, and a positive result ends the falling stage. Nothing here clears
// fallenDown.
void SoccerbotBehavior::doJudgeFallDown()
{
    if (!fallingDown) {
        fallingDown = wm.IsFallingDown_test();
    } else {
        fallenDown = wm.IsFallDown_test();
        if (fallenDown)
            fallingDown = false;
    }
}

// On a motion's first call, restarts the key-frame counter at 0. The finish routines set
// motionStartPending again, so the next motion also starts from its first frame.
void SoccerbotBehavior::beginMotionIfPending()
{
    if (motionStartPending) {
        basicMotion.SetTimeCounter(0);
        motionStartPending = false;
    }
}

// Only forward and backward falls set the recovery flags. Any other direction leaves both flags as
// they were.
void SoccerbotBehavior::followFallDirection()
{
    const int direction = wm.GetMyFallDirection();
    if (direction == FD_FORWARD) {
        recoverForward = true;
        recoverBackward = false;
    } else if (direction == FD_BACKWARD) {
        recoverForward = false;
        recoverBackward = true;
    }
}

std::string SoccerbotBehavior::StandUp()
{
    turnHeadStrategy(0);
    // The recovery follows the fall direction during the first five calls only.
    if (!standUpTimer.IsTimeOut()) {
        followFallDirection();
    }
    // Set when the goalie's splits end with it lying down; the recovery then goes forward whatever
    // the fall direction said.
    if (standUpFromFrontNext) {
        recoverForward = true;
        recoverBackward = false;
    }
    if (recoverForward)
        return PreventForwardFallingDown();
    if (recoverBackward)
        return StandUpFromBack();
    // No recovery direction is chosen, so the fall state and timer are dropped and all motion
    // stops.
    standUpTimer.ClearCounter();
    fallenDown = false;
    return basicMotion.StopAllMotion();
}

void SoccerbotBehavior::finishStandUp()
{
    // Makes the next key-frame motion restart at counter 0 and makes DisposeFalling read the fall
    // direction afresh. recoverBackward is left as it is.
    motionStartPending = true;
    fallenDown = false;
    recoverForward = false;
    standUpTimer.ClearCounter();
    newWalk.initRequested = true;
    initSplits();
    initHalfStepParameter();
    initShootControlParameter();
    headSweepAfterStandUp = true;
    fallDirectionPending = true;
    // Still down: the decision asks for another stand-up.
    if (!wm.whetherStandedUp())
        fallenDown = true;
}

std::string SoccerbotBehavior::StandUpFromBack()
{
    beginMotionIfPending();
    const int c = basicMotion.GetTimeCounter();
    if (!messageParser.longHearDelay) {
        const bool bodyStill = std::fabs(messageParser.GetGYR().x) <= 5;
        // Finishes once the count passes 99 with gyro x within ±5, or passes 120 regardless. For
        // example, c=100 with gyro 3 finishes, while c=100 with gyro 8 waits until c=121. This
        // cycle's step is still sent.
        if (c > 90 && ((bodyStill && c > 99) || c > 120))
            finishStandUp();
        return basicMotion.StandingUpFromBack();
    }
    // With a long hearing delay, the older motion runs and only the count ends it, once it passes
    // 150.
    if (c > 150)
        finishStandUp();
    return basicMotion.StandingUpFromBack_old();
}

std::string SoccerbotBehavior::DisposeFalling()
{
    // The fall direction is read once per fall; both finish routines re-arm this.
    if (fallDirectionPending) {
        followFallDirection();
        fallDirectionPending = false;
    }
    if (recoverForward)
        return PreventForwardFallingDown();
    if (recoverBackward)
        return PreventBackFallingDown();
    standUpTimer.ClearCounter();
    fallenDown = false;
    return basicMotion.StopAllMotion();
}

void SoccerbotBehavior::finishFallPrevention()
{
    // If still down after the motion, fallenDown stays set and a stand-up follows. Clearing
    // fallingDown lets doJudgeFallDown watch for a new fall.
    fallenDown = !wm.whetherStandedUp();
    recoverForward = false;
    recoverBackward = false;
    motionStartPending = true;
    fallDirectionPending = true;
    standUpTimer.ClearCounter();
    initSplits();
    newWalk.initRequested = true;
    fallingDown = false;
    initShootControlParameter();
}

std::string SoccerbotBehavior::PreventForwardFallingDown()
{
    beginMotionIfPending();
    // Ends on the call that reads 92, after 92 steps have already been sent.
    if (basicMotion.GetTimeCounter() > 91)
        finishFallPrevention();
    return basicMotion.PreventingFowardFallingDown();
}

std::string SoccerbotBehavior::PreventBackFallingDown()
{
    // Must run before beginMotionIfPending, which clears the flag marking the motion's first call.
    if (motionStartPending)
        zeroFootForceCount = 0;
    beginMotionIfPending();
    const int c = basicMotion.GetTimeCounter();
    // Counts 25 to 34 form a ten-call window. Nine calls in it with zero vertical force on both
    // feet end the motion early; otherwise it ends once the count passes 95.
    if (c > 24 && c <= 34) {
        // Both feet off the ground while sitting back: the fall is over early.
        if (messageParser.GetFRP(FID_LF).force.z == 0 && messageParser.GetFRP(FID_RF).force.z == 0)
            ++zeroFootForceCount;
        if (zeroFootForceCount > 8)
            finishFallPrevention();
    }
    if (c > 95)
        finishFallPrevention();
    return basicMotion.PreventingBackFallingDown();
}

std::string SoccerbotBehavior::dealFallingDown()
{
    int guard = FGM_STOP;
    switch (wm.GetMyFallDirection()) {
    case FD_LEFT:
        // A left fall guards with the left arm only while |LAJ2| is under 55; otherwise, as for
        // every other direction, FGM_STOP is sent.
        if (std::fabs(wm.GetCurrentJointAngle(JID_LAJ2)) < 55)
            guard = FGM_LEFT_ARM;
        break;
    case FD_RIGHT:
        if (std::fabs(wm.GetCurrentJointAngle(JID_RAJ2)) < 55)
            guard = FGM_RIGHT_ARM;
        break;
    default:
        // Backwards, and the directions the decision never sends here: hold still.
        break;
    }
    return basicMotion.DealFallingDown(guard);
}

std::string SoccerbotBehavior::StandUpFromFront()
{
    turnHeadStrategy(0);
    if (motionStartPending) {
        basicMotion.SetTimeCounter(0);
        motionStartPending = false;
        // A twisted hip first spends fifteen cycles on the first key frame.
        const float hipYaw = JointAngle(JID_RLJ1);
        if (hipYaw < -50 || hipYaw > 50)
            basicMotion.SetTimeCounter(-15);
    }
    const int c = basicMotion.GetTimeCounter();
    const bool bodyStill = std::fabs(messageParser.GetGYR().x) <= 5;
    // Needs a count above 99 with gyro x within ±5, or a count above 150. After the twisted-hip
    // start at -15, the earliest finish is on the 116th call.
    if (c > 75 && ((bodyStill && c > 99) || c > 150))
        finishStandUp();
    return basicMotion.StandingUpFromFront();
}

std::string SoccerbotBehavior::standUpWithTurnHead()
{
    const float headYaw = wm.GetCurrentJointAngle(JID_HJ1);
    float yawTarget;
    // The sweep aims 5 past its turning point: heading for -120, it reverses once the head passes
    // -115, then aims for +120 until it passes 115.
    if (headSweepRight) {
        yawTarget = -120;
        if (headYaw < -115)
            headSweepRight = false;
    } else {
        yawTarget = 120;
        if (headYaw > 115)
            headSweepRight = true;
    }
    // A seen ball replaces the sweep target with the ball's bearing, while the sweep direction
    // keeps updating underneath.
    if (wm.CanSeeTheBall())
        yawTarget = headYaw + wm.GetMyAngleToBall();

    // Leg of thigh 0.14 m and shank 0.11 m, foot 0.03 m behind and 0.175 m below
    // the hip: a fixed pose, solved once.
    static const TurnHeadLeg leg = SolveTurnHeadLeg();
    const float q1 = mp.Rad2Deg(float(leg.q1));
    const float q2 = mp.Rad2Deg(float(leg.q2));

    // Joints not named below aim for 0.
    float target[22] = {};
    target[JID_HJ1] = yawTarget;
    target[JID_HJ2] = -45;
    target[JID_LAJ1] = target[JID_RAJ1] = -90;
    target[JID_LLJ3] = target[JID_RLJ3] = q1;
    // The hip, knee and ankle pitch targets sum to zero: q1 - q2 + (q2 - q1).
    target[JID_LLJ4] = target[JID_RLJ4] = -q2;
    target[JID_LLJ5] = target[JID_RLJ5] = q2 - q1;

    std::string text;
    for (const PoseJoint& entry : kTurnHeadPoseOrder)
        text += (mp.*entry.command)(approximate(target[entry.joint] - JointAngle(entry.joint)) * 3);
    return text;
}

float SoccerbotBehavior::approximate(float x)
{
    // The test runs in double; 0.0005 returns 0, and 0.002 returns itself.
    return std::fabs(double(x)) < 0.001 ? 0.0f : x;
}
