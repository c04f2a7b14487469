/*
 * Declares a straight line in the x-y plane as the coefficients of a*y + b*x + c = 0. It can be
 * built from two points or from a position and heading, and it answers crossing, projection and
 * circle queries.
 */
#ifndef UTIL_LINE_H
#define UTIL_LINE_H

#include <iostream>

#include "util/Geometry.h"

class Circle;

// The line a*y + b*x + c = 0.
class Line
{
public:
    // 0 marks a vertical line. getYGivenX and show treat it as a separate case.
    float m_a = 0;
    float m_b = 0;
    float m_c = 0;

    Line() = default;
    // Stores the coefficients as given, with no scaling, so equal lines can have different
    // coefficients.
    Line(float a, float b, float c) : m_a(a), m_b(b), m_c(c) {}

    float getACoefficient() const { return m_a; }
    float getBCoefficient() const { return m_b; }
    float getCCoefficient() const { return m_c; }

    static Line makeLineFromTwoPoints(const Vector3& p1, const Vector3& p2);
    static Line makeLineFromPositionAndAngle(const Vector3& p, float angle);

    float getYGivenX(float x) const;
    float getXGivenY(float y) const;
    bool isParallelTo(const Line& other) const;
    Vector3 getIntersection(const Line& other) const;
    Line getTangentLine(const Vector3& p) const;
    Vector3 getPointOnLineClosestTo(const Vector3& p) const;
    float getDistanceWithPoint(const Vector3& p) const;
    bool isInBetween(Vector3& p, const Vector3& p1, const Vector3& p2) const;
    int getCircleIntersectionPoints(const Circle& circle, Vector3* p1, Vector3* p2) const;
    void show(std::ostream& os = std::cout) const;
};

std::ostream& operator<<(std::ostream& os, const Line& l);

#endif
