#ifndef AGENT_AGENTCONNECTION_H
#define AGENT_AGENTCONNECTION_H

#include <string>

// TCP link to the simulation server with 4-byte length framing.
class AgentConnection
{
public:
    AgentConnection() {}
};

extern AgentConnection agentConnection;

#endif
