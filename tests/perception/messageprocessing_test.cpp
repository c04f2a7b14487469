/*
 * Checks the command strings MessageProcessing builds. Each joint method prints its value as
 * (effector value) in the default stream format. Each degree method first converts with the
 * class's own pi. Say wraps its text as it is. The class's conversions use pi cut to 3.141592.
 */
#include <gtest/gtest.h>

#include "perception/messageprocessing.h"

namespace {

using JointOp = std::string (MessageProcessing::*)(float);

// The radian and degree member pointers of one joint, with the effector name both must print.
struct JointRow {
    JointOp rad;
    JointOp deg;
    const char* effector;
};

// Every joint operation with the effector the server must see for it.
const JointRow kJoints[] = {
    {&MessageProcessing::HJHead_1Rad, &MessageProcessing::HJHead_1Deg, "he1"},
    {&MessageProcessing::HJHead_2Rad, &MessageProcessing::HJHead_2Deg, "he2"},
    {&MessageProcessing::HJLleg_1Rad, &MessageProcessing::HJLleg_1Deg, "lle1"},
    {&MessageProcessing::HJRleg_1Rad, &MessageProcessing::HJRleg_1Deg, "rle1"},
    {&MessageProcessing::HJLleg_2Rad, &MessageProcessing::HJLleg_2Deg, "lle2"},
    {&MessageProcessing::HJRleg_2Rad, &MessageProcessing::HJRleg_2Deg, "rle2"},
    {&MessageProcessing::HJLleg_3Rad, &MessageProcessing::HJLleg_3Deg, "lle3"},
    {&MessageProcessing::HJRleg_3Rad, &MessageProcessing::HJRleg_3Deg, "rle3"},
    {&MessageProcessing::HJLleg_4Rad, &MessageProcessing::HJLleg_4Deg, "lle4"},
    {&MessageProcessing::HJRleg_4Rad, &MessageProcessing::HJRleg_4Deg, "rle4"},
    {&MessageProcessing::HJLleg_5Rad, &MessageProcessing::HJLleg_5Deg, "lle5"},
    {&MessageProcessing::HJRleg_5Rad, &MessageProcessing::HJRleg_5Deg, "rle5"},
    {&MessageProcessing::HJLleg_6Rad, &MessageProcessing::HJLleg_6Deg, "lle6"},
    {&MessageProcessing::HJRleg_6Rad, &MessageProcessing::HJRleg_6Deg, "rle6"},
    {&MessageProcessing::HJLarm_1Rad, &MessageProcessing::HJLarm_1Deg, "lae1"},
    {&MessageProcessing::HJRarm_1Rad, &MessageProcessing::HJRarm_1Deg, "rae1"},
    {&MessageProcessing::HJLarm_2Rad, &MessageProcessing::HJLarm_2Deg, "lae2"},
    {&MessageProcessing::HJRarm_2Rad, &MessageProcessing::HJRarm_2Deg, "rae2"},
    {&MessageProcessing::HJLarm_3Rad, &MessageProcessing::HJLarm_3Deg, "lae3"},
    {&MessageProcessing::HJRarm_3Rad, &MessageProcessing::HJRarm_3Deg, "rae3"},
    {&MessageProcessing::HJLarm_4Rad, &MessageProcessing::HJLarm_4Deg, "lae4"},
    {&MessageProcessing::HJRarm_4Rad, &MessageProcessing::HJRarm_4Deg, "rae4"},
};

TEST(EffectorText, ValuesUseTheStreamDefaultFormat)
{
    struct Case { float value; const char* text; };
    // Default format means six significant digits: 1234567 prints as 1.23457e+06 and 3.14159274 as
    // 3.14159, small values switch to exponent form at 1e-05, and negative zero keeps its sign.
    const Case cases[] = {
        {0.5f, "0.5"},      {2, "2"},            {-0.25f, "-0.25"},    {0, "0"},
        {-0.0f, "-0"},      {1e-05f, "1e-05"},   {1.23e-05f, "1.23e-05"},
        {0.0001f, "0.0001"}, {123456, "123456"}, {1234567, "1.23457e+06"},
        {3.14159274f, "3.14159"}, {-45.8365f, "-45.8365"},
    };
    MessageProcessing processing;
    // Every value goes through the first head joint, whose effector is he1.
    for (const Case& c : cases)
        EXPECT_EQ(processing.HJHead_1Rad(c.value), std::string("(he1 ") + c.text + ")") << c.value;
}

TEST(EffectorText, EveryJointOperationNamesItsEffector)
{
    MessageProcessing processing;
    for (const JointRow& row : kJoints) {
        const std::string prefix = std::string("(") + row.effector + " ";
        EXPECT_EQ((processing.*row.rad)(0.5f), prefix + "0.5)");
        EXPECT_EQ((processing.*row.rad)(-2), prefix + "-2)");
        // The degree twin goes through the command path's own pi (3.141592).
        EXPECT_EQ((processing.*row.deg)(180), prefix + "3.14159)");
        // For each joint the degree method equals the radian one applied to Deg2Rad.
        EXPECT_EQ((processing.*row.deg)(57.3f), (processing.*row.rad)(processing.Deg2Rad(57.3f)));
    }
}

TEST(EffectorText, SayWrapsTheTextUnchecked)
{
    MessageProcessing processing;
    EXPECT_EQ(processing.Say("s1T012.31GSA3BNC7DNN"), "(say s1T012.31GSA3BNC7DNN)");
    EXPECT_EQ(processing.Say(""), "(say )");
    // Spaces and brackets in the text pass through, so the closing bracket of the result may not
    // be the one that ends the command.
    EXPECT_EQ(processing.Say("a b)c"), "(say a b)c)");
}

TEST(EffectorText, MemberConversionsUseTruncatedPi)
{
    MessageProcessing processing;
    EXPECT_EQ(processing.Deg2Rad(180), 3.141592f);
    EXPECT_EQ(processing.Rad2Deg(3.141592f), 180.0f);
    // Full-precision pi would differ in the seventh digit.
    EXPECT_NE(processing.Deg2Rad(180), 3.14159265f);
    // Round trips through both conversions stay within 1e-4 degrees across this range.
    for (float deg : {-120.0f, -45.5f, 0.0f, 1.0f, 33.3f, 90.0f, 359.9f})
        EXPECT_NEAR(processing.Rad2Deg(processing.Deg2Rad(deg)), deg, 1e-4f) << deg;
    // With 3, InterceptData returns this text whole.
    EXPECT_EQ(processing.InterceptData("1.23456789", 3), "1.23456789");
}

} // namespace
