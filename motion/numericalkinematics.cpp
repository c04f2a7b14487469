// Numerical kinematics over the link table uLINK: mother indices from the
// tree links, joint routes, the geometric Jacobian, an n x n inverse, pose
// errors, a damped Newton inverse kinematics that also sets joint speeds, and
// a linear inverted pendulum whose pivot moves during the step.
#include <algorithm>
#include <cmath>
#include <vector>

#include <boost/numeric/ublas/matrix.hpp>

#include "motion/linkhelpers.h"
#include "motion/theNewWalk.h"

namespace {

using Vector = NewWalk::Vector;
using Matrix = NewWalk::Matrix;

const std::size_t LEG_JOINTS = 6; // one Jacobian column per joint of a leg
const int IK_ITERATIONS = 10;
const float IK_DAMPING = 0.3f;
const float IK_TOLERANCE = 0.000001f;

// A record sized as the engine sizes its link records.
bool IsPose(const u& link)
{
    return link.position.size() == 3 && link.rotation.size1() == 3 && link.rotation.size2() == 3;
}

// Velocities of a record that was never sized count as rest.
Vector Motion(const Vector& v) { return v.size() == 3 ? v : Vec(0, 0, 0); }

} // namespace

void NewWalk::FindMother(int j)
{
    if (!IsLink(j))
        return;
    u& link = uLINK[j];
    if (j == 1)
        link.mother = 0;
    if (IsLink(link.child)) {
        uLINK[link.child].mother = j;
        FindMother(link.child);
    }
    if (IsLink(link.sister)) {
        uLINK[link.sister].mother = link.mother;
        FindMother(link.sister);
    }
}

std::vector<int> NewWalk::FindRoute(int to)
{
    // Climbs the mothers up to the body. A chain that leaves the table, or that
    // is longer than the table (a loop in the mothers), has no way up: empty.
    std::vector<int> route;
    int j = to;
    for (int depth = 0; depth < LINK_COUNT; ++depth) {
        if (!IsLink(j) || j == 1)
            return std::vector<int>();
        route.push_back(j);
        if (uLINK[j].mother == 1) {
            std::reverse(route.begin(), route.end());
            return route;
        }
        j = uLINK[j].mother;
    }
    return std::vector<int>();
}

NewWalk::Matrix NewWalk::CalcJacobian(const std::vector<int>& route)
{
    Matrix J = boost::numeric::ublas::zero_matrix<float>(6, LEG_JOINTS);
    if (route.empty() || !IsLink(route.back()))
        return J;
    const Vector& target = uLINK[route.back()].position;
    const std::size_t columns = std::min(route.size(), LEG_JOINTS);
    for (std::size_t n = 0; n < columns; ++n) {
        if (!IsLink(route[n]))
            continue;
        const u& link = uLINK[route[n]];
        const Vector a = boost::numeric::ublas::prod(link.rotation, link.axis);
        const Vector moment = cross(a, target - link.position);
        for (std::size_t r = 0; r < 3; ++r) {
            J(r, n) = moment(r);
            J(r + 3, n) = a(r);
        }
    }
    for (std::size_t r = 0; r < J.size1(); ++r)
        for (std::size_t c = 0; c < J.size2(); ++c)
            if (std::fabs(J(r, c)) < 0.001f)
                J(r, c) = 0;
    return J;
}

float NewWalk::trace(const Matrix& m)
{
    float sum = 0;
    for (std::size_t i = 0; i < std::min(m.size1(), m.size2()); ++i)
        sum += m(i, i);
    return sum;
}

NewWalk::Vector NewWalk::rot2omega(const Matrix& R)
{
    if (R.size1() < 3 || R.size2() < 3)
        return Vec(0, 0, 0);
    float el = (trace(R) - 1) / 2;
    if (std::fabs(el - 1) < 0.001f)
        return Vec(0, 0, 0);
    // Past the identity band only a matrix that is no rotation lies; it reads as no turn.
    if (el >= 1)
        return Vec(0, 0, 0);
    // Rounding can push the trace of a half turn just below -1, where arccos has no value.
    if (el < -1)
        el = -1;
    const float theta = std::acos(el);
    const float skew[3] = {R(2, 1) - R(1, 2), R(0, 2) - R(2, 0), R(1, 0) - R(0, 1)};
    if (std::fabs(el + 1) < 0.001f) {
        // Near half a turn sin(theta) vanishes and so does the skew part, so the
        // axis a is read from the symmetric part: R + R^T = 2 (el I + (1 - el) a a^T).
        const float spread = 1 - el;
        float square[3];
        for (std::size_t i = 0; i < 3; ++i)
            square[i] = std::max(0.0f, (R(i, i) - el) / spread);
        std::size_t k = 0;
        for (std::size_t i = 1; i < 3; ++i)
            if (square[i] > square[k])
                k = i;
        float axis[3];
        axis[k] = std::sqrt(square[k]); // at least sqrt(1/3): the squares add up to 1
        if (skew[k] < 0)
            axis[k] = -axis[k];
        for (std::size_t i = 0; i < 3; ++i)
            if (i != k)
                axis[i] = (R(k, i) + R(i, k)) / (2 * spread * axis[k]);
        return Vec(theta * axis[0], theta * axis[1], theta * axis[2]);
    }
    const float f = theta * 0.5f / std::sin(theta);
    return Vec(f * skew[0], f * skew[1], f * skew[2]);
}

void NewWalk::swap(float& a, float& b)
{
    const float t = a;
    a = b;
    b = t;
}

// Gauss-Jordan inversion in place with full pivoting.
NewWalk::Matrix NewWalk::DinV(Matrix M, int n)
{
    // Only the part of the matrix that exists can be inverted.
    const int size = static_cast<int>(std::min(M.size1(), M.size2()));
    if (n > size)
        n = size;
    if (n <= 0)
        return M;
    std::vector<int> pivotRow(n), pivotColumn(n);
    for (int k = 0; k < n; ++k) {
        float largest = 0;
        pivotRow[k] = pivotColumn[k] = k;
        for (int i = k; i < n; ++i)
            for (int j = k; j < n; ++j)
                if (std::fabs(M(i, j)) > largest) {
                    largest = std::fabs(M(i, j));
                    pivotRow[k] = i;
                    pivotColumn[k] = j;
                }
        if (largest + 1.0f == 1.0f) {
            // Singular: the remaining block is zero. The block is cleared where the matrix has it.
            for (std::size_t i = 0; i < std::min<std::size_t>(3, M.size1()); ++i)
                for (std::size_t j = 0; j < std::min<std::size_t>(3, M.size2()); ++j)
                    M(i, j) = 0;
            return M;
        }
        if (pivotRow[k] != k)
            for (int j = 0; j < n; ++j)
                swap(M(k, j), M(pivotRow[k], j));
        if (pivotColumn[k] != k)
            for (int i = 0; i < n; ++i)
                swap(M(i, k), M(i, pivotColumn[k]));
        M(k, k) = 1 / M(k, k);
        for (int j = 0; j < n; ++j)
            if (j != k)
                M(k, j) *= M(k, k);
        for (int i = 0; i < n; ++i)
            if (i != k)
                for (int j = 0; j < n; ++j)
                    if (j != k)
                        M(i, j) -= M(i, k) * M(k, j);
        for (int i = 0; i < n; ++i)
            if (i != k)
                M(i, k) = -M(i, k) * M(k, k);
    }
    for (int k = n - 1; k >= 0; --k) {
        if (pivotColumn[k] != k)
            for (int j = 0; j < n; ++j)
                swap(M(k, j), M(pivotColumn[k], j));
        if (pivotRow[k] != k)
            for (int i = 0; i < n; ++i)
                swap(M(i, k), M(i, pivotRow[k]));
    }
    return M;
}

NewWalk::Matrix NewWalk::CalcVWerr(const u& target, const u& now)
{
    Matrix err = boost::numeric::ublas::zero_matrix<float>(2, 3);
    // A record without a pose gives nothing to correct.
    if (!IsPose(target) || !IsPose(now))
        return err;
    const Vector position = target.position - now.position;
    const Matrix turn = boost::numeric::ublas::prod(DinV(now.rotation, 3), target.rotation);
    const Vector attitude = boost::numeric::ublas::prod(now.rotation, rot2omega(turn));
    for (std::size_t i = 0; i < 3; ++i) {
        err(0, i) = position(i);
        err(1, i) = attitude(i);
    }
    return err;
}

float NewWalk::norm2(const Matrix& e)
{
    float sum = 0;
    for (std::size_t r = 0; r < e.size1(); ++r)
        for (std::size_t c = 0; c < e.size2(); ++c)
            sum += e(r, c) * e(r, c);
    return std::sqrt(sum);
}

void NewWalk::rightDivide(const Matrix& J, const Matrix& e, float (&out)[6])
{
    for (float& x : out)
        x = 0;
    // Only a whole-leg Jacobian and a 2x3 error fit together; anything else is no step.
    if (J.size1() != 6 || J.size2() != 6 || e.size1() != 2 || e.size2() != 3)
        return;
    const Matrix inverse = DinV(J, 6);
    const float v[6] = {e(0, 0), e(0, 1), e(0, 2), e(1, 0), e(1, 1), e(1, 2)};
    for (std::size_t i = 0; i < 6; ++i)
        for (std::size_t j = 0; j < 6; ++j)
            out[i] += inverse(i, j) * v[j];
}

void NewWalk::MoveJoints(const std::vector<int>& route, const float (&dq)[6])
{
    const std::size_t joints = std::min(route.size(), LEG_JOINTS);
    for (std::size_t n = 0; n < joints; ++n)
        if (IsLink(route[n]))
            uLINK[route[n]].q += dq[n];
}

void NewWalk::InverseKinematicsAll(int to, const u& target)
{
    ForwardKinematics(1);
    const std::vector<int> route = FindRoute(to);
    // No joints lead to the link, or there is no pose to reach: nothing moves.
    if (route.empty() || !IsPose(target))
        return;

    float dq[6];
    for (int iteration = 0; iteration < IK_ITERATIONS; ++iteration) {
        const Matrix e = CalcVWerr(target, uLINK[to]);
        if (norm2(e) < IK_TOLERANCE)
            break;
        const Matrix J = CalcJacobian(route);
        rightDivide(J, e, dq);
        for (float& step : dq)
            step *= IK_DAMPING;
        MoveJoints(route, dq);
        ForwardKinematics(1);
    }

    // Joint speeds that carry the link along with the target's motion.
    const u& body = uLINK[1];
    const Vector bodySpin = Motion(body.angularVelocity);
    const Vector vd = (Motion(target.velocity) - Motion(body.velocity)) -
                      cross(bodySpin, target.position - body.position);
    const Vector wd = Motion(target.angularVelocity) - bodySpin;
    Matrix speed(2, 3);
    for (std::size_t i = 0; i < 3; ++i) {
        speed(0, i) = vd(i);
        speed(1, i) = wd(i);
    }
    rightDivide(CalcJacobian(route), speed, dq);
    const std::size_t joints = std::min(route.size(), LEG_JOINTS);
    for (std::size_t n = 0; n < joints; ++n)
        uLINK[route[n]].dq = dq[n];
}

std::pair<float, float> NewWalk::LIPMmy2(float t, float p, float x0, float Tc, float u0, float d, float T)
{
    // A pendulum without a time constant, or a pivot that would jump in no time,
    // gives no motion to follow: the start point is handed back as it is. A pivot
    // that stands still (d = 0) needs no step time.
    if (Tc == 0 || (T == 0 && d != 0))
        return std::make_pair(x0, u0);
    const double w = d == 0 ? 0.0 : 2.0 * d / T;
    const double h = static_cast<double>(t) / Tc;
    const double ch = std::cosh(h), sh = std::sinh(h);
    const double dx = static_cast<double>(x0) - p + d;
    const double x = w * t + dx * ch + (u0 - w) * Tc * sh - d + p;
    const double v = w + dx / Tc * sh + (u0 - w) * ch;
    return std::make_pair(static_cast<float>(x), static_cast<float>(v));
}
