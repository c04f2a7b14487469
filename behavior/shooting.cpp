// Shooting and passing decisions: the shot (approach gait, then a kick
// key-frame motion with the right or the left foot), the shot-possibility
// test, the pass kick out of the walk and the choice of its direction.
#include "behavior/agentstrategy.h"

#include <cmath>

#include "perception/parsemessage.h"

namespace {

// The two posts of the opponent goal, G1 first.
void OpponentPosts(VisionObject& first, VisionObject& second)
{
    const bool left = wm.GetMyTeamIndex() == TI_LEFT;
    first = left ? VO_G1R : VO_G1L;
    second = left ? VO_G2R : VO_G2L;
}

// A post counts as seen when it has a vertical angle this cycle.
bool SeenPost(VisionObject post, float& distance)
{
    const VisionSense sighting = messageParser.GetVisionPolarCoordinate(post);
    if (sighting.phi == 0)
        return false;
    distance = sighting.distance;
    return true;
}

// A zone beside or in front of the opponent goal where the vanguard passes
// when a team-mate is heard on one of two formation slots and the body
// heading lies in an open range. The kind follows the heading: towards the
// front right above `frontHigh`, straight on from `frontLow` to `frontHigh`,
// towards the front left below `frontLow`.
struct PassZone {
    bool (*contains)(const Vector3& ball);
    bool (ParseMessage::*slot1)() const;
    bool (ParseMessage::*slot2)() const;
    float headingMin, headingMax;
    float frontLow, frontHigh;
};

const PassZone kPassZones[] = {
    // wing left
    {[](const Vector3& B) { return B.x() <= 8.225f && B.y() > 0; }, &ParseMessage::GetWhetherPositionCStand,
     &ParseMessage::GetWhetherPositionBStand, -135, 25, -90, -45},
    // wing right
    {[](const Vector3& B) { return B.x() <= 8.225f && B.y() <= 0; }, &ParseMessage::GetWhetherPositionDStand,
     &ParseMessage::GetWhetherPositionAStand, -25, 135, 45, 90},
    // corner left
    {[](const Vector3& B) { return B.x() > 8.225f && B.y() > 0; }, &ParseMessage::GetWhetherPositionCStand,
     &ParseMessage::GetWhetherPositionBStand, -180, 0, -135, -90},
    // corner right (a ball exactly on the axis is in no corner)
    {[](const Vector3& B) { return B.x() > 8.225f && B.y() < 0; }, &ParseMessage::GetWhetherPositionDStand,
     &ParseMessage::GetWhetherPositionAStand, 0, 180, 90, 135},
};

// Near the touchlines a front pass turns towards the middle of the field:
// within the band of |ball y| and beyond the heading the kind is a side pass.
struct TouchlineBand {
    float yLow, yHigh; // yLow < |y| <= yHigh
    float heading;     // |h| above this
};

const TouchlineBand kTouchlineBands[] = {
    {3.525f, 4.7f, 45},
    {4.7f, 5.875f, 30},
    {5.875f, 1e30f, 0},
};

} // namespace

std::string SoccerbotBehavior::stopAndShootting()
{
    // In kicking position: close, and the ball a little to one side.
    const float bearing = std::fabs(wm.GetMyAngleToBall());
    if (wm.GetMyDistanceToBall() <= 0.172f && bearing > 5 && bearing < 12) {
        if (myRole != ROLE_VANGUARD) {
            readyToShoot = true;
        } else {
            // The vanguard also needs the goal straddling its view.
            VisionObject first, second;
            OpponentPosts(first, second);
            readyToShoot = wm.GetMyAngleToFlag(first) * wm.GetMyAngleToFlag(second) < 0;
        }
    }

    if (readyToShoot) {
        if (shootKickStarted) {
            if (basicMotion.GetTimeCounter() == 80)
                initShootControlParameter();
            return shootWithRightFoot ? basicMotion.RightFootShootingBall() : basicMotion.LeftFootShootingBall();
        }
        // The kick starts after the last cycle of a step.
        if (newWalk.GetWalkCounter() == 7) {
            shootKickStarted = true;
            basicMotion.SetTimeCounter(0);
            shootWithRightFoot = wm.GetMyAngleToBall() <= 0;
            if (wm.GetMyDistanceToBall() > 0.19f) // the ball has rolled away
                initShootControlParameter();
        }
        return prepareForShootting();
    }

    if (myRole != ROLE_VANGUARD) {
        const float d = myDistanceToBall;
        const float a = std::fabs(myBodyAngleToBall);
        if (!wm.CanSeeTheBall())
            initShootControlParameter();
        if (d < 0.135f)
            initShootControlParameter();
        if (d < 0.2f && a > 35)
            initShootControlParameter();
        if (wm.EstimateWhetherUseHalfWalk())
            initShootControlParameter();
    } else if (wm.IsTheBallOutOfShootArea()) {
        initShootControlParameter();
    }
    return prepareForShootting();
}

std::string SoccerbotBehavior::prepareForShootting()
{
    return newWalk.PrePareForShoot(shootApproachSide ? 1 : -1);
}

void SoccerbotBehavior::initShootControlParameter()
{
    strikerCanShoot = false;
    readyToShoot = false;
    shootKickStarted = false;
    shootControlIdle = true;
    if (myRole == ROLE_GOALIE)
        initSplits();
}

bool SoccerbotBehavior::whetherCanShoot()
{
    const float d = myDistanceToBall;
    const float a = std::fabs(myBodyAngleToBall);
    const Vector3& B = ballCoordinate;
    const float o = closestOpponentDistance;
    if (!(B.x() >= 5.2875f && std::fabs(B.y()) <= 2.35f && d <= 0.9f && o <= 3.1725f))
        return false;

    if (myRole == ROLE_VANGUARD) {
        if (wm.IsTheBallOutOfShootArea())
            return false;
        VisionObject first, second;
        OpponentPosts(first, second);
        float d1 = 0, d2 = 0;
        const bool seen1 = SeenPost(first, d1);
        const bool seen2 = SeenPost(second, d2);
        if (a < 45 && seen1 && seen2) {
            const float nearer = d1 < d2 ? d1 : d2;
            return nearer >= 1.8f && nearer < 5.4f;
        }
        const float farBound = wm.GetMyTeamIndex() == TI_LEFT ? 5.4f : 5.5f;
        if (seen1)
            return d1 > 1.8f && d1 < farBound;
        if (seen2)
            return d2 > 1.8f && d2 < farBound;
        return false;
    }

    if (!wm.CanSeeTheBall() || d < 0.135f || (d < 0.2f && a > 35))
        return false;
    return std::fabs(myCoordinate.y()) < 3 && std::fabs(wm.GetBodyToX()) < 80 && (o > 0.5f || o == 0) &&
           d < 0.5f && a < 25;
}

std::string SoccerbotBehavior::passBall()
{
    const Vector3& B = ballCoordinate;
    const bool atBall = myDistanceToBall < 0.6f && std::fabs(myBodyAngleToBall) < 20;
    // The first cycle of a pass starts the walking engine's pass state afresh.
    auto startPass = [this](PassDirection kind) {
        if (!passStarted) {
            newWalk.initPass();
            passStarted = true;
        }
        return newWalk.PassBall(kind);
    };

    if (B.x() < 5.875f) {
        if (atBall && (closestOpponentDistance < 2.35f || B.x() < -4.7f))
            return startPass(estimatePassDirection());
        passStarted = false;
    }

    // In front of the opponent goal: straight on.
    const float frontX = whetherStriker ? 6.4625f : 5.875f;
    const float frontY = whetherStriker ? 2.115f : 2.35f;
    if (B.x() >= frontX && std::fabs(B.y()) < frontY) {
        if (atBall && canAttackOppGoal)
            return startPass(PD_FRONT);
        passStarted = false;
    }

    if (whetherStriker)
        return std::string();

    // Wings and corners.
    if (B.x() >= 5.875f && std::fabs(B.y()) >= 2.35f) {
        const float h = myBodyAngleToXAxis;
        for (const PassZone& zone : kPassZones) {
            if (!zone.contains(B))
                continue;
            const bool heard = (messageParser.*zone.slot1)() || (messageParser.*zone.slot2)();
            if (atBall && heard && h > zone.headingMin && h < zone.headingMax) {
                const PassDirection kind =
                    h > zone.frontHigh ? PD_RIGHT_FRONT : (h >= zone.frontLow ? PD_FRONT : PD_LEFT_FRONT);
                return startPass(kind);
            }
            passStarted = false;
            break;
        }
    }
    return std::string();
}

PassDirection SoccerbotBehavior::estimatePassDirection()
{
    const float h = myBodyAngleToXAxis;
    const Vector3& B = ballCoordinate;
    const Vector3 O = wm.GetNewOpponentCoordinate(closestOpponentNumber);
    // Away from the opponent nearest the ball.
    const PassDirection awayFromOpponent = myCoordinate.y() > O.y() ? PD_LEFT_FRONT : PD_RIGHT_FRONT;

    if (canPassFront && std::fabs(h) < 60) {
        for (const TouchlineBand& band : kTouchlineBands) {
            if (B.y() > band.yLow && B.y() <= band.yHigh && h > band.heading)
                return PD_RIGHT_FRONT;
            if (B.y() < -band.yLow && B.y() >= -band.yHigh && h < -band.heading)
                return PD_LEFT_FRONT;
        }
        return PD_FRONT;
    }

    if (std::fabs(h) < 45) {
        // To the slot a team-mate holds: C lies south-east of the ball, D north-east.
        const bool c = messageParser.GetWhetherPositionCStand();
        const bool d = messageParser.GetWhetherPositionDStand();
        PassDirection kind = c && !d ? PD_RIGHT_FRONT : (d && !c ? PD_LEFT_FRONT : awayFromOpponent);
        if (B.y() > 5.2875f)
            kind = PD_RIGHT_FRONT;
        else if (B.y() < -5.2875f)
            kind = PD_LEFT_FRONT;
        return kind;
    }

    if (std::fabs(h) > 45 && std::fabs(h) < 135)
        return h > 0 ? PD_RIGHT_FRONT : PD_LEFT_FRONT;
    return awayFromOpponent;
}

bool SoccerbotBehavior::EstimateCanShoot()
{
    const float d = myDistanceToBall;
    if ((d < 0.3f && newWalk.GetFootLength() > 0.1f) || !wm.CanSeeTheBall())
        return false;
    if (std::fabs(myBodyAngleToBall) < 15 && whetherCanShoot() && d < 0.8f) {
        shootApproachSide = wm.GetMyAngleToBall() > 0;
        return true;
    }
    return false;
}

bool SoccerbotBehavior::centreForwardEstimateCanShoot()
{
    if (myDistanceToBall < 0.3f && newWalk.GetFootLength() > 0.1f)
        return false;
    if (std::fabs(myBodyAngleToBall) >= 10)
        return false;
    return centreForwardWhetherCanShoot();
}

// A centre forward never shoots.
bool SoccerbotBehavior::centreForwardWhetherCanShoot()
{
    return false;
}

bool SoccerbotBehavior::whetherOpponentInMyWayToGoal()
{
    if (wm.GetMyTeamIndex() != TI_LEFT)
        return false;
    const float leftPost = wm.GetMyAngleToFlag(VO_G1R);
    const float rightPost = wm.GetMyAngleToFlag(VO_G2R);
    if (leftPost == 0 || rightPost == 0)
        return false;
    const int n = wm.GetClosestToMeOpponentNumberByVision();
    if (n == 0 || !(wm.GetClosestToMeOpponentDistanceByVision() < 2.0f))
        return false;
    const float bearing = wm.GetMyHeadAngleToOpponent(n);
    return bearing > rightPost && bearing < leftPost;
}
