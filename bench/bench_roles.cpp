// Whole agent cycles (parse, world model, think) for two roles in play: the
// goalie, which also composes its team message every cycle, and a vanguard
// with the ball at its feet, where the ball handling, pass and shot tests run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "behavior/agentstrategy.h"
#include "perception/parsemessage.h"
#include "worldmodel/worldmodel.h"

namespace {

std::vector<std::string> ReadCapture(const char* name)
{
    std::vector<std::string> lines;
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + name);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Robot 1 of the left team standing in front of its goal area, ball in view.
const std::vector<std::string>& GoalieCapture()
{
    static const std::vector<std::string> messages = ReadCapture("hear-self.txt");
    return messages;
}

// Robot 2 alone on the field (the vanguard), the ball moved to 0.35 m in
// front of it, slightly to the left.
const std::vector<std::string>& VanguardNearBallCapture()
{
    static const std::vector<std::string> messages = [] {
        static const std::regex ball("\\(B \\(pol [^)]*\\)\\)");
        std::vector<std::string> lines = ReadCapture("standing-left.txt");
        for (std::string& line : lines)
            line = std::regex_replace(line, ball, "(B (pol 0.35 8.00 -45.00))");
        return lines;
    }();
    return messages;
}

std::string Cycle(const std::string& message)
{
    std::string copy = message; // the main loop hands the parser its own copy
    messageParser.ParseMsg(copy);
    wm.UpdateWorldModel();
    return behavior.Think();
}

// Plays the capture from its start up to the first cycle of play and returns
// the index of that message.
size_t PrepareInPlay(const std::vector<std::string>& messages)
{
    size_t firstInPlay = 0;
    for (size_t i = 0; i < messages.size() && firstInPlay == 0; ++i) {
        std::string copy = messages[i];
        messageParser.ParseMsg(copy);
        if (i < 2)
            continue;
        wm.UpdateWorldModel();
        behavior.Think();
        if (wm.GetCurrentGameMode() == PM_PLAY_ON)
            firstInPlay = i + 1;
    }
    return firstInPlay;
}

void RunInPlay(benchmark::State& state, const std::vector<std::string>& messages, int role)
{
    const size_t first = PrepareInPlay(messages);
    if (first == 0 || first >= messages.size()) {
        state.SkipWithError("capture never reaches play");
        return;
    }
    size_t i = first;
    std::vector<double> micros;
    micros.reserve(1 << 16);
    bool roleHeld = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Cycle(messages[i]));
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        roleHeld = roleHeld && behavior.myRole == role;
        if (++i == messages.size())
            i = first;
    }
    if (!roleHeld)
        state.SkipWithError("the capture did not keep the role");
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void BM_GoalieCycleInPlay(benchmark::State& state)
{
    RunInPlay(state, GoalieCapture(), ROLE_GOALIE);
}
BENCHMARK(BM_GoalieCycleInPlay)->Iterations(20000);

void BM_VanguardNearBallCycleInPlay(benchmark::State& state)
{
    RunInPlay(state, VanguardNearBallCapture(), ROLE_VANGUARD);
}
BENCHMARK(BM_VanguardNearBallCycleInPlay)->Iterations(20000);

} // namespace
