// Cost of one walking cycle: gait, kinematics and the 22 joint commands.
#include <benchmark/benchmark.h>

#include "motion/theNewWalk.h"
#include "perception/parsemessage.h"
#include "worldmodel/worldmodel.h"

static void BM_WalkGaitCycle(benchmark::State& state)
{
    // Clears and then fills the 22 joint angles and sets the ball and both coordinates in the
    // globals, so every iteration asks the gait for the same fixed scene.
    messageParser.jointSenseMap.clear();
    for (int j = 0; j < 22; ++j) messageParser.jointSenseMap[static_cast<JointID>(j)].angle = 0;
    messageParser.visionSenseMap[VO_BALL].phi = -10;
    wm.myCoordinate = Vector3(0, 0, 0);
    wm.lastCyclesAverageBallCoordinate = Vector3(2, 1, 0.04f);
    // One NewWalk is kept across iterations, so its state carries from one call to the next.
    NewWalk w;
    const Vector3 destination(3, 1, 0);
    const float turn = 15;
    const TopSpeed speed = TS_FULL;
    for (auto _ : state) {
        std::string text = w.CreateWalkGait(destination, turn, speed);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_WalkGaitCycle);
