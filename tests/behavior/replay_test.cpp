// The real server captures replayed through parse, world-model update and
// think, one message at a time as the main loop does: every answer is a full
// set of joint commands, the say text appears exactly where a speaking role
// played, and the fall captures start the fall handling in the direction the
// robot really fell.
#include "scene.h"

#include "agent/agent.h"
#include "support/fixtures_path.h"

namespace {

struct Capture {
    const char* file;
    const char* team;
    // From this message on the play mode reads PlayOn (0: as recorded), so a
    // robot that stands still in BeforeKickOff plays and judges its falls.
    int playOnFrom;
    int fallCode;      // first fall decision expected, -1 for none
    int fallDirection; // and the fall direction it is taken with
    int fallStart;     // the robot starts to fall in this message
    int fallImpact;    // and hits the ground in this one
};

const Capture kCaptures[] = {
    {"standing-left.txt", "QOR3D", 0, -1, FD_NONE, 0, 0},
    {"standing-right.txt", "OTHER", 0, -1, FD_NONE, 0, 0},
    {"standing-left-with-opponent.txt", "QOR3D", 0, -1, FD_NONE, 0, 0},
    {"hear.txt", "QOR3D", 0, -1, FD_NONE, 0, 0},
    {"hear-self.txt", "QOR3D", 0, -1, FD_NONE, 0, 0},
    {"modern-protocol.txt", "QOR3D", 0, -1, FD_NONE, 0, 0},
    {"joint-response.txt", "QOR3D", 0, -1, FD_NONE, 0, 0},
    {"joint-limits.txt", "QOR3D", 0, -1, FD_NONE, 0, 0},
    {"fall-forward.txt", "QOR3D", 30, DM_DISPOSE_FALLING, FD_FORWARD, 82, 139},
    {"fall-backward.txt", "QOR3D", 30, DM_DISPOSE_FALLING, FD_BACKWARD, 82, 111},
    {"fall-side.txt", "QOR3D", 30, DM_DEAL_FALLING_DOWN, FD_RIGHT, 82, 137},
};

// The process-wide components as a fresh agent process has them.
void FreshAgent(const char* team)
{
    FreshRecordedAgent(team);
    wm.myNumber = 0;
    wm.myTeamIndex = TI_NONE;
    wm.currentGameMode = PM_NONE;
}

} // namespace

TEST(Replay, CapturesGiveValidAnswersAndFallsAreHandledInTheirDirection)
{
    for (const Capture& capture : kCaptures) {
        SCOPED_TRACE(capture.file);
        FreshAgent(capture.team);
        const std::vector<std::string> messages = LoadFixture(capture.file);
        ASSERT_FALSE(messages.empty());

        int invalid = 0, badSay = 0, says = 0, playing = 0;
        int fallMessage = 0, fallCode = -1, fallDirection = FD_NONE;
        for (size_t i = 0; i < messages.size(); ++i) {
            const int n = int(i) + 1;
            std::string message = messages[i];
            if (capture.playOnFrom > 0 && n >= capture.playOnFrom) {
                const size_t at = message.find("(pm BeforeKickOff)");
                if (at != std::string::npos)
                    message.replace(at, 18, "(pm PlayOn)");
            }
            messageParser.ParseMsg(message);
            if (n <= 2)
                continue; // answered with init and beam
            wm.UpdateWorldModel();
            const std::string answer = behavior.Think();

            if (!HasAllJointCommands(answer) && invalid++ < 3)
                ADD_FAILURE() << "message " << n << ": " << answer.substr(0, 200);
            const std::string say = SayText(answer);
            const bool speaker = wm.GetCurrentGameMode() != PM_BEFORE_KICK_OFF &&
                                 (behavior.myRole == ROLE_VANGUARD || behavior.myRole == ROLE_GOALIE);
            if (!say.empty())
                ++says;
            if (wm.GetCurrentGameMode() != PM_BEFORE_KICK_OFF)
                ++playing;
            if ((say.empty() == speaker || (!say.empty() && !IsTeamMessage(say))) &&
                badSay++ < 3)
                ADD_FAILURE() << "message " << n << " role " << behavior.myRole << ": say '" << say << "'";
            if (fallMessage == 0 && (behavior.decisionMotion == DM_DISPOSE_FALLING ||
                                     behavior.decisionMotion == DM_DEAL_FALLING_DOWN)) {
                fallMessage = n;
                fallCode = behavior.decisionMotion;
                fallDirection = wm.GetMyFallDirection();
            }
        }
        EXPECT_EQ(invalid, 0);
        EXPECT_EQ(badSay, 0);
        if (playing > 0) {
            EXPECT_GT(says, 0) << "the robot spoke while playing";
        }
        EXPECT_EQ(fallCode, capture.fallCode) << "first fall decision in message " << fallMessage;
        EXPECT_EQ(fallDirection, capture.fallDirection);
        if (capture.fallCode >= 0) {
            EXPECT_GT(fallMessage, capture.fallStart);
            EXPECT_LE(fallMessage, capture.fallImpact) << "noticed before the robot hits the ground";
        }
    }
}

TEST(Replay, TeamMessageFormCheck)
{
    EXPECT_TRUE(IsTeamMessage("s2T001.50VSANBNCNDNY"));
    EXPECT_TRUE(IsTeamMessage("s1T123.45GDA4BNC10DNN"));
    EXPECT_FALSE(IsTeamMessage("s2T01.50VSANBNCNDNY"));
    EXPECT_FALSE(IsTeamMessage("s2T001.50XSANBNCNDNY"));
    EXPECT_FALSE(IsTeamMessage("s2T001.50VSANBNCNDNYY"));
    EXPECT_FALSE(IsTeamMessage("HELLOFROMLEFT"));
}
