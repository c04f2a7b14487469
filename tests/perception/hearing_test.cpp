/*
 * Drives ParseMessage with whole server messages, or with bare texts through ParseHearInfo. It
 * checks how a team-mate's text is decoded into the vanguard number, the four position slots A to
 * D and the turn flag. It also checks how longHearDelay, hearCount and hearIndex move, and how
 * ParsevanguardNum picks the vanguard from vision. Hear puts a game-state item before the hear
 * item, so the hearer's time is 12.34 and a text's delay is 12.34 minus its stamp. Each case
 * builds its own parser, so the starting state is the fresh one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/agent.h"
#include "perception/parsemessage.h"

namespace {

// One message at game time `time` carrying the hear item `hear`.
void Hear(ParseMessage& parser, const std::string& hear, const char* time = "12.34")
{
    // The game-state item comes first so the hearer's time is already `time` when the stamp inside
    // `hear` is compared with it.
    std::string message = std::string("(GS (t ") + time + ") (pm PlayOn))" + hear;
    parser.ParseMsg(message);
}

std::string FromMate(const std::string& text)
{
    return "(hear 12.34 91.56 " + text + ")";
}

// Every field a decoded text can write: the stand flag and holder number of each slot, and the
// turn flag.
struct Slots {
    bool aStand, bStand, cStand, dStand;
    int a, b, c, d;
    bool canTurn;
};

Slots SlotsOf(const ParseMessage& p)
{
    return {p.GetWhetherPositionAStand(), p.GetWhetherPositionBStand(), p.GetWhetherPositionCStand(),
            p.GetWhetherPositionDStand(), p.GetPositionANumberByHear(), p.GetPositionBNumberByHear(),
            p.GetPositionCNumberByHear(), p.GetPositionDNumberByHear(), p.WhetherCanTurnToOpponentGoal()};
}

void ExpectSlots(const ParseMessage& p, const Slots& want, const std::string& label)
{
    const Slots got = SlotsOf(p);
    EXPECT_EQ(got.aStand, want.aStand) << label;
    EXPECT_EQ(got.bStand, want.bStand) << label;
    EXPECT_EQ(got.cStand, want.cStand) << label;
    EXPECT_EQ(got.dStand, want.dStand) << label;
    EXPECT_EQ(got.a, want.a) << label;
    EXPECT_EQ(got.b, want.b) << label;
    EXPECT_EQ(got.c, want.c) << label;
    EXPECT_EQ(got.d, want.d) << label;
    EXPECT_EQ(got.canTurn, want.canTurn) << label;
}

// State of a fresh parser: no slot standing, no holder, turn flag true; a case expecting it wrote
// no slot.
const Slots kUntouched = {false, false, false, false, 0, 0, 0, 0, true};

TEST(TeamMessage, DecodingByDelayWindow)
{
    struct Case {
        const char* text;
        bool longDelay;
        Slots slots;
    };
    // A text reads as: s and a sender digit, T and a stamp, G or V followed by S or D, the slots A
    // to D each with a holder digit or N, then a Y or N turn flag. Only a goalie text that is
    // standing and fresh writes slots. In the bad-letter-C case only A gets holder 3. A non-digit
    // holder still marks A standing, with number 0. A two-digit holder keeps only its first digit,
    // 1.
    const Case cases[] = {
        // Hearer at 12.34: 0.03 s is inside the open window (0.02, 0.04).
        {"s1T012.31GSA3BNC7DNN", false, {true, false, true, false, 3, 0, 7, 0, false}},
        {"s1T012.21GSA3BNC7DNN", false, kUntouched},          // 0.13 s: too old
        {"s1T012.29GSA3BNC7DNN", true, kUntouched},           // 0.05 s: three cycles late
        {"s1T012.34GSA3BNC7DNN", false, kUntouched},          // no delay
        {"s1T012.31GDA3BNC7DNN", false, kUntouched},          // goalie down
        {"s1T012.31XSA3BNC7DNN", false, kUntouched},          // neither vanguard nor goalie
        {"s1T012.31GSA3BNX7DNY", false, {true, false, false, false, 3, 0, 0, 0, true}}, // bad letter C
        {"s1T012.31GSAxBNCNDNQ", false, {true, false, false, false, 0, 0, 0, 0, true}}, // non-digit holder
        {"s11T012.31GSA3BNCNDNN", false, kUntouched},         // two-digit sender
        {"s1T012.31GSA10B3CNDNN", false, {true, false, false, false, 1, 0, 0, 0, false}}, // two-digit holder
        {"x1T012.31GSA3BNC7DNN", false, kUntouched},
        {"HELLOFROMRIGHT", false, kUntouched},
    };
    // A new parser for each case, so no slot or flag carries over; the vanguard number stays 0
    // because no goalie or malformed text sets it.
    for (const Case& c : cases) {
        ParseMessage parser;
        Hear(parser, FromMate(c.text));
        EXPECT_EQ(parser.longHearDelay, c.longDelay) << c.text;
        ExpectSlots(parser, c.slots, c.text);
        EXPECT_EQ(parser.GetVanguardNumber(), 0) << c.text;
    }
}

// longHearDelay is rewritten by every decoded text: 12.29 (0.05 s late) sets it, 12.31 (0.03 s)
// clears it, and a text that is not a team message leaves the last value.
TEST(TeamMessage, LateFlagFollowsEachDecodedMessage)
{
    ParseMessage parser;
    Hear(parser, FromMate("s1T012.29GSANBNCNDNY"));
    EXPECT_TRUE(parser.longHearDelay);
    Hear(parser, FromMate("s1T012.31GSANBNCNDNY"));
    EXPECT_FALSE(parser.longHearDelay);
    Hear(parser, FromMate("s1T012.29GSANBNCNDNY"));
    Hear(parser, FromMate("NOTATEAMMESSAGE"));
    EXPECT_TRUE(parser.longHearDelay); // ignored texts leave it
}

TEST(TeamMessage, VanguardMessages)
{
    {
        SCOPED_TRACE("down: number and fall whatever the delay, no slots");
        ParseMessage parser;
        // Stamp 12.29 is 0.05 s late, yet the down text still sets number 9 and the fall flag; its
        // slots are ignored.
        Hear(parser, FromMate("s9T012.29VDA3BNCNDNN"));
        EXPECT_EQ(parser.GetVanguardNumber(), 9);
        EXPECT_TRUE(parser.vanguardFallDown);
        EXPECT_FALSE(parser.GetIsVanguardStand());
        ExpectSlots(parser, kUntouched, "down");
        // Stamp 1.00 is 11.34 s old and still replaces the number with 4.
        Hear(parser, FromMate("s4T001.00VDANBNCNDNY"));
        EXPECT_EQ(parser.GetVanguardNumber(), 4);
    }
    {
        SCOPED_TRACE("standing and fresh: taken as the vanguard's word");
        ParseMessage parser;
        // Set beforehand so the checks below show a fresh standing text clearing it.
        parser.vanguardFallDown = true;
        Hear(parser, FromMate("s5T012.31VSA2B3C4D6N"));
        EXPECT_EQ(parser.GetVanguardNumber(), 5);
        EXPECT_EQ(parser.GetVanguardNumberByHear(), 5);
        EXPECT_FALSE(parser.vanguardFallDown);
        EXPECT_TRUE(parser.GetIsVanguardStand());
        EXPECT_EQ(parser.vanguardStandHearCount, 0);
        ExpectSlots(parser, {true, true, true, true, 2, 3, 4, 6, false}, "standing");
        // "N" frees a slot and keeps the last holder's number.
        Hear(parser, FromMate("s5T012.31VSANB3C4D6Y"));
        ExpectSlots(parser, {false, true, true, true, 2, 3, 4, 6, true}, "slot A freed");
    }
    {
        SCOPED_TRACE("standing but stale: only the number");
        ParseMessage parser;
        // Also preset: a stale standing text leaves the fall flag and the heard number alone and
        // sets only GetVanguardNumber.
        parser.vanguardFallDown = true;
        Hear(parser, FromMate("s5T012.21VSA2B3C4D6N"));
        EXPECT_EQ(parser.GetVanguardNumber(), 5);
        EXPECT_EQ(parser.GetVanguardNumberByHear(), 0);
        EXPECT_TRUE(parser.vanguardFallDown);
        ExpectSlots(parser, kUntouched, "stale");
    }
}

TEST(TeamMessage, StandingVanguardExpiresAfterAHundredMessages)
{
    ParseMessage parser;
    Hear(parser, FromMate("s5T012.31VSANBNCNDNY"));
    ASSERT_TRUE(parser.GetIsVanguardStand());
    // Set by hand so its own expiry can be checked alongside the vanguard's.
    parser.SetIsViceVanguard_1Stand(true);
    // Stamp 0.00 makes each goalie text stale, so none writes a slot, yet each still counts:
    // standing survives 100 of them and ends at the 101st, which also resets the count to 0.
    for (int i = 0; i < 100; ++i)
        Hear(parser, FromMate("s1T000.00GSANBNCNDNY"));
    EXPECT_TRUE(parser.GetIsVanguardStand());
    Hear(parser, FromMate("s1T000.00GSANBNCNDNY"));
    EXPECT_FALSE(parser.GetIsVanguardStand());
    EXPECT_EQ(parser.vanguardStandHearCount, 0);
    // The vice-vanguard counter ran out one message earlier (it counts the first too).
    EXPECT_FALSE(parser.GetIsViceVanguard_1Stand());
    EXPECT_EQ(parser.hearCount, 1);
}

TEST(TeamMessage, ShortTextsDecodeOnlyWhatTheyHold)
{
    struct Case {
        const char* text;
        bool longDelay;
        int vanguard;
        Slots slots;
    };
    // The texts are cut at growing lengths. A stamp is used only when complete, so 12.2 yields
    // nothing. The sender becomes vanguard once a V follows the stamp. A slot is written only once
    // its holder follows. A complete text without the final flag leaves the turn flag true.
    const Case cases[] = {
        {"", false, 0, kUntouched},
        {"s", false, 0, kUntouched},
        {"s1T", false, 0, kUntouched},
        {"s1T012.2", false, 0, kUntouched},              // stamp cut short: nothing decoded
        {"s1T012.29", true, 0, kUntouched},
        {"s7T012.29V", true, 7, kUntouched},
        {"s7T012.31VSA", false, 7, kUntouched},          // holder missing: slot A unchanged
        {"s7T012.31VSA4B", false, 7, {true, false, false, false, 4, 0, 0, 0, true}},
        {"s1T012.31GSA3BNC7DN", false, 0, {true, false, true, false, 3, 0, 7, 0, true}}, // no flag
    };
    for (const Case& c : cases) {
        ParseMessage parser;
        parser.longHearDelay = false;
        // An empty hear part sets the hearer's time to 12.34 without decoding anything.
        Hear(parser, "");
        parser.ParseHearInfo(c.text);
        EXPECT_EQ(parser.longHearDelay, c.longDelay) << '"' << c.text << '"';
        EXPECT_EQ(parser.GetVanguardNumber(), c.vanguard) << '"' << c.text << '"';
        ExpectSlots(parser, c.slots, std::string("\"") + c.text + "\"");
        // hearCount is 1 in every case, the empty text included, so each ParseHearInfo call counts
        // whatever the text holds.
        EXPECT_EQ(parser.hearCount, 1);
    }
}

TEST(Hearing, ItemsOfTeamMatesAreRecorded)
{
    ParseMessage parser;
    // A label-less item with a negative direction; the direction is kept as text, the hear time as
    // a number.
    Hear(parser, "(hear 12.34 -31.25 s1T012.31GSA3BNCNDNY)");
    ASSERT_EQ(parser.heardMessages.size(), 1u);
    EXPECT_FLOAT_EQ(parser.heardMessages[0].hearTime, 12.34f);
    EXPECT_EQ(parser.heardMessages[0].direction, "-31.25");
    EXPECT_EQ(parser.heardMessages[0].message, "s1T012.31GSA3BNCNDNY");
    // hearIndex advances once per decoded text and restarts when the stored list is cleared.
    EXPECT_EQ(parser.hearIndex, 1);
    EXPECT_TRUE(parser.GetWhetherPositionAStand());

    // Cleared with the next message; the decoded fields stay.
    Hear(parser, "");
    EXPECT_TRUE(parser.heardMessages.empty());
    EXPECT_EQ(parser.hearIndex, 0);
    EXPECT_TRUE(parser.GetWhetherPositionAStand());
}

TEST(Hearing, OwnEchoChangesOnlyTheLateFlag)
{
    // Direction self marks the player's own text, with or without a label: only the late flag
    // follows its 12.29 stamp, and nothing is stored, counted or decoded.
    for (const char* item : {"(hear 12.34 self s4T012.29VSA1B2C3D5N)", "(hear QOR3D 12.34 self s4T012.29VSA1B2C3D5N)"}) {
        ParseMessage parser;
        Hear(parser, item);
        EXPECT_TRUE(parser.longHearDelay) << item;
        EXPECT_TRUE(parser.heardMessages.empty()) << item;
        EXPECT_EQ(parser.GetVanguardNumber(), 0) << item;
        EXPECT_EQ(parser.hearCount, 0) << item;
        EXPECT_EQ(parser.hearIndex, 0) << item;
        ExpectSlots(parser, kUntouched, item);
    }
}

TEST(Hearing, LabelledItemsAreCheckedAgainstTheOwnTeam)
{
    struct Case {
        const char* item;
        bool decoded;
    };
    // Only the exact label QOR3D is decoded. A longer, shorter, different or digit-leading label
    // drops the item. A self echo under another label does not even set the late flag.
    const Case cases[] = {
        {"(hear QOR3D 12.34 91.56 s1T012.31GSA3BNCNDNN)", true},
        {"(hear QOR3D 12.34 -0.64 s1T012.31GSA3BNCNDNN)(GYR (n torso) (rt 4 5 6))", true},
        {"(hear OTHER 12.34 -0.64 s1T012.31GSA3BNCNDNN)", false},
        {"(hear QOR3DX 12.34 -0.64 s1T012.31GSA3BNCNDNN)", false},
        {"(hear QOR 12.34 -0.64 s1T012.31GSA3BNCNDNN)", false},
        {"(hear 3D 12.34 -0.64 s1T012.31GSA3BNCNDNN)", false}, // a label beginning with a digit
        {"(hear OTHER 12.34 self s1T012.29GSA3BNCNDNN)", false},
    };
    for (const Case& c : cases) {
        ParseMessage parser;
        Hear(parser, c.item);
        EXPECT_EQ(parser.GetWhetherPositionAStand(), c.decoded) << c.item;
        EXPECT_EQ(parser.heardMessages.size(), c.decoded ? 1u : 0u) << c.item;
        EXPECT_FALSE(parser.longHearDelay) << c.item;
        if (c.decoded) {
            EXPECT_FLOAT_EQ(parser.heardMessages[0].hearTime, 12.34f) << c.item;
            EXPECT_EQ(parser.heardMessages[0].message, "s1T012.31GSA3BNCNDNN") << c.item;
        }
    }
    ParseMessage parser;
    Hear(parser, cases[1].item);
    EXPECT_FLOAT_EQ(parser.GetGYR().z, 6); // the item after the hear item is still read
}

TEST(Hearing, SeveralItemsAreHandledInTurn)
{
    ParseMessage parser;
    // Both items are stored and decoded in order, so sender 2's holder 5 and Y flag overwrite
    // sender 1's 3 and N.
    Hear(parser, FromMate("s1T012.31GSA3BNCNDNN") + FromMate("s2T012.31GSA5BNCNDNY"));
    EXPECT_EQ(parser.heardMessages.size(), 2u);
    EXPECT_EQ(parser.GetPositionANumberByHear(), 5);
    EXPECT_TRUE(parser.WhetherCanTurnToOpponentGoal());
    EXPECT_EQ(parser.hearIndex, 2);
}

TEST(Hearing, DecodeIndexWrapsAfterNineteen)
{
    ParseMessage parser;
    // Called directly, with no message clearing the list; the twentieth call brings hearIndex from
    // 19 back to 0.
    for (int i = 0; i < 19; ++i)
        parser.ParseHearInfo("s1T000.00GSANBNCNDNY");
    EXPECT_EQ(parser.hearIndex, 19);
    parser.ParseHearInfo("s1T000.00GSANBNCNDNY");
    EXPECT_EQ(parser.hearIndex, 0);
}

// A team-mate sighting with only the head set; every mate gets phi -1.
PlayerVisionInfo Mate(int number, float distance, float theta)
{
    PlayerVisionInfo info;
    info.number = number;
    info.head.distance = distance;
    info.head.theta = theta;
    info.head.phi = -1;
    return info;
}

TEST(VanguardByVision, NearestHeadToTheBall)
{
    struct Case {
        const char* name;
        bool ballSeen;
        std::vector<PlayerVisionInfo> mates;
        int expected;
    };
    // When seen, the ball sits at distance 4, theta 10. In the equal case, mates 3 (theta 14) and
    // 6 (theta 6) are equally far from it, so the lower number wins. A mate 110 m away is never
    // picked. With the ball unseen, the mates' own head distances decide, 2 beating 9. The return
    // value tells whether the ball entry was present.
    const Case cases[] = {
        {"no team-mates: unchanged", true, {}, 7},
        {"nearest wins", true, {Mate(2, 6, 40), Mate(5, 4, 12), Mate(9, 8, -30)}, 5},
        {"equal distance: lower number", true, {Mate(3, 4, 14), Mate(6, 4, 6)}, 3},
        {"100 m or more: never", true, {Mate(4, 110, 10)}, 7},
        {"ball unseen: own head distance decides", false, {Mate(8, 9, 10), Mate(4, 2, -80)}, 4},
    };
    for (const Case& c : cases) {
        ParseMessage parser;
        // Preset so cases that pick no mate show it left unchanged.
        parser.vanguardNumber = 7;
        if (c.ballSeen) {
            VisionSense& ball = parser.visionSenseMap[VO_BALL];
            ball.distance = 4;
            ball.theta = 10;
            ball.phi = -8;
            ball.valid = true;
        }
        // Mate number n is stored under key VO_PTM1 + n - 1.
        for (const PlayerVisionInfo& mate : c.mates)
            parser.teammateVisionMap[static_cast<VisionObject>(VO_PTM1 + mate.number - 1)] = mate;
        EXPECT_EQ(parser.ParsevanguardNum(), c.ballSeen) << c.name;
        EXPECT_EQ(parser.GetVanguardNumber(), c.expected) << c.name;
    }
}

TEST(VanguardByVision, EntriesLeftByLookupsTakePart)
{
    ParseMessage parser;
    // operator[] inserts default entries: the default ball counts as seen, and the empty mate
    // entry, number 0, is picked over the preset 7.
    parser.visionSenseMap[VO_BALL]; // an empty entry still counts as present
    parser.teammateVisionMap[VO_PTM6];
    parser.vanguardNumber = 7;
    EXPECT_TRUE(parser.ParsevanguardNum());
    EXPECT_EQ(parser.GetVanguardNumber(), 0);
}

} // namespace
