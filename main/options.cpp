/*
 * Reads the command line into the agent, its server connection and the behaviour. ReadOptions
 * hands each argument, argv[0] included, to ApplyArgument, which tests in turn --help, the three
 * address options, --team, --delay and --striker, and the first match applies its setter. Reading
 * ends at a null entry, at --help, or at an option given with nothing after its prefix; arguments
 * read before that keep their effect. Arguments that match nothing are skipped.
 */
#include "main/options.h"

#include "agent/agent.h"
#include "agent/agentconnection.h"
#include "behavior/agentstrategy.h"

#include <cstring>
#include <iostream>
#include <string>

namespace
{

// Text shorter than the prefix compares unequal, so it gives false.
bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

void SetHost(const std::string& value) { agentConnection.SetHostIP(value); }
void SetUnum(const std::string& value) { agent.SetPlayerID(value); }
void SetBeam(const std::string& value) { agent.SetBeamPos(value); }
void SetDelay(const std::string& value) { agent.SetDelayTime(value); }

// Options of the form "--name=value": the value is what follows the prefix,
// and an argument that is just the prefix ends the reading.
struct ValueOption
{
    const char* prefix;
    void (*apply)(const std::string& value);
};

const ValueOption kAddressOptions[] = {
    {"--host=", SetHost},
    {"--Unum=", SetUnum},
    {"--beam=", SetBeam},
};
const ValueOption kDelayOption = {"--delay=", SetDelay};

enum class Outcome
{
    NoMatch,
    Applied,
    Stop,
};

Outcome TryValueOption(const std::string& arg, const ValueOption& option)
{
    if (!StartsWith(arg, option.prefix))
        return Outcome::NoMatch;
    const size_t length = std::strlen(option.prefix);
    // An argument that is only the prefix stops reading: "--delay=" (size 8) stops, while
    // "--delay=5" applies "5".
    if (arg.size() <= length)
    {
        PrintHelp();
        return Outcome::Stop;
    }
    option.apply(arg.substr(length));
    return Outcome::Applied;
}

// "--team" takes everything after its 7th character, whatever that character is.
Outcome TryTeamOption(const std::string& arg)
{
    if (!StartsWith(arg, "--team"))
        return Outcome::NoMatch;
    if (arg.size() == 6)
    {
        PrintHelp();
        return Outcome::Stop;
    }
    // Size 7, such as "--team=", calls PrintHelp but still sets an empty team name and keeps
    // reading.
    if (arg.size() == 7)
    {
        PrintHelp();
        agent.SetTeamName("");
        return Outcome::Applied;
    }
    // The seventh character is dropped whatever it is: "--team=Foo" gives "Foo", but "--teamFoo"
    // gives "oo".
    agent.SetTeamName(arg.substr(7));
    return Outcome::Applied;
}

// First matching test decides; an argument that matches none is ignored.
Outcome ApplyArgument(const std::string& arg)
{
    if (arg == "--help")
    {
        PrintHelp();
        return Outcome::Stop;
    }
    for (const ValueOption& option : kAddressOptions)
    {
        const Outcome outcome = TryValueOption(arg, option);
        if (outcome != Outcome::NoMatch)
            return outcome;
    }
    const Outcome team = TryTeamOption(arg);
    if (team != Outcome::NoMatch)
        return team;
    const Outcome delay = TryValueOption(arg, kDelayOption);
    if (delay != Outcome::NoMatch)
        return delay;
    // This is a prefix test, so "--strikerX" also sets the striker flag; no option sets it back to
    // false.
    if (StartsWith(arg, "--striker"))
    {
        behavior.SetWhetherStriker(true);
        return Outcome::Applied;
    }
    return Outcome::NoMatch;
}

} // namespace

void PrintGreeting()
{
    // The banner is 53 wide: rows of stars, and blank rows made of a star, 51 spaces and a star.
    const std::string stars(53, '*');
    const std::string blank = "*" + std::string(51, ' ') + "*";
    const char* const lines[] = {
        "",
        "",
        stars.c_str(),
        blank.c_str(),
        blank.c_str(),
        "*    >>>>>>>>>>>>>> QOR2011 Start <<<<<<<<<<<<<<    *",
        blank.c_str(),
        blank.c_str(),
        stars.c_str(),
    };
    for (const char* line : lines)
    {
        // The two empty entries print as bare line ends, without the tab.
        if (*line != '\0')
            std::cout << '\t' << line;
        std::cout << std::endl;
    }
}

void PrintHelp() {}

void ReadOptions(int argc, char** argv)
{
    // The loop starts at 0, so the program name is also tested against the options.
    for (int i = 0; i < argc; ++i)
    {
        // A null entry before argc ends reading with the arguments seen so far applied.
        if (argv[i] == nullptr)
            return;
        if (ApplyArgument(argv[i]) == Outcome::Stop)
            return;
    }
}
