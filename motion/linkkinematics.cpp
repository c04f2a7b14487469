// Kinematics and dynamics of the link tree uLINK: forward kinematics and
// velocities, mass, centre of mass, momentum, zero-moment point, the
// closed-form leg inverse kinematics and the linear inverted pendulum.
#include <cmath>

#include "motion/linkhelpers.h"
#include "motion/theNewWalk.h"

namespace {

using Vector = NewWalk::Vector;
using Matrix = NewWalk::Matrix;

const float PI_F = 3.141592f;
const float HALF_PI_F = 1.570796f;
const float GRAVITY = 9.86f;

Matrix Rows(float a00, float a01, float a02, float a10, float a11, float a12,
            float a20, float a21, float a22)
{
    Matrix m(3, 3);
    m(0, 0) = a00; m(0, 1) = a01; m(0, 2) = a02;
    m(1, 0) = a10; m(1, 1) = a11; m(1, 2) = a12;
    m(2, 0) = a20; m(2, 1) = a21; m(2, 2) = a22;
    return m;
}

// Clamps an arc-sine or arc-cosine argument that rounding pushed just past +-1.
float ClampUnit(float x)
{
    if (x > 1.0f) return 1.0f;
    if (x < -1.0f) return -1.0f;
    return x;
}

// Small fixed-size helpers for the per-cycle tree sums: the subtree sums
// visit every link each cycle and need no vector temporaries.
void Apply(const Matrix& m, const Vector& v, float (&out)[3])
{
    for (std::size_t r = 0; r < 3; ++r) out[r] = m(r, 0) * v(0) + m(r, 1) * v(1) + m(r, 2) * v(2);
}

template <typename A, typename B>
void Cross(const A& a, const B& b, float (&out)[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

// mass (position + R c) over the subtree of j.
void AccumulateMC(int j, float (&sum)[3])
{
    if (!IsLink(j)) return;
    const u& link = uLINK[j];
    float r[3];
    Apply(link.rotation, link.centreOfMass, r);
    for (std::size_t i = 0; i < 3; ++i) sum[i] += link.mass * (link.position(i) + r[i]);
    AccumulateMC(link.sister, sum);
    AccumulateMC(link.child, sum);
}

// Momentum of one link: mass (v + w x R c); r receives R c.
void LinkMomentum(const u& link, float (&r)[3], float (&p)[3])
{
    Apply(link.rotation, link.centreOfMass, r);
    float spin[3];
    Cross(link.angularVelocity, r, spin);
    for (std::size_t i = 0; i < 3; ++i) p[i] = link.mass * (link.velocity(i) + spin[i]);
}

void AccumulateP(int j, float (&sum)[3])
{
    if (!IsLink(j)) return;
    const u& link = uLINK[j];
    float r[3], p[3];
    LinkMomentum(link, r, p);
    for (std::size_t i = 0; i < 3; ++i) sum[i] += p[i];
    AccumulateP(link.sister, sum);
    AccumulateP(link.child, sum);
}

// (position + R c) x P + I w over the subtree of j.
void AccumulateL(int j, float (&sum)[3])
{
    if (!IsLink(j)) return;
    const u& link = uLINK[j];
    float r[3], p[3], l[3], spin[3];
    LinkMomentum(link, r, p);
    const float c[3] = {link.position(0) + r[0], link.position(1) + r[1], link.position(2) + r[2]};
    Cross(c, p, l);
    Apply(link.inertia, link.angularVelocity, spin);
    for (std::size_t i = 0; i < 3; ++i) sum[i] += l[i] + spin[i];
    AccumulateL(link.sister, sum);
    AccumulateL(link.child, sum);
}

} // namespace

float NewWalk::norm(const Vector& a)
{
    return std::sqrt(a(0) * a(0) + a(1) * a(1) + a(2) * a(2));
}

NewWalk::Vector NewWalk::cross(const Vector& a, const Vector& b)
{
    return Vec(a(1) * b(2) - a(2) * b(1),
               a(2) * b(0) - a(0) * b(2),
               a(0) * b(1) - a(1) * b(0));
}

NewWalk::Matrix NewWalk::change(const Matrix& m)
{
    return boost::numeric::ublas::trans(m);
}

NewWalk::Matrix NewWalk::Rroll(float phi)
{
    const float c = std::cos(phi), s = std::sin(phi);
    return Rows(1, 0, 0,
                0, c, -s,
                0, s, c);
}

NewWalk::Matrix NewWalk::Rpitch(float theta)
{
    const float c = std::cos(theta), s = std::sin(theta);
    return Rows(c, 0, s,
                0, 1, 0,
                -s, 0, c);
}

float NewWalk::sign(float x)
{
    if (x > 0) return 1;
    if (x < 0) return -1;
    return 0;
}

// The angle is scaled by the axis length, so a tilted axis of length sqrt 2
// turns by sqrt 2 times the joint angle about the normalised axis.
NewWalk::Matrix NewWalk::Rodrigues(const Vector& a, float q)
{
    const float n = norm(a);
    const float th = n * q;
    const float x = a(0) / n, y = a(1) / n, z = a(2) / n;
    const float s = std::sin(th);
    const float c1 = 1.0f - std::cos(th);
    // I + W sin th + W^2 (1 - cos th), with W the skew matrix of the unit axis.
    return Rows(1 + (-y * y - z * z) * c1, -z * s + x * y * c1, y * s + x * z * c1,
                z * s + x * y * c1, 1 + (-x * x - z * z) * c1, -x * s + y * z * c1,
                -y * s + x * z * c1, x * s + y * z * c1, 1 + (-x * x - y * y) * c1);
}

void NewWalk::ForwardKinematics(int j)
{
    if (!IsLink(j)) return;
    u& link = uLINK[j];
    if (j != 1 && IsLink(link.mother)) {
        const u& mom = uLINK[link.mother];
        // noalias: the results never overlap their operands, so no temporaries are needed.
        boost::numeric::ublas::noalias(link.position) =
            boost::numeric::ublas::prod(mom.rotation, link.relativePosition) + mom.position;
        const Matrix turn = Rodrigues(link.axis, link.q);
        boost::numeric::ublas::noalias(link.rotation) = boost::numeric::ublas::prod(mom.rotation, turn);
        for (std::size_t r = 0; r < 3; ++r)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::fabs(link.rotation(r, c)) < 0.0001f) link.rotation(r, c) = 0;
    }
    ForwardKinematics(link.sister);
    ForwardKinematics(link.child);
}

void NewWalk::ForwardVelocity(int j)
{
    if (!IsLink(j)) return;
    u& link = uLINK[j];
    if (j != 1 && IsLink(link.mother)) {
        const u& mom = uLINK[link.mother];
        float arm[3], spin[3];
        Apply(mom.rotation, link.relativePosition, arm);
        Cross(mom.angularVelocity, arm, spin);
        for (std::size_t i = 0; i < 3; ++i) link.velocity(i) = mom.velocity(i) + spin[i];
        float axisTurn[3];
        Apply(link.rotation, link.axis, axisTurn);
        for (std::size_t i = 0; i < 3; ++i)
            link.angularVelocity(i) = mom.angularVelocity(i) + axisTurn[i] * link.dq;
    }
    ForwardVelocity(link.sister);
    ForwardVelocity(link.child);
}

float NewWalk::TotalMass(int j)
{
    if (!IsLink(j)) return 0;
    return uLINK[j].mass + TotalMass(uLINK[j].sister) + TotalMass(uLINK[j].child);
}

NewWalk::Vector NewWalk::calcMC(int j)
{
    float sum[3] = {0, 0, 0};
    AccumulateMC(j, sum);
    return Vec(sum[0], sum[1], sum[2]);
}

NewWalk::Vector NewWalk::calcCoM()
{
    return calcMC(1) / TotalMass(1);
}

NewWalk::Vector NewWalk::calcP(int j)
{
    float sum[3] = {0, 0, 0};
    AccumulateP(j, sum);
    return Vec(sum[0], sum[1], sum[2]);
}

NewWalk::Vector NewWalk::calcL(int j)
{
    float sum[3] = {0, 0, 0};
    AccumulateL(j, sum);
    return Vec(sum[0], sum[1], sum[2]);
}

std::pair<float, float> NewWalk::calcZMP(const Vector& c, const Vector& dP, const Vector& dL, float pz)
{
    const float mg = TotalMass(1) * GRAVITY;
    const float px = (mg * c(0) + pz * dP(0) - dL(1)) / (dP(2) + mg);
    const float py = (mg * c(1) + pz * dP(1) + dL(0)) / (dP(2) + mg);
    return std::make_pair(px, py);
}

void NewWalk::IK_leg(const u& body, float D, float A, float B, const u& foot)
{
    using boost::numeric::ublas::prod;
    using boost::numeric::ublas::trans;

    // The hip joint seen from the ankle, in the foot's frame.
    const Vector hip = body.position + prod(body.rotation, Vec(0, D, 0)) - foot.position;
    const Vector r = prod(trans(foot.rotation), hip);
    const float C = norm(r);

    const float c5 = (C * C - A * A - B * B) / (2.0f * A * B);
    float q5;
    if (c5 >= 1)
        q5 = 0; // out of reach: straight leg
    else if (c5 <= -1)
        q5 = PI_F; // closer than the shank allows: fully bent
    else
        q5 = std::acos(ClampUnit(c5));
    // A zero leg length leaves no triangle: its limit is an unturned ankle.
    const float q6a = C > 0 ? std::asin(ClampUnit((A / C) * std::sin(PI_F - q5))) : 0.0f;

    float q7 = std::atan2(r(1), r(2));
    if (q7 > HALF_PI_F)
        q7 -= PI_F;
    else if (q7 < -HALF_PI_F)
        q7 += PI_F;
    const float q6 = -std::atan2(r(0), sign(r(2)) * std::sqrt(r(1) * r(1) + r(2) * r(2))) - q6a;

    const Matrix bodyToFoot = prod(trans(body.rotation), foot.rotation);
    const Matrix rolled = prod(bodyToFoot, Rroll(-q7));
    const Matrix M = prod(rolled, Rpitch(-q6 - q5));
    const float q2 = std::atan2(-M(0, 1), M(1, 1));
    const float q3 = std::atan2(M(2, 1), -M(0, 1) * std::sin(q2) + M(1, 1) * std::cos(q2));
    const float q4 = std::atan2(-M(2, 0), M(2, 2));

    int first;
    if (foot.name == "Rfoot")
        first = 2;
    else if (foot.name == "Lfoot")
        first = 8;
    else
        return;
    uLINK[first].q = q2;
    uLINK[first + 1].q = q3;
    uLINK[first + 2].q = q4;
    uLINK[first + 3].q = q5;
    uLINK[first + 4].q = q6;
    uLINK[first + 5].q = q7;
}

std::pair<float, float> NewWalk::LIPMmy(float t, float p, float x0, float Tc, float u0)
{
    const double h = static_cast<double>(t) / Tc;
    const double ch = std::cosh(h), sh = std::sinh(h);
    const double dx = static_cast<double>(x0) - p;
    const double x = dx * ch + static_cast<double>(Tc) * u0 * sh + p;
    const double v = dx / Tc * sh + u0 * ch;
    return std::make_pair(static_cast<float>(x), static_cast<float>(v));
}
