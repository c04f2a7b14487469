// Head control: follow the ball, or sweep from side to side to find
// landmarks and the ball. Only the gait's head-yaw target is set here.
#include "behavior/agentstrategy.h"

#include <cmath>

void SoccerbotBehavior::headTrackBall()
{
    newWalk.SetTurnHeadAngle(myAngleToBall + averageTurnHeadAngle);
}

// The target jumps to the end of the range; the direction flips once the
// measured yaw has passed 119 degrees.
void SoccerbotBehavior::headSweepStep(bool marksRestart)
{
    if (headSweepRight) {
        newWalk.SetTurnHeadAngle(-120);
        if (headYawAngle < -119) {
            headSweepRight = false;
            if (marksRestart)
                headScanRestart = true;
        }
    } else {
        newWalk.SetTurnHeadAngle(120);
        if (headYawAngle > 119) {
            headSweepRight = true;
            if (marksRestart)
                headScanRestart = true;
        }
    }
}

void SoccerbotBehavior::turnHeadStrategy(float unused)
{
    (void)unused;
    const bool ballSeen = wm.CanSeeTheBall();
    const bool localised = wm.CanDoLocalizationDirectly();

    if (headSweepAfterStandUp) {
        headSweepStep(false);
        if (wm.CanDoLocalizationByTwoFlags())
            headSweepAfterStandUp = false;
    } else if (ballSeen && localised) {
        headScanCase = 1;
        if (myRole == ROLE_VANGUARD && myDistanceToBall > 0.76375f) {
            // Look around while approaching; turn back once the ball leaves the middle.
            if (headSweepRight) {
                newWalk.SetTurnHeadAngle(-120);
                if (myAngleToBall > 10)
                    headSweepRight = false;
            } else {
                newWalk.SetTurnHeadAngle(120);
                if (myAngleToBall < -10)
                    headSweepRight = true;
            }
        } else {
            headTrackBall();
        }
    } else if (localised) {
        if (headScanCase == 2 || headScanRestart) {
            headScanRestart = false;
            headSweepStep(true);
        } else {
            headSweepRight = !headSweepRight;
        }
        headScanCase = 2;
    } else if (ballSeen) {
        const int flag = wm.GetLastCycleLocalizationFlag();
        const bool goalOnLeftOfSweep = (flag == VO_G1L || flag == VO_G2R) && !headSweepRight;
        const bool goalOnRightOfSweep = (flag == VO_G2L || flag == VO_G1R) && headSweepRight;
        if (std::fabs(myCoordinate.y()) < 1.0575f && (goalOnLeftOfSweep || goalOnRightOfSweep)) {
            headTrackBall();
        } else {
            if (headScanCase == 3 || headScanRestart) {
                headScanRestart = false;
                headSweepStep(true);
            } else if (std::fabs(myBodyAngleToXAxis) <= 90) {
                headSweepRight = myCoordinate.y() > 0;
            } else {
                headSweepRight = myCoordinate.y() <= 0;
            }
            headScanCase = 3;
        }
    } else {
        headSweepStep(true);
    }
}
