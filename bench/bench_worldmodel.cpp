// Cost of one cycle of perception: the parser takes in a message and the world model
// updates from it, as the main loop does from the third message on.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "perception/parsemessage.h"
#include "worldmodel/worldmodel.h"

namespace {

std::vector<std::string> LoadCapture(const std::string& name)
{
    std::ifstream in(std::string(FIXTURE_DIR) + "/" + name);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    // The first two messages are answered before the world model runs.
    if (lines.size() > 2)
        lines.erase(lines.begin(), lines.begin() + 2);
    return lines;
}

void BM_ParseAndUpdateWorldModel(benchmark::State& state, const char* capture)
{
    const std::vector<std::string> messages = LoadCapture(capture);
    if (messages.empty()) {
        state.SkipWithError("capture not found");
        return;
    }
    messageParser = ParseMessage();
    WorldModel model;
    size_t next = 0;
    for (auto _ : state) {
        std::string message = messages[next];
        messageParser.ParseMsg(message);
        model.UpdateWorldModel();
        benchmark::DoNotOptimize(model.myCoordinate);
        if (++next == messages.size())
            next = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_UpdateWorldModelOnly(benchmark::State& state, const char* capture)
{
    const std::vector<std::string> messages = LoadCapture(capture);
    if (messages.empty()) {
        state.SkipWithError("capture not found");
        return;
    }
    messageParser = ParseMessage();
    WorldModel model;
    // A message with a vision block, parsed once; the update then runs on it again and again.
    std::string message = messages.size() > 2 ? messages[1] : messages[0];
    messageParser.ParseMsg(message);
    for (auto _ : state) {
        model.UpdateWorldModel();
        benchmark::DoNotOptimize(model.myCoordinate);
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_ParseAndUpdateWorldModel, standing_left, "standing-left.txt");
BENCHMARK_CAPTURE(BM_ParseAndUpdateWorldModel, standing_left_with_opponent, "standing-left-with-opponent.txt");
BENCHMARK_CAPTURE(BM_ParseAndUpdateWorldModel, fall_side, "fall-side.txt");
BENCHMARK_CAPTURE(BM_UpdateWorldModelOnly, standing_left_with_opponent, "standing-left-with-opponent.txt");
