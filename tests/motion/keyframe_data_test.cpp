// The key-frame data: fixed records, the mirror rule, joint ranges from the
// robot fact sheet, and the form of the recorded stand-up texts.
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "keyframe_support.h"
#include "motion/posetables.h"
#include "motion/standbackup.h"
#include "support/fixtures_path.h"

using namespace keyframe;

namespace {

// Inclusive bounds for one effector, compared with EXPECT_GE and EXPECT_LE; lo and hi keep the
// order in which the table cell lists them.
struct Range {
    double lo;
    double hi;
};

// Joint ranges by effector, read from the robot fact sheet's joint table.
std::map<std::string, Range> JointRanges()
{
    // If the file cannot be opened, the first getline fails and an empty map is returned, which
    // the 22-entry assertion in EveryPoseLiesInsideTheJointRanges then reports.
    std::ifstream in(FixtureDir() + "/robot-model.md");
    std::map<std::string, Range> ranges;
    std::string line;
    // Works on its own copy and rewrites two multi-byte sequences: the one whose third byte is
    // '\x92' becomes "-" and the other becomes a space, so that stream extraction can read a cell
    // as two plain numbers.
    auto clean = [](std::string s) {
        for (const std::string& from : {std::string("\xE2\x88\x92"), std::string("\xE2\x80\xA6")}) {
            size_t p;
            // find starts again from the front after each replacement; each replacement puts one
            // byte in place of three, so the loop ends once no occurrence is left.
            while ((p = s.find(from)) != std::string::npos)
                s.replace(p, from.size(), from[2] == '\x92' ? "-" : " ");
        }
        return s;
    };
    // Only rows opening with "| hj", "| ra", "| la" or "| rl" are read; header, separator and
    // prose lines fail that four-character compare and are skipped.
    while (std::getline(in, line)) {
        if (line.compare(0, 4, "| hj") != 0 && line.compare(0, 4, "| ra") != 0 && line.compare(0, 4, "| la") != 0 &&
            line.compare(0, 4, "| rl") != 0)
            continue;
        // Splitting on '|' yields an empty cell before the leading bar, so cells[1] is the first
        // column, cells[2] the effector column, and cells[5] and cells[6] the right and left range
        // columns.
        std::vector<std::string> cells;
        std::stringstream row(line);
        std::string cell;
        while (std::getline(row, cell, '|'))
            cells.push_back(cell);
        // Rows too short to hold cells[6] are dropped before any of the cells below is indexed.
        if (cells.size() < 7)
            continue;
        // The effector cell reads as "right / left"; a cell with one name leaves slash and left
        // empty, e.g. " he1 " gives right "he1".
        std::stringstream effectors(cells[2]);
        std::string right, slash, left;
        effectors >> right >> slash >> left;
        // Both ranges start at {0, 0}; the right entry is stored whether or not its cell parsed,
        // holding 0 for any number extraction failed on, while the left entry is stored only when
        // a second name exists and both of its numbers were read.
        Range r{}, l{};
        std::stringstream(clean(cells[5])) >> r.lo >> r.hi;
        ranges[right] = r;
        if (!left.empty() && std::stringstream(clean(cells[6])) >> l.lo >> l.hi)
            ranges[left] = l;
    }
    // A later row with the same effector name overwrites the earlier entry, so the map holds one
    // range per name.
    return ranges;
}

// One named key-frame array and the number of records the decimal check reads from it; count is
// written by hand and must not exceed the array's real length.
struct Table {
    const char* name;
    const Angle* records;
    int count;
};

// Seventeen arrays; the counts agree with the indices used elsewhere, e.g. aStandUpBackward holds
// records 0 to 10, which both kPoses and the back stand-up schedule reach.
const Table kTables[] = {
    {"aStartWalk", aStartWalk, 6}, {"splits", splits, 6},
    {"preventFallDown_FORWARD", preventFallDown_FORWARD, 7}, {"preventFallDown_BACK", preventFallDown_BACK, 7},
    {"aStandUpForward", aStandUpForward, 10}, {"aStandUpBackward", aStandUpBackward, 11},
    {"rightFootShootBall", rightFootShootBall, 7}, {"leftFootShootBall", leftFootShootBall, 7},
    {"frontPass1", frontPass1, 8}, {"horizPass", horizPass, 3}, {"leftFrontPass", leftFrontPass, 8},
    {"rightFrontPass", rightFrontPass, 8}, {"leftFrontPass_LessStrength", leftFrontPass_LessStrength, 8},
    {"rightFrontPass_LessStrength", rightFrontPass_LessStrength, 8},
    {"aStandUpBackward_old", aStandUpBackward_old, 10}, {"slideTackleData", slideTackleData, 4},
    {"backPass", backPass, 3},
};

// Pose records in degrees (the others are speeds or offsets).
const std::vector<std::pair<const Angle*, std::vector<int>>> kPoses = {
    {aStartWalk, {0, 1, 2, 3, 4, 5}}, {splits, {0, 1, 4, 5}}, {preventFallDown_FORWARD, {0, 1, 3}},
    {preventFallDown_BACK, {0, 1, 2, 4, 5, 6}}, {aStandUpForward, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {aStandUpBackward, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}, {rightFootShootBall, {0, 1, 2, 3}},
    {leftFootShootBall, {0, 1, 2, 3}}, {aStandUpBackward_old, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {slideTackleData, {0, 1, 2, 3}},
};

// Starts from a default-constructed Angle and sets only the listed slots through pointers to
// member, so an expected record names just its non-default slots; a slot named twice keeps the
// later value.
Angle Record(std::initializer_list<std::pair<float Angle::*, float>> fields)
{
    Angle a;
    for (const auto& f : fields)
        a.*f.first = f.second;
    return a;
}

// Compares every slot in kJoints with exact equality; the expected values pass through Record as
// float, and any slot Record did not set must hold its default.
void ExpectRecord(const Angle& got, const Angle& want, const std::string& what)
{
    for (const Joint& j : kJoints)
        EXPECT_EQ(got.*j.slot, want.*j.slot) << what << " " << j.effector;
}

// Pins whole records other code relies on: aStartWalk[1] is the standing pose the schedules are
// compared against, and preventFallDown_FORWARD [4] to [6] are the records DealFallingDown
// replays.
TEST(KeyFrameDataTest, FixedRecordsHoldTheirValues)
{
    ExpectRecord(aStartWalk[1], Record({{&Angle::rarm1, -70}, {&Angle::rarm4, 30}, {&Angle::rleg3, 25.84f},
                                        {&Angle::rleg4, -66.05f}, {&Angle::rleg5, 40.21f}, {&Angle::larm1, -70},
                                        {&Angle::larm4, -30}, {&Angle::lleg3, 25.84f}, {&Angle::lleg4, -66.05f},
                                        {&Angle::lleg5, 40.21f}}), "aStartWalk[1]");
    ExpectRecord(aStandUpBackward[10],
                 Record({{&Angle::rarm1, -90}, {&Angle::rarm3, 90}, {&Angle::rarm4, 30}, {&Angle::rleg3, 44.95f},
                         {&Angle::rleg4, -81.79f}, {&Angle::rleg5, 46.82f}, {&Angle::head2, -42},
                         {&Angle::larm1, -90}, {&Angle::larm3, -90}, {&Angle::larm4, -30}, {&Angle::lleg3, 44.95f},
                         {&Angle::lleg4, -81.79f}, {&Angle::lleg5, 46.82f}}), "aStandUpBackward[10]");
    ExpectRecord(preventFallDown_FORWARD[2],
                 Record({{&Angle::rarm1, -1}, {&Angle::rleg1, -2}, {&Angle::rleg3, 6}, {&Angle::rleg4, -4},
                         {&Angle::larm1, -1}, {&Angle::lleg1, -2}, {&Angle::lleg3, 6}, {&Angle::lleg4, -4}}),
                 "preventFallDown_FORWARD[2]");
    // Records [4] and [5] each move one arm only, rarm2 -40 and larm2 40, which is why the mirror
    // test leaves them out.
    ExpectRecord(preventFallDown_FORWARD[4], Record({{&Angle::rarm2, -40}}), "preventFallDown_FORWARD[4]");
    ExpectRecord(preventFallDown_FORWARD[5], Record({{&Angle::larm2, 40}}), "preventFallDown_FORWARD[5]");
    ExpectRecord(preventFallDown_FORWARD[6], Angle(), "preventFallDown_FORWARD[6]");
    ExpectRecord(preventFallDown_BACK[3], Angle(), "preventFallDown_BACK[3]");
    ExpectRecord(splits[2], Record({{&Angle::rleg3, -30}, {&Angle::rleg4, 30}, {&Angle::rleg5, -30},
                                    {&Angle::lleg3, -30}, {&Angle::lleg4, 30}, {&Angle::lleg5, -30}}), "splits[2]");
    ExpectRecord(splits[3], Record({{&Angle::rleg3, 30}, {&Angle::rleg4, -30}, {&Angle::rleg5, 1},
                                    {&Angle::lleg3, 30}, {&Angle::lleg4, -30}, {&Angle::lleg5, 1}}), "splits[3]");
    ExpectRecord(frontPass1[0], Record({{&Angle::rleg3, -30}, {&Angle::lleg3, 30}, {&Angle::lleg4, 30},
                                        {&Angle::lleg5, -30}}), "frontPass1[0]");
    ExpectRecord(horizPass[0], Record({{&Angle::rleg2, 0.3f}, {&Angle::lleg2, -0.3f}}), "horizPass[0]");
    // The four front-side pass tables open with an all-default record, in line with phase 0 adding
    // nothing in the pass-offset tests.
    for (const Angle* table : {leftFrontPass, rightFrontPass, leftFrontPass_LessStrength, rightFrontPass_LessStrength})
        ExpectRecord(table[0], Angle(), "front-side pass [0]");
    // All three backPass records are default, so adding any of them leaves a pose unchanged.
    for (int i = 0; i < 3; ++i)
        ExpectRecord(backPass[i], Angle(), "backPass");
    // These are the two records the mirror rule exempts: rleg1 0 against lleg1 -5, and rarm3 equal
    // to larm3 although arm3 otherwise mirrors with the opposite sign.
    EXPECT_EQ(aStartWalk[5].lleg1, -5);
    EXPECT_EQ(aStartWalk[5].rleg1, 0);
    EXPECT_FLOAT_EQ(preventFallDown_BACK[2].rarm3, -5.34f);
    EXPECT_FLOAT_EQ(preventFallDown_BACK[2].larm3, -5.34f);
}

TEST(KeyFrameDataTest, MirroredTablesMirrorLeftAndRightExceptTheTwoKeptRecords)
{
    // indices name the records expected to be symmetric; preventFallDown_FORWARD skips [4] and [5]
    // because each moves a single arm.
    struct Mirrored { const char* name; const Angle* records; std::vector<int> indices; };
    const Mirrored tables[] = {
        {"aStartWalk", aStartWalk, {0, 1, 2, 3, 4, 5}},
        {"splits", splits, {0, 1, 2, 3, 4, 5}},
        {"preventFallDown_FORWARD", preventFallDown_FORWARD, {0, 1, 2, 3, 6}},
        {"preventFallDown_BACK", preventFallDown_BACK, {0, 1, 2, 3, 4, 5, 6}},
        {"aStandUpForward", aStandUpForward, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"aStandUpBackward", aStandUpBackward, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"aStandUpBackward_old", aStandUpBackward_old, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    // right slot, left slot, +1 same value, -1 opposite
    struct Pair { float Angle::*right; float Angle::*left; int sign; const char* name; };
    // sign +1 means the left slot equals the right one, -1 that it is its negation; head slots are
    // not paired.
    const Pair pairs[] = {
        {&Angle::rarm1, &Angle::larm1, 1, "arm1"}, {&Angle::rarm2, &Angle::larm2, -1, "arm2"},
        {&Angle::rarm3, &Angle::larm3, -1, "arm3"}, {&Angle::rarm4, &Angle::larm4, -1, "arm4"},
        {&Angle::rleg1, &Angle::lleg1, 1, "leg1"}, {&Angle::rleg2, &Angle::lleg2, -1, "leg2"},
        {&Angle::rleg3, &Angle::lleg3, 1, "leg3"}, {&Angle::rleg4, &Angle::lleg4, 1, "leg4"},
        {&Angle::rleg5, &Angle::lleg5, 1, "leg5"}, {&Angle::rleg6, &Angle::lleg6, -1, "leg6"},
    };
    for (const Mirrored& t : tables)
        for (int i : t.indices)
            for (const Pair& p : pairs) {
                // Exactly two (table, record, joint) triples are exempt, and they are checked to
                // break the rule, so making either symmetric fails as well. Example: aStartWalk[5]
                // has right 0 against +1 × -5 = -5; preventFallDown_BACK[2] has -5.34 against -1 ×
                // -5.34 = 5.34.
                const bool kept = (t.records == aStartWalk && i == 5 && p.right == &Angle::rleg1) ||
                                  (t.records == preventFallDown_BACK && i == 2 && p.right == &Angle::rarm3);
                // Values are compared without tolerance; negating a float is exact, so mirrored
                // entries must be written with identical magnitudes.
                const float right = t.records[i].*p.right, left = t.records[i].*p.left;
                if (kept) {
                    EXPECT_NE(right, p.sign * left) << t.name << "[" << i << "] " << p.name;
                } else {
                    EXPECT_EQ(right, p.sign * left) << t.name << "[" << i << "] " << p.name;
                }
            }
}

TEST(KeyFrameDataTest, OneSidedTablesAreMirrorImagesOfEachOther)
{
    struct Pair { const Angle* a; const Angle* b; int count; const char* name; };
    // Each row pairs a with b record by record for count records; frontPass1 compares its first
    // four records with its last four, and slideTackleData compares [0] with [1] and [2] with [3].
    const Pair pairs[] = {
        {rightFootShootBall, leftFootShootBall, 7, "shoot"},
        {leftFrontPass, rightFrontPass, 8, "front-side pass"},
        {leftFrontPass_LessStrength, rightFrontPass_LessStrength, 8, "weaker front-side pass"},
        {frontPass1, frontPass1 + 4, 4, "front pass left/right foot"},
        {slideTackleData, slideTackleData + 1, 1, "slide tackle"},
        {slideTackleData + 2, slideTackleData + 3, 1, "slide tackle start"},
    };
    const std::pair<float Angle::*, float Angle::*> sides[] = {
        {&Angle::rarm1, &Angle::larm1}, {&Angle::rarm2, &Angle::larm2}, {&Angle::rarm3, &Angle::larm3},
        {&Angle::rarm4, &Angle::larm4}, {&Angle::rleg1, &Angle::lleg1}, {&Angle::rleg2, &Angle::lleg2},
        {&Angle::rleg3, &Angle::lleg3}, {&Angle::rleg4, &Angle::lleg4}, {&Angle::rleg5, &Angle::lleg5},
        {&Angle::rleg6, &Angle::lleg6}};
    // Signs follow sides in order and give the same rule as the previous test: arm1, leg1, leg3,
    // leg4 and leg5 keep their value, the other five flip.
    const int sign[] = {1, -1, -1, -1, 1, -1, 1, 1, 1, -1};
    for (const Pair& p : pairs)
        for (int i = 0; i < p.count; ++i) {
            for (int k = 0; k < 10; ++k) {
                // Both directions are checked, a's right against b's left and a's left against b's
                // right; e.g. a.rarm2 = 40 requires b.larm2 = -40, and a.larm2 = 10 requires
                // b.rarm2 = -10.
                EXPECT_EQ(p.a[i].*sides[k].first, sign[k] * (p.b[i].*sides[k].second)) << p.name << " " << i << " " << k;
                EXPECT_EQ(p.a[i].*sides[k].second, sign[k] * (p.b[i].*sides[k].first)) << p.name << " " << i << " " << k;
            }
            // head2 must be equal on both sides; head1 is not compared.
            EXPECT_EQ(p.a[i].head2, p.b[i].head2) << p.name;
        }
}

TEST(KeyFrameDataTest, EveryPoseLiesInsideTheJointRanges)
{
    const std::map<std::string, Range> ranges = JointRanges();
    // 22 distinct effector names are expected; a missing or unreadable file yields 0 and ends the
    // test here, before at() is reached.
    ASSERT_EQ(ranges.size(), 22u);
    // Spot checks that the range columns are read right then left, and that the minus sequence
    // became "-" so -45 parsed instead of failing.
    EXPECT_EQ(ranges.at("rle2").lo, -45);
    EXPECT_EQ(ranges.at("lle6").hi, 25);
    for (const auto& table : kPoses)
        for (int i : table.second)
            for (const Joint& j : kJoints) {
                const float v = table.first[i].*j.slot;
                // at() throws for an effector of kJoints that the parsed table lacks, and gtest
                // reports that as a failure of this test.
                const Range& r = ranges.at(j.effector);
                // Bounds are inclusive, so a pose exactly at a stop passes.
                EXPECT_GE(v, r.lo) << j.effector << " record " << i;
                EXPECT_LE(v, r.hi) << j.effector << " record " << i;
            }
}

TEST(KeyFrameDataTest, ValuesHaveAtMostTwoDecimals)
{
    for (const Table& t : kTables)
        for (int i = 0; i < t.count; ++i)
            for (const Joint& j : kJoints) {
                // Each float is widened to double and scaled by 100; lying within 1e-3 of an
                // integer means at most two decimals. Example: 25.84f is about 25.8400002, giving
                // 2584.00002, which passes, while 0.305 would give 30.5 and fail.
                const double v = t.records[i].*j.slot;
                // ASSERT ends the test at the first NaN or infinity, for which the rounding
                // comparison would mean nothing.
                ASSERT_TRUE(std::isfinite(v));
                EXPECT_NEAR(v * 100, std::round(v * 100), 1e-3) << t.name << "[" << i << "] " << j.effector;
            }
}

TEST(KeyFrameDataTest, StoredTextsHaveTheFixedForm)
{
    // These six effectors must read exactly "0" in every stored text.
    const std::vector<std::string> zero = {"he1", "he2", "rae2", "rae3", "lae2", "lae3"};
    // Optional minus, an integer part without leading zeros and an optional fraction ending in a
    // non-zero digit; "1.50", "01" and "5." do not match.
    const std::regex number("-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?");
    // Indices 0 to 55 are read, so the stored array must hold at least 56 texts.
    for (int e = 0; e < 56; ++e) {
        SCOPED_TRACE(e);
        const std::string& text = standBackUp[e];
        // The names and their order must equal kStoredOrder; the piece-by-piece walk below relies
        // on that order.
        EXPECT_EQ(Names(text), kStoredOrder);
        // pos always points at the start of the next piece; each piece must begin exactly there
        // with "(name " and ends at the next ')'.
        size_t pos = 0;
        for (const std::string& name : kStoredOrder) {
            const size_t close = text.find(')', pos);
            ASSERT_NE(close, std::string::npos);
            const std::string prefix = "(" + name + " ";
            ASSERT_EQ(text.compare(pos, prefix.size(), prefix), 0);
            // The value is everything between the prefix and the ')', so a stray space makes the
            // regex fail.
            const std::string value = text.substr(pos + prefix.size(), close - pos - prefix.size());
            EXPECT_TRUE(std::regex_match(value, number)) << value;
            // Counts significant digits: zeros before the first non-zero digit, also after a
            // decimal point, are skipped, then every digit counts. Example: "0.262393" gives 6,
            // "-7.85398" gives 6, "0" gives 0.
            int digits = 0;
            bool leading = true;
            for (char c : value)
                if (c >= '0' && c <= '9') {
                    if (c != '0')
                        leading = false;
                    if (!leading)
                        ++digits;
                }
            EXPECT_LE(digits, 6) << value;
            if (std::find(zero.begin(), zero.end(), name) != zero.end()) {
                EXPECT_EQ(value, "0") << name;
            }
            pos = close + 1;
        }
        // Nothing may follow the last piece; trailing text shows up as a mismatch here.
        EXPECT_EQ(pos, text.size());
    }
    // Three texts are pinned character for character; the others are held only to the form checked
    // above.
    EXPECT_EQ(standBackUp[0], "(he1 0)(he2 0)(rae1 5.23599)(rae2 0)(rae3 0)(rae4 0)(lae1 5.23599)(lae2 0)(lae3 0)(lae4 0)(rle1 0)(rle2 0)(rle3 5.81781)(rle4 0)(rle5 0)(rle6 0)(lle1 0)(lle2 0)(lle3 5.81776)(lle4 0)(lle5 0)(lle6 0)");
    EXPECT_EQ(standBackUp[15], "(he1 0)(he2 0)(rae1 0.262393)(rae2 0)(rae3 0)(rae4 0)(lae1 0.262393)(lae2 0)(lae3 0)(lae4 0)(rle1 -7.85398)(rle2 0.872665)(rle3 0.291906)(rle4 -11.3446)(rle5 -1.74533)(rle6 -2.18166)(lle1 -7.85398)(lle2 0.872665)(lle3 0.291034)(lle4 -11.3446)(lle5 -1.74533)(lle6 1.309)");
    EXPECT_EQ(standBackUp[35], "(he1 0)(he2 0)(rae1 -5.4708)(rae2 0)(rae3 0)(rae4 5.23599)(lae1 -5.4716)(lae2 0)(lae3 0)(lae4 -5.23599)(rle1 7.76672)(rle2 -0.869956)(rle3 -5.61667)(rle4 3.32712)(rle5 4.70808)(rle6 2.17589)(lle1 7.76644)(lle2 -0.870603)(lle3 -5.61766)(lle4 3.24927)(lle5 4.74846)(lle6 -1.30553)");
}

// Replays the sent texts from the pose the schedule reaches first, with the
// server's speed cap and joint stops (the arms press against theirs to push the
// torso up): the robot ends in a deep squat with the feet drawn under the body
// and the arms reaching forward, which the segment towards the crouch takes up.
TEST(KeyFrameDataTest, ReplayedStandUpFromTheBackEndsInASquatOverTheFeet)
{
    const std::map<std::string, Range> ranges = JointRanges();
    // Every piece value is clamped to ±6.1395 before it moves a joint.
    const double cap = 6.1395;
    std::map<std::string, double> angle;
    // The replay starts from aStandUpBackward[0], the record the back stand-up schedule moves to
    // in its first rows.
    for (const Joint& j : kJoints)
        angle[j.effector] = aStandUpBackward[0].*j.slot;
    // Texts 0 to 45 are replayed, the same ones StandingUpFromBack sends at t = 26 to 71.
    for (int e = 0; e <= 45; ++e)
        for (const Piece& p : Pieces(standBackUp[e])) {
            const double v = std::max(-cap, std::min(cap, p.value));
            const Range& r = ranges.at(p.name);
            double& a = angle[p.name];
            // Each piece advances its joint by value × 0.02 turned from radians into degrees, then
            // the sum is clamped into the joint's range; e.g. rae1 5.23599 adds about 6.0 degrees.
            // at() throws for a piece name the ranges lack.
            a = std::max(r.lo, std::min(r.hi, a + v * 0.02 * 180 / M_PI));
        }
    // The degree thresholds must hold on both sides; SCOPED_TRACE names the side in any failure.
    for (const char* side : {"r", "l"}) {
        SCOPED_TRACE(side);
        const std::string s = side;
        EXPECT_GT(angle[s + "le3"], 80) << "hips flexed";
        EXPECT_LT(angle[s + "le4"], -110) << "knees folded";
        EXPECT_GT(angle[s + "le5"], 60) << "ankles bent, feet flat under the body";
        EXPECT_GT(angle[s + "ae1"], -45) << "arms reaching forward";
    }
}

} // namespace
