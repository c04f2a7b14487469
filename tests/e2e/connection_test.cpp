// Console lines and exit statuses of the server link: failures to connect,
// the server leaving, the link breaking.
#include "session.h"

#include "agent/agentconnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

bool SomethingListensOnPort3100()
{
    // A blocking connect to loopback port 3100. Only success returns true; if socket fails,
    // connect fails too, and the descriptor is closed in every case.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr = {};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(3100);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool open = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return open;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    // compare returns 0 only when text begins with the whole prefix; a shorter text gives false.
    return text.compare(0, prefix.size(), prefix) == 0;
}

} // namespace

TEST(Connection, RefusedConnectionPrintsTheFailureAndExitsWithOne)
{
    FakeServer::IsolateNetwork();
    // The refused-connection text below holds only if nothing answers on 3100, so the test skips
    // in that case.
    if (SomethingListensOnPort3100())
        GTEST_SKIP() << "a server listens on 127.0.0.1:3100 in this network";
    AgentProcess agent;
    ASSERT_TRUE(agent.Start({"--Unum=2"}));
    ASSERT_TRUE(agent.Wait()) << agent.Describe();
    EXPECT_TRUE(agent.exited);
    EXPECT_EQ(agent.exitStatus, 1);
    EXPECT_EQ(agent.Stdout(), ExpectedBanner());
    // The banner goes to stdout, and two tab-indented lines naming the server and the error go to
    // stderr.
    EXPECT_EQ(agent.Stderr(), "\tserver :127.0.0.1:3100\n\tconnection failed with: 'Connection refused'\n");
}

TEST(Connection, UnresolvableHostIsAConnectionFailure)
{
    FakeServer::IsolateNetwork();
    AgentProcess agent;
    ASSERT_TRUE(agent.Start({"--host=no-such-host.invalid"}));
    // Outside a private network the lookup may wait for a name server.
    ASSERT_TRUE(agent.Wait(60000)) << agent.Describe();
    EXPECT_EQ(agent.exitStatus, 1);
    EXPECT_EQ(agent.Stdout(), ExpectedBanner());
    const std::string err = agent.Stderr();
    // Only the fixed start and the closing "'\n" are checked, because the resolver's text between
    // them is not fixed.
    EXPECT_TRUE(StartsWith(err, "\tserver :no-such-host.invalid:3100\n"
                                "\tconnection failed with: 'cannot resolve host no-such-host.invalid: "))
        << err;
    EXPECT_EQ(err.substr(err.size() - 2), "'\n");
}

TEST(Connection, ServerLeavingBetweenFramesEndsWithStatusZeroAndTheClosedLine)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    EXPECT_EQ(s.Exchange(StandingMessages()[0]), "(init (unum 1)(teamname QOR3D))");
    ASSERT_TRUE(s.End());
    EXPECT_TRUE(s.agent.exited);
    EXPECT_EQ(s.agent.exitStatus, 0);
    // A clean close gives exit status 0 and stderr holding only the connected lines plus the
    // closed line.
    EXPECT_EQ(s.agent.Stderr(), std::string(ConnectedLines()) + ClosedLine());
}

TEST(Connection, ServerLeavingInsideAFrameEndsWithStatusZeroAndTheClosedLine)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    // The header announces 100 bytes but fewer follow, so the server closes in the middle of a
    // frame.
    ASSERT_TRUE(s.server.SendRaw(FakeServer::Header(100) + "(time (now"));
    ASSERT_TRUE(s.End());
    EXPECT_EQ(s.agent.exitStatus, 0);
    EXPECT_EQ(s.agent.Stderr(), std::string(ConnectedLines()) + ClosedLine());
    // Nothing is left unread from the agent.
    EXPECT_TRUE(s.server.UnconsumedAnswers().empty());
}

TEST(Connection, BrokenLinkIsAReceiveErrorWithStatusOne)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    EXPECT_EQ(s.Exchange(StandingMessages()[0]), "(init (unum 1)(teamname QOR3D))");
    // Resetting the connection makes the agent's read fail with "Connection reset by peer", which
    // gives status 1.
    s.server.ResetClient();
    ASSERT_TRUE(s.agent.Wait()) << s.agent.Describe();
    EXPECT_TRUE(s.agent.exited);
    EXPECT_EQ(s.agent.exitStatus, 1);
    EXPECT_EQ(s.agent.Stderr(), std::string(ConnectedLines()) +
                                    "(GetMessage) ERROR:  read returned error 'Connection reset by peer' \n");
}

TEST(Connection, ServerVanishingWhileTheAgentAnswersNeverKillsItBySigpipe)
{
    // The agent still holds messages to answer when the server is gone, so its
    // sends hit a dead connection; it must end through its own exit path.
    for (int round = 0; round < 5; ++round)
    {
        SCOPED_TRACE(round);
        Session s;
        ASSERT_TRUE(s.Begin());
        std::string burst;
        for (int i = 0; i < 2; ++i)
            burst += FakeServer::Frame(StandingMessages()[i]);
        ASSERT_TRUE(s.server.SendRaw(burst));
        s.server.ResetClient();
        ASSERT_TRUE(s.agent.Wait()) << s.agent.Describe();
        EXPECT_TRUE(s.agent.exited) << s.agent.Describe();
        // The run fails only if the agent was ended by SIGPIPE itself.
        EXPECT_FALSE(s.agent.signaled && s.agent.termSignal == SIGPIPE);
    }
}

// Answers must leave when written: a held-back answer reaches the server a cycle late.
TEST(Connection, LiveConnectionSendsEveryAnswerAtOnce)
{
    FakeServer::IsolateNetwork();
    FakeServer server;
    ASSERT_TRUE(server.Listen()) << server.lastError;
    AgentConnection connection;
    // stderr is captured around the connect, so matching ConnectedLines shows that setting the
    // option printed nothing.
    testing::internal::CaptureStderr();
    const bool connected = connection.ConnectToServer();
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(connected) << err;
    ASSERT_TRUE(server.Accept()) << server.lastError;
    EXPECT_EQ(err, ConnectedLines()) << "setting the option says nothing when it works";

    int noDelay = 0;
    socklen_t size = sizeof noDelay;
    // TCP_NODELAY is read back from the agent's own socket; any nonzero value means it is on.
    ASSERT_EQ(getsockopt(connection.socket.getFD(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
    EXPECT_NE(noDelay, 0);
}

TEST(Connection, NoDelayOnAStreamThatIsNotTcpReportsWhy)
{
    int fds[2];
    // A Unix-domain pair is not TCP, so setNoDelay must fail and fill the error text. fds[0] is
    // handed to the socket, and only fds[1] is closed here.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    agentnet::TCPSocket socket;
    socket.adopt(fds[0]);
    std::string error;
    EXPECT_FALSE(socket.setNoDelay(error));
    EXPECT_FALSE(error.empty());
    close(fds[1]);
}
