/*
 * Unit tests for the degree helpers, Vector3, the fixed-capacity Queue ring and the counting
 * Timer. Each test pins the edge behaviour that callers rely on: clamped inverse trigonometry,
 * wrap-around angle intervals, tolerance guards and a ring's write position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "util/Geometry.h"
#include "util/Queue.h"
#include "util/timer.h"

TEST(DegreeHelpers, GuardsAndClamps)
{
    EXPECT_EQ(atan2Deg(0.00005f, -0.00005f), 0.0f); // both below the guard, not 135
    EXPECT_NEAR(atan2Deg(1, -1), 135.0f, 1e-4);
    // Arguments outside [-1, 1] are expected to clamp to the end of the range instead of giving
    // NaN.
    EXPECT_EQ(asinDeg(1.2f), 90.0f);
    EXPECT_EQ(asinDeg(-1), -90.0f);
    EXPECT_EQ(acosDeg(-3), 180.0f);
    EXPECT_EQ(acosDeg(1), 0.0f);
    EXPECT_NEAR(Rad2Deg(Deg2Rad(90)), 90.0f, 1e-4);
    EXPECT_NEAR(cosDeg(60), 0.5f, 1e-6);
    EXPECT_NEAR(sinDeg(30), 0.5f, 1e-6);
}

TEST(DegreeHelpers, NormalizeAngleAndIntervals)
{
    // Results land in [-180, 180]: 540 and -540 keep their sign as ±180, and 190 wraps to -170.
    EXPECT_EQ(Vector3::normalizeAngle(540), 180.0f);
    EXPECT_EQ(Vector3::normalizeAngle(-540), -180.0f);
    EXPECT_EQ(Vector3::normalizeAngle(190), -170.0f);
    struct Case { float ang, lo, hi; bool inside; };
    const Case cases[] = {
        {10, 350, 20, true},  // interval across 0
        {20, 350, 20, true},  // across 0 the ends are included
        {20, 10, 20, false},  // otherwise they are not
        {15, 10, 20, true},
        {-5, 350, 20, true},
        {180, 350, 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isAngInInterval(c.ang, c.lo, c.hi), c.inside) << c.ang << " in " << c.lo << ".." << c.hi;
}

TEST(Vector3Ops, LengthsEqualityAndRotation)
{
    Vector3 v(3, 4, 0);
    // length() is expected to give the squared length 25 for (3, 4, 0), while mod() gives the
    // Euclidean 5.
    EXPECT_EQ(v.length(), 25.0f);
    EXPECT_EQ(v.mod(), 5.0f);
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3));
    // Equality compares components directly, so NaN components never compare equal.
    EXPECT_FALSE(Vector3(std::nanf(""), 2, 3) == Vector3(std::nanf(""), 2, 3));
    EXPECT_EQ((Vector3(1, 2, 3) + Vector3(1, 1, 1)), Vector3(2, 3, 4));
    EXPECT_EQ((Vector3(2, 4, 6) / 2.0f), Vector3(1, 2, 3));

    Vector3 r(1, 0, 0);
    r.rotate(90);
    EXPECT_NEAR(r.x(), 0, 1e-6);
    EXPECT_NEAR(r.y(), 1, 1e-6);

    Vector3 small(0.00001f, 0, 0);
    EXPECT_EQ(small.setMod(5), Vector3(0.00001f, 0, 0)); // too short to scale
    EXPECT_NEAR(Vector3(0, 3, 4).normalize().mod(), 1.0f, 1e-6);
    // The wider tolerance allows for an approximate inverse square root.
    EXPECT_NEAR(Vector3::invSqrt(4.0f), 0.5f, 1e-3);
    EXPECT_EQ(Vector3(1, 0, 0).crossProduct(Vector3(0, 1, 0)), Vector3(0, 0, 1));
    EXPECT_EQ(Vector3(1, 2, 3).str(), "( 1.000000, 2.000000, 3.000000 )");
}

TEST(QueueRing, OverwritesOldestAndAveragesOverCapacity)
{
    Queue q(3);
    EXPECT_EQ(q.GetRear(), 0.0f); // the last slot, still zero
    // With capacity 3, writes 1, 2, 3 and 4 fill slots 0, 1 and 2, and the fourth write wraps to
    // slot 0. The oldest value is then 2 in slot 1, and the average is (4 + 2 + 3) / 3 = 3.
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f})
        q.removedQueue(x);
    EXPECT_EQ(q.data[0], 4.0f);
    EXPECT_EQ(q.data[1], 2.0f);
    EXPECT_EQ(q.data[2], 3.0f);
    EXPECT_EQ(q.GetFront(), 2.0f);
    EXPECT_EQ(q.GetRear(), 4.0f);
    EXPECT_EQ(q.AvrageQueue(), 3.0f);

    Queue young(4);
    young.removedQueue(8);
    // With capacity 4, the only value 8 is divided by all 4 slots, giving 2.
    EXPECT_EQ(young.AvrageQueue(), 2.0f); // unwritten slots count as zero

    q.Clean();
    EXPECT_EQ(q.AvrageQueue(), 0.0f);
    q.removedQueue(9);
    EXPECT_EQ(q.data[1], 9.0f); // the write position survived the clean
}

TEST(QueueRing, CopiesAreIndependentAndAnyCapacityIsSafe)
{
    Queue a(2);
    a.removedQueue(1);
    Queue b = a;
    b.removedQueue(5);
    // The copy has its own storage: writing 5 into b's slot 1 leaves a's slot 1 at 0.
    EXPECT_EQ(a.data[1], 0.0f);
    EXPECT_EQ(b.data[1], 5.0f);

    for (int n : {0, -3}) {
        // A capacity of 0 or below is expected to act as a single slot.
        Queue z(n);
        z.removedQueue(2);
        EXPECT_EQ(z.AvrageQueue(), 2.0f);
        EXPECT_EQ(z.GetRear(), 2.0f);
    }
}

TEST(TimerCount, TimesOutAfterLimit)
{
    Timer t(5);
    // Timer(5) reports no timeout on the first five calls and reports one on the sixth. A default
    // Timer times out on its first call.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(t.IsTimeOut());
    EXPECT_TRUE(t.IsTimeOut());
    t.ClearCounter();
    EXPECT_FALSE(t.IsTimeOut());
    Timer zero;
    EXPECT_TRUE(zero.IsTimeOut());
}
