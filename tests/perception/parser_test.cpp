/*
 * Feeds ParseMessage raw server messages and checks what each item leaves in its maps and getters.
 * It covers defaults, lookups, play-mode translation by side, the number and word readers, and
 * game-state items. It also covers the See block with its players and landmarks, and joint, gyro,
 * accelerometer and foot-force items. State carried across messages is checked case by case: the
 * side is learnt once, vision changes only with the next See block, feet are zeroed every message
 * and joints are kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "perception/parsemessage.h"

namespace {

// Takes a copy so tests can pass literals and temporaries.
void Parse(ParseMessage& parser, std::string message)
{
    parser.ParseMsg(message);
}

TEST(PerceptionStore, DefaultsBeforeTheFirstMessage)
{
    ParseMessage parser;
    EXPECT_EQ(parser.GetCurrentGameMode(), PM_NONE);
    EXPECT_EQ(parser.GetMyTeamIndex(), TI_NONE);
    EXPECT_EQ(parser.GetMyNumber(), 0);
    EXPECT_EQ(parser.GetGameTime(), 0.0f);
    EXPECT_EQ(parser.GetServerTime(), 0.0f);
    EXPECT_EQ(parser.GetOpponetTeamName(), "");
    EXPECT_EQ(parser.GetVanguardNumber(), 0);
    EXPECT_FALSE(parser.GetWhetherPositionAStand());
    EXPECT_FALSE(parser.GetWhetherPositionBStand());
    EXPECT_FALSE(parser.GetWhetherPositionCStand());
    EXPECT_FALSE(parser.GetWhetherPositionDStand());
    EXPECT_TRUE(parser.WhetherCanTurnToOpponentGoal());
    EXPECT_FALSE(parser.GetWhetherBallBeforeVanguard());
    EXPECT_FALSE(parser.longHearDelay);
    EXPECT_EQ(parser.bodyPartNames[0], "head");
    EXPECT_EQ(parser.bodyPartNames[4], "lfoot");
    // Table sizes: 22 joint names, 20 vision objects, 22 player keys and 15 game-state names.
    EXPECT_EQ(parser.jointIDMap.size(), 22u);
    EXPECT_EQ(parser.jointIDMap.at("llj6"), JID_LLJ6);
    EXPECT_EQ(parser.jointIDMap.at("raj4"), JID_RAJ4);
    EXPECT_EQ(parser.visionObjectMap.size(), 20u);
    EXPECT_EQ(parser.visionObjectMap.at("B"), VO_BALL);
    EXPECT_EQ(parser.visionObjectMap.at("MLine"), VO_MLINE);
    EXPECT_EQ(parser.visionPlayerMap.size(), 22u);
    EXPECT_EQ(parser.visionPlayerMap.at("Ptm11"), VO_PTM11);
    EXPECT_EQ(parser.visionPlayerMap.at("Pop1"), VO_POP1);
    EXPECT_EQ(parser.gameStateMap.size(), 15u);
    // Filled with ones so the check shows GetVanPos zeroes its output even when it returns false.
    Vector3 vanguard(1, 1, 1);
    EXPECT_FALSE(parser.GetVanPos(vanguard));
    EXPECT_EQ(vanguard, Vector3(0, 0, 0));
}

TEST(PerceptionStore, LookupsThatInsertAndLookupsThatDoNot)
{
    ParseMessage parser;
    // GetVisionPolarCoordinate and GetFRP return a zero value without inserting, while
    // GetCurrentJiontAngle adds the missing joint to jointSenseMap.
    const VisionSense ball = parser.GetVisionPolarCoordinate(VO_BALL);
    EXPECT_EQ(ball.distance, 0.0f);
    EXPECT_EQ(ball.phi, 0.0f);
    EXPECT_FALSE(ball.valid);
    EXPECT_TRUE(parser.visionSenseMap.empty());

    EXPECT_EQ(parser.GetCurrentJiontAngle(JID_RLJ3), 0.0f);
    EXPECT_EQ(parser.jointSenseMap.count(JID_RLJ3), 1u);

    const FRPerceptor none = parser.GetFRP(FID_RF);
    EXPECT_EQ(none.force.z, 0.0f);
    EXPECT_TRUE(parser.footForceMap.empty());
}

TEST(PerceptionStore, AroundInfoTakesDigitsZeroToEight)
{
    ParseMessage parser;
    // Digits 0 to 8 are stored; 9 and any non-digit reset aroundInfo to 0 rather than keep the
    // previous 8.
    const std::pair<char, int> cases[] = {{'0', 0}, {'5', 5}, {'8', 8}, {'9', 0}, {'x', 0}};
    for (const auto& c : cases) {
        parser.recordMyAroundInfo(c.first);
        EXPECT_EQ(parser.aroundInfo, c.second) << c.first;
    }
}

TEST(PlayMode, NamesTranslateByOwnSide)
{
    struct Case { const char* name; TPlayMode left; TPlayMode otherwise; };
    // left is the mode a left-side player reads; otherwise holds for the right side and for a
    // parser whose side is unknown. Names are matched as written, mixed case included.
    const Case cases[] = {
        {"BeforeKickOff", PM_BEFORE_KICK_OFF, PM_BEFORE_KICK_OFF},
        {"KickOff_Left", PM_OUR_KICK_OFF, PM_THEIR_KICK_OFF},
        {"KickOff_Right", PM_THEIR_KICK_OFF, PM_OUR_KICK_OFF},
        {"PlayOn", PM_PLAY_ON, PM_PLAY_ON},
        {"KickIn_Left", PM_OUR_KICK_IN, PM_THEIR_KICK_IN},
        {"KickIn_Right", PM_THEIR_KICK_IN, PM_OUR_KICK_IN},
        {"corner_kick_left", PM_OUR_CORNER_KICK, PM_THEIR_CORNER_KICK},
        {"corner_kick_right", PM_THEIR_CORNER_KICK, PM_OUR_CORNER_KICK},
        {"goal_kick_left", PM_OUR_GOAL_KICK, PM_THEIR_GOAL_KICK},
        {"goal_kick_right", PM_THEIR_GOAL_KICK, PM_OUR_GOAL_KICK},
        {"GameOver", PM_GAME_OVER, PM_GAME_OVER},
        {"Goal_Left", PM_OUR_GOAL, PM_THEIR_GOAL},
        {"Goal_Right", PM_THEIR_GOAL, PM_OUR_GOAL},
        {"free_kick_left", PM_OUR_FREE_KICK, PM_THEIR_FREE_KICK},
        {"free_kick_right", PM_THEIR_FREE_KICK, PM_OUR_FREE_KICK},
    };
    for (const Case& c : cases) {
        // none never sees a unum or team entry, so its side stays unknown.
        ParseMessage none, left, right;
        Parse(left, "(GS (unum 2) (team left) (t 0.00) (pm BeforeKickOff))");
        Parse(right, "(GS (unum 2) (team right) (t 0.00) (pm BeforeKickOff))");
        const std::string item = std::string("(GS (t 1.00) (pm ") + c.name + "))";
        Parse(none, item);
        Parse(left, item);
        Parse(right, item);
        EXPECT_EQ(left.GetCurrentGameMode(), c.left) << c.name;
        EXPECT_EQ(right.GetCurrentGameMode(), c.otherwise) << c.name;
        EXPECT_EQ(none.GetCurrentGameMode(), c.otherwise) << c.name << " before the side is known";
    }
}

TEST(PlayMode, UnknownNamesLeaveTheModeUnchanged)
{
    ParseMessage parser;
    Parse(parser, "(GS (t 0.00) (pm PlayOn))");
    // Matching is exact and case-sensitive: a wrong case, a longer name, an empty name and a
    // number all keep PlayOn.
    for (const char* name : {"playon", "Corner_Kick_Left", "PlayOnX", "", "42"}) {
        Parse(parser, std::string("(GS (t 0.00) (pm ") + name + "))");
        EXPECT_EQ(parser.GetCurrentGameMode(), PM_PLAY_ON) << name;
    }
}

TEST(Reader, Numbers)
{
    struct Case { const char* text; float first; float second; };
    // Each text is read by two getNum calls. Dots join the digits, so 1.2.3 reads as 1.23. An e
    // ends a number, so 1e-05 gives 1 and then -5. Characters that cannot start a number are
    // skipped, giving 0 when none is left. Every text is used up by the second call.
    const Case cases[] = {
        {"-0.5", -0.5f, 0},
        {".5", 0.5f, 0},
        {"12.30", 12.3f, 0},
        {"1.2.3", 1.23f, 0},
        {"1e-05", 1, -5}, // no exponent: the exponent is the next number
        {"+3", 3, 0},
        {"(pol 13.52 -6.95", 13.52f, -6.95f},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {"7)8", 7, 8},
    };
    ParseMessage parser;
    for (const Case& c : cases) {
        const std::string text = c.text;
        int pos = 0;
        EXPECT_FLOAT_EQ(parser.getNum(pos, text), c.first) << c.text;
        EXPECT_FLOAT_EQ(parser.getNum(pos, text), c.second) << c.text;
        EXPECT_EQ(pos, static_cast<int>(text.size())) << c.text;
    }
}

TEST(Reader, NumbersTooLongForAFloatStayFinite)
{
    ParseMessage parser;
    // Sixty nines exceed a float's range, yet the result is finite and the whole text is consumed.
    const std::string digits(60, '9');
    for (const std::string& text : {digits, "-" + digits, "0." + digits, digits + "." + digits,
                                    "0." + std::string(60, '0') + "1"}) {
        int pos = 0;
        const float value = parser.getNum(pos, text);
        EXPECT_TRUE(std::isfinite(value)) << text;
        EXPECT_EQ(pos, static_cast<int>(text.size()));
    }
    int pos = 0;
    const std::string fraction = "0." + digits;
    // Sixty nines after the point round to 1 within 1e-5.
    EXPECT_NEAR(parser.getNum(pos, fraction), 1.0f, 1e-5f);
}

TEST(Reader, Words)
{
    struct Case { const char* text; bool onlyParen; const char* word; int end; };
    // Characters before the first ASCII letter are skipped. The word then runs up to a space or
    // ')', where pos stops. With onlyParen set only ')' ends it, so a b)c yields a b. Bytes above
    // 127 cannot start a word but stay inside one. A text without a letter returns empty with pos
    // at its end.
    const Case cases[] = {
        {"(time (now 0.38))", false, "time", 5},
        {"  12 (F1R (pol", false, "F1R", 9},
        {"(n hj1)", false, "n", 2},
        {"hj1) x", false, "hj1", 3},
        {"a-b(c d", false, "a-b(c", 5},
        {"a b)c", true, "a b", 3},
        {"1234 ()", false, "", 7},
        {"", false, "", 0},
        {"\xC3\xA9t\xC3\xA9", false, "t\xC3\xA9", 5}, // bytes above 127 are no letters
    };
    ParseMessage parser;
    for (const Case& c : cases) {
        const std::string text = c.text;
        int pos = 0;
        EXPECT_EQ(parser.getWord(pos, text, c.onlyParen), c.word) << c.text;
        EXPECT_EQ(pos, c.end) << c.text;
    }
    // Words are not cut at any length (a long team name in a player item).
    const std::string longName(300, 'Q');
    int pos = 0;
    // pos carries over: the second call starts after team and reads all 300 letters.
    EXPECT_EQ(parser.getWord(pos, "(team " + longName + ")"), "team");
    EXPECT_EQ(parser.getWord(pos, "(team " + longName + ")"), longName);
}

// Expected number, side, mode and game time after one message.
struct GameStateStep {
    const char* message;
    int number;
    int side;
    int mode;
    float gameTime;
};

struct GameStateCase {
    const char* name;
    std::vector<GameStateStep> steps;
};

TEST(GameState, ItemsInEveryOrderTheServersWrite)
{
    // In an item holding unum the t entry is passed over, so the game time keeps its earlier value
    // (1.5, or 0 in a fresh parser). Items without unum set the time, with or without scores
    // before it. The side is set only while unknown, from left or right. The number follows every
    // unum, truncated, so 9.9 gives 9.
    const GameStateCase cases[] = {
        {"unum first: side and number learnt, time passed over",
         {{"(GS (t 1.50) (pm BeforeKickOff))", 0, TI_NONE, PM_BEFORE_KICK_OFF, 1.5f},
          {"(GS (unum 3) (team left) (t 0.00) (pm BeforeKickOff))", 3, TI_LEFT, PM_BEFORE_KICK_OFF, 1.5f},
          {"(GS (t 5.30) (pm KickOff_Left))", 3, TI_LEFT, PM_OUR_KICK_OFF, 5.3f}}},
        {"right side reads KickOff_Right as ours; the side is learnt once",
         {{"(GS (unum 7) (team right) (t 0.00) (pm KickOff_Right))", 7, TI_RIGHT, PM_OUR_KICK_OFF, 0},
          {"(GS (unum 8) (team left) (t 2.00) (pm KickOff_Right))", 8, TI_RIGHT, PM_OUR_KICK_OFF, 0}}},
        {"scores reported first still give the game time",
         {{"(GS (sl 0) (sr 0) (t 12.34) (pm PlayOn))", 0, TI_NONE, PM_PLAY_ON, 12.34f},
          {"(GS (sl 1) (sr 2) (t 12.36) (pm KickOff_Left))", 0, TI_NONE, PM_THEIR_KICK_OFF, 12.36f}}},
        {"scores after the side",
         {{"(GS (unum 2) (team left) (sl 0) (sr 0) (t 0.00) (pm BeforeKickOff))", 2, TI_LEFT,
           PM_BEFORE_KICK_OFF, 0},
          {"(GS (sl 0) (sr 0) (t 0.02) (pm KickOff_Left))", 2, TI_LEFT, PM_OUR_KICK_OFF, 0.02f}}},
        {"scores before the number and side",
         {{"(GS (sl 0) (sr 0) (unum 4) (sl 9) (team right) (t 3.00) (pm KickOff_Right))", 4, TI_RIGHT,
           PM_OUR_KICK_OFF, 0}}},
        {"pm as first entry",
         {{"(GS (pm PlayOn))", 0, TI_NONE, PM_PLAY_ON, 0}}},
        {"unum without team leaves the side unknown",
         {{"(GS (unum 5) (t 1.00) (pm KickOff_Left))", 5, TI_NONE, PM_THEIR_KICK_OFF, 0}}},
        {"unknown side word",
         {{"(GS (unum 6) (team middle) (pm PlayOn))", 6, TI_NONE, PM_PLAY_ON, 0}}},
        {"number truncated toward zero",
         {{"(GS (unum 9.9) (team left))", 9, TI_LEFT, PM_NONE, 0}}},
        {"nothing known in the item",
         {{"(GS (sl 0) (sr 0))(GYR (n torso) (rt 1 2 3))", 0, TI_NONE, PM_NONE, 0}}},
    };
    for (const GameStateCase& c : cases) {
        ParseMessage parser;
        for (const GameStateStep& step : c.steps) {
            Parse(parser, step.message);
            SCOPED_TRACE(std::string(c.name) + ": " + step.message);
            EXPECT_EQ(parser.GetMyNumber(), step.number);
            EXPECT_EQ(parser.GetMyTeamIndex(), step.side);
            EXPECT_EQ(parser.GetCurrentGameMode(), step.mode);
            EXPECT_FLOAT_EQ(parser.GetGameTime(), step.gameTime);
        }
    }
}

TEST(GameState, UnknownEntriesDoNotSwallowLaterItems)
{
    ParseMessage parser;
    // Score entries the parser does not keep are passed over without losing the gyro and
    // accelerometer items after them, and the time item sets the server time.
    Parse(parser, "(time (now 3.25))(GS (sl 0) (sr 0))(GYR (n torso) (rt 1.5 -2 3))(ACC (n torso) (a 0 0 9.81))");
    EXPECT_FLOAT_EQ(parser.GetServerTime(), 3.25f);
    EXPECT_FLOAT_EQ(parser.GetGYR().x, 1.5f);
    EXPECT_FLOAT_EQ(parser.GetGYR().y, -2);
    EXPECT_FLOAT_EQ(parser.GetGYR().z, 3);
    EXPECT_FLOAT_EQ(parser.GetACC().z, 9.81f);
}

// Own robots 4 and 2, opponents 4 and 12, a line with two points, then a joint item after the See
// block.
const char kPlayerBlock[] =
    "(See (B (pol 3.02 -2.16 -9.66))"
    " (P (team QOR3D) (id 4) (lfoot (pol 5.1 6 -5)) (head (pol 5.95 -4.19 -0.14)))"
    " (P (team OTHER) (id 4) (head (pol 7 8 -1)) (rlowerarm (pol 6.9 8.1 -1.2)))"
    " (P (team OTHER) (id 12) (head (pol 9 9 9)))"
    " (P (team QOR3D) (id 2) (rlowerarm (pol 0.18 -34.89 -22.70)) (llowerarm (pol 0.19 34.45 -22.57)))"
    " (L (pol 1 2 3) (pol 4 5 6)))(HJ (n hj1) (ax 12.5))";

TEST(Vision, PlayersByTeamAndNumber)
{
    ParseMessage parser;
    Parse(parser, "(GS (t 4.00) (pm PlayOn))");
    Parse(parser, kPlayerBlock);

    // QOR3D is read as the own team, as in the hear tests, and every listed part is stored with
    // the game time 4.
    ASSERT_EQ(parser.teammateVisionMap.count(VO_PTM4), 1u);
    const PlayerVisionInfo& mate = parser.teammateVisionMap.at(VO_PTM4);
    EXPECT_EQ(mate.teamName, "QOR3D");
    EXPECT_EQ(mate.number, 4);
    EXPECT_FLOAT_EQ(mate.seenTime, 4);
    EXPECT_FLOAT_EQ(mate.head.distance, 5.95f);
    EXPECT_FLOAT_EQ(mate.head.theta, -4.19f);
    EXPECT_FLOAT_EQ(mate.head.phi, -0.14f);
    EXPECT_TRUE(mate.head.valid);
    EXPECT_FLOAT_EQ(mate.lfoot.distance, 5.1f);
    EXPECT_FALSE(mate.rfoot.valid); // missing parts stay zero
    EXPECT_EQ(mate.rfoot.distance, 0.0f);

    ASSERT_EQ(parser.opponentVisionMap.count(VO_POP4), 1u);
    const PlayerVisionInfo& opponent = parser.opponentVisionMap.at(VO_POP4);
    EXPECT_EQ(opponent.teamName, "OTHER");
    EXPECT_FLOAT_EQ(opponent.head.distance, 7);
    EXPECT_FLOAT_EQ(opponent.rlowerarm.theta, 8.1f);
    EXPECT_EQ(parser.GetOpponetTeamName(), "OTHER");

    // Number 12 is stored and counted nowhere.
    EXPECT_EQ(parser.opponentVisionMap.size(), 1u);
    // Index 0 of each seen array is the total and index n counts robot n: two team-mates and one
    // opponent.
    EXPECT_EQ(parser.opponentSeen[0], 1);
    EXPECT_EQ(parser.opponentSeen[4], 1);
    EXPECT_EQ(parser.teammateSeen[0], 2);
    EXPECT_EQ(parser.teammateSeen[2], 1);
    EXPECT_EQ(parser.teammateSeen[4], 1);
    EXPECT_EQ(parser.teammateVisionMap.size(), 2u);
    EXPECT_FLOAT_EQ(parser.teammateVisionMap.at(VO_PTM2).llowerarm.theta, 34.45f);

    // The items after the players are still read.
    EXPECT_TRUE(parser.rawLineRecords[0].valid);
    EXPECT_FLOAT_EQ(parser.rawLineRecords[0].phi2, 6);
    EXPECT_FLOAT_EQ(parser.GetVisionPolarCoordinate(VO_BALL).distance, 3.02f);
    EXPECT_FLOAT_EQ(parser.GetCurrentJiontAngle(JID_HJ1), 12.5f);
}

TEST(Vision, OpponentNameFromAnUnstorableRobot)
{
    ParseMessage parser;
    // id 0 has no key, so nothing is stored or counted, but the team name is still taken.
    Parse(parser, "(See (P (team FARAWAY) (id 0) (head (pol 1 2 3))))(HJ (n hj1) (ax 1))");
    EXPECT_EQ(parser.GetOpponetTeamName(), "FARAWAY");
    EXPECT_TRUE(parser.opponentVisionMap.empty());
    EXPECT_EQ(parser.opponentSeen[0], 0);
}

TEST(Vision, LongTeamNamesAreReadWhole)
{
    ParseMessage parser;
    const std::string name(64, 'X');
    // A 64-letter name is taken whole and the robot stored as opponent 3.
    Parse(parser, "(See (P (team " + name + ") (id 3) (head (pol 2 3 -4))))(HJ (n hj1) (ax 1))");
    EXPECT_EQ(parser.GetOpponetTeamName(), name);
    ASSERT_EQ(parser.opponentVisionMap.count(VO_POP3), 1u);
    EXPECT_FLOAT_EQ(parser.opponentVisionMap.at(VO_POP3).head.phi, -4);
}

TEST(Vision, EachBlockStartsEmptyAndMessagesWithoutOneKeepIt)
{
    ParseMessage parser;
    Parse(parser, kPlayerBlock);
    // A message without a See block leaves the previous vision as it was.
    Parse(parser, "(time (now 1))(GS (t 0.00) (pm PlayOn))(HJ (n hj1) (ax 1))");
    EXPECT_EQ(parser.teammateVisionMap.size(), 2u);
    EXPECT_EQ(parser.visionSenseMap.count(VO_BALL), 1u);
    EXPECT_TRUE(parser.rawLineRecords[0].valid);

    // A new block empties both robot maps, the line map, the seen counts and the line records, and
    // the landmark map then holds only F1R.
    Parse(parser, "(See (F1R (pol 15.2 25 -2)))(HJ (n hj1) (ax 1))");
    EXPECT_TRUE(parser.teammateVisionMap.empty());
    EXPECT_TRUE(parser.opponentVisionMap.empty());
    EXPECT_TRUE(parser.fieldLineMap.empty());
    EXPECT_EQ(parser.visionSenseMap.size(), 1u);
    EXPECT_FALSE(parser.rawLineRecords[0].valid);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(parser.teammateSeen[i], 0);
        EXPECT_EQ(parser.opponentSeen[i], 0);
    }
    EXPECT_EQ(parser.GetOpponetTeamName(), "OTHER"); // kept until another opponent is seen
}

TEST(Vision, ItemsBetweenTheBlockAndTheNextJointAreVisionWords)
{
    ParseMessage parser;
    // Until the next joint item every item is read as part of the block, so the foot-force and
    // hear items here are lost while the HJ item is read.
    Parse(parser, "(See (B (pol 1 2 3)))(FRP (n lf) (c 1 2 3) (f 4 5 6))"
                  "(hear 0.00 90 s1T000.00GSA3BNCNDNN)(HJ (n hj2) (ax -7.5))");
    EXPECT_EQ(parser.GetFRP(FID_LF).force.z, 0.0f);
    EXPECT_TRUE(parser.heardMessages.empty());
    EXPECT_FALSE(parser.GetWhetherPositionAStand());
    EXPECT_FLOAT_EQ(parser.GetCurrentJiontAngle(JID_HJ2), -7.5f);
}

TEST(Vision, ABlockWithoutAJointAfterItEndsAtTheMessageEnd)
{
    // Each truncated block has to end at the message end rather than wait for a joint item.
    const char* const messages[] = {
        "(See (B (pol 1 2 3)))",
        "(See (B (pol 1 2 3)) (P (team QOR3D) (id 3) (head (pol 1 2 3",
        "(See (L (pol 1 2 3) (pol",
        "(See",
        "(See (F1R",
    };
    for (const char* m : messages) {
        ParseMessage parser;
        Parse(parser, m);
        SUCCEED() << m; // returns at all
    }
    ParseMessage parser;
    Parse(parser, messages[0]);
    EXPECT_FLOAT_EQ(parser.GetVisionPolarCoordinate(VO_BALL).phi, 3);
}

TEST(Vision, LandmarksStoreTheirSightingWithTheGameTime)
{
    ParseMessage parser;
    // The unknown name XYZ is dropped, so only the goal post and the flag are stored, each with
    // the game time 2.5.
    Parse(parser, "(GS (t 2.50) (pm PlayOn))(See (G2R (pol 13.52 -6.95 0.81)) (F2L (pol 1 -2 -3))"
                  " (XYZ (pol 4 4 4)))(HJ (n hj1) (ax 0))");
    const VisionSense post = parser.GetVisionPolarCoordinate(VO_G2R);
    EXPECT_FLOAT_EQ(post.distance, 13.52f);
    EXPECT_FLOAT_EQ(post.theta, -6.95f);
    EXPECT_FLOAT_EQ(post.phi, 0.81f);
    EXPECT_TRUE(post.valid);
    EXPECT_FLOAT_EQ(post.seenTime, 2.5f);
    EXPECT_FLOAT_EQ(parser.GetVisionPolarCoordinate(VO_F2L).theta, -2);
    EXPECT_EQ(parser.visionSenseMap.size(), 2u);
}

TEST(JointsAndFeet, ItemsAndTheirUnknownNames)
{
    ParseMessage parser;
    // Unknown joint and foot names are skipped without stopping the items after them, and rf gets
    // both its centre and its force.
    Parse(parser, "(HJ (n llj4) (ax -45.83))(HJ (n xyz9) (ax 3))(HJ (n rlj1) (ax 1.5))"
                  "(FRP (n rf) (c 0.01 -0.02 -0.03) (f 0.1 0.2 22.59))(FRP (n mf) (c 9 9 9) (f 9 9 9))");
    EXPECT_FLOAT_EQ(parser.GetCurrentJiontAngle(JID_LLJ4), -45.83f);
    EXPECT_FLOAT_EQ(parser.GetCurrentJiontAngle(JID_RLJ1), 1.5f); // the unknown joint read no number
    EXPECT_EQ(parser.jointSenseMap.size(), 2u);
    const FRPerceptor right = parser.GetFRP(FID_RF);
    EXPECT_FLOAT_EQ(right.centre.x, 0.01f);
    EXPECT_FLOAT_EQ(right.centre.y, -0.02f);
    EXPECT_FLOAT_EQ(right.centre.z, -0.03f);
    EXPECT_FLOAT_EQ(right.force.x, 0.1f);
    EXPECT_FLOAT_EQ(right.force.y, 0.2f);
    EXPECT_FLOAT_EQ(right.force.z, 22.59f);
    EXPECT_EQ(parser.GetFRP(FID_LF).force.z, 0.0f);
    EXPECT_EQ(parser.footForceMap.size(), 2u);
}

TEST(JointsAndFeet, EveryMessageZeroesFeetButKeepsJoints)
{
    ParseMessage parser;
    // Each message first zeroes both feet: rf drops to 0 in a message carrying only lf, and an
    // empty message zeroes lf, while the joint angle of 10 survives.
    Parse(parser, "(HJ (n hj1) (ax 10))(FRP (n lf) (c 0 0 0) (f 0 0 22.5))(FRP (n rf) (c 0 0 0) (f 0 0 22.5))");
    EXPECT_FLOAT_EQ(parser.GetFRP(FID_LF).force.z, 22.5f);
    Parse(parser, "(FRP (n lf) (c 0 0 0) (f 0 0 30))");
    EXPECT_FLOAT_EQ(parser.GetFRP(FID_LF).force.z, 30);
    EXPECT_EQ(parser.GetFRP(FID_RF).force.z, 0.0f);
    Parse(parser, "");
    EXPECT_EQ(parser.GetFRP(FID_LF).force.z, 0.0f);
    EXPECT_FLOAT_EQ(parser.GetCurrentJiontAngle(JID_HJ1), 10);
}

TEST(JointsAndFeet, MissingNumbersAreTakenFromLaterItems)
{
    ParseMessage parser;
    // A value missing from an item is taken from the next number in the message rather than left
    // unread; when the message ends first, the value stays 0.
    Parse(parser, "(GYR (n torso) (rt 1 2))(HJ (n hj1) (ax 5))");
    EXPECT_FLOAT_EQ(parser.GetGYR().z, 1); // the "1" of hj1
    Parse(parser, "(ACC (n torso) (a 7");
    EXPECT_FLOAT_EQ(parser.GetACC().x, 7);
    EXPECT_EQ(parser.GetACC().y, 0.0f);
}

} // namespace
