#ifndef TESTS_SUPPORT_FAKESERVER_H
#define TESTS_SUPPORT_FAKESERVER_H

#include <cstdint>
#include <string>
#include <vector>

// A stand-in for the simulation server on 127.0.0.1:3100 for end-to-end tests:
// it accepts one agent, sends it scripted framed messages (or raw bytes, to
// split and merge frames), and records every framed answer. Every wait has a
// timeout, so a silent or hung agent fails a test instead of blocking it.
//
// Typical use:
//   FakeServer::IsolateNetwork();          // own loopback when root
//   FakeServer server;
//   ASSERT_TRUE(server.Listen());
//   AgentProcess agent; agent.Start({"--Unum=2"});
//   ASSERT_TRUE(server.Accept());
//   server.NextAnswer(scene);              // "(scene rsg/agent/nao/nao.rsg)"
//   server.SendFrame(message1); server.NextAnswer(init);
//   server.CloseClient(); agent.Wait();
class FakeServer
{
public:
    static const int kPort = 3100;
    static const int kDefaultTimeoutMs = 5000;

    int listenFd = -1;
    int clientFd = -1;
    // Every complete framed answer received so far, in arrival order.
    std::vector<std::string> answers;
    // How many of them NextAnswer has handed out.
    size_t consumed = 0;
    // Received bytes that do not make a whole frame yet.
    std::string pending;
    bool peerClosed = false;
    // Text of the last failure, for assertion messages.
    std::string lastError;

    FakeServer() {}
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    // Moves this process (and the agents it starts afterwards) into a network
    // namespace of its own with only a loopback device, so tests can use port
    // 3100 side by side and never meet a real server. Needs root; returns
    // whether the process is isolated (once isolated, later calls return true).
    static bool IsolateNetwork();

    // Binds and listens on 127.0.0.1:3100, retrying while the port is taken.
    bool Listen(int timeoutMs = kDefaultTimeoutMs);
    // Waits for the agent to connect.
    bool Accept(int timeoutMs = kDefaultTimeoutMs);

    static std::string Header(uint32_t length);
    static std::string Frame(const std::string& payload);

    bool SendFrame(const std::string& payload, int timeoutMs = kDefaultTimeoutMs);
    // Bytes as they are, for split, merged or malformed frames.
    bool SendRaw(const std::string& bytes, int timeoutMs = kDefaultTimeoutMs);

    // The next answer not handed out yet, waiting for it if needed.
    bool NextAnswer(std::string& answer, int timeoutMs = kDefaultTimeoutMs);
    // Whether an answer arrives within the time (it is recorded, not consumed).
    bool AnswerArrivesWithin(int timeoutMs);
    // Reads until the agent closes the connection; false on timeout.
    bool CollectUntilClosed(int timeoutMs = kDefaultTimeoutMs);
    // Answers recorded but not handed out by NextAnswer.
    std::vector<std::string> UnconsumedAnswers() const;

    // Ends the server's side of the stream (the agent sees an orderly close).
    void ShutdownWrite();
    void CloseClient();
    // Closes with a reset, so the agent's receive fails with an error.
    void ResetClient();
    void StopListening();

    // One read of whatever has arrived within the time; false on timeout or close.
    bool Pump(int timeoutMs);
    void SplitFrames();
};

#endif
