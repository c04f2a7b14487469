// Shooting and passing: the position test, the kick started at the last cycle
// of a step with the foot on the ball's side, the end and the resets of a
// shot; the shot-possibility test; the pass by zone and heading and its
// direction.
#include "scene.h"

#include <cmath>

namespace {

// Fixture for the shot and pass tests. Its helpers write straight into the parser, world model and
// gait globals that Scene::SetUp resets, so each table case calls SetUp again before building its
// situation.
class Shooting : public Scene
{
public:
    // A player in front of the opponent goal, the ball d away at camera
    // angle b (body angle alike).
    void Ball(float d, float bearing)
    {
        SeeBall(d, bearing);
        // The body angle is set equal to the camera angle, so the behaviour sees the ball at one
        // bearing whether it reads vision or the world model.
        wm.myBodyAngleToBall = bearing;
        // Refresh comes last so the behaviour's cache picks up the ball just placed. Tests that
        // set cache fields such as closestOpponentDistance by hand do so after this call.
        Refresh();
    }

    // Writes two sightings at one distance, by default 4 m. Entries already in the vision map
    // stay, so a caller that wants only one post seen erases the other afterwards, as the tables
    // do with VO_G2R.
    void Posts(VisionObject first, float firstAngle, VisionObject second, float secondAngle, float distance = 4)
    {
        for (auto post : {std::make_pair(first, firstAngle), std::make_pair(second, secondAngle)}) {
            VisionSense sense;
            sense.distance = distance;
            sense.theta = post.second;
            sense.phi = 3;
            messageParser.visionSenseMap[post.first] = sense;
        }
    }

    // The gait walked to counter c of a step (the start step first).
    void GaitAt(int c)
    {
        // Restarting from InitNewWalkData makes the counter independent of earlier cases. The loop
        // then runs 7 + 8 + c + 1 gait cycles, e.g. 19 for c = 3, after which the kick test
        // asserts GetWalkCounter() == 3.
        newWalk.InitNewWalkData();
        for (int i = 0; i < 7 + 8 + c + 1; ++i) {
            newWalk.updateTime();
            newWalk.preparation();
            newWalk.updatePV();
        }
    }
};

} // namespace

TEST_F(Shooting, PositionTestMakesTheRobotReady)
{
    // One position-test situation: role, ball distance and bearing, the two post angles, and
    // readiness before and after a single stopAndShootting call.
    struct Case {
        const char* what;
        int role;
        float d, bearing;
        float post1, post2; // angles to G1R and G2R, 0: not seen
        bool readyBefore, ready;
    };
    const Case cases[] = {
        {"vanguard, goal straddling the view", ROLE_VANGUARD, 0.15f, 8, 10, -10, false, true},
        {"vanguard, both posts on one side", ROLE_VANGUARD, 0.15f, 8, 10, 5, false, false},
        {"vanguard, one post unseen", ROLE_VANGUARD, 0.15f, 8, 10, 0, false, false},
        {"vanguard, posts no longer straddling", ROLE_VANGUARD, 0.15f, -8, 10, 5, true, false},
        {"centre forward needs no goal", ROLE_CENTRE_FORWARD, 0.15f, -8, 0, 0, false, true},
        {"linebacker", ROLE_LINEBACKER, 0.17f, 11, 0, 0, false, true},
        {"ball exactly 5 degrees off", ROLE_CENTRE_FORWARD, 0.15f, 5, 0, 0, false, false},
        {"ball 12 degrees off", ROLE_CENTRE_FORWARD, 0.15f, 12, 0, 0, false, false},
        {"ball too far", ROLE_CENTRE_FORWARD, 0.18f, 8, 0, 0, false, false},
        {"test failing keeps readiness", ROLE_CENTRE_FORWARD, 0.18f, 8, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        // TEST_F runs SetUp once per test, so it is called again here to give each case a fresh
        // behaviour, parser, gait and world model.
        SetUp();
        GaitAt(2);
        LocaliseAt(6, 0);
        Ball(c.d, c.bearing);
        // Posts are written only when some angle is nonzero. A zero second angle then removes
        // VO_G2R again, so "one post unseen" leaves only VO_G1R in vision.
        if (c.post1 != 0 || c.post2 != 0)
            Posts(VO_G1R, c.post1, VO_G2R, c.post2);
        if (c.post2 == 0)
            messageParser.visionSenseMap.erase(VO_G2R);
        // The cases expect a vanguard to need the posts on opposite sides of the view (10 and -10
        // pass, 10 and 5 fail), and the other roles to need no goal. Bearings of 8, -8 and 11 pass
        // while 5 and 12 fail. A ball at 0.18 m is too far.
        b.myRole = c.role;
        // A failed test leaves a centre forward's earlier readiness standing, while a vanguard
        // whose posts stop straddling the view loses it.
        b.readyToShoot = c.readyBefore;
        b.stopAndShootting();
        EXPECT_EQ(b.readyToShoot, c.ready) << c.what;
    }
}

TEST_F(Shooting, RightSidePostsAreTheLeftGoals)
{
    // For the right team the opponent goal's posts are the L ones, so R posts at the same angles
    // must not make the player ready.
    wm.myTeamIndex = TI_RIGHT;
    GaitAt(2);
    Ball(0.15f, 8);
    b.myRole = ROLE_VANGUARD;
    Posts(VO_G1R, 10, VO_G2R, -10); // the own goal
    b.stopAndShootting();
    EXPECT_FALSE(b.readyToShoot);
    // The R posts stay in the vision map; adding the L posts is what makes the player ready.
    Posts(VO_G1L, 10, VO_G2L, -10);
    b.stopAndShootting();
    EXPECT_TRUE(b.readyToShoot);
}

TEST_F(Shooting, KickStartsAtTheLastCycleOfAStepAndEndsAtEighty)
{
    b.myRole = ROLE_CENTRE_FORWARD;
    LocaliseAt(6, 0);
    GaitAt(3);
    Ball(0.15f, 8);
    // Ready in walk counter 3: the approach gait runs until counter 7.
    for (int counter = 3; counter <= 6; ++counter) {
        // While ready but not yet kicking, each call still returns a full joint command and
        // advances the gait by one counter, as the next iteration's assertion checks.
        ASSERT_EQ(newWalk.GetWalkCounter(), counter);
        EXPECT_TRUE(HasAllJointCommands(b.stopAndShootting()));
        EXPECT_TRUE(b.readyToShoot);
        EXPECT_FALSE(b.shootKickStarted) << counter;
    }
    ASSERT_EQ(newWalk.GetWalkCounter(), 7);
    // A nonzero timer lets the checks below show that starting the kick resets the key-frame time
    // counter to 0.
    basicMotion.SetTimeCounter(33);
    EXPECT_TRUE(HasAllJointCommands(b.stopAndShootting())) << "the last approach cycle";
    EXPECT_TRUE(b.shootKickStarted);
    // A positive bearing (8) puts the ball on the left, so the left foot kicks.
    EXPECT_FALSE(b.shootWithRightFoot) << "ball on the left";
    EXPECT_EQ(basicMotion.GetTimeCounter(), 0);

    const int walkCounter = newWalk.GetWalkCounter();
    // 80 calls take the key-frame timer from 0 to 80 while the kick stays active and the walk
    // counter stays where it was.
    for (int t = 0; t < 80; ++t) {
        b.stopAndShootting();
        ASSERT_TRUE(b.shootKickStarted) << t;
    }
    EXPECT_EQ(newWalk.GetWalkCounter(), walkCounter) << "the gait rests during the kick";
    ASSERT_EQ(basicMotion.GetTimeCounter(), 80);
    // With the timer at 80, the next call both plays a kick frame and clears the shot state,
    // including the strikerCanShoot flag set here.
    b.strikerCanShoot = true;
    EXPECT_TRUE(HasAllJointCommands(b.stopAndShootting()));
    EXPECT_EQ(basicMotion.GetTimeCounter(), 81) << "the kick still plays in the cycle of the reset";
    EXPECT_FALSE(b.shootKickStarted);
    EXPECT_FALSE(b.readyToShoot);
    EXPECT_FALSE(b.strikerCanShoot);
    EXPECT_TRUE(b.shootControlIdle);
}

TEST_F(Shooting, KickFootAndTheBallRollingAwayAtTheStart)
{
    struct Case {
        const char* what;
        float bearingAtStart, distanceAtStart;
        bool started, rightFoot;
    };
    const Case cases[] = {
        {"ball to the left: left foot", 8, 0.15f, true, false},
        {"ball to the right: right foot", -8, 0.15f, true, true},
        {"ball straight ahead: right foot", 0, 0.15f, true, true},
        {"ball rolled beyond 0.19 m: reset", 8, 0.25f, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        b.myRole = ROLE_CENTRE_FORWARD;
        LocaliseAt(6, 0);
        GaitAt(6);
        Ball(0.15f, 8);
        // One call at counter 6 makes the player ready and steps the gait to 7, the cycle in which
        // a kick can start.
        b.stopAndShootting(); // ready at counter 6
        ASSERT_EQ(newWalk.GetWalkCounter(), 7);
        Ball(c.distanceAtStart, c.bearingAtStart); // the position test fails, readiness stays
        b.stopAndShootting();
        // Bearing 8 picks the left foot, while 0 and -8 pick the right. At 0.25 m, beyond 0.19,
        // the shot resets and readiness clears.
        EXPECT_EQ(b.shootKickStarted, c.started) << c.what;
        EXPECT_EQ(b.readyToShoot, c.started) << c.what;
        if (c.started) {
            EXPECT_EQ(b.shootWithRightFoot, c.rightFoot) << c.what;
        }
    }
}

TEST_F(Shooting, NotReadyTheShotStateResetsWhenTheBallIsLost)
{
    struct Case {
        const char* what;
        int role;
        bool seen;
        float d, a;
        bool opponentAtTheBall;
        bool reset;
    };
    const Case cases[] = {
        {"ball out of sight", ROLE_CENTRE_FORWARD, false, 0.3f, 0, false, true},
        {"ball under the feet", ROLE_CENTRE_FORWARD, true, 0.13f, 0, false, true},
        {"ball close at the side", ROLE_CENTRE_FORWARD, true, 0.19f, 40, false, true},
        {"ball close, 30 degrees", ROLE_CENTRE_FORWARD, true, 0.19f, 30, false, false},
        {"opponent at the ball", ROLE_CENTRE_FORWARD, true, 0.3f, 10, true, true},
        {"approaching", ROLE_CENTRE_FORWARD, true, 0.3f, 10, false, false},
        {"vanguard, ball out of sight", ROLE_VANGUARD, false, 0.3f, 0, false, true},
        {"vanguard, ball out of the shooting area", ROLE_VANGUARD, true, 0.13f, 30, false, true},
        {"vanguard, ball in the shooting area", ROLE_VANGUARD, true, 1.0f, 10, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        GaitAt(2);
        LocaliseAt(6, 0);
        if (c.seen)
            Ball(c.d, c.a);
        else
            Refresh();
        Posts(VO_G1R, 20, VO_G2R, -20, 5);
        if (c.opponentAtTheBall)
            SeeOpponent(4, 0.5f, c.a);
        b.myRole = c.role;
        // Set before the call, so a false value afterwards means the call reset the shot state.
        b.strikerCanShoot = true;
        EXPECT_TRUE(HasAllJointCommands(b.stopAndShootting())) << c.what;
        // A centre forward resets for an unseen ball, a ball at 0.13 m, one at 0.19 m and 40
        // degrees, or an opponent at the ball. It keeps the state at 0.19 m and 30 degrees, or
        // while approaching. A vanguard keeps it only for the ball at 1 m.
        EXPECT_EQ(!b.strikerCanShoot, c.reset) << c.what;
    }
}

TEST_F(Shooting, ApproachSideSteersTheApproachGait)
{
    GaitAt(2);
    Ball(1, 10);
    // With the ball at bearing 10, the approach side moves the gait's turn angle 5 degrees either
    // way: 5 when true, 15 when false.
    b.shootApproachSide = true;
    b.prepareForShootting();
    EXPECT_FLOAT_EQ(newWalk.shootTurnAngle, 5);
    b.shootApproachSide = false;
    b.prepareForShootting();
    EXPECT_FLOAT_EQ(newWalk.shootTurnAngle, 15);
}

TEST_F(Shooting, WhetherTheShotIsPossible)
{
    struct Case {
        const char* what;
        int role, team;
        Vector3 ball;
        float d, a, o;
        float post1, post2; // distances of G1 and G2 of the opponent goal, 0: not seen
        float meY, bodyToX;
        bool seen, can;
    };
    const Vector3 front(6, 0, 0);
    const Case cases[] = {
        {"short of the shooting zone", ROLE_CENTRE_FORWARD, TI_LEFT, {5.2f, 0, 0}, 0.4f, 10, 1, 0, 0, 0, 0, true, false},
        {"wide of it", ROLE_CENTRE_FORWARD, TI_LEFT, {6, 2.4f, 0}, 0.4f, 10, 1, 0, 0, 0, 0, true, false},
        {"opponent far from the ball", ROLE_CENTRE_FORWARD, TI_LEFT, front, 0.4f, 10, 3.2f, 0, 0, 0, 0, true, false},
        {"other role, clear chance", ROLE_CENTRE_FORWARD, TI_LEFT, front, 0.4f, 10, 1, 0, 0, 0, 0, true, true},
        {"other role, opponent at the ball", ROLE_CENTRE_FORWARD, TI_LEFT, front, 0.4f, 10, 0.4f, 0, 0, 0, 0, true,
         false},
        {"other role, no opponent seen (0)", ROLE_CENTRE_FORWARD, TI_LEFT, front, 0.4f, 10, 0, 0, 0, 0, 0, true, true},
        {"other role, 0.5 m away", ROLE_CENTRE_FORWARD, TI_LEFT, front, 0.5f, 10, 1, 0, 0, 0, 0, true, false},
        {"other role, 25 degrees", ROLE_CENTRE_FORWARD, TI_LEFT, front, 0.4f, 25, 1, 0, 0, 0, 0, true, false},
        {"other role, near the touchline", ROLE_CENTRE_FORWARD, TI_LEFT, front, 0.4f, 10, 1, 0, 0, 3, 0, true, false},
        {"other role, turned away", ROLE_CENTRE_FORWARD, TI_LEFT, front, 0.4f, 10, 1, 0, 0, 0, 80, true, false},
        {"other role, ball unseen", ROLE_CENTRE_FORWARD, TI_LEFT, front, 0.4f, 10, 1, 0, 0, 0, 0, false, false},
        {"other role, ball under the feet", ROLE_CENTRE_FORWARD, TI_LEFT, front, 0.13f, 10, 1, 0, 0, 0, 0, true,
         false},
        {"vanguard, nearer post in range", ROLE_VANGUARD, TI_LEFT, front, 0.5f, 10, 1, 4, 3, 0, 0, true, true},
        {"vanguard, nearer post too far", ROLE_VANGUARD, TI_LEFT, front, 0.5f, 10, 1, 5.6f, 6, 0, 0, true, false},
        {"vanguard, turned away: first post decides", ROLE_VANGUARD, TI_LEFT, front, 0.5f, 50, 1, 3, 6, 0, 0, true,
         true},
        {"vanguard, left side: 5.45 m out of range", ROLE_VANGUARD, TI_LEFT, front, 0.5f, 50, 1, 5.45f, 3, 0, 0, true,
         false},
        {"vanguard, right side: 5.45 m in range", ROLE_VANGUARD, TI_RIGHT, front, 0.5f, 50, 1, 5.45f, 3, 0, 0, true,
         true},
        {"vanguard, turned away: the first post out of range decides", ROLE_VANGUARD, TI_LEFT, front, 0.5f, 50, 1,
         5.6f, 3, 0, 0, true, false},
        {"vanguard, no post", ROLE_VANGUARD, TI_LEFT, front, 0.5f, 10, 1, 0, 0, 0, 0, true, false},
        {"vanguard, ball out of the shooting area", ROLE_VANGUARD, TI_LEFT, front, 0.3f, 10, 1, 4, 0, 0, 0, true,
         false},
    };
    for (const Case& c : cases) {
        SetUp();
        wm.myTeamIndex = c.team;
        // The player stands at x 5.5; meY tests the touchline (3 fails), and bodyToX tests the
        // heading (80 fails).
        LocaliseAt(5.5f, c.meY);
        wm.bodyToX = c.bodyToX;
        BallAt(c.ball.x(), c.ball.y());
        if (c.seen)
            Ball(c.d, c.a);
        else
            Refresh();
        const VisionObject g1 = c.team == TI_LEFT ? VO_G1R : VO_G1L;
        const VisionObject g2 = c.team == TI_LEFT ? VO_G2R : VO_G2L;
        // A distance of 0 skips the post, leaving it unseen. G1 is sighted at +10 degrees and G2
        // at -10.
        for (auto post : {std::make_pair(g1, c.post1), std::make_pair(g2, c.post2)}) {
            if (post.second == 0)
                continue;
            VisionSense sense;
            sense.distance = post.second;
            sense.theta = post.first == g1 ? 10 : -10;
            sense.phi = 3;
            messageParser.visionSenseMap[post.first] = sense;
        }
        // These cache fields are written after Ball, whose Refresh rebuilds the cache, so the
        // table's values are the ones whetherCanShoot reads.
        b.myDistanceToBall = c.d;
        b.closestOpponentDistance = c.o;
        b.myRole = c.role;
        // Other roles need the ball under 0.5 m but over 0.13 m, at under 25 degrees, and the
        // nearest opponent at 1 m or unseen (0); 0.4 and 3.2 fail. A vanguard at 10 degrees judges
        // the nearer post (4/3 yes, 5.6/6 no). At 50 degrees the first post decides, and 5.45 m is
        // in range only for the right team.
        EXPECT_EQ(b.whetherCanShoot(), c.can) << c.what;
    }
}

namespace {

// Outcomes read back after passBall from the gait's pass flags and the returned command string.
enum PassOutcome { NO_PASS, FRONT, RIGHT_FRONT, LEFT_FRONT };

// Outcomes are compared as names so a failing case prints readable labels. The default branch is
// LEFT_FRONT.
const char* Name(PassOutcome o)
{
    switch (o) {
    case NO_PASS: return "no pass";
    case FRONT: return "front";
    case RIGHT_FRONT: return "front right";
    default: return "front left";
    }
}

} // namespace

TEST_F(Shooting, PassKindByZoneAndHeading)
{
    // Slot names which positionXStand flag is heard; NONE leaves all four false.
    enum Slot { NONE, A, B, C, D };
    struct Case {
        const char* what;
        bool striker;
        Vector3 ball;
        float h, d, o;
        bool canAttack;
        Slot heard;
        PassOutcome kind;
    };
    // In the own half a front pass needs an opponent near (1 m) or the ball deep (x -5). It is off
    // with the opponent at 3 m or the ball 0.7 m away. Before the goal it needs canAttackOppGoal,
    // and a striker needs x beyond 6.4625. On the wings and corners, heading and the heard slot
    // pick the kind.
    const Case cases[] = {
        {"own half, opponent close", false, {0, 0, 0}, 0, 0.2f, 1, true, NONE, FRONT},
        {"own half, no opponent close", false, {-3, 0, 0}, 0, 0.2f, 3, true, NONE, NO_PASS},
        {"deep in the own half", false, {-5, 0, 0}, 0, 0.2f, 3, true, NONE, FRONT},
        {"own half, ball 0.7 m away", false, {0, 0, 0}, 0, 0.7f, 1, true, NONE, NO_PASS},
        {"in front of the goal", false, {6, 1, 0}, 0, 0.2f, 1, true, NONE, FRONT},
        {"in front of the goal, not open", false, {6, 1, 0}, 0, 0.2f, 1, false, NONE, NO_PASS},
        {"striker short of 6.4625", true, {6, 1, 0}, 0, 0.2f, 3, true, NONE, NO_PASS},
        {"striker in front of the goal", true, {7, 1, 0}, 0, 0.2f, 1, true, NONE, FRONT},
        {"striker on the wing: nothing", true, {7, 2.2f, 0}, 0, 0.2f, 1, true, C, NO_PASS},
        {"left wing, heading -60", false, {7, 3, 0}, -60, 0.2f, 1, true, C, FRONT},
        {"left wing, heading 0", false, {7, 3, 0}, 0, 0.2f, 1, true, B, RIGHT_FRONT},
        {"left wing, heading -100", false, {7, 3, 0}, -100, 0.2f, 1, true, C, LEFT_FRONT},
        {"left wing, heading 30", false, {7, 3, 0}, 30, 0.2f, 1, true, C, NO_PASS},
        {"left wing, nobody on C or B", false, {7, 3, 0}, 0, 0.2f, 1, true, D, NO_PASS},
        {"right wing, heading 60", false, {7, -3, 0}, 60, 0.2f, 1, true, A, FRONT},
        {"right wing, heading 100", false, {7, -3, 0}, 100, 0.2f, 1, true, D, RIGHT_FRONT},
        {"right wing, heading 0", false, {7, -3, 0}, 0, 0.2f, 1, true, D, LEFT_FRONT},
        {"right wing, heading -30", false, {7, -3, 0}, -30, 0.2f, 1, true, D, NO_PASS},
        {"left corner, heading -100", false, {9, 3, 0}, -100, 0.2f, 1, true, B, FRONT},
        {"left corner, heading -50", false, {9, 3, 0}, -50, 0.2f, 1, true, B, RIGHT_FRONT},
        {"left corner, heading -150", false, {9, 3, 0}, -150, 0.2f, 1, true, B, LEFT_FRONT},
        {"left corner, heading 10", false, {9, 3, 0}, 10, 0.2f, 1, true, B, NO_PASS},
        {"right corner, heading 100", false, {9, -3, 0}, 100, 0.2f, 1, true, D, FRONT},
        {"right corner, heading 150", false, {9, -3, 0}, 150, 0.2f, 1, true, A, RIGHT_FRONT},
        {"right corner, heading 50", false, {9, -3, 0}, 50, 0.2f, 1, true, A, LEFT_FRONT},
    };
    for (const Case& c : cases) {
        SetUp();
        // The next gait cycle starts a step of the left foot; the ball lies in
        // its reach just left of the heading. A front pass then starts the
        // front kick, one to the front right the side kick, and one to the
        // front left (kicked with the right foot) nothing yet.
        GaitAt(7);
        newWalk.footLength = 0.06f;
        // The player stands 0.2 m behind the ball along x, facing h, so the ball sets the zone and
        // h the heading.
        LocaliseAt(c.ball.x() - 0.2f, c.ball.y(), c.h);
        BallAt(c.ball.x(), c.ball.y());
        Ball(c.d, 3);
        b.whetherStriker = c.striker;
        b.closestOpponentDistance = c.o;
        b.canAttackOppGoal = c.canAttack;
        b.canPassFront = true;
        messageParser.positionAStand = c.heard == A;
        messageParser.positionBStand = c.heard == B;
        messageParser.positionCStand = c.heard == C;
        messageParser.positionDStand = c.heard == D;
        const std::string answer = b.passBall();
        // A front pass shows in frontPassActive and a front-right pass in frontSidePassActive. A
        // nonempty answer with neither flag set counts as front-left.
        PassOutcome kind = NO_PASS;
        if (newWalk.frontPassActive)
            kind = FRONT;
        else if (newWalk.frontSidePassActive)
            kind = RIGHT_FRONT;
        else if (!answer.empty())
            kind = LEFT_FRONT;
        EXPECT_STREQ(Name(kind), Name(c.kind)) << c.what;
        // passStarted follows any outcome other than NO_PASS, and a started pass must return
        // commands for every joint.
        EXPECT_EQ(b.passStarted, c.kind != NO_PASS) << c.what;
        if (c.kind != NO_PASS) {
            EXPECT_TRUE(HasAllJointCommands(answer)) << c.what;
        }
    }
}

TEST_F(Shooting, FirstPassCycleStartsThePassStateAfresh)
{
    GaitAt(2);
    LocaliseAt(-0.2f, 0);
    Ball(0.3f, 3);
    b.closestOpponentDistance = 1;
    // A nonzero repeat count shows that the first pass cycle clears it.
    newWalk.passRepeatCount = 3;
    b.passBall();
    EXPECT_TRUE(b.passStarted);
    EXPECT_EQ(newWalk.passRepeatCount, 0);
    newWalk.passRepeatCount = 3;
    // While passStarted holds, a second call leaves the count untouched.
    b.passBall();
    EXPECT_EQ(newWalk.passRepeatCount, 3) << "not again while the pass lasts";
    Ball(0.7f, 3);
    // Re-set after Ball, whose Refresh rebuilds the cache. With the ball at 0.7 m the pass ends:
    // empty answer, passStarted false.
    b.closestOpponentDistance = 1;
    EXPECT_EQ(b.passBall(), "");
    EXPECT_FALSE(b.passStarted);
}

TEST_F(Shooting, PassDirection)
{
    struct Case {
        const char* what;
        bool canPassFront;
        float h, ballY;
        bool heardC, heardD;
        float meY;
        int opponent; // nearest the ball; its tracked y is -5 for number 3
        PassDirection kind;
    };
    const Case cases[] = {
        {"open field ahead", true, 0, 0, false, false, 0, 3, PD_FRONT},
        {"near the left touchline, turned left", true, 50, 4, false, false, 0, 3, PD_RIGHT_FRONT},
        {"near the left touchline, little turned", true, 40, 4, false, false, 0, 3, PD_FRONT},
        {"closer to it, 35 degrees", true, 35, 5, false, false, 0, 3, PD_RIGHT_FRONT},
        {"closer to it, 25 degrees", true, 25, 5, false, false, 0, 3, PD_FRONT},
        {"at it, turned left at all", true, 5, 6, false, false, 0, 3, PD_RIGHT_FRONT},
        {"at it, turned right", true, -5, 6, false, false, 0, 3, PD_FRONT},
        {"near the right touchline", true, -50, -4, false, false, 0, 3, PD_LEFT_FRONT},
        {"closer to the right one", true, -35, -5, false, false, 0, 3, PD_LEFT_FRONT},
        {"at the right one", true, -5, -6, false, false, 0, 3, PD_LEFT_FRONT},
        {"front blocked, team-mate on C", false, 10, 0, true, false, 0, 3, PD_RIGHT_FRONT},
        {"front blocked, team-mate on D", false, 10, 0, false, true, 0, 3, PD_LEFT_FRONT},
        {"both held: away from the opponent (right of us)", false, 10, 0, true, true, 1, 3, PD_LEFT_FRONT},
        {"none held: away from the opponent (left of us)", false, 10, 0, false, false, -6, 3, PD_RIGHT_FRONT},
        {"at the left touchline whoever is heard", false, 10, 5.5f, false, true, 0, 3, PD_RIGHT_FRONT},
        {"at the right touchline", false, 10, -5.5f, true, false, 0, 3, PD_LEFT_FRONT},
        {"turned left across the field", true, 70, 0, false, false, 0, 3, PD_RIGHT_FRONT},
        {"turned right across the field", false, -70, 0, false, false, 0, 3, PD_LEFT_FRONT},
        {"exactly 45 degrees: away from the opponent", false, 45, 0, false, false, 0, 3, PD_LEFT_FRONT},
        {"facing back", false, 150, 0, false, false, 0, 3, PD_LEFT_FRONT},
        // Numbers outside the table read its start value, far off the field.
        {"opponent number 0", false, 150, 0, false, false, 0, 0, PD_RIGHT_FRONT},
        {"opponent number 10", false, 150, 0, false, false, 0, 10, PD_RIGHT_FRONT},
        {"opponent number 11", false, 150, 0, false, false, 0, 11, PD_RIGHT_FRONT},
    };
    for (const Case& c : cases) {
        SetUp();
        // Opponent number n is tracked in row n - 1; number 3 stands right of the player at y -5.
        wm.newOpponentCoordinates[2] = Vector3(1, -5, 0);  // number 3
        wm.newOpponentCoordinates[8] = Vector3(1, -50, 0); // number 9, the last row
        LocaliseAt(0, c.meY, c.h);
        BallAt(1, c.ballY);
        Refresh();
        b.canPassFront = c.canPassFront;
        // The number selects which tracked row the direction is steered away from.
        b.closestOpponentNumber = c.opponent;
        messageParser.positionCStand = c.heardC;
        messageParser.positionDStand = c.heardD;
        // With the front open, a ball near the left touchline turns the pass right once the
        // heading passes a limit that shrinks as the ball nears the line. That limit lies between
        // 40 and 50 at y 4, between 25 and 35 at y 5, and is any left turn at y 6. The right side
        // mirrors this. With the front blocked, a heard C gives right front and a heard D left
        // front. Otherwise the pass turns away from the opponent, and at y ±5.5 the touchline
        // decides.
        EXPECT_EQ(b.estimatePassDirection(), c.kind) << c.what;
    }
}

TEST_F(Shooting, UnusedShotTests)
{
    // A centre forward never finds a shot.
    LocaliseAt(5.5f, 0);
    BallAt(6, 0);
    Ball(0.4f, 5);
    b.closestOpponentDistance = 1;
    b.myRole = ROLE_CENTRE_FORWARD;
    EXPECT_FALSE(b.centreForwardWhetherCanShoot());
    EXPECT_FALSE(b.centreForwardEstimateCanShoot());

    // The general estimate adds the approach side.
    EXPECT_TRUE(b.EstimateCanShoot());
    EXPECT_TRUE(b.shootApproachSide);
    // Together with the ball at 0.25 m, the latched 0.12 m step makes the general estimate refuse
    // the shot.
    newWalk.latchedFootLength = 0.12f; // still walking fast
    Ball(0.25f, 5);
    // Re-set after Ball's Refresh, which rebuilds the cache.
    b.closestOpponentDistance = 1;
    EXPECT_FALSE(b.EstimateCanShoot());

    // An opponent between the goal posts, close in front.
    struct Case {
        int team;
        float post1, post2, opponentDistance, opponentBearing;
        bool inTheWay;
    };
    const Case cases[] = {
        {TI_LEFT, 10, -10, 1.5f, 2, true},   {TI_LEFT, 10, -10, 1.5f, 15, false},
        {TI_LEFT, 10, -10, 2.5f, 2, false},  {TI_LEFT, 10, 0, 1.5f, 2, false},
        {TI_RIGHT, 10, -10, 1.5f, 2, false},
    };
    for (const Case& c : cases) {
        SetUp();
        wm.myTeamIndex = c.team;
        // The R posts are always used, so for the right team they are the own goal, and nothing
        // counts as in the way.
        Posts(VO_G1R, c.post1, VO_G2R, c.post2);
        if (c.post2 == 0)
            messageParser.visionSenseMap.erase(VO_G2R);
        SeeOpponent(4, c.opponentDistance, c.opponentBearing);
        // Only the left team with both posts at ±10 and the opponent 1.5 m away at 2 degrees is in
        // the way. 15 degrees, 2.5 m or one post unseen is not.
        EXPECT_EQ(b.whetherOpponentInMyWayToGoal(), c.inTheWay)
            << c.team << " " << c.post2 << " " << c.opponentDistance << " " << c.opponentBearing;
    }
}
