// Shooting approach: walking up to the ball before a shot. The step length
// brakes as the ball comes near, the body turns a few degrees beside the ball
// (or into the opponent goal when close in the attacking zone) and a side step
// puts the ball in front of one foot.
#include <cmath>

#include "motion/theNewWalk.h"
#include "perception/parsemessage.h"
#include "worldmodel/worldmodel.h"

namespace {

const double FULL_STEP = 0.16;
// Braking distance: 0.22 m when standing, growing with the latched step.
const double BRAKE_STANDING = 0.22;
const double BRAKE_PER_FULL_STEP = 0.32;
const double SLOWEST_STEP = 0.008;
// Half the distance between the feet: a ball this far to the side is in front of a foot.
const double FOOT_OFFSET = 0.0225;
const double MAX_SIDE_STEP = 0.05;

// Angles to the posts of the opponent goal: P on the left and Q on the right
// as seen when attacking; a post not seen this cycle reads 0.
void OpponentPostAngles(float& left, float& right)
{
    if (wm.GetMyTeamIndex() == TI_LEFT) {
        left = wm.GetMyAngleToFlag(VO_G1R);
        right = wm.GetMyAngleToFlag(VO_G2R);
    } else {
        left = wm.GetMyAngleToFlag(VO_G2L);
        right = wm.GetMyAngleToFlag(VO_G1L);
    }
}

// Aim into the goal: its middle when both posts lie on one side, otherwise a
// point 5/7 or 2/7 of the goal width from the left post, nearer the heading.
double GoalAim(double P, double Q)
{
    const double g = std::fabs(P - Q);
    if (P < 0 && Q < 0) return P - g / 2;
    if (P > 0 && Q > 0) return Q + g / 2;
    if (P > -Q) return P - g * 5 / 7;
    return P - g * 2 / 7;
}

} // namespace

// 1: the right foot swings, -1: the left one, 0: no foot is clearly in the air.
int NewWalk::WhichFootRaised()
{
    if (startStepPhase || walkCounter < 1 || walkCounter > 6) return 0;
    return rightSwingPhase ? 1 : -1;
}

std::string NewWalk::PrePareForShoot(int side)
{
    if (initRequested) {
        InitNewWalkData();
        initRequested = false;
        lipmMode = true;
    }
    if (!lipmMode) return prepareForShoot_HalfStep(side);

    // The arms swing from the step of the last cycle, before this cycle's parameters.
    updateTime();
    exchangeArms();
    updateShootParameter(side);
    preparation();
    updatePV();
    return readNewWalkData();
}

void NewWalk::updateShootParameter(int side)
{
    const double d = wm.GetMyDistanceToBall();
    const double b = wm.GetMyAngleToBall();
    const Vector3 me = wm.GetLastCyclesAverageMyCoordinate();

    turnHeadAngle = 0;

    // Step length: brake inside the braking distance, speed up outside it.
    if (latchedFootLength / FULL_STEP * BRAKE_PER_FULL_STEP + BRAKE_STANDING >= d) {
        footLength = static_cast<float>(footLength - 0.005);
        if (footLength <= SLOWEST_STEP) footLength = static_cast<float>(SLOWEST_STEP);
        if (d > 0.21 && footLength < 0.04) footLength = static_cast<float>(footLength + 0.005);
    } else {
        footLength = static_cast<float>(footLength + 0.0013);
        if (footLength >= FULL_STEP) footLength = static_cast<float>(FULL_STEP);
    }
    if (d > 0.22 && footLength < 0.03) footLength = static_cast<float>(footLength + 0.0015);

    double aim = side == 1 ? b - 5 : b + 5;

    if (footLength < 0.08 && d < 0.4) {
        if (me.x() > 3.0) {
            float P = 0, Q = 0;
            OpponentPostAngles(P, Q);
            aim = GoalAim(P, Q);
        }

        // Side step that brings the ball in front of a foot.
        const double e = std::fabs(std::sin(b * DEG) * d) - FOOT_OFFSET;
        if (b > 11.5) {
            if (e < 0)
                footLength = 0;
            else
                footWidth = static_cast<float>(e <= MAX_SIDE_STEP ? -e : -MAX_SIDE_STEP);
        } else if (b >= 4) {
            footWidth = 0;
        } else if (b > 0) {
            footWidth = static_cast<float>(FOOT_OFFSET);
        } else if (b < -11.5) {
            if (e < 0)
                footLength = 0;
            else
                footWidth = static_cast<float>(e <= MAX_SIDE_STEP ? e : MAX_SIDE_STEP);
        } else if (b <= -4) {
            footWidth = 0;
        } else {
            footWidth = static_cast<float>(-FOOT_OFFSET);
        }
    }

    shootTurnAngle = static_cast<float>(aim);
    updateTurnAngle(shootTurnAngle);
}

// Nudges the commanded steps by the body's situation; no live path calls it.
void NewWalk::adjustMySpeedByBodyState()
{
    const double nudge = 0.0025;
    const float heading = wm.GetMyBodyAngleToXAxis();
    const float toBall = wm.GetMyBodyAngleToBall();
    const float d = wm.GetMyDistanceToBall();

    if (messageParser.aroundInfo == 1 && footLength >= 0.1 && std::fabs(heading) < 30)
        footLength = static_cast<float>(footLength - nudge);
    if (wm.EstimateWhetherUseHalfWalk() && std::fabs(heading) < 30 && footLength >= 0.1)
        footLength = static_cast<float>(footLength - nudge);
    if (footLength < 0 && std::fabs(toBall) < 13 && d > 0.3)
        footLength = static_cast<float>(footLength + nudge);
    if (wm.GetLastCyclesAverageBallCoordinate().x() < -10 && wm.GetLastCyclesAverageMyCoordinate().x() < -10.2 &&
        footLength < 0 && std::fabs(toBall) < 15)
        footLength = static_cast<float>(footLength + nudge);

    // Both opponent posts in view on either side of the heading, the ball between them.
    const VisionObject leftPost = wm.GetMyTeamIndex() == TI_LEFT ? VO_G1R : VO_G2L;
    const VisionObject rightPost = wm.GetMyTeamIndex() == TI_LEFT ? VO_G2R : VO_G1L;
    const VisionSense& P = messageParser.visionSenseMap[leftPost];
    const VisionSense& Q = messageParser.visionSenseMap[rightPost];
    if (P.phi == 0 || Q.phi == 0) return;
    const float headYaw = messageParser.GetCurrentJiontAngle(JID_HJ1);
    const float pBearing = P.theta + headYaw;
    const float qBearing = Q.theta + headYaw;
    if (pBearing * qBearing >= 0) return;
    if ((toBall > 0 && toBall < pBearing) || (toBall < 0 && toBall > qBearing)) {
        if (footWidth > 0)
            footWidth = static_cast<float>(footWidth - nudge < 0 ? 0 : footWidth - nudge);
        else if (footWidth < 0)
            footWidth = static_cast<float>(footWidth + nudge > 0 ? 0 : footWidth + nudge);
        if (footLength < 0) footLength = static_cast<float>(footLength + nudge);
    }
}

// Looks over the opponents of the last sighting; it changes nothing and no
// live path calls it.
void NewWalk::adjustMyBarycenterToProtectMyself()
{
    float nearest = 0;
    for (const auto& entry : messageParser.opponentVisionMap) {
        const float d = entry.second.head.distance;
        if (d != 0 && (nearest == 0 || d < nearest)) nearest = d;
    }
    (void)nearest;
}
