// Centre forwards and linebackers: the default and defensive points of each
// role, the attack of the player nearest the ball, giving way, the steps
// around a blocking team-mate, and the linebackers' clearing kick.
#include "scene.h"

#include <cmath>

namespace {

// Action points at a SoccerbotBehavior member that takes no arguments and returns the cycle's
// answer string, so one table row can name any role's action.
typedef std::string (SoccerbotBehavior::*Action)();

// Each row pairs a role number with its action, because Act writes the role into myRole before
// calling the action; the name only labels failure messages.
struct RoleAction {
    const char* name;
    int role;
    Action action;
};

// The six role rows are copied by value into the case tables below, so tests can share them.
const RoleAction CF = {"centre forward", ROLE_CENTRE_FORWARD, &SoccerbotBehavior::CentreForwardAction};
const RoleAction VCF1 = {"vice centre forward 1", ROLE_VICE_CENTRE_FORWARD_1,
                         &SoccerbotBehavior::ViceCentreForward_1_Action};
const RoleAction VCF2 = {"vice centre forward 2", ROLE_VICE_CENTRE_FORWARD_2,
                         &SoccerbotBehavior::ViceCentreForward_2_Action};
const RoleAction LB = {"linebacker", ROLE_LINEBACKER, &SoccerbotBehavior::LinebackerAction};
const RoleAction VLB1 = {"vice linebacker 1", ROLE_VICE_LINEBACKER_1, &SoccerbotBehavior::ViceLinebacker_1_Action};
const RoleAction VLB2 = {"vice linebacker 2", ROLE_VICE_LINEBACKER_2, &SoccerbotBehavior::ViceLinebacker_2_Action};

// Distance of the ball to the own goal centre.
float ToGoal(Vector3 ball) { return std::sqrt((ball.x() + 10.5f) * (ball.x() + 10.5f) + ball.y() * ball.y()); }

// The point r from the ball towards the own goal centre.
Vector3 Towards(Vector3 ball, float r)
{
    // n is the ball's distance to the own goal centre at (-10.5, 0); for the mid ball (0, 1) it is
    // sqrt(110.25 + 1) ≈ 10.548.
    const float n = ToGoal(ball);
    // Steps r along the unit vector from the ball to the goal centre, so r = n lands exactly on
    // (-10.5, 0); for mid with r = 0.6·10.548 + 0.94 ≈ 7.269 the point is about (-7.236, 0.311).
    return Vector3(ball.x() - r * (ball.x() + 10.5f) / n, ball.y() - r * ball.y() / n, 0);
}

// Stepping around a blocking team-mate is expected to move the destination 0.1 m up in both x and
// y, and every blocked or attacking expectation goes through this.
Vector3 Shifted(Vector3 p) { return Vector3(p.x() + 0.1f, p.y() + 0.1f, 0); }

// The fixture adds a few helpers on top of Scene, which provides the world model wm, the behavior
// b and SetUp, so each case can rebuild one situation and run one role.
class Support : public Scene
{
public:
    // The player at `me` (heading h), the averaged ball at `ball`, seen d away
    // at bearing a (camera and body alike).
    void Situation(Vector3 me, float h, Vector3 ball, float d, float a)
    {
        // Localisation, the averaged ball and the seen ball are set separately, so the test can
        // make the ball seen at distance d even where that disagrees with the positions.
        LocaliseAt(me.x(), me.y(), h);
        BallAt(ball.x(), ball.y());
        SeeBall(d, a);
        // The body angle to the ball equals the camera bearing a, so a turn towards the ball shows
        // up as turnAngle == a.
        wm.myBodyAngleToBall = a;
        // This fixes the ball-to-goal angle at 30; the attack test's "towards the goal" turn G - h
        // depends on it.
        wm.lastCyclesAverageBallGoalToXAxisAngle = 30;
        // Refresh must come last: the cache test shows it copies these world-model values into b's
        // fields, which the actions read.
        Refresh();
    }

    // A team-mate between the player and the ball, nearer to it, not in the way.
    void MateNearerTheBall(float d, float a) { SeeTeammate(3, d - 1, a); }
    // A team-mate right in front: it blocks the way.
    void BlockingMate(int number = 3) { SeeTeammate(number, 0.7f, 10); }

    // The role is set first so that the action reads the role it is meant to play.
    std::string Act(const RoleAction& r)
    {
        // The member pointer is then invoked on the fixture's behavior b, and its answer is
        // returned unchanged.
        b.myRole = r.role;
        return (b.*r.action)();
    }
};

// Compares x and y only, to 1e-4, so any height set in the walk destination is ignored.
void ExpectAt(const Vector3& actual, const Vector3& expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4) << what;
}

} // namespace

// With a team-mate nearer the ball, each forward walks to its default point and faces the ball;
// for example the centre forward with the mid ball goes to x = -10.5·0.4 = -4.2, with the ball's y
// of 1.
TEST_F(Support, ForwardsNotNearestTheBallEndOnTheirDefaultPoint)
{
    struct Case {
        RoleAction role;
        Vector3 ball, point;
    };
    // Ball spots at three depths, all at y = 1, so the roles' rules for near and far balls are
    // both reached.
    const Vector3 mid(0, 1, 0), back(-3, 1, 0), deep(-7, 1, 0);
    // The deep rows for both vice forwards expect fixed points at y = 0.5 instead of points on the
    // ball-goal line.
    const Case cases[] = {
        {CF, mid, {(0 - 10.5f) * 0.4f, 1, 0}},
        {CF, deep, {(-7 - 10.5f) * 0.4f, 1, 0}},
        {VCF1, mid, Towards(mid, ToGoal(mid) * 0.6f + 0.94f)},
        {VCF1, deep, {-7 + 5.875f, 0.5f, 0}},
        {VCF2, mid, Towards(mid, ToGoal(mid) * 0.56f + 0.94f)},
        {VCF2, back, Towards(back, ToGoal(back) - 3.76f)}, // far from the goal: closer to the ball
        {VCF2, deep, {-7 + 7.6375f, 0.5f, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        // The player stands at the origin with heading 20 and sees the ball 3 m away at bearing
        // 10.
        Situation({0, 0, 0}, 20, c.ball, 3, 10);
        // The mate is 2 m away at the ball's bearing, so it is nearer the ball and the forward is
        // not the one to attack.
        MateNearerTheBall(3, 10);
        EXPECT_TRUE(HasAllJointCommands(Act(c.role))) << c.role.name;
        ExpectAt(b.walkDestination, c.point, c.role.name);
        // A turn of 10 is the ball's bearing, so the forward ends facing the ball.
        EXPECT_FLOAT_EQ(b.turnAngle, 10) << c.role.name << ": faces the ball";
    }
}

// When a nearer team-mate blocks the way, each forward still goes to its defensive point, shifted
// to step around the mate, at minimum speed.
TEST_F(Support, BlockedForwardsKeepTheirDefensivePointShifted)
{
    struct Case {
        RoleAction role;
        Vector3 ball, point;
        float turn;
    };
    const Vector3 mid(0, 1, 0), deep(-7, 1, 0);
    const Case cases[] = {
        {CF, mid, Towards(mid, ToGoal(mid) / 2), 10}, // the centre forward faces the ball
        {CF, deep, {-7 + 4.7f, 0.5f, 0}, 10},
        {VCF1, mid, {(0 - 10.5f) / 2, 3, 0}, -20}, // the others face along the field
        {VCF2, mid, {(0 - 10.5f) / 2, -1, 0}, -20},
    };
    for (const Case& c : cases) {
        SetUp();
        Situation({0, 0, 0}, 20, c.ball, 3, 10);
        // The mate is 0.7 m away at bearing 10, nearer the ball than the player's 3 m, and in its
        // path.
        BlockingMate(); // nearer the ball than we are, and in the way
        Act(c.role);
        ExpectAt(b.walkDestination, Shifted(c.point), c.role.name);
        // -20 cancels the heading of 20, which leaves the body along the x-axis; 10 would face the
        // ball.
        EXPECT_FLOAT_EQ(b.turnAngle, c.turn) << c.role.name;
        EXPECT_EQ(b.topSpeed, TS_MINIMUM) << c.role.name;
    }
}

// A forward that is nearer the ball than the vanguard keeps its last destination instead of going
// back to its defensive point.
TEST_F(Support, ForwardNearerTheBallThanTheVanguardDoesNotFallBack)
{
    Situation({0, 0, 0}, 20, {0, 1, 0}, 3, 10);
    // The vanguard is number 3 and is seen 4 m away, farther than the ball's 3 m.
    wm.vanguardNumber = 3;
    SeeTeammate(3, 4, -40); // the vanguard, farther from us than the ball
    BlockingMate(4);
    // This preset destination is expected back, shifted by 0.1 because of the blocking mate number
    // 4.
    b.walkDestination = Vector3(1, 2, 0);
    Act(CF);
    ExpectAt(b.walkDestination, Vector3(1.1f, 2.1f, 0), "the last destination, shifted");
}

// The forward nearest the ball walks to the ball, shifted; its turn depends on how far the last
// destination was, on the ball's bearing, and on whether the ball is seen.
TEST_F(Support, ForwardNearestTheBallAttacksIt)
{
    struct Case {
        const char* what;
        Vector3 me, lastDestination;
        float a;
        bool seen;
        Vector3 ball;
        float turn;
    };
    // With the ball at x = 4.5 the straight run is ruled out; only the "middle" row, with the ball
    // at x = 0.5, takes it.
    const Vector3 ahead(4.5f, 0, 0); // beyond x = 3: no straight run
    // G matches the 30 that Situation stores as the ball-goal angle, and h is the player's
    // heading, so G - h = 10 turns the body to that angle.
    const float G = 30, h = 20;
    // The last destinations give the distance cases: (10, 10) is far, (5, 1) is about 1.4 m away
    // (midway) and (4.3, 0) is 0.3 m away (close).
    const Case cases[] = {
        {"last destination far: at the ball", {4, 0, 0}, {10, 10, 0}, 10, true, ahead, 10},
        {"midway, ball to the side: no turn", {4, 0, 0}, {5, 1, 0}, 100, true, ahead, 0},
        {"midway, ball in front", {4, 0, 0}, {5, 1, 0}, 50, true, ahead, 50},
        {"close, ball in front", {4, 0, 0}, {4.3f, 0, 0}, 10, true, ahead, 10},
        {"close, ball to the side: towards the goal", {4, 0, 0}, {4.3f, 0, 0}, 50, true, ahead, G - h},
        {"ball ahead in the middle: straight at it", {0, 0, 0}, {0.3f, 0, 0}, 50, true, {0.5f, 0.3f, 0}, 50},
        {"ball not seen: along the field", {4, 0, 0}, {10, 10, 0}, 10, false, ahead, -h},
    };
    for (const Case& c : cases) {
        SetUp();
        // At 0.5 m the player is nearer the ball than the blocking mate, so it attacks.
        Situation(c.me, h, c.ball, 0.5f, c.a);
        if (!c.seen)
            LoseBall();
        // Attacking the opponent goal is enabled, so the nearest-player attack path is taken.
        b.canAttackOppGoal = true;
        b.walkDestination = c.lastDestination;
        BlockingMate(); // 0.7 m away: in the way but not nearer the ball
        Act(CF);
        ExpectAt(b.walkDestination, Shifted(c.ball), c.what);
        // The expected turns are 10 (face the ball), 0 (no turn), 50 (the bearing), G - h (towards
        // the goal) and -h (along the field).
        EXPECT_FLOAT_EQ(b.turnAngle, c.turn) << c.what;
    }
}

// A forward gives way when the goalie or the linebacker is near the ball. It steps beside the ball
// on its own side, in front of the ball for the goalie and behind it for the linebacker.
TEST_F(Support, ForwardsGiveWayToTheGoalieAndTheLinebacker)
{
    struct Case {
        const char* what;
        RoleAction role;
        bool goalie;     // else the linebacker is near the ball
        float meY;
        Vector3 point;
    };
    // B is the ball; the player is 0.4 m behind it in x, and meY picks which side of it the player
    // is on.
    const Vector3 B(-2, 0.5f, 0);
    const Case cases[] = {
        {"goalie, player left of the ball", CF, true, 1, {B.x() + 2.5f, B.y() + 1, 0}},
        {"goalie, player right of the ball", CF, true, 0, {B.x() + 1.5f, B.y() - 1, 0}},
        {"goalie, vice 1 right of the ball", VCF1, true, 0, {B.x() + 2.5f, B.y() - 1, 0}},
        {"linebacker, player left of the ball", VCF2, false, 1, {B.x() - 1.5f, B.y() + 1, 0}},
        {"linebacker, player right of the ball", CF, false, 0, {B.x() - 1.5f, B.y() - 1, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        Situation({-2.4f, c.meY, 0}, 20, B, 0.5f, 10);
        if (c.goalie) {
            // The goalie, number 1, is seen 0.9 m from the player at the ball's bearing and 0.4 m
            // from the ball.
            PlayerVisionInfo goalie;
            goalie.number = 1;
            goalie.head.distance = 0.9f; // 0.4 m from the ball
            goalie.head.theta = 10;
            goalie.head.phi = -5;
            wm.recentTeammateSenses[VO_PTM1] = goalie;
            BlockingMate();
        } else {
            // Number 9 is taken here as the linebacker, and is seen 0.7 m away, next to the ball.
            BlockingMate(9); // the linebacker, 0.2 m from the ball
        }
        Act(c.role);
        ExpectAt(b.walkDestination, Shifted(c.point), c.what);
        // In every give-way case the body turns back to the x-axis.
        EXPECT_FLOAT_EQ(b.turnAngle, -20) << c.what;
    }
}

// Whether each linebacker attacks (passStarted) is checked against a threshold in ball x for the
// nearest player: -6.11, -2.9375 and -1.175 by role. The linebacker also attacks a close ball that
// lies ahead of it even when it is not nearest.
TEST_F(Support, LinebackersAttackByTheirRolesCondition)
{
    struct Case {
        const char* what;
        RoleAction role;
        bool nearest;
        Vector3 ball, me;
        float d;
        bool attacks;
    };
    const Case cases[] = {
        {"linebacker nearest, ball behind -6.11", LB, true, {-6.2f, 0, 0}, {-7, 0, 0}, 0.6f, true},
        {"linebacker nearest, ball at -6", LB, true, {-6, 0, 0}, {-7, 0, 0}, 0.6f, false},
        {"linebacker, ball close and ahead", LB, false, {-6, 0, 0}, {-6.4f, 0, 0}, 0.4f, true},
        {"linebacker, ball close but behind", LB, false, {-6, 0, 0}, {-5.6f, 0, 0}, 0.4f, false},
        {"vice 1 nearest, ball behind -2.9375", VLB1, true, {-3, 0, 0}, {-3.5f, 0, 0}, 0.6f, true},
        {"vice 1 nearest, ball at -2.9", VLB1, true, {-2.9f, 0, 0}, {-3.5f, 0, 0}, 0.6f, false},
        {"vice 1 not nearest", VLB1, false, {-3, 0, 0}, {-3.5f, 0, 0}, 0.6f, false},
        {"vice 2 nearest, ball behind -1.175", VLB2, true, {-1.2f, 0, 0}, {-1.7f, 0, 0}, 0.6f, true},
        {"vice 2 nearest, ball at -1.1", VLB2, true, {-1.1f, 0, 0}, {-1.7f, 0, 0}, 0.6f, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // Heading 0, with the ball seen d away at bearing 10 (inside a kick's angle).
        Situation(c.me, 0, c.ball, c.d, 10);
        // The mate is d/2 away at bearing 90, so it is closer than the ball and the player is not
        // nearest.
        if (!c.nearest)
            SeeTeammate(3, c.d / 2, 90); // nearer to us than the ball, off to the side
        EXPECT_TRUE(HasAllJointCommands(Act(c.role))) << c.what;
        // passStarted is the clearing-kick signal, so it shows whether the attack happened.
        EXPECT_EQ(b.passStarted, c.attacks) << c.what << ": a close ball in front is cleared";
    }
}

// With a mate nearer the ball, each linebacker holds its point on or off the ball-goal line and
// faces the ball.
TEST_F(Support, LinebackersHoldTheirDefensivePoint)
{
    struct Case {
        RoleAction role;
        Vector3 ball, point;
    };
    const Vector3 back(-3, 1, 0), wide(-1.5f, 9.5f, 0);
    const Case cases[] = {
        {LB, back, Towards(back, ToGoal(back) - 1.9975f)},
        {VLB1, back, Towards(back, ToGoal(back) * 0.6f)},
        {VLB1, wide, Towards(wide, ToGoal(wide) - 2.82f)}, // 0.6 of the way would leave under 2.82 m to half way
        {VLB2, back, {(-3 - 10.5f) * 0.4f, 0.9f, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        Situation({0, 0, 0}, 20, c.ball, 3, 10);
        MateNearerTheBall(3, 10);
        Act(c.role);
        ExpectAt(b.walkDestination, c.point, c.role.name);
        EXPECT_FLOAT_EQ(b.turnAngle, 10) << c.role.name;
    }
}

TEST_F(Support, LinebackerGivesWayToTheGoalieAndStepsAroundABlock)
{
    // The same scene runs with and without a blocker, and SetUp resets the state between the runs.
    for (bool blocked : {false, true}) {
        SetUp();
        const Vector3 B(-8, 1, 0);
        Situation({-5, 0, 0}, 20, B, 3, 10);
        MateNearerTheBall(3, 10);
        if (blocked)
            BlockingMate(4);
        PlayerVisionInfo goalie;
        goalie.number = 1;
        // The ball is 3 m away and the goalie is 3.5 m away at the same bearing, so it is 0.5 m
        // beyond the ball.
        goalie.head.distance = 3.5f; // 0.5 m from the ball
        goalie.head.theta = 10;
        goalie.head.phi = -5;
        wm.recentTeammateSenses[VO_PTM1] = goalie;
        // Full speed is preset so that TS_MINIMUM can only come from the block.
        b.topSpeed = TS_FULL;
        Act(LB);
        // The give-way point lies 1.5 m in front of the ball and 0.75 m to its side.
        const Vector3 aside(B.x() + 1.5f, B.y() + 0.75f, 0);
        ExpectAt(b.walkDestination, blocked ? Shifted(aside) : aside, blocked ? "blocked" : "free");
        EXPECT_FLOAT_EQ(b.turnAngle, -20);
        EXPECT_EQ(b.topSpeed == TS_MINIMUM, blocked);
    }
}

// Half a metre behind the ball on the axis, facing it, the linebacker starts a clearing pass;
// passRepeatCount is reset only on the cycle that starts the pass.
TEST_F(Support, ClearingKickStartsThePassOncePerClearing)
{
    Situation({-7.5f, 0, 0}, 0, {-7, 0, 0}, 0.5f, 10);
    // A nonzero count shows the reset on the first kick cycle.
    newWalk.passRepeatCount = 3;
    Act(LB);
    EXPECT_TRUE(b.passStarted);
    EXPECT_EQ(newWalk.passRepeatCount, 0) << "the first kick cycle";
    newWalk.passRepeatCount = 3;
    // passStarted is still set, so the second cycle keeps kicking and leaves the count at 3.
    Act(LB);
    EXPECT_EQ(newWalk.passRepeatCount, 3) << "kicks on without starting again";

    // 30 degrees is outside the kick's 25, so no pass starts, but a full joint answer is still
    // expected.
    wm.myBodyAngleToBall = 30; // out of the kick's 25 degrees
    Refresh();
    EXPECT_TRUE(HasAllJointCommands(Act(LB)));
    EXPECT_FALSE(b.passStarted);

    // An attack without the ball in sight goes for its last position, pass state untouched.
    b.passStarted = true;
    // With the ball lost, the attack goes to the ball's last position with turn 0 and leaves
    // passStarted as it was.
    LoseBall();
    Refresh();
    Act(LB);
    EXPECT_TRUE(b.passStarted);
    EXPECT_FLOAT_EQ(b.turnAngle, 0);
}

// Each role's strategy, rather than its action, is expected to choose DM_ROLE_ACTION, answer with
// every joint command and send no say message.
TEST_F(Support, StrategiesAnswerGaitTextAndSayNothing)
{
    const struct {
        const char* name;
        int role;
        std::string (SoccerbotBehavior::*strategy)();
    } rows[] = {
        {"centre forward", ROLE_CENTRE_FORWARD, &SoccerbotBehavior::CentreForwardStrategy},
        {"vice centre forward 1", ROLE_VICE_CENTRE_FORWARD_1, &SoccerbotBehavior::ViceCentreForward_1_Strategy},
        {"vice centre forward 2", ROLE_VICE_CENTRE_FORWARD_2, &SoccerbotBehavior::ViceCentreForward_2_Strategy},
        {"linebacker", ROLE_LINEBACKER, &SoccerbotBehavior::LinebackerStrategy},
        {"vice linebacker 1", ROLE_VICE_LINEBACKER_1, &SoccerbotBehavior::ViceLinebacker_1_Strategy},
        {"vice linebacker 2", ROLE_VICE_LINEBACKER_2, &SoccerbotBehavior::ViceLinebacker_2_Strategy},
    };
    for (const auto& row : rows) {
        SetUp();
        Situation({-4, 0, 0}, 0, {-2, 1, 0}, 2.2f, 20);
        b.myRole = row.role;
        const std::string answer = (b.*row.strategy)();
        EXPECT_EQ(b.decisionMotion, DM_ROLE_ACTION) << row.name;
        EXPECT_TRUE(HasAllJointCommands(answer)) << row.name;
        EXPECT_EQ(answer.find("(say"), std::string::npos) << row.name;
    }
}
