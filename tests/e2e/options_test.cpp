// Command-line options as the server sees them: in the init and beam messages
// of the real process. Every case also checks that help prints nothing.
#include "session.h"

namespace
{

// One command line and the init and beam answers the agent must send back for it. The what field
// labels failures through SCOPED_TRACE.
struct OptionCase
{
    const char* what;
    std::vector<std::string> args;
    const char* init;
    const char* beam;
};

// Table rules, in order. With no --Unum the beam stays at -3 0 0, but an explicit number picks its
// own beam, so even 1 gives -9.9875, and 0, 11 and 12 all give -10.5. A --beam option with fewer
// than three numbers is not applied, yet it still stops a later --Unum from choosing the beam,
// while a --Unum before it keeps its own. Any seventh character after --team is skipped. An empty
// value, or a bare --team, stops reading, and so does --help, which keeps only what came before. A
// value that is not a number reads as 0.
const OptionCase kOptionCases[] = {
    {"defaults", {}, "(init (unum 1)(teamname QOR3D))", "(beam -3 0 0)"},
    {"number picks its default beam", {"--Unum=2"}, "(init (unum 2)(teamname QOR3D))", "(beam -1.645 0 0)"},
    {"goalie default beam", {"--Unum=1"}, "(init (unum 1)(teamname QOR3D))", "(beam -9.9875 0 0)"},
    {"number 12 waits on the goal line", {"--Unum=12"}, "(init (unum 12)(teamname QOR3D))", "(beam -10.5 0 0)"},
    {"number 0", {"--Unum=0"}, "(init (unum 0)(teamname QOR3D))", "(beam -10.5 0 0)"},
    {"number 11", {"--Unum=11"}, "(init (unum 11)(teamname QOR3D))", "(beam -10.5 0 0)"},
    {"number and beam", {"--Unum=7", "--beam=-1,2,30"}, "(init (unum 7)(teamname QOR3D))", "(beam -1 2 30)"},
    {"beam and number", {"--beam=-1,2,30", "--Unum=7"}, "(init (unum 7)(teamname QOR3D))", "(beam -1 2 30)"},
    {"two beam numbers keep the beam", {"--beam=1,2", "--Unum=2"}, "(init (unum 2)(teamname QOR3D))", "(beam -3 0 0)"},
    {"two beam numbers keep the number's", {"--Unum=2", "--beam=1,2"}, "(init (unum 2)(teamname QOR3D))", "(beam -1.645 0 0)"},
    {"four beam numbers use three", {"--beam=1,2,3,4"}, "(init (unum 1)(teamname QOR3D))", "(beam 1 2 3)"},
    {"team name", {"--team=Robots"}, "(init (unum 1)(teamname Robots))", "(beam -3 0 0)"},
    {"any seventh character", {"--team:Robots"}, "(init (unum 1)(teamname Robots))", "(beam -3 0 0)"},
    {"empty team, reading goes on", {"--team=", "--Unum=3"}, "(init (unum 3)(teamname ))", "(beam -0.3525 -2.5 0)"},
    {"bare --team ends reading", {"--team", "--Unum=3"}, "(init (unum 1)(teamname QOR3D))", "(beam -3 0 0)"},
    {"empty host ends reading", {"--host=", "--Unum=5"}, "(init (unum 1)(teamname QOR3D))", "(beam -3 0 0)"},
    {"empty number ends reading", {"--Unum=", "--team=X"}, "(init (unum 1)(teamname QOR3D))", "(beam -3 0 0)"},
    {"empty beam ends reading", {"--beam=", "--Unum=5"}, "(init (unum 1)(teamname QOR3D))", "(beam -3 0 0)"},
    {"empty delay ends reading", {"--delay=", "--Unum=5"}, "(init (unum 1)(teamname QOR3D))", "(beam -3 0 0)"},
    {"help keeps what came before", {"--Unum=4", "--help", "--Unum=5"}, "(init (unum 4)(teamname QOR3D))", "(beam -0.3525 2.5 0)"},
    {"delay has no effect", {"--delay=100", "--Unum=6"}, "(init (unum 6)(teamname QOR3D))", "(beam -4.7 1 0)"},
    {"striker changes no message", {"--striker", "--Unum=8"}, "(init (unum 8)(teamname QOR3D))", "(beam -7 0 0)"},
    {"unknown arguments are ignored", {"--hostname=x", "-Unum=3", "play", "--Unum=9"}, "(init (unum 9)(teamname QOR3D))", "(beam -8 0 0)"},
    {"later overrides earlier", {"--Unum=2", "--team=A", "--Unum=5", "--team=B"}, "(init (unum 5)(teamname B))", "(beam -4.7 -1 0)"},
    {"explicit host", {"--host=127.0.0.1", "--Unum=2"}, "(init (unum 2)(teamname QOR3D))", "(beam -1.645 0 0)"},
    {"host name is resolved", {"--host=localhost"}, "(init (unum 1)(teamname QOR3D))", "(beam -3 0 0)"},
    {"non-number is 0", {"--Unum=abc"}, "(init (unum 0)(teamname QOR3D))", "(beam -10.5 0 0)"},
};

} // namespace

// Each case gets a fresh agent process and a fresh fake server, so no option can leak from one
// case into the next.
TEST(Options, EveryCaseShowsInInitAndBeam)
{
    const std::vector<std::string>& msgs = StandingMessages();
    for (const OptionCase& c : kOptionCases)
    {
        SCOPED_TRACE(c.what);
        Session s;
        ASSERT_TRUE(s.Begin(c.args));
        // The init and beam answers are the only place where the server can observe the options.
        EXPECT_EQ(s.Exchange(msgs[0]), c.init);
        EXPECT_EQ(s.Exchange(msgs[1]), c.beam);
        ASSERT_TRUE(s.End());
        EXPECT_EQ(s.agent.exitStatus, 0);
        // Standard output must hold exactly the banner, which also shows that --help added
        // nothing.
        EXPECT_EQ(s.agent.Stdout(), ExpectedBanner());
    }
}
