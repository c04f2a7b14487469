/*
 * Declares an axis-aligned rectangle held as two opposite corners, with point-inside and
 * line-crossing tests.
 */
#ifndef UTIL_RECT_H
#define UTIL_RECT_H

#include <iostream>

#include "util/Geometry.h"

class Line;

// Axis-aligned rectangle: left-top has the larger x and the smaller y.
class Rect
{
public:
    // setRectanglePoints keeps left-top at the larger x and smaller y. The plain setters store
    // points unchanged and do not keep that order.
    Vector3 m_posLeftTop;
    Vector3 m_posRightBottom;

    Rect() = default;
    Rect(const Vector3& p1, const Vector3& p2) { setRectanglePoints(p1, p2); }

    void setRectanglePoints(const Vector3& p1, const Vector3& p2);
    void setPosLeftTop(const Vector3& p) { m_posLeftTop = p; }
    Vector3 getPosLeftTop() const { return m_posLeftTop; }
    void setPosRightBottom(const Vector3& p) { m_posRightBottom = p; }
    Vector3 getPosRightBottom() const { return m_posRightBottom; }

    bool isInside(const Vector3& p) const;
    bool isIntersect(const Line& line) const;
    void show(std::ostream& os = std::cout) const;
};

#endif
