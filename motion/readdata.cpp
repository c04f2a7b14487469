#include "motion/readdata.h"

#include <cmath>

#include "perception/messageprocessing.h"
#include "perception/parsemessage.h"

namespace {

typedef std::string (*JointFormatter)(float);

// One row per joint, in segmentDelta index order: the measured joint, the
// slot of the pose record that holds its target, and its two formatters.
struct JointRow {
    JointID measured;
    float Angle::*slot;
    JointFormatter rad;
    JointFormatter deg;
};

#define READDATA_JOINT(id, field, stem)                             \
    { id, &Angle::field, [](float v) { return mp.HJ##stem##Rad(v); }, \
      [](float v) { return mp.HJ##stem##Deg(v); } }

const JointRow kJoints[ReadData::kJointCount] = {
    READDATA_JOINT(JID_HJ1, head1, Head_1),
    READDATA_JOINT(JID_HJ2, head2, Head_2),
    READDATA_JOINT(JID_LAJ1, larm1, Larm_1),
    READDATA_JOINT(JID_LAJ2, larm2, Larm_2),
    READDATA_JOINT(JID_LAJ3, larm3, Larm_3),
    READDATA_JOINT(JID_LAJ4, larm4, Larm_4),
    READDATA_JOINT(JID_RAJ1, rarm1, Rarm_1),
    READDATA_JOINT(JID_RAJ2, rarm2, Rarm_2),
    READDATA_JOINT(JID_RAJ3, rarm3, Rarm_3),
    READDATA_JOINT(JID_RAJ4, rarm4, Rarm_4),
    READDATA_JOINT(JID_LLJ1, lleg1, Lleg_1),
    READDATA_JOINT(JID_LLJ2, lleg2, Lleg_2),
    READDATA_JOINT(JID_LLJ3, lleg3, Lleg_3),
    READDATA_JOINT(JID_LLJ4, lleg4, Lleg_4),
    READDATA_JOINT(JID_LLJ5, lleg5, Lleg_5),
    READDATA_JOINT(JID_LLJ6, lleg6, Lleg_6),
    READDATA_JOINT(JID_RLJ1, rleg1, Rleg_1),
    READDATA_JOINT(JID_RLJ2, rleg2, Rleg_2),
    READDATA_JOINT(JID_RLJ3, rleg3, Rleg_3),
    READDATA_JOINT(JID_RLJ4, rleg4, Rleg_4),
    READDATA_JOINT(JID_RLJ5, rleg5, Rleg_5),
    READDATA_JOINT(JID_RLJ6, rleg6, Rleg_6),
};

#undef READDATA_JOINT

const int kHeadYaw = 0;
const int kHeadPitch = 1;

// Grouped by side: he1, left arm, left leg, he2, right arm, right leg.
const int kOrderA[ReadData::kJointCount] = {0, 2, 3, 4, 5, 10, 11, 12, 13, 14, 15,
                                            1, 6, 7, 8, 9, 16, 17, 18, 19, 20, 21};
// Left and right interleaved joint by joint.
const int kOrderB[ReadData::kJointCount] = {0, 1, 2, 6, 3, 7, 4, 8, 5, 9, 10,
                                            16, 11, 17, 12, 18, 13, 19, 14, 20, 15, 21};
// The 16-piece form of the older commands: head, arms interleaved, leg joints 1, 2 and 6.
const int kOrderNoPitch[16] = {0, 1, 2, 6, 3, 7, 4, 8, 5, 9, 10, 16, 11, 17, 15, 21};
// Leg pitch joints appended by ReadDataMax: lle3, lle4, lle5, rle3, rle4, rle5.
const int kLegPitch[6] = {12, 13, 14, 18, 19, 20};

// A command the server would choke on never leaves: a value that is not a
// finite number (a NaN angle reading, an impossible leg solution) holds the joint.
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }

std::string Rad(int joint, float radPerSecond) { return kJoints[joint].rad(Finite(radPerSecond)); }
std::string Deg(int joint, float degreeValue) { return kJoints[joint].deg(Finite(degreeValue)); }

// Degrees per cycle to radians per second at 50 cycles per second.
float PerCycleToRadPerSecond(float degPerCycle, double cyclesPerSecond = 50)
{
    return static_cast<float>(degPerCycle * 3.141592 * cyclesPerSecond / 180);
}

float Measured(int joint) { return messageParser.jointSenseMap[kJoints[joint].measured].angle; }

bool Seen(VisionObject object) { return messageParser.visionSenseMap[object].phi != 0; }

// Proportional command for every joint towards targets[], in the given order.
std::string Proportional(const float* targets, float gain, const int* order, ReadData& rd)
{
    float measured[ReadData::kJointCount];
    for (int j = 0; j < ReadData::kJointCount; ++j)
        measured[j] = Measured(j);
    std::string text;
    text.reserve(ReadData::kJointCount * 12);
    for (int k = 0; k < ReadData::kJointCount; ++k) {
        const int j = order[k];
        text += Deg(j, rd.approximate(targets[j] - measured[j]) * gain);
    }
    return text;
}

// Two-link leg solution (thigh 0.14 m, shank 0.11 m) for a foot offset (p, q):
// targets of the hip pitch, knee and ankle pitch, in degrees.
void LegSolution(float p, float q, float& hip, float& knee, float& ankle)
{
    const float K = p * p + q * q + 0.11f * 0.11f - 0.14f * 0.14f;
    const float A = 4 * 0.11f * 0.11f * (p * p + q * q);
    const float B = 4 * 0.11f * p * K;
    const float C = K * K - 4 * 0.11f * 0.11f * q * q;
    const float s = (-B + std::sqrt(B * B - 4 * A * C)) / (2 * A);
    const float t = (p + 0.11f * s) / 0.14f;
    const float S = mp.Rad2Deg(std::asin(s));
    const float T = mp.Rad2Deg(std::asin(t));
    hip = T;
    knee = -(S + T);
    ankle = S;
}

} // namespace

ReadData::ReadData()
{
    segmentRestart = false;
    for (float& d : segmentDelta)
        d = 0;
    headYawTarget = 0;
}

float ReadData::approximate(float x)
{
    return std::fabs(x) < 0.001f ? 0.0f : x;
}

Vector3 ReadData::approximate(Vector3 v)
{
    return Vector3(approximate(v.x()), approximate(v.y()), approximate(v.z()));
}

std::string ReadData::ReadDataA(Angle pose, float gain)
{
    float targets[kJointCount];
    for (int j = 0; j < kJointCount; ++j)
        targets[j] = pose.*kJoints[j].slot;
    targets[kHeadYaw] = headYawTarget;
    targets[kHeadPitch] = -45;
    return Proportional(targets, gain, kOrderA, *this);
}

std::string ReadData::ReadDataA(Angle pose)
{
    float targets[kJointCount];
    for (int j = 0; j < kJointCount; ++j)
        targets[j] = pose.*kJoints[j].slot;
    return Proportional(targets, 1, kOrderA, *this);
}

std::string ReadData::ReadDataA(Angle pose, float gain, float a, float b, float c, float d)
{
    float targets[kJointCount];
    for (int j = 0; j < kJointCount; ++j)
        targets[j] = pose.*kJoints[j].slot;
    targets[kHeadYaw] = headYawTarget;
    LegSolution(a, b, targets[18], targets[19], targets[20]); // right leg joints 3 to 5
    LegSolution(c, d, targets[12], targets[13], targets[14]); // left leg joints 3 to 5
    return Proportional(targets, gain, kOrderA, *this);
}

std::string ReadData::ReadData_Count(Angle pose, int n)
{
    // A segment needs at least one cycle; a count below 1 would divide by zero.
    if (n < 1)
        n = 1;
    if (segmentRestart) {
        segmentCycle = 0;
        for (int j = 0; j < kJointCount; ++j) {
            const float target = (j == kHeadYaw) ? headYawTarget : pose.*kJoints[j].slot;
            segmentDelta[j] = target - Measured(j);
        }
        segmentRestart = false;
    }
    ++segmentCycle;
    if (segmentCycle == n)
        segmentRestart = true;

    std::string text;
    text.reserve(kJointCount * 12);
    for (int k = 0; k < kJointCount; ++k) {
        const int j = kOrderB[k];
        const float share = segmentDelta[j] / n;
        text += Rad(j, PerCycleToRadPerSecond(share));
    }
    return text;
}

std::string ReadData::ReadData_MaxSpeed(Angle pose)
{
    std::string text;
    text.reserve(kJointCount * 12);
    for (int k = 0; k < kJointCount; ++k) {
        const int j = kOrderB[k];
        text += Rad(j, PerCycleToRadPerSecond(pose.*kJoints[j].slot));
    }
    return text;
}

std::string ReadData::AllStop()
{
    std::string text;
    text.reserve(kJointCount * 9);
    for (int k = 0; k < kJointCount; ++k)
        text += Rad(kOrderB[k], 0);
    return text;
}

std::string ReadData::AllStopExceptHead()
{
    std::string text;
    text.reserve(kJointCount * 9);
    text += Deg(kHeadYaw, 3 * approximate(headYawTarget - Measured(kHeadYaw)));
    text += Deg(kHeadPitch, 3 * approximate(50 - Measured(kHeadPitch)));
    for (int k = 2; k < kJointCount; ++k)
        text += Rad(kOrderB[k], 0);
    return text;
}

void ReadData::TurnHeadToFocusBall()
{
    const VisionSense& ball = messageParser.visionSenseMap[VO_BALL];
    if (ball.phi != 0) {
        headYawTarget = ball.theta + Measured(kHeadYaw);
        headSearching = false;
        return;
    }
    if (!headSearching) {
        // Just lost the ball: sweep away from the corner flags in view.
        if (Seen(VO_F1L) || Seen(VO_F1R))
            headSweepNegative = true;
        else if (Seen(VO_F2L) || Seen(VO_F2R))
            headSweepNegative = false;
        headSearching = true;
        return;
    }
    headYawTarget = headSweepNegative ? -120 : 120;
    const float yaw = Measured(kHeadYaw);
    if (yaw < -100)
        headSweepNegative = false;
    else if (yaw > 100)
        headSweepNegative = true;
}

void ReadData::ReadData_Add(Angle delta, Angle& pose)
{
    for (int j = 0; j < kJointCount; ++j)
        pose.*kJoints[j].slot += delta.*kJoints[j].slot;
}

void ReadData::AdjustParameter(float& x)
{
    if (x > 7)
        x = 7;
    else if (x < -7)
        x = -7;
}

std::string ReadData::AdjustByMaxSpeed(Angle pose)
{
    for (int j = 0; j < kJointCount; ++j) {
        segmentDelta[j] = pose.*kJoints[j].slot - Measured(j);
        AdjustParameter(segmentDelta[j]);
    }
    std::string text;
    for (int j : kOrderNoPitch)
        text += Rad(j, PerCycleToRadPerSecond(segmentDelta[j], 100));
    return text;
}

std::string ReadData::ReadDataMax(Angle pose)
{
    for (int j = 0; j < kJointCount; ++j)
        segmentDelta[j] = pose.*kJoints[j].slot - Measured(j);
    std::string text;
    for (int j : kOrderNoPitch)
        text += Rad(j, PerCycleToRadPerSecond(segmentDelta[j]));
    for (int j : kLegPitch) {
        const float d = segmentDelta[j];
        text += Rad(j, std::fabs(d) >= 7 ? (d > 0 ? 6.108651f : -6.108651f) : PerCycleToRadPerSecond(d));
    }
    return text;
}
