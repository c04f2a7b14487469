/*
 * Builds and refreshes the WorldModel. The constructor fills the name-to-object map and sets the
 * opponent tables far off the field. Each cycle, UpdateWorldModel seeds the ball and own position
 * from last cycle's values, then refreshes static field data and identity, then runs the fixed
 * chain of state updates. Landmark positions come from an eight-row table scaled by the field
 * sizes and mirrored for any side but the left. Most other values are copied from messageParser,
 * so they reflect whatever it parsed this cycle.
 */
#include "worldmodel/worldmodel.h"

#include <cmath>

#include "agent/agent.h"
#include "perception/parsemessage.h"

namespace {

// One landmark of the table: position for a team playing from the left, as
// multiples of half the field length, half the field width and half the goal width.
struct LandmarkRow {
    VisionObject object;
    float xHalfLengths;
    // A row's y is yHalfWidths times half the field width plus yHalfGoals times half the goal
    // width; each row sets only one of the two.
    float yHalfWidths;
    float yHalfGoals;
    bool onGoal;
};

// Worked rows with the default sizes: VO_G1L gives x = -1 * 10.5 and y = 0 * 7 + 1 * 1.05, so
// (-10.5, 1.05) at height 0.8. VO_F2R gives (10.5, -7, 0).
const LandmarkRow kLandmarks[] = {
    {VO_F1L, -1, +1, 0, false},
    {VO_F2L, -1, -1, 0, false},
    {VO_F1R, +1, +1, 0, false},
    {VO_F2R, +1, -1, 0, false},
    {VO_G1L, -1, 0, +1, true},
    {VO_G2L, -1, 0, -1, true},
    {VO_G1R, +1, 0, +1, true},
    {VO_G2R, +1, 0, -1, true},
};

} // namespace

WorldModel::WorldModel()
    : gyrXQueue(new Queue(24)),
      gyrYQueue(new Queue(24)),
      footForceZQueue(new Queue(24)),
      footForceYQueue(new Queue(24)),
      ballXQueue(new Queue(19)),
      ballYQueue(new Queue(19))
{
    SetupVisionObjectToPlayerMap();
    // Opponents never seen lie far off the field.
    for (int row = 0; row < kPlayerRows; ++row) {
        newOpponentCoordinates[row] = Vector3(100, 100, 0);
        for (Vector3& v : opponentPositionHistory[row])
            v = Vector3(100, 100, 0);
    }
    ClearPlayerInformation();
}

// tmmt_3 maps to VO_PTM1 + 2. The cast requires each enum to hold eleven consecutive entries,
// starting at VO_PTM1 and at VO_POP1.
void WorldModel::SetupVisionObjectToPlayerMap()
{
    playerNameToObject.clear();
    for (int n = 1; n <= 11; ++n) {
        playerNameToObject["tmmt_" + std::to_string(n)] = static_cast<VisionObject>(VO_PTM1 + n - 1);
        playerNameToObject["oppo_" + std::to_string(n)] = static_cast<VisionObject>(VO_POP1 + n - 1);
    }
}

// All 12 team-mate and 12 opponent records become default Players, whose number is 0.
void WorldModel::ClearPlayerInformation()
{
    for (int i = 0; i < 12; ++i) {
        teammates[i] = Player();
        opponents[i] = Player();
    }
}

// The step order is fixed: later steps read what earlier ones wrote.
void WorldModel::UpdateWorldModel()
{
    // cycleStartBallCoordinate keeps this starting value even if later steps in the cycle replace
    // ballCoordinate.
    cycleStartBallCoordinate = GetLastCyclesAverageBallCoordinate();
    ballCoordinate = cycleStartBallCoordinate;
    myCoordinate = GetLastCyclesAverageMyCoordinate();
    // Formation slot owners are cleared every cycle, so none carries over from the previous one.
    positionANumber = 0;
    positionBNumber = 0;
    positionCNumber = 0;
    positionDNumber = 0;
    UpdateEnvironmentInformation();
    UpdateWorldState();
}

void WorldModel::UpdateEnvironmentInformation()
{
    // UpdateSoccerFlagCoordinate reads the team side from messageParser itself, so running it
    // before UpdateTeamIndex does not change its result.
    UpdateSoccerFlagCoordinate();
    UpdateMiddleGoalCoordinate();
    UpdateTeamIndex();
    UpdateOpponentTeamName();
    UpdateMyTeamName();
    UpdateMyNumber();
}

void WorldModel::UpdateWorldState()
{
    // Stamps with the previous cycle's game time: the time is refreshed only afterwards.
    RecordFlagSenseMsg();
    UpdateGameMode();
    UpdateGameTime();
    UpdateServerTime();
    UpdateVanguard();
    // Localization runs before the tracking steps below that read myCoordinate and the body
    // heading. Each averaging step follows the step whose output it averages, for example
    // updateLastCyclesAverageTeammateCoordinate after updateTeammateCoordinate.
    Localization();
    UpdateMyBodyToXAxisAngle();
    UpdateBallCoordinate();
    UpdateMyDistanceToBall();
    UpdateLastCyclesAverageGYR();
    UpdateLastCyclesAverageFRP();
    updateLastCyclesAverageMyCoordinate();
    updateLastCyclesAverageBallCoordinate();
    updateMyBodyAngleToBall();
    updateLastCyclesAverageBallGoalToXAxisAngle();
    updateVanguardNumberByVision();
    updateLastCyclesAverageBallMeXYDifference();
    updateTeammateCoordinate();
    updateLastCyclesAverageTeammateCoordinate();
    updateOpponentCoordinate();
    updateLastCyclesAverageOpponentCoordinate();
    UpdatePlayerHeadHigh();
    updateLastCyclesAverageHorizontalTurnHeadAngle();
}

// Mirrored through the centre spot for every side but the left one (the side not
// yet known included), so that the own goal always lies at x = -L/2.
void WorldModel::UpdateSoccerFlagCoordinate()
{
    const float halfLength = fieldLength / 2;
    const float halfWidth = fieldWidth / 2;
    const float halfGoal = goalWidth / 2;
    // Example for a right-side team with the default sizes: VO_F1L is (-10.5, 7) in the table and
    // becomes (10.5, -7, 0).
    const float mirror = messageParser.GetMyTeamIndex() == TI_LEFT ? 1.0f : -1.0f;
    for (const LandmarkRow& row : kLandmarks) {
        const float x = row.xHalfLengths * halfLength;
        const float y = row.yHalfWidths * halfWidth + row.yHalfGoals * halfGoal;
        objectCoordinates[row.object] = Vector3(mirror * x, mirror * y, row.onGoal ? goalHeight : 0.0f);
    }
}

void WorldModel::UpdateMiddleGoalCoordinate()
{
    // With the default length 21 these are (-10.5, 0, 0) and (10.5, 0, 0) whatever the side,
    // because the frame already puts the own goal at negative x.
    myMiddleGoalCoordinate = Vector3(-fieldLength / 2, 0, 0);
    opponentMiddleGoalCoordinate = Vector3(fieldLength / 2, 0, 0);
}

void WorldModel::UpdateTeamIndex() { myTeamIndex = messageParser.GetMyTeamIndex(); }

void WorldModel::UpdateOpponentTeamName() { opponentTeamName = messageParser.GetOpponetTeamName(); }

void WorldModel::UpdateMyTeamName() { myTeamName = agent.GetTeamName(); }

void WorldModel::UpdateMyNumber() { myNumber = messageParser.GetMyNumber(); }

void WorldModel::UpdateGameMode()
{
    // The previous mode is saved before the new one is read, so IsGameModeChanged compares the
    // results of two consecutive calls.
    lastGameMode = currentGameMode;
    currentGameMode = messageParser.GetCurrentGameMode();
}

void WorldModel::UpdateGameTime() { currentGameTime = messageParser.GetGameTime(); }

void WorldModel::UpdateServerTime() { currentServerTime = messageParser.GetServerTime(); }

void WorldModel::UpdateVanguard()
{
    // The vanguard number and its fall flag change only when ParsevanguardNum returns true;
    // otherwise the last values stay.
    if (messageParser.ParsevanguardNum()) {
        vanguardNumber = messageParser.GetVanguardNumber();
        vanguardFallDown = messageParser.vanguardFallDown;
    }
}

void WorldModel::UpdateMyBeamCoordinate() { myBeamCoordinate = agent.GetBeamPos(); }

Vector3 WorldModel::GetObjectCoordinate(VisionObject object) { return objectCoordinates[object]; }

VisionSense WorldModel::GetObjectPolarCoordinate(VisionObject object) const
{
    return messageParser.GetVisionPolarCoordinate(object);
}

// Uses only the first landmark in map order, that is in VisionObject order: its sighted bearing
// minus the direction to it from myCoordinate. Example: landmark at (10.5, 7), me at (0, 0), theta
// 10; atan(7 / 10.5) is about 33.69, so the result is about -23.69. A zero dx, a non-finite result
// or no landmark sighting keeps the previous value.
float WorldModel::GetMyAngleToXCoordinate()
{
    for (const auto& entry : messageParser.visionSenseMap) {
        if (!IsFlag(entry.first))
            continue;
        const Vector3 flag = objectCoordinates[entry.first];
        const float dx = flag.x() - myCoordinate.x();
        const float dy = flag.y() - myCoordinate.y();
        // A landmark straight above or below the own x gives no direction.
        if (dx == 0)
            break;
        const float a = static_cast<float>(std::atan(dy / dx) * 180 / 3.141592);
        const float angle = entry.second.theta - a;
        if (std::isfinite(angle))
            myAngleToXCoordinate = angle;
        break;
    }
    return myAngleToXCoordinate;
}
