/*
 * Implements the Vector3 arithmetic declared in the header, plus free helpers that work in
 * degrees. Angles pass through Deg2Rad and Rad2Deg around the standard math functions, using
 * double-precision pi. rotate and the frame conversions rebuild a vector from polar form through
 * getVector3FromPolar, so they depend on getDirection, getPhi and normalizeAngle all working in
 * degrees.
 */
#include "util/Geometry.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {
const double kPi = 3.141592653589793;
}

float Vector3::mod() const { return std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z); }

// Returns the squared norm, with no square root; mod gives the length itself.
float Vector3::length() const { return m_x * m_x + m_y * m_y + m_z * m_z; }

float Vector3::getDistanceTo(const Vector3& w) const { return (*this - w).mod(); }

Vector3 Vector3::setMod(float m)
{
    // Vectors shorter than 0.0001 are left unchanged, so normalize of a zero vector returns zero
    // instead of dividing by it.
    float len = mod();
    if (len > 0.0001f)
        *this = *this * (m / len);
    return *this;
}

Vector3 Vector3::normalize() { return setMod(1); }

Vector3 Vector3::normalizeCalculation() const
{
    // Scales by the approximation from invSqrt, so the result is only close to unit length.
    return *this * invSqrt(m_x * m_x + m_y * m_y + m_z * m_z);
}

float Vector3::invSqrt(float f)
{
    float half = 0.5f * f;
    std::uint32_t bits;
    // Copies the float's bits into an integer with memcpy, forms a first estimate from them, then
    // refines it with one Newton step y(1.5 − f/2·y²); the result approximates 1/sqrt(f) rather
    // than matching it exactly.
    std::memcpy(&bits, &f, sizeof bits);
    bits = 0x5f3759dfu - (bits >> 1);
    float y;
    std::memcpy(&y, &bits, sizeof y);
    return y * (1.5f - half * y * y);
}

Vector3 Vector3::crossProduct(const Vector3& w) const
{
    return Vector3(m_y * w.m_z - w.m_y * m_z, m_z * w.m_x - w.m_z * m_x, m_x * w.m_y - w.m_x * m_y);
}

float Vector3::getCosAngX() const { return m_x / std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z); }
float Vector3::getCosAngY() const { return m_y / std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z); }
float Vector3::getCosAngZ() const { return m_z / std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z); }
// getDirection and getTheta compute the same azimuth in degrees.
float Vector3::getDirection() const { return atan2Deg(m_y, m_x); }
float Vector3::getTheta() const { return atan2Deg(m_y, m_x); }
// Elevation above the x-y plane, in degrees.
float Vector3::getPhi() const { return atan2Deg(m_z, std::sqrt(m_x * m_x + m_y * m_y)); }

// Turns the vector about the z axis by rebuilding it from polar form with the same length and
// elevation; it changes *this and also returns the new value. For example, (1, 0, 0) rotated by 90
// becomes about (0, 1, 0).
Vector3 Vector3::rotate(float angle)
{
    *this = getVector3FromPolar(mod(), normalizeAngle(getDirection() + angle), getPhi());
    return *this;
}

// Subtracts the origin first and then turns by -angle; relativeToGlobal undoes this by turning
// first and adding after, so the order of the two steps matters.
Vector3 Vector3::globalToRelative(const Vector3& origin, float angle)
{
    *this -= origin;
    return rotate(-angle);
}

Vector3 Vector3::relativeToGlobal(const Vector3& origin, float angle)
{
    rotate(angle);
    *this += origin;
    return *this;
}

Vector3 Vector3::getVector3OnLineFraction(const Vector3& w, float f) const
{
    // f = 0 gives this point and f = 1 gives w; f = 0.25 lies a quarter of the way towards w.
    return w * f + *this * (1 - f);
}

// theta is the azimuth and phi the elevation, both in degrees.
Vector3 Vector3::getVector3FromPolar(float r, float theta, float phi)
{
    return Vector3(r * cosDeg(phi) * cosDeg(theta), r * cosDeg(phi) * sinDeg(theta), r * sinDeg(phi));
}

float Vector3::normalizeAngle(float a)
{
    if (!std::isfinite(a))
        return a; // a loop on infinity would never end
    // Maps into [-180, 180] with both ends kept: 180 and -180 come back as they are, and 540
    // becomes 180.
    while (a > 180)
        a -= 360;
    while (a < -180)
        a += 360;
    return a;
}

void Vector3::show() const { std::cout << *this << std::endl; }

std::string Vector3::str() const
{
    char buf[128];
    std::snprintf(buf, sizeof buf, "( %f, %f, %f )", m_x, m_y, m_z);
    return buf;
}

std::ostream& operator<<(std::ostream& os, Vector3 v)
{
    return os << "( " << v.x() << ", " << v.y() << ", " << v.z() << " )";
}

// Multiplies in float before dividing by the double pi.
float Rad2Deg(float x) { return static_cast<float>(static_cast<float>(x * 180.0f) / kPi); }
float Deg2Rad(float x) { return static_cast<float>(x * kPi / 180.0); }
float cosDeg(float x) { return static_cast<float>(std::cos(static_cast<double>(Deg2Rad(x)))); }
float sinDeg(float x) { return static_cast<float>(std::sin(static_cast<double>(Deg2Rad(x)))); }
float tanDeg(float x) { return static_cast<float>(std::tan(static_cast<double>(Deg2Rad(x)))); }
float atanDeg(float x) { return Rad2Deg(static_cast<float>(std::atan(static_cast<double>(x)))); }

float atan2Deg(float y, float x)
{
    // When both parts are within 0.0001 of zero there is no direction, and 0 is returned instead.
    if (std::fabs(y) < 0.0001f && std::fabs(x) < 0.0001f)
        return 0;
    return Rad2Deg(static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x))));
}

float asinDeg(float x)
{
    // Inputs at or beyond ±1 are clamped to ±90 rather than passed to asin.
    if (x >= 1)
        return 90;
    if (x <= -1)
        return -90;
    return Rad2Deg(static_cast<float>(std::asin(static_cast<double>(x))));
}

float acosDeg(float x)
{
    // Inputs at or beyond ±1 are clamped to 0 and 180 rather than passed to acos.
    if (x >= 1)
        return 0;
    if (x <= -1)
        return 180;
    return Rad2Deg(static_cast<float>(std::acos(static_cast<double>(x))));
}

bool isAngInInterval(float ang, float min, float max)
{
    // Negative values are moved by 360 into [0, 360). When max > min after the shift, the interval
    // is open; otherwise it wraps through 0 and includes its ends. For example, min -10 and max 10
    // become 350 and 10, so ang 5 counts as inside.
    if (ang < 0)
        ang += 360;
    if (min < 0)
        min += 360;
    if (max < 0)
        max += 360;
    if (max > min)
        return min < ang && ang < max;
    return ang <= max || ang >= min;
}

float getBisectorTwoAngles(float a, float b)
{
    // Averages the two unit directions, so 170 and -170 give ±180, not 0. Two opposite angles
    // average to the zero vector, which atan2Deg turns into 0.
    return Vector3::normalizeAngle(atan2Deg((sinDeg(a) + sinDeg(b)) / 2, (cosDeg(a) + cosDeg(b)) / 2));
}

float sign(float x) { return x > 0 ? 1.0f : -1.0f; }
float max(float a, float b) { return a > b ? a : b; }
float min(float a, float b) { return a < b ? a : b; }
float sqr(float x) { return x * x; }

// Each out[i] is the dot product of row i of m with in.
void Matrix(float m[4][4], float in[4], float out[4])
{
    for (int i = 0; i < 4; ++i) {
        out[i] = 0;
        for (int j = 0; j < 4; ++j)
            out[i] += m[i][j] * in[j];
    }
}
