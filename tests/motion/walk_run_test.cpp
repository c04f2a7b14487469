// Long walks towards every kind of destination: every command stays finite.
#include <cmath>

#include "walk_fixture.h"

namespace {

// Label printed with failures and the destination passed to CreateWalkGait.
struct Destination {
    const char* what;
    Vector3 target;
};

// Perceived joints follow the last targets a little late, as on the robot.
void EchoJoints(const NewWalk& w)
{
    // Sensed angles are in degrees, so each radian target is converted and scaled by 0.8, leaving
    // the perceived joints a fifth short of the targets.
    for (const auto& entry : w.lastJointTargets)
        messageParser.jointSenseMap[entry.first].angle = 0.8f * entry.second.angle / 0.017453289f;
}

} // namespace

TEST_F(WalkTest, FiveHundredCyclesTowardsEveryDestinationStayFinite)
{
    // The ball sits where the "at the ball" destination points, so that case takes the ball-angle
    // branch of the bearing.
    wm.lastCyclesAverageBallCoordinate = Vector3(1, 0.5f, 0.04f);
    wm.myBodyAngleToBall = 26;
    const Destination destinations[] = {
        {"ahead", Vector3(3, 0, 0)},          {"behind", Vector3(-3, 0, 0)},
        {"left", Vector3(0, 3, 0)},           {"right", Vector3(0, -3, 0)},
        {"at the ball", Vector3(1, 0.5f, 0.04f)}, {"at the own position", Vector3(0, 0, 0)},
    };
    const TopSpeed speeds[] = {TS_FULL, TS_MEDIUM, TS_SLOW, TS_MINIMUM};
    for (const Destination& d : destinations) {
        NewWalk w;
        for (int cycle = 0; cycle < 500; ++cycle) {
            // Hearing alternates in blocks of 37 cycles, the ball's phi in blocks of 50 and the
            // speed class every 120 cycles, with a fresh start at cycle 250; head targets up to
            // 130 degrees also meet the 120-degree clamp.
            messageParser.longHearDelay = (cycle / 37) % 2 == 1;
            messageParser.visionSenseMap[VO_BALL].phi = (cycle / 50) % 2 == 0 ? -10.0f : 0.0f;
            if (cycle == 250) w.initRequested = true;
            const float turn = std::sin(cycle * 0.05f) * 40;
            w.SetTurnHeadAngle(std::sin(cycle * 0.1f) * 130);
            const std::string text = w.CreateWalkGait(d.target, turn, speeds[(cycle / 120) % 4]);
            // The raw text is searched as well as the parsed values, so a non-finite number is
            // caught in its text form too.
            ASSERT_EQ(text.find("nan"), std::string::npos) << d.what << " cycle " << cycle;
            ASSERT_EQ(text.find("inf"), std::string::npos) << d.what << " cycle " << cycle;
            const std::map<std::string, float> commands = ParseCommands(text);
            ASSERT_EQ(commands.size(), 22u) << d.what << " cycle " << cycle;
            for (const auto& c : commands)
                ASSERT_TRUE(std::isfinite(c.second)) << d.what << " " << c.first << " cycle " << cycle;
            ASSERT_TRUE(std::isfinite(w.footLength) && std::isfinite(w.footWidth)) << d.what;
            ASSERT_TRUE(std::isfinite(w.bodyAngleToDestination)) << d.what;
            ASSERT_TRUE(std::isfinite(w.zmp.first) && std::isfinite(w.zmp.second)) << d.what;
            EchoJoints(w);
        }
        // A destination at the own position leaves the steps untouched, so they stay at their
        // starting 0; every other destination must end with a noticeable step.
        if (std::string(d.what) == "at the own position") {
            EXPECT_EQ(w.footLength, 0);
            EXPECT_EQ(w.footWidth, 0);
        } else {
            EXPECT_GT(std::fabs(w.footLength) + std::fabs(w.footWidth), 0.005f) << d.what;
        }
    }
}
