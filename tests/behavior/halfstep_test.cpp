// The half-step decisions: the side-step choice from the landmarks in sight
// for either team side, speed and side step by the ball's bearing, the head
// swing that nothing configures, the walk entry and the idle kick-off.
#include "scene.h"

#include <cmath>
#include <initializer_list>

namespace {

struct Sighting {
    VisionObject object;
    float theta;
};

class HalfStep : public Scene
{
public:
    // Clears the vision map first, so after each call only the given objects are in sight, each at
    // distance 8 and phi 2 and marked valid; a later sighting of the same object overwrites an
    // earlier one.
    void See(std::initializer_list<Sighting> sightings)
    {
        messageParser.visionSenseMap.clear();
        for (const Sighting& s : sightings) {
            VisionSense sense;
            sense.distance = 8;
            sense.theta = s.theta;
            sense.phi = 2;
            sense.valid = true;
            messageParser.visionSenseMap[s.object] = sense;
        }
    }
};

} // namespace

// Each case runs once for each team side; the right team's expectation is computed as 1 -
// leftTeam, which gives the opposite choice only while HMD_LEFT and HMD_RIGHT are 0 and 1.
TEST_F(HalfStep, SideStepChoiceFromTheLandmarksInSightForBothTeamSides)
{
    struct Case {
        const char* what;
        std::initializer_list<Sighting> seen;
        int leftTeam; // choice on the left; the right team's is the opposite
    };
    // The cases fix an order of precedence: a lone post beats both flags, both flags beat both
    // posts, and the far-side (R) objects beat the near-side (L) ones. Example: F1R at 30 and F2R
    // at -10 makes the first flag wider, so the left team steps right and the right team steps
    // left.
    const Case cases[] = {
        {"only the first far flag", {{VO_F1R, 10}}, HMD_LEFT},
        {"only the second far flag", {{VO_F2R, 10}}, HMD_RIGHT},
        {"only the first far post", {{VO_G1R, -5}}, HMD_LEFT},
        {"only the second far post", {{VO_G2R, -5}}, HMD_RIGHT},
        {"both far flags, the first wider", {{VO_F1R, 30}, {VO_F2R, -10}}, HMD_RIGHT},
        {"both far flags, the second wider", {{VO_F1R, 10}, {VO_F2R, -20}}, HMD_LEFT},
        {"both far flags equally wide", {{VO_F1R, 15}, {VO_F2R, -15}}, HMD_LEFT},
        {"a lone post comes before both flags", {{VO_F1R, 30}, {VO_F2R, -10}, {VO_G1R, 4}}, HMD_LEFT},
        {"both far posts, the first wider", {{VO_G1R, 12}, {VO_G2R, -2}}, HMD_RIGHT},
        {"both far flags come before both posts", {{VO_F1R, 10}, {VO_F2R, -20}, {VO_G1R, 12}, {VO_G2R, -2}},
         HMD_LEFT},
        {"only the first near flag", {{VO_F1L, 100}}, HMD_LEFT},
        {"only the second near post", {{VO_G2L, 100}}, HMD_RIGHT},
        {"both near flags, the first wider", {{VO_F1L, -120}, {VO_F2L, 100}}, HMD_RIGHT},
        {"the far side comes first", {{VO_F1L, 100}, {VO_F2R, 10}}, HMD_RIGHT},
        {"the far side's pairs, even against a near lone flag", {{VO_F2L, 100}, {VO_G1R, 1}, {VO_G2R, 3}},
         HMD_LEFT},
    };
    for (const Case& c : cases) {
        for (int team : {TI_LEFT, TI_RIGHT}) {
            // A fresh behaviour for each run keeps the previous case's sideStepChoice from
            // leaking, since the choice is kept whenever nothing decides it.
            b = SoccerbotBehavior();
            wm.myTeamIndex = team;
            See(c.seen);
            const int expected = team == TI_LEFT ? c.leftTeam : 1 - c.leftTeam;
            EXPECT_EQ(b.GetHorizonMoveDirection(), expected) << c.what << (team == TI_LEFT ? " (left)" : " (right)");
            // The returned direction is also stored, so the next cycle starts from it.
            EXPECT_EQ(b.sideStepChoice, expected) << c.what;
        }
    }
}

TEST_F(HalfStep, SideStepChoiceStaysWithNothingToGoByOrNoSide)
{
    for (int team : {TI_LEFT, TI_RIGHT}) {
        // Preset to a non-default value so that keeping the choice can be told apart from a reset.
        b.sideStepChoice = HMD_RIGHT;
        wm.myTeamIndex = team;
        // The ball alone is no landmark, so the stored choice is returned for both sides.
        See({{VO_BALL, 5}});
        EXPECT_EQ(b.GetHorizonMoveDirection(), HMD_RIGHT);
    }
    // With no team side, even a flag that would decide for either team leaves the choice as it
    // was.
    wm.myTeamIndex = TI_NONE;
    See({{VO_F1R, 10}});
    b.sideStepChoice = HMD_RIGHT;
    EXPECT_EQ(b.GetHorizonMoveDirection(), HMD_RIGHT);
    EXPECT_EQ(b.sideStepChoice, HMD_RIGHT);
}

TEST_F(HalfStep, SpeedAndSideStepByTheBallsBearing)
{
    struct Case {
        float bodyToBall;
        bool ballSeen;
        HorizonMoveDirection side;
        SpeedStrategy walkSpeed;     // WalkSolutions' last word
        SpeedStrategy estimateSpeed; // EstimateSpeedStrategy alone
    };
    // Bearings beyond ±30 degrees step towards the ball's side (31 steps left, -31 steps right)
    // and slow down. EstimateSpeedStrategy alone speeds up only at 15 degrees or less, or it slows
    // down when the ball is lost. WalkSolutions then ends on speed-up anywhere within ±30.
    const Case cases[] = {
        {31, true, HMD_LEFT, SS_SLOW_DOWN, SS_SLOW_DOWN},
        {30, true, HMD_NONE, SS_SPEED_UP, SS_SLOW_DOWN},
        {16, true, HMD_NONE, SS_SPEED_UP, SS_SLOW_DOWN},
        {15, true, HMD_NONE, SS_SPEED_UP, SS_SPEED_UP},
        {0, false, HMD_NONE, SS_SPEED_UP, SS_SLOW_DOWN},
        {-30, true, HMD_NONE, SS_SPEED_UP, SS_SLOW_DOWN},
        {-31, true, HMD_RIGHT, SS_SLOW_DOWN, SS_SLOW_DOWN},
    };
    for (const Case& c : cases) {
        if (c.ballSeen)
            SeeBall(1, c.bodyToBall);
        else
            LoseBall();
        // WalkSolutions takes no bearing argument, so the bearing is also written into the world
        // model alongside the value passed to EstimateSpeedStrategy.
        wm.myBodyAngleToBall = c.bodyToBall;
        float a = c.bodyToBall;
        b.EstimateSpeedStrategy(a);
        EXPECT_EQ(b.speedStrategy, c.estimateSpeed) << c.bodyToBall;
        b.WalkSolutions();
        EXPECT_EQ(b.horizonMoveDirection, c.side) << c.bodyToBall;
        EXPECT_EQ(b.speedStrategy, c.walkSpeed) << c.bodyToBall;
    }
}

TEST_F(HalfStep, HeadSwingWithNoPeriodOrStepNeverDividesAndKeepsTheHead)
{
    // Both swing settings start at zero, which is the unconfigured case this test covers.
    ASSERT_EQ(b.headSwingPeriod, 0);
    ASSERT_EQ(b.headSwingStep, 0);
    b.initHalfStepParameter();
    b.halfStepHeadAngle = 12;
    for (int i = 0; i < 100; ++i) {
        b.CalculateTurnHeadAngle();
        ASSERT_FLOAT_EQ(b.halfStepHeadAngle, 12) << i;
        EXPECT_EQ(b.headSwingCycleCounter, 0) << i; // a zero period wraps on every call
    }
    // Even the zero-period swing ends the first sweep.
    EXPECT_FALSE(b.headSwingFirst);
}

// With period 4 and step 2, each call adds 2 degrees (2, 4, 6, 8). After the fourth call the first
// sweep ends, the cycle counter wraps to 0 and one swing is counted.
TEST_F(HalfStep, HeadSwingsFirstSweepLastsOnePeriod)
{
    b.initHalfStepParameter();
    b.headSwingPeriod = 4;
    b.headSwingStep = 2;
    for (int call = 1; call <= 4; ++call) {
        EXPECT_TRUE(b.headSwingFirst) << call;
        b.CalculateTurnHeadAngle();
        EXPECT_FLOAT_EQ(b.halfStepHeadAngle, 2.0f * call) << call;
    }
    EXPECT_FALSE(b.headSwingFirst);
    EXPECT_EQ(b.headSwingCycleCounter, 0);
    EXPECT_EQ(b.headSwingCount, 1);
}

// The first call runs while lipmMode is still set, so it resets turnAngle to 0, clears lipmMode
// and starts walkCounter at 1. The second call finds lipmMode clear, keeps turnAngle at 25 and
// only counts on to 2.
TEST_F(HalfStep, HalfStepWalkResetsOnlyWhenComingFromThePendulumWalk)
{
    b.turnAngle = 25;
    ASSERT_TRUE(newWalk.lipmMode);
    EXPECT_EQ(b.HalfStepWalk(), ""); // the half-step gait sends no joint command
    EXPECT_FLOAT_EQ(b.turnAngle, 0);
    EXPECT_FALSE(newWalk.lipmMode);
    EXPECT_EQ(newWalk.walkCounter, 1);

    b.turnAngle = 25;
    EXPECT_EQ(b.HalfStepWalk(), "");
    EXPECT_FLOAT_EQ(b.turnAngle, 25);
    EXPECT_EQ(newWalk.walkCounter, 2);
}

// The half-step walk needs an opponent pressing and a latched foot width strictly under 0.05 m in
// magnitude: 0.049 and -0.049 pass, while 0.05 and -0.06 fail.
TEST_F(HalfStep, HalfStepWalkIsWantedOnlyForANarrowSideStep)
{
    LocaliseAt(0, 0);
    SeeBall(0.5f, 0);
    SeeOpponent(1, 0.6f, 10); // pressing in front
    for (float width : {0.0f, 0.049f, -0.049f, 0.05f, -0.06f}) {
        newWalk.latchedFootWidth = width;
        EXPECT_EQ(b.WhetherUseHalfStepWalk(), std::fabs(width) < 0.05f) << width;
    }
    // With the opponent gone it is refused even at zero width.
    messageParser.opponentVisionMap.clear();
    newWalk.latchedFootWidth = 0;
    EXPECT_FALSE(b.WhetherUseHalfStepWalk());
}

TEST_F(HalfStep, KickOffPassesToTheFrontLeftOnceNearTheBall)
{
    LocaliseAt(-0.5f, 0);
    SeeBall(0.5f, 5);
    BallAt(0, 0);
    Refresh();
    // A 5-degree bearing is narrow enough for the pass; 25 degrees below is not.
    b.myBodyAngleToBall = 5;
    const std::string first = b.kickOff();
    EXPECT_TRUE(b.passStarted);
    // The answer carries no beam command.
    EXPECT_EQ(first.find("(beam"), std::string::npos);
    EXPECT_NE(first.find("(lle1 "), std::string::npos); // a walking cycle of the pass
    // A marker value: if kickOff restarted the pass, this count would change.
    newWalk.passRepeatCount = 2;
    b.kickOff(); // the pass is already under way: not started again
    EXPECT_EQ(newWalk.passRepeatCount, 2);

    b.myBodyAngleToBall = 25; // too wide for the pass: walk instead
    EXPECT_FALSE(b.kickOff().empty());
    // Walking instead of passing also clears passStarted.
    EXPECT_FALSE(b.passStarted);
}
