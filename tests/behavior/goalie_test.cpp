// The goalie: the ring of ball distances, the stand point and its clamps, the
// splits (their starts and ends), walking out to clear the ball, the walk
// home, and the team message.
#include "scene.h"

#include <cmath>

namespace {

// Act sorts each cycle into one of these from the state GoalieAction leaves behind.
enum Outcome { STANDS, GOES_FORWARD, SPLITS, SPLITS_EARLY };

// Comparing names with EXPECT_STREQ makes a mismatch print readable outcomes.
const char* Name(Outcome o)
{
    switch (o) {
    case STANDS: return "stands";
    case GOES_FORWARD: return "goes forward";
    case SPLITS: return "splits";
    default: return "splits early";
    }
}

// Stand point of no rule: shows that a cycle did not set one.
const Vector3 kUntouched(-9.3f, 0.4f, 0);

class Goalie : public Scene
{
public:
    void SetUp() override
    {
        Scene::SetUp();
        wm.myNumber = 1;
        b.myRole = ROLE_GOALIE;
        // Marking the opponents counted skips the count step, except in the test that resets it.
        b.opponentsCounted = true;
    }

    // The gait walked into a real step: foot 1 right swinging, -1 left.
    void GaitAt(int foot, int counter)
    {
        newWalk.InitNewWalkData();
        // The real walk is stepped instead of setting flags, so the phase comes from the gait
        // itself. Example: right foot at counter 3 runs 7 + 8 + 3 + 1 = 19 cycles, left foot at
        // counter 3 runs 11.
        const int cycles = 7 + (foot == -1 ? 0 : 8) + counter + 1;
        for (int i = 0; i < cycles; ++i) {
            newWalk.updateTime();
            newWalk.preparation();
            newWalk.updatePV();
        }
    }

    // The goalie at `own`, the averaged ball at `ball`, seen d away at
    // bearing a (camera and body alike); the ring primed so that this cycle's
    // sample gives the approach `approach`.
    void Situation(Vector3 own, Vector3 ball, float d, float a, float approach)
    {
        LocaliseAt(own.x(), own.y(), 0);
        BallAt(ball.x(), ball.y());
        SeeBall(d, a);
        wm.myBodyAngleToBall = a;
        Refresh();
        b.myRole = ROLE_GOALIE;
        // Slot 5 holds d + approach. This cycle's sample against that slot gives the approach.
        // Example: d 0.8 and approach 0.6 store 1.4.
        b.goalieRingIndex = 5;
        b.ballDistanceRing[5] = d + approach; // the oldest sample after this one
    }

    Outcome Act(std::string* answer = nullptr)
    {
        // A cycle that sets no stand point leaves kUntouched here, so such cycles can be detected.
        b.goalieStandPoint = kUntouched;
        const std::string text = b.GoalieAction();
        if (answer)
            *answer = text;
        // Checked first: walking out zeroes the ring index even when a splits flag is still set.
        if (b.goalieRingIndex == 0)
            return GOES_FORWARD; // walking out empties the ring
        if (b.splitsActive)
            return b.splitsEarlyStart ? SPLITS_EARLY : SPLITS;
        return STANDS;
    }
};

// The tests pass -10.5 as the x of the point behind. Example: the ball at (-5, 2) gives 2 / 5.5 =
// 0.3636, and the far centred stand y is 0.3636 * 1.3 * 0.75 = 0.3545.
float Slope(float x, float y) { return y / (x + 10.5f); }

} // namespace

TEST_F(Goalie, RingOfBallDistancesFillsBeforeItMeasuresTheApproach)
{
    LocaliseAt(-9.5f, 0);
    BallAt(-3, 0);
    for (int i = 0; i < 15; ++i) {
        const float d = 3.0f - 0.1f * i;
        SeeBall(d, 4);
        Refresh();
        b.GoalieAction();
        // The first sighting only starts the ring; until it is full the
        // unwritten slots count as 0.
        const float expected = i == 0 ? 0 : (i <= 11 ? -d : 1.1f);
        EXPECT_NEAR(b.ballApproach, expected, 1e-5) << "sighting " << i;
        // After the first sighting the index runs 2 to 12, then wraps to 1 at sighting 12.
        EXPECT_EQ(b.goalieRingIndex, i == 0 ? 1 : (i % 12) + 1) << "sighting " << i;
        EXPECT_FLOAT_EQ(b.goalieBallDistance, d);
    }
    // Only a still ball renews its bearing at rest: here the first sighting.
    EXPECT_FLOAT_EQ(b.ballBearingAtRest, 4);
}

// Stand y is the Slope times a factor times 0.75. Far play gives -9.2 with 1.3 and -9.4 off centre
// with 1.1. A lone attacker gives -8.9 with 1.7 and 0.78, clamped at 1.15 on the line or 1.45 out
// of it. A nearer team-mate sends it back to -9.5 with 0.75. Near the goal, the swinging foot
// decides splits.
TEST_F(Goalie, StandPointRulesAndClamps)
{
    struct Case {
        const char* what;
        Vector3 own, ball;
        float d, a, approach;
        bool single, mateNearer;
        int foot, counter; // gait: foot 1 right, -1 left swinging, at the counter
        Outcome outcome;
        Vector3 stand; // where it walks when it stays on its line
    };
    // Three goalie places: centred on the line, 0.6 m off centre, and 1 m out.
    const Vector3 line(-9.5f, 0, 0), offCentre(-9.5f, 0.6f, 0), out(-8.5f, 0, 0);
    const float s1 = Slope(-5, 2), s2 = Slope(-8.7f, 0.3f), s3 = Slope(-7, 1), s4 = Slope(-8.85f, 1);
    const Case cases[] = {
        {"far ball, centred", line, {-5, 2, 0}, 4.8f, 0, 0, false, false, 1, 3, STANDS, {-9.2f, s1 * 1.3f * 0.75f, 0}},
        {"far ball, off centre", offCentre, {-5, 2, 0}, 4.8f, 0, 0, false, false, 1, 3, STANDS,
         {-9.4f, s1 * 1.1f * 0.75f, 0}},
        {"far wide ball: clamp", line, {-5, 10, 0}, 10, 0, 0, false, false, 1, 3, STANDS, {-9.2f, 1.15f, 0}},
        {"far wide ball right: clamp", line, {-5, -10, 0}, 10, 0, 0, false, false, 1, 3, STANDS, {-9.2f, -1.15f, 0}},
        {"lone attacker, on the line", line, {-5, 2, 0}, 4.8f, 0, 0, true, false, 1, 3, STANDS,
         {-8.9f, s1 * 1.7f * 0.78f, 0}},
        {"lone attacker, on the line: clamp 1.15", line, {-5, 6, 0}, 7, 0, 0, true, false, 1, 3, STANDS,
         {-8.9f, 1.15f, 0}},
        {"lone attacker, out of the line: clamp 1.45", out, {-5, 6, 0}, 7, 0, 0, true, false, 1, 3, STANDS,
         {-8.9f, Slope(-5, 6) * 1.7f * 0.78f, 0}},
        {"lone attacker, out of the line, wide", out, {-5, 7, 0}, 7, 0, 0, true, false, 1, 3, STANDS,
         {-8.9f, 1.45f, 0}},
        {"lone attacker, beside the goal", {-9.5f, 3.0f, 0}, {-5, 7, 0}, 7, 0, 0, true, false, 1, 3, STANDS,
         {-8.9f, 1.45f, 0}},
        {"lone attacker, ball in the goal area", line, {-8.8f, 1, 0}, 1.2f, 0, 0, true, false, 1, 3, GOES_FORWARD,
         kUntouched},
        // Close (under 1 m).
        {"ball behind the goalie, team-mate nearer: back", out, {-8.9f, 0.5f, 0}, 0.6f, 0, 0, false, true, 1, 3,
         STANDS, {-9.5f, 0.75f * Slope(-8.9f, 0.5f), 0}},
        {"ball behind the goalie beyond -9", out, {-9.2f, 0.5f, 0}, 0.6f, 0, 0, false, true, 1, 3, GOES_FORWARD,
         kUntouched},
        {"ball behind the goalie, goalie nearest", out, {-8.9f, 0.5f, 0}, 0.6f, 0, 0, false, false, 1, 3,
         GOES_FORWARD, kUntouched},
        {"fast ball left, right foot up", line, {-8.7f, 0.3f, 0}, 0.8f, 25, 0.6f, false, false, 1, 3, SPLITS,
         {-9.2f, s2 * 1.3f * 0.75f, 0}},
        {"fast ball left, left foot up: waits", line, {-8.7f, 0.3f, 0}, 0.8f, 25, 0.6f, false, false, -1, 3, STANDS,
         {-9.2f, s2 * 1.3f * 0.75f, 0}},
        {"fast ball right, left foot up", line, {-8.7f, 0.3f, 0}, 0.8f, -25, 0.6f, false, false, -1, 3, SPLITS,
         {-9.2f, s2 * 1.3f * 0.75f, 0}},
        {"ball 15 degrees off", line, {-8.7f, 0.3f, 0}, 0.8f, 15, 0.6f, false, false, 1, 3, GOES_FORWARD, kUntouched},
        {"ball 25 degrees off, slow", line, {-8.7f, 0.3f, 0}, 0.8f, 25, 0.3f, false, false, 1, 3, GOES_FORWARD,
         kUntouched},
        {"fast ball straight on", line, {-8.7f, 0.3f, 0}, 0.8f, 5, 0.45f, false, false, 1, 3, SPLITS_EARLY,
         {-9.2f, s2 * 1.3f * 0.75f, 0}},
        {"slow ball straight on, team-mate nearer", line, {-8.7f, 0.3f, 0}, 0.8f, 5, 0, false, true, 1, 3, STANDS,
         {-9.5f, 0.75f * s2, 0}},
        // From 1 m on.
        {"fast ball drifting left, left foot up", line, {-7, 0.5f, 0}, 2, 5, 0.45f, false, false, -1, 3, SPLITS,
         {-9.2f, Slope(-7, 0.5f) * 1.3f * 0.75f, 0}},
        {"fast ball drifting left, right foot up", line, {-7, 0.5f, 0}, 2, 5, 0.45f, false, false, 1, 3, STANDS,
         {-9.2f, Slope(-7, 0.5f) * 1.3f * 0.75f, 0}},
        {"fast ball drifting right, right foot up", line, {-7, 0.5f, 0}, 2, -5, 0.45f, false, false, 1, 3, SPLITS,
         {-9.2f, Slope(-7, 0.5f) * 1.3f * 0.75f, 0}},
        {"fast ball straight, step starting", line, {-7, 0.5f, 0}, 2, 0, 0.45f, false, false, 1, 0, SPLITS_EARLY,
         {-9.2f, Slope(-7, 0.5f) * 1.3f * 0.75f, 0}},
        {"fast ball straight, inside a step", line, {-7, 0.5f, 0}, 2, 0, 0.45f, false, false, 1, 3, STANDS,
         {-9.2f, Slope(-7, 0.5f) * 1.3f * 0.75f, 0}},
        {"goalie nearest, ball behind -8.5", line, {-8.6f, 1, 0}, 1.2f, 0, 0, false, false, 1, 3, GOES_FORWARD,
         kUntouched},
        {"ball behind -8.9", line, {-9.0f, 1.5f, 0}, 1.5f, 0, 0, false, true, 1, 3, GOES_FORWARD, kUntouched},
        {"still ball in front of the goal", line, {-8.5f, 1, 0}, 1.5f, 5, 0, false, true, 1, 3, SPLITS_EARLY,
         {-9.2f, Slope(-8.5f, 1) * 1.3f * 0.75f, 0}},
        {"still ball at -8.85, team-mate nearer: back", line, {-8.85f, 1, 0}, 1.5f, 5, 0, false, true, 1, 3, STANDS,
         {-9.5f, 0.75f * s4, 0}},
        {"lone attacker's still ball", line, {-7, 1, 0}, 2.6f, 5, 0.05f, true, false, 1, 3, SPLITS_EARLY,
         {-8.9f, s3 * 1.8f * 0.75f, 0}},
        {"lone attacker's rolling ball", line, {-7, 1, 0}, 2.6f, 5, 0.2f, true, false, 1, 3, STANDS,
         {-8.9f, s3 * 1.8f * 0.75f, 0}},
        {"still ball within 3.5 m", line, {-7, 1, 0}, 2.6f, 5, 0.05f, false, false, 1, 3, STANDS,
         {-9.75f, s3 * 0.8f * 0.75f, 0}},
        {"ball 4 m away", line, {-7, 1, 0}, 4, 5, 0.05f, false, false, 1, 3, STANDS,
         {-9.2f, s3 * 1.3f * 0.75f, 0}},
        // The ball on or behind the own goal line gives no stand line: the last point is kept.
        {"ball on the goal line", out, {-10.5f, 0.5f, 0}, 2, 0, 0, true, false, 1, 3, STANDS, kUntouched},
        {"ball behind the goal line", out, {-10.7f, 3, 0}, 3.5f, 0, 0, true, false, 1, 3, STANDS, kUntouched},
        {"ball just in front of the goal line", out, {-10.4f, 0.5f, 0}, 2, 0, 0, true, false, 1, 3, STANDS,
         {-8.9f, 1.45f, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        // The gait is run before Situation because GaitAt re-initialises the walk.
        GaitAt(c.foot, c.counter);
        b.singleOpponent = c.single;
        if (c.mateNearer)
            SeeTeammate(3, c.d * 0.8f, 90);
        Situation(c.own, c.ball, c.d, c.a, c.approach);
        std::string answer;
        EXPECT_STREQ(Name(Act(&answer)), Name(c.outcome)) << c.what;
        EXPECT_NEAR(b.goalieStandPoint.x(), c.stand.x(), 1e-5) << c.what;
        EXPECT_NEAR(b.goalieStandPoint.y(), c.stand.y(), 1e-5) << c.what;
        EXPECT_TRUE(HasAllJointCommands(answer)) << c.what;
        EXPECT_TRUE(std::isfinite(b.walkDestination.x()) && std::isfinite(b.walkDestination.y())) << c.what;
        // In these outcomes both the body turn and the head turn follow the ball's bearing.
        if (c.outcome == STANDS || c.outcome == SPLITS || c.outcome == SPLITS_EARLY) {
            EXPECT_FLOAT_EQ(b.turnAngle, c.a) << c.what << ": faces the ball";
            EXPECT_FLOAT_EQ(newWalk.turnHeadAngle, c.a) << c.what << ": head on the ball";
        }
    }
}

TEST_F(Goalie, SplitsStartInTheNextCycleAndSampleTheRingMeanwhile)
{
    Situation({-9.5f, 0, 0}, {-8.7f, 0.3f, 0}, 0.8f, 5, 0.45f);
    EXPECT_EQ(Act(), SPLITS_EARLY);
    // The motion starts next cycle, so the first call leaves the counter at 0. The second call
    // reads -10 and moves it to -9.
    EXPECT_EQ(basicMotion.GetTimeCounter(), 0) << "the motion begins next cycle";

    SeeBall(0.7f, 5);
    Refresh();
    const std::string answer = b.GoalieAction();
    // The ring moves from 6 to 7, so sampling goes on during the splits.
    EXPECT_EQ(b.goalieRingIndex, 7) << "sampled during the splits";
    EXPECT_EQ(basicMotion.GetTimeCounter(), -9) << "an early start counts from -10";
    EXPECT_FALSE(b.motionStartPending);
    EXPECT_TRUE(HasAllJointCommands(answer));

    LoseBall();
    Refresh();
    b.GoalieAction();
    EXPECT_EQ(b.goalieRingIndex, 7) << "no sample without the ball";
    EXPECT_EQ(basicMotion.GetTimeCounter(), -8);
}

TEST_F(Goalie, SplitsEnd)
{
    struct Case {
        const char* what;
        bool single;
        int start;
        float approach;
        bool opponentFar, ballSeen;
        int endsAt; // counter read in the ending cycle
    };
    const Case cases[] = {
        {"rolling ball: at 200", false, 0, 0.3f, true, true, 200},
        {"early start: at 200 too", false, -10, 0.3f, true, true, 200},
        {"ball settled, opponent away: after 80", false, 0, 0.1f, true, true, 81},
        {"ball settled, opponent near it: at 200", false, 0, 0.1f, false, true, 200},
        {"ball out of view: after 120", false, 0, 0.3f, true, false, 121},
        {"lone attacker, rolling ball: at 200", true, 0, 0.3f, true, true, 200},
        {"lone attacker, ball settled: after 150", true, 0, 0.1f, true, true, 151},
        {"lone attacker, ball out of view: after 150", true, 0, 0.3f, true, false, 151},
        {"lone attacker near a settled ball: at 200", true, 0, 0.1f, false, true, 200},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.ballSeen)
            SeeBall(1, 5);
        // Both are at bearing 5 like the ball, so they sit 2 m or 0.2 m from it.
        SeeOpponent(4, c.opponentFar ? 3 : 1.2f, 5); // 2 m or 0.2 m from the ball
        Refresh();
        b.singleOpponent = c.single;
        b.splitsActive = true;
        b.splitsEarlyStart = c.start < 0;
        b.ballApproach = c.approach;
        int endedAt = 0;
        for (int cycle = 0; cycle < 260 && endedAt == 0; ++cycle) {
            // The first cycle reads the starting value, 0 or -10, and later cycles read the motion
            // counter.
            const int t = cycle == 0 ? c.start : basicMotion.GetTimeCounter();
            const std::string answer = b.splitsToSaveBall();
            EXPECT_TRUE(HasAllJointCommands(answer)) << c.what << " at " << t;
            if (!b.splitsActive)
                endedAt = t;
        }
        // Ends: a rolling ball, or an opponent near the ball, runs to 200. Settled with the
        // opponent away ends after 80. Ball out of view ends after 120. A lone attacker ends after
        // 150.
        EXPECT_EQ(endedAt, c.endsAt) << c.what;
        EXPECT_TRUE(b.fallenDown) << c.what << ": it lies on the ground";
        EXPECT_TRUE(b.standUpFromFrontNext) << c.what;
        EXPECT_TRUE(b.motionStartPending) << c.what;
        EXPECT_EQ(b.goalieRingIndex, 0) << c.what;
    }
}

TEST_F(Goalie, NoSplitsWithoutTheFlag)
{
    // Without the flag, the call only stops every motion and leaves the counter at 0.
    EXPECT_EQ(b.splitsToSaveBall(), basicMotion.StopAllMotion());
    EXPECT_EQ(basicMotion.GetTimeCounter(), 0);
}

TEST_F(Goalie, OpponentsAreCountedOnceInTheFirstCycleOfPlay)
{
    b.opponentsCounted = false;
    Situation({-9.5f, 0, 0}, {-3, 0, 0}, 6.5f, 0, 0);
    SeeOpponent(4, 5, 10);
    wm.currentGameMode = PM_OUR_KICK_OFF;
    b.GoalieAction();
    // The count waits for play-on; a kick-off leaves it undone.
    EXPECT_FALSE(b.opponentsCounted);

    wm.currentGameMode = PM_PLAY_ON;
    PlayerVisionInfo unseen; // an entry without a head sighting does not count
    unseen.number = 5;
    messageParser.opponentVisionMap[VO_POP5] = unseen;
    b.GoalieAction();
    EXPECT_TRUE(b.opponentsCounted);
    // Only opponent 4 has a head sighting, so one opponent is counted.
    EXPECT_TRUE(b.singleOpponent);

    SeeOpponent(6, 4, -10);
    b.GoalieAction();
    EXPECT_TRUE(b.singleOpponent) << "never counted again";
}

TEST_F(Goalie, WalkingOutToTheBall)
{
    struct Case {
        const char* what;
        Vector3 ball;
        float d, a;
        Vector3 lastDestination;
        bool canAttack;
        bool expectBallItself; // else the approach point behind the ball
        float turn;
        TopSpeed speed;
    };
    // In the close cases the turn is G - h = 20.
    const float G = 30, h = 10; // ball-to-goal direction and own heading
    const Case cases[] = {
        {"far from the last destination", {-9.5f, 1, 0}, 1.5f, 20, {0, 5, 0}, false, false, 20, TS_FULL},
        {"midway, ball well to the side", {-9.5f, 1, 0}, 1.5f, 100, {-8, 0.5f, 0}, false, false, 0, TS_FULL},
        {"midway, ball in front", {-9.5f, 1, 0}, 1.5f, 50, {-8, 0.5f, 0}, false, false, 50, TS_FULL},
        {"close to it, goal not open", {-9.5f, 1, 0}, 1.5f, 50, {-9.2f, 0.2f, 0}, false, false, G - h, TS_FULL},
        {"close to it, goal open", {-9.5f, 1, 0}, 1.5f, 50, {-9.2f, 0.2f, 0}, true, true, G - h, TS_FULL},
        {"ball ahead in the middle: straight at it", {-7, 1, 0}, 2.2f, 50, {-9.2f, 0.2f, 0}, false, true, 50,
         TS_FULL},
    };
    for (const Case& c : cases) {
        SetUp();
        LocaliseAt(-9, 0, h);
        BallAt(c.ball.x(), c.ball.y());
        SeeBall(c.d, c.a);
        wm.myBodyAngleToBall = c.a;
        wm.lastCyclesAverageBallGoalToXAxisAngle = G;
        Refresh();
        b.canAttackOppGoal = c.canAttack;
        b.walkDestination = c.lastDestination;
        // A non-zero index makes it visible that walking out empties the ring.
        b.goalieRingIndex = 3;
        const std::string answer = b.goForwardToSaveBall();
        EXPECT_EQ(b.goalieRingIndex, 0) << c.what << ": the ring is emptied";
        if (c.expectBallItself) {
            EXPECT_EQ(b.walkDestination, c.ball) << c.what;
        } else {
            // Nearest to the ball, the goalie approaches it from behind.
            EXPECT_LT(b.walkDestination.x(), c.ball.x()) << c.what;
            EXPECT_NEAR(b.walkDestination.getDistanceTo(c.ball), 0.25f, 1e-4) << c.what;
        }
        // Far from the last destination, the turn follows the bearing. Midway it turns 0 for a
        // bearing of 100 and 50 for a bearing of 50.
        EXPECT_FLOAT_EQ(b.turnAngle, c.turn) << c.what;
        EXPECT_EQ(b.topSpeed, c.speed) << c.what;
        EXPECT_FALSE(b.passStarted) << c.what;
        EXPECT_TRUE(HasAllJointCommands(answer)) << c.what;
    }
}

TEST_F(Goalie, CloseBallInFrontIsClearedWithAPassKick)
{
    LocaliseAt(-9, 0, 0);
    BallAt(-8, 0.3f);
    SeeBall(1.0f, 10);
    wm.myBodyAngleToBall = 10;
    Refresh();
    newWalk.passRepeatCount = 3;
    EXPECT_TRUE(HasAllJointCommands(b.goForwardToSaveBall()));
    EXPECT_TRUE(b.passStarted);
    // Only the first kick cycle sets passRepeatCount back to 0.
    EXPECT_EQ(newWalk.passRepeatCount, 0) << "the first kick cycle starts the pass afresh";

    newWalk.passRepeatCount = 3;
    b.goForwardToSaveBall();
    EXPECT_EQ(newWalk.passRepeatCount, 3) << "later cycles do not";

    wm.myBodyAngleToBall = 40;
    Refresh();
    b.goForwardToSaveBall();
    // A bearing of 40 is too wide for the pass kick.
    EXPECT_FALSE(b.passStarted);
}

TEST_F(Goalie, WithoutTheBallOrTheFlagsItWalksHomeFacingTheField)
{
    for (bool ballSeen : {false, true}) {
        SetUp();
        LocaliseAt(-8, 1.5f, 25);
        // In the ball-seen run it is the flags that are missing; in the other run both flags are
        // there but the ball is missing.
        wm.canDoLocalizationByTwoFlags = ballSeen ? false : true; // one of the two missing
        SeeTeammate(3, 1, 0); // a team-mate nearer the ball: the goal is not bent into an approach
        if (ballSeen)
            SeeBall(3, 0);
        else
            wm.myDistanceToBall = 3;
        Refresh();
        EXPECT_TRUE(HasAllJointCommands(b.goForwardToSaveBall()));
        EXPECT_EQ(b.walkDestination, Vector3(-9.4f, 0, 0)) << ballSeen;
        // The turn of -25 cancels the heading of 25, so the goalie faces along +x.
        EXPECT_FLOAT_EQ(b.turnAngle, -25) << ballSeen;
    }
}

TEST_F(Goalie, SpeaksItsStateAndTheFormationAfterTheMotion)
{
    const struct {
        const char* what;
        bool lying;
        const char* say;
    } cases[] = {
        {"standing, ball in sight", false, "s1T000.01GSANBNCNDNY"},
        {"lying", true, "s1T000.01GDANBNCNDNY"},
    };
    for (const auto& c : cases) {
        SetUp();
        LocaliseAt(-9.5f, 0);
        BallAt(-3, 0);
        SeeBall(6.5f, 0);
        Refresh();
        b.fallenDown = c.lying;
        wm.myFallDirection = FD_FORWARD;
        const std::string answer = b.GoalieStrategy();
        EXPECT_EQ(SayText(answer), c.say) << c.what;
        const std::string say = std::string("(say ") + c.say + ")";
        ASSERT_GT(answer.size(), say.size());
        // The say text comes last; the motion commands come before it.
        EXPECT_EQ(answer.substr(answer.size() - say.size()), say) << c.what << ": the say follows the motion";
        EXPECT_TRUE(HasAllJointCommands(answer.substr(0, answer.size() - say.size()))) << c.what;
    }
}

TEST_F(Goalie, ShotStateResetOfTheGoalieEndsItsSplits)
{
    b.splitsActive = true;
    b.goalieRingIndex = 4;
    // Resetting the shot state also ends the goalie's splits and empties its ring.
    b.initShootControlParameter();
    EXPECT_FALSE(b.splitsActive);
    EXPECT_EQ(b.goalieRingIndex, 0);
}
