#ifndef MOTION_TWOLINKLEG_H
#define MOTION_TWOLINKLEG_H

#include <cmath>

// Planar two-link leg: the hip-pitch angle q1 and the knee-line angle q2 (radians;
// the knee bends by q2, the ankle by q2 - q1) that put the foot x forward of and z
// below the hip. s, the sine of the shank's angle, is the larger root of the
// quadratic the two link lengths give. False where no pose exists: a foot at the
// hip, or out of reach (no real root, or a sine beyond 1). A foot at hip height
// has a zero discriminant that rounding may push just below 0; that counts as 0.
template <typename T>
bool TwoLinkLeg(T x, T z, T thigh, T shank, T& q1, T& q2)
{
    const T r2 = x * x + z * z;
    const T K = r2 + shank * shank - thigh * thigh;
    const T A = 4 * shank * shank * r2;
    const T B = 4 * shank * K * x;
    const T C = K * K - 4 * shank * shank * z * z;
    T discriminant = B * B - 4 * A * C;
    if (!(A > 0) || !(discriminant >= T(-1e-5) * (B * B + std::fabs(4 * A * C))))
        return false;
    discriminant = std::fmax(discriminant, T(0));
    const T s = (-B + std::sqrt(discriminant)) / (2 * A);
    const T t = (x + shank * s) / thigh;
    if (!(std::fabs(s) <= 1) || !(std::fabs(t) <= 1))
        return false;
    q1 = std::asin(t);
    q2 = q1 + std::asin(s);
    return true;
}

#endif
