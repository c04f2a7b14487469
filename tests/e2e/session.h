#ifndef TESTS_E2E_SESSION_H
#define TESTS_E2E_SESSION_H

#include "support/agentprocess.h"
#include "support/fakeserver.h"
#include "support/fixtures_path.h"

#include "behavior/agentstrategy.h"
#include "perception/parsemessage.h"
#include "worldmodel/worldmodel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the agent prints on standard output at start, whatever happens next.
inline std::string ExpectedBanner()
{
    const std::string stars = "\t" + std::string(53, '*') + "\n";
    const std::string blank = "\t*" + std::string(51, ' ') + "*\n";
    return "\n\n" + stars + blank + blank + "\t*    >>>>>>>>>>>>>> QOR2011 Start <<<<<<<<<<<<<<    *\n" + blank + blank +
           stars;
}

inline const char* SceneRequest() { return "(scene rsg/agent/nao/nao.rsg)"; }
inline const char* ClosedLine() { return "(GetMessage) ERROR:  read returned error 'connection closed by the server' \n"; }
inline const char* ConnectedLines() { return "\tserver :127.0.0.1:3100\n\tconnecting successful !\n"; }

// Real messages of one robot standing on the left, as the server sent them.
inline const std::vector<std::string>& StandingMessages()
{
    static const std::vector<std::string> messages = LoadFixture("standing-left.txt");
    return messages;
}

// What this build's parser, world model and behaviour answer, in a fresh
// process, to each of the first `count` standing messages from the third on
// (empty where the behaviour has nothing to say). Computed once on this test
// program's own untouched globals, the same code the agent runs.
inline const std::vector<std::string>& BehaviourAnswers(size_t count)
{
    static std::vector<std::string> answers;
    static size_t computedFor = 0;
    if (computedFor == 0)
    {
        for (size_t i = 0; i < count; ++i)
        {
            std::string message = StandingMessages()[i];
            messageParser.ParseMsg(message);
            if (i < 2)
                continue;
            wm.UpdateWorldModel();
            answers.push_back(behavior.Think());
        }
        computedFor = count;
    }
    EXPECT_EQ(computedFor, count) << "the reference can be computed only once per process";
    return answers;
}

// One agent process connected to one fake server, with its scene request read.
class Session
{
public:
    FakeServer server;
    AgentProcess agent;

    ::testing::AssertionResult Begin(const std::vector<std::string>& args = {})
    {
        FakeServer::IsolateNetwork();
        if (!server.Listen())
            return ::testing::AssertionFailure() << server.lastError;
        if (!agent.Start(args))
            return ::testing::AssertionFailure() << "cannot start " << AgentBinary();
        if (!server.Accept())
            return ::testing::AssertionFailure() << server.lastError << "; agent stderr: " << agent.Stderr();
        std::string scene;
        if (!server.NextAnswer(scene))
            return ::testing::AssertionFailure() << "no scene request: " << server.lastError;
        if (scene != SceneRequest())
            return ::testing::AssertionFailure() << "first frame was " << scene;
        return ::testing::AssertionSuccess();
    }

    // Sends one message and returns the agent's answer to it ("" on none in time).
    std::string Exchange(const std::string& message)
    {
        std::string answer;
        if (!server.SendFrame(message) || !server.NextAnswer(answer))
            return std::string();
        return answer;
    }

    // Closes the server side and waits for the agent to leave.
    ::testing::AssertionResult End()
    {
        server.CloseClient();
        if (!agent.Wait())
            return ::testing::AssertionFailure() << "agent " << agent.Describe();
        return ::testing::AssertionSuccess();
    }
};

#endif
