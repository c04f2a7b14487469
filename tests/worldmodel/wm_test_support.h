#ifndef TESTS_WORLDMODEL_WM_TEST_SUPPORT_H
#define TESTS_WORLDMODEL_WM_TEST_SUPPORT_H

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "perception/parsemessage.h"
#include "support/fixtures_path.h"
#include "worldmodel/worldmodel.h"

// Every world-model test starts from a fresh perception store and its own world model.
inline void ResetParser() { messageParser = ParseMessage(); }

inline VisionSense Sight(float distance, float theta, float phi)
{
    VisionSense s;
    s.distance = distance;
    s.theta = theta;
    s.phi = phi;
    s.valid = true;
    return s;
}

inline PlayerVisionInfo Robot(int number, VisionSense head)
{
    PlayerVisionInfo p;
    p.number = number;
    p.head = head;
    return p;
}

inline LineVision Line(float d1, float t1, float p1, float d2, float t2, float p2)
{
    LineVision l;
    l.distance1 = d1;
    l.theta1 = t1;
    l.phi1 = p1;
    l.distance2 = d2;
    l.theta2 = t2;
    l.phi2 = p2;
    l.valid = true;
    return l;
}

// Sighting of a landmark at `target` from a camera at `camera` whose view axis points
// along `heading` (degrees, team frame), phi chosen so that the ground distance with a
// level head equals the distance itself (phi 0 except the asked one).
inline VisionSense SightFrom(float cx, float cy, float heading, float tx, float ty, float phi = -1)
{
    const double dx = tx - cx;
    const double dy = ty - cy;
    double theta = std::atan2(dy, dx) * 180 / 3.141592653589793 - heading;
    while (theta > 180)
        theta -= 360;
    while (theta <= -180)
        theta += 360;
    return Sight(static_cast<float>(std::sqrt(dx * dx + dy * dy)), static_cast<float>(theta), phi);
}

// A point on the ground seen with a level camera 0.45 m up, phi 0 so that the
// lateral angle equals the horizontal angle.
struct GroundPoint {
    float distance, theta;
};

inline GroundPoint SeeGround(float cx, float cy, float heading, float x, float y)
{
    const double dx = x - cx, dy = y - cy;
    const double ground = std::sqrt(dx * dx + dy * dy);
    double theta = std::atan2(dy, dx) * 180 / 3.141592653589793 - heading;
    while (theta > 180)
        theta -= 360;
    while (theta <= -180)
        theta += 360;
    return {static_cast<float>(std::sqrt(ground * ground + 0.2025)), static_cast<float>(theta)};
}

inline LineVision Segment(float cx, float cy, float heading, float x1, float y1, float x2, float y2)
{
    const GroundPoint a = SeeGround(cx, cy, heading, x1, y1);
    const GroundPoint b = SeeGround(cx, cy, heading, x2, y2);
    return Line(a.distance, a.theta, 0, b.distance, b.theta, 0);
}

// Landmark positions as the server places them (the frame of a team playing from the left).
inline Vector3 ServerPosition(VisionObject landmark)
{
    switch (landmark) {
    case VO_F1L: return Vector3(-10.5f, 7, 0);
    case VO_F2L: return Vector3(-10.5f, -7, 0);
    case VO_F1R: return Vector3(10.5f, 7, 0);
    case VO_F2R: return Vector3(10.5f, -7, 0);
    case VO_G1L: return Vector3(-10.5f, 1.05f, 0.8f);
    case VO_G2L: return Vector3(-10.5f, -1.05f, 0.8f);
    case VO_G1R: return Vector3(10.5f, 1.05f, 0.8f);
    default: return Vector3(10.5f, -1.05f, 0.8f);
    }
}

// An angle in degrees brought into (-180, 180].
inline float Normalised(float a)
{
    while (a > 180)
        a -= 360;
    while (a <= -180)
        a += 360;
    return a;
}

inline bool Finite(const Vector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// Replays a capture as the main loop does: parse every message, update from message 3 on.
inline void Replay(WorldModel& w, const std::vector<std::string>& messages, size_t upTo,
                   void (*perCycle)(WorldModel&, size_t) = nullptr)
{
    for (size_t i = 0; i < upTo && i < messages.size(); ++i) {
        std::string m = messages[i];
        messageParser.ParseMsg(m);
        if (i + 1 >= 3) {
            w.UpdateWorldModel();
            if (perCycle)
                perCycle(w, i + 1);
        }
    }
}

#endif
