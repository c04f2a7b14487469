/*
 * Implements the line a*y + b*x + c = 0 in the x-y plane. Builders normalise non-vertical lines to
 * a = 1. getIntersection is the base of the projection, distance and betweenness queries. Circle
 * crossings reduce to Geometry::abcFormula, and every point returned has z = 0.
 */
#include "util/line.h"

#include <cmath>

#include "util/circle.h"
#include "util/geometryseries.h"

namespace {
float planarDistance(const Vector3& a, const Vector3& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}
} // namespace

Line Line::makeLineFromTwoPoints(const Vector3& p1, const Vector3& p2)
{
    const float dx = p2.x() - p1.x();
    // Points whose x values differ by under 0.0001 give the vertical line x - p2.x = 0, with a =
    // 0.
    if (std::fabs(dx) < 0.0001f)
        return Line(0, 1, -p2.x());
    // b is minus the slope, so y = slope*x + const. For (0,0) and (2,4): b = -2 and c = -4 + 4 =
    // 0, giving y - 2x = 0.
    const float b = -(p2.y() - p1.y()) / dx;
    return Line(1, b, -p2.y() - b * p2.x());
}

Line Line::makeLineFromPositionAndAngle(const Vector3& p, float angle)
{
    // Second point one metre along the heading.
    return makeLineFromTwoPoints(p, p + Vector3::getVector3FromPolar(1, angle, 0));
}

float Line::getYGivenX(float x) const
{
    if (m_a == 0) {
        std::cerr << "(Line::yGivenX) Cannot calculate Y coordinate: ";
        show(std::cerr);
        std::cerr << std::endl;
        return 0;
    }
    // Divides by a, so a vertical line (a = 0) is reported and yields 0 rather than a y value.
    return -(m_b * x + m_c) / m_a;
}

float Line::getXGivenY(float y) const
{
    if (m_b == 0) {
        std::cerr << "(Line::xGivenY) Cannot calculate X coordinate\n";
        return 0;
    }
    return -(m_a * y + m_c) / m_b;
}

bool Line::isParallelTo(const Line& other) const
{
    // Same a/b ratio, compared without dividing (b may be 0).
    return m_a * other.m_b == other.m_a * m_b;
}

Vector3 Line::getIntersection(const Line& other) const
{
    // Parallel lines, including identical ones, give the origin instead of a crossing.
    if (isParallelTo(other))
        return Vector3(0, 0, 0);
    // Cramer's rule, with y taken as the first unknown to match the a*y + b*x order.
    const float det = m_a * other.m_b - other.m_a * m_b;
    const float y = (m_b * other.m_c - m_c * other.m_b) / det;
    const float x = (other.m_a * m_c - m_a * other.m_c) / det;
    return Vector3(x, y, 0);
}

Line Line::getTangentLine(const Vector3& p) const
{
    // Builds the line through p perpendicular to this one. The normal (b, a) becomes (-a, b), and
    // c is chosen so that p satisfies the equation.
    return Line(m_b, -m_a, m_a * p.x() - m_b * p.y());
}

Vector3 Line::getPointOnLineClosestTo(const Vector3& p) const
{
    return getIntersection(getTangentLine(p));
}

float Line::getDistanceWithPoint(const Vector3& p) const
{
    return planarDistance(p, getPointOnLineClosestTo(p));
}

bool Line::isInBetween(Vector3& p, const Vector3& p1, const Vector3& p2) const
{
    // p is overwritten with its projection onto the line, and the caller sees that point.
    p = getPointOnLineClosestTo(p);
    const float d = planarDistance(p1, p2);
    // The projection lies within the segment when it is no farther than the segment length from
    // either end. For ends (0,0) and (4,0), the point (5,0) fails because it is 5 from (0,0).
    return planarDistance(p, p1) <= d && planarDistance(p, p2) <= d;
}

int Line::getCircleIntersectionPoints(const Circle& circle, Vector3* p1, Vector3* p2) const
{
    const Vector3 c = circle.getCenter();
    const float r = circle.getRadius();
    float s1 = 0, s2 = 0;
    int n = 0;
    // A near-zero a is treated as vertical, so the solve runs in y at fixed x instead of dividing
    // by a.
    if (std::fabs(m_a) < 0.0001f) {
        // Vertical line x = -c/b: solve (y - cy)^2 = r^2 - (x - cx)^2.
        const float x = -m_c / m_b;
        const float dx = x - c.x();
        n = Geometry::abcFormula(1, -2 * c.y(), c.y() * c.y() + dx * dx - r * r, &s1, &s2);
        if (n >= 1) *p1 = Vector3(x, s1, 0);
        if (n == 2) *p2 = Vector3(x, s2, 0);
    } else {
        // y = m*x + k substituted into the circle equation.
        const float m = -m_b / m_a;
        const float k = -m_c / m_a;
        const float ky = k - c.y();
        // Substituting y = m*x + k into (x - cx)^2 + (y - cy)^2 = r^2 gives (1 + m^2)x^2 + 2(m*ky
        // - cx)x + cx^2 + ky^2 - r^2 = 0.
        n = Geometry::abcFormula(1 + m * m, 2 * (m * ky - c.x()), c.x() * c.x() + ky * ky - r * r, &s1, &s2);
        if (n >= 1) *p1 = Vector3(s1, m * s1 + k, 0);
        if (n == 2) *p2 = Vector3(s2, m * s2 + k, 0);
    }
    return n;
}

void Line::show(std::ostream& os) const
{
    if (m_a == 0) {
        os << "x = " << -m_c / m_b;
        return;
    }
    os << "y = ";
    if (m_b != 0)
        os << -m_b / m_a << "x ";
    if (m_c != 0)
        os << (m_c / m_a > 0 ? "- " : "+ ") << std::fabs(m_c / m_a);
}

std::ostream& operator<<(std::ostream& os, const Line& l)
{
    l.show(os);
    return os;
}
