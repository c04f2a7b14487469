// Construction of the perception store, its accessors, the two primitive
// readers and the per-message dispatcher with its item handlers.
#include "perception/parsemessage.h"

#include <cmath>
#include <limits>

#include "agent/agent.h"

namespace {

// Protocol names of the 22 hinge joints, in JointID order.
const char* const kJointNames[] = {
    "hj1",  "hj2",  "llj1", "rlj1", "llj2", "rlj2", "llj3", "rlj3", "llj4", "rlj4", "llj5",
    "rlj5", "llj6", "rlj6", "laj1", "raj1", "laj2", "raj2", "laj3", "raj3", "laj4", "raj4"};

struct NamedObject {
    const char* name;
    VisionObject object;
};

// Landmarks, ball and line kinds; players get their keys from team and number.
const NamedObject kVisionObjectNames[] = {
    {"F1L", VO_F1L},          {"F2L", VO_F2L},           {"F1R", VO_F1R},
    {"F2R", VO_F2R},          {"G1L", VO_G1L},           {"G2L", VO_G2L},
    {"G1R", VO_G1R},          {"G2R", VO_G2R},           {"B", VO_BALL},
    {"GLine_L", VO_GLINE_L},  {"GLine_R", VO_GLINE_R},   {"SLine_P", VO_SLINE_P},
    {"SLine_N", VO_SLINE_N},  {"PLine_L", VO_PLINE_L},   {"PLine_R", VO_PLINE_R},
    {"PLine_1L", VO_PLINE_1L}, {"PLine_2L", VO_PLINE_2L}, {"PLine_1R", VO_PLINE_1R},
    {"PLine_2R", VO_PLINE_2R}, {"MLine", VO_MLINE}};

// Play-mode names as the server writes them, by the side the own team plays from.
struct PlayModeName {
    TPlayMode mode;
    const char* whenLeft;
    const char* otherwise; // right side, or side not reported yet
};

// Each server name maps to our or their mode by side; until the side is known the right-hand
// column is used, so "KickOff_Left" then reads as PM_THEIR_KICK_OFF.
const PlayModeName kPlayModeNames[] = {
    {PM_BEFORE_KICK_OFF, "BeforeKickOff", "BeforeKickOff"},
    {PM_OUR_KICK_OFF, "KickOff_Left", "KickOff_Right"},
    {PM_THEIR_KICK_OFF, "KickOff_Right", "KickOff_Left"},
    {PM_PLAY_ON, "PlayOn", "PlayOn"},
    {PM_OUR_KICK_IN, "KickIn_Left", "KickIn_Right"},
    {PM_THEIR_KICK_IN, "KickIn_Right", "KickIn_Left"},
    {PM_OUR_CORNER_KICK, "corner_kick_left", "corner_kick_right"},
    {PM_THEIR_CORNER_KICK, "corner_kick_right", "corner_kick_left"},
    {PM_OUR_GOAL_KICK, "goal_kick_left", "goal_kick_right"},
    {PM_THEIR_GOAL_KICK, "goal_kick_right", "goal_kick_left"},
    {PM_GAME_OVER, "GameOver", "GameOver"},
    {PM_OUR_GOAL, "Goal_Left", "Goal_Right"},
    {PM_THEIR_GOAL, "Goal_Right", "Goal_Left"},
    {PM_OUR_FREE_KICK, "free_kick_left", "free_kick_right"},
    {PM_THEIR_FREE_KICK, "free_kick_right", "free_kick_left"}};

// setPlayer pairs these names with its parts array by index, so this order (head, rlowerarm,
// llowerarm, rfoot, lfoot) must match the fields listed there.
const char* const kBodyPartNames[5] = {"head", "rlowerarm", "llowerarm", "rfoot", "lfoot"};

// getWord skips every character until one of these, so a word never starts with a digit, a space
// or a bracket.
bool isChar(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// The point counts as a digit here; getNum treats it as the start of the fraction and handles the
// minus sign on its own.
bool isNum(unsigned char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

// Truncation toward zero that stays defined for values no int can hold.
int truncateToInt(float value)
{
    // NaN is the only value unequal to itself, so a NaN reads as 0.
    if (!(value == value))
        return 0;
    // 2147483647.0f rounds up to 2^31, which no int holds, so values from there on clamp before
    // the cast.
    if (value >= 2147483647.0f)
        return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The entries a game-state item may carry that this parser acts on.
bool isGameStateEntry(const std::string& word)
{
    return word == "unum" || word == "team" || word == "t" || word == "pm";
}

// Position of the ")" that closes the item whose keyword was just read
// (or the message length when the item is cut short).
int itemEndFrom(int pos, const std::string& message)
{
    const int length = static_cast<int>(message.size());
    // Depth starts at 1 because the item's own "(" lies before pos; in "(GS (unum 3) (t 0))" after
    // "GS", "(unum" raises it to 2, its ")" drops it to 1, and so on until the final ")" reaches
    // 0.
    int depth = 1;
    for (int i = pos; i < length; ++i) {
        if (message[i] == '(')
            ++depth;
        else if (message[i] == ')' && --depth == 0)
            return i;
    }
    return length;
}

} // namespace

// InitVariable must run first: it sets myTeamIndex to TI_NONE, which SetupGameStateMap reads to
// choose the right-hand column.
ParseMessage::ParseMessage()
{
    InitVariable();
    SetupMapContainer();
}

void ParseMessage::InitVariable()
{
    currentGameMode = PM_NONE;
    myTeamIndex = TI_NONE;
    gameTime = 0;
    serverTime = 0;
    hearIndex = 0;
    myNumber = 0;
    vanguardNumber = 0;
    opponentTeamName.clear();
    for (int i = 0; i < 5; ++i)
        bodyPartNames[i] = kBodyPartNames[i];
    for (HearingSense& sense : hearingSenses)
        sense = HearingSense();
    // Index 0 counts the players seen in the block; indices 1 to 11 flag each uniform number, as
    // setPlayer writes them.
    for (int i = 0; i < 12; ++i) {
        opponentSeen[i] = 0;
        teammateSeen[i] = 0;
    }
    vanguardStandHearCount = 0;
    hearCount = 0;
    vanguardUseHalfStepWalk = false;
    canTurnToOpponentGoal = true;
}

void ParseMessage::SetupMapContainer()
{
    SetupJointIDMap();
    SetupFootIDMap();
    SetupVisionObjectMap();
    SetupVisionPlayerMap();
    // The argument is ignored; the map follows myTeamIndex, which is still TI_NONE here.
    SetupGameStateMap(TI_RIGHT);
}

void ParseMessage::SetupJointIDMap()
{
    jointIDMap.clear();
    // kJointNames is indexed by the enum value, so JID_HJ1 to JID_RAJ4 must run from 0 in the
    // table's order.
    for (int id = JID_HJ1; id <= JID_RAJ4; ++id)
        jointIDMap[kJointNames[id]] = static_cast<JointID>(id);
}

void ParseMessage::SetupFootIDMap()
{
    footIDMap.clear();
    footIDMap["lf"] = FID_LF;
    footIDMap["rf"] = FID_RF;
}

void ParseMessage::SetupVisionObjectMap()
{
    visionObjectMap.clear();
    for (const NamedObject& entry : kVisionObjectNames)
        visionObjectMap[entry.name] = entry.object;
}

void ParseMessage::SetupVisionPlayerMap()
{
    visionPlayerMap.clear();
    for (int n = 1; n <= 11; ++n) {
        // Player n maps to VO_PTM1 + n - 1, the same key setPlayer computes, so the eleven keys of
        // each team must be consecutive.
        visionPlayerMap["Ptm" + std::to_string(n)] = static_cast<VisionObject>(VO_PTM1 + n - 1);
        visionPlayerMap["Pop" + std::to_string(n)] = static_cast<VisionObject>(VO_POP1 + n - 1);
    }
}

// The argument is not used: the table follows the side the store has learnt.
void ParseMessage::SetupGameStateMap(TTeamIndex /*side*/)
{
    gameStateMap.clear();
    // Example: once the store learns it plays left, "KickIn_Left" maps to PM_OUR_KICK_IN; on the
    // right or unknown side it maps to PM_THEIR_KICK_IN.
    const bool left = myTeamIndex == TI_LEFT;
    for (const PlayModeName& entry : kPlayModeNames)
        gameStateMap[left ? entry.whenLeft : entry.otherwise] = entry.mode;
}

FRPerceptor ParseMessage::GetFRP(FootID id) const
{
    // find rather than operator[] keeps these accessors const and leaves the maps unchanged; a
    // missing entry reads as a default value.
    const auto it = footForceMap.find(id);
    return it != footForceMap.end() ? it->second : FRPerceptor();
}

VisionSense ParseMessage::GetVisionPolarCoordinate(VisionObject object) const
{
    const auto it = visionSenseMap.find(object);
    return it != visionSenseMap.end() ? it->second : VisionSense();
}

// ---------------------------------------------------------------- readers

std::string ParseMessage::getWord(int& pos, const std::string& message, bool onlyParenEnds)
{
    const int length = static_cast<int>(message.size());
    while (pos < length && !isChar(static_cast<unsigned char>(message[pos])))
        ++pos;
    const int start = pos;
    // With onlyParenEnds the word runs over spaces up to ")"; otherwise a space also ends it.
    while (pos < length && message[pos] != ')' && (onlyParenEnds || message[pos] != ' '))
        ++pos;
    return message.substr(start, pos - start);
}

float ParseMessage::getNum(int& pos, const std::string& message)
{
    const int length = static_cast<int>(message.size());
    // Letters and brackets before the number are passed over, so labels such as "ax" need no
    // separate read.
    while (pos < length && !isNum(static_cast<unsigned char>(message[pos])) && message[pos] != '-')
        ++pos;
    float sign = 1;
    if (pos < length && message[pos] == '-') {
        sign = -1;
        ++pos;
    }
    float value = 0;
    float divisor = 1;
    bool fraction = false;
    // Example "-12.5": the sign becomes -1, value grows 1, 12, 125, the point sets fraction,
    // divisor becomes 10, giving -12.5.
    while (pos < length && isNum(static_cast<unsigned char>(message[pos]))) {
        const char c = message[pos++];
        if (c == '.') {
            fraction = true;
            continue;
        }
        // Past some thirty digits a fraction adds nothing a float can hold;
        // stopping there keeps value and divisor from both overflowing.
        if (fraction && value >= 1e30f)
            continue;
        value = static_cast<float>(static_cast<double>(value) * 10 + (c - '0'));
        if (fraction)
            divisor *= 10;
    }
    const float result = sign * value / divisor;
    // A number too large for a float reads as 0 rather than as infinity.
    return std::isfinite(result) ? result : 0.0f;
}

// ---------------------------------------------------------------- dispatcher

void ParseMessage::ClearData()
{
    // Foot forces reset with every message, so a foot without an FRP item in this message reads as
    // a default FRPerceptor.
    footForceMap[FID_LF] = FRPerceptor();
    footForceMap[FID_RF] = FRPerceptor();
    hearIndex = 0;
    vanguardPositionValid = false;
    heardMessages.clear();
}

void ParseMessage::ParseMsg(std::string& message)
{
    ClearData();
    const int length = static_cast<int>(message.size());
    int pos = 0;
    std::string word;
    // Each pass moves pos forward: getWord skips non-letters, including ")", and stops at the end
    // of the message.
    while (pos < length) {
        word = getWord(pos, message);
        // Not alternatives: each test sees the word the handlers before it left.
        if (word == "time") {
            word = getWord(pos, message);
            serverTime = getNum(pos, message);
        }
        // setGameState may hand back "pm" as the word, which the play-mode test just below then
        // handles.
        if (word == "GS")
            setGameState(pos, message, word);
        if (word == "pm")
            setPlayMode(pos, message);
        if (word == "GYR") {
            gyroRates.x = getNum(pos, message);
            gyroRates.y = getNum(pos, message);
            gyroRates.z = getNum(pos, message);
        }
        if (word == "ACC") {
            acceleration.x = getNum(pos, message);
            acceleration.y = getNum(pos, message);
            acceleration.z = getNum(pos, message);
        }
        if (word == "See")
            setVision(pos, message, word);
        // The first word read is the "n" label; the second is the foot name.
        if (word == "FRP") {
            getWord(pos, message);
            word = getWord(pos, message);
            if (word == "rf" || word == "lf")
                setFRP(pos, message, word);
        }
        // As with FRP, the "n" label comes first and the joint name second.
        if (word == "HJ") {
            getWord(pos, message);
            word = getWord(pos, message);
            setHJoint(pos, message, word);
        }
        if (word == "hear")
            setHear(pos, message, word);
    }
}

// Next entry of a game-state item that the parser acts on; entries it does not
// know (the scores "sl" and "sr", for one) are passed over. Returns an empty
// word, with the position at the item's end, when none is left in the item.
std::string ParseMessage::getGameStateEntry(int& pos, const std::string& message, int itemEnd)
{
    while (true) {
        const int before = pos;
        std::string word = getWord(pos, message);
        // getWord stops right after the word, so pos minus its length is where it starts; a start
        // at or past itemEnd belongs to a later item.
        if (word.empty() || pos - static_cast<int>(word.size()) >= itemEnd) {
            // pos never moves back before where this read began, even when that lies past the
            // item's end.
            pos = before > itemEnd ? before : itemEnd;
            return std::string();
        }
        if (isGameStateEntry(word))
            return word;
    }
}

void ParseMessage::setGameState(int& pos, const std::string& message, std::string& currentWord)
{
    const int itemEnd = itemEndFrom(pos, message);
    // Only one recognised entry is acted on per call; the others are met later by the dispatcher
    // as plain words.
    currentWord = getGameStateEntry(pos, message, itemEnd);
    if (currentWord == "unum") {
        myNumber = truncateToInt(getNum(pos, message));
        // The side is learnt once; later "team" entries are not read while myTeamIndex is set, and
        // the play-mode map is rebuilt only then.
        if (myTeamIndex == TI_NONE) {
            setTeamSide(pos, message, itemEnd);
            SetupGameStateMap(static_cast<TTeamIndex>(myTeamIndex));
        }
    }
    if (currentWord == "t")
        gameTime = getNum(pos, message);
}

void ParseMessage::setTeamSide(int& pos, const std::string& message, int itemEnd)
{
    // A negative itemEnd means no bound: the next word is taken as it stands.
    const std::string word =
        itemEnd < 0 ? getWord(pos, message) : getGameStateEntry(pos, message, itemEnd);
    if (word != "team")
        return;
    const std::string side = getWord(pos, message);
    if (side == "left")
        myTeamIndex = TI_LEFT;
    else if (side == "right")
        myTeamIndex = TI_RIGHT;
    else
        myTeamIndex = TI_NONE;
}

void ParseMessage::setPlayMode(int& pos, const std::string& message)
{
    // A mode name missing from the map leaves currentGameMode unchanged.
    const auto it = gameStateMap.find(getWord(pos, message));
    if (it != gameStateMap.end())
        currentGameMode = it->second;
}

void ParseMessage::setVision(int& pos, const std::string& message, std::string& currentWord)
{
    // Each vision block replaces every sighting of the previous one; objects not seen this time
    // are absent.
    visionSenseMap.clear();
    teammateVisionMap.clear();
    opponentVisionMap.clear();
    clearLineRecord();
    fieldLineMap.clear();
    for (int i = 0; i < 12; ++i) {
        teammateSeen[i] = 0;
        opponentSeen[i] = 0;
    }

    // The block runs up to the next hinge-joint item, or to the end of the
    // message when none follows.
    const int last = static_cast<int>(message.size()) - 1;
    while (true) {
        // w follows currentWord, which each pass reassigns after the handlers have used it.
        const std::string& w = currentWord;
        if (w.size() == 3 && (w[0] == 'G' || w[0] == 'F') && (w[1] == '1' || w[1] == '2') &&
            (w[2] == 'L' || w[2] == 'R')) {
            if (w[0] == 'G')
                setGoal(pos, message, w);
            else
                setFlag(pos, message, w);
        } else if (w == "B") {
            setBall(pos, message, w);
        } else if (w == "P") {
            setPlayer(pos, message);
        } else if (w == "L") {
            recordLineInfo(pos, message);
        }
        currentWord = getWord(pos, message);
        // Stopping at "HJ" hands that word back to ParseMsg, whose later HJ test then reads the
        // joint item.
        if (currentWord == "HJ" || pos >= last)
            break;
    }
    // Lines are named only after all flags and posts of the block are stored, since naming looks
    // them up.
    recognizeWhichLine();
}

void ParseMessage::setLandmark(int& pos, const std::string& message, const std::string& name)
{
    const auto it = visionObjectMap.find(name);
    if (it == visionObjectMap.end())
        return;
    // operator[] creates the entry on first sight; every field is then overwritten.
    VisionSense& sense = visionSenseMap[it->second];
    sense.distance = getNum(pos, message);
    sense.theta = getNum(pos, message);
    sense.phi = getNum(pos, message);
    sense.seenTime = gameTime;
    sense.valid = true;
}

void ParseMessage::setFlag(int& pos, const std::string& message, const std::string& name)
{
    setLandmark(pos, message, name);
}

void ParseMessage::setGoal(int& pos, const std::string& message, const std::string& name)
{
    setLandmark(pos, message, name);
}

void ParseMessage::setBall(int& pos, const std::string& message, const std::string& name)
{
    setLandmark(pos, message, name);
}

void ParseMessage::setPlayer(int& pos, const std::string& message)
{
    getWord(pos, message); // "team"
    const std::string teamName = getWord(pos, message);
    const int number = truncateToInt(getNum(pos, message));

    const bool teammate = teamName == agent.GetTeamName();
    // The team name of any other team's player becomes the opponent name, so the last one seen
    // wins.
    if (!teammate)
        opponentTeamName = teamName;
    if (number < 1 || number > 11)
        return; // counted nowhere; its body parts are skipped by the vision loop
    int* seen = teammate ? teammateSeen : opponentSeen;
    // A number listed twice sets its flag once but counts twice in seen[0].
    seen[number] = 1;
    ++seen[0];

    PlayerVisionInfo info;
    VisionSense* const parts[5] = {&info.head, &info.rlowerarm, &info.llowerarm, &info.rfoot,
                                   &info.lfoot};
    const int last = static_cast<int>(message.size()) - 1;
    while (true) {
        const int before = pos;
        const std::string word = getWord(pos, message);
        int part = 0;
        while (part < 5 && word != kBodyPartNames[part])
            ++part;
        // A word that is no body-part name, or the end of the message, ends the player's parts.
        if (part == 5 || pos >= last) {
            pos = before; // the vision loop reads this word next
            break;
        }
        VisionSense& sense = *parts[part];
        sense.distance = getNum(pos, message);
        sense.theta = getNum(pos, message);
        sense.phi = getNum(pos, message);
        sense.valid = true;
        sense.seenTime = gameTime;
    }
    info.teamName = teamName;
    info.number = number;
    info.seenTime = gameTime;
    const VisionObject key =
        static_cast<VisionObject>((teammate ? VO_PTM1 : VO_POP1) + number - 1);
    (teammate ? teammateVisionMap : opponentVisionMap)[key] = info;
}

void ParseMessage::setFRP(int& pos, const std::string& message, const std::string& foot)
{
    const auto it = footIDMap.find(foot);
    if (it == footIDMap.end())
        return;
    FRPerceptor& frp = footForceMap[it->second];
    frp.centre.x = getNum(pos, message);
    frp.centre.y = getNum(pos, message);
    frp.centre.z = getNum(pos, message);
    frp.force.x = getNum(pos, message);
    frp.force.y = getNum(pos, message);
    frp.force.z = getNum(pos, message);
}

void ParseMessage::setHJoint(int& pos, const std::string& message, const std::string& name)
{
    const auto it = jointIDMap.find(name);
    // An unknown joint name leaves its value unread; the dispatcher passes over it, since numbers
    // are never words.
    if (it != jointIDMap.end())
        jointSenseMap[it->second].angle = getNum(pos, message);
}
