/*
 * Exercises the Socket wrapper against real loopback sockets: the text PrintErrorMsg prints for
 * each key, a bind and connect that reach a listener on an ephemeral port, and a connect refused
 * by a port that is bound but not listening. Stdout is captured around the calls because the
 * wrapper reports errors by printing them, and OpenLoopback builds the peer sockets with plain
 * POSIX calls.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "util/socket.h"

namespace {
// Opens a loopback socket on an ephemeral port; listening when asked.
int OpenLoopback(bool listening, int* port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads the chosen one back into
    // *port.
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0) return -1;
    if (listening && ::listen(fd, 1) < 0) return -1;
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}
} // namespace

TEST(SocketTest, PrintErrorMsgTexts)
{
    struct Case { const char* key; const char* out; };
    const Case cases[] = {
        {"socket", "\tcan not create the socket descriptor !\n"},
        {"bind", "\tcan not bind to the port !\n"},
        {"connect", "\tcan not connect to the server !\n"},
        {"other", ""},
    };
    // An unknown key prints nothing; streaming c.key into the expectation names the failing case.
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        Socket::PrintErrorMsg(c.key);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), c.out) << c.key;
    }
}

TEST(SocketTest, BindsAndConnectsToLoopbackListener)
{
    int port = 0;
    const int listener = OpenLoopback(true, &port);
    ASSERT_GE(listener, 0);
    ASSERT_NE(port, 3100);

    Socket s;
    ASSERT_GE(s.getFD(), 0);
    EXPECT_TRUE(s.bind());
    testing::internal::CaptureStdout();
    EXPECT_TRUE(s.connect(port, "127.0.0.1"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // m_serverAddr holds the port in network byte order, so ntohs converts it before comparing.
    EXPECT_EQ(ntohs(s.m_serverAddr.sin_port), port);

    // connect has already completed, so the connection waits in the listener's backlog and accept
    // returns without blocking.
    const int accepted = ::accept(listener, nullptr, nullptr);
    EXPECT_GE(accepted, 0);
    ::close(accepted);
    s.close();
    EXPECT_EQ(s.getFD(), -1);
    ::close(listener);
}

TEST(SocketTest, ConnectWithoutListenerFailsWithMessage)
{
    // A port just bound and not listened on refuses connections.
    int port = 0;
    const int holder = OpenLoopback(false, &port);
    ASSERT_GE(holder, 0);

    Socket s;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(s.connect(port, "127.0.0.1"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\tcan not connect to the server !\n");
    s.close();
    ::close(holder);
}
