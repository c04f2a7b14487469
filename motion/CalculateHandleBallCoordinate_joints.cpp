// Joint controller of the kick approach: pose targets, a two-link leg solution
// for the foot positions and a correction for the lag of the joint commands.
#include "motion/CalculateHandleBallCoordinate.h"
#include "motion/twolinkleg.h"

#include <cmath>

#include "perception/messageprocessing.h"
#include "perception/parsemessage.h"

namespace {

typedef HandleBallCoordinate::JointMap JointMap;

// Where a joint's target comes from: a pose slot, an argument f1 to f16, or
// output 0 to 2 (hip pitch, knee, ankle pitch) of a leg's two-link solution.
enum Source { FROM_POSE, FROM_ARGUMENT, FROM_RIGHT_LEG, FROM_LEFT_LEG };

struct JointRow {
    JointID id;
    Source source;
    float Angle::*slot; // FROM_POSE
    int index;          // argument number, or leg output
    std::string (MessageProcessing::*command)(float);
};

// In command order.
const JointRow kJoints[HandleBallCoordinate::kJointCount] = {
    // joint     source          pose slot      index  command
    {JID_HJ1,  FROM_ARGUMENT,  nullptr,       11, &MessageProcessing::HJHead_1Rad},
    {JID_LAJ1, FROM_ARGUMENT,  nullptr,       15, &MessageProcessing::HJLarm_1Rad},
    {JID_LAJ2, FROM_POSE,      &Angle::larm2, 0,  &MessageProcessing::HJLarm_2Rad},
    {JID_LAJ3, FROM_POSE,      &Angle::larm3, 0,  &MessageProcessing::HJLarm_3Rad},
    {JID_LAJ4, FROM_ARGUMENT,  nullptr,       16, &MessageProcessing::HJLarm_4Rad},
    {JID_LLJ1, FROM_ARGUMENT,  nullptr,       6,  &MessageProcessing::HJLleg_1Rad},
    {JID_LLJ2, FROM_ARGUMENT,  nullptr,       8,  &MessageProcessing::HJLleg_2Rad},
    {JID_LLJ3, FROM_LEFT_LEG,  nullptr,       0,  &MessageProcessing::HJLleg_3Rad},
    {JID_LLJ4, FROM_LEFT_LEG,  nullptr,       1,  &MessageProcessing::HJLleg_4Rad},
    {JID_LLJ5, FROM_LEFT_LEG,  nullptr,       2,  &MessageProcessing::HJLleg_5Rad},
    {JID_LLJ6, FROM_ARGUMENT,  nullptr,       10, &MessageProcessing::HJLleg_6Rad},
    {JID_HJ2,  FROM_POSE,      &Angle::head2, 0,  &MessageProcessing::HJHead_2Rad},
    {JID_RAJ1, FROM_ARGUMENT,  nullptr,       13, &MessageProcessing::HJRarm_1Rad},
    {JID_RAJ2, FROM_POSE,      &Angle::rarm2, 0,  &MessageProcessing::HJRarm_2Rad},
    {JID_RAJ3, FROM_POSE,      &Angle::rarm3, 0,  &MessageProcessing::HJRarm_3Rad},
    {JID_RAJ4, FROM_ARGUMENT,  nullptr,       14, &MessageProcessing::HJRarm_4Rad},
    {JID_RLJ1, FROM_ARGUMENT,  nullptr,       5,  &MessageProcessing::HJRleg_1Rad},
    {JID_RLJ2, FROM_ARGUMENT,  nullptr,       7,  &MessageProcessing::HJRleg_2Rad},
    {JID_RLJ3, FROM_RIGHT_LEG, nullptr,       0,  &MessageProcessing::HJRleg_3Rad},
    {JID_RLJ4, FROM_RIGHT_LEG, nullptr,       1,  &MessageProcessing::HJRleg_4Rad},
    {JID_RLJ5, FROM_RIGHT_LEG, nullptr,       2,  &MessageProcessing::HJRleg_5Rad},
    {JID_RLJ6, FROM_ARGUMENT,  nullptr,       9,  &MessageProcessing::HJRleg_6Rad},
};

const float kThigh = 0.14f;
const float kShank = 0.11f;
const double kPi = 3.141592;
// Larger leg-pitch changes than this are sent as the joints' top speed.
const float kLegDeltaLimit = 7.0354f;
const float kLegDeltaTop = 7.1f;
// Calls after a restart during which no lag correction is applied.
const int kLagSuppressCalls = 9;

bool IsLegPitch(Source s) { return s == FROM_RIGHT_LEG || s == FROM_LEFT_LEG; }

// Hip pitch, knee and ankle pitch targets in degrees for a foot at (x, z), x
// forward of and z below the hip. False where no solution exists.
bool LegSolution(float x, float z, float out[3])
{
    float q1 = 0, q2 = 0;
    if (!TwoLinkLeg(x, z, kThigh, kShank, q1, q2))
        return false;
    q1 = static_cast<float>(q1 * 180 / kPi);
    q2 = static_cast<float>(q2 * 180 / kPi);
    out[0] = q1;
    out[1] = -q2;
    out[2] = q2 - q1;
    return true;
}

} // namespace

std::string HandleBallCoordinate::ReadDataD(Angle pose, float f1, float f2, float f3, float f4,
                                            float f5, float f6, float f7, float f8, float f9,
                                            float f10, float f11, float f12, float f13, float f14,
                                            float f15, float f16, bool restart)
{
    const float f[17] = {0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12, f13, f14, f15, f16};

    if (restart) {
        sentCount = 0;
        receivedCount = 0;
        firstCall = true;
    }
    Record_Received_JointSense();

    // The first call starts from the measured angles, later ones from the
    // targets they sent, so that the commands do not chase the lagging joints.
    const JointMap& start = firstCall ? currentJoints : lastSentJoints;
    if (firstCall) {
        firstCall = false;
        lagSuppressed = true;
        lagSuppressCount = 0;
    }
    float current[kJointCount];
    for (const JointRow& row : kJoints)
        current[row.id] = RecordedAngle(start, row.id);

    lagJoints.clear();
    if (sentCount == 3) {
        for (const JointRow& row : kJoints)
            lagJoints[row.id].angle = RecordedAngle(receivedJoints[2], row.id) - RecordedAngle(sentJoints[1], row.id);
    }
    if (lagSuppressed) {
        lagJoints.clear();
        if (++lagSuppressCount > kLagSuppressCalls)
            lagSuppressed = false;
    }

    float rightLeg[3], leftLeg[3];
    const bool rightReached = LegSolution(f[1], f[2], rightLeg);
    const bool leftReached = LegSolution(f[3], f[4], leftLeg);

    for (const JointRow& row : kJoints) {
        float target = current[row.id]; // a leg without solution holds its previous target
        switch (row.source) {
        case FROM_POSE:
            target = pose.*row.slot;
            break;
        case FROM_ARGUMENT:
            target = f[row.index];
            break;
        case FROM_RIGHT_LEG:
            if (rightReached)
                target = rightLeg[row.index];
            break;
        case FROM_LEFT_LEG:
            if (leftReached)
                target = leftLeg[row.index];
            break;
        }
        jointDelta[row.id] = target - current[row.id] - RecordedAngle(lagJoints, row.id);
        lastSentJoints[row.id].angle = target;
    }
    Record_Sended_JointSense();

    std::string text;
    text.reserve(kJointCount * 14);
    for (const JointRow& row : kJoints) {
        float& delta = jointDelta[row.id];
        if (IsLegPitch(row.source) && std::fabs(delta) > kLegDeltaLimit)
            delta = delta > 0 ? kLegDeltaTop : -kLegDeltaTop;
        text += (mp.*row.command)(static_cast<float>(delta * kPi * 50 / 180));
    }
    return text;
}

void HandleBallCoordinate::Record_Received_JointSense()
{
    currentJoints = messageParser.GetCurrentJointMap();
    RecordJoints(receivedCount, receivedJoints[0], receivedJoints[1], receivedJoints[2], currentJoints);
}

void HandleBallCoordinate::Record_Sended_JointSense()
{
    RecordJoints(sentCount, sentJoints[0], sentJoints[1], sentJoints[2], lastSentJoints);
}
