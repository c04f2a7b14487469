/*
 * Lower-level world-model queries over this cycle's vision store: teammate lookups by uniform
 * number, flag and goal visibility per side, role distances to the ball, ranking by ball distance,
 * and the team-message wrapper. GetSightingDistance estimates the distance between two objects
 * from their polar sightings and underlies most ball-distance estimates. Lookups scan
 * teammateVisionMap linearly and take the first entry with a matching number. Side-dependent
 * queries answer false for a team index that is neither left nor right.
 */
#include "worldmodel/worldmodel.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "perception/parsemessage.h"

// The angle between the two bearings adds their magnitudes when the signs differ and subtracts
// them otherwise. For example, d1 3 at 30 and d2 4 at -60 give 90 degrees, a square of 25 and a
// distance of 5. A NaN square yields NaN, and zero or a negative square yields 0.
float WorldModel::GetSightingDistance(float d1, float t1, float d2, float t2)
{
    const float dt = t1 * t2 < 0 ? std::fabs(t1) + std::fabs(t2) : std::fabs(t1 - t2);
    const double squared = static_cast<double>(d1 * d1 + d2 * d2) -
                           static_cast<double>(d1) * (2 * std::cos(dt * 3.141592 / 180) * static_cast<double>(d2));
    // The law of cosines never goes below zero; only rounding can take it there.
    if (!(squared > 0))
        return squared == squared ? 0.0f : NAN;
    return static_cast<float>(std::sqrt(squared));
}

// Forwards to the parser's method under its own spelling.
float WorldModel::GetCurrentJointAngle(JointID id) { return messageParser.GetCurrentJiontAngle(id); }

// Returns 0 for a number not in view, which cannot be told apart from a real zero distance.
float WorldModel::GetMyDistanceToTeammate(int number)
{
    for (const auto& entry : messageParser.teammateVisionMap)
        if (entry.second.number == number)
            return entry.second.head.distance;
    return 0;
}

// Returns 0 for a number not in view, the same value as a sighting dead ahead.
float WorldModel::GetMyAngleToTeammate(int number)
{
    for (const auto& entry : messageParser.teammateVisionMap)
        if (entry.second.number == number)
            return entry.second.head.theta;
    return 0;
}

// Presence of an entry is enough, whatever its distance.
bool WorldModel::CanSeeMyTeammate(int number)
{
    for (const auto& entry : messageParser.teammateVisionMap)
        if (entry.second.number == number)
            return true;
    return false;
}

bool WorldModel::CanSeeTheFlag(VisionObject object) const { return messageParser.visionSenseMap.count(object) != 0; }

// Requires the ball and the vanguard in view, then estimates the vanguard-to-ball distance from
// the two sightings.
bool WorldModel::GetVanguardToBallDistance(float& distance)
{
    if (!CanSeeTheBall())
        return false;
    if (!CanSeeMyTeammate(vanguardNumber))
        return false;
    for (const auto& entry : messageParser.teammateVisionMap) {
        if (entry.second.number == vanguardNumber) {
            distance = GetSightingDistance(GetMyDistanceToBall(), GetMyAngleToBall(), entry.second.head.distance,
                                           entry.second.head.theta);
            return true;
        }
    }
    return false;
}

// Goalie is number 1. Other robots use recentTeammateSenses instead of this cycle's map, and need
// a nonzero head distance.
bool WorldModel::GetGoalieToBallDistance(float& distance)
{
    if (myNumber == 1) {
        distance = GetMyDistanceToBall();
        return true;
    }
    for (const auto& entry : recentTeammateSenses) {
        if (entry.second.number == 1 && entry.second.head.distance != 0) {
            distance = GetSightingDistance(GetMyDistanceToBall(), GetMyAngleToBall(), entry.second.head.distance,
                                           entry.second.head.theta);
            return true;
        }
    }
    return false;
}

bool WorldModel::GetMyDistanceToBallSortedIndex(int& rank)
{
    rank = 1;
    const float tb = messageParser.GetVisionPolarCoordinate(VO_BALL).theta;
    const float db = myDistanceToBall;
    for (const auto& entry : messageParser.teammateVisionMap) {
        const PlayerVisionInfo& mate = entry.second;
        const float e = GetSightingDistance(db, tb, mate.head.distance, mate.head.theta);
        // Skips mates not strictly nearer the ball (a NaN estimate included) and the goalie.
        if (!(db > e) || mate.number == 1)
            continue;
        // Back-line team-mates behind the attacking zone do not compete for the ball.
        if (mate.number >= 5 && mate.number <= 9 &&
            static_cast<double>(GetTeammateCoordinate(mate.number).x()) < 0.2 * static_cast<double>(fieldLength) / 2)
            continue;
        ++rank;
    }
    return true;
}

// Prefixes "s", the uniform number and "T" with the game time to two decimals, six characters
// wide. Seeing the ball adds 0.01 to that time. For example, number 3 at 12.5 with the ball seen
// gives "s3T012.51" followed by the words.
std::string WorldModel::GetEncapsulatedWords(std::string words)
{
    double t = currentGameTime;
    if (CanSeeTheBall())
        t = t + 0.01;
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "T%06.2f", t);
    return "s" + std::to_string(myNumber) + stamp + words;
}

// An object not in view reads as distance 0.
float WorldModel::GetMyDistanceToFlag(VisionObject object) const
{
    return messageParser.GetVisionPolarCoordinate(object).distance;
}

// True when the body direction is within 60 degrees of the x axis.
bool WorldModel::WhetherFaceToOpponentField() const { return std::fabs(myAngleToXCoordinate) < 60; }

bool WorldModel::IsOppTeamKick() const
{
    return currentGameMode == PM_THEIR_KICK_IN || currentGameMode == PM_THEIR_CORNER_KICK ||
           currentGameMode == PM_THEIR_GOAL_KICK || currentGameMode == PM_THEIR_FREE_KICK;
}

namespace {

bool AnyPresent(std::initializer_list<VisionObject> objects)
{
    for (VisionObject o : objects)
        if (messageParser.visionSenseMap.count(o) != 0)
            return true;
    return false;
}

} // namespace

bool WorldModel::CanSeeTheOppGoal() const
{
    if (myTeamIndex == TI_LEFT)
        return AnyPresent({VO_G1R, VO_G2R});
    if (myTeamIndex == TI_RIGHT)
        return AnyPresent({VO_G1L, VO_G2L});
    return false;
}

bool WorldModel::CanSeeMyOwnGoal() const
{
    if (myTeamIndex == TI_LEFT)
        return AnyPresent({VO_G1L, VO_G2L});
    if (myTeamIndex == TI_RIGHT)
        return AnyPresent({VO_G1R, VO_G2R});
    return false;
}

// Own half means the own posts and own corner flags.
bool WorldModel::CanSeeMyHalfFieldFlag() const
{
    if (myTeamIndex == TI_LEFT)
        return AnyPresent({VO_G1L, VO_G2L, VO_F1L, VO_F2L});
    if (myTeamIndex == TI_RIGHT)
        return AnyPresent({VO_G1R, VO_G2R, VO_F1R, VO_F2R});
    return false;
}

bool WorldModel::CanSeeOppHalfFieldFlag() const
{
    if (myTeamIndex == TI_LEFT)
        return AnyPresent({VO_G1R, VO_G2R, VO_F1R, VO_F2R});
    if (myTeamIndex == TI_RIGHT)
        return AnyPresent({VO_G1L, VO_G2L, VO_F1L, VO_F2L});
    return false;
}

// Starts with this robot. Only a strictly smaller estimate replaces it, so ties keep the earlier
// holder.
int WorldModel::GetTheMinDistanceToBallTeammateNum()
{
    const float tb = messageParser.GetVisionPolarCoordinate(VO_BALL).theta;
    float best = myDistanceToBall;
    int number = myNumber;
    for (const auto& entry : messageParser.teammateVisionMap) {
        const float e = GetSightingDistance(myDistanceToBall, tb, entry.second.head.distance, entry.second.head.theta);
        if (e < best) {
            best = e;
            number = entry.second.number;
        }
    }
    return number;
}

// Gives the zero vector when no body heading is available. An unseen vanguard has distance 0, so
// the own position comes back with z fixed at 0.47.
Vector3 WorldModel::GetVanPosition()
{
    float heading = 0;
    if (!GetMyBodyAngleToXAxis(heading))
        return Vector3(0, 0, 0);
    const float d = GetMyDistanceToTeammate(vanguardNumber);
    const float t = GetMyAngleToTeammate(vanguardNumber);
    const float bearing = ConvertAngleIntoRadian(heading + t);
    return Vector3(myCoordinate.x() + std::cos(bearing) * d, myCoordinate.y() + std::sin(bearing) * d, 0.47f);
}

bool WorldModel::DoesVanguardCanHandleBall()
{
    if (!CanSeeTheBall() || !CanSeeMyTeammate(vanguardNumber))
        return false;
    const float dv = GetMyDistanceToTeammate(vanguardNumber);
    const float tv = GetMyAngleToTeammate(vanguardNumber);
    const float db = GetMyDistanceToBall();
    // In the triangle of me, the vanguard and the ball, e is the vanguard-to-ball side. The angle
    // at the ball comes from the law of cosines, with a zero divisor or non-finite value treated
    // as 0 degrees.
    const float e = GetSightingDistance(dv, tv, db, GetMyAngleToBall());
    const float divisor = 2 * db * e;
    float cosB = divisor != 0 ? (e * e + db * db - dv * dv) / divisor : 1.0f;
    if (!std::isfinite(cosB))
        cosB = 1.0f;
    cosB = cosB > 1 ? 1 : (cosB < -1 ? -1 : cosB);
    const float angleAtBall = static_cast<float>(std::acos(cosB) * 180 / 3.141592);
    // For example, db 1, e 1 and dv 1.414 give a cosine of 0, which is 90 degrees, and the
    // vanguard can handle the ball. Past 90 it also needs e below 0.4, and past 120 it never can.
    if (angleAtBall > 120)
        return false;
    if (angleAtBall > 90 && e >= 0.4f)
        return false;
    return true;
}

bool WorldModel::IsBallInMyOwnPenaltyArea()
{
    const auto& store = messageParser.visionSenseMap;
    if (store.count(VO_BALL) == 0)
        return false;
    // Distance bounds per landmark group: far corner flags, far posts and near corner flags. Only
    // bounds over 10 take part in the test.
    const float toFarCorner = static_cast<float>(std::sqrt(sqr(fieldLength - penaltyLength) +
                                                           sqr(fieldWidth / 2 - penaltyWidth / 2)));
    const float toFarPosts = fieldLength - penaltyLength;
    const float toNearCorner = fieldWidth / 2 - penaltyWidth / 2;
    const bool left = myTeamIndex == TI_LEFT;
    const bool right = myTeamIndex == TI_RIGHT;
    const float db = GetMyDistanceToBall();
    const float tb = GetMyAngleToBall();
    bool found = false;
    for (const auto& entry : store) {
        const VisionObject k = entry.first;
        float r = 0;
        if (left || right) {
            const bool farCorner = left ? (k == VO_F1R || k == VO_F2R) : (k == VO_F1L || k == VO_F2L);
            const bool farPost = left ? (k == VO_G1R || k == VO_G2R) : (k == VO_G1L || k == VO_G2L);
            const bool nearCorner = left ? (k == VO_F1L || k == VO_F2L) : (k == VO_F1R || k == VO_F2R);
            if (farCorner)
                r = toFarCorner;
            else if (farPost)
                r = toFarPosts;
            else if (nearCorner)
                r = toNearCorner;
        }
        const float e = GetSightingDistance(db, tb, entry.second.distance, entry.second.theta);
        // A landmark farther from the ball than its bound sets found.
        if (r > 10 && e > r) {
            found = true;
            break;
        }
    }
    const bool ownPost = left ? AnyPresent({VO_G1L, VO_G2L}) : (right ? AnyPresent({VO_G1R, VO_G2R}) : false);
    // The result is true when exactly one of found and "own post in view" holds. With no ball in
    // view it is false.
    if (found)
        return !ownPost;
    return ownPost;
}

// Counts mates within 0.6 and within 1.2 of the ball, and the 1.2 count includes the 0.6 ones.
// Defending is refused when more than one mate is within 0.6 or more than two are within 1.2.
bool WorldModel::CanIdoDefendingMotion()
{
    const float tb = messageParser.GetVisionPolarCoordinate(VO_BALL).theta;
    const float db = myDistanceToBall;
    int near = 0;
    int around = 0;
    for (const auto& entry : messageParser.teammateVisionMap) {
        const float e = GetSightingDistance(db, tb, entry.second.head.distance, entry.second.head.theta);
        if (e <= 0.6f)
            ++near;
        if (e <= 1.2f)
            ++around;
    }
    return !(near > 1 || around > 2);
}
