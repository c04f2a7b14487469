// The parser on messages recorded from the server (see tests/fixtures/README.md).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "agent/agent.h"
#include "perception/parsemessage.h"
#include "support/fixtures_path.h"

namespace {

// Runs `check(message number, parser)` after each message of a capture.
void Replay(const std::string& file, ParseMessage& parser,
            const std::function<void(int, const ParseMessage&)>& check)
{
    // An ASSERT inside this helper returns only from Replay, and the calling test goes on. The
    // check sees the state built up over all messages so far and gets 1-based message numbers.
    const std::vector<std::string> messages = LoadFixture(file);
    ASSERT_FALSE(messages.empty()) << file;
    for (size_t i = 0; i < messages.size(); ++i) {
        std::string message = messages[i];
        parser.ParseMsg(message);
        check(static_cast<int>(i + 1), parser);
    }
}

// The own team name for the duration of a test.
class TeamNameScope
{
public:
    // Saves the global agent.teamName and installs the test's name; the tests below show kick-off
    // side and opponent classification follow it.
    explicit TeamNameScope(const std::string& name) : saved_(agent.teamName) { agent.teamName = name; }
    // Restores on scope exit, also when an ASSERT returns early, so later tests see the saved
    // name.
    ~TeamNameScope() { agent.teamName = saved_; }

private:
    std::string saved_;
};

// A foot force record the current message filled (absent ones are all zero).
bool Touching(const FRPerceptor& f)
{
    // Exact zero comparison works because absent records are all zero; any nonzero force or centre
    // component counts as contact.
    return f.force.x != 0 || f.force.y != 0 || f.force.z != 0 || f.centre.x != 0 || f.centre.y != 0 ||
           f.centre.z != 0;
}

bool Finite(const VisionSense& s)
{
    // Rejects NaN or infinity in any of the three polar values.
    return std::isfinite(s.distance) && std::isfinite(s.theta) && std::isfinite(s.phi);
}

TEST(Captures, EveryMessageParsesIntoAConsistentStore)
{
    // Every capture, falls and hearing included, must meet the same per-message rules.
    const char* const files[] = {
        "standing-left.txt", "standing-right.txt", "standing-left-with-opponent.txt", "hear.txt",
        "hear-self.txt",     "fall-forward.txt",   "fall-backward.txt",  "fall-side.txt",
        "modern-protocol.txt", "joint-response.txt", "joint-limits.txt",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        ParseMessage parser;
        // Starting at 0 lets the first message's game time be 0 but requires a positive server
        // time.
        float lastGameTime = 0;
        float lastServerTime = 0;
        int failures = 0;
        Replay(file, parser, [&](int n, const ParseMessage& p) {
            // Each message needs 22 joints and 2 foot records, a play mode, a strictly rising
            // server time, a never-falling game time and finite sensor values. Vision entries must
            // be either valid with positive distance, or invalid with phi 0 as the default entries
            // are.
            bool ok = p.jointSenseMap.size() == 22 && p.footForceMap.size() == 2 &&
                      p.GetCurrentGameMode() != PM_NONE && p.GetServerTime() > lastServerTime &&
                      p.GetGameTime() >= lastGameTime && std::isfinite(p.GetACC().z) &&
                      std::isfinite(p.GetGYR().x);
            // Joint angles must be finite and below 180 in magnitude.
            for (const auto& entry : p.jointSenseMap)
                ok = ok && std::isfinite(entry.second.angle) && std::fabs(entry.second.angle) < 180;
            // Sightings, or the empty entries the line naming's lookups leave.
            for (const auto& entry : p.visionSenseMap)
                ok = ok && Finite(entry.second) &&
                     (entry.second.valid ? entry.second.distance > 0 : entry.second.phi == 0);
            for (const auto& entry : p.teammateVisionMap)
                ok = ok && Finite(entry.second.head) && Finite(entry.second.rlowerarm);
            // Only distance1 and theta2 of each named line are checked for finiteness.
            for (const auto& entry : p.fieldLineMap)
                ok = ok && std::isfinite(entry.second.distance1) && std::isfinite(entry.second.theta2);
            // Only the first three failing messages of a file are reported.
            if (!ok && ++failures <= 3)
                ADD_FAILURE() << "message " << n;
            // Updated after the checks, so the next message is compared with this one.
            lastGameTime = p.GetGameTime();
            lastServerTime = p.GetServerTime();
        });
    }
}

// fromMessage counts from 1, as Replay does.
struct ModeChange {
    int fromMessage;
    TPlayMode mode;
};

// Checks that the play mode is `changes[k].mode` from message changes[k].fromMessage on.
void ExpectModes(const std::string& file, const std::vector<ModeChange>& changes)
{
    ParseMessage parser;
    int wrong = 0;
    Replay(file, parser, [&](int n, const ParseMessage& p) {
        // Starts from the first change and lets each later entry whose fromMessage has passed
        // override it, so changes must be non-empty and ordered. At message 100 of standing-left,
        // the entries from 1 and 63 apply, and the last one, PM_OUR_KICK_OFF, wins.
        TPlayMode expected = changes[0].mode;
        for (const ModeChange& change : changes)
            if (n >= change.fromMessage)
                expected = change.mode;
        // At most three mismatching messages per capture are reported.
        if (p.GetCurrentGameMode() != expected && ++wrong <= 3)
            ADD_FAILURE() << file << " message " << n << ": mode " << p.GetCurrentGameMode();
    });
}

TEST(Captures, PlayModesSideAndNumber)
{
    ExpectModes("standing-left.txt",
                {{1, PM_BEFORE_KICK_OFF}, {63, PM_OUR_KICK_OFF}, {153, PM_PLAY_ON}});
    ExpectModes("standing-left-with-opponent.txt",
                {{1, PM_BEFORE_KICK_OFF}, {72, PM_OUR_KICK_OFF}, {162, PM_PLAY_ON}});
    ExpectModes("hear.txt", {{1, PM_BEFORE_KICK_OFF}, {62, PM_OUR_KICK_OFF}, {152, PM_PLAY_ON}});
    ExpectModes("modern-protocol.txt",
                {{1, PM_BEFORE_KICK_OFF}, {52, PM_OUR_KICK_OFF}, {112, PM_PLAY_ON}});
    {
        // With the own name set to OTHER, the kick-off in standing-right reads as the other
        // team's.
        TeamNameScope other("OTHER");
        ExpectModes("standing-right.txt",
                    {{1, PM_BEFORE_KICK_OFF}, {62, PM_THEIR_KICK_OFF}, {152, PM_PLAY_ON}});
    }

    struct Case { const char* file; int side; };
    for (const Case& c : {Case{"standing-left.txt", TI_LEFT}, Case{"standing-right.txt", TI_RIGHT},
                          Case{"modern-protocol.txt", TI_LEFT}}) {
        ParseMessage parser;
        Replay(c.file, parser, [&](int n, const ParseMessage& p) {
            // At message 2 side and number are still unset; by message 3 both are known, and the
            // side is checked again after the replay.
            if (n == 2) {
                EXPECT_EQ(p.GetMyTeamIndex(), TI_NONE) << c.file;
                EXPECT_EQ(p.GetMyNumber(), 0) << c.file;
            }
            if (n == 3) {
                EXPECT_EQ(p.GetMyTeamIndex(), c.side) << c.file;
                EXPECT_EQ(p.GetMyNumber(), 2) << c.file;
            }
        });
        EXPECT_EQ(parser.GetMyTeamIndex(), c.side) << c.file;
    }
}

TEST(Captures, GameTimeFollowsTheClockInBothProtocols)
{
    struct Case { const char* file; int message; float gameTime; };
    // The clock reads 0 up to message 62 and then rises 0.02 per message, 1.80 over the 90
    // messages to 153. In modern-protocol it rises 1.20 over the 60 messages from 52 to 112,
    // matching the mode changes above.
    const Case cases[] = {
        {"standing-left.txt", 62, 0},      {"standing-left.txt", 63, 0.02f},
        {"standing-left.txt", 153, 1.82f}, {"modern-protocol.txt", 52, 0.02f},
        {"modern-protocol.txt", 112, 1.22f}, {"hear.txt", 300, 4.78f},
    };
    for (const Case& c : cases) {
        ParseMessage parser;
        Replay(c.file, parser, [&](int n, const ParseMessage& p) {
            if (n == c.message) {
                EXPECT_FLOAT_EQ(p.GetGameTime(), c.gameTime) << c.file << " message " << c.message;
            }
        });
    }
}

struct Sighting { VisionObject object; float distance, theta, phi; };

// Mean of each landmark's sighting over the vision blocks from message 30 on.
void ExpectMeanSightings(const std::string& file, const std::vector<Sighting>& expected)
{
    ParseMessage parser;
    // The sums reuse Sighting; its object field is never read.
    std::vector<Sighting> sum(expected.size(), Sighting{VO_NONE, 0, 0, 0});
    int blocks = 0;
    const std::vector<std::string> messages = LoadFixture(file);
    for (size_t i = 0; i < messages.size(); ++i) {
        std::string message = messages[i];
        parser.ParseMsg(message);
        // Only messages from 30 on that contain a See block enter the mean.
        if (i + 1 < 30 || message.find("(See") == std::string::npos)
            continue;
        ++blocks;
        for (size_t k = 0; k < expected.size(); ++k) {
            const VisionSense s = parser.GetVisionPolarCoordinate(expected[k].object);
            // Each listed object must be valid in every counted block; the ASSERT ends this helper
            // at the first miss.
            ASSERT_TRUE(s.valid) << file << " message " << i + 1;
            sum[k].distance += s.distance;
            sum[k].theta += s.theta;
            sum[k].phi += s.phi;
        }
    }
    ASSERT_GT(blocks, 80);
    for (size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(file + " object " + std::to_string(expected[k].object));
        EXPECT_NEAR(sum[k].distance / blocks, expected[k].distance, 0.01);
        EXPECT_NEAR(sum[k].theta / blocks, expected[k].theta, 0.01);
        EXPECT_NEAR(sum[k].phi / blocks, expected[k].phi, 0.01);
    }
}

TEST(Captures, LandmarkSightingsMatchTheRecordedGeometry)
{
    ExpectMeanSightings("standing-left.txt", {{VO_F1R, 15.17f, 31.42f, -2.03f},
                                              {VO_G1R, 13.51f, 8.37f, 1.14f},
                                              {VO_F2R, 15.21f, -23.54f, -2.03f},
                                              {VO_G2R, 13.51f, -0.55f, 1.12f}});
    ExpectMeanSightings("standing-left-with-opponent.txt",
                        {{VO_F1R, 15.21f, 24.94f, -2.03f}, {VO_G1R, 13.52f, 1.96f, 1.11f}});
    // Landmark names are field-fixed: the right team sees the left goal's names.
    ExpectMeanSightings("standing-right.txt",
                        {{VO_F1L, 15.17f, -23.31f, -2.05f}, {VO_G1L, 13.51f, -0.23f, 1.11f}});
}

TEST(Captures, BallAndRobots)
{
    ParseMessage parser;
    Replay("standing-left-with-opponent.txt", parser, [&](int n, const ParseMessage& p) {
        if (n == 4) {
            // Message 4's ball sighting must match the capture exactly.
            const VisionSense ball = p.GetVisionPolarCoordinate(VO_BALL);
            EXPECT_FLOAT_EQ(ball.distance, 3.02f);
            EXPECT_FLOAT_EQ(ball.theta, -2.16f);
            EXPECT_FLOAT_EQ(ball.phi, -9.66f);
            // Every robot sees its own lower arms.
            ASSERT_EQ(p.teammateVisionMap.count(VO_PTM2), 1u);
            // The own robot is number 2, so its own arms appear under VO_PTM2, with no head
            // sighting (distance 0).
            const PlayerVisionInfo& self = p.teammateVisionMap.at(VO_PTM2);
            EXPECT_FLOAT_EQ(self.rlowerarm.distance, 0.18f);
            EXPECT_FLOAT_EQ(self.rlowerarm.theta, -34.89f);
            EXPECT_FLOAT_EQ(self.llowerarm.phi, -22.57f);
            EXPECT_EQ(self.head.distance, 0.0f);
            EXPECT_TRUE(p.opponentVisionMap.empty());
            EXPECT_EQ(p.GetOpponetTeamName(), "");
        }
        if (n == 13) {
            ASSERT_EQ(p.opponentVisionMap.count(VO_POP2), 1u);
            // By message 13 the opponent is in view and its team name is known.
            EXPECT_FLOAT_EQ(p.opponentVisionMap.at(VO_POP2).head.distance, 14.13f);
            EXPECT_EQ(p.GetOpponetTeamName(), "OTHER");
            EXPECT_EQ(p.opponentSeen[0], 1);
            EXPECT_EQ(p.opponentSeen[2], 1);
        }
        // Checks messages 16, 19, …, 310, those where n − 1 is divisible by 3.
        if (n >= 16 && n <= 310 && (n - 1) % 3 == 0) { // OTHER left at the end
            ASSERT_EQ(p.opponentVisionMap.count(VO_POP2), 1u) << n;
            const PlayerVisionInfo& other = p.opponentVisionMap.at(VO_POP2);
            EXPECT_NEAR(other.head.distance, 5.95f, 0.05f) << n;
            EXPECT_NEAR(other.lfoot.phi, -5.2f, 0.5f) << n; // vision noise
            EXPECT_EQ(other.teamName, "OTHER");
            EXPECT_EQ(other.number, 2);
        }
    });

    // Seen from the other side, with the other team's name.
    TeamNameScope other("OTHER");
    // The TeamNameScope lasts to the end of the test, so the right-side replay counts the QOR3D
    // robot as the opponent.
    ParseMessage right;
    Replay("standing-right.txt", right, [&](int n, const ParseMessage& p) {
        if (n == 4) {
            ASSERT_EQ(p.opponentVisionMap.count(VO_POP2), 1u);
            EXPECT_FLOAT_EQ(p.opponentVisionMap.at(VO_POP2).head.distance, 5.95f);
            EXPECT_FLOAT_EQ(p.opponentVisionMap.at(VO_POP2).head.theta, 4.84f);
            // The opponent's name is taken from the sighting, while the own arms still appear
            // under VO_PTM2.
            EXPECT_EQ(p.GetOpponetTeamName(), "QOR3D");
            EXPECT_EQ(p.teammateVisionMap.count(VO_PTM2), 1u);
        }
    });
}

TEST(Captures, BoundaryLinesAreNamedOnceTheClockRuns)
{
    // Named lines: each is a full copy of a segment that ends at a sighted corner flag.
    auto endsAt = [](const LineVision& line, const VisionSense& flag) {
        // An end matches a flag within 0.3 degrees and 0.13 in distance, values that the bounds in
        // EndPointMatchLimitsAreStrict enclose.
        return (std::fabs(line.theta1 - flag.theta) < 0.3 && std::fabs(line.distance1 - flag.distance) < 0.13) ||
               (std::fabs(line.theta2 - flag.theta) < 0.3 && std::fabs(line.distance2 - flag.distance) < 0.13);
    };
    struct Count { VisionObject line; VisionObject flag1; VisionObject flag2; int named; };
    // The side lines list their single flag twice, so the same two-flag check serves every row.
    Count counts[] = {{VO_GLINE_R, VO_F1R, VO_F2R, 0}, {VO_SLINE_P, VO_F1R, VO_F1R, 0},
                      {VO_SLINE_N, VO_F2R, VO_F2R, 0}};
    int blocks = 0;
    ParseMessage parser;
    Replay("standing-left.txt", parser, [&](int n, const ParseMessage& p) {
        // Only messages 1, 4, 7, … are inspected.
        if ((n - 1) % 3 != 0)
            return;
        // Before message 63 the clock is still 0, as GameTimeFollowsTheClockInBothProtocols shows.
        if (n < 63) {
            // Segments stamped at game time 0 count as already named.
            for (const auto& entry : p.fieldLineMap)
                EXPECT_FALSE(entry.second.valid) << "message " << n;
            return;
        }
        ++blocks;
        // at() needs the left goal line's entry to exist; the failed search of each block leaves
        // it.
        EXPECT_FALSE(p.fieldLineMap.at(VO_GLINE_L).valid) << n; // the left goal is out of view
        for (Count& count : counts) {
            const auto it = p.fieldLineMap.find(count.line);
            if (it == p.fieldLineMap.end() || !it->second.valid)
                continue;
            ++count.named;
            EXPECT_TRUE(endsAt(it->second, p.GetVisionPolarCoordinate(count.flag1)) ||
                        endsAt(it->second, p.GetVisionPolarCoordinate(count.flag2)))
                << "line " << count.line << " message " << n;
        }
    });
    // The first inspected message is 64, so 79 blocks cover messages 64 through 298.
    ASSERT_EQ(blocks, 79);
    // The goal line in every block; a side line ends at its flag only within the match
    // limits, which vision noise sometimes exceeds.
    EXPECT_EQ(counts[0].named, blocks);
    EXPECT_GT(counts[1].named, blocks * 2 / 3);
    EXPECT_GT(counts[2].named, blocks * 2 / 3);
}

TEST(Captures, JointAngles)
{
    struct Case { const char* file; int message; JointID joint; float angle; };
    // Each case reads one joint at one message; at() throws if the joint is absent, which fails
    // the test.
    const Case cases[] = {
        {"joint-response.txt", 51, JID_HJ1, 0},      {"joint-response.txt", 81, JID_HJ1, 34.38f},
        {"joint-response.txt", 200, JID_HJ1, 34.38f}, {"joint-response.txt", 141, JID_LAJ1, -34.38f},
        {"joint-limits.txt", 91, JID_HJ2, 45.84f},   {"joint-limits.txt", 149, JID_HJ1, -126.48f},
        {"joint-limits.txt", 260, JID_HJ1, 119.45f}, {"fall-backward.txt", 101, JID_LLJ5, -45.83f},
        {"fall-side.txt", 300, JID_LLJ2, 34.38f},    {"fall-side.txt", 300, JID_RLJ2, 22.92f},
    };
    for (const Case& c : cases) {
        ParseMessage parser;
        Replay(c.file, parser, [&](int n, const ParseMessage& p) {
            if (n == c.message) {
                EXPECT_FLOAT_EQ(p.GetCurrentJointMap().at(c.joint).angle, c.angle)
                    << c.file << " message " << n;
            }
        });
    }
}

TEST(Captures, FootForcesOnlyWhileAFootTouches)
{
    // Which feet report a force, by message.
    struct Case {
        const char* file;
        std::function<bool(int)> left;
        std::function<bool(int)> right;
    };
    // No foot touches before message 7. In fall-forward both feet lose contact at message 137
    // only. In fall-side the right foot lifts after 82 and touches again from 105 to 136, and the
    // left stops after 105.
    const Case cases[] = {
        {"fall-forward.txt", [](int n) { return n >= 7 && n != 137; },
         [](int n) { return n >= 7 && n != 137; }},
        {"fall-backward.txt", [](int n) { return n >= 7; }, [](int n) { return n >= 7; }},
        {"fall-side.txt", [](int n) { return n >= 7 && n <= 105; },
         [](int n) { return (n >= 7 && n <= 82) || (n >= 105 && n <= 136); }},
    };
    for (const Case& c : cases) {
        ParseMessage parser;
        int wrong = 0;
        Replay(c.file, parser, [&](int n, const ParseMessage& p) {
            const bool left = Touching(p.GetFRP(FID_LF));
            const bool right = Touching(p.GetFRP(FID_RF));
            if ((left != c.left(n) || right != c.right(n)) && ++wrong <= 3)
                ADD_FAILURE() << c.file << " message " << n << ": lf " << left << " rf " << right;
        });
    }
    ParseMessage parser;
    Replay("standing-left.txt", parser, [&](int n, const ParseMessage& p) {
        if (n == 100) {
            // Standing at message 100, the left foot carries about 22.59 and the accelerometer z
            // reads about gravity.
            EXPECT_NEAR(p.GetFRP(FID_LF).force.z, 22.59f, 0.2f);
            EXPECT_NEAR(p.GetACC().z, 9.81f, 0.05f);
        }
    });
}

TEST(Captures, FallsEndInTheRecordedPose)
{
    struct Case { const char* file; float x, y, z; };
    const Case cases[] = {
        {"fall-forward.txt", 0.00f, -9.80f, -0.52f},
        {"fall-backward.txt", 0.00f, 9.81f, 0.00f},
        {"fall-side.txt", -9.19f, -0.01f, 3.44f},
    };
    for (const Case& c : cases) {
        ParseMessage parser;
        // Only the state after the last message is checked, so the callback does nothing.
        Replay(c.file, parser, [](int, const ParseMessage&) {});
        EXPECT_NEAR(parser.GetACC().x, c.x, 0.02f) << c.file;
        EXPECT_NEAR(parser.GetACC().y, c.y, 0.02f) << c.file;
        EXPECT_NEAR(parser.GetACC().z, c.z, 0.02f) << c.file;
        EXPECT_EQ(parser.GetGYR().x, 0.0f) << c.file;
    }
}

TEST(Captures, HeardTeamMessages)
{
    ParseMessage parser;
    int heard = 0;
    Replay("hear.txt", parser, [&](int n, const ParseMessage& p) {
        // One heard item on each even message from 4 on and none otherwise, so heardMessages holds
        // only the current message's items.
        const bool expected = n >= 4 && n % 2 == 0;
        ASSERT_EQ(p.heardMessages.size(), expected ? 1u : 0u) << "message " << n;
        if (!expected)
            return;
        ++heard;
        const HearingSense& item = p.heardMessages[0];
        // Direction is kept as text; the first item comes from -31.25 and all later ones from
        // 91.56.
        EXPECT_EQ(item.direction, n == 4 ? "-31.25" : "91.56") << n;
        // hearTime is the game time of the message in which the item arrived.
        EXPECT_FLOAT_EQ(item.hearTime, p.GetGameTime()) << n;
        EXPECT_EQ(item.message.size(), 20u) << n;
        EXPECT_EQ(item.message.substr(0, 3), "s1T") << n;
        // Payloads are 20 characters: "s1T", six characters that vary, then "GSANBNCNDNY" from
        // index 9.
        EXPECT_EQ(item.message.substr(9), "GSANBNCNDNY") << n;
        EXPECT_FALSE(p.longHearDelay) << n; // heard 0.04 s after it was stamped
        EXPECT_FALSE(p.GetWhetherPositionAStand());
        EXPECT_TRUE(p.WhetherCanTurnToOpponentGoal());
    });
    // Even messages 4 to 300 give 149 items.
    EXPECT_EQ(heard, 149);
    // The last payload carries 004.74, while the game time at message 300 is 4.78.
    EXPECT_EQ(parser.heardMessages[0].message, "s1T004.74GSANBNCNDNY");
}

TEST(Captures, OwnEchoIsNotATeamMatesMessage)
{
    ParseMessage parser;
    Replay("hear-self.txt", parser, [&](int n, const ParseMessage& p) {
        // Hearing our own echo adds no item and leaves hearCount at 0.
        EXPECT_TRUE(p.heardMessages.empty()) << n;
        EXPECT_FALSE(p.longHearDelay) << n;
        EXPECT_EQ(p.hearCount, 0) << n;
    });
}

TEST(Captures, LabelledHearingOfTheOtherTeamIsIgnored)
{
    ParseMessage parser;
    Replay("modern-protocol.txt", parser, [&](int n, const ParseMessage& p) {
        // Opponent's HELLOFROMRIGHT in 16, 18, ...; own echo in 5, 7, ...
        EXPECT_TRUE(p.heardMessages.empty()) << n;
        EXPECT_EQ(p.hearCount, 0) << n;
    });
    // Labelled as our own team, the same item would be decoded.
    ParseMessage ours;
    // One hear item in the labelled form of team, time, direction and payload, with the label
    // QOR3D.
    std::string message = "(time (now 0.66))(GS (sl 0) (sr 0) (t 0.00) (pm BeforeKickOff))"
                          "(hear QOR3D 0.00 -0.64 HELLOFROMRIGHT)(GYR (n torso) (rt 0.00 0.00 -0.00))";
    ours.ParseMsg(message);
    ASSERT_EQ(ours.heardMessages.size(), 1u);
    // The direction stays the text -0.64, and the payload comes through unchanged.
    EXPECT_EQ(ours.heardMessages[0].direction, "-0.64");
    EXPECT_EQ(ours.heardMessages[0].message, "HELLOFROMRIGHT");
}

} // namespace
