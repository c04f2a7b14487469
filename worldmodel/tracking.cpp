/*
 * Derives facts about other robots from this cycle's player sightings: which team-mate or opponent
 * is estimated nearest the ball, this agent or the vanguard, field positions of sighted robots, a
 * 50-sample running mean of team-mate positions, head heights for fall tests, and a rolling record
 * of team-mate sightings. Ball-relative distances come from GetSightingDistance, which pairs the
 * agent's own ball sighting with its sighting of the robot. Field positions add the head yaw and
 * body heading to each sighting's bearing and start from myCoordinate, so they rely on
 * localisation having run earlier in UpdateWorldState. Per-robot tables are reached only through
 * RowOf, so only numbers 1 to 9 are stored.
 */
#include "worldmodel/worldmodel.h"

#include <cmath>

#include "perception/parsemessage.h"

namespace {

// True only when all three components are finite, so a NaN or infinite result from a bad sighting
// is never stored.
bool Finite(const Vector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// Fallback for opponent numbers without a row; it equals the (100, 100, 0) the constructor writes
// into the opponent tables.
const Vector3 kFarOffField(100, 100, 0);

} // namespace

// Picks the sighted team-mate with the smallest estimated distance to the ball. The search starts
// from the previous number and the bound 40, so if no team-mate is estimated under 40 the old
// number stays. Example: team-mates estimated at 12 and 7 from the ball give the one at 7.
void WorldModel::updateVanguardNumberByVision()
{
    float best = 40.0f;
    int number = vanguardNumberByVision;
    for (const auto& entry : messageParser.teammateVisionMap) {
        const VisionSense& head = entry.second.head;
        const float e = GetSightingDistance(GetMyDistanceToBall(), GetMyAngleToBall(), head.distance, head.theta);
        if (e < best) {
            best = e;
            number = entry.second.number;
        }
    }
    vanguardNumberByVision = number;
}

// Both fields are rebuilt on every call, so a number of 0 means no team-mate was estimated under
// 40 from the ball. Sightings whose bearing is exactly 0 are left out.
void WorldModel::updateClosestToBallTeammateNumberAndDistanceByVision()
{
    closestToBallTeammateNumber = 0;
    closestToBallTeammateDistance = 40.0f;
    for (const auto& entry : messageParser.teammateVisionMap) {
        const VisionSense& head = entry.second.head;
        if (head.theta == 0)
            continue;
        const float e = GetSightingDistance(GetMyDistanceToBall(), GetMyAngleToBall(), head.distance, head.theta);
        if (e < closestToBallTeammateDistance) {
            closestToBallTeammateDistance = e;
            closestToBallTeammateNumber = entry.second.number;
        }
    }
}

// Only the distance is reset here, so when nothing lies under 40 the getters report 40 together
// with a number from an earlier search.
void WorldModel::updateClosestToBallOpponentNumberAndDistanceByVision()
{
    // The number is kept from the last successful search.
    closestToBallOpponentDistance = 40.0f;
    for (const auto& entry : messageParser.opponentVisionMap) {
        const VisionSense& head = entry.second.head;
        if (head.theta == 0)
            continue;
        const float e = GetSightingDistance(GetMyDistanceToBall(), GetMyAngleToBall(), head.distance, head.theta);
        if (e < closestToBallOpponentDistance) {
            closestToBallOpponentDistance = e;
            closestToBallOpponentNumber = entry.second.number;
        }
    }
}

// Each of these getters reruns its full search, so reading the number and then the distance
// searches twice over the same sighting map.
int WorldModel::GetClosestToBallTeammateNumberByVision()
{
    updateClosestToBallTeammateNumberAndDistanceByVision();
    return closestToBallTeammateNumber;
}

float WorldModel::GetClosestToBallTeammateDistanceByVision()
{
    updateClosestToBallTeammateNumberAndDistanceByVision();
    return closestToBallTeammateDistance;
}

int WorldModel::GetClosestToBallOpponentNumberByVision()
{
    updateClosestToBallOpponentNumberAndDistanceByVision();
    return closestToBallOpponentNumber;
}

float WorldModel::GetClosestToBallOpponentDistanceByVision()
{
    updateClosestToBallOpponentNumberAndDistanceByVision();
    return closestToBallOpponentDistance;
}

// Estimated distance from opponent `number` to the ball, taken from the first sighting with that
// number in map order; 0 when no sighting carries it.
float WorldModel::getDistanceOppenentToBall(int number)
{
    for (const auto& entry : messageParser.opponentVisionMap)
        if (entry.second.number == number)
            return GetSightingDistance(myDistanceToBall, GetMyAngleToBall(), entry.second.head.distance,
                                       entry.second.head.theta);
    return 0;
}

namespace {

// Field position of a robot sighted from `me` with the given bearing (degrees) and distance.
Vector3 FromSighting(const Vector3& me, float bearing, float distance)
{
    // Degrees to radians with pi as 3.141592. Example: me at (1, 2, 0), bearing 90 and distance 3
    // give about (1, 5, 0); z is copied from `me`.
    const double b = bearing * 3.141592 / 180;
    return Vector3(static_cast<float>(me.x() + distance * std::cos(b)),
                   static_cast<float>(me.y() + distance * std::sin(b)), me.z());
}

} // namespace

// Runs only on cycles with a direct localisation fix, because the result starts from myCoordinate.
// Rows of team-mates not sighted this cycle keep their last value.
void WorldModel::updateTeammateCoordinate()
{
    if (!CanDoLocalizationDirectly())
        return;
    const float headYaw = GetCurrentJointAngle(JID_HJ1);
    for (const auto& entry : messageParser.teammateVisionMap) {
        const PlayerVisionInfo& mate = entry.second;
        const int row = RowOf(mate.number);
        if (mate.head.distance == 0 || mate.number == myNumber || row < 0)
            continue;
        // The sighting's bearing is relative to the head; adding the head yaw (joint HJ1) and then
        // the body heading turns it into a bearing from +x. Example: theta 20, yaw -10 and body
        // heading 45 give 55.
        const Vector3 p = FromSighting(myCoordinate, mate.head.theta + headYaw + GetMyBodyAngleToXAxis(), mate.head.distance);
        if (Finite(p))
            newTeammateCoordinates[row] = p;
    }
}

// Uses the same bearing sum as updateTeammateCoordinate. Opponent rows that have never been
// sighted keep the (100, 100, 0) set by the constructor.
void WorldModel::updateOpponentCoordinate()
{
    if (!CanDoLocalizationDirectly())
        return;
    const float headYaw = GetCurrentJointAngle(JID_HJ1);
    for (const auto& entry : messageParser.opponentVisionMap) {
        const PlayerVisionInfo& opp = entry.second;
        const int row = RowOf(opp.number);
        if (opp.head.distance == 0 || row < 0)
            continue;
        const Vector3 p = FromSighting(myCoordinate, opp.head.theta + headYaw + GetMyBodyAngleToXAxis(), opp.head.distance);
        if (Finite(p))
            newOpponentCoordinates[row] = p;
    }
}

// Must run after updateTeammateCoordinate in the same cycle, since it stores that step's result.
// If that step returned early, the row's previous position is pushed again.
void WorldModel::updateLastCyclesAverageTeammateCoordinate()
{
    // One write index per team-mate number 1 to 9 (point1 .. point9).
    static int point[kPlayerRows] = {};
    for (const auto& entry : messageParser.teammateVisionMap) {
        const PlayerVisionInfo& mate = entry.second;
        const int row = RowOf(mate.number);
        if (row < 0 || mate.number == myNumber || mate.head.distance == 0)
            continue;
        Vector3* ring = lastCyclesTeammateCoordinates[row];
        // The write index grows without bound and is reduced mod 50. The 53rd write of a row has
        // index 52 and lands in slot 2, over the oldest sample.
        ring[point[row] % 50] = newTeammateCoordinates[row];
        ++point[row];
        // The sum always spans all 50 slots and divides by 50, so during a row's first 50 writes
        // the mean also includes slots not yet written.
        Vector3 sum(0, 0, 0);
        for (int i = 0; i < 50; ++i)
            sum += ring[i];
        newAverageTeammateCoordinates[row] = sum / 50.0f;
    }
}

// For every sighted robot, estimates the vertical gap between its head and its right foot and adds
// it to that robot's queue, which PlayerWhetherFallDown averages.
void WorldModel::UpdatePlayerHeadHigh()
{
    const float p = -GetCurrentJointAngle(JID_HJ2);
    auto record = [this, p](const std::map<VisionObject, PlayerVisionInfo>& sightings) {
        for (const auto& entry : sightings) {
            const VisionSense& head = entry.second.head;
            const VisionSense& foot = entry.second.rfoot;
            float height = 0.45f;
            if (head.distance != 0) {
                // Each term is the distance times the sine of the gap between that sighting's phi
                // and the head pitch. Example with pitch 0: foot at 2 and 30 degrees gives 1, head
                // at 2 and 15 degrees gives about 0.518, so the height is about 0.482.
                height = static_cast<float>(std::fabs(foot.distance * std::sin(std::fabs(p - foot.phi) * 3.141592 / 180) -
                                                      head.distance * std::sin(std::fabs(p - head.phi) * 3.141592 / 180)));
            }
            // Non-finite heights are dropped. operator[] creates a robot's queue the first time
            // that robot is recorded.
            if (std::isfinite(height))
                playerHeadHighQueues[entry.first].removedQueue(height);
        }
    };
    record(messageParser.opponentVisionMap);
    record(messageParser.teammateVisionMap);
}

// Fallen when the robot's queued heights average below 0.1. For a robot never recorded, operator[]
// first creates an empty queue.
bool WorldModel::PlayerWhetherFallDown(VisionObject id) { return playerHeadHighQueues[id].AvrageQueue() < 0.1f; }

float WorldModel::GetDistanceBetweenTwoCoordinate(Vector3 a, Vector3 b)
{
    return std::sqrt((a.x() - b.x()) * (a.x() - b.x()) + (a.y() - b.y()) * (a.y() - b.y()));
}

Vector3 WorldModel::GetNewTeammateCoordinate(int number) const
{
    const int row = RowOf(number);
    return row >= 0 ? newTeammateCoordinates[row] : Vector3(0, 0, 0);
}

Vector3 WorldModel::GetNewOpponentCoordinate(int number) const
{
    const int row = RowOf(number);
    return row >= 0 ? newOpponentCoordinates[row] : kFarOffField;
}

Vector3 WorldModel::GetNewAverageTeammateCoordinate(int number) const
{
    const int row = RowOf(number);
    return row >= 0 ? newAverageTeammateCoordinates[row] : Vector3(0, 0, 0);
}

Vector3 WorldModel::GetNewAverageOpponentCoordinate(int number) const
{
    const int row = RowOf(number);
    return row >= 0 ? newAverageOpponentCoordinates[row] : Vector3(0, 0, 0);
}

Vector3 WorldModel::GetTeammateCoordinate(int number) const
{
    const int row = RowOf(number);
    return row >= 0 ? teammatePositionHistory[row][21] : Vector3(0, 0, 0);
}

// Numbers 0 and below return the zero vector before the row check, and numbers above 9 return
// kFarOffField. Opponent 0 gives (0, 0, 0), opponent 10 gives (100, 100, 0).
Vector3 WorldModel::GetOpponentCoordinate(int number) const
{
    if (number <= 0)
        return Vector3(0, 0, 0);
    const int row = RowOf(number);
    return row >= 0 ? opponentPositionHistory[row][21] : kFarOffField;
}

void WorldModel::updateClosestToMeOpponentNumberAndDistanceByVision()
{
    closestToMeOpponentDistance = 40.0f;
    for (const auto& entry : messageParser.opponentVisionMap) {
        if (entry.second.head.distance < closestToMeOpponentDistance) {
            closestToMeOpponentDistance = entry.second.head.distance;
            closestToMeOpponentNumber = entry.second.number;
        }
    }
}

int WorldModel::GetClosestToMeOpponentNumberByVision()
{
    updateClosestToMeOpponentNumberAndDistanceByVision();
    return closestToMeOpponentNumber;
}

float WorldModel::GetClosestToMeOpponentDistanceByVision()
{
    updateClosestToMeOpponentNumberAndDistanceByVision();
    return closestToMeOpponentDistance;
}

// Finds the team-mate named by vanguardNumberByVision, then the opponent estimated closest to it
// from the two sightings. Without a sighting of that team-mate at non-zero distance, both fields
// keep their earlier values, the distance included.
void WorldModel::updateClosestToVanguardOpponentNumberAndDistanceByVision()
{
    const PlayerVisionInfo* vanguard = nullptr;
    for (const auto& entry : messageParser.teammateVisionMap) {
        if (entry.second.number == GetVanguardNumberByVision() && entry.second.head.distance != 0) {
            vanguard = &entry.second;
            break;
        }
    }
    if (vanguard == nullptr)
        return;
    closestToVanguardOpponentDistance = 40.0f;
    for (const auto& entry : messageParser.opponentVisionMap) {
        const float e = GetSightingDistance(vanguard->head.distance, vanguard->head.theta, entry.second.head.distance,
                                            entry.second.head.theta);
        if (e < closestToVanguardOpponentDistance) {
            closestToVanguardOpponentDistance = e;
            closestToVanguardOpponentNumber = entry.second.number;
        }
    }
}

// These two getters only read the stored fields. UpdateWorldState does not run the matching
// update, so a caller must call it first to get current values.
int WorldModel::GetClosestToVanguardOpponentNumberByVision() { return closestToVanguardOpponentNumber; }

float WorldModel::GetClosestToVanguardOpponentDistanceByVision() { return closestToVanguardOpponentDistance; }

bool WorldModel::dangerousDistanceToOpp() const
{
    for (const auto& entry : messageParser.opponentVisionMap)
        if (entry.second.head.distance < 0.6f)
            return true;
    return false;
}

float WorldModel::GetMyDistanceToOpponent(int number) const
{
    for (const auto& entry : messageParser.opponentVisionMap)
        if (entry.second.number == number && entry.second.head.distance != 0)
            return entry.second.head.distance;
    return 0;
}

float WorldModel::GetMyHeadAngleToOpponent(int number) const
{
    for (const auto& entry : messageParser.opponentVisionMap)
        if (entry.second.number == number && entry.second.head.distance != 0)
            return entry.second.head.theta;
    return 0;
}

// Bearing relative to the body is the head-relative theta plus the head yaw. With no usable
// sighting it returns the head yaw alone. GetMyBodyAngleToTeammate works the same way for
// team-mates.
float WorldModel::GetMyBodyAngleToOpponent(int number)
{
    const float headYaw = GetCurrentJointAngle(JID_HJ1);
    for (const auto& entry : messageParser.opponentVisionMap)
        if (entry.second.number == number && entry.second.head.distance != 0)
            return entry.second.head.theta + headYaw;
    return headYaw;
}

float WorldModel::GetMyBodyAngleToTeammate(int number)
{
    const float headYaw = GetCurrentJointAngle(JID_HJ1);
    for (const auto& entry : messageParser.teammateVisionMap)
        if (entry.second.number == number && entry.second.head.distance != 0)
            return entry.second.head.theta + headYaw;
    return headYaw;
}

float WorldModel::GetMyBodyAngleToCloserTeammate()
{
    const float headYaw = GetCurrentJointAngle(JID_HJ1);
    float result = 1000.0f;
    for (const auto& entry : messageParser.teammateVisionMap) {
        const VisionSense& head = entry.second.head;
        if (head.theta == 0 || head.distance == 0)
            continue;
        const float e = GetSightingDistance(GetMyDistanceToBall(), GetMyAngleToBall(), head.distance, head.theta);
        if (e > 1.175f && e < 40)
            result = head.theta + headYaw;
    }
    return result;
}

// Overwrites entries by key, so a team-mate not seen this cycle keeps its older sighting. The
// static counter empties the map on the 151st call, after that call's entries were written, and
// then restarts from 0.
void WorldModel::updateRecordTeammateAndOpponentSenceMap()
{
    static int count = 0;
    for (const auto& entry : messageParser.teammateVisionMap)
        if (entry.first >= VO_PTM1 && entry.first <= VO_PTM9)
            recentTeammateSenses[entry.first] = entry.second;
    if (++count > 150) {
        recentTeammateSenses.clear();
        count = 0;
    }
}
