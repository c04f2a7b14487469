// Pass kicks made out of the walk: the approach rules of each kind, the kick
// start at the first cycle of a suitable step, and the key-frame offsets that
// the joint output adds to the gait's changes while the kick is under way.
#include <cmath>

#include "motion/basicMotion.h"
#include "motion/theNewWalk.h"
#include "perception/parsemessage.h"
#include "worldmodel/worldmodel.h"

namespace {

const double FULL_STEP = 0.16;
// Step length of the kicking step: the swing runs through the ball.
const float KICK_STEP = 0.18f;
const double FOOT_OFFSET = 0.0225;
const double MAX_SIDE_STEP = 0.05;
// Impact cycles a side kick may repeat over one pass.
const int MAX_PASS_REPEATS = 3;

// One cycle's slide of the lateral step towards 0, never past it.
double TowardsZero(double w, double step)
{
    if (w > 0) return w - step < 0 ? 0 : w - step;
    if (w < 0) return w + step > 0 ? 0 : w + step;
    return w;
}

// Side kick start: first cycle of a step of the kicking foot, ball close and
// straight enough, short step and little side step.
bool SideKickStarts(const NewWalk& w, bool rightFootKicks, double reach, double d, double bodyToBall)
{
    const bool footSwings = rightFootKicks ? w.rightSwingPhase : w.leftSwingPhase;
    return w.walkCounter == 0 && d <= 0.45 * w.footLength + reach && footSwings && w.footLength < 0.1 &&
           bodyToBall < 8 && std::fabs(w.footWidth) < 0.03;
}

} // namespace

void NewWalk::initPass()
{
    frontPassActive = false;
    horizPassActive = false;
    frontSidePassActive = false;
    lessStrengthPassActive = false;
    frontPassEnded = false;
    frontSidePassEnded = false;
    passRepeatCount = 0;
}

bool NewWalk::whetherCanQuitPassProcess()
{
    return !frontPassActive && !horizPassActive && !frontPassEnded && !frontSidePassActive &&
           !frontSidePassEnded;
}

void NewWalk::addPassMotion()
{
    const int c = walkCounter;
    if (frontPassActive && leftSwingPhase) passBall.PassBallFront_LeftF(jointDelta, c, footLength);
    if (frontPassActive && rightSwingPhase) passBall.PassBallFront_RightF(jointDelta, c, footLength);

    bool sideKick = false;
    if (lessStrengthPassActive && leftSwingPhase) {
        passBall.PassBallRightFront_LessS(jointDelta, c);
        sideKick = true;
    }
    if (lessStrengthPassActive && rightSwingPhase) {
        passBall.PassBallLeftFront_LessS(jointDelta, c);
        sideKick = true;
    }
    if (horizPassActive) passBall.PassBallHoriz(jointDelta, c);
    if (frontSidePassActive && leftSwingPhase) {
        passBall.PassBallRightFront(jointDelta, c);
        sideKick = true;
    }
    if (frontSidePassActive && rightSwingPhase) {
        passBall.PassBallLeftFront(jointDelta, c);
        sideKick = true;
    }

    // A side kick holds the moment of impact: the next cycle plays counter 6 again.
    if (sideKick && walkCounter == 6 && passRepeatCount < MAX_PASS_REPEATS) {
        walkCounter = 5;
        ++passRepeatCount;
    }
}

std::string NewWalk::PassBall(PassDirection kind)
{
    const double b = wm.GetMyAngleToBall();
    const double bb = wm.GetMyBodyAngleToBall();
    const double d = wm.GetMyDistanceToBall();

    // The pass always runs the pendulum walk.
    if (initRequested) {
        InitNewWalkData();
        initRequested = false;
    }
    updateTime();

    turnHeadAngle = 0;
    const double target = kind == PD_FRONT ? 0.075 : 0.06;
    passTurnAngle = static_cast<float>(b);
    const bool sideKick = kind == PD_LEFT_FRONT || kind == PD_RIGHT_FRONT ||
                          kind == PD_RIGHT_FRONT_LESS_STRENGTH || kind == PD_LEFT_FRONT_LESS_STRENGTH;
    // The foot on the ball's side is the one in the air.
    const bool ballSideFootSwings = (bb > 0 && leftSwingPhase) || (bb < 0 && rightSwingPhase);

    if (kind != PD_HORIZ) footWidth = static_cast<float>(TowardsZero(footWidth, 0.004));

    if (kind != PD_HORIZ && kind != PD_NO_KICK) {
        if (latchedFootLength / FULL_STEP * 0.32 + 0.33 >= d) {
            if (footLength > target) {
                footLength = static_cast<float>(footLength - 0.0035);
                if (footLength <= target) footLength = static_cast<float>(target);
            } else if (footLength < target) {
                if (footLength < 0.03) {
                    footLength = static_cast<float>(footLength + 0.001);
                } else {
                    footLength = static_cast<float>(footLength + 0.0005);
                    if (footLength > target) footLength = static_cast<float>(target);
                }
            }
            if (sideKick) {
                // Side step that brings the ball in front of the kicking foot.
                const double e = std::fabs(std::sin(b * DEG) * d) - FOOT_OFFSET;
                if (b > 5)
                    footWidth = static_cast<float>(e < 0 ? 0 : (e <= MAX_SIDE_STEP ? -e : -MAX_SIDE_STEP));
                else if (b < -5)
                    footWidth = static_cast<float>(e < 0 ? 0 : (e <= MAX_SIDE_STEP ? e : MAX_SIDE_STEP));
                else
                    footWidth = 0;
            }
        } else if (footLength < FULL_STEP) {
            footLength = static_cast<float>(footLength + 0.003);
            if (footLength > FULL_STEP) footLength = static_cast<float>(FULL_STEP);
        } else {
            footLength = static_cast<float>(footLength - 0.003);
        }
    }

    switch (kind) {
    case PD_HORIZ:
        // Sideways approach: stand beside the ball, body turned across it.
        turnHeadAngle = static_cast<float>(b + messageParser.GetCurrentJiontAngle(JID_HJ1));
        passTurnAngle = static_cast<float>(bb);
        if (d < 1.5) {
            if (bb > 0) {
                passTurnAngle = static_cast<float>(bb - 78);
                if (d < 0.6)
                    footWidth = static_cast<float>(footWidth < -0.06 ? footWidth + 0.002 : footWidth - 0.0015);
                else
                    footWidth = static_cast<float>(footWidth > -0.11 ? footWidth - 0.0015 : -0.11);
            } else {
                passTurnAngle = static_cast<float>(bb + 78);
                if (d < 0.6)
                    footWidth = static_cast<float>(footWidth > 0.06 ? footWidth - 0.002 : footWidth + 0.0015);
                else
                    footWidth = static_cast<float>(footWidth < 0.11 ? footWidth + 0.0015 : 0.11);
            }
            footLength = static_cast<float>(footLength - 0.004 < 0 ? 0 : footLength - 0.004);
        } else {
            footLength = static_cast<float>(footLength + 0.004 > 0.12 ? 0.12 : footLength + 0.004);
        }
        if (walkCounter == 0 && d < 0.2 && ballSideFootSwings) horizPassActive = true;
        break;
    case PD_FRONT:
        if (walkCounter == 0 && d <= 0.45 * footLength + 0.23 && std::fabs(b) < 10 && ballSideFootSwings) {
            frontPassActive = true;
            footLength = KICK_STEP;
        }
        break;
    case PD_NO_KICK:
        turnHeadAngle = 0;
        passTurnAngle = static_cast<float>(b);
        footLength = static_cast<float>(footLength + 0.001 > FULL_STEP ? FULL_STEP : footLength + 0.001);
        break;
    case PD_RIGHT_FRONT:
        // Kicked with the left foot towards the front right.
        if (SideKickStarts(*this, false, 0.22, d, bb)) {
            frontSidePassActive = true;
            footLength = KICK_STEP;
        }
        break;
    case PD_LEFT_FRONT:
        if (SideKickStarts(*this, true, 0.225, d, bb)) {
            frontSidePassActive = true;
            footLength = KICK_STEP;
        }
        break;
    case PD_RIGHT_FRONT_LESS_STRENGTH:
        if (SideKickStarts(*this, false, 0.22, d, bb)) {
            lessStrengthPassActive = true;
            footLength = KICK_STEP;
        }
        break;
    case PD_LEFT_FRONT_LESS_STRENGTH:
        if (SideKickStarts(*this, true, 0.22, d, bb)) {
            lessStrengthPassActive = true;
            footLength = KICK_STEP;
        }
        break;
    }

    exchangeArms();
    updateTurnAngle(passTurnAngle);
    preparation();
    updatePV();
    return readNewWalkData();
}
