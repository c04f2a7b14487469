#include "util/circle.h"

#include <cmath>

namespace {
const float kPi = 3.14159265358979f;

// Distance in the x-y plane; the shapes ignore z.
float planarDistance(const Vector3& a, const Vector3& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Area of the circle segment cut off by a chord at signed distance s from the
// centre (positive towards the other circle); half-chord length h.
float segmentArea(float r, float s, float h)
{
    float c = s / r;
    if (c > 1) c = 1;
    if (c < -1) c = -1;
    return r * r * std::acos(c) - s * h;
}
} // namespace

Circle::Circle(const Vector3& center, float radius) { setCircle(center, radius); }

bool Circle::setCircle(const Vector3& center, float radius)
{
    setCenter(center);
    return setRadius(radius);
}

bool Circle::setRadius(float radius)
{
    if (radius > 0) {
        m_radius = radius;
        return true;
    }
    m_radius = 0;
    return false;
}

float Circle::getCircumference() const { return 2 * kPi * m_radius; }
float Circle::getArea() const { return kPi * m_radius * m_radius; }
float Circle::getVolume() const { return 4.0f / 3.0f * kPi * m_radius * m_radius * m_radius; }

bool Circle::isInside(Vector3 p, bool flat) const
{
    if (flat)
        p.z(m_posCenter.z());
    return m_posCenter.getDistanceTo(p) < m_radius;
}

int Circle::getCircleIntersectionPoints(const Circle& other, Vector3* p1, Vector3* p2) const
{
    const Vector3 c1 = m_posCenter;
    const Vector3 c2 = other.m_posCenter;
    const float d = planarDistance(c1, c2);
    // Concentric circles meet nowhere (or everywhere): no single points to report.
    if (d <= 0)
        return 0;
    const float r1 = m_radius;
    const float r2 = other.m_radius;
    const float a = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    const float hh = r1 * r1 - a * a;
    if (hh < 0)
        return 0;
    const float h = std::sqrt(hh);
    const float ux = (c2.x() - c1.x()) / d;
    const float uy = (c2.y() - c1.y()) / d;
    const float fx = c1.x() + a * ux;
    const float fy = c1.y() + a * uy;
    *p1 = Vector3(fx - h * uy, fy + h * ux, c1.z());
    *p2 = Vector3(fx + h * uy, fy - h * ux, c1.z());
    return hh == 0 ? 1 : 2;
}

float Circle::getIntersectionArea(const Circle& other, bool flat) const
{
    if (flat && m_posCenter.z() != other.m_posCenter.z())
        return 0;
    const float r1 = m_radius;
    const float r2 = other.m_radius;
    const float d = planarDistance(m_posCenter, other.m_posCenter);
    if (d > r1 + r2)
        return 0;
    if (d <= std::fabs(r2 - r1)) {
        const float r = std::fmin(r1, r2);
        return kPi * r * r;
    }
    Vector3 p1, p2;
    getCircleIntersectionPoints(other, &p1, &p2);
    const Vector3 m = (p1 + p2) / 2.0f;
    const float h = planarDistance(p1, m);
    // Signed chord distances: a centre beyond the chord contributes the larger segment.
    const float s1 = (d * d + r1 * r1 - r2 * r2) / (2 * d);
    const float s2 = d - s1;
    return segmentArea(r1, s1, h) + segmentArea(r2, s2, h);
}

void Circle::show(std::ostream& os) const
{
    os << "c:" << m_posCenter << ", r:" << m_radius;
}
