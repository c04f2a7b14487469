// The agent program playing against the fake server: placement before
// kick-off and after goals, the play modes, the vanguard's team message and
// a player without a role. The scripted messages keep the robot upright
// (accelerometer z 9.81, both feet loaded, gyroscope still).
#include "session.h"
#include "support/answers.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// The joints are written in this order after the head joints and any see text; rlj6 and llj6
// follow their foot readings.
const char* const kArmAndLegJoints[] = {"raj1", "raj2", "raj3", "raj4", "laj1", "laj2", "laj3",
                                        "laj4", "rlj1", "rlj2", "rlj3", "rlj4", "rlj5"};
const char* const kLeftLegJoints[] = {"llj1", "llj2", "llj3", "llj4", "llj5"};

std::string Joint(const char* name)
{
    // Every joint reports an axis of 0.00.
    return std::string("(HJ (n ") + name + ") (ax 0.00))";
}

std::string Foot(const char* foot)
{
    // Each foot reports a zero contact point and a force with z 22.59.
    return std::string("(FRP (n ") + foot + ") (c 0.00 0.00 0.00) (f 0.00 0.00 22.59))";
}

// One perception message in the server's item order.
std::string Message(int index, const std::string& gameState, const std::string& see = "")
{
    std::ostringstream text;
    // The time is 0.34+0.02*index, so message 1 reads 0.36 and each later message is 0.02 s on.
    text << "(time (now " << 0.34 + 0.02 * index << "))(GS " << gameState << ")"
         << "(GYR (n torso) (rt 0.00 0.00 0.00))(ACC (n torso) (a 0.00 0.00 9.81))" << Joint("hj1")
         << Joint("hj2") << see;
    for (const char* name : kArmAndLegJoints)
        text << Joint(name);
    text << Foot("rf") << Joint("rlj6");
    for (const char* name : kLeftLegJoints)
        text << Joint(name);
    text << Foot("lf") << Joint("llj6");
    return text.str();
}

std::string State(const char* playMode, const char* time = "0.00")
{
    return std::string("(t ") + time + ") (pm " + playMode + ")";
}


// A session that has gone through init and beam and reported its side.
class Match
{
public:
    Session s;
    // index is incremented before use, so it counts the messages sent and the first one carries
    // index 1.
    int index = 0;

    ::testing::AssertionResult Start(int number, const char* side = "left")
    {
        const ::testing::AssertionResult begun = s.Begin({"--Unum=" + std::to_string(number)});
        if (!begun)
            return begun;
        const std::string init = s.Exchange(Message(++index, State("BeforeKickOff")));
        const std::string beam = s.Exchange(Message(++index, State("BeforeKickOff")));
        // find()==0 requires init and beam at the very start of the first two answers.
        if (init.find("(init ") != 0 || beam.find("(beam ") != 0)
            return ::testing::AssertionFailure() << "introduction: " << init << " / " << beam;
        // The third message gives number and side, and its answer is kept in first.
        first = s.Exchange(Message(++index, "(unum " + std::to_string(number) + ") (team " + side + ") " +
                                                State("BeforeKickOff")));
        return ::testing::AssertionSuccess();
    }

    std::string Cycle(const char* playMode, const char* time = "0.00", const std::string& see = "")
    {
        return s.Exchange(Message(++index, State(playMode, time), see));
    }

    // The answer to the third message (the first one the behaviour answers).
    std::string first;
};

const char* KickOffBeam(int number)
{
    // Only numbers 2 to 6 get a kick-off beam. The empty string for the others makes the prefix
    // check trivially true and the expected beam count 0.
    switch (number) {
    case 2: return "(beam -0.38 0 0)";
    case 3: return "(beam -0.8225 -3.525 0)";
    case 4: return "(beam -0.8225 3.525 0)";
    case 5: return "(beam -1.7625 -1.175 0)";
    case 6: return "(beam -1.7625 1.175 0)";
    default: return "";
    }
}

} // namespace

TEST(BehaviorPlay, BeforeKickOffOnTheLeftNumbersTwoToSixBeamOnceThenStand)
{
    // All eleven numbers are checked: at most one beam in the first answer, then five cycles with
    // no beam and no say.
    for (int number = 1; number <= 11; ++number) {
        SCOPED_TRACE(number);
        Match m;
        ASSERT_TRUE(m.Start(number));
        const std::string beam = KickOffBeam(number);
        EXPECT_EQ(m.first.substr(0, beam.size()), beam);
        EXPECT_EQ(CountOf(m.first, "(beam"), beam.empty() ? 0 : 1);
        EXPECT_TRUE(HasAllJointCommands(m.first));
        for (int i = 0; i < 5; ++i) {
            const std::string later = m.Cycle("BeforeKickOff");
            EXPECT_EQ(CountOf(later, "(beam"), 0);
            EXPECT_EQ(CountOf(later, "(say"), 0);
            EXPECT_TRUE(HasAllJointCommands(later));
        }
        ASSERT_TRUE(m.s.End());
    }
}

TEST(BehaviorPlay, BeforeKickOffOnTheRightNobodyIsBeamed)
{
    for (int number : {1, 2, 4, 6, 9}) {
        Match m;
        // On the right side no number gets a beam, either at first or on the next cycle.
        ASSERT_TRUE(m.Start(number, "right"));
        EXPECT_EQ(CountOf(m.first, "(beam"), 0) << number;
        EXPECT_TRUE(HasAllJointCommands(m.first));
        EXPECT_EQ(CountOf(m.Cycle("BeforeKickOff"), "(beam"), 0);
        ASSERT_TRUE(m.s.End());
    }
}

TEST(BehaviorPlay, GoalsPlaceThePlayersOncePerStoppage)
{
    Match m;
    ASSERT_TRUE(m.Start(3));
    // Kick-off and play-on come first, so the goal follows live play.
    m.Cycle("KickOff_Left", "0.02");
    m.Cycle("PlayOn", "0.04");

    // Own goal: the placement of number 3, once.
    const std::string ourGoal = m.Cycle("Goal_Left", "5.00");
    // After Goal_Left, number 3's answer starts with its placement (-0.3, 2.5) alone, and the next
    // two Goal_Left cycles add no beam.
    EXPECT_EQ(ourGoal.substr(0, 17), "(beam -0.3 2.5 0)");
    EXPECT_EQ(CountOf(ourGoal, "(beam"), 1);
    EXPECT_TRUE(HasAllJointCommands(ourGoal));
    EXPECT_EQ(CountOf(m.Cycle("Goal_Left", "5.00"), "(beam"), 0);
    EXPECT_EQ(CountOf(m.Cycle("Goal_Left", "5.00"), "(beam"), 0);

    // Opponent goal after play went on: placement and kick-off beam in one answer.
    m.Cycle("KickOff_Right", "5.02");
    m.Cycle("PlayOn", "5.04");
    const std::string theirGoal = m.Cycle("Goal_Right", "9.00");
    // The placement (17 characters) is followed straight away by KickOffBeam(3) (23 characters),
    // giving the 40 compared.
    EXPECT_EQ(theirGoal.substr(0, 40), "(beam -0.3 2.5 0)(beam -0.8225 -3.525 0)");
    EXPECT_EQ(CountOf(theirGoal, "(beam"), 2);
    EXPECT_TRUE(HasAllJointCommands(theirGoal));
    EXPECT_EQ(CountOf(m.Cycle("Goal_Right", "9.00"), "(beam"), 0);
    ASSERT_TRUE(m.s.End());
}

TEST(BehaviorPlay, EveryNumberIsPlacedByTheGoalTableAfterTheOpponentGoal)
{
    // Indexed by player number, with slot 0 unused. Numbers 2 to 6 get two beams, the rest one;
    // number 2's second beam is (-0.35, 0).
    const char* const placement[12] = {"",
                                       "(beam -9.9875 0 0)",
                                       "(beam -1.7 0 0)(beam -0.35 0 0)",
                                       "(beam -0.3 2.5 0)(beam -0.8225 -3.525 0)",
                                       "(beam -0.3 -2.5 0)(beam -0.8225 3.525 0)",
                                       "(beam -4.6 1 0)(beam -1.7625 -1.175 0)",
                                       "(beam -4.6 -1 0)(beam -1.7625 1.175 0)",
                                       "(beam -6 0 0)",
                                       "(beam -8 1 0)",
                                       "(beam -8 -1 0)",
                                       "(beam -7 3 0)",
                                       "(beam -7 -3 0)"};
    for (const char* side : {"left", "right"}) {
        for (int number = 1; number <= 11; ++number) {
            SCOPED_TRACE(std::string(side) + " " + std::to_string(number));
            Match m;
            ASSERT_TRUE(m.Start(number, side));
            m.Cycle("PlayOn", "1.00");
            // Seen from the right side the left team's goal is the opponent's.
            const char* goal = std::string(side) == "left" ? "Goal_Right" : "Goal_Left";
            const std::string first = m.Cycle(goal, "4.00");
            const std::string beams = placement[number];
            EXPECT_EQ(first.substr(0, beams.size()), beams);
            // Matching counts rule out any beam beyond the table's.
            EXPECT_EQ(CountOf(first, "(beam"), CountOf(beams, "(beam"));
            EXPECT_TRUE(HasAllJointCommands(first));
            EXPECT_EQ(CountOf(m.Cycle(goal, "4.00"), "(beam"), 0);
            ASSERT_TRUE(m.s.End());
        }
    }
}

TEST(BehaviorPlay, GameOverStopsAllJoints)
{
    Match m;
    ASSERT_TRUE(m.Start(5));
    m.Cycle("PlayOn", "1.00");
    const std::string over = m.Cycle("GameOver", "300.00");
    // At GameOver every joint is stopped and nothing is said.
    EXPECT_TRUE(AllJointsStopped(over)) << over;
    EXPECT_EQ(CountOf(over, "(say"), 0);
    ASSERT_TRUE(m.s.End());
}

TEST(BehaviorPlay, DuringTheOpponentKickOffNumberTwoPlaysAndTheOthersStand)
{
    for (int number : {2, 3, 7}) {
        Match m;
        ASSERT_TRUE(m.Start(number));
        const std::string answer = m.Cycle("KickOff_Right", "0.02");
        EXPECT_TRUE(HasAllJointCommands(answer));
        // Only number 2 speaks, and its stamp is the message time 0.02.
        if (number == 2)
            EXPECT_EQ(answer.substr(answer.find("(say")), "(say s2T000.02VSANBNCNDNY)");
        else
            EXPECT_EQ(CountOf(answer, "(say"), 0) << number;
        ASSERT_TRUE(m.s.End());
    }
}

TEST(BehaviorPlay, VanguardWalksAndSaysItsTeamMessageEveryCycle)
{
    Match m;
    ASSERT_TRUE(m.Start(2));
    const char* times[] = {"1.50", "1.52", "1.54", "1.56"};
    for (const char* time : times) {
        const std::string answer = m.Cycle("PlayOn", time);
        EXPECT_TRUE(HasAllJointCommands(answer)) << answer;
        EXPECT_FALSE(AllJointsStopped(answer)) << "the gait moves the legs";
        // "s2T00" plus a time such as "1.50" gives the six-character stamp 001.50. No ball is
        // seen, so no hundredth is added, and nothing is heard, so every slot shows N.
        const std::string say = std::string("(say s2T00") + time + "VSANBNCNDNY)";
        ASSERT_NE(answer.find("(say"), std::string::npos);
        EXPECT_EQ(answer.substr(answer.find("(say")), say);
    }
    ASSERT_TRUE(m.s.End());
}

TEST(BehaviorPlay, PlayerWithoutARoleStopsAndSaysNothing)
{
    // Eight team-mates nearer the ball than this player: rank 9, no role.
    std::ostringstream see;
    // The ball is at distance 4.00, and players 3 to 10 are each at 4.05 with bearings 1 to 8
    // degrees.
    see << "(See (B (pol 4.00 0.00 -8.00))";
    for (int mate = 3; mate <= 10; ++mate)
        see << " (P (team QOR3D) (id " << mate << ") (head (pol 4.05 " << (mate - 2) << ".00 -5.00)))";
    see << ")";
    Match m;
    ASSERT_TRUE(m.Start(2));
    const std::string answer = m.Cycle("PlayOn", "2.00", see.str());
    // With no role the answer stops every joint and carries no say.
    EXPECT_TRUE(AllJointsStopped(answer)) << answer;
    EXPECT_EQ(CountOf(answer, "(say"), 0);
    ASSERT_TRUE(m.s.End());
}
