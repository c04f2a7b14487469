// The agent's life with no options: banner, scene request, init, beam, then
// one answer from the behaviour per message (none where it has nothing to
// say), and a clean exit when the server leaves.
#include "session.h"

TEST(Introduction, NoArgumentsGivesBannerSceneInitBeamAndCleanExit)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    const std::vector<std::string>& msgs = StandingMessages();

    EXPECT_EQ(s.Exchange(msgs[0]), "(init (unum 1)(teamname QOR3D))");
    EXPECT_EQ(s.Exchange(msgs[1]), "(beam -3 0 0)");

    // Later messages go to the world model and the behaviour: its text is the
    // answer, and an empty text puts no bytes on the wire (not an empty frame).
    const size_t count = 12;
    std::vector<std::string> expected;
    for (const std::string& answer : BehaviourAnswers(count))
        if (!answer.empty())
            expected.push_back(answer);
    for (size_t i = 2; i < count; ++i)
        ASSERT_TRUE(s.server.SendFrame(msgs[i]));
    s.server.ShutdownWrite();
    ASSERT_TRUE(s.server.CollectUntilClosed()) << s.server.lastError;
    EXPECT_EQ(s.server.UnconsumedAnswers(), expected);
    EXPECT_TRUE(s.server.pending.empty()) << "stray bytes after the last answer";

    ASSERT_TRUE(s.agent.Wait()) << s.agent.Describe();
    EXPECT_TRUE(s.agent.exited);
    EXPECT_EQ(s.agent.exitStatus, 0);
    EXPECT_EQ(s.agent.Stdout(), ExpectedBanner());
    EXPECT_EQ(s.agent.Stderr(), std::string(ConnectedLines()) + ClosedLine());
}

TEST(Introduction, FirstTwoMessagesAreAnsweredOnlyWithInitAndBeamWhateverTheyHold)
{
    // Messages from a robot that already plays: they are still answered with
    // init and beam, since the introduction counts messages, not their content.
    const std::vector<std::string> msgs = LoadFixture("hear.txt");
    Session s;
    ASSERT_TRUE(s.Begin({"--Unum=3"}));
    EXPECT_EQ(s.Exchange(msgs[200]), "(init (unum 3)(teamname QOR3D))");
    EXPECT_EQ(s.Exchange(msgs[201]), "(beam -0.3525 -2.5 0)");
    ASSERT_TRUE(s.End());
    EXPECT_EQ(s.agent.exitStatus, 0);
}
