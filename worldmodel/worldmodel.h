/*
 * Declares WorldModel, the agent's single per-cycle store of field geometry, game state, own pose,
 * ball, other robots and averaged sensor values. It also declares a small Player record and enums
 * for fall directions, localisation methods and formation slots. Nearly all state is public data
 * with trivial getters: update methods fill it in the fixed order of UpdateWorldState, and the
 * getters return what the last update left. Per-robot tables are sized by kPlayerRows and indexed
 * through RowOf.
 */
#ifndef WORLDMODEL_WORLDMODEL_H
#define WORLDMODEL_WORLDMODEL_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "behavior/roles.h"
#include "perception/perceptiontypes.h"
#include "util/Geometry.h"
#include "util/Queue.h"

// The agent's picture of the match, rebuilt every cycle from the perception store.
// Positions are in a side-independent frame: own goal at negative x, y to the left,
// headings in degrees counter-clockwise from +x.
//
// Implementation by concern: worldmodel.cpp (state, landmark table, update order,
// getters), localisation.cpp, linelocalisation.cpp, ball.cpp, queries.cpp,
// averages.cpp, falls.cpp, tracking.cpp, predicates.cpp, formation.cpp.

enum FallDirection { FD_NONE = 0, FD_FORWARD = 1, FD_BACKWARD = 2, FD_LEFT = 3, FD_RIGHT = 4 };

// Formation slots around the ball, by compass direction (east = towards the opponent goal).
enum Position { POS_A = 0, POS_B = 1, POS_C = 2, POS_D = 3 };

// Values stored in localizationMethod, which holds LM_NONE until a value is written.
enum LocalizationMethod {
    LM_LEFT_FIELD_FLAGS = 0,
    LM_RIGHT_FIELD_FLAGS = 1,
    LM_TOP_FIELD_FLAGS = 2,
    LM_BOTTOM_FIELD_FLAGS = 3,
    LM_NO_FLAG = 4,
    LM_SINGLE_LEFT_FLAG = 5,
    LM_SINGLE_RIGHT_FLAG = 6,
    LM_NONE = 7
};

// One robot as the player lists keep it.
class Player
{
public:
    std::string teamName;
    int number = 0; // 0 marks an empty record
    Vector3 position;
    float distanceToBall = 0;
    float distanceToMe = 0;
    bool fallen = false;

    // Defaulted copy and assignment are member-wise, so vectors of Player, as used by
    // GetMyTeammateVector, copy freely.
    Player() = default;
    Player(const Player&) = default;
    Player& operator=(const Player&) = default;
    ~Player() = default;
};

// RowOf maps uniform numbers to table rows: RowOf(1) is 0 and RowOf(9) is 8, while 0 and 10 give
// -1. The tracking code checks for -1 before indexing any per-robot table.
class WorldModel
{
public:
    // Rows of the per-robot tables: uniform numbers 1 to 9.
    static const int kPlayerRows = 9;
    // Row of a uniform number in the per-robot tables, or -1 when the tables have none.
    static int RowOf(int number) { return number >= 1 && number <= kPlayerRows ? number - 1 : -1; }
    // Landmark index meaning "no landmark".
    static const int kNoLandmark = 10;

    WorldModel();
    // Copy construction and assignment are deleted, which also keeps the unique_ptr queue members
    // from being shared.
    WorldModel(const WorldModel&) = delete;
    WorldModel& operator=(const WorldModel&) = delete;

    // ------------------------------------------------------------------ members
    std::unique_ptr<Queue> gyrXQueue;
    // Constructed with argument 24 for gyroscope and foot-force samples and 19 for ball samples;
    // these pointers are non-null after construction.
    std::unique_ptr<Queue> gyrYQueue;
    std::unique_ptr<Queue> footForceZQueue;
    std::unique_ptr<Queue> footForceYQueue;
    std::unique_ptr<Queue> ballXQueue;
    std::unique_ptr<Queue> ballYQueue;
    // Returned unchanged by getAverageOfLastCyclesGYR and the four FRP getters.
    Vector3 averageGYR;
    Vector3 averageLeftFootForce;
    Vector3 averageRightFootForce;
    Vector3 averageLeftFootCentre;
    Vector3 averageRightFootCentre;
    // Field position of each landmark. UpdateSoccerFlagCoordinate rewrites the eight corner and
    // goal-post entries every cycle, and reading an absent key through GetObjectCoordinate inserts
    // a default Vector3.
    std::map<VisionObject, Vector3> objectCoordinates;
    std::map<VisionObject, Vector3> relativeCoordinates;
    // Filled by SetupVisionObjectToPlayerMap with the keys tmmt_1 to tmmt_11 and oppo_1 to
    // oppo_11.
    std::map<std::string, VisionObject> playerNameToObject;
    Vector3 myMiddleGoalCoordinate;
    Vector3 opponentMiddleGoalCoordinate;
    // Field geometry that the landmark and goal-centre positions are scaled from every cycle, so a
    // change here moves them on the next update.
    float fieldLength = 21.0f;
    float fieldWidth = 14.0f;
    float fieldHeight = 40.0f;
    float goalWidth = 2.1f;
    float goalDepth = 0.6f;
    float goalHeight = 0.8f;
    float penaltyLength = 1.8f;
    float penaltyWidth = 3.9f;
    float ballRadius = 0.042f;
    // Last heading computed by GetMyAngleToXCoordinate; it is kept on cycles that give no usable
    // landmark.
    float myAngleToXCoordinate = 0;
    float myBodyAngleToXAxis = 0;
    float myHeadAngleToXAxis = 0;
    float trilaterationPitch = 0;
    // Copied from messageParser every cycle. The tracking code compares it with sighted team-mate
    // numbers to leave the agent itself out.
    int myNumber = 0;
    int vanguardNumber = 0;
    // Both start at PM_NONE, so the first UpdateGameMode that reads any other mode counts as a
    // change.
    int currentGameMode = PM_NONE;
    int lastGameMode = PM_NONE;
    int myTeamIndex = TI_NONE;
    int localizationMethod = LM_NONE;
    float currentGameTime = 0;
    float currentServerTime = 0;
    std::string opponentTeamName;
    std::string myTeamName;
    Vector3 myBeamCoordinate;
    // Own field position and the origin of every sighting turned into field coordinates by the
    // tracking code.
    Vector3 myCoordinate;
    Vector3 ballCoordinate;
    bool vanguardFallDown = false;
    int myFallDirection = FD_NONE;
    // When false, updateTeammateCoordinate and updateOpponentCoordinate leave the position tables
    // unchanged.
    bool canDoLocalizationDirectly = false;
    std::map<VisionObject, VisionSense> currentVision;
    std::map<VisionObject, VisionSense> recordedCornerFlags;
    std::map<VisionObject, VisionSense> recordedVision;
    std::map<VisionObject, PlayerVisionInfo> recordedTeammateSenses;
    VisionObject localizationFlag1 = VO_NONE;
    VisionObject localizationFlag2 = VO_NONE;
    int myTeammateAmount = 0;
    float myDistanceToBall = 0;
    int myTeamScore = 0;
    int opponentTeamScore = 0;
    // Twelve records each, indices 0 to 11, reset to default Players by ClearPlayerInformation in
    // the constructor.
    Player teammates[12];
    Player opponents[12];
    int gyrSampleCount = 4;
    float gyrSamplesX[100] = {};
    float gyrSamplesY[100] = {};
    float gyrSamplesZ[100] = {};
    float integratedGyrX = 0;
    float integratedGyrY = 0;
    float integratedGyrZ = 0;
    float balanceGyrRing[5] = {};
    int balanceRingIndex = 0;
    // All five entries start at 56, so a sum over the ring starts at 280 before any sample is
    // written.
    float balanceFootForceRing[5] = {56.0f, 56.0f, 56.0f, 56.0f, 56.0f};
    bool bodyInDangerousState = false;
    float gyroBodyAngle = 0;
    Vector3 gyrReferenceCoordinate;
    int locFlag[2] = {0, 0};
    // 22 entries per row; GetTeammateCoordinate and GetOpponentCoordinate read only slot 21.
    Vector3 teammatePositionHistory[kPlayerRows][22];
    Vector3 opponentPositionHistory[kPlayerRows][22]; // (100, 100, 0) from the constructor
    Vector3 lastCyclesBallCoordinates[5];
    Vector3 lastCyclesMyCoordinates[5];
    float lastCyclesBallMeToXAxisAngles[5] = {};
    float lastCyclesBallGoalToXAxisAngles[5] = {};
    float lastCyclesBodyToXAngles[5] = {};
    float lastCyclesVerticalTurnHeadAngles[5] = {};
    float lastCyclesBallMeYDifferences[5] = {};
    float lastCyclesBallMeXDifferences[5] = {};
    // Latest field position per row, written only for sighted robots and only when the result is
    // finite.
    Vector3 newTeammateCoordinates[kPlayerRows];
    Vector3 newOpponentCoordinates[kPlayerRows]; // (100, 100, 0) from the constructor
    // A 50-slot ring per row. updateLastCyclesAverageTeammateCoordinate writes at a
    // function-static index mod 50 and stores the mean of all 50 slots in
    // newAverageTeammateCoordinates.
    Vector3 lastCyclesTeammateCoordinates[kPlayerRows][50];
    Vector3 newAverageTeammateCoordinates[kPlayerRows];
    Vector3 newAverageOpponentCoordinates[kPlayerRows];
    Vector3 lastCyclesOpponentCoordinates[kPlayerRows][20];
    float locThetaindex[8] = {};
    float bodyToX = 0;
    float angleBetweenBallMeAndXAxis = 0;
    float angleBetweenBallMeAndBallOppGoal = 0;
    Vector3 lastCyclesAverageBallCoordinate;
    Vector3 lastCyclesAverageMyCoordinate;
    Vector3 lastCyclesAverageBallCoordinateForRunFormation;
    float myBodyAngleToBall = 0;
    float lastCyclesAverageBallMeToXAxisAngle = 0;
    float lastCyclesAverageBallGoalToXAxisAngle = 0;
    float lastCyclesAverageBodyToXAngle = 0;
    bool viceVanguard1FallDown = false;
    float lastCyclesAverageVerticalTurnHeadAngle = 0;
    // Team-mate estimated nearest the ball; it keeps its old value on cycles with no team-mate
    // under 40.
    int vanguardNumberByVision = 0;
    float lastCyclesAverageBallMeXDifference = 0;
    float lastCyclesAverageBallMeYDifference = 0;
    // Results of the on-demand searches. These numbers and closestToMeOpponentNumber persist when
    // a search finds nothing, while the distances reset to 40.
    int closestToBallOpponentNumber = 0;
    float closestToBallOpponentDistance = 0;
    int closestToMeOpponentNumber = 0;
    float closestToMeOpponentDistance = 0;
    bool canDoLocalizationByTwoFlags = false;
    bool ballSeenLastCycle = false;
    bool localizedByTwoFlagsLastCycle = false;
    // Written only by updateClosestToVanguardOpponentNumberAndDistanceByVision; both stay
    // unchanged while the vanguard has no sighting.
    int closestToVanguardOpponentNumber = 0;
    float closestToVanguardOpponentDistance = 0;
    std::string teammatePositionMessage;
    // Reset to 0 at the start of every UpdateWorldModel and read through GetPositionANumber to
    // GetPositionDNumber.
    int positionANumber = 0;
    int positionBNumber = 0;
    int positionCNumber = 0;
    int positionDNumber = 0;
    // Ball position as seeded at the start of UpdateWorldModel, before this cycle's ball update.
    Vector3 cycleStartBallCoordinate;
    // One height queue per sighted robot, keyed by VisionObject and created on first use by
    // UpdatePlayerHeadHigh or PlayerWhetherFallDown.
    std::map<VisionObject, Queue> playerHeadHighQueues;
    // 0 after a search that found no team-mate under 40 from the ball.
    int closestToBallTeammateNumber = 0;
    float closestToBallTeammateDistance = 0;
    float lastCyclesAverageAngleToBall = 0;
    float lastCyclesAnglesToBall[15] = {};
    // Starts at VO_F1L, so it names a landmark even before any fix.
    VisionObject lastCycleLocalizationFlag = VO_F1L;
    float lastCyclesHorizontalTurnHeadAngles[5] = {};
    float lastCyclesAverageHorizontalTurnHeadAngle = 0;
    bool localizedByLines = false;
    bool localizationWithheld = false; // this cycle's fix was withheld: falling or lying, or far off the field
    float balanceFootForceSum = 0;
    float balanceGyrSum = 0;
    // Team-mate sightings for VO_PTM1 to VO_PTM9, accumulated by
    // updateRecordTeammateAndOpponentSenceMap and cleared on every 151st call.
    std::map<VisionObject, PlayerVisionInfo> recentTeammateSenses;

    // ------------------------------------------- state, update order, getters
    void SetupVisionObjectToPlayerMap();
    void ClearPlayerInformation();
    // Per-cycle entry point. Run it after messageParser has parsed the cycle's message, since most
    // of its steps read from that parser.
    void UpdateWorldModel();
    void UpdateEnvironmentInformation();
    void UpdateWorldState();
    void UpdateSoccerFlagCoordinate();
    void UpdateMiddleGoalCoordinate();
    void UpdateTeamIndex();
    void UpdateOpponentTeamName();
    void UpdateMyTeamName();
    void UpdateMyNumber();
    void UpdateGameMode();
    void UpdateGameTime();
    void UpdateServerTime();
    void UpdateVanguard();
    void UpdateMyBeamCoordinate();
    void OutputData() {}

    float GetFieldLength() const { return fieldLength; }
    float GetFieldWidth() const { return fieldWidth; }
    float GetFieldHeight() const { return fieldHeight; }
    float GetGoalWidth() const { return goalWidth; }
    float GetGoalDepth() const { return goalDepth; }
    float GetGoalHeight() const { return goalHeight; }
    float GetPenaltyLength() const { return penaltyLength; }
    float GetPenaltyWidth() const { return penaltyWidth; }
    float GetBallRadius() const { return ballRadius; }
    int GetMyNumber() const { return myNumber; }
    int GetVanguardNumber() const { return vanguardNumber; }
    int GetCurrentGameMode() const { return currentGameMode; }
    int GetMyTeamIndex() const { return myTeamIndex; }
    float GetCurrentGameTime() const { return currentGameTime; }
    float GetCurrentServerTime() const { return currentServerTime; }
    std::string GetMyOpponentTeamName() const { return opponentTeamName; }
    std::string GetMyTeamName() const { return myTeamName; }
    Vector3 GetMyBeamCoordinate() const { return myBeamCoordinate; }
    Vector3 GetMyCoordinate() const { return myCoordinate; }
    Vector3 GetBallCoordinate() const { return ballCoordinate; }
    Vector3 GetMyMiddleGoalCoordinate() const { return myMiddleGoalCoordinate; }
    Vector3 GetOpponentMiddleGoalCoordinate() const { return opponentMiddleGoalCoordinate; }
    Vector3 GetObjectCoordinate(VisionObject object);
    VisionSense GetObjectPolarCoordinate(VisionObject object) const;
    bool IsVanguardFallDown() const { return vanguardFallDown; }
    bool CanDoLocalizationDirectly() const { return canDoLocalizationDirectly; }
    // True for every VisionObject from VO_F1L to VO_G2R inclusive, so it depends on the enum's
    // ordering. GetMyAngleToXCoordinate uses it to choose landmark sightings.
    static bool IsFlag(VisionObject object) { return object >= VO_F1L && object <= VO_G2R; }
    // Not const: it may store a new heading in myAngleToXCoordinate before returning it.
    float GetMyAngleToXCoordinate();

    // ------------------------------------------------- localisation by landmarks
    void Localization();
    // Triangle solvers; false (position kept) when the triangle is degenerate.
    bool LocalizationByLeftFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2);
    bool LocalizationByRightFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2);
    bool LocalizationByTopFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2);
    bool LocalizationByBottomFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2);
    void UpdateMyBodyToXAxisAngle();
    static bool IsLeftFieldFlag(VisionObject object);
    float GetMyAngleToFlag(VisionObject object);
    float GetMyBodyAngleToXAxis() const { return myBodyAngleToXAxis; }
    float GetMyHeadAngleToXAxis() const { return myHeadAngleToXAxis; }
    bool GetMyBodyAngleToXAxis(float& angle) const;
    bool GetMyHeadAngleToXAxis(float& angle) const;
    // Raw pointers into member arrays: two entries for locFlag and eight for locThetaindex. They
    // stay valid as long as this WorldModel lives.
    const int* GetLocFlag() const { return locFlag; }
    const float* GetLocThetaindex() const { return locThetaindex; }
    bool CanDoLocalization() const;
    static float ConvertAngleIntoRadian(float degrees);
    // A camera-frame vector turned into the field frame by the camera's yaw and pitch (radians).
    static Vector3 TurnIntoField(const Vector3& v, float yaw, float pitch);
    Vector3 ConvertPolarCoordinatesIntoDecareCoordinates(VisionSense& sense);
    static Vector3 GetApproximateValue(Vector3 v);

    // ------------------------------------------- localisation by field lines
    // Both write `out` only when the geometry is sound; false otherwise.
    bool LocaLizationByLines(Vector3& out, VisionObject lineA, VisionObject lineB);
    bool LocaLizationByGoalLine(Vector3& out, VisionObject line, VisionObject post);

    // --------------------------------------------- ball and sighting records
    void RecordFlagSenseMsg();
    void UpdateBallCoordinate();
    void UpdateMyDistanceToBall();
    bool CanSeeTheBall();
    // The tracking code pairs this value with GetMyAngleToBall as the ball side of
    // GetSightingDistance.
    float GetMyDistanceToBall() const { return myDistanceToBall; }
    float GetMyAngleToBall();
    void RecordTeammateSenseMsg();
    void EvaluateVisionSenseMsg();
    void EvaluateTeammateSenseMsg();

    // ------------------------------------ relative queries, team-message framing
    // Distance between two objects sighted at (d1, t1) and (d2, t2), angles in degrees.
    static float GetSightingDistance(float d1, float t1, float d2, float t2);
    float GetCurrentJointAngle(JointID id);
    float GetMyDistanceToTeammate(int number);
    float GetMyAngleToTeammate(int number);
    bool CanSeeMyTeammate(int number);
    bool CanSeeTheFlag(VisionObject object) const;
    bool GetVanguardToBallDistance(float& distance);
    bool GetGoalieToBallDistance(float& distance);
    bool GetMyDistanceToBallSortedIndex(int& rank);
    std::string GetEncapsulatedWords(std::string words);
    float GetMyDistanceToFlag(VisionObject object) const;
    bool WhetherFaceToOpponentField() const;
    // True from the update that reads a new mode until the next UpdateGameMode, which copies it
    // into lastGameMode.
    bool IsGameModeChanged() const { return currentGameMode != lastGameMode; }
    bool IsOppTeamKick() const;
    bool CanSeeTheOppGoal() const;
    bool CanSeeMyOwnGoal() const;
    bool CanSeeMyHalfFieldFlag() const;
    bool CanSeeOppHalfFieldFlag() const;
    float GetAngleBetweenBallMeAndXAxis() const { return angleBetweenBallMeAndXAxis; }
    float GetAngleBetweenBallMeAndBallOppGoal() const { return angleBetweenBallMeAndBallOppGoal; }
    int GetTheMinDistanceToBallTeammateNum();
    Vector3 GetVanPosition();
    bool DoesVanguardCanHandleBall();
    bool IsBallInMyOwnPenaltyArea();
    bool CanIdoDefendingMotion();

    // ---------------------------------------------------- short-term averages
    void updateLastCyclesAverageMyCoordinate();
    void updateLastCyclesAverageBallCoordinate();
    void updateMyBodyAngleToBall();
    void updateLastCyclesAverageBallGoalToXAxisAngle();
    void updateLastCyclesAverageBallMeXYDifference();
    void updateLastCyclesAverageHorizontalTurnHeadAngle();
    void updateLastCyclesAverageBallMeToXAxisAngle();
    void updateLastCyclesAverageBodyToXAngle();
    void updateLastCyclesAverageVerticalTurnHeadAngle();
    void updateLastCyclesAverageAngleToBall();
    Vector3 GetLastCyclesAverageBallCoordinate() const { return lastCyclesAverageBallCoordinate; }
    // Returns myCoordinate itself, the same value as GetMyCoordinate.
    Vector3 GetLastCyclesAverageMyCoordinate() const { return myCoordinate; }
    float GetLastCyclesAverageBallGoalToXAxisAngle() const { return lastCyclesAverageBallGoalToXAxisAngle; }
    float GetLastCyclesAverageBallMeXDifference() const { return lastCyclesAverageBallMeXDifference; }
    float GetLastCyclesAverageBallMeYDifference() const { return lastCyclesAverageBallMeYDifference; }
    float GetLastCyclesAverageHorizontalTurnHeadAngle() const { return lastCyclesAverageHorizontalTurnHeadAngle; }
    float GetMyBodyAngleToBall() const { return myBodyAngleToBall; }
    float GetLastCyclesAverageBallMeToXAxisAngle() const { return lastCyclesAverageBallMeToXAxisAngle; }
    float GetLastCyclesAverageBodyToXAngle() const { return lastCyclesAverageBodyToXAngle; }
    float GetLastCyclesAverageVerticalTurnHeadAngle() const { return lastCyclesAverageVerticalTurnHeadAngle; }
    float GetLastCyclesAverageAngleToBall() const { return lastCyclesAverageAngleToBall; }
    Vector3 GetLastCyclesAverageBallCoordinateForRunFormation() const { return lastCyclesAverageBallCoordinateForRunFormation; }
    float GetBodyToX() const { return bodyToX; }
    float GetDestinationMeToXAxisAngle(Vector3 destination) const;
    static float ConvertRadianIntoAngle(float radians);

    // ------------------------------------------------- falls and body balance
    void UpdateLastCyclesAverageGYR();
    void UpdateLastCyclesAverageFRP();
    bool IsFallingDown_test();
    bool IsFallDown_test();
    bool whetherStandedUp();
    int GetMyFallDirection() const { return myFallDirection; }
    Vector3 getAverageOfLastCyclesGYR() const { return averageGYR; }
    Vector3 getAverageOfLastCyclesFRP_Lf() const { return averageLeftFootForce; }
    Vector3 getAverageOfLastCyclesFRP_Rf() const { return averageRightFootForce; }
    Vector3 getAverageOfLastCyclesFRP_Lc() const { return averageLeftFootCentre; }
    Vector3 getAverageOfLastCyclesFRP_Rc() const { return averageRightFootCentre; }
    void JudgeFallDirection();
    void updateTheBodyBalanceState();
    bool isBodyInDangerousState() const { return bodyInDangerousState; }

    // ------------------------------------------- team-mate and opponent tracking
    void updateVanguardNumberByVision();
    void updateTeammateCoordinate();
    void updateLastCyclesAverageTeammateCoordinate();
    void updateOpponentCoordinate();
    void updateLastCyclesAverageOpponentCoordinate() {}
    void UpdatePlayerHeadHigh();
    int GetVanguardNumberByVision() const { return vanguardNumberByVision; }
    int GetClosestToBallTeammateNumberByVision();
    float GetClosestToBallTeammateDistanceByVision();
    int GetClosestToBallOpponentNumberByVision();
    float GetClosestToBallOpponentDistanceByVision();
    Vector3 GetNewTeammateCoordinate(int number) const;
    Vector3 GetNewOpponentCoordinate(int number) const;
    Vector3 GetNewAverageTeammateCoordinate(int number) const;
    Vector3 GetNewAverageOpponentCoordinate(int number) const;
    float getDistanceOppenentToBall(int number);
    bool PlayerWhetherFallDown(VisionObject id);
    static float GetDistanceBetweenTwoCoordinate(Vector3 a, Vector3 b);
    Vector3 GetTeammateCoordinate(int number) const;
    Vector3 GetOpponentCoordinate(int number) const;
    bool CanDoLocalizationByTwoFlags() const { return canDoLocalizationByTwoFlags; }
    void updateClosestToBallTeammateNumberAndDistanceByVision();
    void updateClosestToBallOpponentNumberAndDistanceByVision();
    void updateClosestToMeOpponentNumberAndDistanceByVision();
    int GetClosestToMeOpponentNumberByVision();
    float GetClosestToMeOpponentDistanceByVision();
    void updateClosestToVanguardOpponentNumberAndDistanceByVision();
    int GetClosestToVanguardOpponentNumberByVision();
    float GetClosestToVanguardOpponentDistanceByVision();
    bool dangerousDistanceToOpp() const;
    float GetMyDistanceToOpponent(int number) const;
    float GetMyHeadAngleToOpponent(int number) const;
    float GetMyBodyAngleToOpponent(int number);
    float GetMyBodyAngleToTeammate(int number);
    float GetMyBodyAngleToCloserTeammate();
    void updateRecordTeammateAndOpponentSenceMap();
    void WhetherVanguardDownByVision() {}

    // -------- scores, player lists, trilateration, gyroscope, position histories
    // scores.cpp. Longer-lived records that the per-cycle update does not keep.
    void UpdateMyTeamScore();
    void UpdateOpponentTeamScore();
    int GetMyTeamScore() const { return myTeamScore; }
    int GetOpponentTeamScore() const { return opponentTeamScore; }
    void UpdatePlayerInformation();
    void UpdateMyTeammateInformation();
    void UpdateOpponentTeamPlayerInformation();
    void GetMyTeammateVector(std::vector<Player>& out) const;
    void GeyMyOpponentPlayerVector(std::vector<Player>& out) const;
    static void GetRole(std::string& text, Role& role, bool& down);
    void ConvertVisionInformation();
    int GetMyTeammateAmount();
    // Camera attitude from three landmarks at distances ka, kb, kc; the objects
    // 8 (ball) to 30 in relativeCoordinates are carried into objectCoordinates.
    void UpdateOtherPlayerCoordinate(VisionObject a, VisionObject b, VisionObject c, float ka, float kb, float kc);
    // 3x3 system [A | b]; the zero vector when A is singular.
    static Vector3 Equation(const float m[3][4]);
    void CalculateGyr();
    void RecordTeammatePos();
    void RecordOpponentPos();

    // ---------------------------------------------------- decision predicates
    bool WhetherCanAttackOppGoal2();
    bool IsTheBallOutOfShootArea();
    bool WhetherDecideToPassBall();
    bool WhetherCanTurnToOpponentGoal();
    bool WhetherCanPassFront();
    bool WhetherMyTeammatesBlockMe();
    bool WhetherMyTeammatesBlockMe(int& number);
    bool EstimateWhetherUseHalfWalk();
    bool WhetherFaceToOppGoal();
    bool MyDistanceToBallSmallerThanMyDistanceToAnyTeammate() const;
    bool GetMyDistanceToBallSortedIndexOld(int& rank) const;
    bool GetLineBackerToBallDistance(float& distance);
    float GetMyDistanceToDestination(Vector3& destination) const;
    float GetMyAngleToDestination(Vector3& destination) const;
    float GetBallToMyGoalDistance() const;
    Vector3 GetTheBallStopCoordinate() const;
    VisionObject GetLastCycleLocalizationFlag() const { return lastCycleLocalizationFlag; }
    void updateDistanceAndAngleToBall();
    bool WhetherCanAttackOppGoal();
    bool GetCentreForwardToBallDistance(float& distance);
    void UpdateViceVanguard_1();
    bool IsViceVanguard_1FallDown() const { return viceVanguard1FallDown; }
    int GetAdjustToGoalDirection() const;
    bool CanAttackOppGoal();
    void updateMyTeamMateAndOpponentPositionOfMyTeamMate();
    std::string GetTheMessageToSayAboutMyTeamMatePositon();

    // --------------------------------------------------------- formation slots
    Vector3 GetPositionCoordinate(Position slot);
    bool WhetherTeammateStandNorthwestToBall();
    bool WhetherTeammateStandSouthwestToBall();
    bool WhetherTeammateStandSoutheastToBall();
    bool WhetherTeammateStandNortheastToBall();
    int GetPositionANumber() const { return positionANumber; }
    int GetPositionBNumber() const { return positionBNumber; }
    int GetPositionCNumber() const { return positionCNumber; }
    int GetPositionDNumber() const { return positionDNumber; }
    std::string FormationSituation();
    float WhetherTeammateInMyWayToDestination(Vector3 teammate, Vector3 me, Vector3 destination) const;

    // helpers shared by the slot tests and the localisation steps
    bool WhetherTeammateStandAtSlot(Position slot);
    bool PairFix(VisionObject first, VisionObject second);
    void SingleLandmarkFix(VisionObject first);
};

// The global instance; extern means exactly one source file must define it.
extern WorldModel wm;

#endif
