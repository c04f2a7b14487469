// Real stand-ups recorded from the simulation server, replayed through parse,
// world-model update and think one message at a time: the fall handling sees
// the fall, finds the robot lying, plays the stand-up of its side, and ends
// with the robot on its feet and every fall flag cleared.
#include "scene.h"

#include "agent/agent.h"
#include "support/fixtures_path.h"

namespace {

struct StandUpCapture {
    const char* file;
    int unum;
    bool fromFront;  // lying face down: the forward recovery; else the one from the back
};

const StandUpCapture kStandUps[] = {
    {"standup-front.txt", 1, true},
    {"standup-back.txt", 1, false},
};

void FreshAgent(int unum)
{
    FreshRecordedAgent("QOR3D");
    wm.myNumber = unum;
    wm.myTeamIndex = TI_LEFT;
}

// Over the last 24 cycles the feet carry most of the robot's 45 N, and the
// torso is upright.
bool FeetCarryTheRobot()
{
    return wm.footForceZQueue->AvrageQueue() > 30 && messageParser.GetACC().z > 8;
}

} // namespace

TEST(StandUpReplay, RecordedStandUpsGoFromLyingThroughTheirMotionToStanding)
{
    for (const StandUpCapture& capture : kStandUps) {
        SCOPED_TRACE(capture.file);
        FreshAgent(capture.unum);
        const std::vector<std::string> messages = LoadFixture(capture.file);
        ASSERT_GT(messages.size(), 100u);

        int firstFall = 0, firstLying = 0, lastDown = 0, invalid = 0;
        int forwardRecoveries = 0, backRecoveries = 0, highestCounter = 0, standingChecked = 0;
        for (size_t i = 0; i < messages.size(); ++i) {
            const int n = int(i) + 1;
            std::string message = messages[i];
            messageParser.ParseMsg(message);
            wm.UpdateWorldModel();
            const std::string answer = behavior.Think();
            if (!HasAllJointCommands(answer) && invalid++ < 3)
                ADD_FAILURE() << "message " << n << ": " << answer.substr(0, 200);
            // In play the decision names the fall; while the opponent kicks off the
            // play-mode handling stands up by itself, so the flags tell it there.
            const int code = behavior.decisionMotion;
            const bool down = code == DM_DISPOSE_FALLING || code == DM_DEAL_FALLING_DOWN || code == DM_STAND_UP ||
                              behavior.fallingDown || behavior.fallenDown;
            if (down && firstFall == 0)
                firstFall = n;
            if (code == DM_STAND_UP || behavior.fallenDown) {
                if (firstLying == 0)
                    firstLying = n;
                forwardRecoveries += behavior.recoverForward;
                backRecoveries += behavior.recoverBackward && !behavior.recoverForward;
            }
            if (down) {
                lastDown = n;
                highestCounter = std::max(highestCounter, basicMotion.GetTimeCounter());
            } else if (lastDown > 0 && standingChecked == 0) {
                // the first cycle after the stand-up handed back to play
                standingChecked = n;
                EXPECT_TRUE(FeetCarryTheRobot()) << "message " << n;
            }
        }
        EXPECT_EQ(invalid, 0);
        ASSERT_GT(firstFall, 0) << "the fall is noticed";
        EXPECT_GT(firstLying, firstFall) << "and then the robot is found lying";
        if (capture.fromFront) {
            EXPECT_GT(forwardRecoveries, 0);
            EXPECT_EQ(backRecoveries, 0);
        } else {
            EXPECT_GT(backRecoveries, 0);
        }
        EXPECT_GT(highestCounter, 91) << "a stand-up ran to its end";
        EXPECT_GT(standingChecked, firstLying) << "standing again before the capture ends";
        EXPECT_LT(lastDown, int(messages.size())) << "and the fall flags stay clear to its end";
    }
}
