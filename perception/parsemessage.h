/*
 * Declares the perception store and its parser. ParseMsg walks one server message with a position
 * index passed by reference to the word, number and per-item helpers, and each helper moves it
 * past what it read. String-keyed name tables turn protocol words into the enums of
 * perceptiontypes.h. Results land in public containers and counters that other subsystems read
 * directly or through the inline accessors, and the hearing and field-line helpers refine them
 * further. The single global instance, messageParser, is the state that the rest of the program
 * shares.
 */
#ifndef PERCEPTION_PARSEMESSAGE_H
#define PERCEPTION_PARSEMESSAGE_H

#include <map>
#include <string>
#include <vector>

#include "perception/perceptiontypes.h"
#include "util/Geometry.h"

// The perception store: what the latest messages reported, and the parser that fills it.
// Parsing lives in parsemessage.cpp, field lines in fieldlines.cpp, hearing in hearing.cpp.
class ParseMessage
{
public:
    ParseMessage();

    // --- name tables ---
    std::map<std::string, JointID> jointIDMap;
    std::map<std::string, VisionObject> visionObjectMap;
    std::map<std::string, VisionObject> visionPlayerMap;
    std::map<std::string, FootID> footIDMap;
    // Keyed by play-mode word; TPlayMode speaks of our side and their side rather than left and
    // right, so this table depends on the side given to SetupGameStateMap.
    std::map<std::string, TPlayMode> gameStateMap;

    // --- sensed state (public containers are read directly by other subsystems) ---
    std::map<JointID, HingeJointSense> jointSenseMap;
    std::map<JointID, UniversalJointSense> universalJointSenseMap;
    std::map<FootID, FootTouchSensor> footTouchSensorMap;
    std::map<VisionObject, VisionSense> visionSenseMap;
    std::map<FootID, FRPerceptor> footForceMap;
    std::map<VisionObject, PlayerVisionInfo> teammateVisionMap;
    std::map<VisionObject, PlayerVisionInfo> opponentVisionMap;
    std::map<VisionObject, LineVision> fieldLineMap;
    // Five names, one for each body-part record in PlayerVisionInfo: the head, both lower arms and
    // both feet.
    std::string bodyPartNames[5];
    GYRSensor gyroRates;
    ACCSensor acceleration;
    // Held as an int and starting at PM_NONE, the last TPlayMode value, so readers can tell that
    // no play mode has been parsed yet.
    int currentGameMode = PM_NONE;
    int hearIndex = 0;
    // A fixed array of twenty heard messages addressed through hearIndex; the array never grows,
    // so every write through hearIndex must keep it within 0 to 19.
    HearingSense hearingSenses[20];
    // Segments recorded from the current message before they are named, at most twenty-one;
    // fieldLineMap holds the named results keyed by line object.
    LineVision rawLineRecords[21];
    std::vector<HearingSense> heardMessages;
    int myTeamIndex = TI_NONE;
    float gameTime = 0;
    float serverTime = 0;
    std::string opponentTeamName;
    int myNumber = 0;
    int vanguardNumber = 0;
    bool vanguardFallDown = false;
    // Twelve entries each, zeroed at construction; any index used on them must stay below 12.
    int opponentSeen[12] = {};
    int teammateSeen[12] = {};
    bool vanguardPositionValid = false;
    // Meaningful only while vanguardPositionValid is true; GetVanPos hands both out together.
    Vector3 vanguardPosition;
    bool viceVanguard1FallDown = false;
    int aroundInfo = 0;
    std::string unusedText;
    bool longHearDelay = false;
    int vanguardStandHearCount = 0;
    int hearCount = 0;
    bool vanguardStand = false;
    bool viceVanguard1Stand = false;
    int vanguardNumberByHear = 0;
    int viceVanguard1NumberByHear = 0;
    bool vanguardUseHalfStepWalk = false;
    int hearVanguardNumber = 0;
    bool positionAStand = false;
    bool positionBStand = false;
    bool positionCStand = false;
    bool positionDStand = false;
    int positionANumber = 0;
    int positionBNumber = 0;
    int positionCNumber = 0;
    int positionDNumber = 0;
    bool ballBeforeVanguard = false;
    bool canTurnToOpponentGoal = true;

    // --- construction helpers ---
    void InitVariable();
    void SetupMapContainer();
    void SetupJointIDMap();
    void SetupFootIDMap();
    void SetupVisionObjectMap();
    void SetupVisionPlayerMap();
    // Takes the team side because the play-mode values in gameStateMap are phrased as ours and
    // theirs.
    void SetupGameStateMap(TTeamIndex side);

    // --- parsing ---
    void ParseMsg(std::string& message);
    void ClearData();
    // Both readers move pos past what they consumed, so helpers can be chained along one message
    // without rescanning it.
    std::string getWord(int& pos, const std::string& message, bool onlyParenEnds = false);
    float getNum(int& pos, const std::string& message);
    // itemEnd: end of the enclosing game-state item; entries the parser does not
    // know are skipped up to it (servers that report scores put them first).
    void setTeamSide(int& pos, const std::string& message, int itemEnd = -1);
    void setPlayMode(int& pos, const std::string& message);
    void setFlag(int& pos, const std::string& message, const std::string& name);
    void setGoal(int& pos, const std::string& message, const std::string& name);
    void setBall(int& pos, const std::string& message, const std::string& name);
    void setPlayer(int& pos, const std::string& message);
    void setFRP(int& pos, const std::string& message, const std::string& foot);
    void setHJoint(int& pos, const std::string& message, const std::string& name);

    // --- field lines ---
    void clearLineRecord();
    void recordLineInfo(int& pos, const std::string& message);
    void recognizeWhichLine();
    float getMyDistanceflag(VisionObject object);
    float getMyDistanceLine(VisionObject line, int endPoint);

    // --- hearing ---
    void setHear(int& pos, const std::string& message, std::string& currentWord);
    void ParseHearInfo(std::string text);
    void ParseMyHearInfo(std::string text);
    bool ParsevanguardNum();

    // --- accessors ---
    std::map<JointID, HingeJointSense> GetCurrentJointMap() const { return jointSenseMap; }
    // Non-const because operator[] inserts a default entry for a joint not yet sensed. An unknown
    // id therefore reads as angle 0, and from then on it also appears in jointSenseMap and in
    // GetCurrentJointMap.
    float GetCurrentJiontAngle(JointID id) { return jointSenseMap[id].angle; }
    GYRSensor GetGYR() const { return gyroRates; }
    ACCSensor GetACC() const { return acceleration; }
    FRPerceptor GetFRP(FootID id) const;
    VisionSense GetVisionPolarCoordinate(VisionObject object) const;
    float GetServerTime() const { return serverTime; }
    float GetGameTime() const { return gameTime; }
    int GetCurrentGameMode() const { return currentGameMode; }
    int GetMyTeamIndex() const { return myTeamIndex; }
    std::string GetOpponetTeamName() const { return opponentTeamName; }
    int GetMyNumber() const { return myNumber; }
    int GetVanguardNumber() const { return vanguardNumber; }
    bool GetWhetherPositionAStand() const { return positionAStand; }
    bool GetWhetherPositionBStand() const { return positionBStand; }
    bool GetWhetherPositionCStand() const { return positionCStand; }
    bool GetWhetherPositionDStand() const { return positionDStand; }
    int GetPositionANumberByHear() const { return positionANumber; }
    int GetPositionBNumberByHear() const { return positionBNumber; }
    int GetPositionCNumberByHear() const { return positionCNumber; }
    int GetPositionDNumberByHear() const { return positionDNumber; }
    bool GetWhetherBallBeforeVanguard() const { return ballBeforeVanguard; }
    bool WhetherCanTurnToOpponentGoal() const { return canTurnToOpponentGoal; }

    // Always writes pos, even when no valid position is known; only the return value tells the
    // caller whether to use it.
    bool GetVanPos(Vector3& pos) const { pos = vanguardPosition; return vanguardPositionValid; }
    bool GetIsVanguardStand() const { return vanguardStand; }
    bool GetIsViceVanguard_1Stand() const { return viceVanguard1Stand; }
    void SetIsVanguardStand(bool b) { vanguardStand = b; }
    void SetIsViceVanguard_1Stand(bool b) { viceVanguard1Stand = b; }
    int GetVanguardNumberByHear() const { return vanguardNumberByHear; }
    int GetViceVanguard_1NumberByHear() const { return viceVanguard1NumberByHear; }
    bool WhetherVanguardUseHalfStepWalk() const { return vanguardUseHalfStepWalk; }
    int GetHearVanguardNumber() const { return hearVanguardNumber; }
    // Digits '0' to '8' become 0 to 8 and anything else becomes 0: '5' gives 5, while '9' or 'x'
    // gives 0.
    void recordMyAroundInfo(char c) { aroundInfo = (c >= '0' && c <= '8') ? c - '0' : 0; }
    // The body is empty, so calling it has no effect.
    void OutputParseResult() {}

private:
    void setGameState(int& pos, const std::string& message, std::string& currentWord);
    std::string getGameStateEntry(int& pos, const std::string& message, int itemEnd);
    void setVision(int& pos, const std::string& message, std::string& currentWord);
    void setLandmark(int& pos, const std::string& message, const std::string& name);
    void nameLine(LineVision& slot, VisionObject line, bool replace);
    bool nameGoalLineFromPost(VisionObject line, VisionObject post1, VisionObject post2);
    void applyHeardSlots(const std::string& text);
};

// The single shared instance, so every reader in the program sees the same parsed state.
extern ParseMessage messageParser;

#endif
