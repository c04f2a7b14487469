// Reading the command line into the agent, the connection and the behaviour.
#include "main/options.h"

#include "agent/agent.h"
#include "agent/agentconnection.h"
#include "behavior/agentstrategy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The values read back from the agent, connection and behaviour globals after ReadOptions has run.
struct Expected
{
    std::string host;
    int unum;
    std::string team;
    Vector3 beam;
    bool striker;
};

struct OptionCase
{
    const char* what;
    std::vector<std::string> args;
    Expected expected;
};

// What the globals hold after ResetGlobals when no option changes them.
const Expected kDefaults = {"127.0.0.1", 1, "QOR3D", Vector3(-3, 0, 0), false};

// Builds an Expected value; striker defaults to false because only two cases set it.
Expected With(std::string host, int unum, std::string team, Vector3 beam, bool striker = false)
{
    return {host, unum, team, beam, striker};
}

const std::vector<OptionCase>& Cases()
{
    // Case rules. An option with no = where one is expected, such as --hostx, is ignored, and
    // reading continues. The seventh character of --team is skipped whatever it is, so "--team="
    // sets an empty name while a bare "--team" stops reading. Any empty value also stops reading,
    // so everything after it keeps the defaults. --help must match exactly, but any argument that
    // starts with --striker counts. A single dash, a missing dash, lowercase unum and --port are
    // ignored, and the port stays 3100.
    static const std::vector<OptionCase> cases = {
        {"no arguments", {}, kDefaults},
        {"host", {"--host=10.0.0.7"}, With("10.0.0.7", 1, "QOR3D", Vector3(-3, 0, 0))},
        {"host name", {"--host=server.local"}, With("server.local", 1, "QOR3D", Vector3(-3, 0, 0))},
        {"--host without = is ignored", {"--hostx", "--Unum=2"}, With("127.0.0.1", 2, "QOR3D", Vector3(-1.645f, 0, 0))},
        {"number", {"--Unum=2"}, With("127.0.0.1", 2, "QOR3D", Vector3(-1.645f, 0, 0))},
        {"number 12", {"--Unum=12"}, With("127.0.0.1", 12, "QOR3D", Vector3(-10.5f, 0, 0))},
        {"number then beam", {"--Unum=7", "--beam=-1,2,30"}, With("127.0.0.1", 7, "QOR3D", Vector3(-1, 2, 30))},
        {"beam then number", {"--beam=-1,2,30", "--Unum=7"}, With("127.0.0.1", 7, "QOR3D", Vector3(-1, 2, 30))},
        {"team", {"--team=Robots"}, With("127.0.0.1", 1, "Robots", Vector3(-3, 0, 0))},
        {"seventh character skipped", {"--teamXRobots"}, With("127.0.0.1", 1, "Robots", Vector3(-3, 0, 0))},
        {"7 characters: empty team, go on", {"--team=", "--Unum=3"}, With("127.0.0.1", 3, "", Vector3(-0.3525f, -2.5f, 0))},
        {"6 characters: stop", {"--team", "--Unum=3"}, kDefaults},
        {"empty host stops", {"--host=", "--Unum=5"}, kDefaults},
        {"empty number stops", {"--Unum=", "--team=X"}, kDefaults},
        {"empty beam stops", {"--beam=", "--team=X"}, kDefaults},
        {"empty delay stops", {"--delay=", "--team=X"}, kDefaults},
        {"delay is accepted", {"--delay=50", "--team=X"}, With("127.0.0.1", 1, "X", Vector3(-3, 0, 0))},
        {"help stops, earlier stays", {"--Unum=4", "--help", "--Unum=5"}, With("127.0.0.1", 4, "QOR3D", Vector3(-0.3525f, 2.5f, 0))},
        {"help must be exact", {"--helpme", "--Unum=5"}, With("127.0.0.1", 5, "QOR3D", Vector3(-4.7f, -1, 0))},
        {"striker", {"--striker"}, With("127.0.0.1", 1, "QOR3D", Vector3(-3, 0, 0), true)},
        {"striker prefix", {"--strikerplease"}, With("127.0.0.1", 1, "QOR3D", Vector3(-3, 0, 0), true)},
        {"later wins", {"--team=A", "--host=1.2.3.4", "--team=B", "--host=5.6.7.8"}, With("5.6.7.8", 1, "B", Vector3(-3, 0, 0))},
        {"unknown ignored", {"-Unum=3", "Unum=3", "--unum=3", "--port=4000"}, kDefaults},
    };
    return cases;
}

// The globals are shared by every case and every test in this program. The agent is replaced by a
// fresh Agent, and the host and striker flag are reset separately because they live in other
// objects. This runs before each case and after the loop so that later tests start from the
// defaults.
void ResetGlobals()
{
    agent = Agent();
    agentConnection.SetHostIP("127.0.0.1");
    behavior.SetWhetherStriker(false);
}

} // namespace

TEST(ReadOptions, CasesApplyToAgentConnectionAndBehaviour)
{
    for (const OptionCase& c : Cases())
    {
        SCOPED_TRACE(c.what);
        ResetGlobals();
        // A program name goes first, as in a real argv, because ReadOptions examines argv[0] as
        // well.
        std::vector<std::string> words = {"soccer-agent"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        // Each pointer refers to a string in words, so words must outlive argv, which it does
        // within this loop body.
        for (std::string& w : words)
            argv.push_back(&w[0]);
        // The argv array ends with a null pointer, as a real one does.
        argv.push_back(nullptr);

        // Stdout is captured because --help cases must print nothing.
        testing::internal::CaptureStdout();
        ReadOptions(static_cast<int>(words.size()), argv.data());
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "help prints nothing";

        EXPECT_EQ(agentConnection.GetHostIP(), c.expected.host);
        // The port is 3100 in every case, since no option changes it.
        EXPECT_EQ(agentConnection.GetHostPort(), 3100);
        EXPECT_EQ(agent.GetPlayID(), c.expected.unum);
        EXPECT_EQ(agent.GetTeamName(), c.expected.team);
        // Each beam component is compared separately with a float tolerance.
        EXPECT_FLOAT_EQ(agent.GetBeamPos().x(), c.expected.beam.x());
        EXPECT_FLOAT_EQ(agent.GetBeamPos().y(), c.expected.beam.y());
        EXPECT_FLOAT_EQ(agent.GetBeamPos().z(), c.expected.beam.z());
        EXPECT_EQ(behavior.whetherStriker, c.expected.striker);
    }
    ResetGlobals();
}

TEST(ReadOptions, ProgramNameIsExaminedToo)
{
    ResetGlobals();
    // With argc of 1, the only argument is the program name itself, and setting the number to 6
    // shows that it is read as an option.
    char name[] = "--Unum=6";
    char* argv[] = {name, nullptr};
    ReadOptions(1, argv);
    EXPECT_EQ(agent.GetPlayID(), 6);
    ResetGlobals();
}

TEST(PrintGreeting, WritesTheNineLineBanner)
{
    // The banner has two empty lines, a row of 53 stars, two framed blank rows, the title row, two
    // more blank rows and closing stars, which makes nine lines.
    const std::string stars = "\t" + std::string(53, '*') + "\n";
    const std::string blank = "\t*" + std::string(51, ' ') + "*\n";
    testing::internal::CaptureStdout();
    PrintGreeting();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\n\n" + stars + blank + blank + "\t*    >>>>>>>>>>>>>> QOR2011 Start <<<<<<<<<<<<<<    *\n" + blank +
                  blank + stars);
}

TEST(PrintHelp, PrintsNothing)
{
    // Both streams are captured, so output on either of them would fail this test.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    PrintHelp();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
