// Joint targets of a walking cycle to the text of 22 joint speed commands.
// The server takes speeds, so each command is the change from the previous
// target to this one, per cycle, times 50 cycles per second.
#include <cmath>

#include "motion/theNewWalk.h"
#include "perception/messageprocessing.h"
#include "perception/parsemessage.h"

namespace {

// The arrays below are indexed by JointID values cast from 0 to 21, and the output table has
// exactly this many rows.
const int JOINT_COUNT = 22;
// A change per cycle times this gives a speed per second: a change of 0.02 rad in one cycle is
// sent as 1.0.
const float CYCLES_PER_SECOND = 50;
// Per-cycle bound of the pitch joints: a larger change is sent as +-7.1.
const float PITCH_CHANGE_THRESHOLD = 7.0354f;
// The sent value lies just above the bound, so a change of 7.05 goes out as 7.1 and one of -8 as
// -7.1, while 7.0 passes unchanged.
const float PITCH_CHANGE_SENT = 7.1f;

// The formatter lambdas capture nothing, so each one converts to this plain function pointer.
typedef std::string (*JointFormatter)(float);

// One effector of the command text: the joint indexes the target, previous and lag arrays, slot
// names the same joint's member of jointDelta, and pitchLimited marks rows whose change is clamped
// before sending.
struct OutputRow {
    JointID joint;
    float Angle::*slot;
    JointFormatter format;
    bool pitchLimited;
};

#define WALK_FORMATTER(stem) [](float v) { return mp.HJ##stem##Rad(v); }

// Effectors in the order the command text lists them.
const OutputRow OUTPUT_ROWS[JOINT_COUNT] = {
    {JID_HJ1, &Angle::head1, WALK_FORMATTER(Head_1), false},
    {JID_HJ2, &Angle::head2, WALK_FORMATTER(Head_2), false},
    {JID_LLJ1, &Angle::lleg1, WALK_FORMATTER(Lleg_1), false},
    {JID_LLJ2, &Angle::lleg2, WALK_FORMATTER(Lleg_2), false},
    {JID_LLJ3, &Angle::lleg3, WALK_FORMATTER(Lleg_3), true},
    {JID_LLJ4, &Angle::lleg4, WALK_FORMATTER(Lleg_4), true},
    {JID_LLJ5, &Angle::lleg5, WALK_FORMATTER(Lleg_5), true},
    {JID_LLJ6, &Angle::lleg6, WALK_FORMATTER(Lleg_6), false},
    {JID_RLJ1, &Angle::rleg1, WALK_FORMATTER(Rleg_1), false},
    {JID_RLJ2, &Angle::rleg2, WALK_FORMATTER(Rleg_2), false},
    {JID_RLJ3, &Angle::rleg3, WALK_FORMATTER(Rleg_3), true},
    {JID_RLJ4, &Angle::rleg4, WALK_FORMATTER(Rleg_4), true},
    {JID_RLJ5, &Angle::rleg5, WALK_FORMATTER(Rleg_5), true},
    {JID_RLJ6, &Angle::rleg6, WALK_FORMATTER(Rleg_6), false},
    {JID_LAJ1, &Angle::larm1, WALK_FORMATTER(Larm_1), false},
    {JID_RAJ1, &Angle::rarm1, WALK_FORMATTER(Rarm_1), false},
    {JID_LAJ2, &Angle::larm2, WALK_FORMATTER(Larm_2), false},
    {JID_RAJ2, &Angle::rarm2, WALK_FORMATTER(Rarm_2), false},
    {JID_LAJ3, &Angle::larm3, WALK_FORMATTER(Larm_3), false},
    {JID_RAJ3, &Angle::rarm3, WALK_FORMATTER(Rarm_3), false},
    {JID_LAJ4, &Angle::larm4, WALK_FORMATTER(Larm_4), false},
    {JID_RAJ4, &Angle::rarm4, WALK_FORMATTER(Rarm_4), false},
};

#undef WALK_FORMATTER

// Target of every joint this cycle, rad, indexed by JointID.
void JointTargets(const NewWalk& w, float (&target)[JOINT_COUNT])
{
    const double deg = NewWalk::DEG;
    target[JID_HJ1] = static_cast<float>(w.turnHeadAngle * deg);
    target[JID_HJ2] = -0.733038138f; // -42 degrees: look down at the field
    target[JID_LLJ1] = w.leftHipYawTarget;
    // The left leg reads links 9 to 13 and the right leg links 3 to 7. The pitch joints subtract
    // the link angle from an offset that is shared by both legs, and the knee is negated.
    target[JID_LLJ2] = uLINK[9].q + w.hipRollOffset;
    target[JID_LLJ3] = w.hipPitchOffset - uLINK[10].q;
    target[JID_LLJ4] = -uLINK[11].q;
    target[JID_LLJ5] = w.anklePitchOffset - uLINK[12].q;
    target[JID_LLJ6] = uLINK[13].q;
    target[JID_RLJ1] = w.rightHipYawTarget;
    target[JID_RLJ2] = uLINK[3].q + w.hipRollOffset;
    target[JID_RLJ3] = w.hipPitchOffset - uLINK[4].q;
    target[JID_RLJ4] = -uLINK[5].q;
    target[JID_RLJ5] = w.anklePitchOffset - uLINK[6].q;
    target[JID_RLJ6] = uLINK[7].q;
    // With leftArmSwing 20 the shoulder gets -70 degrees and the elbow -(15 + 30) = -45 degrees,
    // about -0.785 rad. The right arm mirrors these values with the opposite sign.
    target[JID_LAJ1] = static_cast<float>(-(90 - w.leftArmSwing) * deg);
    target[JID_LAJ2] = static_cast<float>(w.leftArmRoll * deg);
    target[JID_LAJ3] = -1.570796f;
    target[JID_LAJ4] = static_cast<float>(-(0.75 * w.leftArmSwing + 30) * deg);
    target[JID_RAJ1] = static_cast<float>((w.rightArmSwing - 90) * deg);
    target[JID_RAJ2] = static_cast<float>(w.rightArmRoll * deg);
    target[JID_RAJ3] = 1.570796f;
    target[JID_RAJ4] = static_cast<float>((0.75 * w.rightArmSwing + 30) * deg);
}

} // namespace

void NewWalk::receiveJointInfo()
{
    for (int j = 0; j < JOINT_COUNT; ++j) {
        const JointID joint = static_cast<JointID>(j);
        const float degrees = RecordedAngle(messageParser.jointSenseMap, joint);
        measuredJointAngles[joint].angle = static_cast<float>(degrees * DEG);
    }
}

std::string NewWalk::readNewWalkData()
{
    // The head means and the sensed joints are refreshed first, because the previous and lag
    // values below read measuredJointAngles.
    updateLastCyclesAverageTurnHeadAngle();
    updateLastCyclesAverageVerticalTurnHeadAngle();
    receiveJointInfo();

    // Previous targets: after a fresh start, where the joints actually are.
    float previous[JOINT_COUNT];
    // firstOutputCycle is set by both init routines, so the first command after a fresh start
    // moves from where the joints actually are instead of from old targets.
    const JointMap& previousSource = firstOutputCycle ? measuredJointAngles : lastJointTargets;
    for (int j = 0; j < JOINT_COUNT; ++j) previous[j] = RecordedAngle(previousSource, static_cast<JointID>(j));
    firstOutputCycle = false;

    // Lag of the joints behind the targets sent a few cycles ago.
    const bool lateHearing = messageParser.longHearDelay;
    float lag[JOINT_COUNT] = {};
    // A lag is taken only every 2 cycles, or every 4 with a long hear delay, since lagCycleCount
    // returns to 0 here and rises once per call. On all other cycles the lag stays 0.
    if ((lagCycleCount == 2 && !lateHearing) || (lagCycleCount == 4 && lateHearing)) {
        for (int j = 0; j < JOINT_COUNT; ++j) {
            const JointID joint = static_cast<JointID>(j);
            // Example: sent 0.40 and measured 0.38 give a lag of -0.02. With a target of 0.5 and a
            // previous value of 0.4, the change becomes 0.1 + 0.02 = 0.12, so the gap is also
            // closed.
            lag[j] = RecordedAngle(measuredJointAngles, joint) - RecordedAngle(sentTargetsC, joint);
            lagError[joint].angle = lag[j];
        }
        lagCycleCount = 0;
    } else {
        lagError.clear();
    }

    float target[JOINT_COUNT];
    JointTargets(*this, target);
    for (int j = 0; j < JOINT_COUNT; ++j) {
        const JointID joint = static_cast<JointID>(j);
        // These become the previous targets of the next call.
        lastJointTargets[joint].angle = target[j];
    }
    for (const OutputRow& row : OUTPUT_ROWS)
        jointDelta.*row.slot = target[row.joint] - previous[row.joint] - lag[row.joint];

    ++lagCycleCount;

    // When the lag is read, sentTargetsC holds the targets from two calls back, or three when
    // hearing is late. In that case the targets shift through A, B and C.
    if (lateHearing) {
        sentTargetsC.swap(sentTargetsB);
        sentTargetsB.swap(sentTargetsA);
    } else {
        sentTargetsC.swap(sentTargetsA);
    }
    sentTargetsA = lastJointTargets;

    // Kick offsets are added after the gait changes and before the clamp, so the clamp bounds
    // their sum.
    addPassMotion();

    std::string text;
    text.reserve(JOINT_COUNT * 16);
    for (const OutputRow& row : OUTPUT_ROWS) {
        float change = jointDelta.*row.slot;
        if (row.pitchLimited && std::fabs(change) > PITCH_CHANGE_THRESHOLD)
            change = change > 0 ? PITCH_CHANGE_SENT : -PITCH_CHANGE_SENT;
        // The written-back value keeps jointDelta equal to what is actually sent.
        jointDelta.*row.slot = change;
        text += row.format(change * CYCLES_PER_SECOND);
    }
    return text;
}
