/*
 * Reads key-frame command text of the form "(name value)..." back into name/value pairs, maps each
 * effector name to its JointID and Angle member, and fixes three effector orders that the tests
 * compare against. SetJoint, SetPose and See write readings straight into the global
 * messageParser, and KeyFrameTest resets the global readDataToStr and empties both sense maps
 * before and after each test, so those readings never carry over into the next test. Each Expect
 * helper first asserts the exact effector order and then checks every value against a speed or
 * angle worked out from an Angle pose.
 */
#ifndef TESTS_MOTION_KEYFRAME_SUPPORT_H
#define TESTS_MOTION_KEYFRAME_SUPPORT_H

// Helpers shared by the key-frame tests: reading command texts back into
// numbers, the joint names of each command order, and a clean perception store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "motion/angle.h"
#include "motion/readdata.h"
#include "perception/parsemessage.h"

namespace keyframe {

// One "(name value)" group read back from a command text.
struct Piece {
    std::string name;
    double value;
};

// "(he1 0.5)(he2 -1)..." -> {{"he1", 0.5}, {"he2", -1}, ...}
inline std::vector<Piece> Pieces(const std::string& text)
{
    std::vector<Piece> out;
    size_t pos = 0;
    // A scan looks for the first blank and the first ')' after each '('. A missing blank or ')',
    // or a blank after the ')', ends the scan, so groups after a malformed one are dropped.
    // Example: "(he1 0.5)(he2 -1)" finds blank 4 and close 8, giving "he1" and 0.5, and the next
    // search starts at 9.
    while ((pos = text.find('(', pos)) != std::string::npos) {
        const size_t blank = text.find(' ', pos);
        const size_t close = text.find(')', pos);
        if (blank == std::string::npos || close == std::string::npos || blank > close)
            break;
        out.push_back({text.substr(pos + 1, blank - pos - 1),
                       std::strtod(text.substr(blank + 1, close - blank - 1).c_str(), nullptr)});
        pos = close + 1;
    }
    return out;
}

inline std::vector<std::string> Names(const std::string& text)
{
    std::vector<std::string> names;
    for (const Piece& p : Pieces(text))
        names.push_back(p.name);
    return names;
}

inline double ValueOf(const std::string& text, const std::string& name)
{
    for (const Piece& p : Pieces(text))
        if (p.name == name)
            return p.value;
    // The first piece with a matching name wins. A missing name records a non-fatal failure and
    // returns 0, so the test keeps running.
    ADD_FAILURE() << "no piece " << name << " in " << text;
    return 0;
}

// Effector, joint and pose slot of every joint.
struct Joint {
    const char* effector;
    JointID id;
    // Member pointer, so pose.*slot reads this joint's angle from any Angle.
    float Angle::*slot;
};

// The order here is head, left arm, right arm, left leg, right leg. It matches none of the orders
// below, because lookups go by effector name.
const Joint kJoints[22] = {
    {"he1", JID_HJ1, &Angle::head1},   {"he2", JID_HJ2, &Angle::head2},
    {"lae1", JID_LAJ1, &Angle::larm1}, {"lae2", JID_LAJ2, &Angle::larm2},
    {"lae3", JID_LAJ3, &Angle::larm3}, {"lae4", JID_LAJ4, &Angle::larm4},
    {"rae1", JID_RAJ1, &Angle::rarm1}, {"rae2", JID_RAJ2, &Angle::rarm2},
    {"rae3", JID_RAJ3, &Angle::rarm3}, {"rae4", JID_RAJ4, &Angle::rarm4},
    {"lle1", JID_LLJ1, &Angle::lleg1}, {"lle2", JID_LLJ2, &Angle::lleg2},
    {"lle3", JID_LLJ3, &Angle::lleg3}, {"lle4", JID_LLJ4, &Angle::lleg4},
    {"lle5", JID_LLJ5, &Angle::lleg5}, {"lle6", JID_LLJ6, &Angle::lleg6},
    {"rle1", JID_RLJ1, &Angle::rleg1}, {"rle2", JID_RLJ2, &Angle::rleg2},
    {"rle3", JID_RLJ3, &Angle::rleg3}, {"rle4", JID_RLJ4, &Angle::rleg4},
    {"rle5", JID_RLJ5, &Angle::rleg5}, {"rle6", JID_RLJ6, &Angle::rleg6},
};

inline const Joint& JointNamed(const std::string& effector)
{
    for (const Joint& j : kJoints)
        if (effector == j.effector)
            return j;
    // An unknown name fails non-fatally and falls back to the he1 entry.
    ADD_FAILURE() << "unknown effector " << effector;
    return kJoints[0];
}

// The order ExpectStandingPose requires.
const std::vector<std::string> kOrderA = {"he1", "lae1", "lae2", "lae3", "lae4", "lle1", "lle2", "lle3",
                                          "lle4", "lle5", "lle6", "he2", "rae1", "rae2", "rae3", "rae4",
                                          "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};
// Pairs left and right at each joint index. This is the order ExpectFreshSegment and ExpectSpeeds
// require.
const std::vector<std::string> kOrderB = {"he1", "he2", "lae1", "rae1", "lae2", "rae2", "lae3", "rae3",
                                          "lae4", "rae4", "lle1", "rle1", "lle2", "rle2", "lle3", "rle3",
                                          "lle4", "rle4", "lle5", "rle5", "lle6", "rle6"};
// Head, right arm, left arm, right leg, left leg.
const std::vector<std::string> kStoredOrder = {"he1", "he2", "rae1", "rae2", "rae3", "rae4", "lae1", "lae2",
                                               "lae3", "lae4", "rle1", "rle2", "rle3", "rle4", "rle5", "rle6",
                                               "lle1", "lle2", "lle3", "lle4", "lle5", "lle6"};

// Degrees per cycle as the command's rad/s.
inline double PerCycle(double deg) { return deg * 3.141592 * 50 / 180; }
// Degrees as rad/s the way the degree formatters send them.
inline double Degrees(double deg) { return deg * 3.141592 / 180; }

// operator[] creates the joint's entry if it is absent.
inline void SetJoint(JointID id, float degrees) { messageParser.jointSenseMap[id].angle = degrees; }

inline void SetPose(const Angle& pose)
{
    for (const Joint& j : kJoints)
        SetJoint(j.id, pose.*j.slot);
}

inline void See(VisionObject object, float theta)
{
    // Only theta varies between calls; distance is always 2 and phi always -5.
    VisionSense& s = messageParser.visionSenseMap[object];
    s.distance = 2;
    s.theta = theta;
    s.phi = -5;
}

// A fresh generator and an empty perception store for every test.
class KeyFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        readDataToStr = ReadData();
        messageParser.jointSenseMap.clear();
        messageParser.visionSenseMap.clear();
    }
    // Reusing SetUp clears the global state after each test as well.
    void TearDown() override { SetUp(); }
};

// The speeds a fresh segment towards `pose` over n cycles sends when every joint reads 0
// and the head-yaw target is 0.
inline void ExpectFreshSegment(const std::string& text, const Angle& pose, int n)
{
    ASSERT_EQ(Names(text), kOrderB);
    for (const Piece& p : Pieces(text)) {
        // The head-yaw target is forced to 0. Other joints spread their pose angle over n cycles.
        // Example: 30 over n = 3 gives 10 per cycle, about 8.727.
        const double target = p.name == "he1" ? 0.0 : pose.*JointNamed(p.name).slot;
        // The tolerance is 2e-5 absolute plus 1e-5 of the value.
        EXPECT_NEAR(p.value, PerCycle(static_cast<float>(target) / n), 2e-5 + 1e-5 * std::abs(p.value)) << p.name;
    }
}

inline void ExpectSpeeds(const std::string& text, const Angle& speeds)
{
    ASSERT_EQ(Names(text), kOrderB);
    for (const Piece& p : Pieces(text))
        EXPECT_NEAR(p.value, PerCycle(speeds.*JointNamed(p.name).slot), 2e-5 + 1e-5 * std::abs(p.value)) << p.name;
}

// Proportional gain-3 command towards `pose` from all-zero angles (head pitch -45, yaw 0).
inline void ExpectStandingPose(const std::string& text, const Angle& pose)
{
    ASSERT_EQ(Names(text), kOrderA);
    for (const Piece& p : Pieces(text)) {
        double target = pose.*JointNamed(p.name).slot;
        if (p.name == "he1")
            target = 0;
        if (p.name == "he2")
            target = -45;
        // The expected value is three times the target, in degrees turned to radians. Example: he2
        // gives 3 * -45 = -135 degrees, about -2.356.
        EXPECT_NEAR(p.value, Degrees(3 * static_cast<float>(target)), 2e-5 + 1e-5 * std::abs(p.value)) << p.name;
    }
}

} // namespace keyframe

#endif
