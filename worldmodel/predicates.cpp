/*
 * Answers the yes/no tactical questions the behaviour code asks each cycle, plus a few geometric
 * helpers, from this cycle's parsed vision in messageParser and world-model state such as
 * myCoordinate, myTeamIndex and the ball coordinates. The anonymous helpers read the vision store
 * in two ways: Sighting with a nonzero phi means "seen", while Present only checks that a key is
 * stored. Most predicates scan the teammate or opponent vision maps and use GetSightingDistance
 * (law of cosines) to estimate the distance between two sighted objects.
 * GetTheMessageToSayAboutMyTeamMatePositon rebuilds the nine-character neighbour message from
 * these maps on every call.
 */
#include "worldmodel/worldmodel.h"

#include <cmath>
#include <initializer_list>

#include "perception/parsemessage.h"

namespace {

// This cycle's sighting of an object; all zeros (not seen) when the store has none.
VisionSense Sighting(VisionObject object) { return messageParser.GetVisionPolarCoordinate(object); }

// A stored sighting whose phi is exactly 0 counts as not seen here, although Present would report
// it.
bool Seen(VisionObject object) { return Sighting(object).phi != 0; }

// Tests membership only, so an entry with all-zero values still counts as present.
bool Present(VisionObject object) { return messageParser.visionSenseMap.count(object) != 0; }

// Posts of the opponent goal named by the side they stand on, seen from the own half.
struct OppPosts {
    VisionObject left;
    VisionObject right;
};

// Any side other than TI_LEFT gets the left-goal posts, so callers must first check that the team
// index is left or right.
OppPosts OpponentPosts(int side)
{
    return side == TI_LEFT ? OppPosts{VO_G1R, VO_G2R} : OppPosts{VO_G2L, VO_G1L};
}

} // namespace

// Judges from the bearings (theta) of the two opponent posts whether the goal is open. Stricter
// rules apply in the middle x band. An unknown team index gives false.
bool WorldModel::WhetherCanAttackOppGoal2()
{
    if (myTeamIndex != TI_LEFT && myTeamIndex != TI_RIGHT)
        return false;
    const OppPosts posts = OpponentPosts(myTeamIndex);
    const VisionSense l = Sighting(posts.left);
    const VisionSense r = Sighting(posts.right);
    const bool seeLeft = l.phi != 0;
    const bool seeRight = r.phi != 0;
    const float tl = l.theta;
    const float tr = r.theta;
    const float x = myCoordinate.x();

    // Close band: the posts lie on opposite sides (negative product) or either is within 30
    // degrees. For example, tl 40 and tr -10 give a negative product, so the result is true.
    if (x < 5.875f) {
        if (seeLeft && seeRight)
            return tl * tr < 0 || std::fabs(tl) < 30 || std::fabs(tr) < 30;
        if (seeLeft)
            return std::fabs(tl) < 30;
        if (seeRight)
            return std::fabs(tr) < 30;
        return false;
    }
    // Middle band: both posts must be on opposite sides, and each must hold over 30% of |tl + tr|.
    // With tl 20 and tr -5, s is 15 and the bar is 4.5, so the result is true. With tr -2, s is 18
    // and the bar is 5.4, so it is false.
    if (x <= 8.225f) {
        if (seeLeft && seeRight) {
            const float s = std::fabs(tl + tr);
            return std::fabs(tl) > 0.3f * s && std::fabs(tr) > 0.3f * s && tl * tr < 0;
        }
        // With a single post in view, its theta must pass 15 in the direction that post lies on:
        // positive for the left, negative for the right.
        if (seeLeft)
            return tl > 15;
        if (seeRight)
            return tr < -15;
        return false;
    }
    // Far band: opposite signs of the two post bearings are enough.
    if (seeLeft && seeRight)
        return tl * tr < 0;
    if (seeLeft)
        return tl > 15;
    if (seeRight)
        return tr < -15;
    return false;
}

bool WorldModel::IsTheBallOutOfShootArea()
{
    if (!CanSeeTheBall())
        return true;
    const float d = GetMyDistanceToBall();
    if (d < 0.135f)
        return true;
    if (d < 0.2f && std::fabs(GetMyBodyAngleToBall()) > 35)
        return true;
    // Unlike OpponentPosts, the post order here does not depend on side naming: any non-left index
    // takes the left goal.
    const VisionObject first = myTeamIndex == TI_LEFT ? VO_G1R : VO_G1L;
    const VisionObject second = myTeamIndex == TI_LEFT ? VO_G2R : VO_G2L;
    if (d < 0.35f && !(Seen(first) && Seen(second)))
        return true;
    // An unseen post gives distance 0, so the difference is negative and the ball counts as out.
    if (Sighting(first).distance - d < 1.8f)
        return true;
    return Sighting(second).distance - d < 1.8f;
}

// Decides to pass when the ball is seen and some opponent is closer than 2.9375 with its head
// bearing, plus the HJ1 joint angle, within 35 degrees.
bool WorldModel::WhetherDecideToPassBall()
{
    if (!CanSeeTheBall())
        return false;
    const float headYaw = GetCurrentJointAngle(JID_HJ1);
    for (const auto& entry : messageParser.opponentVisionMap) {
        const VisionSense& head = entry.second.head;
        // A head distance of 0 marks an opponent entry without a head sighting.
        if (head.distance != 0 && std::fabs(head.theta + headYaw) < 35 && head.distance < 2.9375f)
            return true;
    }
    return false;
}

// Blocks turning (false) when any sighted opponent's coordinate falls in a box around the
// cycle-start ball: |dy| < 0.5875 and dx from -0.5875 to 1.175. No opponents at all gives true.
bool WorldModel::WhetherCanTurnToOpponentGoal()
{
    const Vector3 b = cycleStartBallCoordinate;
    for (const auto& entry : messageParser.opponentVisionMap) {
        const VisionSense& head = entry.second.head;
        // Entries with a zero distance or bearing are treated as unsighted and skipped.
        if (head.distance == 0 || head.theta == 0)
            continue;
        const Vector3 p = GetNewOpponentCoordinate(entry.second.number);
        const float dx = p.x() - b.x();
        if (std::fabs(p.y() - b.y()) < 0.5875f && dx > -0.5875f && dx < 1.175f)
            return false;
    }
    return true;
}

// Every opponent is checked without an early exit. D is the ball-to-opponent distance from the law
// of cosines. A front pass is refused for an opponent within 1.175 of the ball and 20 degrees of
// view, or from 1.175 to 2.35 and within 10 degrees.
bool WorldModel::WhetherCanPassFront()
{
    bool result = true;
    for (const auto& entry : messageParser.opponentVisionMap) {
        const VisionSense& head = entry.second.head;
        if (head.theta == 0)
            continue;
        const float D = GetSightingDistance(GetMyDistanceToBall(), GetMyAngleToBall(), head.distance, head.theta);
        if (D < 1.175f && std::fabs(head.theta) < 20)
            result = false;
        if (D >= 1.175f && D < 2.35f && std::fabs(head.theta) < 10)
            result = false;
    }
    return result;
}

namespace {

// The team-mate's nearest body part and the part closest to the view axis.
void NearestParts(const PlayerVisionInfo& mate, float& dmin, float& amin)
{
    // The defaults act as "nothing found": a mate with no nonzero parts keeps 10 and 60 and never
    // passes the blocking tests.
    dmin = 10;
    amin = 60;
    const VisionSense* parts[5] = {&mate.head, &mate.rlowerarm, &mate.llowerarm, &mate.rfoot, &mate.lfoot};
    for (const VisionSense* part : parts) {
        if (part->distance != 0 && part->distance < dmin)
            dmin = part->distance;
        if (part->theta != 0 && std::fabs(part->theta) < amin)
            amin = std::fabs(part->theta);
    }
}

} // namespace

// The nearest part and the most central part may be different parts. Each only has to pass its own
// bound: under 0.8 and under 25 degrees.
bool WorldModel::WhetherMyTeammatesBlockMe()
{
    for (const auto& entry : messageParser.teammateVisionMap) {
        if (entry.second.number == myNumber)
            continue;
        float dmin, amin;
        NearestParts(entry.second, dmin, amin);
        if (dmin < 0.8f && amin < 25)
            return true;
    }
    return false;
}

// Same as the plain overload with a tighter 0.76375 bound. It reports the first blocking mate in
// map order and leaves number untouched when it returns false.
bool WorldModel::WhetherMyTeammatesBlockMe(int& number)
{
    for (const auto& entry : messageParser.teammateVisionMap) {
        if (entry.second.number == myNumber)
            continue;
        float dmin, amin;
        NearestParts(entry.second, dmin, amin);
        if (dmin < 0.76375f && amin < 25) {
            number = entry.second.number;
            return true;
        }
    }
    return false;
}

// Uses a half walk when the ball is seen and some sighted opponent is either ahead (bearing < 35,
// distance < 0.8, ball within 35 degrees of the body) or very close at a wider angle (bearing <
// 50, distance < 0.42, ball within 40 degrees).
bool WorldModel::EstimateWhetherUseHalfWalk()
{
    if (!CanSeeTheBall())
        return false;
    const float headYaw = GetCurrentJointAngle(JID_HJ1);
    const float toBall = std::fabs(GetMyBodyAngleToBall());
    for (const auto& entry : messageParser.opponentVisionMap) {
        const VisionSense& head = entry.second.head;
        if (head.distance == 0)
            continue;
        const float bearing = std::fabs(head.theta + headYaw);
        if ((bearing < 35 && head.distance < 0.8f && toBall < 35) || (bearing < 50 && head.distance < 0.42f && toBall < 40))
            return true;
    }
    return false;
}

// Facing counts as seeing either opponent post with nonzero phi. Any non-left index checks the
// left goal.
bool WorldModel::WhetherFaceToOppGoal()
{
    if (myTeamIndex == TI_LEFT)
        return Seen(VO_G1R) || Seen(VO_G2R);
    return Seen(VO_G1L) || Seen(VO_G2L);
}

// Compares each other mate's head distance from this robot, not its distance to the ball, against
// myDistanceToBall. It returns false at the first smaller one.
bool WorldModel::MyDistanceToBallSmallerThanMyDistanceToAnyTeammate() const
{
    for (const auto& entry : messageParser.teammateVisionMap)
        if (entry.second.number != myNumber && entry.second.head.distance < myDistanceToBall)
            return false;
    return true;
}

// Rank starts at 1 and grows by one for each mate other than number 1 whose estimated ball
// distance is below mine. It always returns true.
bool WorldModel::GetMyDistanceToBallSortedIndexOld(int& rank) const
{
    rank = 1;
    const float tb = messageParser.GetVisionPolarCoordinate(VO_BALL).theta;
    for (const auto& entry : messageParser.teammateVisionMap) {
        if (entry.second.number == 1)
            continue;
        const float e = GetSightingDistance(myDistanceToBall, tb, entry.second.head.distance, entry.second.head.theta);
        if (e < myDistanceToBall)
            ++rank;
    }
    return true;
}

namespace {

// Gives false whenever this robot stands at positive x. Otherwise it returns the own ball distance
// if the own number is in the list. Failing that, it returns the estimate for the first listed
// mate met in map order, not list order.
bool BallDistanceOfRole(WorldModel& w, std::initializer_list<int> numbers, float& distance)
{
    if (w.myCoordinate.x() > 0)
        return false;
    for (int n : numbers) {
        if (w.GetMyNumber() == n) {
            distance = w.GetMyDistanceToBall();
            return true;
        }
    }
    for (const auto& entry : messageParser.teammateVisionMap) {
        for (int n : numbers) {
            if (entry.second.number == n) {
                distance = WorldModel::GetSightingDistance(w.GetMyDistanceToBall(), w.GetMyAngleToBall(),
                                                           entry.second.head.distance, entry.second.head.theta);
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The role is identified by uniform numbers 8 and 9.
bool WorldModel::GetLineBackerToBallDistance(float& distance) { return BallDistanceOfRole(*this, {8, 9}, distance); }

bool WorldModel::GetCentreForwardToBallDistance(float& distance)
{
    // The role is identified by uniform numbers 5, 6 and 7.
    return BallDistanceOfRole(*this, {5, 6, 7}, distance);
}

// Planar distance only; z is ignored.
float WorldModel::GetMyDistanceToDestination(Vector3& destination) const
{
    const float dx = destination.x() - myCoordinate.x();
    const float dy = destination.y() - myCoordinate.y();
    return std::sqrt(dx * dx + dy * dy);
}

// atan covers only -90 to 90, so the two branches below move destinations behind (smaller x) into
// the back quadrants. For example, me at (0,0) and the destination at (-1,-1) give 45, then -135.
// The body heading is then subtracted and the result wrapped into [-180, 180].
float WorldModel::GetMyAngleToDestination(Vector3& destination) const
{
    const float dx = destination.x() - myCoordinate.x();
    const float dy = destination.y() - myCoordinate.y();
    // The destination under the own feet has no direction; take the x axis.
    float g = dx == 0 && dy == 0 ? 0.0f : static_cast<float>(std::atan(dy / dx) / 3.141592 * 180);
    if (myCoordinate.x() > destination.x() && myCoordinate.y() > destination.y())
        g -= 180;
    else if (myCoordinate.x() > destination.x() && myCoordinate.y() < destination.y())
        g += 180;
    g -= GetBodyToX();
    if (g > 180)
        g -= 360;
    else if (g < -180)
        g += 360;
    return g;
}

// Distance from the cycle-start ball to the point (-fieldLength/2, 0).
float WorldModel::GetBallToMyGoalDistance() const
{
    const Vector3 b = cycleStartBallCoordinate;
    return std::sqrt((b.x() + fieldLength / 2) * (b.x() + fieldLength / 2) + b.y() * b.y());
}

// Extrapolates from the averaged ball coordinate. Each axis adds the rear-minus-front difference
// of its queue, scaled by a fixed per-axis factor. z is set to 0.
Vector3 WorldModel::GetTheBallStopCoordinate() const
{
    const Vector3 m = lastCyclesAverageBallCoordinate;
    return Vector3(static_cast<float>(m.x() + (ballXQueue->GetRear() - ballXQueue->GetFront()) * 2.1216666666666666),
                   static_cast<float>(m.y() + (ballYQueue->GetRear() - ballYQueue->GetFront()) * 1.9433962264150946), 0);
}

// Only the two ball queues change here. They feed GetTheBallStopCoordinate.
void WorldModel::updateDistanceAndAngleToBall()
{
    ballXQueue->removedQueue(lastCyclesAverageBallCoordinate.x());
    ballYQueue->removedQueue(lastCyclesAverageBallCoordinate.y());
}

// a is the angle between the me-to-ball and ball-to-goal directions. The tolerance widens as the
// ball nears: 10 degrees beyond 0.7, 45 from 0.3 to 0.7, and 70 below 0.3. The negated test also
// rejects a NaN angle.
bool WorldModel::WhetherCanAttackOppGoal()
{
    const float a = GetLastCyclesAverageBallMeToXAxisAngle() - GetLastCyclesAverageBallGoalToXAxisAngle();
    const float d = GetMyDistanceToBall();
    const float limit = d > 0.7f ? 10 : (d >= 0.3f ? 45 : 70);
    if (!(std::fabs(a) < limit))
        return false;
    // The ball must also lie ahead of this robot along x, towards the opponent half.
    if (myTeamIndex == TI_LEFT)
        return ballCoordinate.x() > myCoordinate.x();
    if (myTeamIndex == TI_RIGHT)
        return ballCoordinate.x() < myCoordinate.x();
    return false;
}

void WorldModel::UpdateViceVanguard_1() { viceVanguard1FallDown = messageParser.viceVanguard1FallDown; }

// Returns 0 or 1 as a turn choice, or 2 when nothing usable is seen. pick yields -1 when neither
// object is present, which passes control to the next pair: own corner flags, then own posts, then
// the far corner flags.
int WorldModel::GetAdjustToGoalDirection() const
{
    // Which way to turn towards the goal from the own corner flags and posts in view.
    auto pick = [](VisionObject first, VisionObject second, int firstWider, int onlyFirst, int onlySecond) {
        const bool a = Present(first);
        const bool b = Present(second);
        if (a && b)
            return std::fabs(Sighting(first).theta) > std::fabs(Sighting(second).theta) ? firstWider : 1 - firstWider;
        if (a)
            return onlyFirst;
        if (b)
            return onlySecond;
        return -1;
    };
    int r = -1;
    if (myTeamIndex == TI_LEFT) {
        if ((r = pick(VO_F1L, VO_F2L, 1, 0, 1)) >= 0)
            return r;
        if ((r = pick(VO_G1L, VO_G2L, 1, 0, 1)) >= 0)
            return r;
        return Present(VO_F2R) ? 1 : (Present(VO_F1R) ? 0 : 2);
    }
    if (myTeamIndex == TI_RIGHT) {
        if ((r = pick(VO_F1R, VO_F2R, 0, 1, 0)) >= 0)
            return r;
        if ((r = pick(VO_G1R, VO_G2R, 0, 1, 0)) >= 0)
            return r;
        return Present(VO_F2L) ? 0 : (Present(VO_F1L) ? 1 : 2);
    }
    return 2;
}

// Judges goal openness from the opponent posts in view, with a bearing rule per distance band.
// Without any post in view it falls back to remembered sightings no older than 2.0 of game time,
// using only the close-range rules.
bool WorldModel::CanAttackOppGoal()
{
    if (myTeamIndex != TI_LEFT && myTeamIndex != TI_RIGHT)
        return false;
    const OppPosts posts = OpponentPosts(myTeamIndex);
    const float halfGoal = goalWidth / 2;
    const float halfLength = fieldLength / 2;
    const float quarterLength = fieldLength / 4;

    const bool haveLeft = Present(posts.left);
    const bool haveRight = Present(posts.right);
    if (haveLeft || haveRight) {
        const VisionSense l = Sighting(posts.left);
        const VisionSense r = Sighting(posts.right);
        auto band = [&](const VisionSense& s, bool leftPost) {
            const float d = s.distance;
            const float t = s.theta;
            // Bands: beyond half the field, |theta| < 40; beyond a quarter, |theta| < 20; beyond
            // half the goal width, theta past 10 on the post's own side; below it, past 5. A
            // distance exactly equal to half the goal width gives false.
            if (d > halfLength)
                return std::fabs(t) < 40;
            if (d > quarterLength)
                return std::fabs(t) < 20;
            if (d > halfGoal)
                return leftPost ? t > 10 : t < -10;
            if (d < halfGoal)
                return leftPost ? t > 5 : t < -5;
            return false;
        };
        if (haveLeft && band(l, true))
            return true;
        if (haveRight && band(r, false))
            return true;
        // Failing both single-post rules, the posts must straddle the view axis, each more than 10
        // degrees off it.
        return haveLeft && haveRight && l.theta * r.theta <= 0 && std::fabs(l.theta) > 10 && std::fabs(r.theta) > 10;
    }

    // Neither post in view: fall back on recent memories of them, close-range rules only.
    auto recent = [this](VisionObject post, VisionSense& s) {
        auto it = recordedVision.find(post);
        // A post that was never recorded, or last seen 2.0 or more game-time units ago, is
        // ignored.
        if (it == recordedVision.end() || currentGameTime - it->second.seenTime >= 2.0f)
            return false;
        s = it->second;
        return true;
    };
    VisionSense l, r;
    const bool oldLeft = recent(posts.left, l);
    const bool oldRight = recent(posts.right, r);
    if (oldLeft && l.distance < halfGoal && l.theta > 5)
        return true;
    if (oldRight && r.distance < halfGoal && r.theta < -5)
        return true;
    return oldLeft && oldRight && l.theta * r.theta <= 0 && std::fabs(l.theta) > 10 && std::fabs(r.theta) > 10;
}

// Builds one character per uniform number 1 to 9, with '0' meaning nothing to report. For each
// seen mate n it checks every other mate and every opponent in the same bearing quadrant. Any
// within a squared distance of 0.9 sets digit n to base plus direction: '5' to '8' for a mate, '1'
// to '4' for an opponent. Later matches overwrite earlier ones, so an opponent neighbour wins.
void WorldModel::updateMyTeamMateAndOpponentPositionOfMyTeamMate()
{
    teammatePositionMessage = "000000000";
    const float heading = GetMyHeadAngleToXAxis();
    // Bearings in (0, 90) give 1 and those in (-90, 0) give -1. Anything else, including exactly
    // 0, gives 0, and consider skips it.
    auto quadrant = [](float bearing) { return bearing > 0 && bearing < 90 ? 1 : (bearing > -90 && bearing < 0 ? -1 : 0); };
    // Direction digit offset of a neighbour: 0 north, 1 south, 2 east, 3 west.
    auto direction = [heading](const VisionSense& from, const VisionSense& to) {
        // Both sightings are turned into field-aligned offsets from this robot, using heading plus
        // theta. The larger axis of their difference picks the digit, and a tie goes to east or
        // west.
        const double b1 = (heading + from.theta) * 3.141592 / 180;
        const double b2 = (heading + to.theta) * 3.141592 / 180;
        const double dx = to.distance * std::cos(b2) - from.distance * std::cos(b1);
        const double dy = to.distance * std::sin(b2) - from.distance * std::sin(b1);
        if (std::fabs(dy) > std::fabs(dx))
            return dy > 0 ? 0 : 1;
        return dx > 0 ? 2 : 3;
    };
    for (const auto& mate : messageParser.teammateVisionMap) {
        const int n = mate.second.number;
        if (n < 1 || n > 9 || mate.second.head.distance == 0)
            continue;
        const VisionSense& me = mate.second.head;
        const int q = quadrant(heading + me.theta);
        auto consider = [&](const PlayerVisionInfo& other, char base) {
            const VisionSense& o = other.head;
            if (o.distance == 0 || q == 0 || quadrant(heading + o.theta) != q)
                return;
            const float d = GetSightingDistance(me.distance, me.theta, o.distance, o.theta);
            if (d * d < 0.9f)
                teammatePositionMessage[n - 1] = static_cast<char>(base + direction(me, o));
        };
        for (const auto& other : messageParser.teammateVisionMap)
            if (other.first != mate.first)
                consider(other.second, '5');
        for (const auto& opp : messageParser.opponentVisionMap)
            consider(opp.second, '1');
    }
}

// Rebuilds the message before returning, so each call reflects the current vision maps.
std::string WorldModel::GetTheMessageToSayAboutMyTeamMatePositon()
{
    updateMyTeamMateAndOpponentPositionOfMyTeamMate();
    return teammatePositionMessage;
}
