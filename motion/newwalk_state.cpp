// Construction of the walking engine and its two fresh starts.
#include "motion/theNewWalk.h"

namespace {

using Vector = NewWalk::Vector;
using Matrix = NewWalk::Matrix;

// resize with preserve true, then all three entries are overwritten.
void SetVector(Vector& v, float x, float y, float z)
{
    v.resize(3, true);
    v(0) = x;
    v(1) = y;
    v(2) = z;
}

void SetVector(Vector& v, const float (&xyz)[3]) { SetVector(v, xyz[0], xyz[1], xyz[2]); }

void SetMatrix(Matrix& m, float diagonal)
{
    // Every entry is written, so earlier contents never survive.
    m.resize(3, 3, true);
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            m(r, c) = r == c ? diagonal : 0.0f;
}

// The targets sit 0.055 to each side, so the feet are 0.11 apart, matching footSeparation. Their
// mothers are links 7 and 13, the last links of the right and left legs.
void InitFootTarget(u& foot, const char* name, int mother, float y)
{
    foot.id = 0;
    foot.name = name;
    foot.mass = 0.2f;
    foot.mother = mother;
    foot.sister = 0;
    foot.child = 0;
    SetVector(foot.relativePosition, 0, 0, 0);
    SetVector(foot.axis, 0, 0, 1);
    SetVector(foot.centreOfMass, 0, 0, -0.035f);
    SetVector(foot.position, -0.02f, y, 0.05f);
    SetVector(foot.velocity, 0, 0, 0);
    SetVector(foot.angularVelocity, 0, 0, 0);
    SetMatrix(foot.rotation, 1);
    foot.q = foot.dq = foot.ddq = 0;
}

// Standing pose the walk starts from: hip pitch -10, knee +20, ankle pitch -10 degrees.
const float START_HIP_PITCH = -0.17453289f;
// The knee is twice the hip and ankle pitch, and -10 + 20 - 10 = 0, so the sole stays parallel to
// the body.
const float START_KNEE = 0.34906578f;
const float START_ANKLE_PITCH = -0.17453289f;

const float SWING_LIFT[8] = {0.01f, 0.02f, 0.03f, 0.03f, 0.03f, 0.02f, 0.01f, 0.0f};
// The eight times rise in equal steps of about 0.0229, which is 0.16 / 7.
const float PHASE_TIME[8] = {0.0f, 0.0229f, 0.0457f, 0.0686f, 0.0914f, 0.1143f, 0.1371f, 0.16f};

} // namespace

// The half-step init runs second and overrides shared fields. After construction leftSwingPhase is
// true, even though InitNewWalkData clears it.
NewWalk::NewWalk()
{
    lipmMode = true;
    halfStepBaseHeight = 0.175f;
    halfStepLowHeight = 0.155f;
    halfStepHighHeight = 0.18f;
    InitNewWalkData();
    InitHalfStepWalkData();
    for (int k = 0; k < 8; ++k) {
        swingLiftTable[k] = SWING_LIFT[k];
        phaseTimeTable[k] = PHASE_TIME[k];
    }
}

// Rebuilds links 0 to 13 from uLinkTable. Every rotation and inertia is zeroed, and only body link
// 1 gets an identity rotation and a height of 0.21.
void NewWalk::InitNewWalkData()
{
    for (int j = 0; j < 14; ++j) {
        const LinkTableRow& row = uLinkTable[j];
        u& link = uLINK[j];
        link.id = j;
        link.name = row.name;
        link.mass = row.mass;
        link.mother = row.mother;
        link.sister = row.sister;
        link.child = row.child;
        SetVector(link.relativePosition, row.relativePosition);
        SetVector(link.axis, row.axis);
        SetVector(link.centreOfMass, row.centreOfMass);
        SetVector(link.position, 0, 0, 0);
        SetVector(link.velocity, 0, 0, 0);
        SetVector(link.angularVelocity, 0, 0, 0);
        SetMatrix(link.rotation, 0);
        SetMatrix(link.inertia, 0);
        link.q = link.dq = link.ddq = 0;
    }
    SetVector(uLINK[1].position, 0, 0, 0.21f);
    SetMatrix(uLINK[1].rotation, 1);
    InitFootTarget(Rfoot, "Rfoot", 7, -0.055f);
    InitFootTarget(Lfoot, "Lfoot", 13, 0.055f);
    // Links 4 to 6 and 10 to 12 are the right and left hip pitch, knee and ankle pitch, the same
    // links the joint output reads.
    uLINK[4].q = uLINK[10].q = START_HIP_PITCH;
    uLINK[5].q = uLINK[11].q = START_KNEE;
    uLINK[6].q = uLINK[12].q = START_ANKLE_PITCH;

    SetVector(com, 0, 0, 0);
    SetVector(swingFootStart, 0, 0, 0);
    SetVector(momentum, 0, 0, 0);

    comHeight = 0;
    lipmTimeConstant = 0;
    stepStartX = stepStartY = 0;
    stepStartVx = stepStartVy = 0;
    momentumTimeStep = 0;
    swingStepX = 0;
    footLength = 0;
    zmpHeight = 0;
    phaseIndex = 0;
    supportOffsetY = 0;
    stepDuration = 0;
    supportOffsetX = 0;
    swingStepY = 0;
    passTurnAngle = 0;
    swingTargetX = 0;
    lipmX = lipmVx = lipmY = lipmVy = 0;
    turnHeadAngle = 0;
    leftArmSwing = rightArmSwing = leftArmRoll = rightArmRoll = 0;
    hipPitchOffset = anklePitchOffset = hipRollOffset = 0;
    leftHipYawTarget = rightHipYawTarget = 0;
    footWidth = 0;

    footSeparation = 0.11f;
    startStepPhase = true;
    leftSwingPhase = rightSwingPhase = stepPrepared = false;
    firstOutputCycle = true;
    walkCounter = lagCycleCount = 0;
    // PassBall and PrePareForShoot call this init when initRequested is set, and they clear it
    // afterwards.
    initRequested = false;

    // Clears every kick flag and the repeat count, so no kick continues after a fresh start.
    initPass();
}

void NewWalk::InitHalfStepWalkData()
{
    turnHeadAngle = 0;
    leftArmSwing = rightArmSwing = leftArmRoll = rightArmRoll = 0;
    hipPitchOffset = anklePitchOffset = 0;
    leftHipYawTarget = rightHipYawTarget = 0;
    rightCoxaAngle = leftCoxaAngle = rightAnkleRollAngle = leftAnkleRollAngle = 0;
    halfStepLength = 0;
    lastCyclesAverageTurnHeadAngle = 0;
    // Both half-step strides start at -0.03.
    halfStepLeftStride = halfStepRightStride = -0.03f;
    leftSwingPhase = true;
    rightSwingPhase = false;
    walkCounter = 0;
    sentRecordIndex = receivedRecordIndex = 0;
    firstOutputCycle = true;
}
