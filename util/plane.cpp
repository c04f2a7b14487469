/*
 * Builds a plane from its normal and one point, and tests points against it exactly.
 */
#include "util/plane.h"

namespace {
float dot(const Vector3& a, const Vector3& b)
{
    return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}
} // namespace

void Plane::setPlane(const Vector3& normal, const Vector3& point)
{
    m_normal = normal;
    // For normal (0,0,1) through (0,0,2), delta is -2, so the points with z = 2 satisfy the
    // equation.
    m_delta = -dot(normal, point);
}

// Exact float equality, so a point counts only when the dot product equals -delta exactly.
bool Plane::isInside(const Vector3& p) const { return dot(m_normal, p) == -m_delta; }

void Plane::show(std::ostream& os) const
{
    os << "plane( norm(" << m_normal << "), delta: " << m_delta << ")";
}
