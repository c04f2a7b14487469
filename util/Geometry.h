/*
 * Declares Vector3, a plain three-float value type with per-component arithmetic, comparisons and
 * axis tests, along with the degree-based free functions implemented in Geometry.cpp. Scalar and
 * vector operators act on each component separately. The rotation and frame methods change the
 * object they are called on and also return a copy. Angles are in degrees throughout, and
 * normalizeAngle keeps them in [-180, 180].
 */
#ifndef UTIL_GEOMETRY_H
#define UTIL_GEOMETRY_H

#include <ostream>
#include <string>

// Shared value type for positions (metres) and beam poses (x, y, facing in degrees).
class Vector3
{
public:
    // The components are public so callers can set them directly; all three start at zero.
    float m_x = 0;
    float m_y = 0;
    float m_z = 0;

    Vector3() = default;
    Vector3(float x, float y, float z) : m_x(x), m_y(y), m_z(z) {}
    Vector3(const Vector3&) = default;
    Vector3& operator=(const Vector3&) = default;
    ~Vector3() {}

    float x() const { return m_x; }
    float y() const { return m_y; }
    float z() const { return m_z; }
    void x(float v) { m_x = v; }
    void y(float v) { m_y = v; }
    void z(float v) { m_z = v; }

    Vector3 operator-() const { return Vector3(-m_x, -m_y, -m_z); }
    Vector3 operator+(const Vector3& w) const { return Vector3(m_x + w.m_x, m_y + w.m_y, m_z + w.m_z); }
    Vector3 operator-(const Vector3& w) const { return Vector3(m_x - w.m_x, m_y - w.m_y, m_z - w.m_z); }
    // Vector-by-vector * and / work per component and are neither dot nor cross products;
    // crossProduct gives the cross product.
    Vector3 operator*(const Vector3& w) const { return Vector3(m_x * w.m_x, m_y * w.m_y, m_z * w.m_z); }
    Vector3 operator/(const Vector3& w) const { return Vector3(m_x / w.m_x, m_y / w.m_y, m_z / w.m_z); }
    Vector3 operator+(const float& s) const { return Vector3(m_x + s, m_y + s, m_z + s); }
    Vector3 operator-(const float& s) const { return Vector3(m_x - s, m_y - s, m_z - s); }
    Vector3 operator*(const float& s) const { return Vector3(m_x * s, m_y * s, m_z * s); }
    Vector3 operator/(const float& s) const { return Vector3(m_x / s, m_y / s, m_z / s); }
    // Sets all three components to the scalar.
    Vector3& operator=(const float& s) { m_x = m_y = m_z = s; return *this; }
    Vector3& operator+=(const Vector3& w) { m_x += w.m_x; m_y += w.m_y; m_z += w.m_z; return *this; }
    Vector3& operator-=(const Vector3& w) { m_x -= w.m_x; m_y -= w.m_y; m_z -= w.m_z; return *this; }
    Vector3& operator*=(const Vector3& w) { m_x *= w.m_x; m_y *= w.m_y; m_z *= w.m_z; return *this; }
    Vector3& operator/=(const Vector3& w) { m_x /= w.m_x; m_y /= w.m_y; m_z /= w.m_z; return *this; }
    Vector3& operator+=(const float& s) { m_x += s; m_y += s; m_z += s; return *this; }
    Vector3& operator-=(const float& s) { m_x -= s; m_y -= s; m_z -= s; return *this; }
    Vector3& operator*=(const float& s) { m_x *= s; m_y *= s; m_z *= s; return *this; }
    Vector3& operator/=(const float& s) { m_x /= s; m_y /= s; m_z /= s; return *this; }
    // Exact float comparison with no tolerance, so values reached by different arithmetic paths
    // may compare unequal.
    bool operator==(const Vector3& w) const { return m_x == w.m_x && m_y == w.m_y && m_z == w.m_z; }
    bool operator!=(const Vector3& w) const { return !(*this == w); }
    // True only when every component equals the scalar.
    bool operator==(const float& s) const { return m_x == s && m_y == s && m_z == s; }
    bool operator!=(const float& s) const { return !(*this == s); }

    float mod() const;
    float length() const;
    float getDistanceTo(const Vector3& w) const;
    Vector3 setMod(float m);
    Vector3 normalize();
    Vector3 normalizeCalculation() const;
    static float invSqrt(float f);
    Vector3 crossProduct(const Vector3& w) const;
    float getCosAngX() const;
    float getCosAngY() const;
    float getCosAngZ() const;
    float getDirection() const;
    float getTheta() const;
    float getPhi() const;

    // Each axis test compares a single component: front and behind use x, left and right use y, up
    // and down use z. isLeftOf is true for a smaller y.
    bool isInFrontOf(const Vector3& w) const { return m_x > w.m_x; }
    bool isInFrontOf(const float& s) const { return m_x > s; }
    bool isBehindOf(const Vector3& w) const { return m_x < w.m_x; }
    bool isBehindOf(const float& s) const { return m_x < s; }
    bool isLeftOf(const Vector3& w) const { return m_y < w.m_y; }
    bool isLeftOf(const float& s) const { return m_y < s; }
    bool isRightOf(const Vector3& w) const { return m_y > w.m_y; }
    bool isRightOf(const float& s) const { return m_y > s; }
    bool isUpOf(const Vector3& w) const { return m_z > w.m_z; }
    bool isUpOf(const float& s) const { return m_z > s; }
    bool isDownOf(const Vector3& w) const { return m_z < w.m_z; }
    bool isDownOf(const float& s) const { return m_z < s; }
    // Both bounds are strict and expected in the order a < b; when a ≥ b, no value passes.
    bool isBetweenX(const Vector3& a, const Vector3& b) const { return m_x > a.m_x && m_x < b.m_x; }
    bool isBetweenX(const float& a, const float& b) const { return m_x > a && m_x < b; }
    bool isBetweenY(const Vector3& a, const Vector3& b) const { return m_y > a.m_y && m_y < b.m_y; }
    bool isBetweenY(const float& a, const float& b) const { return m_y > a && m_y < b; }
    bool isBetweenZ(const Vector3& a, const Vector3& b) const { return m_z > a.m_z && m_z < b.m_z; }
    bool isBetweenZ(const float& a, const float& b) const { return m_z > a && m_z < b; }

    // These three change *this and return the new value; use a copy to keep the original.
    Vector3 rotate(float angle);
    Vector3 globalToRelative(const Vector3& origin, float angle);
    Vector3 relativeToGlobal(const Vector3& origin, float angle);
    Vector3 getVector3OnLineFraction(const Vector3& w, float f) const;
    static Vector3 getVector3FromPolar(float r, float theta, float phi);
    // The result range is [-180, 180] with both ends kept; a non-finite input is returned
    // unchanged.
    static float normalizeAngle(float a);
    void setVector3(float x, float y, float z) { m_x = x; m_y = y; m_z = z; }
    void show() const;
    std::string str() const;
};

std::ostream& operator<<(std::ostream& os, Vector3 v);

// Degree helpers; these use full double-precision pi (the motion code keeps its own constants).
float Rad2Deg(float x);
float Deg2Rad(float x);
float cosDeg(float x);
float sinDeg(float x);
float tanDeg(float x);
float atanDeg(float x);
float atan2Deg(float y, float x);
float asinDeg(float x);
float acosDeg(float x);
// When max is not above min after both are moved into [0, 360), the interval is taken to wrap
// through 0.
bool isAngInInterval(float ang, float min, float max);
float getBisectorTwoAngles(float a, float b);
// Returns -1 for zero.
float sign(float x);
float max(float a, float b);
float min(float a, float b);
float sqr(float x);
// out is zeroed row by row while in is still being read, so the two must be separate arrays.
void Matrix(float m[4][4], float in[4], float out[4]);

#endif
