#ifndef MOTION_THENEWWALK_H
#define MOTION_THENEWWALK_H

#include <cstddef>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <boost/numeric/ublas/matrix.hpp>
#include <boost/numeric/ublas/vector.hpp>

#include "motion/angle.h"
#include "motion/jointrecords.h"
#include "motion/ulink.h"
#include "motion/walkrequests.h"
#include "perception/perceptiontypes.h"
#include "util/Geometry.h"

// The walking engine: a linear-inverted-pendulum gait over the link table
// uLINK that yields, once per 20 ms cycle, the speed commands of all 22 joints.
//
// Implementation by concern:
//   linkkinematics.cpp  link-tree kinematics, centre of mass, ZMP, leg IK, pendulum
//   newwalk_state.cpp   construction and the two fresh starts
//   newwalk_gait.cpp    the gait cycle: phases, turning, arms, step set-up, placement
//   newwalk_output.cpp  joint targets to command text, lag measurement, delay line
//   newwalk_steps.cpp   step length, lateral step, destination bearing, head angle
//   newwalk_shoot.cpp, newwalk_pass.cpp, newwalk_halfstep.cpp
//                       shooting approach, pass kicks and half-step gait
class NewWalk
{
public:
    typedef boost::numeric::ublas::vector<float> Vector;
    typedef boost::numeric::ublas::matrix<float> Matrix;
    // Keyed by joint; the angle field holds radians here.
    typedef JointAngleMap JointMap;

    // Walking engine's degree factor.
    static constexpr double DEG = 0.017453289;
    // Zero-moment points kept for getZMP-style readers; older ones are dropped.
    static constexpr std::size_t ZMP_RECORD_CAPACITY = 500;

    // ---------------------------------------------------------------- state
    bool initRequested = false; // set by the behaviour for a fresh start
    bool lipmMode = false;      // true: pendulum walk; false: half-step gait
    int halfStepHoldCounter = 0;
    int receivedRecordIndex = 0;
    int sentRecordIndex = 0;
    float lipmX = 0, lipmVx = 0;
    float lipmY = 0, lipmVy = 0;
    Vector com = Vector(3, 0.0f);
    Vector swingFootStart = Vector(3, 0.0f);
    Vector momentum = Vector(3, 0.0f);
    Vector momentumPrev = Vector(3, 0.0f);
    Vector angularMomentum = Vector(3, 0.0f);
    Vector angularMomentumPrev = Vector(3, 0.0f);
    Vector momentumRate = Vector(3, 0.0f);
    Vector angularMomentumRate = Vector(3, 0.0f);
    std::pair<std::deque<float>, std::deque<float>> zmpRecord; // x values, y values; bounded
    std::pair<float, float> zmp = std::pair<float, float>(0.0f, 0.0f);
    float comHeight = 0;
    float lipmTimeConstant = 0;
    float stepStartX = 0, stepStartY = 0;
    float stepStartVx = 0, stepStartVy = 0;
    float momentumTimeStep = 0;
    float swingStepX = 0;
    float footLength = 0; // commanded step length, m, negative backwards
    float zmpHeight = 0;
    int phaseIndex = 0;
    float supportOffsetY = 0;
    float stepDuration = 0;
    float supportOffsetX = 0;
    float swingStepY = 0;
    float passTurnAngle = 0; // deg
    float shootTurnAngle = 0; // deg: turn the last approach cycle aimed the body at
    float swingTargetX = 0;
    float footSeparation = 0;
    bool startStepPhase = false;
    bool leftSwingPhase = false;
    bool rightSwingPhase = false;
    bool stepPrepared = false;
    bool firstOutputCycle = false;
    int walkCounter = 0;
    int lagCycleCount = 0;
    float swingLiftTable[8] = {};
    float phaseTimeTable[8] = {};
    Angle jointDelta; // change of this cycle, rad per cycle
    JointMap sentTargetsA;
    JointMap measuredJointAngles;
    JointMap lastJointTargets;
    JointMap lagError;
    JointMap sentTargetsB;
    JointMap sentTargetsC;
    JointMap sentTargetsD;
    JointMap receivedAnglesA, receivedAnglesB, receivedAnglesC;
    JointMap receivedAnglesNow;
    float halfStepHipHeightA = 0, halfStepHipHeightB = 0;
    float halfStepLeftStride = 0, halfStepRightStride = 0;
    float halfStepLeftHipHeight = 0, halfStepRightHipHeight = 0;
    float halfStepLength = 0;
    bool halfStepHolding = false;
    float halfStepBaseHeight = 0, halfStepLowHeight = 0, halfStepHighHeight = 0;
    float walkSign = 0;
    float footWidth = 0; // commanded lateral step, m, positive to the right
    float leftHipYawTarget = 0, rightHipYawTarget = 0; // rad
    bool turnIsLarge = false, turnIsSmall = false;
    float rightCoxaAngle = 0, leftCoxaAngle = 0;             // deg
    float rightAnkleRollAngle = 0, leftAnkleRollAngle = 0;   // deg
    float leftArmSwing = 0, rightArmSwing = 0;               // deg
    float leftArmRoll = 0, rightArmRoll = 0;                 // deg
    float hipPitchOffset = 0;  // rad
    float anklePitchOffset = 0; // rad
    float hipRollOffset = 0;   // rad
    float turnHeadAngle = 0;   // deg
    float lastCyclesAverageTurnHeadAngle = 0;
    float lastCyclesTurnHeadAngles[5] = {};
    float currentTopSpeed = 0; // ramped step-length limit, m; never reset
    float bodyAngleToDestination = 0; // deg
    float latchedFootLength = 0, latchedFootWidth = 0;
    float lastCyclesAverageVerticalTurnHeadAngle = 0;
    float lastCyclesVerticalTurnHeadAngles[5] = {};
    bool frontPassActive = false, horizPassActive = false;
    bool frontSidePassActive = false, lessStrengthPassActive = false;
    bool frontPassEnded = false, frontSidePassEnded = false;
    int passRepeatCount = 0;
    // The last destination had no bearing (it was the own position): the
    // step length and lateral step are left as they are for that cycle.
    bool destinationAtOwnPosition = false;

    // ------------------------------------------------ construction, fresh starts
    NewWalk();
    void InitNewWalkData();
    void InitHalfStepWalkData();

    // ------------------------------------------------ link-tree kinematics
    float norm(const Vector& a);
    Vector cross(const Vector& a, const Vector& b);
    Matrix change(const Matrix& m);
    Matrix Rroll(float phi);
    Matrix Rpitch(float theta);
    float sign(float x);
    Matrix Rodrigues(const Vector& a, float q);
    void ForwardKinematics(int j);
    void ForwardVelocity(int j);
    float TotalMass(int j);
    Vector calcMC(int j);
    Vector calcCoM();
    Vector calcP(int j);
    Vector calcL(int j);
    std::pair<float, float> calcZMP(const Vector& c, const Vector& dP, const Vector& dL, float pz);
    void IK_leg(const u& body, float D, float A, float B, const u& foot);
    std::pair<float, float> LIPMmy(float t, float p, float x0, float Tc, float u0);

    // ------------------------------------------------ numerical kinematics
    // numericalkinematics.cpp: mother indices, joint routes, Jacobian, matrix
    // inverse, pose errors, damped Newton IK, pendulum with a moving pivot.
    // Nothing in the gait cycle calls them.
    void FindMother(int j);
    // Empty when `to` has no way up to the body (0, the body itself, outside the table).
    std::vector<int> FindRoute(int to);
    // 6x6; column n belongs to route[n]; columns past the route stay zero.
    Matrix CalcJacobian(const std::vector<int>& route);
    float trace(const Matrix& m);
    Vector rot2omega(const Matrix& R);
    void swap(float& a, float& b);
    Matrix DinV(Matrix M, int n);
    // Row 0 position error, row 1 orientation error.
    Matrix CalcVWerr(const u& target, const u& now);
    float norm2(const Matrix& e);
    void rightDivide(const Matrix& J, const Matrix& e, float (&out)[6]);
    void MoveJoints(const std::vector<int>& route, const float (&dq)[6]);
    void InverseKinematicsAll(int to, const u& target);
    std::pair<float, float> LIPMmy2(float t, float p, float x0, float Tc, float u0, float d, float T);
    std::pair<std::deque<float>, std::deque<float>> getZMP() const { return zmpRecord; }

    // ------------------------------------------------ gait cycle
    std::string CreateWalkGait(const Vector3& destination, const float& turnAngle, const TopSpeed& speed);
    void updateTime();
    void updateTurnAngle(const float& turn);
    void exchangeArms();
    void preparation();
    void updatePV();
    void updateWalkDirection(const WalkDirection& direction);
    // The decision code is not used; it is a template so that the behaviour's
    // DecisionMotion (or the int it stores it in) can be passed as it is.
    template <typename Decision>
    void updateSpeedStrategy(const SpeedStrategy& strategy, const Decision& decision,
                             const WalkDirection& direction, const TopSpeed& speed)
    {
        (void)decision;
        (void)direction;
        updateSpeedStrategyStep(strategy, speed);
    }
    void updateSpeedStrategyStep(SpeedStrategy strategy, TopSpeed speed);
    void updateHorizontalMoveSpeed(const HorizonMoveDirection& direction,
                                   const HorizonMoveSpeedStrategy& strategy,
                                   const TopHorizontalSpeed& speed);

    // ------------------------------------------------ joint command output
    std::string readNewWalkData();
    void receiveJointInfo();

    // ------------------------------------------------ step length, turning, head
    void updateBodyAngleToDestination(const Vector3& destination);
    void updateFootLengthWidth(const TopSpeed& speed);
    void SetTurnHeadAngle(float angle);
    float GetTurnHeadAngle() const { return turnHeadAngle; }
    void updateLastCyclesAverageTurnHeadAngle();
    float GetLastCyclesAverageTurnHeadAngle() const { return lastCyclesAverageTurnHeadAngle; }
    void updateLastCyclesAverageVerticalTurnHeadAngle();
    float GetLastCyclesAverageVerticalTurnHeadAngle() const { return lastCyclesAverageVerticalTurnHeadAngle; }
    int GetWalkCounter() const { return walkCounter; }
    float GetFootLength() const { return latchedFootLength; }
    float GetFootWidth() const { return latchedFootWidth; }
    void SetFootLength(float length) { footLength = length; }
    void SetFootWidth(float width) { footWidth = width; }
    void SetBodyAngleToDestination(float angle)
    {
        bodyAngleToDestination = angle;
        destinationAtOwnPosition = false;
    }
    float GetBodyAngleToDestination() const { return bodyAngleToDestination; }

    // ------------------------------------------------ shooting approach
    std::string PrePareForShoot(int side);
    void updateShootParameter(int side);
    int WhichFootRaised();
    void adjustMySpeedByBodyState();
    void adjustMyBarycenterToProtectMyself();

    // ------------------------------------------------ pass kicks
    std::string PassBall(PassDirection kind);
    void initPass();
    void addPassMotion();
    bool whetherCanQuitPassProcess();

    // ------------------------------------------------ half-step gait
    std::string HalfStepGait(const WalkDirection& direction, const float& turn,
                             const SpeedStrategy& strategy,
                             const HorizonMoveDirection& sideDirection, const float& headYaw);
    std::string prepareForShoot_HalfStep(int side);
    std::string HalfStepActualize();
    void CalculateTurnAngle(const float& turn);
    void CalculateHorizontalMoveAngle(const HorizonMoveDirection& direction);
    void Record_Received_JointSense();
    void Record_Sended_JointSense();
};

extern NewWalk newWalk;

#endif
