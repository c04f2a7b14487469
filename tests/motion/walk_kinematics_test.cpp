// Link-tree kinematics of the walking engine, against values worked out by
// hand from the link table (body at 0.21 m, legs bent -10/+20/-10 degrees).
#include <cmath>

#include "motion/linkhelpers.h"
#include "walk_fixture.h"

namespace {

using WalkVector = NewWalk::Vector;
using WalkMatrix = NewWalk::Matrix;

// Every element is written explicitly, so the result is the 3x3 identity whatever the WalkMatrix
// constructor leaves in storage; Yaw and the IK targets build on it.
WalkMatrix Identity()
{
    WalkMatrix m(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m(r, c) = r == c ? 1.0f : 0.0f;
    return m;
}

// Rotation by a radians about z, with the third row and column kept from Identity; for a = 0.2 the
// first column is (cos 0.2, sin 0.2, 0) ≈ (0.98007, 0.19867, 0), which is how the IK cases turn
// the body or the foot.
WalkMatrix Yaw(float a)
{
    WalkMatrix m = Identity();
    m(0, 0) = std::cos(a);
    m(0, 1) = -std::sin(a);
    m(1, 0) = std::sin(a);
    m(1, 1) = std::cos(a);
    return m;
}

// ASSERT_EQ returns from this helper on a wrong size, so the element reads below never index past
// a shorter vector; the default tolerance 1e-6 suits metre values around 0.1.
void ExpectVec(const WalkVector& v, float x, float y, float z, float tol = 1e-6f)
{
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v(0), x, tol);
    EXPECT_NEAR(v(1), y, tol);
    EXPECT_NEAR(v(2), z, tol);
}

// Builds an IK target with only name, position and rotation set; the name decides which leg IK_leg
// writes (the cases read links 2 to 7 for "Rfoot" and 8 to 13 otherwise), and a name it does not
// know writes no joint.
u Foot(const char* name, float x, float y, float z, const WalkMatrix& rotation)
{
    u f;
    f.name = name;
    f.position = Vec(x, y, z);
    f.rotation = rotation;
    return f;
}

} // namespace

// Links 2 to 7 form the right leg and 8 to 13 the left, each ordered hip yaw, hip roll, hip pitch,
// knee, ankle pitch, ankle roll; the left chain hangs off the body as the sister of link 2.
TEST_F(WalkTest, ConstructionFillsTheLinkTableAndFootTargets)
{
    NewWalk w;
    EXPECT_EQ(uLINK[0].name, "null");
    EXPECT_EQ(uLINK[1].name, "BODY");
    EXPECT_EQ(uLINK[7].name, "RLEG_J5");
    EXPECT_EQ(uLINK[13].name, "LLEG_J5");
    for (int j = 0; j < 14; ++j) {
        EXPECT_EQ(uLINK[j].id, j);
        EXPECT_EQ(uLINK[j].position.size(), 3u);
        EXPECT_EQ(uLINK[j].inertia.size1(), 3u);
    }
    EXPECT_EQ(uLINK[2].sister, 8);
    EXPECT_EQ(uLINK[8].mother, 1);
    // 0.17453289 rad is 10 degrees, so the right hip pitch (link 4) starts at -10, the left knee
    // (link 11) at +20 and the left ankle pitch (link 12) at -10, the bent stance the kinematics
    // tests work from.
    EXPECT_FLOAT_EQ(uLINK[4].q, -0.17453289f);
    EXPECT_FLOAT_EQ(uLINK[11].q, 0.34906578f);
    EXPECT_FLOAT_EQ(uLINK[12].q, -0.17453289f);
    ExpectVec(uLINK[1].position, 0, 0, 0.21f);
    // The left hip axis (0, -1, 1) has length sqrt 2, not 1, so Rodrigues turns it by sqrt 2 times
    // the joint angle, as the Rodrigues test checks.
    ExpectVec(uLINK[8].axis, 0, -1, 1);

    // The two foot targets live outside uLINK: their mother is the last joint of each leg (7 or
    // 13), their id stays 0, and they sit 0.055 m to each side of the body axis and 0.02 m behind
    // it.
    EXPECT_EQ(Rfoot.name, "Rfoot");
    EXPECT_EQ(Rfoot.mother, 7);
    EXPECT_FLOAT_EQ(Rfoot.mass, 0.2f);
    ExpectVec(Rfoot.position, -0.02f, -0.055f, 0.05f);
    ExpectVec(Lfoot.position, -0.02f, 0.055f, 0.05f);
    ExpectVec(Lfoot.centreOfMass, 0, 0, -0.035f);
    EXPECT_EQ(Lfoot.mother, 13);
    EXPECT_EQ(Lfoot.id, 0);
}

TEST_F(WalkTest, ForwardKinematicsOfTheInitialPose)
{
    NewWalk w;
    w.ForwardKinematics(1);
    // Thigh pitched -10 degrees: knee at 0.135 (sin 10, 0, -cos 10) below the hip.
    const float kneeX = 0.135f * std::sin(0.17453289f), kneeZ = 0.21f - 0.135f * std::cos(0.17453289f);
    // Shank pitched +10 degrees overall.
    const float ankleX = kneeX - 0.11f * std::sin(0.17453289f), ankleZ = kneeZ - 0.11f * std::cos(0.17453289f);
    // The hip pitch joint sits at the body height 0.21 with only the 0.055 m lateral hip offset.
    ExpectVec(uLINK[4].position, 0, -0.055f, 0.21f);
    // Worked: kneeX = 0.135 * 0.173648 = 0.023443 and kneeZ = 0.21 - 0.135 * 0.984808 = 0.077051,
    // the same numbers the left knee (link 11) is checked against below.
    ExpectVec(uLINK[5].position, kneeX, -0.055f, kneeZ);
    ExpectVec(uLINK[6].position, ankleX, -0.055f, ankleZ);
    // Ankle roll link 7 coincides with ankle pitch link 6: ankleX = 0.023443 - 0.11 * 0.173648 =
    // 0.004341 and ankleZ = 0.077051 - 0.11 * 0.984808 = -0.031278.
    ExpectVec(uLINK[7].position, 0.0043412f, -0.055f, -0.0312779f);
    ExpectVec(uLINK[11].position, 0.0234425f, 0.055f, 0.0770510f);
    ExpectVec(uLINK[13].position, ankleX, 0.055f, ankleZ);
    // Ankle pitch undoes the knee: the foot ends level again.
    EXPECT_NEAR(uLINK[7].rotation(0, 0), 1, 1e-6);
    // An exact 0 is expected, not a near one: the pitches -10 + 20 - 10 cancel, and forward
    // kinematics writes tiny rotation elements as zero (see the threshold test).
    EXPECT_EQ(uLINK[7].rotation(0, 2), 0);
    // The knee frame carries hip pitch plus knee, -10 + 20 = +10 degrees, and Rpitch puts the sine
    // of the angle at (0, 2).
    EXPECT_NEAR(uLINK[5].rotation(0, 2), std::sin(0.17453289f), 1e-6);
}

TEST_F(WalkTest, MassAndCentreOfMassIgnoreTheFootTargets)
{
    NewWalk w;
    w.ForwardKinematics(1);
    // Body 2.5721 plus 0.49 + 0.35 + 0.2 per leg gives 4.6521, the total M the ZMP and momentum
    // tests also use; index 0 ends the tree, so TotalMass(0) is 0.
    EXPECT_NEAR(w.TotalMass(1), 2.5721f + 2 * (0.49f + 0.35f + 0.2f), 1e-5);
    EXPECT_EQ(w.TotalMass(0), 0);
    // (2.5721 * 0.32834 + 2 (0.49 * 0.158347 + 0.35 * 0.003545 - 0.2 * 0.031278)) / 4.6521
    ExpectVec(w.calcCoM(), 0.0038690f, 0, 0.2127369f, 2e-6f);
    Rfoot.mass = 100;
    Lfoot.position(2) = 5;
    // Foot target mass and height change nothing, so calcCoM sums only the link tree, not Rfoot or
    // Lfoot.
    ExpectVec(w.calcCoM(), 0.0038690f, 0, 0.2127369f, 2e-6f);
}

TEST_F(WalkTest, RodriguesScalesTheAngleByTheAxisLength)
{
    NewWalk w;
    // Axis (1, 2, 2) has length 3: a turn of 0.9 rad about (1, 2, 2) / 3.
    const WalkMatrix r = w.Rodrigues(Vec(1, 2, 2), 0.3f);
    // Worked for (0, 0): cos 0.9 + (1/9)(1 - cos 0.9) = 0.62161 + 0.04204 = 0.66365, the 1/9 being
    // the squared x component of the unit axis.
    const float expected[3][3] = {{0.6636533f, -0.4381313f, 0.6063046f},
                                  {0.6063046f, 0.7897833f, -0.0929356f},
                                  {-0.4381313f, 0.4292823f, 0.7897833f}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(r(i, j), expected[i][j], 1e-6) << i << "," << j;

    // Hip yaw-pitch axis (0, 1, 1): sqrt 2 times the joint angle.
    const WalkMatrix hip = w.Rodrigues(Vec(0, 1, 1), 0.1f);
    EXPECT_NEAR(hip(0, 0), std::cos(0.1f * std::sqrt(2.0f)), 1e-6);
    // Worked: the unit axis (0, 1, 1)/sqrt 2 turned by 0.141421 gives element (1, 2) = 0.5 (1 -
    // cos 0.141421) = 0.5 * 0.0099834 = 0.0049917.
    EXPECT_NEAR(hip(1, 2), 0.0049917f, 1e-6);
}

TEST_F(WalkTest, RotationMatricesAndHelpers)
{
    NewWalk w;
    const WalkMatrix roll = w.Rroll(0.5f);
    EXPECT_NEAR(roll(1, 2), -std::sin(0.5f), 1e-7);
    EXPECT_NEAR(roll(2, 1), std::sin(0.5f), 1e-7);
    const WalkMatrix pitch = w.Rpitch(0.5f);
    EXPECT_NEAR(pitch(0, 2), std::sin(0.5f), 1e-7);
    EXPECT_NEAR(pitch(2, 0), -std::sin(0.5f), 1e-7);
    // Only element (0, 2) of change(pitch) is checked: its sign is opposite to that of Rpitch.
    EXPECT_NEAR(w.change(pitch)(0, 2), -std::sin(0.5f), 1e-7);
    ExpectVec(w.cross(Vec(1, 0, 0), Vec(0, 1, 0)), 0, 0, 1);
    EXPECT_FLOAT_EQ(w.norm(Vec(1, 2, 2)), 3);
    EXPECT_EQ(w.sign(0.2f), 1);
    EXPECT_EQ(w.sign(-0.2f), -1);
    // sign is three-valued: 0.0 gives 0, not 1.
    EXPECT_EQ(w.sign(0.0f), 0);
}

TEST_F(WalkTest, ForwardKinematicsZeroesOnlyRotationElementsBelowTheThreshold)
{
    struct Case {
        float hipRoll;
        bool zeroed;
    } cases[] = {{0.00009f, true}, {0.0000999f, true}, {0.0002f, false}};
    for (const Case& c : cases) {
        NewWalk w;
        // With every leg joint at 0 the rotation of link 3 is the hip roll alone, so its (2, 1)
        // element is sin hipRoll with nothing else mixed in.
        for (int j = 2; j <= 13; ++j) uLINK[j].q = 0;
        uLINK[3].q = c.hipRoll;
        w.ForwardKinematics(1);
        if (c.zeroed)
            EXPECT_EQ(uLINK[3].rotation(2, 1), 0) << c.hipRoll;
        else
            EXPECT_NEAR(uLINK[3].rotation(2, 1), std::sin(c.hipRoll), 1e-9) << c.hipRoll;
    }
}

TEST_F(WalkTest, VelocityMomentumAndAngularMomentumOfAMovingBody)
{
    NewWalk w;
    w.ForwardKinematics(1);
    uLINK[1].velocity = Vec(0.2f, -0.1f, 0);
    uLINK[1].angularVelocity = Vec(0, 0, 0.5f);
    // Worked for the ankle: its arm from the body is (0.0043412, -0.055, -0.0312779 - 0.21), and
    // (0, 0, 0.5) x arm = (0.0275, 0.0021706, 0), which added to (0.2, -0.1, 0) gives (0.2275,
    // -0.0978294, 0).
    w.ForwardVelocity(1);
    // Foot joint: v = v_body + w x (0.0043412, -0.055, ...) relative arm chain.
    ExpectVec(uLINK[7].velocity, 0.2275f, -0.0978294f, 0, 1e-6f);
    ExpectVec(uLINK[7].angularVelocity, 0, 0, 0.5f);
    // x of the momentum is M * 0.2 = 4.6521 * 0.2 = 0.93042; y is not -0.46521 since each link's
    // mass also moves with the turn.
    ExpectVec(w.calcP(1), 0.93042f, -0.4562104f, 0, 1e-5f);
    ExpectVec(w.calcL(1), 0.0982748f, 0.1979347f, 0.0014290f, 1e-5f);

    // At rest every link takes the body's velocity.
    uLINK[1].velocity = Vec(0.3f, 0, 0);
    uLINK[1].angularVelocity = Vec(0, 0, 0);
    w.ForwardVelocity(1);
    for (int j = 2; j <= 13; ++j) ExpectVec(uLINK[j].velocity, 0.3f, 0, 0);
    // With no turn P = M v = 4.6521 * 0.3 = 1.39563.
    ExpectVec(w.calcP(1), 0.3f * 4.6521f, 0, 0, 1e-5f);
}

TEST_F(WalkTest, ZeroMomentPoint)
{
    NewWalk w;
    // M g = 4.6521 * 9.86; px = (M g 0.01 + 0.05 * 0.5 - 0.2) / (1 + M g).
    std::pair<float, float> p = w.calcZMP(Vec(0.01f, 0.02f, 0.2f), Vec(0.5f, -0.3f, 1), Vec(0.1f, 0.2f, 0), 0.05f);
    // The y result follows the same form: (45.8697 * 0.02 + 0.05 * (-0.3) + 0.1) / 46.8697 =
    // 1.002394 / 46.8697 = 0.0213868; the second vector's z, 1, enters only the denominator.
    EXPECT_NEAR(p.first, 0.0060529f, 1e-6);
    EXPECT_NEAR(p.second, 0.0213868f, 1e-6);
    // Without momentum change the ZMP lies under the centre of mass.
    p = w.calcZMP(Vec(0.03f, -0.04f, 0.2f), Vec(0, 0, 0), Vec(0, 0, 0), 0);
    // With zero second and third vectors the formula reduces to M g x / M g = x.
    EXPECT_FLOAT_EQ(p.first, 0.03f);
    EXPECT_FLOAT_EQ(p.second, -0.04f);
}

TEST_F(WalkTest, LinearInvertedPendulum)
{
    NewWalk w;
    // x = (x0 - p) cosh(t/Tc) + Tc u sinh(t/Tc) + p with t/Tc = 0.8.
    std::pair<float, float> s = w.LIPMmy(0.08f, 0.05f, -0.02f, 0.1f, 0.3f);
    // Worked with x0 = -0.02, p = 0.05, Tc = 0.1, u = 0.3: -0.07 cosh 0.8 + 0.03 sinh 0.8 + 0.05 =
    // -0.0936205 + 0.0266432 + 0.05 = -0.0169773, and velocity -0.7 sinh 0.8 + 0.3 cosh 0.8 =
    // -0.2204437.
    EXPECT_NEAR(s.first, -0.0169773f, 1e-6);
    EXPECT_NEAR(s.second, -0.2204437f, 1e-6);
    s = w.LIPMmy(0, 0.05f, -0.02f, 0.1f, 0.3f);
    // At t = 0 cosh is 1 and sinh 0, so position and velocity come back as given.
    EXPECT_FLOAT_EQ(s.first, -0.02f);
    EXPECT_FLOAT_EQ(s.second, 0.3f);
    for (float t : {0.0f, 0.05f, 0.16f}) {
        // Starting on the pivot with no velocity makes x0 - p and u both 0, so the pendulum stays
        // put for any t.
        s = w.LIPMmy(t, 0.055f, 0.055f, 0.15f, 0);
        EXPECT_FLOAT_EQ(s.first, 0.055f);
        EXPECT_FLOAT_EQ(s.second, 0);
    }
}

TEST_F(WalkTest, LegInverseKinematicsForBodyAndFootPoses)
{
    // In every case the hip, knee and ankle pitches sum to zero, keeping the sole level for these
    // pitch-free targets; ankle roll mirrors hip roll, and hip yaw is foot yaw minus body yaw
    // (-0.2 against a body yaw of 0.2).
    struct Case {
        const char* what;
        float bx, by, bz, bodyYaw, D;
        const char* foot;
        float fx, fy, fz, footYaw;
        // Worked for standing: hip to target is (-0.02, 0, -0.16), length 0.161245; (0.135² +
        // 0.11² - 0.161245²) / (2 * 0.135 * 0.11) = 0.145623, and pi - acos 0.145623 = 1.716939 is
        // the knee.
        float q[6]; // hip yaw, hip roll, hip pitch, knee, ankle pitch, ankle roll
    } cases[] = {
        {"standing right", 0, 0, 0.21f, 0, -0.055f, "Rfoot", -0.02f, -0.055f, 0.05f, 0,
         {0, 0, -0.616500f, 1.716939f, -1.100439f, 0}},
        {"standing left", 0, 0, 0.21f, 0, 0.055f, "Lfoot", -0.02f, 0.055f, 0.05f, 0,
         {0, 0, -0.616500f, 1.716939f, -1.100439f, 0}},
        {"body swayed", 0.01f, 0.02f, 0.24f, 0, -0.055f, "Rfoot", 0.03f, -0.06f, 0.07f, 0,
         {0, -0.146012f, -0.804948f, 1.584265f, -0.779317f, 0.146012f}},
        {"body yawed", 0, 0, 0.22f, 0.2f, 0.055f, "Lfoot", 0.02f, 0.07f, 0.05f, 0,
         {-0.2f, 0.094403f, -0.865691f, 1.577848f, -0.712157f, -0.094403f}},
        {"foot yawed", 0, 0, 0.22f, 0, -0.055f, "Rfoot", 0, -0.055f, 0.05f, -0.3f,
         {-0.3f, 0, -0.702744f, 1.618795f, -0.916051f, 0}},
        {"beyond reach: straight leg", 0, 0, 0.5f, 0, -0.055f, "Rfoot", 0, -0.055f, 0, 0,
         {0, 0, 0, 0, 0, 0}},
        {"hip level with the ankle: sign 0", 0, 0, 0.05f, 0, -0.055f, "Rfoot", 0.1f, -0.055f, 0.05f, 0,
         {0, 0, -2.501563f, 2.324499f, 0.177063f, 0}},
    };
    for (const Case& c : cases) {
        NewWalk w;
        // A copy of the body link, so moving and yawing it here leaves uLINK[1] as constructed.
        u body = uLINK[1];
        body.position = Vec(c.bx, c.by, c.bz);
        body.rotation = Yaw(c.bodyYaw);
        const u foot = Foot(c.foot, c.fx, c.fy, c.fz, Yaw(c.footYaw));
        w.IK_leg(body, c.D, 0.135f, 0.11f, foot);
        // q is leg-relative: joint k of the right leg is link 2 + k, of the left leg link 8 + k.
        const int first = c.foot[0] == 'R' ? 2 : 8;
        for (int k = 0; k < 6; ++k) EXPECT_NEAR(uLINK[first + k].q, c.q[k], 2e-5) << c.what << " joint " << k;
    }
}

TEST_F(WalkTest, LegInverseKinematicsTooCloseBendsTheKneeFully)
{
    NewWalk w;
    u body = uLINK[1];
    body.position = Vec(0, 0, 0.21f);
    // The target lies only 0.01 m below the hip, less than thigh minus shank (0.025), so no
    // triangle closes; the knee is expected fully bent at 3.141592 and the hip pitch at plus or
    // minus that.
    w.IK_leg(body, -0.055f, 0.135f, 0.11f, Foot("Rfoot", 0, -0.055f, 0.2f, Identity()));
    EXPECT_FLOAT_EQ(uLINK[5].q, 3.141592f);
    EXPECT_NEAR(std::fabs(uLINK[4].q), 3.141592f, 1e-5);
    for (int j = 2; j <= 7; ++j) EXPECT_TRUE(std::isfinite(uLINK[j].q));
}

TEST_F(WalkTest, LegInverseKinematicsStaysFiniteAtTheEdgesOfTheTriangle)
{
    // Hip height above the ankle: 0 (no leg length), thigh minus shank and
    // thigh plus shank (the triangle degenerates), and just around them.
    const float heights[] = {0, 0.025f, 0.0250001f, 0.0249999f, 0.245f, 0.2449999f, 0.2450001f};
    for (float h : heights) {
        NewWalk w;
        u body = uLINK[1];
        // The target always sits at 0.05 m, so h is exactly the hip-to-ankle distance.
        body.position = Vec(0, 0, 0.05f + h);
        w.IK_leg(body, -0.055f, 0.135f, 0.11f, Foot("Rfoot", 0, -0.055f, 0.05f, Identity()));
        for (int j = 2; j <= 7; ++j) EXPECT_TRUE(std::isfinite(uLINK[j].q)) << h << " joint " << j;
    }
    NewWalk w;
    u body = uLINK[1];
    body.position = Vec(0, 0, 0.05f);
    w.IK_leg(body, -0.055f, 0.135f, 0.11f, Foot("Rfoot", 0, -0.055f, 0.05f, Identity()));
    // With h = 0 the knee folds fully and the ankle pitch comes out exactly 0.
    EXPECT_FLOAT_EQ(uLINK[5].q, 3.141592f);
    EXPECT_EQ(uLINK[6].q, 0);
}

TEST_F(WalkTest, LegInverseKinematicsReachesTheFootTarget)
{
    NewWalk w;
    for (int j = 2; j <= 13; ++j) uLINK[j].q = 0;
    uLINK[1].position = Vec(0.01f, 0.02f, 0.24f);
    Rfoot.position = Vec(0.03f, -0.06f, 0.07f);
    Lfoot.position = Vec(-0.04f, 0.09f, 0.05f);
    // The body link itself is passed, so the position set above is the base both legs solve from.
    w.IK_leg(uLINK[1], -0.055f, 0.135f, 0.11f, Rfoot);
    w.IK_leg(uLINK[1], 0.055f, 0.135f, 0.11f, Lfoot);
    // Forward kinematics after IK must bring ankle links 7 and 13 back onto the targets, so IK
    // aims the ankle joint at the foot position.
    w.ForwardKinematics(1);
    ExpectVec(uLINK[7].position, 0.03f, -0.06f, 0.07f, 1e-5f);
    ExpectVec(uLINK[13].position, -0.04f, 0.09f, 0.05f, 1e-5f);
    EXPECT_NEAR(uLINK[7].rotation(0, 0), 1, 1e-5);
    EXPECT_NEAR(uLINK[13].rotation(2, 2), 1, 1e-5);
}

TEST_F(WalkTest, LegInverseKinematicsWithAnUnknownFootNameWritesNothing)
{
    NewWalk w;
    float before[14];
    for (int j = 0; j < 14; ++j) before[j] = uLINK[j].q;
    w.IK_leg(uLINK[1], -0.055f, 0.135f, 0.11f, Foot("foot", 0.05f, -0.055f, 0.05f, Identity()));
    // Exact comparison: an unknown foot name leaves every one of the 14 angles bit for bit as it
    // was.
    for (int j = 0; j < 14; ++j) EXPECT_EQ(uLINK[j].q, before[j]) << j;
}
