/*
 * Unit tests for the geometric-series helpers, the quadratic solver, and the Circle, Line, Rect
 * and Plane shapes. Many cases use small tables of inputs with the expected counts and points.
 * Degenerate inputs are covered as well: parallel lines, concentric or touching circles, tangents,
 * and series that do not converge. Error paths are checked through the exact text written to
 * standard error. Shown collects each shape's show output into a string so that the expected
 * format can be compared directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "util/circle.h"
#include "util/geometryseries.h"
#include "util/line.h"
#include "util/plane.h"
#include "util/rect.h"

namespace {
const float kPi = 3.14159265f;

// Shown works for any type with a const show(std::ostream&) member.
template <typename T>
std::string Shown(const T& shape)
{
    std::ostringstream os;
    shape.show(os);
    return os.str();
}
} // namespace

TEST(GeometrySeries, FormulasAndDivergenceMessages)
{
    // With first term 1 and ratio 0.5, three terms sum to 1 + 0.5 + 0.25 = 1.75. The other calls
    // recover the first term and the count 3 from that sum. The infinite sum is 1 / (1 - 0.5) = 2.
    EXPECT_NEAR(Geometry::getSumGeomSeries(1, 0.5f, 3), 1.75f, 1e-6);
    EXPECT_NEAR(Geometry::getFirstGeomSeries(1.75f, 0.5f, 3), 1.0f, 1e-6);
    EXPECT_NEAR(Geometry::getLengthGeomSeries(1, 0.5f, 1.75f), 3.0f, 1e-5);
    EXPECT_NEAR(Geometry::getSumInfGeomSeries(1, 0.5f), 2.0f, 1e-6);
    EXPECT_NEAR(Geometry::getFirstInfGeomSeries(2, 0.5f), 1.0f, 1e-6);

    testing::internal::CaptureStderr();
    // Both calls are expected to return -1, and the captured text is compared as one whole, below.
    EXPECT_EQ(Geometry::getLengthGeomSeries(1, 2, -5), -1.0f); // log argument -4
    EXPECT_EQ(Geometry::getLengthGeomSeries(1, -0.5f, 1), -1.0f); // negative ratio, argument -0.5
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "(Geometry:getLengthGeomSeries): negative ratio\n");

    testing::internal::CaptureStderr();
    // A ratio of 2 does not converge, so both infinite-series helpers are expected to return -1
    // and each write its own line.
    EXPECT_EQ(Geometry::getSumInfGeomSeries(1, 2), -1.0f);
    EXPECT_EQ(Geometry::getFirstInfGeomSeries(1, 2), -1.0f);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "(Geometry:CalcLengthGeomSeries): series does not converge\n"
              "(Geometry:getFirstInfGeomSeries):series does not converge\n");
}

TEST(GeometrySeries, AbcFormulaRootCounts)
{
    struct Case { float a, b, c; int roots; float s1, s2; };
    // The expected s1 comes from the plus sign: for 1, -3, 2 that is (3 + 1) / 2 = 2, and s2 is 1.
    // In the third case the discriminant 4 - 4.00004 = -0.00004 is expected to count as a double
    // root at 1, which is why s1 is checked only to 1e-3.
    const Case cases[] = {
        {1, -3, 2, 2, 2, 1},        // plus sign first
        {1, -2, 1, 1, 1, 0},        // exact double root
        {1, -2, 1.00001f, 1, 1, 0}, // discriminant just below 0 counts as one root
        {1, 0, 1, 0, 0, 0},         // no real roots
    };
    for (const Case& c : cases) {
        float s1 = 0, s2 = 0;
        EXPECT_EQ(Geometry::abcFormula(c.a, c.b, c.c, &s1, &s2), c.roots) << c.a << " " << c.b << " " << c.c;
        if (c.roots >= 1) {
            EXPECT_NEAR(s1, c.s1, 1e-3);
        }
        if (c.roots == 2) {
            EXPECT_NEAR(s2, c.s2, 1e-5);
        }
    }
}

TEST(CircleTest, DefaultsRadiusGuardMeasuresAndShow)
{
    Circle none;
    // A default Circle is expected to sit at (-1000, -1000, -1000) with radius 0.
    EXPECT_EQ(none.getCenter(), Vector3(-1000, -1000, -1000));
    EXPECT_EQ(none.getRadius(), 0.0f);

    Circle c(Vector3(1, 2, 0), 3);
    // A rejected negative radius is expected to leave the radius at 0, not at the previous 3.
    EXPECT_FALSE(c.setRadius(-1));
    EXPECT_EQ(c.getRadius(), 0.0f);
    EXPECT_TRUE(c.setRadius(2));
    EXPECT_NEAR(c.getCircumference(), 4 * kPi, 1e-5);
    EXPECT_NEAR(c.getArea(), 4 * kPi, 1e-5);
    // The volume is that of the sphere with radius 2: 4/3 · π · 8 = 32π/3.
    EXPECT_NEAR(c.getVolume(), 32.0f / 3.0f * kPi, 1e-4);
    c.setRadius(3);
    EXPECT_EQ(Shown(c), "c:( 1, 2, 0 ), r:3");
}

TEST(CircleTest, IsInsideFlatIgnoresHeight)
{
    const Circle c(Vector3(0, 0, 0), 1);
    // With the flag true, only x and y count, so a point at height 5 is still inside.
    EXPECT_TRUE(c.isInside(Vector3(0.5f, 0, 5), true));
    EXPECT_FALSE(c.isInside(Vector3(0.5f, 0, 5), false));
    EXPECT_FALSE(c.isInside(Vector3(1, 0, 0), false)); // on the rim is not inside
}

TEST(CircleTest, CircleIntersectionPointCounts)
{
    const Circle unit(Vector3(0, 0, 0), 1);
    struct Case { Vector3 centre; float r; int n; Vector3 p1, p2; };
    const Case cases[] = {
        {Vector3(1, 0, 0), 1, 2, Vector3(0.5f, 0.8660254f, 0), Vector3(0.5f, -0.8660254f, 0)},
        {Vector3(2, 0, 0), 1, 1, Vector3(1, 0, 0), Vector3(1, 0, 0)}, // touching
        {Vector3(3, 0, 0), 1, 0, Vector3(), Vector3()},               // apart
        {Vector3(0, 0, 0), 1, 0, Vector3(), Vector3()},               // concentric: no NaN points
    };
    for (const Case& c : cases) {
        // The points start at (9, 9, 9) so that the zero-count cases can confirm that nothing was
        // written.
        Vector3 p1(9, 9, 9), p2(9, 9, 9);
        ASSERT_EQ(unit.getCircleIntersectionPoints(Circle(c.centre, c.r), &p1, &p2), c.n) << c.centre;
        if (c.n == 0) {
            EXPECT_EQ(p1, Vector3(9, 9, 9));
            continue;
        }
        EXPECT_NEAR(p1.x(), c.p1.x(), 1e-5);
        EXPECT_NEAR(p1.y(), c.p1.y(), 1e-5);
        EXPECT_NEAR(p2.x(), c.p2.x(), 1e-5);
        EXPECT_NEAR(p2.y(), c.p2.y(), 1e-5);
    }
}

TEST(CircleTest, IntersectionAreaCases)
{
    const Circle unit(Vector3(0, 0, 0), 1);
    struct Case { const char* what; Circle other; bool flat; float area; };
    const Case cases[] = {
        {"apart", Circle(Vector3(3, 0, 0), 1), false, 0},
        {"flat, other height", Circle(Vector3(0.5f, 0, 1), 1), true, 0},
        {"small one inside", Circle(Vector3(0.2f, 0, 0), 0.5f), false, kPi * 0.25f},
        {"unit inside bigger", Circle(Vector3(0.5f, 0, 0), 2), false, kPi},
        {"equal radii at distance 1", Circle(Vector3(1, 0, 0), 1), false, 1.2283697f},
        // The small circle's centre lies beyond the chord: its larger segment counts.
        {"centre beyond the chord", Circle(Vector3(0.8f, 0, 0), 0.5f), false, 0.5491062f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(unit.getIntersectionArea(c.other, c.flat), c.area, 1e-4) << c.what;
}

TEST(LineTest, FromPointsAndAngleWithShowTexts)
{
    struct Case { Line line; std::string text; };
    // The expected texts fit the form a·y + b·x + c = 0; for example, Line(1, -1, 2) reads y - x +
    // 2 = 0, that is y = x - 2.
    const Case cases[] = {
        {Line::makeLineFromTwoPoints(Vector3(0, 1, 0), Vector3(2, 5, 0)), "y = 2x + 1"},
        {Line::makeLineFromTwoPoints(Vector3(0, 1, 0), Vector3(2, -3, 0)), "y = -2x + 1"},
        {Line::makeLineFromTwoPoints(Vector3(3, 0, 0), Vector3(3, 5, 0)), "x = 3"}, // vertical
        {Line(1, -1, 2), "y = 1x - 2"},
        {Line(2, 0, 4), "y = - 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown(c.line), c.text);
        std::ostringstream os;
        os << c.line;
        EXPECT_EQ(os.str(), c.text);
    }
    const Line heading45 = Line::makeLineFromPositionAndAngle(Vector3(1, 1, 0), 45);
    EXPECT_NEAR(heading45.getYGivenX(3), 3, 1e-5);
    const Line vertical = Line::makeLineFromPositionAndAngle(Vector3(1, 1, 0), 90);
    // A heading of 90 degrees gives a vertical line with a near 0, so x = -c / b = 1 passes
    // through the start point.
    EXPECT_NEAR(vertical.getACoefficient(), 0, 1e-6);
    EXPECT_NEAR(-vertical.getCCoefficient() / vertical.getBCoefficient(), 1, 1e-6);
}

TEST(LineTest, GivenCoordinateAndItsErrors)
{
    const Line slope = Line::makeLineFromTwoPoints(Vector3(0, 1, 0), Vector3(2, 5, 0));
    EXPECT_NEAR(slope.getYGivenX(3), 7, 1e-5);
    EXPECT_NEAR(slope.getXGivenY(7), 3, 1e-5);

    testing::internal::CaptureStderr();
    // y is undefined for the vertical line x = 3, and x is undefined for the horizontal line y =
    // 2. Each call is expected to return 0 and print one line.
    EXPECT_EQ(Line(0, 1, -3).getYGivenX(1), 0.0f);
    EXPECT_EQ(Line(1, 0, -2).getXGivenY(1), 0.0f);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "(Line::yGivenX) Cannot calculate Y coordinate: x = 3\n"
              "(Line::xGivenY) Cannot calculate X coordinate\n");
}

TEST(LineTest, IntersectionIncludingParallelLines)
{
    const Line a = Line::makeLineFromTwoPoints(Vector3(0, 1, 0), Vector3(2, 5, 0)); // y = 2x + 1
    struct Case { Line other; Vector3 crossing; };
    // For y = 2x + 1, the line x = 3 gives y = 7, and y = 2 gives x = 0.5. The parallel case is
    // expected to return the origin, not a point at infinity.
    const Case cases[] = {
        {Line(1, -2, -3), Vector3(0, 0, 0)}, // y = 2x + 3: parallel
        {Line(0, 1, -3), Vector3(3, 7, 0)},  // x = 3
        {Line(1, 0, -2), Vector3(0.5f, 2, 0)}, // y = 2
    };
    for (const Case& c : cases) {
        const Vector3 p = a.getIntersection(c.other);
        EXPECT_NEAR(p.x(), c.crossing.x(), 1e-5) << c.other;
        EXPECT_NEAR(p.y(), c.crossing.y(), 1e-5) << c.other;
        EXPECT_EQ(p.z(), 0.0f);
    }
    // Two horizontal lines have b = 0: still parallel, no NaN.
    EXPECT_EQ(Line(1, 0, -2).getIntersection(Line(1, 0, 5)), Vector3(0, 0, 0));
}

TEST(LineTest, ClosestPointDistanceAndInBetween)
{
    const Line diagonal(1, -1, 0); // y = x
    const Vector3 foot = diagonal.getPointOnLineClosestTo(Vector3(2, 0, 0));
    EXPECT_NEAR(foot.x(), 1, 1e-5);
    EXPECT_NEAR(foot.y(), 1, 1e-5);
    EXPECT_NEAR(diagonal.getDistanceWithPoint(Vector3(2, 0, 0)), std::sqrt(2.0f), 1e-5);

    const Line axis(1, 0, 0); // y = 0
    Vector3 p(1, 5, 0);
    // The foot of (1, 5) on y = 0 is (1, 0), which lies between the two ends, and isInBetween
    // writes that foot back into p. The foot of q, (3, 0), lies outside the segment.
    EXPECT_TRUE(axis.isInBetween(p, Vector3(0, 0, 0), Vector3(2, 0, 0)));
    EXPECT_EQ(p, Vector3(1, 0, 0)); // replaced by the foot point
    Vector3 q(3, 1, 0);
    EXPECT_FALSE(axis.isInBetween(q, Vector3(0, 0, 0), Vector3(2, 0, 0)));
}

TEST(LineTest, CircleIntersectionCounts)
{
    const Circle unit(Vector3(0, 0, 0), 1);
    struct Case { Line line; int n; Vector3 p1, p2; };
    const Case cases[] = {
        {Line(0, 1, 0), 2, Vector3(0, 1, 0), Vector3(0, -1, 0)},   // vertical x = 0
        {Line(1, 0, -1), 1, Vector3(0, 1, 0), Vector3()},          // tangent y = 1
        {Line(1, 0, -2), 0, Vector3(), Vector3()},                 // y = 2 misses
        {Line(1, -1, 0), 2, Vector3(0.7071068f, 0.7071068f, 0), Vector3(-0.7071068f, -0.7071068f, 0)},
    };
    for (const Case& c : cases) {
        Vector3 p1, p2;
        ASSERT_EQ(c.line.getCircleIntersectionPoints(unit, &p1, &p2), c.n) << c.line;
        if (c.n >= 1) {
            EXPECT_NEAR(p1.x(), c.p1.x(), 1e-3);
            EXPECT_NEAR(p1.y(), c.p1.y(), 1e-3);
        }
        if (c.n == 2) {
            EXPECT_NEAR(p2.x(), c.p2.x(), 1e-5);
            EXPECT_NEAR(p2.y(), c.p2.y(), 1e-5);
        }
    }
}

TEST(RectTest, CornersInsideAndShow)
{
    const Rect r(Vector3(0, 0, 0), Vector3(2, 3, 0));
    // The expected corners swap the x values of the two given points: "left top" takes x from the
    // second point and y from the first.
    EXPECT_EQ(r.getPosLeftTop(), Vector3(2, 0, 0));
    EXPECT_EQ(r.getPosRightBottom(), Vector3(0, 3, 0));
    EXPECT_TRUE(r.isInside(Vector3(1, 1, 0)));
    EXPECT_FALSE(r.isInside(Vector3(3, 1, 0)));
    // Points on the border are not counted as inside.
    EXPECT_FALSE(r.isInside(Vector3(0, 1, 0))); // on the border
    EXPECT_EQ(Shown(r), "rect(( 2, 0, 0 ) ( 0, 3, 0 ))");
}

TEST(RectTest, IsIntersect)
{
    const Rect square(Vector3(-1, -1, 0), Vector3(1, 1, 0));
    struct Case { const char* what; Line line; bool meets; };
    const Case cases[] = {
        {"horizontal through", Line(1, 0, 0), true},
        {"slanted through", Line(1, -0.5f, 0), true},
        {"vertical through", Line(0, 1, -0.5f), true},
        // Parallel to two sides: their "crossing" (0, 0, 0) must not count.
        {"horizontal above", Line(1, 0, -5), false},
        {"vertical beside", Line(0, 1, -5), false},
        {"slanted past", Line(1, -1, -5), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(square.isIntersect(c.line), c.meets) << c.what;
}

TEST(PlaneTest, InsideAndShow)
{
    const Plane p(Vector3(0, 0, 1), Vector3(3, 4, 2));
    // With normal (0, 0, 1) through (3, 4, 2), delta satisfies n·p + delta = 0, so 2 + delta = 0
    // gives -2. The point (5, 5, 2) lies on the plane, and (0, 0, 1) does not.
    EXPECT_EQ(p.getPlaneDelta(), -2.0f);
    EXPECT_TRUE(p.isInside(Vector3(5, 5, 2)));
    EXPECT_FALSE(p.isInside(Vector3(0, 0, 1)));
    EXPECT_EQ(Shown(p), "plane( norm(( 0, 0, 1 )), delta: -2)");
}
