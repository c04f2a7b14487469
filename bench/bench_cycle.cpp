// One whole agent cycle as the main loop runs it: parse the perception
// message, update the world model, think. Replays the play-on part of a real
// capture (a left robot facing an opponent) over and over.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "behavior/agentstrategy.h"
#include "perception/parsemessage.h"
#include "worldmodel/worldmodel.h"

namespace {

const std::vector<std::string>& Capture()
{
    static const std::vector<std::string> messages = [] {
        std::vector<std::string> lines;
        std::ifstream in(std::string(FIXTURE_DIR) + "/standing-left-with-opponent.txt");
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }();
    return messages;
}

// Runs the capture's introduction and pre-game part once, so the cycles
// measured are those of a robot in play.
size_t PrepareInPlay()
{
    static size_t firstInPlay = 0;
    if (firstInPlay != 0)
        return firstInPlay;
    const std::vector<std::string>& messages = Capture();
    for (size_t i = 0; i < messages.size(); ++i) {
        std::string copy = messages[i];
        messageParser.ParseMsg(copy);
        if (i < 2)
            continue;
        wm.UpdateWorldModel();
        behavior.Think();
        if (firstInPlay == 0 && wm.GetCurrentGameMode() == PM_PLAY_ON)
            firstInPlay = i;
    }
    return firstInPlay;
}

std::string Cycle(const std::string& message)
{
    std::string copy = message; // the main loop hands the parser its own copy
    messageParser.ParseMsg(copy);
    wm.UpdateWorldModel();
    return behavior.Think();
}

void BM_CycleInPlay(benchmark::State& state)
{
    const std::vector<std::string>& messages = Capture();
    const size_t first = PrepareInPlay();
    size_t i = first;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Cycle(messages[i]));
        if (++i == messages.size())
            i = first;
    }
}
BENCHMARK(BM_CycleInPlay);

// Per-cycle times, for the median and the 99th percentile (microseconds).
void BM_CycleInPlayDistribution(benchmark::State& state)
{
    const std::vector<std::string>& messages = Capture();
    const size_t first = PrepareInPlay();
    size_t i = first;
    std::vector<double> micros;
    micros.reserve(1 << 20);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(Cycle(messages[i]));
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        if (++i == messages.size())
            i = first;
    }
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}
BENCHMARK(BM_CycleInPlayDistribution)->Iterations(20000);

} // namespace
