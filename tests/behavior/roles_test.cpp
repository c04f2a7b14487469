// Role assignment, the vanguard take-over rules, the decision codes and the
// hand-over from each code to the role strategies.
#include "scene.h"

namespace {

// Fixture for role tests: the robot's number, the ball straight ahead and the team-mates seen
// decide the role.
class Roles : public Scene
{
public:
    // The ball straight ahead at d; team-mates seen at (distance, angle).
    void Situation(int number, float ballDistance)
    {
        wm.myNumber = number;
        SeeBall(ballDistance, 0);
        Refresh();
    }

    // Refreshes first, so team-mates and ball positions added after Situation reach the world
    // model before the role is computed.
    Role RoleNow()
    {
        Refresh();
        return b.GetMyPlayRole();
    }
};

struct RankCase {
    int nearerTeammates;
    Role role;
};

// Rank is the count of team-mates nearer the ball: 0 gives vanguard, 1 gives vice vanguard 1, 2 to
// 4 give vice vanguard 2, 5 to 7 give the centre-forward roles, and 8 or more give no role.
const RankCase kRankCases[] = {
    {0, ROLE_VANGUARD},
    {1, ROLE_VICE_VANGUARD_1},
    {2, ROLE_VICE_VANGUARD_2},
    {3, ROLE_VICE_VANGUARD_2},
    {4, ROLE_VICE_VANGUARD_2},
    {5, ROLE_CENTRE_FORWARD},
    {6, ROLE_VICE_CENTRE_FORWARD_1},
    {7, ROLE_VICE_CENTRE_FORWARD_2},
    {8, ROLE_NONE},
    {9, ROLE_NONE},
};

} // namespace

TEST_F(Roles, RankAmongTeammatesNearerTheBallGivesTheRole)
{
    // Our own number 2 and the goalie's number 1 are left out; up to nine of these are used, one
    // per nearer team-mate.
    const int numbers[] = {3, 4, 5, 6, 7, 8, 10, 11, 9};
    for (const RankCase& c : kRankCases) {
        SetUp();
        Situation(2, 4);
        // Team-mates 0.2 m to 0.6 m from the ball, ahead of us; uniform number 1
        // would not count, and the goalie-free numbers are used here.
        for (int i = 0; i < c.nearerTeammates; ++i)
            SeeTeammate(numbers[i], 4.2f + 0.05f * i, 0.5f + i);
        // Numbers 7 and 8 are used here only as plain field players: the
        // ball is deep in our half, so no vice linebacker is named.
        BallAt(-6, 0);
        EXPECT_EQ(RoleNow(), c.role) << c.nearerTeammates << " nearer";
    }
}

// Numbers 1 and 9 get goalie and linebacker even with a team-mate nearer the ball, and number 1
// stays goalie with none seen.
TEST_F(Roles, GoalieAndLinebackerGoByNumberWhateverTheRank)
{
    Situation(1, 4);
    SeeTeammate(3, 4.1f, 1);
    EXPECT_EQ(RoleNow(), ROLE_GOALIE);
    Situation(9, 4);
    EXPECT_EQ(RoleNow(), ROLE_LINEBACKER);
    Situation(1, 4);
    messageParser.teammateVisionMap.clear();
    EXPECT_EQ(RoleNow(), ROLE_GOALIE);
}

// Numbers 7 and 8 become vice linebackers only when not nearest and with the ball at x above
// -5.2875. Exactly -5.2875 fails the strict test and gives vice vanguard 1, while -5.28 passes.
// When nearest, either number is vanguard.
TEST_F(Roles, NumbersSevenAndEightDefendOnlyWithTheBallAheadAndNotNearest)
{
    const struct {
        int number;
        float ballX;
        bool nearest;
        Role role;
    } cases[] = {
        {7, 0, false, ROLE_VICE_LINEBACKER_2},
        {8, 0, false, ROLE_VICE_LINEBACKER_1},
        {8, -5.2875f, false, ROLE_VICE_VANGUARD_1}, // strict comparison
        {8, -5.28f, false, ROLE_VICE_LINEBACKER_1},
        {7, 0, true, ROLE_VANGUARD},
        {8, -7, true, ROLE_VANGUARD},
    };
    for (const auto& c : cases) {
        SetUp();
        Situation(c.number, 3);
        // A team-mate 3.1 m ahead stands about 0.1 m from a ball 3 m ahead, so it is nearer the
        // ball than we are.
        if (!c.nearest)
            SeeTeammate(4, 3.1f, 2);
        BallAt(c.ballX, 0);
        EXPECT_EQ(RoleNow(), c.role) << c.number << " ball x " << c.ballX;
    }
}

// A goalie nearer the ball is not counted in the rank, so number 4 stays vanguard.
TEST_F(Roles, GoalieNearerTheBallDoesNotRaiseTheRank)
{
    Situation(4, 3);
    SeeTeammate(1, 3.1f, 2);
    EXPECT_EQ(RoleNow(), ROLE_VANGUARD);
}

// Vice vanguard 1 takes over when the vanguard is fallen and beyond 0.705 m from the ball, or off
// to the side and about 1.6 m from it. A vanguard beside the ball at 0.58 m keeps the role unless
// we can attack the opponent goal.
TEST_F(Roles, ViceVanguardOneTakesOverFromAFallenOrDistantVanguard)
{
    const struct {
        const char* what;
        float myBall;        // own distance to the ball (straight ahead)
        float vanguardDist;  // vanguard's head
        float vanguardAngle;
        bool vanguardDown;
        bool canAttack;
        Role role;
    } cases[] = {
        // Vanguard 0.8 m from the ball, between us and the ball.
        {"fallen vanguard beyond 0.705 m", 3, 2.2f, 0, true, false, ROLE_VANGUARD},
        {"standing vanguard between us and the ball", 3, 2.2f, 0, false, false, ROLE_VICE_VANGUARD_1},
        {"fallen vanguard 0.6 m from the ball, nearer us than the ball", 3, 2.4f, 0, true, false,
         ROLE_VICE_VANGUARD_1},
        // Vanguard off to the side: farther from us than the ball is.
        {"vanguard beside, 1.6 m from the ball", 2, 2.5f, 40, false, false, ROLE_VANGUARD},
        {"vanguard beside, 0.58 m from the ball", 0.7f, 0.9f, 40, false, false, ROLE_VICE_VANGUARD_1},
        {"vanguard beside 0.58 m off, we can attack from close", 0.7f, 0.9f, 40, false, true, ROLE_VANGUARD},
    };
    for (const auto& c : cases) {
        SetUp();
        Situation(2, c.myBall);
        SeeTeammate(5, c.vanguardDist, c.vanguardAngle);
        wm.vanguardNumber = 5;
        wm.vanguardFallDown = c.vanguardDown;
        Refresh();
        b.canAttackOppGoal = c.canAttack;
        // Filled by the world model and printed on failure, to show the distance the rule saw.
        float v = 0;
        ASSERT_TRUE(wm.GetVanguardToBallDistance(v));
        EXPECT_EQ(b.GetMyPlayRole(), c.role) << c.what << " (v = " << v << ")";
    }
}

// We are 2 m from the ball. Two team-mates beside it at about 1.6 m are away from it, so we take
// over as vanguard. A third gives rank 4, which stays vice vanguard 2, and a team-mate standing at
// the ball also keeps vice vanguard 2.
TEST_F(Roles, NearestViceVanguardTwoTakesOverFromATeammateAwayFromTheBall)
{
    // Two team-mates beside the ball, both about 1.6 m from it; we are 2 m away.
    Situation(2, 2);
    SeeTeammate(3, 2.5f, 40);
    SeeTeammate(4, 2.6f, -40);
    EXPECT_EQ(RoleNow(), ROLE_VANGUARD);
    // A third one: rank 4 keeps vice vanguard 2.
    SeeTeammate(6, 2.55f, 41);
    EXPECT_EQ(RoleNow(), ROLE_VICE_VANGUARD_2);
    // Rank 3 again, but the nearest team-mate stands at the ball.
    messageParser.teammateVisionMap.clear();
    SeeTeammate(3, 2.3f, 5);
    SeeTeammate(4, 2.6f, -40);
    EXPECT_EQ(RoleNow(), ROLE_VICE_VANGUARD_2);
}

// Eight nearer team-mates give ROLE_NONE, whose strategy is only to stop all motion. Clearing them
// shows the role is computed again on the next Strategy call.
TEST_F(Roles, RoleNoneOnlyStopsAndRoleIsRecomputedEveryCycle)
{
    Situation(2, 4);
    for (int i = 0; i < 8; ++i)
        SeeTeammate(3 + i, 4.1f, 1 + i);
    Refresh();
    EXPECT_EQ(b.Strategy(), basicMotion.StopAllMotion());
    EXPECT_EQ(b.myRole, ROLE_NONE);
    messageParser.teammateVisionMap.clear();
    b.Strategy();
    EXPECT_EQ(b.myRole, ROLE_VANGUARD);
}

// ----------------------------------------------------------------- decisions

namespace {

// Fixture for the decision code that BehaviorDecision leaves in decisionMotion.
class Decision : public Roles
{
public:
    // The vanguard with the ball in view and localised directly.
    void VanguardAtBall(float d, float a, float bx, float by, float heading)
    {
        SeeBall(d, a);
        LocaliseAt(bx - 0.5f, by, heading);
        BallAt(bx, by);
        Refresh();
        b.myRole = ROLE_VANGUARD;
        b.myDistanceToBall = d;
        b.myBodyAngleToBall = a;
        b.myBodyAngleToXAxis = heading;
        b.closestOpponentDistance = 40;
        b.averageHorizontalTurnHeadAngle = 0;
        b.canAttackOppGoal = false;
        b.canPassFront = false;
    }

    int Decide()
    {
        b.BehaviorDecision();
        return b.decisionMotion;
    }
};

// heardA to heardD set the message parser's position-stand flags for the four slots a pass can go
// to.
struct PassCase {
    const char* zone;
    float bx, by, heading;
    bool attack, front;
    bool heardB, heardC, heardA, heardD;
    int expected;
};

// Zones by ball x and y: at x -5 the vanguard always passes. At x 0 it handles the ball unless an
// opponent is close. At x 7 and y 1 it passes only with a clear shot. On the wings (y ±3) and in
// the corners (x 9) it passes only with the matching heading and the slot heard. At the centre of
// the goal line no wing slot counts.
const PassCase kPassCases[] = {
    {"own third, always", -5, 1, 0, false, false, false, false, false, false, DM_PASS_BALL},
    {"midfield, nobody close", 0, 1, 0, false, false, false, false, false, false, DM_HANDLE_BALL},
    {"before goal, clear shot", 7, 1, 0, true, true, false, false, false, false, DM_PASS_BALL},
    {"before goal, blocked", 7, 1, 0, true, false, false, false, false, false, DM_HANDLE_BALL},
    {"left wing, C heard", 7, 3, -60, false, false, false, true, false, false, DM_PASS_BALL},
    {"left wing, facing out", 7, 3, 30, false, false, false, true, false, false, DM_HANDLE_BALL},
    {"left wing, nothing heard", 7, 3, -60, false, false, false, false, false, false, DM_HANDLE_BALL},
    {"right wing, A heard", 7, -3, 60, false, false, false, false, true, false, DM_PASS_BALL},
    {"left corner, B heard", 9, 3, -90, false, false, true, false, false, false, DM_PASS_BALL},
    {"left corner, heading 0", 9, 3, 0, false, false, true, false, false, false, DM_HANDLE_BALL},
    {"right corner, D heard", 9, -3, 90, false, false, false, false, false, true, DM_PASS_BALL},
    // Centre of the goal line: only the before-goal zone applies.
    {"goal line centre, wing slots heard", 9, 0, -90, false, false, true, true, true, true, DM_HANDLE_BALL},
};

} // namespace

TEST_F(Decision, VanguardPassZones)
{
    for (const PassCase& c : kPassCases) {
        SetUp();
        VanguardAtBall(0.5f, 10, c.bx, c.by, c.heading);
        b.canAttackOppGoal = c.attack;
        b.canPassFront = c.front;
        messageParser.positionAStand = c.heardA;
        messageParser.positionBStand = c.heardB;
        messageParser.positionCStand = c.heardC;
        messageParser.positionDStand = c.heardD;
        EXPECT_EQ(Decide(), c.expected) << c.zone;
    }
}

// A midfield pass needs an opponent 1.5 m in front with the ball 0.5 m away at 10 degrees. Either
// 0.7 m or a 25-degree bearing falls back to handling the ball.
TEST_F(Decision, MidfieldPassNeedsAnOpponentCloseInFront)
{
    VanguardAtBall(0.5f, 10, 0, 1, 0);
    b.closestOpponentDistance = 1.5f;
    SeeOpponent(3, 1.5f, 5);
    EXPECT_EQ(Decide(), DM_PASS_BALL);
    VanguardAtBall(0.7f, 10, 0, 1, 0); // too far from the ball
    b.closestOpponentDistance = 1.5f;
    EXPECT_EQ(Decide(), DM_HANDLE_BALL);
    VanguardAtBall(0.5f, 25, 0, 1, 0); // ball too far to the side
    b.closestOpponentDistance = 1.5f;
    EXPECT_EQ(Decide(), DM_HANDLE_BALL);
}

// Without a direct fix, even a striker cleared to shoot only handles the ball; the same holds with
// a fix but no ball in view.
TEST_F(Decision, VanguardWithoutBallOrDirectFixHandlesTheBall)
{
    VanguardAtBall(0.5f, 10, -5, 1, 0);
    wm.canDoLocalizationDirectly = false;
    EXPECT_EQ(Decide(), DM_HANDLE_BALL);
    b.whetherStriker = true;
    b.strikerCanShoot = true;
    EXPECT_EQ(Decide(), DM_HANDLE_BALL);
    wm.canDoLocalizationDirectly = true;
    LoseBall();
    EXPECT_EQ(Decide(), DM_HANDLE_BALL);
}

// A striker shoots only once strikerCanShoot is set. At x 9 the committed shot is passed over for
// the front pass, which also needs the head looking ahead: an average head angle of 2 gives
// handling instead.
TEST_F(Decision, StrikerShootsOnceCommittedAndPassesOnlyDeepInFront)
{
    VanguardAtBall(0.5f, 10, 5, 1, 0);
    b.whetherStriker = true;
    EXPECT_EQ(Decide(), DM_HANDLE_BALL);
    b.strikerCanShoot = true;
    EXPECT_EQ(Decide(), DM_STOP_AND_SHOOT);
    // Past x = 8.40125 the committed shot no longer counts; the front pass does.
    VanguardAtBall(0.5f, 10, 9, 1, 0);
    b.whetherStriker = true;
    b.strikerCanShoot = true;
    b.canAttackOppGoal = true;
    b.canPassFront = true;
    EXPECT_EQ(Decide(), DM_PASS_BALL);
    b.averageHorizontalTurnHeadAngle = 2; // the head is not looking ahead
    EXPECT_EQ(Decide(), DM_HANDLE_BALL);
}

TEST_F(Decision, OtherRolesAct)
{
    for (int role : {ROLE_VICE_VANGUARD_1, ROLE_CENTRE_FORWARD, ROLE_LINEBACKER, ROLE_GOALIE}) {
        VanguardAtBall(0.5f, 10, -5, 1, 0);
        b.myRole = role;
        EXPECT_EQ(Decide(), DM_ROLE_ACTION) << role;
    }
}

// An active slide tackle wins over fallen, falling and a forward-pitching gyro, and the fall
// direction stays unjudged.
TEST_F(Decision, SlideTackleOverridesEverythingAndSkipsTheFallTest)
{
    VanguardAtBall(0.5f, 10, -5, 1, 0);
    b.slideTackleActive = true;
    b.fallenDown = true;
    b.fallingDown = true;
    for (int i = 0; i < 24; ++i)
        Sense(-200, 0, 22.59f, 22.59f, 0, 9.81f);
    EXPECT_EQ(Decide(), DM_SLIDE_TACKLE);
    EXPECT_EQ(wm.GetMyFallDirection(), FD_NONE) << "no falling test ran";
}

// Gyro x alone decides pitch: -200 is forward and 200 is backward, both giving DM_DISPOSE_FALLING.
// Gyro y decides roll: 200 is right and -200 is left, both giving DM_DEAL_FALLING_DOWN. A -120
// roll mixed with a forward pitch counts as falling left.
TEST_F(Decision, FallCodesOverrideTheRoleDecision)
{
    const struct {
        const char* what;
        float gyrX, gyrY;
        int code;
        int direction;
    } cases[] = {
        {"pitching forward", -200, 0, DM_DISPOSE_FALLING, FD_FORWARD},
        {"pitching backward", 200, 0, DM_DISPOSE_FALLING, FD_BACKWARD},
        {"rolling right", 0, 200, DM_DEAL_FALLING_DOWN, FD_RIGHT},
        {"rolling left", 0, -200, DM_DEAL_FALLING_DOWN, FD_LEFT},
        {"forward with a strong roll to the left", -200, -120, DM_DEAL_FALLING_DOWN, FD_LEFT},
        {"still", 0, 0, DM_HANDLE_BALL, FD_NONE},
    };
    for (const auto& c : cases) {
        SetUp();
        VanguardAtBall(0.5f, 10, 0, 1, 0);
        for (int i = 0; i < 24; ++i)
            Sense(c.gyrX, c.gyrY, 22.59f, 22.59f, 0, 9.81f);
        EXPECT_EQ(Decide(), c.code) << c.what;
        EXPECT_EQ(wm.GetMyFallDirection(), c.direction) << c.what;
    }
}

// Lying gives stand-up, but a goalie doing the splits keeps its role action whether fallen or
// falling.
TEST_F(Decision, LyingGivesStandUpExceptDuringTheSplits)
{
    VanguardAtBall(0.5f, 10, 0, 1, 0);
    b.fallenDown = true;
    EXPECT_EQ(Decide(), DM_STAND_UP);
    b.myRole = ROLE_GOALIE;
    b.splitsActive = true;
    EXPECT_EQ(Decide(), DM_ROLE_ACTION);
    b.fallenDown = false;
    b.fallingDown = true;
    EXPECT_EQ(Decide(), DM_ROLE_ACTION);
}

// While falling with the direction already taken, the stored backward direction stands and the
// fall code stays. A reading at rest does not mark the robot fallen.
TEST_F(Decision, FallDirectionIsNotJudgedWhileAFallMotionHasTakenIt)
{
    VanguardAtBall(0.5f, 10, 0, 1, 0);
    b.fallingDown = true;
    b.fallDirectionPending = false;
    wm.myFallDirection = FD_BACKWARD;
    for (int i = 0; i < 24; ++i)
        Sense(0, 0, 22.59f, 22.59f, 0, 9.81f); // at rest: a lying test would fire
    EXPECT_EQ(Decide(), DM_DISPOSE_FALLING);
    EXPECT_FALSE(b.fallenDown);
}

// ------------------------------------------------------- dispatch to roles

namespace {

using Strategy = std::string (SoccerbotBehavior::*)();

// Pairs each role with its strategy method, called through the member pointer.
struct DispatchRow {
    const char* role;
    int roleValue;
    Strategy strategy;
    bool tackles; // DM_SLIDE_TACKLE plays the tackle (else stops)
};

// Only the linebacker and the goalie stop instead of tackling.
const DispatchRow kDispatchRows[] = {
    {"vanguard", ROLE_VANGUARD, &SoccerbotBehavior::VanguardStrategy, true},
    {"vice vanguard 1", ROLE_VICE_VANGUARD_1, &SoccerbotBehavior::ViceVanguard_1_Strategy, true},
    {"vice vanguard 2", ROLE_VICE_VANGUARD_2, &SoccerbotBehavior::ViceVanguard_2_Strategy, true},
    {"centre forward", ROLE_CENTRE_FORWARD, &SoccerbotBehavior::CentreForwardStrategy, true},
    {"vice centre forward 1", ROLE_VICE_CENTRE_FORWARD_1, &SoccerbotBehavior::ViceCentreForward_1_Strategy, true},
    {"vice centre forward 2", ROLE_VICE_CENTRE_FORWARD_2, &SoccerbotBehavior::ViceCentreForward_2_Strategy, true},
    {"vice linebacker 1", ROLE_VICE_LINEBACKER_1, &SoccerbotBehavior::ViceLinebacker_1_Strategy, true},
    {"vice linebacker 2", ROLE_VICE_LINEBACKER_2, &SoccerbotBehavior::ViceLinebacker_2_Strategy, true},
    {"linebacker", ROLE_LINEBACKER, &SoccerbotBehavior::LinebackerStrategy, false},
    {"goalie", ROLE_GOALIE, &SoccerbotBehavior::GoalieStrategy, false},
};

// The motion part of an answer (the speakers append their say command).
std::string Motion(const std::string& answer)
{
    // Cuts the answer at the first say command; without one, find returns npos and the whole
    // answer is kept.
    return answer.substr(0, answer.find("(say "));
}

} // namespace

// Each role's strategy is run in four fresh scenes: tackle, lying face down, a backward pitch, and
// a left fall with falling set. The checks cover the stand-up, recovery and arm-guard motions each
// scene plays.
TEST_F(Decision, SlideTackleAndFallCodesReachTheirMotionsInEveryRole)
{
    for (const DispatchRow& row : kDispatchRows) {
        SCOPED_TRACE(row.role);

        SetUp();
        b.myRole = row.roleValue;
        b.slideTackleActive = true;
        const std::string tackle = Motion((b.*row.strategy)());
        EXPECT_EQ(tackle == basicMotion.StopAllMotion(), !row.tackles);
        // The basic motion's time counter is 1 once the tackle motion has started, and 0 when the
        // role only stopped.
        EXPECT_EQ(basicMotion.GetTimeCounter(), row.tackles ? 1 : 0);

        SetUp();
        b.myRole = row.roleValue;
        b.fallenDown = true;
        wm.myFallDirection = FD_FORWARD;
        EXPECT_TRUE(HasAllJointCommands((b.*row.strategy)()));
        EXPECT_TRUE(b.recoverForward) << "stand-up chose the forward recovery";
        EXPECT_EQ(basicMotion.GetTimeCounter(), 1);

        SetUp();
        b.myRole = row.roleValue;
        for (int i = 0; i < 24; ++i)
            Sense(200, 0, 22.59f, 22.59f, 0, 9.81f);
        (b.*row.strategy)();
        EXPECT_EQ(b.decisionMotion, DM_DISPOSE_FALLING);
        EXPECT_TRUE(b.recoverBackward);
        EXPECT_FALSE(b.fallDirectionPending);
        EXPECT_EQ(basicMotion.GetTimeCounter(), 1);

        SetUp();
        b.myRole = row.roleValue;
        wm.myFallDirection = FD_LEFT;
        b.fallingDown = true;
        for (int i = 0; i < 24; ++i)
            Sense(0, -200, 22.59f, 22.59f, 0, 9.81f);
        const std::string guard = Motion((b.*row.strategy)());
        EXPECT_EQ(b.decisionMotion, DM_DEAL_FALLING_DOWN);
        // A left fall is met with the left-arm guard motion.
        EXPECT_EQ(guard, basicMotion.DealFallingDown(FGM_LEFT_ARM));
    }
}

// Both vice vanguard strategies run as role vice vanguard 1, and with shot control busy they
// answer a plain stop.
TEST_F(Decision, ViceVanguardsStopForShotAndPassCodes)
{
    for (Strategy strategy : {&SoccerbotBehavior::ViceVanguard_1_Strategy,
                              &SoccerbotBehavior::ViceVanguard_2_Strategy}) {
        SetUp();
        b.myRole = ROLE_VICE_VANGUARD_1;
        b.shootControlIdle = false; // the decision then answers DM_STOP_AND_SHOOT
        EXPECT_EQ((b.*strategy)(), basicMotion.StopAllMotion());
        EXPECT_EQ(b.decisionMotion, DM_STOP_AND_SHOOT);
    }
}

// A change from ROLE_NONE is not reported. A real change is reported once, after which lastRole
// matches and the next call reports nothing.
TEST(RoleHelpers, RoleChangeIsReportedOnceAndNeverFromRoleNone)
{
    SoccerbotBehavior b;
    b.lastRole = ROLE_NONE;
    b.myRole = ROLE_GOALIE;
    EXPECT_FALSE(b.myRoleChanged());
    b.myRole = ROLE_VANGUARD;
    EXPECT_TRUE(b.myRoleChanged());
    EXPECT_FALSE(b.myRoleChanged());
}

// Sorted by ascending distance; the two at 1 m come out as 2 then 4, their input order, and an
// empty list stays empty.
TEST(RoleHelpers, PlayersSortByDistanceToBall)
{
    SoccerbotBehavior b;
    std::vector<Player> players(4);
    const float distances[] = {3, 1, 2, 1};
    for (int i = 0; i < 4; ++i) {
        players[i].number = i + 1;
        players[i].distanceToBall = distances[i];
    }
    b.SortPlayerByDistanceToBall(players);
    EXPECT_EQ(players[0].number, 2);
    EXPECT_EQ(players[1].number, 4);
    EXPECT_EQ(players[2].number, 3);
    EXPECT_EQ(players[3].number, 1);
    std::vector<Player> empty;
    b.SortPlayerByDistanceToBall(empty);
    EXPECT_TRUE(empty.empty());
}
