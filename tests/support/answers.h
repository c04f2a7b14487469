#ifndef TESTS_SUPPORT_ANSWERS_H
#define TESTS_SUPPORT_ANSWERS_H

// Readers of the agent's answer texts, shared by the unit and end-to-end tests.

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Joint speed commands "(name value)" of an answer, in order.
inline std::vector<std::pair<std::string, std::string>> JointCommands(const std::string& answer)
{
    static const std::set<std::string> effectors = {
        "he1",  "he2",  "lle1", "lle2", "lle3", "lle4", "lle5", "lle6", "rle1", "rle2", "rle3",
        "rle4", "rle5", "rle6", "lae1", "lae2", "lae3", "lae4", "rae1", "rae2", "rae3", "rae4"};
    std::vector<std::pair<std::string, std::string>> commands;
    for (size_t open = answer.find('('); open != std::string::npos; open = answer.find('(', open + 1)) {
        const size_t blank = answer.find(' ', open);
        const size_t close = answer.find(')', open);
        if (blank == std::string::npos || close == std::string::npos || blank > close)
            continue;
        const std::string name = answer.substr(open + 1, blank - open - 1);
        if (effectors.count(name))
            commands.emplace_back(name, answer.substr(blank + 1, close - blank - 1));
    }
    return commands;
}

// Whether all 22 effectors appear exactly once, each with a finite number.
inline bool HasAllJointCommands(const std::string& answer)
{
    const auto commands = JointCommands(answer);
    std::set<std::string> names;
    for (const auto& command : commands) {
        char* end = nullptr;
        const double value = std::strtod(command.second.c_str(), &end);
        if (command.second.empty() || *end != '\0' || !std::isfinite(value))
            return false;
        names.insert(command.first);
    }
    return commands.size() == 22 && names.size() == 22;
}

// Whether every joint command of a full set is exactly 0.
inline bool AllJointsStopped(const std::string& answer)
{
    if (!HasAllJointCommands(answer))
        return false;
    for (const auto& command : JointCommands(answer))
        if (command.second != "0")
            return false;
    return true;
}

// The fixed-position team message: "s", sender number, "T" and ddd.dd, role
// letter V or G, state letter S or D, slots A to D each with N or a number,
// and Y or N.
inline bool IsTeamMessage(const std::string& text)
{
    size_t at = 0;
    auto digits = [&](size_t atLeast, size_t atMost) {
        size_t n = 0;
        while (at < text.size() && n < atMost && std::isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            ++n;
        }
        return n >= atLeast;
    };
    auto letter = [&](const char* allowed) {
        if (at >= text.size() || !std::strchr(allowed, text[at]))
            return false;
        ++at;
        return true;
    };
    if (!letter("s") || !digits(1, 2) || !letter("T") || !digits(3, 3) || !letter(".") || !digits(2, 2) ||
        !letter("VG") || !letter("SD"))
        return false;
    for (const char* slot : {"A", "B", "C", "D"}) {
        if (!letter(slot))
            return false;
        if (!letter("N") && !digits(1, 2))
            return false;
    }
    return letter("YN") && at == text.size();
}

// The say text of an answer, or "" without one.
inline std::string SayText(const std::string& answer)
{
    const size_t start = answer.find("(say ");
    if (start == std::string::npos)
        return std::string();
    const size_t end = answer.find(')', start);
    return answer.substr(start + 5, end - start - 5);
}

inline int CountOf(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

#endif
