#ifndef BEHAVIOR_AGENTSTRATEGY_H
#define BEHAVIOR_AGENTSTRATEGY_H

#include <string>
#include <vector>

#include "behavior/roles.h"
#include "motion/basicMotion.h"
#include "motion/theNewWalk.h"
#include "util/Geometry.h"
#include "util/timer.h"
#include "worldmodel/worldmodel.h"

// The agent's decision maker: once per cycle Think() refreshes a cache of
// world-model values, follows the play mode and hands the cycle to the
// strategy of this player's role. Every operation that moves the robot
// returns the effector text of the cycle.
//
// Implementation by concern:
//   think.cpp         cache, play modes, kick-off placement
//   roles.cpp         role assignment, per-cycle decision, role dispatch
//   walking.cpp       walking to a destination
//   ballhandling.cpp  ball handling, dribbling, slide tackle
//   vanguard.cpp      vanguard and vice-vanguard strategies
//   formation.cpp     formation running
//   head.cpp          head control
//   falls.cpp         falls and standing up
//   halfstep.cpp      half-step reset
//   goalie.cpp        goalie
//   supportroles.cpp  centre-forward and linebacker strategies
//   shooting.cpp      shooting and passing decisions
class SoccerbotBehavior
{
public:
    // Effector name and value; filled at construction, read by nothing.
    struct Jiont {
        std::string name;
        float value = 0;
    };

    // --- decision and role state ---
    int myRole = ROLE_VANGUARD;
    int lastRole = ROLE_VANGUARD;
    int decisionMotion = DM_STOP_ALL_MOTION;
    bool roleLocked = false;
    bool whetherStriker = false;

    // --- walking request handed to the gait every walking cycle ---
    TopSpeed topSpeed = TS_FULL;
    float turnAngle = 0;
    HorizonMoveDirection horizonMoveDirection = HMD_NONE;
    Vector3 walkDestination;

    // --- falls and key-frame motions ---
    bool fallingDown = false;
    bool fallenDown = false;
    bool recoverForward = false;
    bool recoverBackward = false;
    bool motionStartPending = true;
    bool fallDirectionPending = true;
    Timer standUpTimer = Timer(5);
    bool standUpFromFrontNext = false;
    int zeroFootForceCount = 0;
    bool slideTackleActive = false;
    Direction slideTackleDirection = DIR_LEFT;

    // --- shooting and passing ---
    bool shootKickStarted = false;
    bool readyToShoot = false;
    bool strikerCanShoot = false;
    bool shootControlIdle = true;
    bool shootWithRightFoot = false;
    bool shootApproachSide = false;
    bool passStarted = false;

    // --- head control ---
    bool headSweepRight = true;
    int headScanCase = 0;
    bool headScanRestart = false;
    bool headSweepAfterStandUp = false;

    // --- goalie ---
    float ballDistanceRing[20] = {};
    bool opponentsCounted = false;
    int goalieRingIndex = 0;
    float ballApproach = 0;
    float goalieBallDistance = 0;
    bool splitsActive = false;
    bool splitsEarlyStart = false;
    float ballBearingAtRest = 0;
    bool singleOpponent = false;
    // Stand point of the last cycle whose stand line was defined; kept while
    // the ball lies on or behind the own goal line. Starts at the goalie's home.
    Vector3 goalieStandPoint = Vector3(-9.4f, 0, 0);

    // --- placement ---
    bool beamNeeded = true;
    // Kick-off beam sent, for uniform numbers 2, 6, 5, 3, 4 in this order.
    bool kickOffBeamSent[5] = {};

    // --- per-cycle cache, refreshed by updateLocalVariables ---
    float myDistanceToBall = 0;
    float myBodyAngleToBall = 0;
    Vector3 myCoordinate;
    Vector3 myPosition;
    Vector3 ballCoordinate;
    Vector3 ballPosition;
    float myBodyAngleToXAxis = 0;
    float averageBallGoalToXAxisAngle = 0;
    bool canAttackOppGoal = false;
    int currentGameMode = 0;
    int closestOpponentNumber = 0;
    float closestOpponentDistance = 0;
    float averageBallMeXDifference = 0;
    float fieldLength = 0;
    float averageTurnHeadAngle = 0;
    float headYawAngle = 0;
    float myAngleToBall = 0;
    bool canPassFront = false;
    float averageHorizontalTurnHeadAngle = 0;

    Jiont jionts[22];

    // --- half-step gait decisions ---
    SpeedStrategy speedStrategy = SS_FORWARD_SPEED_UP_FAST;
    float halfStepHeadAngle = 0;
    int sideStepChoice = HMD_LEFT;
    // Head swing of the half-step gait; nothing sets the period and the step.
    int headSwingCycleCounter = 0;
    int headSwingCount = 0;
    int headSwingPeriod = 0;
    float headSwingStep = 0;
    bool headSwingFirst = false;
    bool headSwingLeft = false;
    bool headSwingRight = false;
    bool headSwingHalfway = false;

    // --- guard against unusable destinations ---
    // A destination whose construction divides by zero (the ball on a goal
    // line, at a goal centre) is not walked to: the cycle keeps the
    // destination and turn last handed to the gait.
    bool keepLastWalk = false;
    Vector3 lastWalkDestination;
    float lastWalkTurn = 0;

    SoccerbotBehavior();

    // --- think, play modes and placement (think.cpp) ---
    std::string Think();
    void updateLocalVariables();
    std::string Play();
    std::string SetBeamCoordinate();
    void JiontDataInit();
    void SetWhetherStriker(bool striker) { whetherStriker = striker; }
    bool GetWhetherStriker() const { return whetherStriker; }
    bool whetherEnhanceDefence() const { return true; }

    // --- roles and the per-cycle decision (roles.cpp) ---
    std::string Strategy();
    Role GetMyPlayRole();
    void BehaviorDecision();
    bool myRoleChanged();
    void SortPlayerByDistanceToBall(std::vector<Player>& players);
    // Shared dispatch of the support roles: the role's action for
    // DM_ROLE_ACTION, the fall motions, and optionally the shot and the tackle.
    std::string SupportRoleDispatch(std::string (SoccerbotBehavior::*action)(),
                                    bool answersShot, bool answersSlideTackle);

    // --- walking to a destination (walking.cpp) ---
    std::string NEWWALK(Vector3& destination, float& turn, TopSpeed& speed);
    Vector3 WalkToDestinationCoordinate(Vector3 destination);
    void theNewWalkSolutions(Vector3& destination, float& turn, TopSpeed& speed);
    float CalculateMyDistanceToDestination(Vector3 a, Vector3 b);
    bool EstimateSpeedByTurnAngle();
    // The point at distance r from p on the line through (goalX, 0) and p,
    // on the side of smaller x; false when that line is undefined.
    bool PointBehindOnGoalLine(const Vector3& p, float goalX, float r, Vector3& result);

    // --- ball handling and dribbling (ballhandling.cpp) ---
    std::string HandleBall();
    std::string slideTackleToSaveBall();
    Vector3 standBetweenBallAndMyGoal(float distance);
    void third(double x1, double y1, double x2, double y2);

    // --- vanguard and vice vanguards (vanguard.cpp) ---
    std::string VanguardStrategy();
    std::string ViceVanguard_1_Strategy();
    std::string ViceVanguard_2_Strategy();
    std::string ViceVanguard_1_Action();
    std::string ViceVanguard_2_Action();
    std::string ViceVanguardStrategy(std::string (SoccerbotBehavior::*action)());
    std::string ViceVanguardAction();
    std::string VanguardWords();

    // --- formation running (formation.cpp) ---
    Vector3 runFormation();

    // --- head control (head.cpp) ---
    void turnHeadStrategy(float unused);
    void headTrackBall();
    void headSweepStep(bool marksRestart);

    // --- falls and standing up (falls.cpp) ---
    void doJudgeFallDown();
    std::string StandUp();
    std::string StandUpFromBack();
    std::string DisposeFalling();
    std::string PreventForwardFallingDown();
    std::string PreventBackFallingDown();
    std::string dealFallingDown();
    std::string StandUpFromFront();
    std::string standUpWithTurnHead();
    float approximate(float x);
    void beginMotionIfPending();
    void followFallDirection(); // a forward or backward fall picks the recovery; others keep it
    void finishStandUp();
    void finishFallPrevention();

    // --- half-step decisions (halfstep.cpp; only the reset is live) ---
    void initHalfStepParameter();
    std::string HalfStepWalk();
    void WalkSolutions();
    void EstimateSpeedStrategy(float& angle);
    void CalculateTurnHeadAngle();
    int GetHorizonMoveDirection();
    bool WhetherUseHalfStepWalk();
    std::string kickOff();

    // --- goalie (goalie.cpp) ---
    std::string GoalieStrategy();
    std::string GoalieAction();
    std::string splitsToSaveBall();
    void initSplits();
    std::string goForwardToSaveBall();

    // --- centre forwards and linebackers (supportroles.cpp) ---
    std::string CentreForwardStrategy();
    std::string ViceCentreForward_1_Strategy();
    std::string ViceCentreForward_2_Strategy();
    std::string LinebackerStrategy();
    std::string ViceLinebacker_1_Strategy();
    std::string ViceLinebacker_2_Strategy();
    std::string CentreForwardAction();
    std::string ViceCentreForward_1_Action();
    std::string ViceCentreForward_2_Action();
    std::string LinebackerAction();
    std::string ViceLinebacker_1_Action();
    std::string ViceLinebacker_2_Action();

    // --- shooting and passing (shooting.cpp) ---
    std::string stopAndShootting();
    std::string prepareForShootting();
    void initShootControlParameter();
    bool whetherCanShoot();
    std::string passBall();
    PassDirection estimatePassDirection();
    bool EstimateCanShoot();
    bool centreForwardEstimateCanShoot();
    bool centreForwardWhetherCanShoot();
    bool whetherOpponentInMyWayToGoal();
};

extern SoccerbotBehavior behavior;

#endif
