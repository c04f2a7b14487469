// Cost of parsing one perception message, on the per-cycle path of every agent.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "perception/parsemessage.h"

namespace {

std::string FixtureMessage(const std::string& file, int number)
{
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + file);
    std::string line;
    for (int i = 0; i < number && std::getline(in, line); ++i) {
    }
    return line;
}

// A full vision message after the kick-off (the clock runs, so the line naming
// does all its work): landmarks, ball, two robots and 17 line segments.
void BM_ParseVisionMessage(benchmark::State& state)
{
    const std::string message = FixtureMessage("standing-left-with-opponent.txt", 100);
    if (message.find("(See") == std::string::npos) {
        state.SkipWithError("fixture message without a vision block");
        return;
    }
    ParseMessage parser;
    for (auto _ : state) {
        std::string copy = message; // the main loop hands over its own copy
        parser.ParseMsg(copy);
        benchmark::DoNotOptimize(parser.fieldLineMap);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(message.size()));
}
BENCHMARK(BM_ParseVisionMessage);

// A message between vision blocks: time, game state, sensors and joints.
void BM_ParseMessageWithoutVision(benchmark::State& state)
{
    const std::string message = FixtureMessage("standing-left-with-opponent.txt", 101);
    ParseMessage parser;
    for (auto _ : state) {
        std::string copy = message;
        parser.ParseMsg(copy);
        benchmark::DoNotOptimize(parser.jointSenseMap);
    }
}
BENCHMARK(BM_ParseMessageWithoutVision);

} // namespace
