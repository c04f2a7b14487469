// Ball handling: the emergency slide tackle and its timing, the approach and
// dribble, giving way, and the positions for set plays.
#include "scene.h"

#include <cmath>

namespace {

// Returns the point r beyond p on the line from (g, 0) through p, so p is pushed straight away
// from that x-axis point. Example: p = (5, 0), g = 10.5, r = 0.25 gives dx = -5.5, len = 5.5 and
// the point (4.75, 0). p must not equal (g, 0), because len would then be 0.
Vector3 Behind(Vector3 p, float g, float r)
{
    const float dx = p.x() - g, dy = p.y();
    const float len = std::sqrt(dx * dx + dy * dy);
    return Vector3(p.x() + r * dx / len, p.y() + r * dy / len, 0);
}

// Only x and y are compared, each within 1e-4, so a different z never fails a check.
void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-4);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-4);
}

class BallHandling : public Scene
{
public:
    // The vanguard at (x, y) facing along +x, the ball seen d away at angle a
    // (camera and body alike: the head looks straight ahead).
    void Vanguard(float x, float y, float d, float a)
    {
        // Heading 0 keeps world and body bearings equal, so the ball position derived below
        // matches the sighting.
        LocaliseAt(x, y, 0);
        SeeBall(d, a);
        wm.myBodyAngleToBall = a;
        // Degrees are turned into radians so the world ball sits where the sighting puts it.
        // Example: d = 0.5, a = 60 gives (x + 0.25, y + 0.433).
        BallAt(x + d * std::cos(a * 3.14159265f / 180), y + d * std::sin(a * 3.14159265f / 180));
        Refresh();
        b.myRole = ROLE_VANGUARD;
    }

    // The gait in the given step: foot -1 left swinging, 1 right swinging.
    void GaitAt(int foot, int walkCounter)
    {
        // Clearing startStepPhase makes the step count as under way, so only the swing flags and
        // walkCounter decide the timing. Foot 0 would set neither swing flag.
        newWalk.startStepPhase = false;
        newWalk.rightSwingPhase = foot == 1;
        newWalk.leftSwingPhase = foot == -1;
        newWalk.walkCounter = walkCounter;
    }
};

} // namespace

// The tackle needs both walkCounter 4 and the swing foot that matches the ball's side: foot -1
// (left swinging) for a ball at +60 degrees, foot 1 for one at -60.
TEST_F(BallHandling, SlideTackleWaitsForTheMatchingFootAtWalkCounterFour)
{
    const struct {
        float angle;
        int foot;
        Direction direction;
    } sides[] = {{60, -1, DIR_LEFT}, {-60, 1, DIR_RIGHT}};
    for (const auto& side : sides) {
        // The fixture is reset for each side so the first side's tackle flags do not carry over.
        SetUp();
        Vanguard(0, 0, 0.5f, side.angle);
        // The opponent is seen 0.6 m away at 40 degrees against the ball at 0.5 m and 60 degrees,
        // which puts them about 0.2 m apart.
        SeeOpponent(3, 0.6f, side.angle > 0 ? 40 : -40); // 0.2 m from the ball
        // Marker values that let the loop below see whether HandleBall touched the walk.
        b.walkDestination = Vector3(9, 9, 0);
        b.turnAngle = 7;
        b.topSpeed = TS_SLOW;

        for (int counter : {1, 3, 5}) {
            GaitAt(side.foot, counter);
            b.HandleBall();
            EXPECT_FALSE(b.slideTackleActive);
            EXPECT_EQ(b.walkDestination, Vector3(9, 9, 0)) << "the walk carries on unchanged";
            EXPECT_FLOAT_EQ(b.turnAngle, 7);
            EXPECT_EQ(b.topSpeed, TS_SLOW);
        }
        // The right counter with the wrong foot still gives no tackle.
        GaitAt(-side.foot, 4); // the other foot
        b.HandleBall();
        EXPECT_FALSE(b.slideTackleActive);

        GaitAt(side.foot, 4);
        const std::string answer = b.HandleBall();
        EXPECT_TRUE(b.slideTackleActive);
        EXPECT_EQ(b.slideTackleDirection, side.direction);
        // Counter 1 shows that the tackle played its first cycle in the same call that started it.
        EXPECT_EQ(basicMotion.GetTimeCounter(), 1);
        EXPECT_TRUE(HasAllJointCommands(answer));
    }
}

// Each case breaks one condition. The opponent is placed 0.05 m farther out and 5 degrees nearer
// ahead than the ball, so it stays close to it. 0.5 m and 60 degrees are inside the reach, while
// 0.35 m, 0.8 m and 30 degrees are outside it.
TEST_F(BallHandling, NoTackleWithoutAnOpponentOrOutsideTheReach)
{
    const struct {
        const char* what;
        float d, a;
        bool opponent;
    } cases[] = {
        {"no opponent seen (distance 0)", 0.5f, 60, false},
        {"ball too close", 0.35f, 60, true},
        {"ball too far", 0.8f, 60, true},
        {"ball nearly ahead", 0.5f, 30, true},
    };
    for (const auto& c : cases) {
        SetUp();
        Vanguard(0, 0, c.d, c.a);
        if (c.opponent)
            SeeOpponent(3, c.d + 0.05f, c.a - 5);
        // Left foot at counter 4 matches a ball at +60 degrees, so only the case's own condition
        // can stop the tackle.
        GaitAt(-1, 4);
        b.HandleBall();
        EXPECT_FALSE(b.slideTackleActive) << c.what;
    }
}

// While the tackle runs, each call advances the motion counter by one. The calls that read 0 to 39
// keep it active, and the call that reads 40 ends it.
TEST_F(BallHandling, SlideTackleRunsFortyCyclesThenTheRobotStandsUpFromTheFront)
{
    b.slideTackleActive = true;
    b.slideTackleDirection = DIR_RIGHT;
    for (int cycle = 1; cycle <= 40; ++cycle) {
        const std::string answer = b.slideTackleToSaveBall();
        ASSERT_TRUE(HasAllJointCommands(answer));
        ASSERT_TRUE(b.slideTackleActive) << cycle;
    }
    EXPECT_EQ(basicMotion.GetTimeCounter(), 40);
    b.slideTackleToSaveBall(); // reads 40: the last cycle
    EXPECT_FALSE(b.slideTackleActive);
    EXPECT_TRUE(b.fallenDown);
    EXPECT_TRUE(b.standUpFromFrontNext);
    EXPECT_TRUE(b.motionStartPending);

    // standUpFromFrontNext wins over the backward fall direction, so the tackle's stand-up takes
    // the forward recovery.
    b.myRole = ROLE_VANGUARD;
    wm.myFallDirection = FD_BACKWARD;
    b.BehaviorDecision();
    EXPECT_EQ(b.decisionMotion, DM_STAND_UP);
    b.StandUp();
    EXPECT_TRUE(b.recoverForward);
    EXPECT_FALSE(b.recoverBackward);
}

// With an open goal, a ball 0.5 m away is walked to directly with the turn equal to its bearing.
// The speed drops to the minimum at 22 and -21 degrees but stays full at 15.
TEST_F(BallHandling, CloseBallWithAnOpenGoalIsWalkedThroughStraight)
{
    const struct {
        float angle;
        TopSpeed speed;
    } cases[] = {{22, TS_MINIMUM}, {15, TS_FULL}, {-21, TS_MINIMUM}};
    for (const auto& c : cases) {
        SetUp();
        Vanguard(5, 0, 0.5f, c.angle); // x = 5: no straight dribble zone
        b.canAttackOppGoal = true;
        b.HandleBall();
        EXPECT_EQ(b.walkDestination, b.ballCoordinate) << c.angle;
        EXPECT_FLOAT_EQ(b.turnAngle, c.angle);
        EXPECT_EQ(b.topSpeed, c.speed) << c.angle;
    }
}

TEST_F(BallHandling, CloseBallAtAWideAngleTurnsTowardsTheGoal)
{
    Vanguard(5, 0, 0.5f, 40);
    // The turn is the averaged ball-to-goal angle minus the body heading: -10 - 20 = -30.
    wm.lastCyclesAverageBallGoalToXAxisAngle = -10;
    wm.myBodyAngleToXAxis = 20;
    Refresh();
    b.HandleBall();
    EXPECT_FLOAT_EQ(b.turnAngle, -30);
    ExpectNear(b.walkDestination, Behind(b.ballCoordinate, 10.5f, 0.25f)); // no open goal: approach point
}

TEST_F(BallHandling, FarBallIsApproachedFromBehind)
{
    // Worked example: the ball lands at about (7.954, 0.521). Pushed 0.25 m away from (10.5, 0),
    // the destination becomes about (7.709, 0.571).
    Vanguard(5, 0, 3, 10);
    b.HandleBall();
    ExpectNear(b.walkDestination, Behind(b.ballCoordinate, 10.5f, 0.25f));
    EXPECT_FLOAT_EQ(b.turnAngle, 10);
    EXPECT_EQ(b.topSpeed, TS_FULL);
    // The turn is 0 because the heading is 0, so facing the goal means no turn.
    Vanguard(5, 0, 3, 80); // ball far to the side: face the goal
    b.HandleBall();
    EXPECT_FLOAT_EQ(b.turnAngle, 0);
}

TEST_F(BallHandling, StraightDribbleInMidfieldAndOwnThird)
{
    const struct {
        const char* what;
        float mx, my, bx, by;
        bool striker;
        bool heardTurnAllowed;
        bool dribble;
    } cases[] = {
        {"midfield, ball ahead and wider", 0, 1.95f, 1, 2, false, true, true},
        {"midfield, striker mode", 0, 1.95f, 1, 2, true, true, false},
        {"midfield, player wider than the ball", 0, 2.2f, 1, 2, false, true, false},
        {"own third, turning not allowed", -7, 1, -6, 1, false, false, true},
        {"own third, turning allowed", -7, 1, -6, 1, false, true, false},
    };
    for (const auto& c : cases) {
        SetUp();
        // The bearing and distance are derived from the two positions so that Vanguard's sighting
        // agrees with them. Example: the first case gives d of about 1.001 and a of about 2.86
        // degrees.
        const float dx = c.bx - c.mx, dy = c.by - c.my;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float a = std::atan2(dy, dx) * 180 / 3.14159265f;
        Vanguard(c.mx, c.my, d, a);
        // The ball is placed again at the exact coordinates, so that the walksAtBall comparison
        // does not depend on rounding in Vanguard's trigonometry.
        BallAt(c.bx, c.by);
        Refresh();
        b.whetherStriker = c.striker;
        messageParser.canTurnToOpponentGoal = c.heardTurnAllowed;
        b.HandleBall();
        // A straight dribble shows as three things together: the ball itself as destination, the
        // turn equal to the bearing, and full speed.
        const bool walksAtBall = b.walkDestination == Vector3(c.bx, c.by, 0) &&
                                 std::fabs(b.turnAngle - a) < 1e-4 && b.topSpeed == TS_FULL;
        EXPECT_EQ(walksAtBall, c.dribble) << c.what;
    }
}

TEST_F(BallHandling, BallSeenWithoutAFixNearTheMiddleIsChasedAtFullSpeed)
{
    Vanguard(0, 0.5f, 2, 0);
    // Localisation is marked not possible directly. The destination is preset to the origin, about
    // 2 m from the ball at (2, 0.5), so the 'far from the destination' branch applies.
    wm.canDoLocalizationDirectly = false;
    b.walkDestination = Vector3(0, 0, 0);
    b.HandleBall();
    EXPECT_EQ(b.walkDestination, b.ballCoordinate);
    EXPECT_EQ(b.topSpeed, TS_FULL);
    EXPECT_FLOAT_EQ(b.turnAngle, 0) << "far from the destination: face along x";
}

// The vanguard walks to x 0 at a y taken from the ball. It lands 0.8 m farther out when it is
// wider than the ball, and 0.2 m towards the centre when it is nearer the centre. Examples: ball 1
// and own 2 give 1.8; ball 1 and own 0 give 0.8.
TEST_F(BallHandling, GoalieNearTheBallMakesTheVanguardGiveWay)
{
    const struct {
        float ballY, myY, expectedY;
    } cases[] = {
        {1, 2, 1.8f}, {1, 0, 0.8f}, {-1, 0, -0.8f}, {-1, -2, -1.8f},
    };
    for (const auto& c : cases) {
        SetUp();
        wm.myNumber = 1; // only the goalie's own distance to the ball is known
        Vanguard(-3, c.myY, 1.2f, 0);
        BallAt(-2, c.ballY);
        wm.myBodyAngleToXAxis = 15;
        Refresh();
        b.HandleBall();
        EXPECT_NEAR(b.walkDestination.x(), 0, 1e-5);
        EXPECT_NEAR(b.walkDestination.y(), c.expectedY, 1e-5) << c.ballY << " " << c.myY;
        // The turn of -15 cancels the heading of 15, so the vanguard ends up facing along +x.
        EXPECT_FLOAT_EQ(b.turnAngle, -15);
        EXPECT_EQ(b.topSpeed, TS_FULL);
    }
}

TEST_F(BallHandling, StandingTeammateBehindTheBallIsLeftTheBall)
{
    Vanguard(0, 0, 0.3f, 0);
    BallAt(0.1f, 0);
    SeeTeammate(3, 0.5f, 10); // about 0.23 m from the ball
    // Index 2 holds team-mate 3, the same player whose head-height queue is set below.
    wm.newTeammateCoordinates[2] = Vector3(-0.3f, 0.1f, 0);
    // Nine removedQueue calls with head height 0.5 fill the queue, and that marks the team-mate as
    // standing. An empty Queue(9) marks it as lying.
    Queue standing(9);
    for (int i = 0; i < 9; ++i)
        standing.removedQueue(0.5f);
    wm.playerHeadHighQueues[VO_PTM3] = standing;
    Refresh();
    b.HandleBall();
    // When giving way, the vanguard heads for the approach point of (2.45, 0) rather than of the
    // ball.
    ExpectNear(b.walkDestination, Behind(Vector3(2.45f, 0, 0), 10.5f, 0.25f));

    // The same team-mate lying: no giving way.
    wm.playerHeadHighQueues[VO_PTM3] = Queue(9);
    b.HandleBall();
    EXPECT_EQ(b.walkDestination, b.ballCoordinate);
}

TEST_F(BallHandling, OpponentSetPlaysPositionTheVanguard)
{
    // Goal kick: towards the 8.225 line at the ball's height, facing the ball.
    Vanguard(5, 1, 2, 12);
    // Worked example: (8.225, 1.5) pushed 0.25 m away from (10.5, 0) gives about (8.016, 1.638).
    BallAt(7, 1.5f);
    Refresh();
    b.currentGameMode = PM_THEIR_GOAL_KICK;
    b.HandleBall();
    ExpectNear(b.walkDestination, Behind(Vector3(8.225f, 1.5f, 0), 10.5f, 0.25f));
    EXPECT_FLOAT_EQ(b.turnAngle, 12);

    // Kick-in and corner: between the ball and the own goal.
    for (int mode : {PM_THEIR_KICK_IN, PM_THEIR_CORNER_KICK}) {
        Vanguard(-2, 3, 2, -20);
        BallAt(-1, 6.5f);
        Refresh();
        b.currentGameMode = mode;
        // The expected point comes from the same method that HandleBall uses, so the test checks
        // only that kick-in and corner choose it.
        const Vector3 point = b.standBetweenBallAndMyGoal(2.35f);
        b.HandleBall();
        ExpectNear(b.walkDestination, Behind(point, 10.5f, 0.25f));
        EXPECT_FLOAT_EQ(b.turnAngle, -20);
    }

    // Free kick close to the ball: slow down to the minimum step.
    Vanguard(0, 0, 1.5f, 0);
    b.currentGameMode = PM_THEIR_FREE_KICK;
    b.HandleBall();
    EXPECT_EQ(b.topSpeed, TS_MINIMUM);
}

TEST_F(BallHandling, OwnCornerKickFacesFromTheBallToTheGoal)
{
    Vanguard(8, 5, 2, 30);
    BallAt(10, 6);
    wm.lastCyclesAverageBallGoalToXAxisAngle = 70;
    wm.myBodyAngleToXAxis = 25;
    Refresh();
    b.currentGameMode = PM_OUR_CORNER_KICK;
    b.HandleBall();
    // The turn is the averaged ball-to-goal angle minus the heading: 70 - 25 = 45.
    EXPECT_FLOAT_EQ(b.turnAngle, 45);
}

// The point has x -1.45, and its y is set against the kicker's side. A kicker at y 0.1 gives -0.2,
// at 1 gives -0.35 and at -1 gives 0.35. No kicker, or number 10, falls back to -0.35.
TEST_F(BallHandling, OpponentKickOffMirrorsTheKickerAcrossTheCentre)
{
    const struct {
        const char* what;
        int opponentNumber; // 0: none seen
        float kickerY;
        float pointY;
    } cases[] = {
        {"kicker just left of centre", 4, 0.1f, -0.2f},
        {"kicker far left", 4, 1, -0.35f},
        {"kicker far right", 4, -1, 0.35f},
        {"no kicker seen: start value of the table", 0, 0, -0.35f},
        {"kicker outside the table", 10, 0, -0.35f},
    };
    for (const auto& c : cases) {
        SetUp();
        Vanguard(-3, 0, 3, 5);
        BallAt(0, 0);
        if (c.opponentNumber > 0)
            SeeOpponent(c.opponentNumber, 3.2f, 8);
        // The guard keeps the array index within 0 to 8, so number 10 is seen but gets no
        // coordinate.
        if (c.opponentNumber >= 1 && c.opponentNumber <= 9)
            wm.newOpponentCoordinates[c.opponentNumber - 1] = Vector3(0.2f, c.kickerY, 0);
        wm.currentGameMode = PM_THEIR_KICK_OFF;
        Refresh();
        b.HandleBall();
        ExpectNear(b.walkDestination, Behind(Vector3(-1.45f, c.pointY, 0), 10.5f, 0.25f));
        EXPECT_FLOAT_EQ(b.turnAngle, 5) << c.what;
    }
}

TEST_F(BallHandling, BallOutOfSightIsLookedForAtItsLastPosition)
{
    Vanguard(0, 0, 2, 0);
    BallAt(3, 1);
    LoseBall();
    Refresh();
    b.HandleBall();
    // The last known position (3, 1) still gets the usual 0.25 m approach offset.
    ExpectNear(b.walkDestination, Behind(Vector3(3, 1, 0), 10.5f, 0.25f));
    EXPECT_FLOAT_EQ(b.turnAngle, 0);
}
