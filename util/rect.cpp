/*
 * Builds an axis-aligned rectangle in the x-y plane. It tests points against it strictly and tests
 * whether a line crosses any of its four sides.
 */
#include "util/rect.h"

#include <cmath>

#include "util/line.h"

void Rect::setRectanglePoints(const Vector3& p1, const Vector3& p2)
{
    // Normalises any two opposite corners and drops z. (1,5) and (3,2) give left-top (3,2) and
    // right-bottom (1,5).
    m_posLeftTop = Vector3(std::fmax(p1.x(), p2.x()), std::fmin(p1.y(), p2.y()), 0);
    m_posRightBottom = Vector3(std::fmin(p1.x(), p2.x()), std::fmax(p1.y(), p2.y()), 0);
}

bool Rect::isInside(const Vector3& p) const
{
    // Strict comparisons, so points on the border are outside.
    return m_posRightBottom.x() < p.x() && p.x() < m_posLeftTop.x()
        && m_posLeftTop.y() < p.y() && p.y() < m_posRightBottom.y();
}

bool Rect::isIntersect(const Line& line) const
{
    const Vector3 lt = m_posLeftTop;
    const Vector3 rb = m_posRightBottom;
    // Corners in order lt, (lt.x, rb.y), rb, (rb.x, lt.y), so each consecutive pair, wrapping at
    // 4, forms one side.
    const Vector3 corners[4] = {
        lt, Vector3(lt.x(), rb.y(), 0), rb, Vector3(rb.x(), lt.y(), 0)};
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = corners[i];
        const Vector3& b = corners[(i + 1) % 4];
        const Line side = Line::makeLineFromTwoPoints(a, b);
        // A line parallel to a side never crosses it.
        if (line.isParallelTo(side))
            continue;
        const Vector3 p = line.getIntersection(side);
        // On a vertical side the x range is empty, so only inY can hold; on a horizontal side only
        // inX can hold. Crossings exactly at a corner are excluded.
        const bool inX = p.x() > std::fmin(a.x(), b.x()) && p.x() < std::fmax(a.x(), b.x());
        const bool inY = p.y() > std::fmin(a.y(), b.y()) && p.y() < std::fmax(a.y(), b.y());
        if (inX || inY)
            return true;
    }
    return false;
}

void Rect::show(std::ostream& os) const
{
    os << "rect(" << m_posLeftTop << " " << m_posRightBottom << ")";
}
