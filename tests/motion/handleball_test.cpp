// Kick-approach geometry and its lag-corrected joint controller.
#include <cmath>
#include <string>
#include <vector>

#include "walk_fixture.h"

#include "motion/CalculateHandleBallCoordinate.h"

namespace {

// Degrees to radians, times 50: a change of 6 per call becomes about 5.236.
const float DEG_PER_CYCLE_TO_RAD_PER_SECOND = static_cast<float>(3.141592 * 50 / 180);

// Robot at the origin; with no landmark in sight its angle to the x axis is `heading`.
class HandleBallTest : public WalkTest
{
protected:
    // The base fixture is set up before the heading is saved and torn down after it is restored.
    void SetUp() override
    {
        WalkTest::SetUp();
        savedHeading = wm.myAngleToXCoordinate;
        wm.myAngleToXCoordinate = 0;
    }
    void TearDown() override
    {
        wm.myAngleToXCoordinate = savedHeading;
        WalkTest::TearDown();
    }

    // One controller call: head yaw target 10, both feet at (0.02, 0.2) unless given.
    std::string Drive(HandleBallCoordinate& hb, bool restart, float rx = 0.02f, float rz = 0.2f,
                      float lx = 0.02f, float lz = 0.2f)
    {
        // Feet go in as x then z, right foot first, and restart goes last.
        return hb.ReadDataD(Angle(), rx, rz, lx, lz, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, restart);
    }

    static float Target(HandleBallCoordinate& hb, JointID id) { return hb.lastSentJoints[id].angle; }

private:
    float savedHeading = 0;
};

// Signed distance of r from the line through p towards q, positive to the left.
float LeftOf(const Vector3& p, const Vector3& q, const Vector3& r)
{
    // The 2D cross product of pq and pr, divided by the length of pq. For p (0,0), q (1,0), r
    // (0,1) it gives +1, to the left.
    const Vector3 d = q - p;
    const Vector3 e = r - p;
    return (d.x() * e.y() - d.y() * e.x()) / std::hypot(d.x(), d.y());
}

} // namespace

// The turn is the point's bearing from the origin minus the heading, folded into one turn. From
// heading -100, the point (-1, 1) at 135 needs 235, which folds to -125; a bearing of 180 comes
// out as -180.
TEST_F(HandleBallTest, NeedturnThetaFacesThePointAndFoldsIntoOneTurn)
{
    struct Case {
        float heading;
        Vector3 p;
        float turn;
    };
    const Case cases[] = {
        // heading  point                turn
        {0,         Vector3(1, 1, 0),    45},
        {0,         Vector3(-1, 1, 0),   135},
        {0,         Vector3(-1, -1, 0),  -135},
        {0,         Vector3(-1, 0, 0),   -180},
        {0,         Vector3(0, 5, 0),    90}, // level in x: always 90
        {0,         Vector3(0, -5, 0),   90},
        {-100,      Vector3(-1, 1, 0),   -125},
        {100,       Vector3(-1, -1, 0),  125},
    };
    HandleBallCoordinate hb;
    for (const Case& c : cases) {
        wm.myAngleToXCoordinate = c.heading;
        EXPECT_NEAR(hb.NeedturnTheta(c.p), c.turn, 1e-4) << c.heading << " " << c.p.x() << "," << c.p.y();
    }
}

// A heading of 45 - turn makes the ball at (2, 2), which bears 45, need exactly that turn. A
// chosen side holds until the turn passes 5 degrees the other way. With no side yet, a positive
// turn picks right and zero or less picks left.
TEST_F(HandleBallTest, FinallyPosKeepsItsSideInsideTheFiveDegreeBand)
{
    enum Side { NONE, RIGHT, LEFT };
    struct Case {
        Side before;
        float turn; // to the ball
        Side after;
    };
    const Case cases[] = {
        // before  turn   after
        {RIGHT,    -4.9f, RIGHT},
        {RIGHT,    -5.1f, LEFT},
        {LEFT,     4.9f,  LEFT},
        {LEFT,     5.1f,  RIGHT},
        {NONE,     1,     RIGHT},
        {NONE,     0,     LEFT},
        {NONE,     -1,    LEFT},
    };
    const Vector3 ball(2, 2, 0);
    const Vector3 aim(6, 3, 0);
    const float offset = 0.1f;
    for (const Case& c : cases) {
        HandleBallCoordinate hb;
        hb.kickFromRight = c.before == RIGHT;
        hb.kickFromLeft = c.before == LEFT;
        wm.myAngleToXCoordinate = 45 - c.turn; // the ball bears 45 degrees
        const Vector3 at = hb.FinallyPos(ball, aim, offset);
        EXPECT_EQ(hb.kickFromRight, c.after == RIGHT) << c.before << " " << c.turn;
        EXPECT_EQ(hb.kickFromLeft, c.after == LEFT) << c.before << " " << c.turn;
        // The approach point lies on the ball-aim line moved by the offset to the chosen side.
        EXPECT_NEAR(LeftOf(ball, aim, at), c.after == RIGHT ? -offset : offset, 1e-4)
            << c.before << " " << c.turn;
    }
}

// With the robot at the origin the answer (0, 2) lies on y = 2 and is 2 from both the robot and p.
// Its z is 0 although p's is 0.5.
TEST_F(HandleBallTest, PerpendicularPosIsOnTheLineAndEquallyFarFromMeAndP)
{
    HandleBallCoordinate hb;
    const Vector3 p(2, 2, 0.5f);
    const Vector3 at = hb.PerpendicularPos(p, Vector3(4, 2, 0));
    EXPECT_NEAR(at.x(), 0, 1e-5);
    EXPECT_NEAR(at.y(), 2, 1e-5);
    EXPECT_EQ(at.z(), 0);

    wm.myCoordinate = Vector3(-1, 0.5f, 0);
    const Vector3 q(5, -1, 0);
    const Vector3 r = hb.PerpendicularPos(p, q);
    EXPECT_NEAR(LeftOf(p, q, r), 0, 1e-5);
    EXPECT_NEAR(std::hypot(r.x() + 1, r.y() - 0.5f), std::hypot(r.x() - 2, r.y() - 2), 1e-4);
}

// Slopes that divide by zero leave the points as they came.
TEST_F(HandleBallTest, KickGoalLeavesLevelOrEqualPointsUnmoved)
{
    // Vertical, horizontal and zero-length lines leave both points as passed, on both sides.
    struct Case {
        const char* what;
        Vector3 p, q;
    };
    const Case cases[] = {
        {"level in x", Vector3(1, 1, 0), Vector3(1, 3, 0)},
        {"level in y", Vector3(1, 1, 0), Vector3(4, 1, 0)},
        {"equal points", Vector3(1, 1, 0), Vector3(1, 1, 0)},
    };
    HandleBallCoordinate hb;
    for (const Case& c : cases) {
        for (bool right : {true, false}) {
            Vector3 p = c.p, q = c.q;
            if (right)
                hb.KickGoalRight(p, q, 0.1f);
            else
                hb.KickGoalLeft(p, q, 0.1f);
            EXPECT_EQ(p, c.p) << c.what << " " << right;
            EXPECT_EQ(q, c.q) << c.what << " " << right;
        }
    }
}

// Each of these inputs returns p unchanged.
TEST_F(HandleBallTest, PerpendicularPosAnswersPWhereNoPointExists)
{
    struct Case {
        const char* what;
        Vector3 me, p, q;
    };
    const Case cases[] = {
        {"me on p", Vector3(2, 2, 0), Vector3(2, 2, 0), Vector3(4, 3, 0)},
        {"me level with p in x", Vector3(2, 0, 0), Vector3(2, 2, 0), Vector3(4, 3, 0)},
        {"me level with p in y", Vector3(0, 2, 0), Vector3(2, 2, 0), Vector3(4, 3, 0)},
        {"p level with q in x", Vector3(0, 0, 0), Vector3(2, 2, 0), Vector3(2, 4, 0)},
        {"p equal to q", Vector3(0, 0, 0), Vector3(2, 2, 0), Vector3(2, 2, 0)},
        {"bisector parallel to pq", Vector3(0, 0, 0), Vector3(2, 2, 0), Vector3(4, 0, 0)},
    };
    HandleBallCoordinate hb;
    for (const Case& c : cases) {
        wm.myCoordinate = c.me;
        EXPECT_EQ(hb.PerpendicularPos(c.p, c.q), c.p) << c.what;
    }
}

// Measured head yaw 4 against target 10 on a restart call commands a change of 6.
TEST_F(HandleBallTest, ReadDataDCommandsAllJointsInItsOrderFromTheMeasuredAngles)
{
    messageParser.jointSenseMap[JID_HJ1].angle = 4;
    HandleBallCoordinate hb;
    const std::string text = Drive(hb, true);

    std::vector<std::string> names;
    // Each name is the text from just after a '(' up to the next space.
    for (std::size_t pos = text.find('('); pos != std::string::npos; pos = text.find('(', pos + 1))
        names.push_back(text.substr(pos + 1, text.find(' ', pos) - pos - 1));
    const std::vector<std::string> order = {
        "he1", "lae1", "lae2", "lae3", "lae4", "lle1", "lle2", "lle3", "lle4", "lle5", "lle6",
        "he2", "rae1", "rae2", "rae3", "rae4", "rle1", "rle2", "rle3", "rle4", "rle5", "rle6"};
    EXPECT_EQ(names, order);

    const std::map<std::string, float> speed = ParseCommands(text);
    EXPECT_NEAR(speed.at("he1"), 6 * DEG_PER_CYCLE_TO_RAD_PER_SECOND, 1e-4);
    EXPECT_EQ(speed.at("rae1"), 0);
}

// Links of 0.14 and 0.11 place the foot at x = 0.14 sin q1 + 0.11 sin shank and z = 0.14 cos q1 +
// 0.11 cos shank, where the shank angle is minus the ankle target. The knee target is minus the
// hip plus ankle sum.
TEST_F(HandleBallTest, ReadDataDLegSolutionPlacesAReachableFoot)
{
    const float feet[][2] = {{0.02f, 0.2f}, {-0.03f, 0.18f}, {0.05f, 0.22f}, {0, 0.24f}, {0.1f, 0.15f}};
    const double rad = 3.141592 / 180;
    for (const auto& foot : feet) {
        HandleBallCoordinate hb;
        Drive(hb, true, foot[0], foot[1], foot[0], foot[1]);
        for (JointID hip : {JID_RLJ3, JID_LLJ3}) {
            // The ids two and four above each hip id are read as that leg's knee and ankle.
            const JointID knee = static_cast<JointID>(hip + 2);
            const JointID ankle = static_cast<JointID>(hip + 4);
            const double q1 = Target(hb, hip) * rad;
            const double shank = -Target(hb, ankle) * rad;
            EXPECT_NEAR(Target(hb, knee), -(Target(hb, hip) + Target(hb, ankle)), 1e-3);
            EXPECT_NEAR(0.14 * std::sin(q1) + 0.11 * std::sin(shank), foot[0], 0.001) << foot[0] << "," << foot[1];
            EXPECT_NEAR(0.14 * std::cos(q1) + 0.11 * std::cos(shank), foot[1], 0.001) << foot[0] << "," << foot[1];
        }
    }
}

// Each restart call sees the measured angle set to the reference target minus the change, so it
// must command that change. Leg joints 3 to 5 send any change above 7 as 7.1 in its sign, even
// 7.04, while 7.0 passes.
TEST_F(HandleBallTest, ReadDataDSendsLargeLegPitchChangesAtTopSpeedOnly)
{
    struct Case {
        JointID joint;
        float change;
        float sent;
    };
    const Case cases[] = {
        // joint     change  sent
        {JID_RLJ3,   8,      7.1f},
        {JID_RLJ4,   -8,     -7.1f},
        {JID_LLJ5,   7.04f,  7.1f},
        {JID_LLJ3,   7.0f,   7.0f},
        {JID_RLJ1,   8,      8},  // leg joints 1, 2, 6 are not limited
        {JID_HJ2,    -20,    -20},
    };
    HandleBallCoordinate reference;
    Drive(reference, true);
    for (const Case& c : cases) {
        messageParser.jointSenseMap.clear();
        messageParser.jointSenseMap[c.joint].angle = Target(reference, c.joint) - c.change;
        HandleBallCoordinate hb;
        Drive(hb, true);
        EXPECT_NEAR(hb.jointDelta[c.joint], c.sent, 1e-4) << c.joint;
    }
}

TEST_F(HandleBallTest, ReadDataDCorrectsLagEveryFifthCallOnceTenCallsHavePassed)
{
    // Head yaw target 10, measured 4 throughout: the first call commands the
    // gap; later calls start from their own targets and see the gap again only
    // when the lag correction measures it.
    messageParser.jointSenseMap[JID_HJ1].angle = 4;
    // Counting from a restart, the lag is measured on call 14 and every fifth call after, the
    // calls whose record count is 4. Call 4 shares that count but lies within the first ten. The
    // restart at 26 restarts the count, so the next measurement falls on call 39.
    struct Row {
        int call;
        bool restart;
        float change;
    };
    const Row rows[] = {
        {1, true, 6},   {2, false, 0},  {3, false, 0},  {4, false, 0}, // call 4: suppressed
        {9, false, 0},  {10, false, 0}, {11, false, 0}, {13, false, 0},
        {14, false, 6}, {15, false, 0}, {18, false, 0}, {19, false, 6},
        {24, false, 6}, {25, false, 0},
        {26, true, 6},  {29, false, 0}, {34, false, 0}, {39, false, 6},
    };
    HandleBallCoordinate hb;
    int call = 0;
    for (const Row& r : rows) {
        // Calls between listed rows run without restart and go unchecked.
        while (call < r.call - 1) {
            Drive(hb, false);
            ++call;
        }
        const std::map<std::string, float> speed = ParseCommands(Drive(hb, r.restart));
        ++call;
        EXPECT_NEAR(hb.jointDelta[JID_HJ1], r.change, 1e-4) << "call " << call;
        EXPECT_NEAR(speed.at("he1"), r.change * DEG_PER_CYCLE_TO_RAD_PER_SECOND, 1e-4) << "call " << call;
    }
}

// Counts cycle 1, 2, 3, 4, 0. The fourth call shifts the slots to hold readings 1 to 3, and the
// fifth call empties them.
TEST_F(HandleBallTest, ReadDataDRecordsFiveCallCyclesOfHistory)
{
    HandleBallCoordinate hb;
    const int counts[] = {1, 2, 3, 4, 0, 1};
    for (int i = 0; i < 6; ++i) {
        messageParser.jointSenseMap[JID_HJ1].angle = static_cast<float>(i);
        Drive(hb, i == 0);
        EXPECT_EQ(hb.receivedCount, counts[i]) << i;
        EXPECT_EQ(hb.sentCount, counts[i]) << i;
        if (i == 3) { // the fourth call shifted its slots: angles of calls 2 to 4
            EXPECT_EQ(hb.receivedJoints[0][JID_HJ1].angle, 1);
            EXPECT_EQ(hb.receivedJoints[2][JID_HJ1].angle, 3);
        }
        if (i == 4) {
            EXPECT_TRUE(hb.receivedJoints[2].empty());
            EXPECT_TRUE(hb.sentJoints[0].empty());
        }
    }
}

// A foot the legs cannot place keeps that leg's previous targets.
TEST_F(HandleBallTest, ReadDataDHoldsALegWithoutSolution)
{
    // Links of 0.14 and 0.11 reach from 0.03 to 0.25. So (0, 0.3) and (0.3, 0) are too far, and
    // (0, 0) and (0.01, 0.01), about 0.014 away, are too near.
    struct Case {
        const char* what;
        float x, z;
    };
    const Case cases[] = {
        {"below reach", 0, 0.3f},
        {"in front beyond reach", 0.3f, 0},
        {"at the hip", 0, 0},
        {"inside the shortest reach", 0.01f, 0.01f},
    };
    for (const Case& c : cases) {
        messageParser.jointSenseMap.clear();
        HandleBallCoordinate hb;
        Drive(hb, true);
        const float hip = Target(hb, JID_RLJ3);
        const float knee = Target(hb, JID_RLJ4);
        const float ankle = Target(hb, JID_RLJ5);
        const float leftHip = Target(hb, JID_LLJ3);

        // Only the right foot moves; the left keeps its reachable default.
        const std::string text = Drive(hb, false, c.x, c.z);
        EXPECT_EQ(Target(hb, JID_RLJ3), hip) << c.what;
        EXPECT_EQ(Target(hb, JID_RLJ4), knee) << c.what;
        EXPECT_EQ(Target(hb, JID_RLJ5), ankle) << c.what;
        EXPECT_EQ(Target(hb, JID_LLJ3), leftHip) << c.what;
        EXPECT_EQ(hb.jointDelta[JID_RLJ3], 0) << c.what;
        for (const auto& command : ParseCommands(text))
            EXPECT_TRUE(std::isfinite(command.second)) << c.what << " " << command.first;

        // On a first call there is no previous target: the leg holds its measured angles.
        messageParser.jointSenseMap[JID_RLJ4].angle = -30;
        HandleBallCoordinate fresh;
        Drive(fresh, true, c.x, c.z);
        EXPECT_EQ(Target(fresh, JID_RLJ4), -30) << c.what;
        EXPECT_EQ(fresh.jointDelta[JID_RLJ4], 0) << c.what;
    }
}
