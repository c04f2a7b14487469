#ifndef AGENT_AGENT_H
#define AGENT_AGENT_H

#include <string>

// Player identity and the main loop.
class Agent
{
public:
    Agent() {}
    std::string GetTeamName() const { return "QOR3D"; }
};

extern Agent agent;

#endif
