// Falls and standing up, driven cycle by cycle through the think step by
// scripted gyroscope, foot-force and accelerometer readings.
#include "scene.h"

#include "perception/messageprocessing.h"

namespace {

// Body readings of one cycle.
struct Body {
    // Fed to Sense in declaration order, one Body per cycle.
    float gyrX, gyrY;
    float leftFootZ, rightFootZ;
    float accY, accZ;
};

// Upright: both feet loaded and gravity on z. The other readings change only the fields their
// names call for against this one.
const Body kStanding = {0, 0, 22.59f, 22.59f, 0, 9.81f};
const Body kPitchingForward = {-250, 0, 22.59f, 22.59f, 0, 9.81f};
const Body kPitchingBackward = {250, 0, 22.59f, 22.59f, 0, 9.81f};
const Body kRollingRight = {0, 250, 22.59f, 22.59f, 0, 9.81f};
const Body kFaceDownFeetTouching = {0, 0, 22.59f, 22.59f, -9.8f, -0.5f};
const Body kOnTheBackFeetUp = {0, 0, 0, 0, 9.81f, 0};
const Body kOnTheBackFeetUpShaking = {30, 0, 0, 0, 9.81f, 0};

class Falls : public Scene
{
public:
    // Every test starts in play-on at (-3, 0), so Think reaches the fall and stand-up decisions.
    void SetUp() override
    {
        Scene::SetUp();
        wm.currentGameMode = PM_PLAY_ON;
        LocaliseAt(-3, 0);
    }

    // One cycle: the readings, then the think step. Returns the motion
    // counter as the cycle read it (before its step).
    int Cycle(const Body& body)
    {
        Sense(body.gyrX, body.gyrY, body.leftFootZ, body.rightFootZ, body.accY, body.accZ);
        // The counter is read after Sense but before Think, so the return value is what this
        // cycle's think step saw.
        const int counter = basicMotion.GetTimeCounter();
        answer = b.Think();
        return counter;
    }

    // Runs cycles until the decision leaves `code`; returns the counter read
    // in the last cycle with that code, and how many such cycles ran.
    int RunWhile(int code, const Body& body, int& cycles, int limit = 400)
    {
        // Stays -1 when the first cycle already leaves `code`.
        int last = -1;
        cycles = 0;
        while (cycles < limit) {
            const int counter = Cycle(body);
            // The cycle that leaves `code` has run, but it is neither counted nor checked for
            // joint commands.
            if (b.decisionMotion != code)
                break;
            EXPECT_TRUE(HasAllJointCommands(answer)) << "cycle " << cycles;
            last = counter;
            ++cycles;
        }
        return last;
    }

    // Cycles of `body` until the decision becomes `code` (false if never).
    bool RunUntil(int code, const Body& body, int limit = 100)
    {
        // The loop stops at the first cycle that reaches `code`, so the caller sees that cycle's
        // state and answer.
        for (int i = 0; i < limit; ++i) {
            Cycle(body);
            if (b.decisionMotion == code)
                return true;
        }
        return false;
    }

    // The last think output, which the helpers and the tests inspect.
    std::string answer;
};

} // namespace

TEST_F(Falls, ForwardFallIsPreventedUntilTheCycleThatReadsNinetyTwo)
{
    // Twelve cycles of forward pitch are enough to start fall prevention, and that first cycle
    // already moves the counter to 1.
    ASSERT_TRUE(RunUntil(DM_DISPOSE_FALLING, kPitchingForward, 12));
    EXPECT_EQ(wm.GetMyFallDirection(), FD_FORWARD);
    EXPECT_TRUE(b.recoverForward);
    EXPECT_FALSE(b.fallDirectionPending) << "the direction is taken once";
    EXPECT_EQ(basicMotion.GetTimeCounter(), 1);

    newWalk.initRequested = false;
    int cycles = 0;
    // Standing readings let the motion run to its end. 92 cycles read counters 1 to 92, and the
    // one that reads 92 ends the fall.
    const int last = RunWhile(DM_DISPOSE_FALLING, kStanding, cycles);
    EXPECT_EQ(last, 92);
    EXPECT_EQ(cycles, 92) << "counter 1 to 92 after the starting cycle";
    // The ending cycle cleared the fall; the next one plays on.
    EXPECT_EQ(b.decisionMotion, DM_HANDLE_BALL);
    EXPECT_FALSE(b.fallingDown);
    EXPECT_FALSE(b.fallenDown);
    EXPECT_TRUE(b.fallDirectionPending);
    EXPECT_TRUE(b.motionStartPending);
}

TEST_F(Falls, ForwardFallEndingOnTheFaceStandsUpThroughTheForwardRecovery)
{
    ASSERT_TRUE(RunUntil(DM_DISPOSE_FALLING, kPitchingForward, 12));
    int cycles = 0;
    // Lying face down with the feet off the ground: the stand test fails.
    const Body faceDownFeetUp = {0, 0, 0, 0, -9.8f, -0.5f};
    // With the feet unloaded, the fall still ends at 92, but the next decision is to stand up with
    // a newly started counter.
    EXPECT_EQ(RunWhile(DM_DISPOSE_FALLING, faceDownFeetUp, cycles), 92);
    EXPECT_EQ(b.decisionMotion, DM_STAND_UP);
    EXPECT_TRUE(b.fallenDown);
    EXPECT_TRUE(b.recoverForward);
    EXPECT_EQ(basicMotion.GetTimeCounter(), 1) << "a fresh motion";
}

TEST_F(Falls, BackwardFallIsPreventedUntilTheCycleThatReadsNinetySix)
{
    ASSERT_TRUE(RunUntil(DM_DISPOSE_FALLING, kPitchingBackward, 12));
    EXPECT_EQ(wm.GetMyFallDirection(), FD_BACKWARD);
    EXPECT_TRUE(b.recoverBackward);
    int cycles = 0;
    EXPECT_EQ(RunWhile(DM_DISPOSE_FALLING, kStanding, cycles), 96);
    // The feet stayed loaded throughout, so no unloaded check was counted.
    EXPECT_EQ(b.zeroFootForceCount, 0);
}

TEST_F(Falls, BackwardFallEndsEarlyAfterNineUnloadedChecksInTheWindow)
{
    ASSERT_TRUE(RunUntil(DM_DISPOSE_FALLING, kPitchingBackward, 12));
    // Feet off the ground from counter 25 on: checks at 25 to 33 end it at 33.
    int counter = 0;
    // Each cycle's readings are picked from the counter before it runs. The loop stops when the
    // motion ends or once a cycle has read 40.
    while ((counter = Cycle(basicMotion.GetTimeCounter() < 25 ? kStanding : kOnTheBackFeetUp)) < 40) {
        if (b.motionStartPending)
            break;
    }
    EXPECT_EQ(counter, 33);
    EXPECT_EQ(b.zeroFootForceCount, 9);
    EXPECT_FALSE(b.fallingDown);
}

TEST_F(Falls, UnloadedFeetOutsideTheWindowNeverCount)
{
    ASSERT_TRUE(RunUntil(DM_DISPOSE_FALLING, kPitchingBackward, 12));
    int last = 0;
    for (int i = 0; i < 200 && !b.motionStartPending; ++i) {
        const int c = basicMotion.GetTimeCounter();
        // The window covers counters 25 to 34. Loaded checks at 33 and 34 keep the count at 8, one
        // short of the 9 that would end it. Unloaded readings outside the window add nothing, so
        // the fall runs to 96.
        const bool inWindow = c > 24 && c <= 34;
        // Unloaded everywhere but in the window, and loaded in only two of its checks.
        const bool unloaded = !inWindow || c == 25 || c == 26 || c == 27 || c == 28 || c == 29 ||
                              c == 30 || c == 31 || c == 32;
        last = Cycle(unloaded ? kOnTheBackFeetUp : kStanding);
    }
    EXPECT_EQ(last, 96);
    EXPECT_EQ(b.zeroFootForceCount, 8);
}

TEST_F(Falls, SidewaysFallGuardsWithTheArmThenStandsUpOnceAtRest)
{
    ASSERT_TRUE(RunUntil(DM_DEAL_FALLING_DOWN, kRollingRight, 12));
    EXPECT_EQ(wm.GetMyFallDirection(), FD_RIGHT);
    const int counterBefore = basicMotion.GetTimeCounter();
    // The team message is cut off at "(say" so that only the motion part is compared.
    EXPECT_EQ(answer.substr(0, answer.find("(say")), basicMotion.DealFallingDown(FGM_RIGHT_ARM));

    // -56 is past the right-arm limit of -55 in the table below, so the next guard is FGM_STOP.
    messageParser.jointSenseMap[JID_RAJ2].angle = -56; // the arm is out
    Cycle(kRollingRight);
    EXPECT_EQ(b.decisionMotion, DM_DEAL_FALLING_DOWN);
    EXPECT_EQ(answer.substr(0, answer.find("(say")), basicMotion.DealFallingDown(FGM_STOP));
    EXPECT_EQ(basicMotion.GetTimeCounter(), counterBefore) << "the guard leaves the counter";

    // The roll dies away: once the gyroscope means are small the robot lies.
    ASSERT_TRUE(RunUntil(DM_STAND_UP, kOnTheBackFeetUp, 40));
    EXPECT_TRUE(b.fallenDown);
    EXPECT_FALSE(b.fallingDown);
    EXPECT_EQ(wm.GetMyFallDirection(), FD_BACKWARD) << "foot force y 0: on the back";
    EXPECT_TRUE(b.recoverBackward);
}

TEST_F(Falls, StandUpFromTheBackEndsByCounterAndGyroscope)
{
    // The stand-up from the back ends when the counter reads 100. A shaking gyroscope delays the
    // end to 121, and longHearDelay to 151.
    const struct {
        const char* what;
        Body lying;
        bool longHearDelay;
        int lastCounter;
    } cases[] = {
        {"still gyroscope", kOnTheBackFeetUp, false, 100},
        {"shaking gyroscope", kOnTheBackFeetUpShaking, false, 121},
        {"older motion, still", kOnTheBackFeetUp, true, 151},
    };
    for (const auto& c : cases) {
        SetUp();
        b.fallenDown = true;
        wm.myFallDirection = FD_BACKWARD;
        messageParser.longHearDelay = c.longHearDelay;
        int last = -1;
        for (int i = 0; i < 300; ++i) {
            last = Cycle(c.lying);
            if (b.motionStartPending)
                break;
        }
        EXPECT_EQ(last, c.lastCounter) << c.what;
        // The ending cycle still plays its step, so afterwards the counter is one past the value
        // it read.
        EXPECT_EQ(basicMotion.GetTimeCounter(), c.lastCounter + 1) << "the ending cycle plays its step";
        EXPECT_TRUE(b.fallenDown) << "feet unloaded: still down, another stand-up follows";
        EXPECT_TRUE(b.headSweepAfterStandUp);
        EXPECT_TRUE(newWalk.initRequested);
        EXPECT_FLOAT_EQ(b.turnAngle, 0) << "the half-step reset zeroes the turn";
        Cycle(c.lying);
        EXPECT_EQ(b.decisionMotion, DM_STAND_UP);
        EXPECT_EQ(basicMotion.GetTimeCounter(), 1) << "the next attempt starts afresh";
    }
}

TEST_F(Falls, StandUpThatWorksReturnsToPlay)
{
    b.fallenDown = true;
    wm.myFallDirection = FD_BACKWARD;
    // This first cycle runs before the loop so that `last` always holds a counter that was read.
    int last = Cycle(kStanding); // feet loaded, gyroscope still
    for (int i = 0; i < 300 && !b.motionStartPending; ++i)
        last = Cycle(kStanding);
    EXPECT_EQ(last, 100);
    EXPECT_FALSE(b.fallenDown);
    Cycle(kStanding);
    EXPECT_EQ(b.decisionMotion, DM_HANDLE_BALL);
}

TEST_F(Falls, RecoveryDirectionFollowsTheFallOnlyInTheFirstFiveCalls)
{
    b.fallenDown = true;
    wm.myFallDirection = FD_BACKWARD;
    // Calls 1 to 5 each read the fall direction again. The fifth call below is the last one that
    // still does.
    for (int call = 1; call <= 4; ++call)
        b.StandUp();
    EXPECT_TRUE(b.recoverBackward);
    wm.myFallDirection = FD_FORWARD; // fifth call: still read
    b.StandUp();
    EXPECT_TRUE(b.recoverForward);
    EXPECT_FALSE(b.recoverBackward);
    wm.myFallDirection = FD_BACKWARD; // sixth call: frozen
    b.StandUp();
    EXPECT_TRUE(b.recoverForward);
    EXPECT_FALSE(b.recoverBackward);
}

TEST_F(Falls, AfterSplitsOrSlideTackleStandingUpTakesTheForwardRecovery)
{
    b.fallenDown = true;
    b.standUpFromFrontNext = true;
    wm.myFallDirection = FD_BACKWARD;
    b.StandUp();
    EXPECT_TRUE(b.recoverForward);
    EXPECT_FALSE(b.recoverBackward);
}

TEST_F(Falls, StandUpWithoutADirectionGivesUpTheLyingState)
{
    b.fallenDown = true;
    wm.myFallDirection = FD_LEFT;
    // Neither forward nor backward gives a recovery, so StandUp stops every motion and clears the
    // lying state and its timer.
    EXPECT_EQ(b.StandUp(), basicMotion.StopAllMotion());
    EXPECT_FALSE(b.fallenDown);
    EXPECT_EQ(b.standUpTimer.counter, 0);
}

TEST_F(Falls, InterruptedStandUpResumesAtItsCounter)
{
    b.fallenDown = true;
    wm.myFallDirection = FD_BACKWARD;
    for (int i = 0; i < 30; ++i)
        Cycle(kOnTheBackFeetUp);
    EXPECT_EQ(basicMotion.GetTimeCounter(), 30);
    // While another play mode answers, the stand-up counter neither advances nor resets, so
    // play-on resumes at 30.
    wm.currentGameMode = PM_GAME_OVER; // another play mode answers for a while
    for (int i = 0; i < 5; ++i)
        Cycle(kOnTheBackFeetUp);
    wm.currentGameMode = PM_PLAY_ON;
    const int resumed = Cycle(kOnTheBackFeetUp);
    EXPECT_EQ(resumed, 30);
    EXPECT_EQ(b.decisionMotion, DM_STAND_UP);
}

TEST_F(Falls, FallGuardKindByDirectionAndArm)
{
    // The left guard continues at 0 and -54 and stops at 55. The right guard stops at -55.
    // Forward, backward and none always stop.
    const struct {
        int direction;
        float leftArm, rightArm;
        int kind;
    } cases[] = {
        {FD_LEFT, 0, 0, FGM_LEFT_ARM},   {FD_LEFT, 55, 0, FGM_STOP},     {FD_LEFT, -54, 0, FGM_LEFT_ARM},
        {FD_RIGHT, 0, 0, FGM_RIGHT_ARM}, {FD_RIGHT, 0, -55, FGM_STOP},  {FD_BACKWARD, 0, 0, FGM_STOP},
        {FD_FORWARD, 0, 0, FGM_STOP},    {FD_NONE, 0, 0, FGM_STOP},
    };
    // No SetUp between cases: every case sets direction and both arms itself.
    for (const auto& c : cases) {
        wm.myFallDirection = c.direction;
        messageParser.jointSenseMap[JID_LAJ2].angle = c.leftArm;
        messageParser.jointSenseMap[JID_RAJ2].angle = c.rightArm;
        EXPECT_EQ(b.dealFallingDown(), basicMotion.DealFallingDown(c.kind)) << c.direction;
    }
}

TEST_F(Falls, StandUpFromTheFrontStartsEarlierWithATwistedHip)
{
    // A hip angle of 60 makes the stand-up from the front start at -14 instead of 1.
    messageParser.jointSenseMap[JID_RLJ1].angle = 60;
    b.StandUpFromFront();
    EXPECT_EQ(basicMotion.GetTimeCounter(), -14);
    EXPECT_TRUE(basicMotion.startedNegative);

    SetUp();
    b.StandUpFromFront();
    EXPECT_EQ(basicMotion.GetTimeCounter(), 1);
    int last = 0;
    messageParser.gyroRates.x = 0;
    // `last` records the counter before each call, so it ends as the counter read by the call that
    // finished the motion.
    while (!b.motionStartPending && last < 200) {
        last = basicMotion.GetTimeCounter();
        b.StandUpFromFront();
    }
    EXPECT_EQ(last, 100);
}

TEST_F(Falls, StandingWithTheHeadTurnedHoldsTheLegPoseByProportionalCommands)
{
    const std::string text = b.standUpWithTurnHead();
    EXPECT_TRUE(HasAllJointCommands(text));
    EXPECT_EQ(text.substr(0, 5), "(he1 ");
    // Order of the joint commands: head first, the left arm before the left leg, the left leg
    // before the second head joint, the right arm before the right leg.
    EXPECT_LT(text.find("(lae1 "), text.find("(lle1 "));
    EXPECT_LT(text.find("(lle6 "), text.find("(he2 "));
    EXPECT_LT(text.find("(rae4 "), text.find("(rle1 "));
    // Head yaw: -120 - 0, times 3, degrees through pi = 3.141592.
    EXPECT_EQ(text.substr(0, text.find(')') + 1), mp.HJHead_1Deg(-360));
    EXPECT_TRUE(b.headSweepRight) << "the head has not reached the end yet";
    // Magnitudes such as 0.0005 become 0, while -0.002 passes unchanged.
    EXPECT_FLOAT_EQ(b.approximate(0.0005f), 0);
    EXPECT_FLOAT_EQ(b.approximate(-0.002f), -0.002f);
}
