// Walking to a destination: the approach point behind the ball, the step
// around a blocking team-mate, the speed class, the turn, and the guard
// against destinations that cannot be computed.
#include "scene.h"

#include <cmath>

namespace {

class Walking : public Scene
{
public:
    // The vanguard at (x, y) with the ball seen d away.
    void Vanguard(float x, float y, float ballDistance)
    {
        // The role is set last, after Refresh, with the ball seen straight ahead at the given
        // distance.
        LocaliseAt(x, y);
        SeeBall(ballDistance, 0);
        Refresh();
        b.myRole = ROLE_VANGUARD;
    }

    // A supporting player: a team-mate stands nearer the ball.
    void Supporter(float x, float y)
    {
        LocaliseAt(x, y);
        SeeBall(3, 0);
        SeeTeammate(3, 3.1f, 1);
        Refresh();
        b.myRole = ROLE_VICE_VANGUARD_1;
    }
};

// Expected approach point: distance r from p, away from the goal centre (g, 0).
Vector3 Behind(Vector3 p, float g, float r)
{
    // Moves r along the direction from the goal centre to p. For p=(2,1), g=10.5 and r=0.25:
    // dx=-8.5, dy=1, len≈8.559, giving about (1.752, 1.029). A negative r moves towards the goal
    // centre instead.
    const float dx = p.x() - g, dy = p.y();
    const float len = std::sqrt(dx * dx + dy * dy);
    return Vector3(p.x() + r * dx / len, p.y() + r * dy / len, 0);
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f)
{
    // x and y are compared within the tolerance, but z must match exactly.
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
    EXPECT_FLOAT_EQ(actual.z(), expected.z());
}

} // namespace

TEST_F(Walking, VanguardApproachesQuarterMetreBehindTheBallOnTheGoalLine)
{
    Vanguard(-2, 0, 4);
    const Vector3 ball(2, 1, 0);
    // From (-2,0) the target is 0.25 m behind the ball on the line from the goal centre (10.5, 0),
    // and the distance left is long enough for TS_FULL.
    ExpectNear(b.WalkToDestinationCoordinate(ball), Behind(ball, 10.5f, 0.25f));
    EXPECT_EQ(b.topSpeed, TS_FULL);
}

TEST_F(Walking, ApproachWidensToSevenTenthsWhenAnOpponentPressesFromBehind)
{
    Vanguard(3, 0, 2);
    SeeOpponent(4, 3, 0.5f); // about 1 m from the ball
    // With the opponent close by, a negative average x difference widens the offset to 0.7 m; a
    // positive one keeps 0.25 m.
    b.averageBallMeXDifference = -0.5f;
    const Vector3 ball(2, 1, 0);
    ExpectNear(b.WalkToDestinationCoordinate(ball), Behind(ball, 10.5f, 0.7f));
    b.averageBallMeXDifference = 0.5f; // ball ahead of us on average: no widening
    ExpectNear(b.WalkToDestinationCoordinate(ball), Behind(ball, 10.5f, 0.25f));
}

TEST_F(Walking, PlayerWhoIsNearestTheBallApproachesLikeTheVanguard)
{
    Vanguard(-2, 0, 4);
    // The role changes to centre forward, but the distance rule stays the vanguard's 0.25 m.
    b.myRole = ROLE_CENTRE_FORWARD;
    const Vector3 ball(-3, -2, 0);
    ExpectNear(b.WalkToDestinationCoordinate(ball), Behind(ball, 10.5f, 0.25f));
}

TEST_F(Walking, VanguardInFrontOfTheBallStepsPastItOnTheSide)
{
    const Vector3 ball(2, 1, 0);
    const struct {
        const char* where;
        float myY;
        float expectedY;
    } cases[] = {
        {"level with the ball: 0.45 m away from it", 1.0f, 0.55f},
        {"level, slightly left: 0.45 m further left", 1.2f, 1.65f},
        {"left of the ball: stay 0.3 m left of it", 1.5f, 1.3f},
        {"right of the ball: stay 0.3 m right of it", 0.5f, 0.7f},
    };
    for (const auto& c : cases) {
        SetUp();
        // The player stands at x=2.3, just goalward of the ball, and BallAt puts the ball exactly
        // at (2,1). Traced cases: y 1.0 gives 1.0-0.45, y 1.2 gives 1.2+0.45, y 1.5 gives 1.0+0.3,
        // and y 0.5 gives 1.0-0.3.
        Vanguard(2.3f, c.myY, 0.5f);
        BallAt(ball.x(), ball.y());
        Refresh();
        const Vector3 w = b.WalkToDestinationCoordinate(ball);
        EXPECT_NEAR(w.x(), Behind(ball, 10.5f, 0.25f).x(), 1e-4) << c.where;
        EXPECT_NEAR(w.y(), c.expectedY, 1e-4) << c.where;
    }
    // Ball behind but farther than 0.94 m: no side step.
    SetUp();
    // At x=3.2, with the ball seen 1.2 m away, the plain approach point is kept.
    Vanguard(3.2f, 1.0f, 1.2f);
    ExpectNear(b.WalkToDestinationCoordinate(ball), Behind(ball, 10.5f, 0.25f));
}

TEST_F(Walking, SpeedClassFollowsTheRemainingDistance)
{
    const struct {
        float distance;
        TopSpeed speed;
    } cases[] = {
        {2.0f, TS_FULL}, {0.66f, TS_FULL}, {0.5f, TS_MEDIUM}, {0.31f, TS_MEDIUM},
        {0.3f, TS_SLOW}, {0.2f, TS_SLOW},  {0.1f, TS_MINIMUM}, {0.05f, TS_MINIMUM},
    };
    for (const auto& c : cases) {
        Supporter(0, 1);
        // The player is at (0,1) and the target at (d,1), so the distance left is d. The table
        // bounds the classes: FULL at 0.66 and above, MEDIUM from 0.31 to 0.5, SLOW from 0.2 to
        // 0.3, MINIMUM at 0.1 and below. The destination itself comes back unchanged.
        const Vector3 target(c.distance, 1, 0);
        EXPECT_EQ(b.WalkToDestinationCoordinate(target), target);
        EXPECT_EQ(b.topSpeed, c.speed) << c.distance;
    }
}

TEST_F(Walking, BlockedSupporterStepsAroundTheTeammateSixtyDegreesLeft)
{
    Supporter(0, 0);
    SeeTeammate(4, 0.5f, 5); // close in front: blocks
    // Entry 3 stands at (0.5, 0.05), 0.05/0.5 off the line to (3,0), so it counts as blocking.
    wm.newAverageTeammateCoordinates[3] = Vector3(0.5f, 0.05f, 0);
    const Vector3 w = b.WalkToDestinationCoordinate(Vector3(3, 0, 0));
    // The step length is the team-mate's distance, about 0.5025, plus 0.5875. The heading is its
    // bearing atan(0.1) plus about 1.0472 rad (sixty degrees), which gives roughly (0.45, 0.99).
    const double s = std::sqrt(0.5 * 0.5 + 0.05 * 0.05) + 0.5875;
    const double angle = std::atan(0.1) + 1.0471973333333333;
    ExpectNear(w, Vector3(float(s * std::cos(angle)), float(s * std::sin(angle)), 0));
}

TEST_F(Walking, TeammateOffThePathDoesNotBend)
{
    Supporter(0, 0);
    SeeTeammate(4, 0.5f, 5);
    // At (0.5, 0.4) the bearing is atan(0.8), so the requested destination comes back as it was.
    wm.newAverageTeammateCoordinates[3] = Vector3(0.5f, 0.4f, 0); // 38.7 degrees off
    EXPECT_EQ(b.WalkToDestinationCoordinate(Vector3(3, 0, 0)), Vector3(3, 0, 0));
}

TEST_F(Walking, BlockerOutsideTheTeammateTableReadsItsStartValue)
{
    // Team-mates 10 and 11 have no row in the per-robot tables.
    for (int number : {10, 11}) {
        Supporter(0, 0);
        SeeTeammate(number, 0.5f, 5);
        // For numbers 10 and 11 only an unchanged destination is checked.
        const Vector3 w = b.WalkToDestinationCoordinate(Vector3(3, 0, 0));
        EXPECT_EQ(w, Vector3(3, 0, 0)) << number;
    }
}

TEST_F(Walking, BallOnTheGoalLineKeepsThePreviousDestinationAndTurn)
{
    Vanguard(5, 0, 3);
    Vector3 w = b.WalkToDestinationCoordinate(Vector3(6, 1, 0));
    float turn = 12;
    // The first request, with turn 12, becomes the one that later cases must fall back to.
    b.NEWWALK(w, turn, b.topSpeed);
    const Vector3 previous = w;

    // Both balls lie on x=10.5, the goal-centre x used by Behind. next and the turn must come back
    // as the earlier request, even though -40 was passed in.
    for (const Vector3& ball : {Vector3(10.5f, 1, 0), Vector3(10.5f, 0, 0)}) {
        // keepLastWalk and walkDestination are reset on every pass, so each ball starts from the
        // same stored request.
        b.keepLastWalk = false;
        b.walkDestination = previous;
        Vector3 next = b.WalkToDestinationCoordinate(ball);
        float nextTurn = -40;
        const std::string answer = b.NEWWALK(next, nextTurn, b.topSpeed);
        EXPECT_EQ(next, previous);
        EXPECT_FLOAT_EQ(nextTurn, 12);
        EXPECT_TRUE(HasAllJointCommands(answer));
    }
    // Own goal line: the defensive point between ball and goal.
    BallAt(-10.5f, 0.5f);
    Refresh();
    b.keepLastWalk = false;
    b.walkDestination = previous;
    // At the own goal line the defensive point also returns the stored request, and it sets
    // keepLastWalk.
    EXPECT_EQ(b.standBetweenBallAndMyGoal(2.35f), previous);
    EXPECT_TRUE(b.keepLastWalk);
}

TEST_F(Walking, NonFiniteRequestNeverReachesTheGait)
{
    Vanguard(0, 0, 3);
    Vector3 w(1, 1, 0);
    float turn = 5;
    b.NEWWALK(w, turn, b.topSpeed);
    Vector3 bad(std::nanf(""), 1, 0);
    float badTurn = INFINITY;
    // The NaN destination and the infinite turn are overwritten in place with the last request,
    // (1,1,0) and 5.
    b.NEWWALK(bad, badTurn, b.topSpeed);
    EXPECT_EQ(bad, Vector3(1, 1, 0));
    EXPECT_FLOAT_EQ(badTurn, 5);
}

TEST_F(Walking, StandBetweenBallAndOwnGoalLiesOnTheGoalSide)
{
    BallAt(-4, 2);
    Refresh();
    // r=-2.35 against the goal at -10.5 puts the point 2.35 m from the ball (-4,2) towards that
    // goal: len≈6.801, giving about (-6.246, 1.309).
    ExpectNear(b.standBetweenBallAndMyGoal(2.35f), Behind(Vector3(-4, 2, 0), -10.5f, -2.35f));
}

TEST_F(Walking, TurnFacesTheOpponentGoalExceptNearTheDestinationForSomeRoles)
{
    const struct {
        int role;
        float turnNear; // destination within 1 m, ball seen, localised
    } cases[] = {
        {ROLE_VANGUARD, 0},
        {ROLE_VICE_VANGUARD_1, 0},
        {ROLE_VICE_VANGUARD_2, -30},
        {ROLE_CENTRE_FORWARD, -30},
        {ROLE_VICE_CENTRE_FORWARD_1, -30},
        {ROLE_VICE_CENTRE_FORWARD_2, -30},
        {ROLE_LINEBACKER, 0},
        {ROLE_GOALIE, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        Supporter(0, 0);
        // With the body at 30 degrees, facing the goal needs a turn of -30. The near destination
        // is about 0.94 m away, and the far one is 3 m away.
        wm.myBodyAngleToXAxis = 30;
        Refresh();
        b.myRole = c.role;
        Vector3 near(0.8f, 0.5f, 0);
        float turn = 99;
        b.theNewWalkSolutions(near, turn, b.topSpeed);
        EXPECT_FLOAT_EQ(turn, c.turnNear) << c.role;
        Vector3 far(3, 0, 0);
        b.theNewWalkSolutions(far, turn, b.topSpeed);
        EXPECT_FLOAT_EQ(turn, -30) << c.role;
    }
    // Without a direct fix every role faces the goal.
    Supporter(0, 0);
    // With canDoLocalizationDirectly false, the near destination also gets -30.
    wm.canDoLocalizationDirectly = false;
    wm.myBodyAngleToXAxis = 30;
    Refresh();
    Vector3 near(0.8f, 0.5f, 0);
    float turn = 99;
    b.theNewWalkSolutions(near, turn, b.topSpeed);
    EXPECT_FLOAT_EQ(turn, -30);
}

TEST_F(Walking, WalkCycleIsTheGaitOfTheRequest)
{
    Vanguard(0, 0, 3);
    Vector3 w(2, 0, 0);
    float turn = 0;
    TopSpeed speed = TS_FULL;
    const std::string answer = b.NEWWALK(w, turn, speed);
    EXPECT_TRUE(HasAllJointCommands(answer));
    // NEWWALK records the request it was given as lastWalkDestination.
    EXPECT_EQ(b.lastWalkDestination, w);
}

TEST(WalkingHelpers, PlaneDistanceAndTurnSpeedRule)
{
    SoccerbotBehavior b;
    // The distance ignores z: (0,0,5) to (3,4,0) gives 5, not sqrt(50).
    EXPECT_FLOAT_EQ(b.CalculateMyDistanceToDestination(Vector3(0, 0, 5), Vector3(3, 4, 0)), 5);
    b.turnAngle = 21;
    // A turn of 21 returns true and sets TS_MINIMUM with SS_HOLD, while -20 returns false and
    // leaves the speed as it was.
    EXPECT_TRUE(b.EstimateSpeedByTurnAngle());
    EXPECT_EQ(b.topSpeed, TS_MINIMUM);
    EXPECT_EQ(b.speedStrategy, SS_HOLD);
    b.topSpeed = TS_FULL;
    b.turnAngle = -20;
    EXPECT_FALSE(b.EstimateSpeedByTurnAngle());
    EXPECT_EQ(b.topSpeed, TS_FULL);
}
