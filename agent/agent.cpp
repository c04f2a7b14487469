/*
 * Holds the player's start-up identity and drives its exchange with the server. The start script's
 * setters fill in the team name, uniform number and beam position. Run then reads server messages
 * until the link ends, parses each one, and answers in order: the init text first, the beam text
 * second, and after that whatever the behaviour's Think returns once the world model is updated.
 * Through the beamPosGiven flag, explicit beam text takes precedence over the default for the
 * uniform number, whichever setter runs first.
 */
#include "agent/agent.h"

#include "agent/agentconnection.h"
#include "behavior/agentstrategy.h"
#include "perception/parsemessage.h"
#include "util/logger.h"
#include "worldmodel/worldmodel.h"

#include <sstream>

namespace
{

struct DefaultBeam
{
    int number;
    float x;
    float y;
};

// Where each uniform number stands before the behaviour places the team for kick-off.
const DefaultBeam kDefaultBeams[] = {
    {1, -9.9875f, 0.0f},
    {2, -1.645f, 0.0f},
    {3, -0.3525f, -2.5f},
    {4, -0.3525f, 2.5f},
    {5, -4.7f, -1.0f},
    {6, -4.7f, 1.0f},
    {7, -6.0f, 0.0f},
    {8, -7.0f, 0.0f},
    {9, -8.0f, 0.0f},
};

// Opened, disabled and closed together with the main logger in Run.
Logger* const kMotionLoggers[] = {
    &myZMPLogger,     &myCOMLogger,     &myRLEG_J1Logger, &myRLEG_J2Logger, &myRLEG_J3Logger,
    &myRLEG_J4Logger, &myRLEG_J5Logger, &myLLEG_J1Logger, &myLLEG_J2Logger, &myLLEG_J3Logger,
    &myLLEG_J4Logger, &myLLEG_J5Logger,
};

} // namespace

std::string Agent::CreateAgent()
{
    return "(scene rsg/agent/nao/nao.rsg)";
}

void Agent::SetTeamName(std::string name)
{
    teamName = name;
}

// Parses the number, then picks the default beam row unless SetBeamPos already ran. For example,
// "3" gives (-0.3525, -2.5, 0), and "10" or an unparsable text (read as 0) gives (-fieldLength/2,
// 0, 0).
void Agent::SetPlayerID(std::string id)
{
    playerID = ConvertStrToInt(id);
    if (beamPosGiven)
        return;
    // Numbers outside the table (10, 11, 0, negative, above 11) wait on the own goal line.
    beamPos = Vector3(-wm.GetFieldLength() / 2, 0, 0);
    for (const DefaultBeam& row : kDefaultBeams)
    {
        if (row.number == playerID)
        {
            beamPos = Vector3(row.x, row.y, 0);
            break;
        }
    }
}

// Splits on commas and takes at most three numbers, so "1.5,-2,90" gives (1.5, -2, 90) and any
// fourth piece is ignored. With fewer than three pieces beamPos stays as it was, yet the flag is
// still set, so a later SetPlayerID no longer applies its default.
void Agent::SetBeamPos(std::string pos)
{
    std::istringstream pieces(pos);
    std::string piece;
    float value[3] = {0, 0, 0};
    int count = 0;
    while (count < 3 && std::getline(pieces, piece, ','))
        value[count++] = ConvertStrToFloat(piece);
    if (count == 3)
        beamPos = Vector3(value[0], value[1], value[2]);
    beamPosGiven = true;
}

void Agent::SetDelayTime(std::string)
{
    // Accepted for compatibility with older start scripts; nothing uses it.
}

std::string Agent::GetInitParameter()
{
    std::ostringstream text;
    text << "(init (unum " << playerID << ")(teamname " << teamName << "))";
    return text.str();
}

std::string Agent::GetBeamParameter()
{
    std::ostringstream text;
    text << "(beam " << beamPos.x() << " " << beamPos.y() << " " << beamPos.z() << ")";
    return text.str();
}

void Agent::Run()
{
    // The loggers stay disabled: no file is created, but the calls keep their places.
    myLogger.SetEnable(false);
    // Uniform numbers 1 to 9 get a log name of their own; any other number uses the logger's
    // default name.
    if (playerID >= 1 && playerID <= 9)
        myLogger.OpenFileStream(std::to_string(playerID));
    else
        myLogger.OpenFileStream();
    for (Logger* logger : kMotionLoggers)
    {
        logger->SetEnable(false);
        logger->OpenFileStream();
    }

    std::string message;
    // GetMessage returns false once the server closes the link or a receive fails, which ends the
    // loop and closes the logs.
    while (agentConnection.GetMessage(message))
    {
        myLogger.DoLogByFormatting("qor3d", "playnumber: %d,%s", playerID, message.c_str());
        messageParser.ParseMsg(message);

        std::string answer;
        if (initialised)
        {
            wm.UpdateWorldModel();
            answer = behavior.Think();
        }
        else
        {
            // Message 0 gets the init and message 1 the beam; setting initialised there hands
            // every later message to the behaviour, so cycleCount stops at 2.
            if (cycleCount == 0)
            {
                answer = GetInitParameter();
            }
            else if (cycleCount == 1)
            {
                answer = GetBeamParameter();
                initialised = true;
            }
            ++cycleCount;
        }
        // An empty answer sends nothing, because PutMessage returns at once on empty text.
        agentConnection.PutMessage(answer);
    }

    myLogger.CloseFileStream();
    for (Logger* logger : kMotionLoggers)
        logger->CloseFileStream();
}

void Agent::Done()
{
    agentConnection.CloseConnectionToServer();
}

int Agent::ConvertStrToInt(std::string text)
{
    std::istringstream in(text);
    int value = 0;
    in >> value; // no number: 0; out of range: the nearest int
    return value;
}

float Agent::ConvertStrToFloat(std::string text)
{
    std::istringstream in(text);
    float value = 0;
    in >> value; // no number: 0; out of range: the largest finite float
    return value;
}
