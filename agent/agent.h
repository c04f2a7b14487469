#ifndef AGENT_AGENT_H
#define AGENT_AGENT_H

#include "util/Geometry.h"

#include <string>

// Player identity (uniform number, team name, beam position), the messages
// that precede play and the main loop: one message in, one answer out.
class Agent
{
public:
    std::string teamName = "QOR3D";
    int playerID = 1;
    // x, y in metres in the team frame, then the facing angle in degrees.
    Vector3 beamPos = Vector3(-3, 0, 0);
    // Messages answered before play: 0 before the init, 1 before the beam, then 2.
    int cycleCount = 0;
    bool initialised = false;
    // An explicit beam position outranks the default for the uniform number.
    bool beamPosGiven = false;

    Agent() {}

    std::string CreateAgent();
    void SetTeamName(std::string name);
    void SetPlayerID(std::string id);
    void SetBeamPos(std::string pos);
    void SetDelayTime(std::string delay);
    std::string GetTeamName() const { return teamName; }
    int GetPlayID() const { return playerID; }
    Vector3 GetBeamPos() const { return beamPos; }
    std::string GetInitParameter();
    std::string GetBeamParameter();
    void Run();
    void Done();
    int ConvertStrToInt(std::string text);
    float ConvertStrToFloat(std::string text);
};

extern Agent agent;

#endif
