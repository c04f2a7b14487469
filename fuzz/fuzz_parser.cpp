// Arbitrary bytes as perception messages: the parser must neither crash, hang,
// read out of bounds nor leave non-finite numbers in the store.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "perception/parsemessage.h"

namespace {

void CheckFinite(float value)
{
    if (!std::isfinite(value))
        std::abort();
}

void CheckStore(ParseMessage& parser)
{
    CheckFinite(parser.GetGameTime());
    CheckFinite(parser.GetServerTime());
    CheckFinite(parser.GetGYR().x);
    CheckFinite(parser.GetACC().z);
    for (const auto& entry : parser.jointSenseMap)
        CheckFinite(entry.second.angle);
    for (const auto& entry : parser.visionSenseMap)
        CheckFinite(entry.second.distance + entry.second.theta + entry.second.phi);
    for (const auto& entry : parser.fieldLineMap)
        CheckFinite(entry.second.distance1 + entry.second.theta2);
    if (parser.GetCurrentGameMode() < PM_BEFORE_KICK_OFF || parser.GetCurrentGameMode() > PM_NONE)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The server never sends a newline: use one to split the input into two
    // messages, the second parsed with the state the first left behind.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\n');
    std::string first = input.substr(0, split);
    messageParser.ParseMsg(first);
    CheckStore(messageParser);
    if (split != std::string::npos) {
        std::string second = input.substr(split + 1);
        messageParser.ParseMsg(second);
        CheckStore(messageParser);
    }
    messageParser.ParsevanguardNum();
    CheckFinite(messageParser.getMyDistanceflag(VO_F1R));
    CheckFinite(messageParser.getMyDistanceLine(VO_GLINE_R, 1));
    return 0;
}
