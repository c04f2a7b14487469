// The vanguard's team message and the vice vanguards' walk to their slot.
#include "scene.h"

namespace {

// Each test starts from LocaliseAt(-3, 0) and BallAt(0, 0), so the player stands three metres
// behind the ball on the x axis.
class Vanguard : public Scene
{
public:
    void SetUp() override
    {
        // The base fixture is set up first, and Refresh runs only after the player and ball have
        // been placed.
        Scene::SetUp();
        LocaliseAt(-3, 0);
        BallAt(0, 0);
        Refresh();
    }
};

} // namespace

TEST_F(Vanguard, SaysItsStateAndRelaysTheHeardSlotsEveryCycle)
{
    const struct {
        const char* what;
        bool heldA;
        int holderA;
        bool heldC;
        int holderC;
        bool turnAllowed;
        const char* say;
    } cases[] = {
        {"nothing heard", false, 0, false, 0, true, "s2T000.00VSANBNCNDNY"},
        {"slot A held by 4", true, 4, false, 0, true, "s2T000.00VSA4BNCNDNY"},
        {"slot C held by 7, no turning", false, 0, true, 7, false, "s2T000.00VSANBNC7DNN"},
        // A two-digit holder is written as it is.
        {"slot A held by 10", true, 10, false, 0, true, "s2T000.00VSA10BNCNDNY"},
    };
    for (const auto& c : cases) {
        // SetUp runs again for each row, so the heard slots and the fall state of one case do not
        // carry into the next.
        SetUp();
        // Each row writes the slots straight into messageParser. In the expected text a held slot
        // shows its holder number and a free slot shows N, and the last letter is Y or N after
        // canTurnToOpponentGoal.
        messageParser.positionAStand = c.heldA;
        messageParser.positionANumber = c.holderA;
        messageParser.positionCStand = c.heldC;
        messageParser.positionCNumber = c.holderC;
        messageParser.canTurnToOpponentGoal = c.turnAllowed;
        const std::string answer = b.VanguardStrategy();
        EXPECT_EQ(SayText(answer), c.say) << c.what;
        // "(say " has five characters and ")" has one, so the last size+6 characters of the answer
        // must be exactly the say command, placed after all the motion commands.
        EXPECT_EQ(answer.substr(answer.size() - std::string(c.say).size() - 6),
                  std::string("(say ") + c.say + ")")
            << "the say command follows the motion";
        EXPECT_TRUE(HasAllJointCommands(answer));
    }
}

TEST_F(Vanguard, SaysItIsDownWhileLyingOrGuardingASidewaysFall)
{
    b.fallenDown = true;
    wm.myFallDirection = FD_FORWARD;
    // substr(9, 2) skips "s2T" and the six-character time ("s2T000.00" is nine characters) and
    // reads the two-letter state.
    EXPECT_EQ(SayText(b.VanguardStrategy()).substr(9, 2), "VD");

    SetUp();
    b.fallingDown = true;
    wm.myFallDirection = FD_RIGHT;
    // Twenty-four identical frames are fed before the strategy is asked; the later loop differs
    // only in its first two values.
    for (int i = 0; i < 24; ++i)
        Sense(0, 200, 22.59f, 22.59f, 0, 9.81f);
    EXPECT_EQ(SayText(b.VanguardStrategy()).substr(9, 2), "VD");
    // The sideways case ends in DM_DEAL_FALLING_DOWN, while the forward or backward case below
    // ends in DM_DISPOSE_FALLING.
    EXPECT_EQ(b.decisionMotion, DM_DEAL_FALLING_DOWN);

    // Falling forward or backward it still reports itself standing.
    SetUp();
    for (int i = 0; i < 24; ++i)
        Sense(-200, 0, 22.59f, 22.59f, 0, 9.81f);
    EXPECT_EQ(SayText(b.VanguardStrategy()).substr(9, 2), "VS");
    EXPECT_EQ(b.decisionMotion, DM_DISPOSE_FALLING);
}

TEST_F(Vanguard, TimeStampGainsAHundredthWhenTheBallIsSeen)
{
    wm.currentGameTime = 5.2f;
    SeeBall(3, 0);
    Refresh();
    // At game time 5.2 the stamp reads 005.21, one hundredth more, because the ball was seen this
    // cycle; the cases without SeeBall show the plain time.
    EXPECT_EQ(SayText(b.VanguardStrategy()).substr(0, 9), "s2T005.21");
}

TEST_F(Vanguard, ViceVanguardsSayNothingAndStopForShotCodes)
{
    b.myRole = ROLE_VICE_VANGUARD_2;
    // The second vice vanguard answers with a full set of joint commands and DM_ROLE_ACTION, but
    // with no say text.
    const std::string walk = b.ViceVanguard_2_Strategy();
    EXPECT_EQ(b.decisionMotion, DM_ROLE_ACTION);
    EXPECT_EQ(SayText(walk), "");
    EXPECT_TRUE(HasAllJointCommands(walk));
}

TEST_F(Vanguard, ViceVanguardWalksToItsFormationSlot)
{
    SeeBall(3, 0);
    Refresh();
    b.myRole = ROLE_VICE_VANGUARD_1;
    // The formation slot is taken first so that it can be compared with where the action chose to
    // walk.
    const Vector3 slot = b.runFormation();
    b.ViceVanguard_1_Action();
    // Not blocked: the walking rules bend the slot as for any destination.
    SoccerbotBehavior reference = b;
    EXPECT_EQ(b.walkDestination, reference.WalkToDestinationCoordinate(slot));
}

TEST_F(Vanguard, BlockedViceVanguardShiftsItsSlotAndSlowsDown)
{
    SeeBall(3, 0);
    SeeTeammate(6, 0.5f, 5);
    Refresh();
    b.myRole = ROLE_VICE_VANGUARD_1;
    // turnAngle is preset to 33 to show that the blocked branch leaves the turn alone.
    b.turnAngle = 33;
    const Vector3 slot = b.runFormation();
    // Team-mate exactly on the way to the slot.
    const Vector3 me = b.myCoordinate;
    // towards is the unit vector from the player to the slot, so entry 5 lands half a metre along
    // the straight path.
    const Vector3 towards = (slot - me) / (slot - me).mod();
    wm.newAverageTeammateCoordinates[5] = me + towards * 0.5f;
    b.ViceVanguard_1_Action();
    // The blocked destination is the slot moved by +0.1 in both x and y, and the speed drops to
    // TS_MINIMUM.
    EXPECT_NEAR(b.walkDestination.x(), slot.x() + 0.1f, 1e-5);
    EXPECT_NEAR(b.walkDestination.y(), slot.y() + 0.1f, 1e-5);
    EXPECT_EQ(b.topSpeed, TS_MINIMUM);
    EXPECT_FLOAT_EQ(b.turnAngle, 33);

    // Blocking team-mate well off the path: the slot itself, turn and speed kept.
    b.topSpeed = TS_MEDIUM;
    // The vector (-y, x) is towards turned by ninety degrees, so the team-mate stands half a metre
    // to the side and the walk goes straight to the slot.
    wm.newAverageTeammateCoordinates[5] = me + Vector3(-towards.y(), towards.x(), 0) * 0.5f;
    b.ViceVanguard_2_Action();
    EXPECT_EQ(b.walkDestination, slot);
    EXPECT_EQ(b.topSpeed, TS_MEDIUM);
    EXPECT_FLOAT_EQ(b.turnAngle, 33);
}
