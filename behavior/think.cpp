// Think step: the per-cycle cache, the play-mode dispatch and the beams.
#include "behavior/agentstrategy.h"

#include <sstream>

#include "behavior/placementtables.h"
#include "perception/perceptiontypes.h"

namespace {

// Entry i names jionts[i]; JiontDataInit reads exactly 22 entries with the same index, so the
// order here fixes which slot holds which name.
const char* const kJiontNames[22] = {
    "he1",  "he2",  "lle1", "rle1", "lle2", "rle2", "lle3", "rle3",
    "lle4", "rle4", "lle5", "rle5", "lle6", "rle6", "lae1", "rae1",
    "lae2", "rae2", "lae3", "rae3", "lae4", "rae4"};

// Formats a beam with the given x and y and a third value always 0; for example, x -1.5 and y 2
// give (beam -1.5 2 0).
std::string BeamText(float x, float y)
{
    std::ostringstream text;
    text << "(beam " << x << " " << y << " " << 0 << ")";
    return text.str();
}

// Row of the kick-off table for a uniform number, or -1 when it has none.
int KickOffRow(int number)
{
    // Only the first 5 rows are scanned, and if a number repeats, the first matching row wins.
    for (int row = 0; row < 5; ++row)
        if (kKickOffBeams[row].number == number)
            return row;
    return -1;
}

} // namespace

SoccerbotBehavior::SoccerbotBehavior()
{
    standUpTimer.SetLimitTime(5);
    JiontDataInit();
}

void SoccerbotBehavior::JiontDataInit()
{
    for (int i = 0; i < 22; ++i) {
        jionts[i].name = kJiontNames[i];
        jionts[i].value = 0;
    }
}

std::string SoccerbotBehavior::Think()
{
    updateLocalVariables();
    // Cleared each cycle, so a fallback to the last walk set while thinking holds only for this
    // cycle's NEWWALK calls; the cache is refreshed first so Play and all it calls read this
    // cycle's values.
    keepLastWalk = false;
    return Play();
}

void SoccerbotBehavior::updateLocalVariables()
{
    myDistanceToBall = wm.GetMyDistanceToBall();
    myBodyAngleToBall = wm.GetMyBodyAngleToBall();
    myCoordinate = wm.GetLastCyclesAverageMyCoordinate();
    // Both names of the player's coordinate are set together, and below them both names of the
    // ball's, so code reading either name sees the same averaged value.
    myPosition = myCoordinate;
    ballCoordinate = wm.GetLastCyclesAverageBallCoordinate();
    ballPosition = ballCoordinate;
    myBodyAngleToXAxis = wm.GetMyBodyAngleToXAxis();
    averageBallGoalToXAxisAngle = wm.GetLastCyclesAverageBallGoalToXAxisAngle();
    canAttackOppGoal = wm.WhetherCanAttackOppGoal2();
    currentGameMode = wm.GetCurrentGameMode();
    closestOpponentNumber = wm.GetClosestToBallOpponentNumberByVision();
    closestOpponentDistance = wm.GetClosestToBallOpponentDistanceByVision();
    averageBallMeXDifference = wm.GetLastCyclesAverageBallMeXDifference();
    fieldLength = wm.GetFieldLength();
    averageTurnHeadAngle = newWalk.GetLastCyclesAverageTurnHeadAngle();
    headYawAngle = wm.GetCurrentJointAngle(JID_HJ1);
    myAngleToBall = wm.GetMyAngleToBall();
    canPassFront = wm.WhetherCanPassFront();
    averageHorizontalTurnHeadAngle = wm.GetLastCyclesAverageHorizontalTurnHeadAngle();
}

std::string SoccerbotBehavior::SetBeamCoordinate()
{
    const int number = wm.GetMyNumber();
    // Numbers outside 1 to 11 use row 0, so the table is read only at indices 0 to 11.
    const GoalPlacement& place =
        (number >= 1 && number <= 11) ? kGoalPlacements[number] : kGoalPlacements[0];
    return BeamText(place.x, place.y);
}

std::string SoccerbotBehavior::Play()
{
    switch (currentGameMode) {
    case PM_BEFORE_KICK_OFF: {
        std::string answer;
        const int row = KickOffRow(wm.GetMyNumber());
        // Only the left team beams here, and each row at most once until play-on clears its flag;
        // a number with no row (-1) gets only the stand-up pose, which is sent every cycle.
        if (wm.GetMyTeamIndex() == TI_LEFT && row >= 0 && !kickOffBeamSent[row]) {
            answer = BeamText(kKickOffBeams[row].x, kKickOffBeams[row].y);
            kickOffBeamSent[row] = true;
        }
        return answer + basicMotion.InitStandUpPose();
    }
    case PM_THEIR_KICK_OFF:
        if (wm.GetMyNumber() == 2)
            return Strategy();
        // The fall check runs only while not yet fallen; a fall in progress stops all motion, and
        // once down, fallingDown is cleared and the robot stands up.
        if (!fallenDown)
            doJudgeFallDown();
        if (fallingDown && !fallenDown)
            return basicMotion.StopAllMotion();
        if (fallenDown) {
            fallingDown = false;
            return StandUp();
        }
        return basicMotion.InitStandUpPose();
    case PM_PLAY_ON:
        // Play-on re-arms both beams: the placement beam for the next goal and every kick-off row.
        beamNeeded = true;
        for (bool& sent : kickOffBeamSent)
            sent = false;
        return Strategy();
    case PM_GAME_OVER:
        return basicMotion.StopAllMotion();
    case PM_OUR_GOAL:
    case PM_THEIR_GOAL: {
        newWalk.SetTurnHeadAngle(0);
        newWalk.initRequested = true;
        initShootControlParameter();
        initSplits();
        std::string answer;
        // The placement beam goes out once per goal mode; only play-on sets beamNeeded again.
        if (beamNeeded) {
            answer = SetBeamCoordinate();
            beamNeeded = false;
        }
        if (currentGameMode == PM_THEIR_GOAL) {
            // Beamed on either side of the field: the team kicks off next.
            const int row = KickOffRow(wm.GetMyNumber());
            if (row >= 0 && !kickOffBeamSent[row]) {
                answer += BeamText(kKickOffBeams[row].xAfterGoal, kKickOffBeams[row].y);
                kickOffBeamSent[row] = true;
            }
        }
        return answer + basicMotion.InitStandUpPose();
    }
    default:
        return Strategy();
    }
}
