/*
 * Declares a plane as a normal vector plus the offset delta. The plane can be set from a normal
 * and a point, or field by field.
 */
#ifndef UTIL_PLANE_H
#define UTIL_PLANE_H

#include <iostream>

#include "util/Geometry.h"

// The points p with normal . p = -delta.
class Plane
{
public:
    Vector3 m_normal;
    // Setting the normal alone does not update delta; only setPlane derives delta from a point.
    float m_delta = 0;

    Plane() = default;
    Plane(const Vector3& normal, const Vector3& point) { setPlane(normal, point); }

    void setPlane(const Vector3& normal, const Vector3& point);
    void setPlaneNormal(const Vector3& normal) { m_normal = normal; }
    Vector3 getPlaneNormal() const { return m_normal; }
    void setPlaneDelta(float delta) { m_delta = delta; }
    float getPlaneDelta() const { return m_delta; }

    bool isInside(const Vector3& p) const;
    void show(std::ostream& os = std::cout) const;
};

#endif
