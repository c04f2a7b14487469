/*
 * Keeps the world model's view of the ball and of vision over time. Parser output is copied into
 * recorded maps stamped with the game time, and entries are pruned once too old. The ball position
 * is rebuilt in field coordinates by rotating the polar sighting through body yaw and head pitch
 * and adding the own position.
 */
#include "worldmodel/worldmodel.h"

#include <cmath>

#include "perception/parsemessage.h"

void WorldModel::RecordFlagSenseMsg()
{
    // Iterates by reference, so seenTime is also written back into the parser's own map.
    for (auto& entry : messageParser.visionSenseMap) {
        VisionSense& s = entry.second;
        s.seenTime = currentGameTime;
        recordedVision[entry.first] = s;
        // Only the four corner flags are also kept in recordedCornerFlags.
        if (entry.first == VO_F1L || entry.first == VO_F2L || entry.first == VO_F1R || entry.first == VO_F2R) {
            s.seenTime = currentGameTime;
            recordedCornerFlags[entry.first] = s;
        }
    }
}

Vector3 WorldModel::TurnIntoField(const Vector3& v, float yaw, float pitch)
{
    const float cy = std::cos(yaw), sy = std::sin(yaw), cp = std::cos(pitch), sp = std::sin(pitch);
    // Rotation about y by pitch followed by rotation about z by yaw. With yaw 90 degrees and pitch
    // 0, (1,0,0) becomes (0,1,0).
    return Vector3(cp * cy * v.x() - sy * v.y() + sp * cy * v.z(),
                   sy * cp * v.x() + cy * v.y() + sy * sp * v.z(),
                   -sp * v.x() + cp * v.z());
}

void WorldModel::UpdateBallCoordinate()
{
    // Without a fix of this cycle the ball stays at the mean taken when the cycle began.
    if (!CanDoLocalizationDirectly() || !CanSeeTheBall())
        return;
    VisionSense s = messageParser.GetVisionPolarCoordinate(VO_BALL);
    // Yaw combines the body heading with the head pan, both in degrees, before conversion.
    const float yaw = ConvertAngleIntoRadian(GetMyBodyAngleToXAxis() + GetCurrentJointAngle(JID_HJ1));
    // Head tilt is negated to give the pitch of the view direction.
    const float pitch = -ConvertAngleIntoRadian(GetCurrentJointAngle(JID_HJ2));
    const Vector3 w = TurnIntoField(ConvertPolarCoordinatesIntoDecareCoordinates(s), yaw, pitch);
    const Vector3 ball = myCoordinate + w;
    if (std::isfinite(ball.x()) && std::isfinite(ball.y()) && std::isfinite(ball.z()))
        ballCoordinate = ball;
}

void WorldModel::UpdateMyDistanceToBall()
{
    // A presence test: an empty entry that a lookup left behind gives distance 0.
    auto it = messageParser.visionSenseMap.find(VO_BALL);
    if (it == messageParser.visionSenseMap.end())
        return;
    const float headPitch = GetCurrentJointAngle(JID_HJ2);
    // Projects the sighting onto the ground. With distance 2, head pitch -30 and phi 0, cos 30
    // degrees gives about 1.73.
    const float d = std::cos(ConvertAngleIntoRadian(-headPitch - it->second.phi)) * it->second.distance;
    if (std::isfinite(d))
        myDistanceToBall = d;
}

// A phi of exactly 0 counts as unseen. operator[] adds an empty ball entry when none exists.
bool WorldModel::CanSeeTheBall() { return messageParser.visionSenseMap[VO_BALL].phi != 0; }

// operator[] adds a zeroed ball entry to recordedVision when none is recorded, so the result is
// then 0.
float WorldModel::GetMyAngleToBall() { return recordedVision[VO_BALL].theta; }

void WorldModel::RecordTeammateSenseMsg()
{
    for (auto& entry : messageParser.teammateVisionMap) {
        entry.second.seenTime = currentGameTime;
        recordedTeammateSenses[entry.first] = entry.second;
    }
}

void WorldModel::EvaluateVisionSenseMsg()
{
    for (auto it = recordedVision.begin(); it != recordedVision.end();) {
        // Entries older than 0.5 units of game time are dropped. erase returns the next iterator,
        // so iteration stays valid.
        if (currentGameTime - it->second.seenTime > 0.5f)
            it = recordedVision.erase(it);
        else
            ++it;
    }
}

void WorldModel::EvaluateTeammateSenseMsg()
{
    for (auto it = recordedTeammateSenses.begin(); it != recordedTeammateSenses.end();) {
        // Teammate sightings last twice as long as vision entries, namely 1.0 unit of game time.
        if (currentGameTime - it->second.seenTime > 1.0f)
            it = recordedTeammateSenses.erase(it);
        else
            ++it;
    }
}
