// Numerical kinematics of the walking engine: mother indices, routes, the
// Jacobian, the matrix inverse, rotation vectors, the damped Newton inverse
// kinematics and the pendulum with a moving pivot.
#include <cmath>
#include <vector>

#include "motion/linkhelpers.h"
#include "walk_fixture.h"

namespace {

using WalkVector = NewWalk::Vector;
using WalkMatrix = NewWalk::Matrix;

const float PI_F = 3.14159265f;

// Fills an n x n matrix row by row from the list and pads with zeros once the list runs out. So
// Square(n, {}) is the zero matrix, and Square(2, {4}) gives [[4, 0], [0, 0]].
WalkMatrix Square(int n, std::initializer_list<float> rowMajor)
{
    WalkMatrix m(n, n);
    auto it = rowMajor.begin();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) m(r, c) = it == rowMajor.end() ? 0.0f : *it++;
    return m;
}

// Builds on the all-zero Square(n, {}) and sets only the diagonal.
WalkMatrix Identity(int n)
{
    WalkMatrix m = Square(n, {});
    for (int i = 0; i < n; ++i) m(i, i) = 1;
    return m;
}

// Used to check that m times DinV(m) gives the identity, and to turn a target rotation with a
// world-frame yaw placed on the left.
WalkMatrix Product(const WalkMatrix& a, const WalkMatrix& b) { return boost::numeric::ublas::prod(a, b); }

// The shapes are asserted first, so a size mismatch stops the check before indexing reads outside
// either matrix. A tol of 0 demands exact equality cell by cell, and each failure names its cell.
void ExpectMatrix(const WalkMatrix& m, const WalkMatrix& want, float tol, const std::string& what)
{
    ASSERT_EQ(m.size1(), want.size1()) << what;
    ASSERT_EQ(m.size2(), want.size2()) << what;
    for (std::size_t r = 0; r < m.size1(); ++r)
        for (std::size_t c = 0; c < m.size2(); ++c)
            EXPECT_NEAR(m(r, c), want(r, c), tol) << what << " at (" << r << ", " << c << ")";
}

// Asserts exactly three components before reading any. A NaN component fails EXPECT_NEAR, so a
// pass also proves the vector is finite.
void ExpectVec(const WalkVector& v, float x, float y, float z, float tol, const std::string& what)
{
    ASSERT_EQ(v.size(), 3u) << what;
    EXPECT_NEAR(v(0), x, tol) << what;
    EXPECT_NEAR(v(1), y, tol) << what;
    EXPECT_NEAR(v(2), z, tol) << what;
}

// Returns false at the first NaN or infinity. It shows that inverting a singular matrix did not
// spread NaNs.
bool AllFinite(const WalkMatrix& m)
{
    for (std::size_t r = 0; r < m.size1(); ++r)
        for (std::size_t c = 0; c < m.size2(); ++c)
            if (!std::isfinite(m(r, c))) return false;
    return true;
}

// Snapshots q of the 14 entries of the global uLINK table, indices 0 to 13. Tests can then compare
// angles before and after a call by value.
std::vector<float> JointAngles()
{
    std::vector<float> q;
    for (int j = 0; j < 14; ++j) q.push_back(uLINK[j].q);
    return q;
}

} // namespace

TEST_F(WalkTest, FindMotherRebuildsTheMothersOfTheLinkTable)
{
    NewWalk w;
    // 99 lies outside the table, so any mother that FindMother(1) fails to rewrite from uLinkTable
    // shows up below. Link 0 is not checked.
    for (int j = 1; j < 14; ++j) uLINK[j].mother = 99;
    w.FindMother(1);
    for (int j = 1; j < 14; ++j) EXPECT_EQ(uLINK[j].mother, uLinkTable[j].mother) << uLINK[j].name;
    // Index 0 and indices outside the table are no links: nothing happens.
    w.FindMother(0);
    w.FindMother(14);
    w.FindMother(-3);
    for (int j = 1; j < 14; ++j) EXPECT_EQ(uLINK[j].mother, uLinkTable[j].mother) << uLINK[j].name;
}

// Expected routes start at 2 or 8, the top link of each leg, and end at the requested link. For
// example, 4 gives {2, 3, 4} and 8 gives just {8}.
TEST_F(WalkTest, FindRouteRunsFromTheHipDownToTheLink)
{
    struct Case {
        int to;
        std::vector<int> route;
    } cases[] = {
        {7, {2, 3, 4, 5, 6, 7}},
        {13, {8, 9, 10, 11, 12, 13}},
        {4, {2, 3, 4}},
        {8, {8}},
        // No way up to the body: no route.
        {1, {}},
        {0, {}},
        {14, {}},
        {-1, {}},
    };
    NewWalk w;
    for (const Case& c : cases) EXPECT_EQ(w.FindRoute(c.to), c.route) << "to " << c.to;
}

TEST_F(WalkTest, FindRouteEndsOnALoopInTheMothers)
{
    NewWalk w;
    // The mother chain from 5 cycles through 4 and 3 back to 5 and never reaches the body.
    // FindRoute must stop and return empty rather than loop forever.
    uLINK[3].mother = 5; // 5 -> 4 -> 3 -> 5 -> ...
    EXPECT_TRUE(w.FindRoute(5).empty());
    // 20 is past the 14 entries, so following this mother would index outside uLINK.
    uLINK[3].mother = 20; // leaves the table
    EXPECT_TRUE(w.FindRoute(7).empty());
}

// Each column of the Jacobian is the change of the foot pose per unit of one joint angle.
TEST_F(WalkTest, JacobianColumnsMatchForwardKinematicsDifferences)
{
    NewWalk w;
    // These start values put the yaw and roll axes off the default pose.
    uLINK[3].q = 0.1f;  // a roll and a yaw so that no column is trivially zero
    uLINK[2].q = -0.05f;
    w.ForwardKinematics(1);
    for (int to : {7, 13}) {
        const std::vector<int> route = w.FindRoute(to);
        const WalkMatrix J = w.CalcJacobian(route);
        ASSERT_EQ(J.size1(), 6u);
        ASSERT_EQ(J.size2(), 6u);
        // Forward differences: each joint on the route is nudged by h, forward kinematics is
        // rerun, and the ankle's displacement over h approximates rows 0 to 2 of that joint's
        // column. The 2e-3 tolerance absorbs the truncation and float rounding of this quotient.
        const float h = 1e-3f;
        for (std::size_t n = 0; n < 6; ++n) {
            const WalkVector before = uLINK[to].position;
            uLINK[route[n]].q += h;
            w.ForwardKinematics(1);
            const WalkVector moved = (uLINK[to].position - before) / h;
            // Undoing the nudge and rerunning the kinematics puts every column's measurement at
            // the same base pose.
            uLINK[route[n]].q -= h;
            w.ForwardKinematics(1);
            // Quotients under 0.001 are float cancellation noise, so those rows are expected to be
            // exactly zero instead.
            for (std::size_t r = 0; r < 3; ++r)
                EXPECT_NEAR(J(r, n), std::fabs(moved(r)) < 0.001f ? 0.0f : moved(r), 2e-3)
                    << "to " << to << " joint " << n << " row " << r;
        }
        // The hip yaw-pitch axis has length sqrt 2 and the Jacobian keeps it.
        const float axisLength = std::sqrt(J(3, 0) * J(3, 0) + J(4, 0) * J(4, 0) + J(5, 0) * J(5, 0));
        // Rows 3 to 5 of column 0 hold the first joint's axis. A unit-normalised axis would give 1
        // here, not sqrt 2.
        EXPECT_NEAR(axisLength, std::sqrt(2.0f), 1e-5);
    }
}

// CalcJacobian always returns 6x6. Degenerate routes must leave it zero instead of reading uLINK
// out of range.
TEST_F(WalkTest, JacobianNeverReadsPastTheRouteOrTheTable)
{
    NewWalk w;
    w.ForwardKinematics(1);
    const WalkMatrix leg = w.CalcJacobian(w.FindRoute(7));
    ExpectMatrix(w.CalcJacobian({}), Square(6, {}), 0, "empty route");
    // With 99 as the last entry the whole matrix is zero, even the columns that 2 and 3 would
    // give.
    ExpectMatrix(w.CalcJacobian({2, 3, 99}), Square(6, {}), 0, "last entry outside the table");

    // Short route: the columns past it stay zero.
    const WalkMatrix hip = w.CalcJacobian({2, 3, 4});
    for (std::size_t r = 0; r < 6; ++r)
        for (std::size_t n = 3; n < 6; ++n) EXPECT_EQ(hip(r, n), 0) << r << ", " << n;

    // Long route: six columns, entries outside the table give zero columns.
    const WalkMatrix longer = w.CalcJacobian({2, 3, -4, 5, 6, 7, 8, 9, 7});
    for (std::size_t r = 0; r < 6; ++r) {
        EXPECT_EQ(longer(r, 2), 0);
        for (std::size_t n : {0u, 1u, 3u, 4u, 5u}) EXPECT_FLOAT_EQ(longer(r, n), leg(r, n)) << r << ", " << n;
    }
}

TEST_F(WalkTest, DinvInvertsSquareMatrices)
{
    struct Case {
        const char* what;
        WalkMatrix m;
        WalkMatrix inverse;
    } cases[] = {
        {"identity 3x3", Identity(3), Identity(3)},
        {"identity 6x6", Identity(6), Identity(6)},
        {"worked 3x3 (det 9)", Square(3, {4, 7, 2, 3, 6, 1, 2, 5, 3}),
         Square(3, {13 / 9.0f, -11 / 9.0f, -5 / 9.0f, -7 / 9.0f, 8 / 9.0f, 2 / 9.0f, 3 / 9.0f, -6 / 9.0f, 3 / 9.0f})},
        {"permutation: row and column swaps", Square(3, {0, 1, 0, 0, 0, 1, 1, 0, 0}),
         Square(3, {0, 0, 1, 1, 0, 0, 0, 1, 0})},
        {"diagonal 2x2", Square(2, {4, 0, 0, -0.5f}), Square(2, {0.25f, 0, 0, -2})},
    };
    NewWalk w;
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.m.size1());
        const WalkMatrix inv = w.DinV(c.m, n);
        ExpectMatrix(inv, c.inverse, 1e-5f, c.what);
        ExpectMatrix(Product(c.m, inv), Identity(n), 1e-5f, c.what);
    }
    // A full 6x6 with pivots off the diagonal.
    WalkMatrix m(6, 6);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) m(r, c) = std::sin(1.0f + r * 6 + c * c) + (r == (c + 2) % 6 ? 3.0f : 0.0f);
    ExpectMatrix(Product(m, w.DinV(m, 6)), Identity(6), 1e-4f, "6x6");
}

TEST_F(WalkTest, DinvOfASingularMatrixZeroesTheUpperLeftBlock)
{
    NewWalk w;
    ExpectMatrix(w.DinV(Square(3, {}), 3), Square(3, {}), 0, "zero 3x3");
    // Every row is a multiple of (1, 2, 3), so elimination meets a zero pivot. The 3x3 block must
    // still come back finite and all zero.
    const WalkMatrix rankOne = w.DinV(Square(3, {1, 2, 3, 2, 4, 6, 3, 6, 9}), 3);
    EXPECT_TRUE(AllFinite(rankOne));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(rankOne(r, c), 0);
    // The zeroed block is cut to the matrix: a 2x2 has no third row or column.
    ExpectMatrix(w.DinV(Square(2, {}), 2), Square(2, {}), 0, "zero 2x2");
    // Asked for more than the matrix holds, only what it holds is inverted.
    ExpectMatrix(w.DinV(Square(2, {2, 0, 0, 4}), 5), Square(2, {0.5f, 0, 0, 0.25f}), 1e-6f, "n past the matrix");
}

TEST_F(WalkTest, Rot2omegaGivesTheRotationVector)
{
    struct Case {
        const char* what;
        float ax, ay, az; // unit axis
        float angle;      // rad
        // A tol of 0 marks a case whose answer must be exactly the zero vector. Angles of 0.01 and
        // 0.04 rad fall in that identity band.
        float tol;
    } cases[] = {
        {"identity", 0, 0, 1, 0, 0},
        {"inside the identity band", 0, 0, 1, 0.01f, 0},
        {"inside the identity band, tilted axis", 0.6f, 0, 0.8f, 0.04f, 0},
        {"small turn about z", 0, 0, 1, 0.1f, 1e-4f},
        {"roll", 1, 0, 0, 1.0f, 1e-5f},
        {"general axis", 0.267261f, 0.534522f, 0.801784f, 2.0f, 1e-5f},
        {"general axis, 3 rad", 0.267261f, 0.534522f, 0.801784f, 3.0f, 1e-4f},
        {"near half a turn about z", 0, 0, 1, PI_F - 0.01f, 1e-4f},
        {"near half a turn, general axis", 0.267261f, 0.534522f, 0.801784f, 3.1f, 1e-3f},
    };
    NewWalk w;
    for (const Case& c : cases) {
        const WalkVector omega = w.rot2omega(w.Rodrigues(Vec(c.ax, c.ay, c.az), c.angle));
        const bool band = c.tol == 0;
        ExpectVec(omega, band ? 0 : c.ax * c.angle, band ? 0 : c.ay * c.angle, band ? 0 : c.az * c.angle, c.tol,
                  c.what);
    }
}

// Half a turn has sin 0; rounding may push the trace below -1 or above 3.
TEST_F(WalkTest, Rot2omegaStaysFiniteAtHalfATurnAndOutsideTheTraceRange)
{
    const float h = 0.70710678f;
    struct Case {
        const char* what;
        WalkMatrix R;
        float x, y, z;
    } cases[] = {
        {"half a turn about x", Square(3, {1, 0, 0, 0, -1, 0, 0, 0, -1}), PI_F, 0, 0},
        {"half a turn about z", Square(3, {-1, 0, 0, 0, -1, 0, 0, 0, 1}), 0, 0, PI_F},
        {"half a turn about (1, 1, 0)", Square(3, {0, 1, 0, 1, 0, 0, 0, 0, -1}), PI_F * h, PI_F * h, 0},
        {"trace below -1 by rounding", Square(3, {1, 0, 0, 0, -1.000001f, 0, 0, 0, -1.000001f}), PI_F, 0, 0},
        {"trace above 3 by rounding", Square(3, {1.0000005f, 0, 0, 0, 1.0000005f, 0, 0, 0, 1.0000005f}), 0, 0, 0},
        {"no rotation: trace far above 3", Square(3, {2, 0, 0, 0, 2, 0, 0, 0, 2}), 0, 0, 0},
    };
    NewWalk w;
    for (const Case& c : cases) ExpectVec(w.rot2omega(c.R), c.x, c.y, c.z, 1e-5f, c.what);
}

// Row 0 of the CalcVWerr result is the position difference from now to target. Row 1 is the
// rotation vector of the turn, here 0.5 rad about z from the body's starting orientation. norm2
// covers all six entries: sqrt(0.03^2 + 0.04^2 + 0.5^2) = sqrt(0.0025 + 0.25), about 0.5025.
TEST_F(WalkTest, PoseErrorAndItsNorm)
{
    NewWalk w;
    u now = uLINK[1];
    u target = now;
    target.position = now.position + Vec(0.03f, 0, -0.04f);
    target.rotation = w.Rodrigues(Vec(0, 0, 1), 0.5f);
    WalkMatrix e = w.CalcVWerr(target, now);
    ASSERT_EQ(e.size1(), 2u);
    ASSERT_EQ(e.size2(), 3u);
    EXPECT_NEAR(e(0, 0), 0.03f, 1e-7);
    EXPECT_NEAR(e(0, 2), -0.04f, 1e-7);
    EXPECT_NEAR(e(1, 2), 0.5f, 1e-5);
    EXPECT_NEAR(w.norm2(e), std::sqrt(0.05f * 0.05f + 0.25f), 1e-5);
    // A record that was never sized has no pose: no error to correct.
    EXPECT_EQ(w.norm2(w.CalcVWerr(u(), now)), 0);
}

TEST_F(WalkTest, RightDivideSolvesTheJacobianSystem)
{
    NewWalk w;
    w.ForwardKinematics(1);
    const WalkMatrix J = w.CalcJacobian(w.FindRoute(7));
    WalkMatrix e(2, 3);
    const float v[6] = {0.01f, -0.02f, 0.005f, 0.1f, 0, -0.05f};
    // i / 3 and i % 3 lay v out as position then rotation, the same order as the Jacobian rows.
    for (int i = 0; i < 6; ++i) e(i / 3, i % 3) = v[i];
    float out[6];
    w.rightDivide(J, e, out);
    for (int r = 0; r < 6; ++r) {
        float sum = 0;
        // Multiplying the solution back by J must reproduce the flattened error.
        for (int c = 0; c < 6; ++c) sum += J(r, c) * out[c];
        EXPECT_NEAR(sum, v[r], 1e-5) << "row " << r;
    }
    // A Jacobian that is not 6x6 fits no error: no step.
    w.rightDivide(Identity(3), e, out);
    // The rejected call still overwrites every entry of out with zero, replacing the previous
    // solution.
    for (float x : out) EXPECT_EQ(x, 0);
}

TEST_F(WalkTest, MoveJointsStaysInsideTheRouteAndTheTable)
{
    NewWalk w;
    // The k-th route entry receives dq[k]. An entry outside the table is skipped but still uses up
    // its slot: in the long route, 99 takes 0.2 and 10 gets 0.3. Entries past the sixth, here 2
    // and 3, are ignored.
    const float dq[6] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    struct Case {
        const char* what;
        std::vector<int> route;
        std::vector<float> added; // per link index 0..13
    } cases[] = {
        {"right leg", {2, 3, 4, 5, 6, 7}, {0, 0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0, 0, 0, 0, 0, 0}},
        {"short route", {8, 9}, {0, 0, 0, 0, 0, 0, 0, 0, 0.1f, 0.2f, 0, 0, 0, 0}},
        {"long route with links outside the table", {8, 99, 10, -1, 12, 13, 2, 3},
         {0, 0, 0, 0, 0, 0, 0, 0, 0.1f, 0, 0.3f, 0, 0.5f, 0.6f}},
        {"empty route", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // The angles pile up across cases in the global table, so each case compares against its
        // own snapshot.
        const std::vector<float> before = JointAngles();
        w.MoveJoints(c.route, dq);
        const std::vector<float> after = JointAngles();
        for (int j = 0; j < 14; ++j) EXPECT_NEAR(after[j] - before[j], c.added[j], 1e-6) << c.what << " link " << j;
    }
}

TEST_F(WalkTest, InverseKinematicsAllReachesAReachableFootPose)
{
    struct Case {
        int to;
        float dx, dy, dz; // target offset from the current ankle position, m
        float yaw;        // target turn about z, rad
    } cases[] = {
        {7, 0.01f, 0, 0, 0},
        {7, 0, 0, 0.01f, 0},
        {13, -0.008f, 0.005f, 0, 0},
        {13, 0.005f, 0, 0.005f, 0.02f},
    };
    // uLINK is global and never reset between cases. Each case therefore starts from the angles
    // the previous one left, and targets are taken relative to the ankle after ForwardKinematics.
    for (const Case& c : cases) {
        NewWalk w;
        w.ForwardKinematics(1);
        u target = uLINK[c.to];
        target.position = target.position + Vec(c.dx, c.dy, c.dz);
        target.rotation = Product(w.Rodrigues(Vec(0, 0, 1), c.yaw), target.rotation);
        w.InverseKinematicsAll(c.to, target);
        w.ForwardKinematics(1);
        const WalkMatrix e = w.CalcVWerr(target, uLINK[c.to]);
        // The miss is the length of the position row only, under 1 mm. The rotation row gets its
        // own bound of 0.01.
        const float miss = std::sqrt(e(0, 0) * e(0, 0) + e(0, 1) * e(0, 1) + e(0, 2) * e(0, 2));
        EXPECT_LT(miss, 0.001f) << "link " << c.to << " offset " << c.dx << ", " << c.dy << ", " << c.dz;
        EXPECT_LT(std::sqrt(e(1, 0) * e(1, 0) + e(1, 1) * e(1, 1) + e(1, 2) * e(1, 2)), 0.01f) << "link " << c.to;
        for (int j = 0; j < 14; ++j) EXPECT_TRUE(std::isfinite(uLINK[j].q)) << j;
    }
}

TEST_F(WalkTest, InverseKinematicsAllOnTheCurrentPoseOnlySetsJointSpeeds)
{
    NewWalk w;
    w.ForwardKinematics(1);
    u target = uLINK[7];
    const std::vector<float> before = JointAngles();
    w.InverseKinematicsAll(7, target);
    // The angles are compared exactly, so a target already reached must not move any joint even by
    // rounding. With the copied target's velocity, the leg's speeds 2 to 7 come out exactly zero.
    EXPECT_EQ(JointAngles(), before);
    for (int j = 2; j <= 7; ++j) EXPECT_EQ(uLINK[j].dq, 0) << j;

    // A moving target: the joint speeds carry the ankle along with it.
    target.velocity = Vec(0.1f, 0, -0.05f);
    w.InverseKinematicsAll(7, target);
    EXPECT_EQ(JointAngles(), before);
    const WalkMatrix J = w.CalcJacobian(w.FindRoute(7));
    const float want[6] = {0.1f, 0, -0.05f, 0, 0, 0};
    for (int r = 0; r < 6; ++r) {
        float sum = 0;
        // Column n belongs to route entry 2 + n. J times dq must give the target velocity with
        // zero angular velocity.
        for (int n = 0; n < 6; ++n) sum += J(r, n) * uLINK[2 + n].dq;
        EXPECT_NEAR(sum, want[r], 1e-5) << "row " << r;
    }
}

TEST_F(WalkTest, InverseKinematicsAllWithoutARouteMovesNothing)
{
    NewWalk w;
    w.ForwardKinematics(1);
    u target = uLINK[7];
    target.position = target.position + Vec(0.01f, 0, 0);
    const std::vector<float> before = JointAngles();
    // Link 1 and indices outside the table have no route, so no joint may change.
    for (int to : {0, 1, 14, -2}) {
        w.InverseKinematicsAll(to, target);
        EXPECT_EQ(JointAngles(), before) << "to " << to;
    }
    w.InverseKinematicsAll(7, u()); // no pose to reach
    EXPECT_EQ(JointAngles(), before);
}

TEST_F(WalkTest, PendulumWithAMovingPivot)
{
    NewWalk w;
    // d = 0: the pivot stands still, as in the fixed-pivot pendulum.
    struct Case {
        // LIPMmy2 takes (t, p, x0, Tc, u0, d, T) and returns position then speed. LIPMmy is the
        // same without d and T.
        float t, p, x0, Tc, u0;
    } fixed[] = {
        {0.08f, 0.05f, -0.02f, 0.1f, 0.3f},
        {0, 0.05f, -0.02f, 0.1f, 0.3f},
        {0.16f, 0.055f, 0.055f, 0.15f, 0},
        {0.2f, -0.03f, 0.01f, 0.12f, -0.4f},
    };
    for (const Case& c : fixed) {
        // With d = 0 and any T, LIPMmy2 must match LIPMmy bit for bit.
        const std::pair<float, float> a = w.LIPMmy2(c.t, c.p, c.x0, c.Tc, c.u0, 0, 0.16f);
        const std::pair<float, float> b = w.LIPMmy(c.t, c.p, c.x0, c.Tc, c.u0);
        EXPECT_FLOAT_EQ(a.first, b.first) << "t " << c.t;
        EXPECT_FLOAT_EQ(a.second, b.second) << "t " << c.t;
    }
    // A mass on the pivot, moving with it, stays on it: x = p - d + w t, v = w.
    const float p = 0.1f, d = 0.02f, T = 0.16f, speed = 2 * d / T;
    for (float t : {0.0f, 0.05f, 0.16f}) {
        const std::pair<float, float> s = w.LIPMmy2(t, p, p - d, 0.1f, speed, d, T);
        EXPECT_NEAR(s.first, p - d + speed * t, 1e-6) << t;
        EXPECT_NEAR(s.second, speed, 1e-6) << t;
    }
    // Worked value: w = 0.25, h = 0.8, x0 - p + d = -0.05, u - w = 0.05.
    const std::pair<float, float> s = w.LIPMmy2(0.08f, 0.05f, -0.02f, 0.1f, 0.3f, 0.02f, 0.16f);
    EXPECT_NEAR(s.first, 0.25 * 0.08 - 0.05 * std::cosh(0.8) + 0.05 * 0.1 * std::sinh(0.8) - 0.02 + 0.05, 1e-6);
    EXPECT_NEAR(s.second, 0.25 - 0.5 * std::sinh(0.8) + 0.05 * std::cosh(0.8), 1e-5);
}

TEST_F(WalkTest, PendulumWithoutStepTimeOrTimeConstantKeepsTheStartPoint)
{
    NewWalk w;
    // With T = 0 or Tc = 0, either of which would divide by zero, the start point and speed (x0,
    // u0) come back unchanged.
    for (const auto& s : {w.LIPMmy2(0.05f, 0.1f, 0.02f, 0.1f, 0.3f, 0.02f, 0),
                          w.LIPMmy2(0.05f, 0.1f, 0.02f, 0, 0.3f, 0.02f, 0.16f)}) {
        EXPECT_FLOAT_EQ(s.first, 0.02f);
        EXPECT_FLOAT_EQ(s.second, 0.3f);
    }
    // A pivot that stands still needs no step time.
    const std::pair<float, float> still = w.LIPMmy2(0.05f, 0.1f, 0.02f, 0.1f, 0.3f, 0, 0);
    EXPECT_FLOAT_EQ(still.first, w.LIPMmy(0.05f, 0.1f, 0.02f, 0.1f, 0.3f).first);
    EXPECT_FLOAT_EQ(still.second, w.LIPMmy(0.05f, 0.1f, 0.02f, 0.1f, 0.3f).second);
}

TEST_F(WalkTest, GetZmpCopiesTheRecord)
{
    NewWalk w;
    w.zmpRecord.first = {0.01f, 0.02f, 0.03f};
    w.zmpRecord.second = {-0.01f, 0, 0.01f};
    const std::pair<std::deque<float>, std::deque<float>> z = w.getZMP();
    // getZMP returns a copy: pushing onto the member afterwards leaves the copy's three entries as
    // they were.
    EXPECT_EQ(z, w.zmpRecord);
    w.zmpRecord.first.push_back(1);
    EXPECT_EQ(z.first.size(), 3u);
}
