#include "agent/agent.h"
#include "agent/agentconnection.h"
#include "main/options.h"

int main(int argc, char** argv)
{
    PrintGreeting();
    ReadOptions(argc, argv);
    if (!agentConnection.ConnectToServer())
        return 1;
    agentConnection.PutMessage(agent.CreateAgent());
    agent.Run();
    agent.Done();
    // The server closing the link ends a match normally; a receive error is a failure.
    return agentConnection.receiveFailed ? 1 : 0;
}
