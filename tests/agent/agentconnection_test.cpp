// Framing of the server link over a socketpair: what GetMessage makes of the
// bytes that arrive, what PutMessage puts on the wire, and the console lines.
#include "linkpair.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace
{

// Every reading loop ends with this line once the server side stops writing, so each expected
// error text has it appended.
const std::string kClosedLine = "(GetMessage) ERROR:  read returned error 'connection closed by the server' \n";

// Collects messages until GetMessage reports false, which is how both end of stream and errors
// show up.
std::vector<std::string> ReadAll(AgentConnection& connection)
{
    std::vector<std::string> messages;
    std::string message;
    while (connection.GetMessage(message))
        messages.push_back(message);
    return messages;
}

// One byte stream to feed in, the messages it must yield in order, and the error text expected
// before the closing line.
struct FrameCase
{
    const char* what;
    std::string bytes;
    std::vector<std::string> messages;
    std::string errors;
};

std::vector<FrameCase> FrameCases()
{
    // The largest accepted payload; with the 4-byte big-endian length header from LinkPair the
    // frame is 16384 bytes, and one byte more gets the frame skipped.
    const std::string limit(16380, 'a');
    // A zero byte cuts a message short, yet the next frame still reads intact, so the rest of the
    // cut frame is consumed. A huge or truncated length followed by the link closing yields no
    // message and no error beyond the closing line.
    return {
        {"one frame", LinkPair::Frame("(time (now 1.0))"), {"(time (now 1.0))"}, ""},
        {"two frames in one write", LinkPair::Frame("ab") + LinkPair::Frame("cde"), {"ab", "cde"}, ""},
        {"empty frame", LinkPair::Frame("") + LinkPair::Frame("x"), {"", "x"}, ""},
        {"zero byte ends the text", LinkPair::Frame(std::string("ab\0cd", 5)) + LinkPair::Frame("next"), {"ab", "next"}, ""},
        {"payload of exactly the limit", LinkPair::Frame(limit), {limit}, ""},
        {"over the limit is skipped", LinkPair::Frame(limit + "b") + LinkPair::Frame("next"), {"next"},
         "too long message; skipped\n"},
        {"huge length with the link closing", LinkPair::Header(0xFFFFFFFFu) + "abc", {}, ""},
        {"truncated payload", LinkPair::Header(10) + "abc", {}, ""},
        {"truncated header", std::string("\0\0", 2), {}, ""},
    };
}

} // namespace

TEST(AgentConnection, GetMessageCutsTheStreamIntoMessages)
{
    for (const FrameCase& c : FrameCases())
    {
        SCOPED_TRACE(c.what);
        AgentConnection connection;
        LinkPair link(connection);
        // Writing runs on its own thread, so a stream larger than the socket buffer cannot block
        // before the reader starts.
        std::thread writer([&] {
            link.Write(c.bytes);
            // Closing only the write side gives the reader end of stream after the last byte while
            // the socket stays open.
            shutdown(link.server, SHUT_WR);
        });
        testing::internal::CaptureStderr();
        const std::vector<std::string> messages = ReadAll(connection);
        const std::string errors = testing::internal::GetCapturedStderr();
        writer.join();
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(errors, c.errors + kClosedLine);
        EXPECT_FALSE(connection.receiveFailed) << "an orderly close is no failure";
    }
}

TEST(AgentConnection, FrameArrivingByteByByteIsReassembled)
{
    AgentConnection connection;
    LinkPair link(connection);
    const std::string bytes = LinkPair::Frame("(GS (t 0.00) (pm BeforeKickOff))") + LinkPair::Frame("x");
    std::thread writer([&] {
        // Sending one byte at a time with a pause forces GetMessage to assemble both header and
        // payload across many short reads.
        for (char b : bytes)
        {
            link.Write(std::string(1, b));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::string first, second;
    EXPECT_TRUE(connection.GetMessage(first));
    EXPECT_TRUE(connection.GetMessage(second));
    writer.join();
    EXPECT_EQ(first, "(GS (t 0.00) (pm BeforeKickOff))");
    EXPECT_EQ(second, "x");
}

TEST(AgentConnection, ReceiveErrorPrintsItsReasonAndCountsAsFailure)
{
    AgentConnection connection;
    // Closing the connection's own socket first makes the read fail with a bad descriptor instead
    // of reaching end of stream, so the failure is reported and receiveFailed is set.
    connection.socket.close();
    std::string message;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(connection.GetMessage(message));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "(GetMessage) ERROR:  read returned error 'Bad file descriptor' \n");
    EXPECT_TRUE(connection.receiveFailed);
}

TEST(AgentConnection, PutMessageWritesOneFrameAndNothingForEmptyText)
{
    AgentConnection connection;
    LinkPair link(connection);
    connection.PutMessage("(beam -3 0 0)");
    // Empty text puts nothing on the wire, not even a zero-length header.
    connection.PutMessage("");
    connection.PutMessage("(he1 0)");
    EXPECT_EQ(link.ReadAvailable(), LinkPair::Frame("(beam -3 0 0)") + LinkPair::Frame("(he1 0)"));
}

TEST(AgentConnection, PutMessageWritesAFrameLargerThanTheSocketTakesAtOnce)
{
    AgentConnection connection;
    LinkPair link(connection);
    // Four mebibytes is more than a socketpair buffers, so PutMessage must keep writing across
    // partial sends. The reader thread drains the socket meanwhile, or the write would block.
    const std::string big(4 << 20, 'j');
    std::string received;
    std::thread reader([&] {
        char chunk[65536];
        // Stops after the payload plus its 4-byte header, or when the connection closes.
        while (received.size() < big.size() + 4)
        {
            const ssize_t n = recv(link.server, chunk, sizeof chunk, 0);
            if (n <= 0)
                break;
            received.append(chunk, static_cast<size_t>(n));
        }
    });
    connection.PutMessage(big);
    reader.join();
    EXPECT_TRUE(received == LinkPair::Frame(big)) << "received " << received.size() << " bytes";
}

TEST(AgentConnection, SendingToAVanishedPeerReportsOnceAndDoesNotRaiseSigpipe)
{
    AgentConnection connection;
    LinkPair link(connection);
    link.CloseServer();
    testing::internal::CaptureStderr();
    connection.PutMessage("(init (unum 1)(teamname QOR3D))"); // SIGPIPE would end this test program
    connection.PutMessage("(beam -3 0 0)");
    // Only the first failed write reports; the second call adds no further line.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "(PutMessage) ERROR:  write returned error 'Broken pipe' \n");
    EXPECT_TRUE(connection.sendFailed);
}

TEST(AgentConnection, IdleReceiveMsgTakesAFullSizeFrameAndRefusesLongerOnesQuietly)
{
    AgentConnection connection;
    LinkPair link(connection);
    const std::string limit(16380, 'r');
    std::thread writer([&] {
        // A full-size frame, then a frame whose zero byte cuts it to "ok", then a frame one byte
        // over the limit.
        link.Write(LinkPair::Frame(limit) + LinkPair::Frame(std::string("ok\0no", 5)) + LinkPair::Frame(limit + "r"));
    });
    std::string message;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(connection.ReceiveMsg(message));
    EXPECT_EQ(message, limit);
    EXPECT_TRUE(connection.ReceiveMsg(message));
    EXPECT_EQ(message, "ok");
    // Unlike GetMessage, refusing the oversized frame prints nothing and returns false.
    EXPECT_FALSE(connection.ReceiveMsg(message));
    writer.join();
    link.CloseServer();
    // Once the server end closes, ReceiveMsg returns false again, still without printing.
    EXPECT_FALSE(connection.ReceiveMsg(message));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(AgentConnection, BindFailurePrintsTheReasonAndClosesTheSocket)
{
    AgentConnection connection;
    connection.socket.close();
    // Setting openError on the closed socket makes ConnectToServer fail with that reason. It
    // prints the reason after a tab and leaves the descriptor at -1.
    connection.socket.openError = "cannot create socket: Too many open files";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(connection.ConnectToServer());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\tfailed to bind socket with 'cannot create socket: Too many open files'\n");
    EXPECT_EQ(connection.socket.getFD(), -1);
}

TEST(AgentConnection, DefaultsAreTheLocalServerOnPort3100)
{
    AgentConnection connection;
    EXPECT_EQ(connection.GetHostIP(), "127.0.0.1");
    EXPECT_EQ(connection.GetHostPort(), 3100);
    // The constructor already opens a socket before any connect.
    EXPECT_GE(connection.socket.getFD(), 0);
}
