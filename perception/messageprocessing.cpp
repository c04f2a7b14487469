#include "perception/messageprocessing.h"

#include <cstdio>

std::string FloatText(float value)
{
    // "%g" with the default precision is exactly what an ostream writes for a
    // float, without building a stream for each of the 22 commands of a cycle.
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string MessageProcessing::JointCommand(const char* prefix, float value)
{
    std::string command(prefix);
    command += InterceptData(FloatText(value), 3);
    command += ')';
    return command;
}

#define MESSAGEPROCESSING_DEFINE_JOINT(stem, prefix)                                          \
    std::string MessageProcessing::HJ##stem##Rad(float value) { return JointCommand(prefix, value); } \
    std::string MessageProcessing::HJ##stem##Deg(float value) { return HJ##stem##Rad(Deg2Rad(value)); }
MESSAGEPROCESSING_JOINT_EFFECTORS(MESSAGEPROCESSING_DEFINE_JOINT)
#undef MESSAGEPROCESSING_DEFINE_JOINT

std::string MessageProcessing::Say(std::string text)
{
    return "(say " + text + ")";
}

// The command path keeps pi at 3.141592: the motion tables were tuned with it.
float MessageProcessing::Deg2Rad(float x)
{
    return static_cast<float>(x * 3.141592 / 180);
}

float MessageProcessing::Rad2Deg(float x)
{
    return static_cast<float>(180 * x / 3.141592);
}

std::string MessageProcessing::InterceptData(std::string text, int count)
{
    (void)count;
    return text;
}
