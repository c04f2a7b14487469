// Length-prefixed frames as a real TCP peer delivers them: split, merged,
// empty, at and over the length limit, with a zero byte inside.
#include "session.h"

namespace
{

// The answer expected to the first standing message when the agent runs with no options; kBeam is
// the answer expected to the second.
const char* kInit = "(init (unum 1)(teamname QOR3D))";
const char* kBeam = "(beam -3 0 0)";

// A real message padded with spaces to the given payload length.
std::string MessageOfLength(size_t length)
{
    // The first standing message is used so that the agent answers it like any first message.
    // Resize pads it with spaces up to the exact payload length, or cuts it when the length is
    // shorter than the message.
    std::string text = StandingMessages()[0];
    text.resize(length, ' ');
    return text;
}

} // namespace

TEST(Framing, FrameSplitInsideTheHeaderIsReassembled)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    const std::string frame = FakeServer::Frame(StandingMessages()[0]);
    // Cuts 2 and 3 fall inside the length header, 40 and 41 fall inside the payload, and the last
    // cut releases the rest of the frame. The cuts rise only if the framed first standing message
    // is longer than 41 bytes.
    const size_t cuts[] = {2, 3, 40, 41, frame.size()};
    size_t from = 0;
    for (size_t cut : cuts)
    {
        ASSERT_TRUE(s.server.SendRaw(frame.substr(from, cut - from)));
        // Only a partial frame must stay unanswered; once the last piece is out the answer may come at once.
        if (cut != frame.size()) {
            // After each piece except the last, a short wait must pass with no answer.
            EXPECT_FALSE(s.server.AnswerArrivesWithin(30)) << "answered a partial frame";
        }
        from = cut;
    }
    std::string answer;
    ASSERT_TRUE(s.server.NextAnswer(answer));
    EXPECT_EQ(answer, kInit);
    ASSERT_TRUE(s.End());
    EXPECT_EQ(s.agent.exitStatus, 0);
}

TEST(Framing, TwoFramesInOneSegmentAreAnsweredOneByOne)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    // Both frames go out in one write. The agent must still answer each frame on its own, in
    // order: init for the first, beam for the second.
    ASSERT_TRUE(s.server.SendRaw(FakeServer::Frame(StandingMessages()[0]) + FakeServer::Frame(StandingMessages()[1])));
    std::string first, second;
    ASSERT_TRUE(s.server.NextAnswer(first));
    ASSERT_TRUE(s.server.NextAnswer(second));
    EXPECT_EQ(first, kInit);
    EXPECT_EQ(second, kBeam);
    ASSERT_TRUE(s.End());
    EXPECT_EQ(s.agent.exitStatus, 0);
}

TEST(Framing, HalfAHeaderBehindAWholeFrameWaitsForTheRest)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    const std::string second = FakeServer::Frame(StandingMessages()[1]);
    // This write holds the whole first frame plus only the first two bytes of the second frame's
    // header.
    ASSERT_TRUE(s.server.SendRaw(FakeServer::Frame(StandingMessages()[0]) + second.substr(0, 2)));
    std::string answer;
    ASSERT_TRUE(s.server.NextAnswer(answer));
    EXPECT_EQ(answer, kInit);
    EXPECT_FALSE(s.server.AnswerArrivesWithin(30)) << "answered half a header";
    // The rest of the header and the payload complete the second frame, and only then may beam
    // come.
    ASSERT_TRUE(s.server.SendRaw(second.substr(2)));
    ASSERT_TRUE(s.server.NextAnswer(answer));
    EXPECT_EQ(answer, kBeam);
    ASSERT_TRUE(s.End());
    EXPECT_EQ(s.agent.exitStatus, 0);
}

TEST(Framing, EmptyFrameIsAnEmptyMessageAnsweredNormally)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    // A zero-length payload still counts as one message, so the first two empty frames get init
    // and beam.
    EXPECT_EQ(s.Exchange(""), kInit);
    EXPECT_EQ(s.Exchange(""), kBeam);
    ASSERT_TRUE(s.End());
    EXPECT_EQ(s.agent.exitStatus, 0);
}

TEST(Framing, ZeroByteInsideAPayloadIsAnsweredAndTheStreamStaysInStep)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    std::string withZero = StandingMessages()[0];
    // A zero byte at index 20 sits in the middle of the payload, so the message must be longer
    // than 20 bytes.
    withZero.insert(20, 1, '\0');
    EXPECT_EQ(s.Exchange(withZero), kInit);
    // The beam answer and the stderr check show two things: the payload length was not cut at a
    // zero byte, and the next frame was read from the right offset.
    EXPECT_EQ(s.Exchange(std::string("\0\0\0", 3) + StandingMessages()[1]), kBeam);
    ASSERT_TRUE(s.End());
    EXPECT_EQ(s.agent.exitStatus, 0);
    EXPECT_EQ(s.agent.Stderr(), std::string(ConnectedLines()) + ClosedLine());
}

TEST(Framing, LimitIs16380BytesAndLongerFramesAreSkipped)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    // 16380 bytes is still inside the limit, so this message is answered as the first one.
    EXPECT_EQ(s.Exchange(MessageOfLength(16380)), kInit);

    // Too long: read whole, dropped with a line, no answer, and not counted.
    ASSERT_TRUE(s.server.SendFrame(MessageOfLength(16381)));
    EXPECT_FALSE(s.server.AnswerArrivesWithin(200));
    // The skipped frame did not count as a message, so this one is the second and gets beam.
    EXPECT_EQ(s.Exchange(StandingMessages()[1]), kBeam);

    ASSERT_TRUE(s.End());
    EXPECT_TRUE(s.agent.exited) << s.agent.Describe();
    EXPECT_EQ(s.agent.exitStatus, 0);
    EXPECT_EQ(s.agent.Stderr(), std::string(ConnectedLines()) + "too long message; skipped\n" + ClosedLine());
}

TEST(Framing, HugeLengthHeaderDoesNotAbortTheAgent)
{
    Session s;
    ASSERT_TRUE(s.Begin());
    // The header claims the largest 32-bit length but is followed by only 100000 bytes. Unlike the
    // 16381-byte case, stderr must show no skip line here, only the connect and close lines.
    ASSERT_TRUE(s.server.SendRaw(FakeServer::Header(0xFFFFFFFFu) + std::string(100000, 'x')));
    ASSERT_TRUE(s.End());
    EXPECT_TRUE(s.agent.exited) << s.agent.Describe();
    EXPECT_EQ(s.agent.exitStatus, 0);
    EXPECT_EQ(s.agent.Stderr(), std::string(ConnectedLines()) + ClosedLine());
}
