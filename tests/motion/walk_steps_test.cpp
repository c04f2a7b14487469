// Step length, lateral step, destination bearing and head angle of the gait.
#include <cmath>
#include <limits>

#include "walk_fixture.h"

namespace {

// Presets the limit, bearing and both steps directly, so updateFootLengthWidth starts from known
// values without ramping up first.
NewWalk Engine(float limit, float bearing, float length = 0, float width = 0)
{
    NewWalk w;
    w.currentTopSpeed = limit;
    w.SetBodyAngleToDestination(bearing);
    w.footLength = length;
    w.footWidth = width;
    return w;
}

// 7 matches no speed class; the engine then leaves currentTopSpeed as it is.
const TopSpeed NO_CLASS = static_cast<TopSpeed>(7); // keeps the ramped limit

} // namespace

TEST_F(WalkTest, StepLengthLimitRampsTowardsTheSpeedClass)
{
    NewWalk w;
    for (int i = 1; i <= 60; ++i) {
        // The limit rises 0.0025 per call: 0.15 after 60 calls, reaching the full-speed 0.16 on
        // the 64th and holding there.
        w.updateFootLengthWidth(TS_FULL);
        EXPECT_NEAR(w.currentTopSpeed, 0.0025 * i, 1e-5) << i;
    }
    for (int i = 0; i < 5; ++i) w.updateFootLengthWidth(TS_FULL);
    EXPECT_FLOAT_EQ(w.currentTopSpeed, 0.16f);

    // Going down uses the same rate: 0.16 - 0.0025 = 0.1575, and 70 more calls reach the minimum
    // 0.01.
    w.updateFootLengthWidth(TS_MINIMUM);
    EXPECT_NEAR(w.currentTopSpeed, 0.1575f, 1e-6);
    for (int i = 0; i < 70; ++i) w.updateFootLengthWidth(TS_MINIMUM);
    EXPECT_FLOAT_EQ(w.currentTopSpeed, 0.01f);

    struct Case {
        TopSpeed speed;
        float limit;
    } classes[] = {{TS_MEDIUM, 0.1f}, {TS_SLOW, 0.05f}, {TS_FULL, 0.16f}};
    for (const Case& c : classes) {
        // 80 calls cover the largest gap here, 0.05 to 0.16, in 44 steps.
        for (int i = 0; i < 80; ++i) w.updateFootLengthWidth(c.speed);
        EXPECT_FLOAT_EQ(w.currentTopSpeed, c.limit);
    }
    // A nameless class keeps the limit and still moves the steps.
    NewWalk k = Engine(0.1f, 0);
    k.updateFootLengthWidth(NO_CLASS);
    EXPECT_FLOAT_EQ(k.currentTopSpeed, 0.1f);
    // Even without a class the step length moves one 0.003 step towards the bearing-0 target.
    EXPECT_NEAR(k.footLength, 0.003f, 1e-7);
}

TEST_F(WalkTest, StepLengthRampsTowardsTheForwardComponent)
{
    struct Case {
        const char* what;
        float bearing, from;
        float after1, after2;
        float settled;
    } cases[] = {
        {"straight ahead from rest", 0, 0, 0.003f, 0.006f, 0.16f},
        {"behind: walk backwards", 180, 0, -0.003f, -0.006f, -0.16f},
        {"60 degrees left", 60, 0.02f, 0.023f, 0.026f, 0.08f},
        {"through zero to backwards", 180, 0.05f, 0.047f, 0.044f, -0.16f},
        {"within the snap distance", 0, 0.158f, 0.16f, 0.16f, 0.16f},
    };
    // Step length moves 0.003 per call towards limit times cos bearing, e.g. 0.16 cos 60 = 0.08; a
    // gap of 0.002, less than a step, is closed at once, and from 0.05 backwards it passes through
    // zero.
    for (const Case& c : cases) {
        NewWalk w = Engine(0.16f, c.bearing, c.from);
        w.updateFootLengthWidth(NO_CLASS);
        EXPECT_NEAR(w.footLength, c.after1, 1e-6) << c.what;
        // A sideways part of the bearing would grow the width and, through the coupling, shorten
        // the stride.
        w.footWidth = 0; // keep the side step out of it
        w.updateFootLengthWidth(NO_CLASS);
        EXPECT_NEAR(w.footLength, c.after2, 1e-6) << c.what;
        for (int i = 0; i < 200; ++i) {
            w.footWidth = 0;
            w.updateFootLengthWidth(NO_CLASS);
        }
        EXPECT_NEAR(w.footLength, c.settled, 1e-5) << c.what;
    }
}

TEST_F(WalkTest, LateralStepRampsTowardsTheSidewaysComponent)
{
    // Destination 90 degrees to the left: a lateral step of the full limit to the left (negative).
    NewWalk left = Engine(0.05f, 90);
    left.updateFootLengthWidth(NO_CLASS);
    EXPECT_NEAR(left.footWidth, -0.00625f, 1e-7);
    for (int i = 0; i < 20; ++i) left.updateFootLengthWidth(NO_CLASS);
    EXPECT_NEAR(left.footWidth, -0.05f, 1e-6);
    EXPECT_NEAR(left.footLength, 0, 1e-6);

    NewWalk right = Engine(0.05f, -90, 0, 0.01f);
    right.updateFootLengthWidth(NO_CLASS);
    // From 0.01 one step to the right gives 0.01 + 0.00625.
    EXPECT_NEAR(right.footWidth, 0.01625f, 1e-7);

    // Lateral target 0.003: steps of 0.00625 but a snap of only 0.0025 make it alternate.
    NewWalk jitter = Engine(0.006f, -30);
    // Target 0.006 sin 30 = 0.003: one step from 0 gives 0.00625, 0.00325 past it and outside the
    // 0.0025 snap, so the next step returns to 0, 0.003 short, and so on.
    const float expected[4] = {0.00625f, 0, 0.00625f, 0};
    for (float e : expected) {
        jitter.updateFootLengthWidth(NO_CLASS);
        EXPECT_NEAR(jitter.footWidth, e, 1e-6);
    }
}

TEST_F(WalkTest, SideStepsShortenTheStride)
{
    struct Case {
        const char* what;
        float length, width, lengthAfter, widthAfter;
    } cases[] = {
        {"forwards", 0.1f, 0.02f, 0.1f * (1 - 0.6f * 0.02f), 0.02f * (1 - 0.6f * 0.02f)},
        {"backwards", -0.1f, -0.02f, -0.1f * 0.98f, -0.02f * 0.98f},
        {"short stride", 0.05f, 0.02f, 0.05f, 0.02f},
        {"tiny side step", 0.1f, 0.0039f, 0.1f, 0.0039f},
    };
    // Forwards both steps are scaled by 1 - 0.6 * 0.02 = 0.988, backwards by 0.98; a 0.05 stride
    // or a 0.0039 side step is left unscaled.
    for (const Case& c : cases) {
        // A destination at the own position leaves the ramp out, so only the coupling acts.
        NewWalk w = Engine(0.16f, 0, c.length, c.width);
        w.destinationAtOwnPosition = true;
        w.updateFootLengthWidth(NO_CLASS);
        EXPECT_NEAR(w.footLength, c.lengthAfter, 1e-7) << c.what;
        EXPECT_NEAR(w.footWidth, c.widthAfter, 1e-7) << c.what;
    }
    // In the ordinary path the coupling follows the ramp of the same call.
    NewWalk w = Engine(0.16f, -90, 0.1f, 0.02f);
    w.updateFootLengthWidth(NO_CLASS);
    const double width = 0.02 + 0.00625;
    EXPECT_NEAR(w.footLength, 0.097 * (1 - 0.6 * width), 1e-6);
    EXPECT_NEAR(w.footWidth, width * (1 - 0.6 * width), 1e-6);
}

TEST_F(WalkTest, BearingOfTheDestination)
{
    struct Case {
        float meX, meY, heading, destX, destY, bearing;
    } cases[] = {
        {0, 0, 0, 1, 1, 45},
        {0, 0, 0, 1, -1, -45},
        {0, 0, 0, -1, 1, 135},
        {0, 0, 0, -1, -1, 225}, // not wrapped
        {0, 0, 30, 1, 1, 15},
        {2, 1, -20, 3, 1, 20},
        {1, 1, 0, 1, 3, 90},    // straight beside: to the left
        {1, 1, 0, 1, -3, -90},  // and to the right
        {0, 0, 0, 5, 0, 0},
        {0, 0, 0, -5, 0, 180},
    };
    // Bearing is the direction to the destination minus the heading, in degrees and not wrapped
    // into ±180: (-1, -1) gives 225 rather than -135, and heading 30 turns 45 into 15.
    for (const Case& c : cases) {
        NewWalk w;
        wm.myCoordinate = Vector3(c.meX, c.meY, 0);
        wm.bodyToX = c.heading;
        w.updateBodyAngleToDestination(Vector3(c.destX, c.destY, 0));
        EXPECT_NEAR(w.bodyAngleToDestination, c.bearing, 1e-3) << c.destX << "," << c.destY;
        EXPECT_FALSE(w.destinationAtOwnPosition);
    }
}

TEST_F(WalkTest, DestinationAtTheBallUsesTheBodyAngleToTheBall)
{
    NewWalk w;
    wm.lastCyclesAverageBallCoordinate = Vector3(2, 1, 0.04f);
    wm.myBodyAngleToBall = 33;
    w.updateBodyAngleToDestination(Vector3(2, 1, 0.04f));
    EXPECT_FLOAT_EQ(w.bodyAngleToDestination, 33);
    // Only an exact match with the ball coordinate counts: the next float above 0.04 in z already
    // gives the geometric bearing, 26.565 degrees here.
    w.updateBodyAngleToDestination(Vector3(2, 1, std::nextafter(0.04f, 1.0f)));
    EXPECT_NEAR(w.bodyAngleToDestination, std::atan(-1.0 / -2.0) * 180 / 3.141592, 1e-4);
    // At the ball and at the own position alike: still the ball angle.
    wm.myCoordinate = Vector3(2, 1, 0);
    // When the destination is both the ball and the own position, the ball test wins and the
    // own-position flag stays false.
    w.updateBodyAngleToDestination(Vector3(2, 1, 0.04f));
    EXPECT_FLOAT_EQ(w.bodyAngleToDestination, 33);
    EXPECT_FALSE(w.destinationAtOwnPosition);
}

TEST_F(WalkTest, DestinationAtTheOwnPositionLeavesTheStepsAsTheyAre)
{
    NewWalk w = Engine(0.1f, 20, 0.05f, 0.003f);
    wm.myCoordinate = Vector3(1.5f, -2, 0);
    w.updateBodyAngleToDestination(Vector3(1.5f, -2, 0));
    EXPECT_TRUE(w.destinationAtOwnPosition);
    EXPECT_FLOAT_EQ(w.bodyAngleToDestination, 20);
    // The bearing keeps its previous 20 and the steps keep their values, while the limit still
    // ramps to 0.1 + 0.0025.
    w.updateFootLengthWidth(TS_FULL);
    EXPECT_NEAR(w.currentTopSpeed, 0.1025f, 1e-7); // the limit still ramps
    EXPECT_FLOAT_EQ(w.footLength, 0.05f);
    EXPECT_FLOAT_EQ(w.footWidth, 0.003f);
    // The next real destination has a bearing again.
    w.updateBodyAngleToDestination(Vector3(5, -2, 0));
    // (5, -2) lies along +x from (1.5, -2), so the flag clears and the bearing becomes 0.
    EXPECT_FALSE(w.destinationAtOwnPosition);
    EXPECT_NEAR(w.bodyAngleToDestination, 0, 1e-5);
}

TEST_F(WalkTest, HeadTargetIsClamped)
{
    struct Case {
        float in, stored;
    } cases[] = {{150, 120}, {120, 120}, {-121, -120}, {-120, -120}, {35.5f, 35.5f}};
    for (const Case& c : cases) {
        NewWalk w;
        // Clamped to ±120 degrees; values inside the range are stored as given.
        w.SetTurnHeadAngle(c.in);
        EXPECT_FLOAT_EQ(w.GetTurnHeadAngle(), c.stored);
    }
}

TEST_F(WalkTest, HeadMeansFollowTheHeadWhileTheBallIsSeen)
{
    NewWalk w;
    messageParser.jointSenseMap[JID_HJ1].angle = 30;
    messageParser.jointSenseMap[JID_HJ2].angle = -40;
    messageParser.visionSenseMap[VO_BALL].phi = -12;
    w.updateLastCyclesAverageTurnHeadAngle();
    w.updateLastCyclesAverageVerticalTurnHeadAngle();
    // Means over five cycles: one reading of 30 with four zeros gives 6, -40 gives -8, and five
    // readings give 30 and -40.
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageTurnHeadAngle(), 6); // young ring: zeros pull the mean down
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageVerticalTurnHeadAngle(), -8);
    for (int i = 0; i < 4; ++i) {
        w.updateLastCyclesAverageTurnHeadAngle();
        w.updateLastCyclesAverageVerticalTurnHeadAngle();
    }
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageTurnHeadAngle(), 30);
    EXPECT_FLOAT_EQ(w.GetLastCyclesAverageVerticalTurnHeadAngle(), -40);

    // Ball out of sight: the mean holds while the head keeps turning.
    messageParser.visionSenseMap[VO_BALL].phi = 0;
    messageParser.jointSenseMap[JID_HJ1].angle = -60;
    for (int i = 0; i < 7; ++i) {
        w.updateLastCyclesAverageTurnHeadAngle();
        EXPECT_FLOAT_EQ(w.GetLastCyclesAverageTurnHeadAngle(), 30);
    }
}

TEST_F(WalkTest, StepGettersReadTheLatchedValues)
{
    NewWalk w;
    w.SetFootLength(0.07f);
    w.SetFootWidth(-0.01f);
    // Setters write footLength and footWidth, while the getters return the latched copies, so the
    // two pairs can differ.
    w.latchedFootLength = 0.04f;
    w.latchedFootWidth = 0.02f;
    EXPECT_FLOAT_EQ(w.footLength, 0.07f);
    EXPECT_FLOAT_EQ(w.footWidth, -0.01f);
    EXPECT_FLOAT_EQ(w.GetFootLength(), 0.04f);
    EXPECT_FLOAT_EQ(w.GetFootWidth(), 0.02f);
    w.walkCounter = 5;
    EXPECT_EQ(w.GetWalkCounter(), 5);
}
