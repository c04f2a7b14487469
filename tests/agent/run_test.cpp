// The main loop over a socketpair: init and beam first, then at most one
// answer per message (nothing on the wire for an empty one), and no log files.
#include "agent/agent.h"
#include "linkpair.h"
#include "support/fixtures_path.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{

// Splits what the agent sent into frame payloads; false on a malformed stream.
bool SplitFrames(const std::string& bytes, std::vector<std::string>& frames)
{
    size_t at = 0;
    while (at + 4 <= bytes.size())
    {
        uint32_t net = 0;
        std::memcpy(&net, bytes.data() + at, 4);
        const uint32_t length = ntohl(net);
        if (bytes.size() - at - 4 < length)
            return false;
        frames.push_back(bytes.substr(at + 4, length));
        at += 4 + length;
    }
    return at == bytes.size();
}

} // namespace

TEST(AgentRun, AnswersInitThenBeamThenOnlyWhatTheBehaviourSays)
{
    const std::vector<std::string> msgs = LoadFixture("standing-left.txt");
    agent = Agent();
    agent.SetPlayerID("4");
    LinkPair link(agentConnection);
    std::string script;
    for (size_t i = 0; i < 8; ++i)
        script += LinkPair::Frame(msgs[i]);
    ASSERT_TRUE(link.Write(script));
    shutdown(link.server, SHUT_WR);

    testing::internal::CaptureStderr();
    agent.Run();
    testing::internal::GetCapturedStderr();
    agent.Done();

    std::vector<std::string> frames;
    ASSERT_TRUE(SplitFrames(link.ReadAvailable(), frames));
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[0], "(init (unum 4)(teamname QOR3D))");
    EXPECT_EQ(frames[1], "(beam -0.3525 2.5 0)");
    // The six later messages get the behaviour's answers, none of them an empty frame.
    EXPECT_LE(frames.size(), 8u);
    for (size_t i = 2; i < frames.size(); ++i)
        EXPECT_FALSE(frames[i].empty()) << "empty frame " << i;
    EXPECT_TRUE(agent.initialised);
    EXPECT_EQ(agent.cycleCount, 2);
    struct stat info;
    EXPECT_NE(stat("./Log", &info), 0) << "disabled loggers must not create their directory";
    EXPECT_EQ(agentConnection.socket.getFD(), -1);
    agent = Agent();
}
