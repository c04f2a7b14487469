/*
 * Declares a circle in the x-y plane, given by centre and radius, with perimeter, area and point
 * tests and intersection queries against another circle.
 */
#ifndef UTIL_CIRCLE_H
#define UTIL_CIRCLE_H

#include <iostream>

#include "util/Geometry.h"

class Circle
{
public:
    /* Until the constructor or setCircle places it, a circle sits at (-1000, -1000, -1000) with
       radius 0. */
    Vector3 m_posCenter = Vector3(-1000, -1000, -1000);
    /* Kept at 0 or above, because setRadius stores 0 for any radius that is not positive. */
    float m_radius = 0;

    Circle() = default;
    Circle(const Vector3& center, float radius);

    bool setCircle(const Vector3& center, float radius);
    void setCenter(const Vector3& center) { m_posCenter = center; }
    Vector3 getCenter() const { return m_posCenter; }
    bool setRadius(float radius);
    float getRadius() const { return m_radius; }

    float getCircumference() const;
    float getArea() const;
    float getVolume() const;
    bool isInside(Vector3 p, bool flat) const;
    int getCircleIntersectionPoints(const Circle& other, Vector3* p1, Vector3* p2) const;
    float getIntersectionArea(const Circle& other, bool flat) const;
    void show(std::ostream& os = std::cout) const;
};

#endif
