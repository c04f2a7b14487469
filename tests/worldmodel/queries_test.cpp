/*
 * Checks WorldModel queries that read the shared messageParser maps: geometry between two
 * sightings, visibility, joint angles, the robot's rank by ball distance, team message framing,
 * and the ball distances of vanguard, goalie and team-mates. Distances between two seen objects
 * follow the law of cosines on their distances and bearings. Scenes place players at a tiny
 * bearing on the line through the ball, which makes the expected values plain differences. Tests
 * reset the parser first because its maps are globals shared by every test.
 */
#include <gtest/gtest.h>

#include "wm_test_support.h"

struct SightingDistanceCase {
    float d1, t1, d2, t2, expected;
};

class SightingDistance : public ::testing::TestWithParam<SightingDistanceCase> {};

// Each case runs in both argument orders, so the result must not depend on which sighting comes
// first.
TEST_P(SightingDistance, LawOfCosinesOnTheTwoSightings)
{
    const auto& c = GetParam();
    EXPECT_NEAR(WorldModel::GetSightingDistance(c.d1, c.t1, c.d2, c.t2), c.expected, 1e-3);
    EXPECT_NEAR(WorldModel::GetSightingDistance(c.d2, c.t2, c.d1, c.t1), c.expected, 1e-3);
}

// 2 m at 30 and -30 degrees form an equilateral triangle, giving 2. Bearings 170 and -170 are 20
// degrees apart across the wrap, giving 2 × 3 × sin 10 ≈ 1.04. A zero first distance leaves the
// second, 5.
INSTANTIATE_TEST_SUITE_P(Cases, SightingDistance,
                         ::testing::Values(SightingDistanceCase{2, 30, 2, -30, 2}, SightingDistanceCase{2, 10, 2, 70, 2},
                                           SightingDistanceCase{2, 0, 3, 0.1f, 1.0f},
                                           SightingDistanceCase{0, 0, 5, 40, 5},
                                           SightingDistanceCase{3, 170, 3, -170, 3 * 2 * std::sin(10 * 3.141592f / 180)},
                                           // The very same sighting: zero, never a root of a negative number.
                                           SightingDistanceCase{7.3f, 12.1f, 7.3f, 12.1f, 0}));

class Queries : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetParser();
        // Team-mate entries numbered 4 are the robot itself.
        w.myNumber = 4;
        w.myTeamIndex = TI_LEFT;
    }
    void SeeBall(float distance, float theta)
    {
        messageParser.visionSenseMap[VO_BALL] = Sight(distance, theta, -10);
        w.myDistanceToBall = distance;
        w.RecordFlagSenseMsg();
    }
    void SeeMate(int n, float distance, float theta)
    {
        // Player n is found by offset from VO_PTM1, with a fixed elevation of -3.
        messageParser.teammateVisionMap[static_cast<VisionObject>(VO_PTM1 + n - 1)] = Robot(n, Sight(distance, theta, -3));
    }
    WorldModel w;
};

TEST_F(Queries, TeammateDistanceAngleAndVisibility)
{
    // An unseen team-mate reads as 0 distance and 0 angle; only CanSeeMyTeammate tells it apart
    // from one actually at 0.
    EXPECT_EQ(w.GetMyDistanceToTeammate(7), 0);
    EXPECT_EQ(w.GetMyAngleToTeammate(7), 0);
    EXPECT_FALSE(w.CanSeeMyTeammate(7));
    SeeMate(7, 3.5f, -20);
    EXPECT_FLOAT_EQ(w.GetMyDistanceToTeammate(7), 3.5f);
    EXPECT_FLOAT_EQ(w.GetMyAngleToTeammate(7), -20);
    EXPECT_TRUE(w.CanSeeMyTeammate(7));
}

TEST_F(Queries, CanSeeTheFlagIsAPresenceTest)
{
    // Visibility only asks whether the map holds the key, so an empty sighting counts.
    EXPECT_FALSE(w.CanSeeTheFlag(VO_F1R));
    w.GetMyAngleToFlag(VO_F1R); // the lookup leaves an empty entry
    EXPECT_TRUE(w.CanSeeTheFlag(VO_F1R));
}

TEST_F(Queries, JointAngleComesFromTheParser)
{
    messageParser.jointSenseMap[JID_LAJ3].angle = -12.5f;
    EXPECT_FLOAT_EQ(w.GetCurrentJointAngle(JID_LAJ3), -12.5f);
    // A joint with no entry reads as 0.
    EXPECT_EQ(w.GetCurrentJointAngle(JID_RLJ6), 0);
}

struct RankCase {
    const char* name;
    std::vector<std::pair<int, float>> nearer; // team-mates nearer the ball than the robot, by number
    std::vector<std::pair<int, float>> rowX;   // x stored for team-mate rows of the history table
    int rank;
};

class DistanceRank : public ::testing::TestWithParam<RankCase> {};

// Ball 3 m ahead; each listed mate stands m.second metres beyond it, mate 8 stands 6 m beyond, and
// the number 4 entry is the robot.
TEST_P(DistanceRank, CountsNearerTeammatesExceptGoalieAndBackLine)
{
    ResetParser();
    WorldModel w;
    w.myNumber = 4;
    messageParser.visionSenseMap[VO_BALL] = Sight(3, 0, -10);
    w.myDistanceToBall = 3;
    // Each listed team-mate stands 1 m beyond the ball, straight ahead: 1 m from it.
    for (const auto& m : GetParam().nearer)
        messageParser.teammateVisionMap[static_cast<VisionObject>(VO_PTM1 + m.first - 1)] =
            Robot(m.first, Sight(3 + m.second, 0.01f, -3));
    messageParser.teammateVisionMap[VO_PTM8] = Robot(8, Sight(9, 0.01f, -3)); // 6 m from the ball
    messageParser.teammateVisionMap[VO_PTM4] = Robot(4, Sight(0, 0, 0));      // the own arms
    // The row is the team-mate number minus one; only x of the stored coordinate varies.
    for (const auto& r : GetParam().rowX)
        w.teammatePositionHistory[r.first - 1][21] = Vector3(r.second, 0, 0);
    int rank = -1;
    EXPECT_TRUE(w.GetMyDistanceToBallSortedIndex(rank));
    EXPECT_EQ(rank, GetParam().rank);
}

// Rank is 1 plus the counted nearer mates. The goalie never counts and 10 and 11 do. Of back-line
// mates 6 at x 2.2 and 7 at x 2.0, only one counts.
INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceRank,
    ::testing::Values(RankCase{"NoTeammate", {}, {}, 1}, RankCase{"ThreeAndSixNearer", {{3, 1}, {6, 1}}, {}, 2},
                      RankCase{"GoalieNeverCounts", {{1, 0.5f}}, {}, 1},
                      RankCase{"TenAndElevenCount", {{10, 1}, {11, 0.5f}}, {}, 3},
                      RankCase{"BackLineCountsOnlyInTheAttackingZone", {{6, 1}, {7, 1}}, {{6, 2.2f}, {7, 2.0f}}, 2}),
    [](const ::testing::TestParamInfo<RankCase>& info) { return std::string(info.param.name); });

struct WordsCase {
    float time;
    bool ballSeen;
    int number;
    const char* expected;
};

class TeamMessageFraming : public ::testing::TestWithParam<WordsCase> {};

// Expected form: 's', the number, 'T', the time with three zero-padded integer digits and two
// decimals, then the words. A seen ball adds 0.01, so 299.99 becomes 300.00, and number 11 takes
// two characters.
TEST_P(TeamMessageFraming, MarkerNumberTimeThenTheWords)
{
    ResetParser();
    WorldModel w;
    w.currentGameTime = GetParam().time;
    w.myNumber = GetParam().number;
    if (GetParam().ballSeen)
        messageParser.visionSenseMap[VO_BALL] = Sight(2, 0, -10);
    EXPECT_EQ(w.GetEncapsulatedWords("GSANBNCNDNY"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TeamMessageFraming,
                         ::testing::Values(WordsCase{5.2f, false, 1, "s1T005.20GSANBNCNDNY"},
                                           WordsCase{5.2f, true, 1, "s1T005.21GSANBNCNDNY"},
                                           WordsCase{0, false, 9, "s9T000.00GSANBNCNDNY"},
                                           WordsCase{10, false, 2, "s2T010.00GSANBNCNDNY"},
                                           WordsCase{100, false, 2, "s2T100.00GSANBNCNDNY"},
                                           WordsCase{123.45f, false, 3, "s3T123.45GSANBNCNDNY"},
                                           WordsCase{299.99f, true, 5, "s5T300.00GSANBNCNDNY"},
                                           WordsCase{7.5f, false, 11, "s11T007.50GSANBNCNDNY"}));

TEST_F(Queries, FramedGoalieMessageIsTwentyCharacters)
{
    w.myNumber = 1;
    w.currentGameTime = 4.74f;
    // "s1T004.74" is 9 characters and the words are 11, hence 20.
    EXPECT_EQ(w.GetEncapsulatedWords("GSANBNCNDNY").size(), 20u);
}

TEST_F(Queries, VanguardToBallDistance)
{
    w.vanguardNumber = 6;
    float out = -1;
    EXPECT_FALSE(w.GetVanguardToBallDistance(out)); // ball out of view
    EXPECT_EQ(out, -1);
    SeeBall(2, 30);
    EXPECT_FALSE(w.GetVanguardToBallDistance(out)); // vanguard out of view
    EXPECT_EQ(out, -1);
    SeeMate(6, 2, -30);
    // Ball at 30 and vanguard at -30, both 2 m away, are 60 degrees apart and so 2 m from each
    // other; earlier false returns left out at -1.
    EXPECT_TRUE(w.GetVanguardToBallDistance(out));
    EXPECT_NEAR(out, 2, 1e-3);
}

TEST_F(Queries, GoalieToBallDistance)
{
    SeeBall(2.5f, 0);
    float out = -1;
    EXPECT_FALSE(w.GetGoalieToBallDistance(out));
    EXPECT_EQ(out, -1);
    // The goalie is read from recentTeammateSenses, not the vision map; 4.5 m straight ahead is 2
    // m beyond the ball.
    w.recentTeammateSenses[VO_PTM1] = Robot(1, Sight(4.5f, 0, -3));
    EXPECT_TRUE(w.GetGoalieToBallDistance(out));
    EXPECT_NEAR(out, 2, 1e-3);
    // As number 1 the robot's own 2.5 m is returned.
    w.myNumber = 1;
    EXPECT_TRUE(w.GetGoalieToBallDistance(out));
    EXPECT_FLOAT_EQ(out, 2.5f);
}

TEST_F(Queries, PlayModeAndGoalQueries)
{
    // Across every mode up to PM_NONE, only 5, 7, 9 and 16 count as opponent kicks.
    for (int mode = 0; mode <= PM_NONE; ++mode) {
        w.currentGameMode = mode;
        EXPECT_EQ(w.IsOppTeamKick(), mode == 5 || mode == 7 || mode == 9 || mode == 16) << mode;
    }
    EXPECT_FALSE(w.CanSeeTheOppGoal());
    messageParser.visionSenseMap[VO_G2R];
    // The bare index above inserted an empty G2R entry, which already counts as seen; for the left
    // team it is the opponent goal and an opponent-half flag.
    EXPECT_TRUE(w.CanSeeTheOppGoal());
    EXPECT_FALSE(w.CanSeeMyOwnGoal());
    EXPECT_TRUE(w.CanSeeOppHalfFieldFlag());
    EXPECT_FALSE(w.CanSeeMyHalfFieldFlag());
    w.myTeamIndex = TI_RIGHT;
    EXPECT_FALSE(w.CanSeeTheOppGoal());
    EXPECT_TRUE(w.CanSeeMyOwnGoal());
    EXPECT_TRUE(w.CanSeeMyHalfFieldFlag());
    w.myTeamIndex = TI_NONE;
    EXPECT_FALSE(w.CanSeeMyOwnGoal());
    EXPECT_FALSE(w.CanSeeOppHalfFieldFlag());
}

TEST_F(Queries, NearestTeammateToTheBallStartsFromTheOwnNumber)
{
    SeeBall(2, 0);
    EXPECT_EQ(w.GetTheMinDistanceToBallTeammateNum(), 4);
    SeeMate(9, 2.5f, 0.01f);
    SeeMate(3, 2.5f, -0.01f);
    // Mates 9 and 3 both stand about 0.5 m beyond the ball, nearer than the robot's 2 m; the
    // expected answer is 3.
    EXPECT_EQ(w.GetTheMinDistanceToBallTeammateNum(), 3);
}

TEST_F(Queries, VanguardPositionNeedsADirectFix)
{
    w.vanguardNumber = 6;
    SeeMate(6, 2, 90);
    // Without a direct fix the position stays at the origin.
    EXPECT_EQ(w.GetVanPosition(), Vector3(0, 0, 0));
    w.canDoLocalizationDirectly = true;
    w.myCoordinate = Vector3(1, 1, 0.47f);
    w.myBodyAngleToXAxis = -90;
    // Heading -90 plus bearing 90 is 0, so the vanguard lies 2 m along x from (1, 1), at (3, 1),
    // with z copied from myCoordinate.
    const Vector3 v = w.GetVanPosition();
    EXPECT_NEAR(v.x(), 3, 1e-4);
    EXPECT_NEAR(v.y(), 1, 1e-4);
    EXPECT_FLOAT_EQ(v.z(), 0.47f);
}

TEST_F(Queries, VanguardCanHandleTheBallByTheAngleAtTheBall)
{
    w.vanguardNumber = 6;
    EXPECT_FALSE(w.DoesVanguardCanHandleBall());
    SeeBall(2, 0);
    SeeMate(6, 2.3f, 0.01f); // behind the ball, 0.3 m from it: 180 degrees at the ball
    EXPECT_FALSE(w.DoesVanguardCanHandleBall());
    SeeMate(6, 1.7f, 0.01f); // between robot and ball: 0 degrees
    EXPECT_TRUE(w.DoesVanguardCanHandleBall());
    SeeMate(6, 2.0f, 0.0f); // on the ball itself: no angle, still finite
    EXPECT_TRUE(w.DoesVanguardCanHandleBall());
}

TEST_F(Queries, BallInOwnPenaltyArea)
{
    EXPECT_FALSE(w.IsBallInMyOwnPenaltyArea());
    SeeBall(1, 0);
    EXPECT_FALSE(w.IsBallInMyOwnPenaltyArea());
    messageParser.visionSenseMap[VO_G1L] = Sight(3, 5, 4);
    // G1L at 3 m and 5 degrees is about 2 m from the ball 1 m ahead.
    EXPECT_TRUE(w.IsBallInMyOwnPenaltyArea());
    // A far landmark farther from the ball than the whole penalty-to-goal distance.
    messageParser.visionSenseMap[VO_G1R] = Sight(21, 180, 1);
    // G1R 21 m behind is 22 m from the ball.
    EXPECT_FALSE(w.IsBallInMyOwnPenaltyArea());
}

TEST_F(Queries, DefendingMotionIsLeftToOthersWhenTeammatesCrowdTheBall)
{
    SeeBall(3, 0);
    // Mate 2, 0.3 m beyond the ball, does not stop the motion on its own; adding mate 3 at 0.5 m
    // does.
    SeeMate(2, 3.3f, 0.01f);
    EXPECT_TRUE(w.CanIdoDefendingMotion());
    SeeMate(3, 3.5f, 0.01f);
    EXPECT_FALSE(w.CanIdoDefendingMotion());
}

TEST_F(Queries, IdleValues)
{
    EXPECT_EQ(w.GetAngleBetweenBallMeAndXAxis(), 0);
    EXPECT_EQ(w.GetAngleBetweenBallMeAndBallOppGoal(), 0);
    EXPECT_EQ(w.GetMyDistanceToFlag(VO_F1R), 0);
    messageParser.visionSenseMap[VO_F1R] = Sight(15, 30, -2);
    EXPECT_FLOAT_EQ(w.GetMyDistanceToFlag(VO_F1R), 15);
    w.myAngleToXCoordinate = 59;
    // Heading 59 counts as facing the opponent field, -60 does not.
    EXPECT_TRUE(w.WhetherFaceToOpponentField());
    w.myAngleToXCoordinate = -60;
    EXPECT_FALSE(w.WhetherFaceToOpponentField());
}
