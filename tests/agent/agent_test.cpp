// Player identity: uniform number, default and explicit beam positions, and
// the texts of the init and beam messages.
#include "agent/agent.h"

#include <gtest/gtest.h>

namespace
{

// One row per uniform-number text: what SetPlayerID is given, the id it should yield, and the
// default beam x and y it should pick.
struct BeamRow
{
    const char* number;
    int id;
    float x;
    float y;
};

// Numbers 1 to 9 have their own spots. The numbers 10, 11, 12, 0 and -3, and the non-number "x",
// all fall back to (-10.5, 0). "4abc" reads its leading 4, so it gets number 4's spot.
const BeamRow kDefaultBeams[] = {
    {"1", 1, -9.9875f, 0},   {"2", 2, -1.645f, 0},  {"3", 3, -0.3525f, -2.5f}, {"4", 4, -0.3525f, 2.5f},
    {"5", 5, -4.7f, -1},     {"6", 6, -4.7f, 1},    {"7", 7, -6, 0},           {"8", 8, -7, 0},
    {"9", 9, -8, 0},         {"10", 10, -10.5f, 0}, {"11", 11, -10.5f, 0},     {"12", 12, -10.5f, 0},
    {"0", 0, -10.5f, 0},     {"-3", -3, -10.5f, 0}, {"x", 0, -10.5f, 0},       {"4abc", 4, -0.3525f, 2.5f},
};

} // namespace

TEST(Agent, StartsWithTeamQor3dNumberOneAndBeamBehindTheCentre)
{
    Agent a;
    EXPECT_EQ(a.GetTeamName(), "QOR3D");
    EXPECT_EQ(a.GetPlayID(), 1);
    // Before any SetPlayerID the beam is (-3, 0, 0), not number 1's default of (-9.9875, 0) from
    // kDefaultBeams.
    EXPECT_EQ(a.GetBeamPos(), Vector3(-3, 0, 0));
    EXPECT_EQ(a.GetInitParameter(), "(init (unum 1)(teamname QOR3D))");
    EXPECT_EQ(a.GetBeamParameter(), "(beam -3 0 0)");
    EXPECT_EQ(a.CreateAgent(), "(scene rsg/agent/nao/nao.rsg)");
}

TEST(Agent, UniformNumberChoosesTheDefaultBeam)
{
    for (const BeamRow& row : kDefaultBeams)
    {
        SCOPED_TRACE(row.number);
        Agent a;
        a.SetPlayerID(row.number);
        EXPECT_EQ(a.GetPlayID(), row.id);
        EXPECT_FLOAT_EQ(a.GetBeamPos().x(), row.x);
        EXPECT_FLOAT_EQ(a.GetBeamPos().y(), row.y);
        EXPECT_FLOAT_EQ(a.GetBeamPos().z(), 0);
    }
}

TEST(Agent, ExplicitBeamWinsInEitherOrder)
{
    Agent numberFirst;
    numberFirst.SetPlayerID("7");
    numberFirst.SetBeamPos("-1,2,30");
    Agent beamFirst;
    beamFirst.SetBeamPos("-1,2,30");
    beamFirst.SetPlayerID("7");
    // Both orders must end with the explicit beam. Setting the number later must not overwrite it,
    // and setting the beam later replaces the number's default.
    for (Agent* a : {&numberFirst, &beamFirst})
    {
        EXPECT_EQ(a->GetPlayID(), 7);
        EXPECT_EQ(a->GetBeamPos(), Vector3(-1, 2, 30));
        EXPECT_EQ(a->GetBeamParameter(), "(beam -1 2 30)");
    }
}

TEST(Agent, BeamValueNeedsThreeNumbersAndIgnoresMore)
{
    struct Case
    {
        const char* text;
        Vector3 beam;
    };
    // Fewer than three fields leave the beam at (-3, 0, 0). An empty or non-numeric field reads as
    // 0, a fourth field is ignored, and spaces around a number are accepted.
    const Case cases[] = {
        {"1,2,3", Vector3(1, 2, 3)},        {"1,2,3,4", Vector3(1, 2, 3)},
        {"1,2", Vector3(-3, 0, 0)},         {"1", Vector3(-3, 0, 0)},
        {"1,,3", Vector3(1, 0, 3)},         {"a,2,3", Vector3(0, 2, 3)},
        {"-4.5, 1.25 ,90", Vector3(-4.5f, 1.25f, 90)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        Agent a;
        a.SetBeamPos(c.text);
        EXPECT_EQ(a.GetBeamPos(), c.beam);
        // The flag is set even when the text had too few numbers and the beam stayed unchanged.
        EXPECT_TRUE(a.beamPosGiven);
        // Even an incomplete beam value keeps the number's default away.
        a.SetPlayerID("2");
        EXPECT_EQ(a.GetBeamPos(), c.beam);
    }
}

TEST(Agent, MessagesFormatNumbersAsTextStreamsDo)
{
    Agent a;
    a.SetPlayerID("2");
    EXPECT_EQ(a.GetInitParameter(), "(init (unum 2)(teamname QOR3D))");
    EXPECT_EQ(a.GetBeamParameter(), "(beam -1.645 0 0)");
    a.SetPlayerID("1");
    EXPECT_EQ(a.GetBeamParameter(), "(beam -9.9875 0 0)");
    a.SetPlayerID("12");
    EXPECT_EQ(a.GetBeamParameter(), "(beam -10.5 0 0)");
    a.SetTeamName("");
    EXPECT_EQ(a.GetInitParameter(), "(init (unum 12)(teamname ))");
    a.SetBeamPos("0.123456789,-2,180");
    // Numbers are written with six significant digits, as a default text stream writes them:
    // 0.123456789 becomes 0.123457, while -2 and 180 show no decimal point.
    EXPECT_EQ(a.GetBeamParameter(), "(beam 0.123457 -2 180)");
}

TEST(Agent, TextConversionsReadALeadingNumber)
{
    Agent a;
    EXPECT_EQ(a.ConvertStrToInt("42"), 42);
    // Leading space is skipped and reading stops at the first character that cannot continue the
    // number; text without a leading number gives 0.
    EXPECT_EQ(a.ConvertStrToInt(" -7x"), -7);
    EXPECT_EQ(a.ConvertStrToInt("word"), 0);
    EXPECT_EQ(a.ConvertStrToInt(""), 0);
    EXPECT_FLOAT_EQ(a.ConvertStrToFloat("-1.645"), -1.645f);
    EXPECT_FLOAT_EQ(a.ConvertStrToFloat("2.5e1m"), 25.0f);
    EXPECT_FLOAT_EQ(a.ConvertStrToFloat("nan"), 0);
    EXPECT_FLOAT_EQ(a.ConvertStrToFloat(""), 0);
}
