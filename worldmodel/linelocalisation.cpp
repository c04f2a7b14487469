/*
 * Computes the robot's field position from sighted field lines and a goal post. Sighted distances
 * become ground distances by removing the camera height, and two sightings with the angle between
 * them form a triangle solved by the law of cosines. LocaLizationByLines turns the distances to
 * one side line and one goal line into y and x. LocaLizationByGoalLine places the robot from a
 * goal post and the nearer end of its goal line. Both negate the result for the right team and
 * write only x and y of out, which stays unchanged on failure.
 */
#include "worldmodel/worldmodel.h"

#include <cmath>

#include "perception/parsemessage.h"

namespace {

// Square of the camera height above the ground (0.45 m).
const double kCameraHeightSquared = 0.2025;

// Ground distance of a point sighted at distance d; NaN when the sighting is
// nearer than the camera height, which no point on the ground can be.
float GroundDistance(float d)
{
    const float squared = d * d;
    // Example: a sighting at 1.5 gives sqrt(2.25 - 0.2025) = 1.431.
    const double ground = static_cast<double>(squared) - kCameraHeightSquared;
    if (!(ground >= 0))
        return NAN;
    return static_cast<float>(std::sqrt(ground));
}

// Sideways angle of a sighting: the sine of theta scaled by the cosine of phi. The difference of
// two such values is used as the angle between two sighted points.
float LateralAngle(float theta, float phi) { return asinDeg(sinDeg(90 - phi) * sinDeg(theta)); }

// Distance of the robot from a line whose visible segment ends at the two sighted
// points: twice the triangle's area over its base. NaN when the segment has no length.
float DistanceFromLine(const LineVision& line)
{
    const float g1 = GroundDistance(line.distance1);
    const float g2 = GroundDistance(line.distance2);
    const float alpha = std::fabs(LateralAngle(line.theta1, line.phi1) - LateralAngle(line.theta2, line.phi2));
    // c is the length of the visible segment. Example: g1 = g2 = 2 at an alpha of 90 gives c =
    // 2.828 and a distance of 4 / 2.828 = 1.414.
    const float cSquared = g1 * g1 + g2 * g2 - cosDeg(alpha) * (2 * g1 * g2);
    if (!(cSquared > 0))
        return NAN;
    const float c = std::sqrt(cSquared);
    return sinDeg(alpha) * g1 * g2 / c;
}

} // namespace

bool WorldModel::LocaLizationByLines(Vector3& out, VisionObject lineA, VisionObject lineB)
{
    // Set before any check, so it stays true even when this call fails.
    localizedByLines = true;
    const float hA = DistanceFromLine(messageParser.fieldLineMap[lineA]);
    const float hB = DistanceFromLine(messageParser.fieldLineMap[lineB]);
    // A NaN from either line, caused by a sighting too near to be on the ground or by a
    // zero-length segment, fails the fix.
    if (!std::isfinite(hA) || !std::isfinite(hB))
        return false;

    bool haveX = false;
    bool haveY = false;
    float x = 0;
    float y = 0;
    const VisionObject lines[2] = {lineA, lineB};
    const float heights[2] = {hA, hB};
    for (int i = 0; i < 2; ++i) {
        const float h = heights[i];
        switch (lines[i]) {
        // Each line gives one coordinate, its edge minus the distance inward. Two side lines or
        // two goal lines leave one coordinate unset, and the fix fails below.
        case VO_SLINE_P: y = fieldWidth / 2 - h; haveY = true; break;
        case VO_SLINE_N: y = -fieldWidth / 2 + h; haveY = true; break;
        case VO_GLINE_R: x = fieldLength / 2 - h; haveX = true; break;
        case VO_GLINE_L: x = -fieldLength / 2 + h; haveX = true; break;
        default: break;
        }
    }
    // Only one side line with one goal line places the robot.
    if (!haveX || !haveY)
        return false;
    // The right team's coordinates are the left team's turned by 180 degrees, so both are negated.
    if (myTeamIndex == TI_RIGHT) {
        x = -x;
        y = -y;
    }
    out.x(x);
    out.y(y);
    return true;
}

bool WorldModel::LocaLizationByGoalLine(Vector3& out, VisionObject line, VisionObject post)
{
    const VisionSense& postSense = messageParser.visionSenseMap[post];
    const LineVision& goalLine = messageParser.fieldLineMap[line];

    const float gp = GroundDistance(postSense.distance);
    // Only the end of the goal line nearer the robot is paired with the post.
    const bool nearFirst = goalLine.distance1 < goalLine.distance2;
    const float endDistance = nearFirst ? goalLine.distance1 : goalLine.distance2;
    const float endTheta = nearFirst ? goalLine.theta1 : goalLine.theta2;
    const float endPhi = nearFirst ? goalLine.phi1 : goalLine.phi2;
    const float otherTheta = nearFirst ? goalLine.theta2 : goalLine.theta1;
    const float ge = GroundDistance(endDistance);

    const float gamma = std::fabs(LateralAngle(endTheta, endPhi) - LateralAngle(postSense.theta, postSense.phi));
    // dir records whether the nearer end has the larger theta, and so which sign the along-line
    // offset from the post takes.
    const int dir = endTheta > otherTheta ? 1 : 2;
    const float cSquared = gp * gp + ge * ge - cosDeg(gamma) * (2 * gp * ge);
    if (!(cSquared > 0) || !std::isfinite(gp) || !std::isfinite(ge))
        return false;
    const float c = std::sqrt(cSquared);
    // In the triangle of robot, post and line end, beta is the angle at the line end and delta the
    // angle at the post, both from the law of sines. u and v are the robot's offsets from the post
    // along and across the goal line. asinDeg yields only acute angles, so when beta + gamma < 90
    // the angle at the post is taken as obtuse and u is made negative.
    const float beta = asinDeg(sinDeg(gamma) * gp / c);
    const float delta = asinDeg(sinDeg(gamma) * ge / c);
    float u = cosDeg(delta) * gp;
    const float v = sinDeg(delta) * gp;
    if (beta + gamma < 90)
        u = -std::fabs(u);

    const float halfLength = fieldLength / 2;
    const float halfGoal = goalWidth / 2;
    const float uSigned = dir == 1 ? u : -u;
    float x;
    float y;
    switch (post) {
    // At the right goal the robot lies v short of the goal line, at the left goal v in from it.
    // The along-line offset changes sign between the two goals.
    case VO_G1R: x = halfLength - v; y = halfGoal + uSigned; break;
    case VO_G2R: x = halfLength - v; y = -halfGoal + uSigned; break;
    case VO_G1L: x = -halfLength + v; y = halfGoal - uSigned; break;
    case VO_G2L: x = -halfLength + v; y = -halfGoal - uSigned; break;
    default: return false;
    }
    if (myTeamIndex == TI_RIGHT) {
        x = -x;
        y = -y;
    }
    // Any NaN from the angle steps ends here as a failed fix, leaving out unchanged.
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    out.x(x);
    out.y(y);
    return true;
}
