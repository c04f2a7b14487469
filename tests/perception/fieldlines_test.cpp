/*
 * Tests how ParseMessage names field lines from one vision block. ParseBlock wraps items built by
 * Landmark and Line into a message with a game clock and a head pitch, and the tests read back
 * fieldLineMap, rawLineRecords and visionSenseMap. A segment with an end point at a sighted corner
 * flag is named by where its other end lies, and a segment passing a goal post can name that goal
 * line. A named segment's raw record gets seenTime 0, so segments parsed while the clock reads 0
 * count as already named. Other tests pin the match limits, which match wins, the segment cap and
 * ground distances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "perception/parsemessage.h"

namespace {

// phi defaults to -2, which differs from the phi 0 that the empty entries left by the name lookups
// carry.
std::string Landmark(const char* name, float distance, float theta, float phi = -2)
{
    std::ostringstream text;
    text << "(" << name << " (pol " << distance << " " << theta << " " << phi << "))";
    return text.str();
}

// Both end points get phi -3; GroundDistancesUseTheHeadPitch depends on that value.
std::string Line(float d1, float t1, float d2, float t2)
{
    std::ostringstream text;
    text << "(L (pol " << d1 << " " << t1 << " -3) (pol " << d2 << " " << t2 << " -3))";
    return text.str();
}

// A segment that ends near no landmark of these tests.
const std::string kStraySegment = Line(2, -60, 2.5, -55);

// One vision block at game time 5 (line segments stamped at time 0 count as named).
void ParseBlock(ParseMessage& parser, const std::vector<std::string>& items, const char* time = "5.00")
{
    // The clock value becomes each segment's seenTime, and hj2 at 0 keeps the head pitch at zero.
    std::string message = std::string("(GS (t ") + time + ") (pm PlayOn))(See";
    for (const std::string& item : items)
        message += " " + item;
    message += ")(HJ (n hj2) (ax 0))";
    parser.ParseMsg(message);
}

bool Named(const ParseMessage& parser, VisionObject line)
{
    // find adds no entry, unlike operator[]; entries the parser created for its lookups exist but
    // stay invalid.
    const auto it = parser.fieldLineMap.find(line);
    return it != parser.fieldLineMap.end() && it->second.valid;
}

TEST(FieldLines, CornerFlagNamesTheLineByTheOtherEndPoint)
{
    // At F1R a larger other-end theta gives VO_SLINE_P, otherwise VO_GLINE_R. At F2R a larger one
    // gives VO_GLINE_R, otherwise VO_SLINE_N. At F1L a larger one gives VO_GLINE_L, otherwise
    // VO_SLINE_P. At F2L a smaller one gives VO_GLINE_L, otherwise VO_SLINE_N. An equal theta
    // names a goal line only at F1R.
    struct Case { const char* flag; float flagTheta; float otherTheta; VisionObject line; };
    const Case cases[] = {
        {"F1R", 10, 40, VO_SLINE_P},  {"F1R", 10, -20, VO_GLINE_R}, {"F1R", 10, 10, VO_GLINE_R},
        {"F2R", -10, 20, VO_GLINE_R}, {"F2R", -10, -40, VO_SLINE_N}, {"F2R", -10, -10, VO_SLINE_N},
        {"F1L", 10, 40, VO_GLINE_L},  {"F1L", 10, -20, VO_SLINE_P}, {"F1L", 10, 10, VO_SLINE_P},
        {"F2L", -10, -40, VO_GLINE_L}, {"F2L", -10, 20, VO_SLINE_N}, {"F2L", -10, -10, VO_SLINE_N},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " other end at " + std::to_string(c.otherTheta));
        // End point 1 at the flag ...
        ParseMessage first;
        // The end point sits 0.05 farther and 0.1 degree off the flag, inside the match limits;
        // kStraySegment supplies the second segment that naming needs.
        ParseBlock(first, {Landmark(c.flag, 5, c.flagTheta), Line(5.05f, c.flagTheta + 0.1f, 7, c.otherTheta),
                           kStraySegment});
        EXPECT_TRUE(Named(first, c.line));
        // The named line copies the segment's own end-point values, not the flag's.
        EXPECT_FLOAT_EQ(first.fieldLineMap[c.line].distance1, 5.05f);
        EXPECT_FLOAT_EQ(first.fieldLineMap[c.line].seenTime, 5);
        EXPECT_EQ(first.rawLineRecords[0].seenTime, 0.0f); // marked as named
        // The stray segment keeps the block's time 5 because nothing matched it.
        EXPECT_FLOAT_EQ(first.rawLineRecords[1].seenTime, 5);
        // ... or end point 2 at the flag.
        ParseMessage second;
        ParseBlock(second, {Landmark(c.flag, 5, c.flagTheta), kStraySegment,
                            Line(7, c.otherTheta, 4.95f, c.flagTheta - 0.1f)});
        EXPECT_TRUE(Named(second, c.line));
        EXPECT_FLOAT_EQ(second.fieldLineMap[c.line].distance2, 4.95f);
    }
}

TEST(FieldLines, EndPointMatchLimitsAreStrict)
{
    struct Case { float distance; float theta; bool named; };
    // With the flag at (5, 10), a distance offset of 0.12 passes and 0.14 fails on both sides, and
    // a theta offset of 0.29 passes and 0.31 fails, so the limits lie between those values.
    const Case cases[] = {
        {5.12f, 10.29f, true}, {5.14f, 10, false}, {4.86f, 10, false},
        {5, 10.31f, false},    {5, 9.69f, false},
    };
    for (const Case& c : cases) {
        ParseMessage parser;
        ParseBlock(parser, {Landmark("F1R", 5, 10), Line(c.distance, c.theta, 7, 40), kStraySegment});
        EXPECT_EQ(Named(parser, VO_SLINE_P), c.named) << c.distance << " " << c.theta;
    }
}

TEST(FieldLines, NothingIsNamedWithFewerThanTwoSegments)
{
    ParseMessage parser;
    // With a single segment, naming is skipped even though that segment ends at F1R.
    ParseBlock(parser, {Landmark("F1R", 5, 10), Line(5, 10, 7, 40)});
    EXPECT_TRUE(parser.fieldLineMap.empty());
    EXPECT_EQ(parser.visionSenseMap.size(), 1u); // no lookups were made
}

TEST(FieldLines, UnsightedFlagsNameNothing)
{
    ParseMessage parser;
    // Two segments and no landmarks, so every lookup finds nothing.
    ParseBlock(parser, {Line(5, 10, 7, 40), Line(5, 10, 7, -20)});
    for (VisionObject line : {VO_GLINE_L, VO_GLINE_R, VO_SLINE_P, VO_SLINE_N})
        EXPECT_FALSE(Named(parser, line));
    // The lookups leave default entries for every corner flag and both goal lines.
    for (VisionObject flag : {VO_F1L, VO_F2L, VO_F1R, VO_F2R}) {
        ASSERT_EQ(parser.visionSenseMap.count(flag), 1u);
        EXPECT_FALSE(parser.visionSenseMap.at(flag).valid);
        EXPECT_EQ(parser.visionSenseMap.at(flag).phi, 0.0f);
    }
    // Both goal lines get entries from the failed searches, but VO_SLINE_P gets none.
    EXPECT_EQ(parser.fieldLineMap.count(VO_GLINE_R), 1u);
    EXPECT_EQ(parser.fieldLineMap.count(VO_GLINE_L), 1u);
    EXPECT_EQ(parser.fieldLineMap.count(VO_SLINE_P), 0u);
}

TEST(FieldLines, FirstFlagReplacesOtherFlagsKeepTheFirstMatch)
{
    ParseMessage atF1R;
    // Both segments start at F1R; distance2 9 shows the later one replaced the earlier, and its
    // record is the one marked.
    ParseBlock(atF1R, {Landmark("F1R", 5, 10), Line(5, 10, 7, 40), Line(5.1f, 10.1f, 9, 50)});
    EXPECT_FLOAT_EQ(atF1R.fieldLineMap[VO_SLINE_P].distance2, 9);
    EXPECT_EQ(atF1R.rawLineRecords[1].seenTime, 0.0f);

    ParseMessage atF2R;
    // At F2R the same layout keeps the first match (distance2 7) and leaves the second segment's
    // record at time 5.
    ParseBlock(atF2R, {Landmark("F2R", 5, -10), Line(5, -10, 7, -40), Line(5.1f, -10.1f, 9, -50)});
    EXPECT_FLOAT_EQ(atF2R.fieldLineMap[VO_SLINE_N].distance2, 7);
    EXPECT_FLOAT_EQ(atF2R.rawLineRecords[1].seenTime, 5); // left unnamed
}

// A segment from (4, 30) to (4, -30) passes through (4 cos 30, 0) = (3.4641, 0).
const std::string kSegmentThroughPost = Line(4, 30, 4, -30);

TEST(FieldLines, GoalLineFromTheNearerPost)
{
    struct Case {
        const char* name;
        std::vector<std::string> posts;
        VisionObject line;
        bool named;
    };
    // A post counts only if it is the nearer sighted post of its goal and lies on a segment. With
    // equal distances neither post is used, and G2L at 2.5 lies short of the crossing point at
    // 3.4641.
    const Case cases[] = {
        {"only G2R", {Landmark("G2R", 3.4641f, 0, 1)}, VO_GLINE_R, true},
        {"G1R nearer", {Landmark("G1R", 3.4641f, 0, 1), Landmark("G2R", 6, 5, 1)}, VO_GLINE_R, true},
        {"G2R nearer", {Landmark("G1R", 6, 5, 1), Landmark("G2R", 3.4641f, 0, 1)}, VO_GLINE_R, true},
        {"farther post on the line is not used",
         {Landmark("G1R", 2, 0, 1), Landmark("G2R", 3.4641f, 0, 1)}, VO_GLINE_R, false},
        {"posts at equal distance", {Landmark("G1R", 3.4641f, 0, 1), Landmark("G2R", 3.4641f, 20, 1)},
         VO_GLINE_R, false},
        {"only G1L", {Landmark("G1L", 3.4641f, 0, 1)}, VO_GLINE_L, true},
        {"post off the segment", {Landmark("G2L", 2.5f, 0, 1)}, VO_GLINE_L, false},
    };
    for (const Case& c : cases) {
        ParseMessage parser;
        std::vector<std::string> items = c.posts;
        // Index 0 matches no post, so the named record is index 1, not the first segment.
        items.push_back(Line(10, 50, 12, 60)); // passes no post
        // The same segment twice, at indices 1 and 2; only index 1 should get seenTime 0.
        items.push_back(kSegmentThroughPost);
        items.push_back(kSegmentThroughPost);
        ParseBlock(parser, items);
        EXPECT_EQ(Named(parser, c.line), c.named) << c.name;
        if (c.named) {
            EXPECT_FLOAT_EQ(parser.rawLineRecords[0].seenTime, 5) << c.name;
            EXPECT_EQ(parser.rawLineRecords[1].seenTime, 0.0f) << c.name;
            EXPECT_FLOAT_EQ(parser.rawLineRecords[2].seenTime, 5) << c.name << ": only the first is named";
        }
    }
}

TEST(FieldLines, PostsAreNotConsultedOnceTheCornerNamedTheGoalLine)
{
    ParseMessage parser;
    // F2R with the other end at a larger theta names VO_GLINE_R from the corner, and distance1 5
    // shows that corner segment was used, not the one through G2R.
    ParseBlock(parser, {Landmark("F2R", 5, -10), Landmark("G2R", 3.4641f, 0, 1), Line(5, -10, 7, 20),
                        kSegmentThroughPost});
    EXPECT_TRUE(Named(parser, VO_GLINE_R));
    EXPECT_FLOAT_EQ(parser.fieldLineMap[VO_GLINE_R].distance1, 5);
    // G2R is in the map only because it was sighted; no G1R entry means the right posts were never
    // looked up.
    EXPECT_EQ(parser.visionSenseMap.count(VO_G1R), 0u);
    EXPECT_EQ(parser.visionSenseMap.count(VO_G1L), 1u); // the left goal line was still looked for
    EXPECT_EQ(parser.visionSenseMap.count(VO_G2L), 1u);
}

TEST(FieldLines, SegmentsNamedAtACornerAreNotReconsidered)
{
    ParseMessage parser;
    // The segment ends at F1R (the side line) and also runs through G2R.
    ParseBlock(parser, {Landmark("F1R", 4, -30), Landmark("G2R", 3.4641f, 0, 1), Line(4, 30, 4, -30),
                        kStraySegment});
    // F1R at (4, -30) matches end point 2 and the other end's theta 30 is larger, giving
    // VO_SLINE_P. That segment then does not name the goal line, although it passes G2R.
    EXPECT_TRUE(Named(parser, VO_SLINE_P));
    EXPECT_FALSE(Named(parser, VO_GLINE_R));
}

TEST(FieldLines, SegmentsBeyondTheTwentyFirstAreDropped)
{
    ParseMessage parser;
    std::vector<std::string> items;
    // Segment i has distance1 1 + i, so the 21st (i = 20) has 21.
    for (int i = 0; i < 22; ++i)
        items.push_back(Line(1.0f + i, 1, 2.0f + i, 2));
    items.push_back(Landmark("B", 3, 4, -5));
    ParseBlock(parser, items);
    // Index 20 still holds the 21st segment, so the 22nd did not overwrite it, and the ball item
    // after the overflow still parses.
    EXPECT_FLOAT_EQ(parser.rawLineRecords[20].distance1, 21);
    EXPECT_FLOAT_EQ(parser.GetVisionPolarCoordinate(VO_BALL).distance, 3);
}

TEST(FieldLines, SegmentsSeenWhileTheClockIsAtZeroCountAsNamed)
{
    ParseMessage parser;
    // Same layout as a named case, but at clock 0.00 every segment's seenTime is already 0.
    ParseBlock(parser, {Landmark("F1R", 5, 10), Line(5, 10, 7, 40), kStraySegment}, "0.00");
    EXPECT_FALSE(Named(parser, VO_SLINE_P));
}

TEST(FieldLines, GroundDistancesUseTheHeadPitch)
{
    ParseMessage parser;
    // F1R is seen at phi -20, then a separate message sets the head pitch to 10 degrees; the
    // earlier block's sightings stay available.
    ParseBlock(parser, {Landmark("F1R", 5, 10, -20), Line(5, 10, 7, 40), kStraySegment});
    std::string pitch = "(HJ (n hj2) (ax 10))";
    parser.ParseMsg(pitch);
    // Ground distance is distance times the cosine of phi plus the pitch. F1R gives -20 + 10 = -10
    // and the line ends give -3 + 10 = 7; the cosine is the same for either sign.
    EXPECT_NEAR(parser.getMyDistanceflag(VO_F1R), 5 * std::cos(10 * M_PI / 180), 1e-5);
    EXPECT_NEAR(parser.getMyDistanceLine(VO_SLINE_P, 1), 5 * std::cos(-7 * M_PI / 180), 1e-5);
    EXPECT_NEAR(parser.getMyDistanceLine(VO_SLINE_P, 2), 7 * std::cos(-7 * M_PI / 180), 1e-5);
    // End-point index 3 is neither 1 nor 2 and gives 0.
    EXPECT_EQ(parser.getMyDistanceLine(VO_SLINE_P, 3), 0.0f);
}

} // namespace
