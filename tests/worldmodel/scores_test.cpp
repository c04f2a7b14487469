// Goal counts, player lists, role tokens, the 3x3 solver, trilateration, the
// gyroscope heading and the per-robot position histories.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "wm_test_support.h"

namespace {

const double kPi = 3.141592653589793;

// Compares the three components with one tolerance and streams `what` into each failure, so a loop
// over cases reports which case broke.
void ExpectNear(const Vector3& v, const Vector3& want, float tol, const std::string& what)
{
    EXPECT_NEAR(v.x(), want.x(), tol) << what;
    EXPECT_NEAR(v.y(), want.y(), tol) << what;
    EXPECT_NEAR(v.z(), want.z(), tol) << what;
}

// Camera attitude: turned by `yaw` about z, then by `pitch` about the turned y axis
// (degrees; a positive pitch lifts the view axis).
struct Camera {
    // Camera position in the field frame; Relative measures offsets from here.
    Vector3 at;
    float yaw;
    float pitch;

    // Columns: the camera's x, y and z axes in the field frame.
    void Axes(Vector3 (&axes)[3]) const
    {
        // The three axes are orthonormal, and the z axis equals the cross product of the x and y
        // axes, so the frame is right-handed. Example: yaw 0, pitch 30 gives the view axis (0.866,
        // 0, 0.5), lifted as the struct comment says, and the z axis (-0.5, 0, 0.866).
        const double cy = std::cos(yaw * kPi / 180), sy = std::sin(yaw * kPi / 180);
        const double cp = std::cos(pitch * kPi / 180), sp = std::sin(pitch * kPi / 180);
        axes[0] = Vector3(static_cast<float>(cy * cp), static_cast<float>(sy * cp), static_cast<float>(sp));
        axes[1] = Vector3(static_cast<float>(-sy), static_cast<float>(cy), 0);
        axes[2] = Vector3(static_cast<float>(-cy * sp), static_cast<float>(-sy * sp), static_cast<float>(cp));
    }
    // Gives camera-frame coordinates of a field point by dotting its offset from `at` with each
    // axis, which undoes the rotation because the axes are orthonormal. Example: at the origin
    // with yaw 90 and pitch 0, field (0, 2, 0) gives (2, 0, 0), straight ahead.
    Vector3 Relative(const Vector3& field) const
    {
        Vector3 axes[3];
        Axes(axes);
        const Vector3 d = field - at;
        auto dot = [&d](const Vector3& a) { return d.x() * a.x() + d.y() * a.y() + d.z() * a.z(); };
        return Vector3(dot(axes[0]), dot(axes[1]), dot(axes[2]));
    }
    // Turns the camera-frame vector into distance, horizontal angle atan2(y, x) and elevation
    // asin(z / d), all in degrees, the form the tests write into messageParser.visionSenseMap.
    // Example: (2, 0, 0) becomes Sight(2, 0, 0).
    VisionSense Sighting(const Vector3& field) const
    {
        const Vector3 c = Relative(field);
        const double d = c.mod();
        return Sight(static_cast<float>(d), static_cast<float>(std::atan2(c.y(), c.x()) * 180 / kPi),
                     static_cast<float>(std::asin(c.z() / d) * 180 / kPi));
    }
};

} // namespace

// Each test gets a newly built WorldModel and a parser reset by ResetParser, because the tests
// feed input by writing straight into the global messageParser that the update methods read.
class Scores : public ::testing::Test {
protected:
    void SetUp() override { ResetParser(); }
    WorldModel w;
};

// A goal mode counts only on the cycle it is left, once per stretch however long it lasts. Traced:
// OUR_GOAL, OUR_GOAL, PLAY_ON scores 0, 0, 1; OUR_GOAL then THEIR_GOAL credits us at cycle 1 and
// them at cycle 2; a sequence ending inside a goal mode scores nothing.
TEST_F(Scores, AGoalCountsOnceWhenItsModeEnds)
{
    struct Case {
        std::vector<int> modes;
        std::vector<int> mine, theirs; // counts after each cycle
    } cases[] = {
        {{PM_OUR_GOAL, PM_OUR_GOAL, PM_PLAY_ON}, {0, 0, 1}, {0, 0, 0}},
        {{PM_THEIR_GOAL, PM_BEFORE_KICK_OFF}, {0, 0}, {0, 1}},
        {{PM_OUR_GOAL, PM_THEIR_GOAL, PM_PLAY_ON}, {0, 1, 1}, {0, 0, 1}},
        {{PM_OUR_GOAL, PM_PLAY_ON, PM_OUR_GOAL, PM_THEIR_KICK_OFF}, {0, 1, 1, 2}, {0, 0, 0, 0}},
        {{PM_PLAY_ON, PM_OUR_GOAL}, {0, 0}, {0, 0}},
        {{PM_PLAY_ON, PM_PLAY_ON}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        // A new instance per case, so each sequence starts with zero scores and no previous mode;
        // the fixture's w is not used here.
        WorldModel fresh;
        for (size_t i = 0; i < c.modes.size(); ++i) {
            // The mode is updated before the scores, so the score updates see this cycle's mode
            // together with the one it replaced.
            messageParser.currentGameMode = c.modes[i];
            fresh.UpdateGameMode();
            fresh.UpdateMyTeamScore();
            fresh.UpdateOpponentTeamScore();
            EXPECT_EQ(fresh.GetMyTeamScore(), c.mine[i]) << "cycle " << i;
            EXPECT_EQ(fresh.GetOpponentTeamScore(), c.theirs[i]) << "cycle " << i;
        }
    }
}

// A token is V, V1, V2, CF or LB with at most one trailing D meaning down; lower case, a doubled
// D, an unknown letter, a lone D and the empty string all give ROLE_NONE with down false.
TEST_F(Scores, RoleTokens)
{
    struct Case {
        std::string text;
        Role role;
        bool down;
    } cases[] = {
        {"V", ROLE_VANGUARD, false},         {"VD", ROLE_VANGUARD, true},
        {"V1", ROLE_VICE_VANGUARD_1, false}, {"V1D", ROLE_VICE_VANGUARD_1, true},
        {"V2", ROLE_VICE_VANGUARD_2, false}, {"V2D", ROLE_VICE_VANGUARD_2, true},
        {"CF", ROLE_CENTRE_FORWARD, false},  {"CFD", ROLE_CENTRE_FORWARD, true},
        {"LB", ROLE_LINEBACKER, false},      {"LBD", ROLE_LINEBACKER, true},
        {"X", ROLE_NONE, false},             {"", ROLE_NONE, false},
        {"v", ROLE_NONE, false},             {"VDD", ROLE_NONE, false},
        {"G", ROLE_NONE, false},             {"D", ROLE_NONE, false},
    };
    for (Case& c : cases) {
        // Start values differ from every expected output, so a GetRole that left either output
        // untouched would fail.
        Role role = ROLE_GOALIE;
        bool down = !c.down;
        WorldModel::GetRole(c.text, role, down);
        EXPECT_EQ(role, c.role) << c.text;
        EXPECT_EQ(down, c.down) << c.text;
    }
}

// Equation solves the augmented 3x3 system [A | b] and rescales the result to unit length when its
// length lies far from 1: 1.05 survives, 0.5 and 1.2 do not. Coupled rows check: x = (0.6, 0, 0.8)
// gives 2·0.6 = 1.2, 0.6 + 0.8 = 1.4 and 4·0.8 = 3.2.
TEST_F(Scores, EquationSolvesAndNormalisesFarFromUnitLength)
{
    struct Case {
        const char* what;
        float m[3][4];
        Vector3 x;
    } cases[] = {
        {"identity, length 0.5: normalised", {{1, 0, 0, 0.5f}, {0, 1, 0, 0}, {0, 0, 1, 0}}, Vector3(1, 0, 0)},
        {"unit length kept", {{1, 0, 0, 0}, {0, 1, 0, 0.6f}, {0, 0, 1, 0.8f}}, Vector3(0, 0.6f, 0.8f)},
        {"length 1.05 kept", {{1, 0, 0, 1.05f}, {0, 1, 0, 0}, {0, 0, 1, 0}}, Vector3(1.05f, 0, 0)},
        {"length 1.2 normalised", {{2, 0, 0, 0}, {0, 1, 0, 1.2f}, {0, 0, 1, 0}}, Vector3(0, 1, 0)},
        {"coupled rows", {{2, 1, 0, 1.2f}, {1, 3, 1, 1.4f}, {0, 1, 4, 3.2f}}, Vector3(0.6f, 0, 0.8f)},
        {"zero first pivot: rows swapped", {{0, 1, 0, 0.8f}, {1, 0, 0, 0.6f}, {0, 0, 1, 0}}, Vector3(0.6f, 0.8f, 0)},
        // x2 = 0.00005 becomes 0 before row 0 uses it; otherwise x0 would be 0.95.
        {"tiny component zeroed before use", {{1, 0, 1000, 1}, {0, 1, 0, 0}, {0, 0, 1, 0.00005f}}, Vector3(1, 0, 0)},
    };
    for (const Case& c : cases) ExpectNear(WorldModel::Equation(c.m), c.x, 1e-5f, c.what);
}

// Whenever there is no single solution, or the solution has length 0 and cannot be rescaled, the
// result is the zero vector. A pivot of 1e-38 would push 1000 / 1e-38 past the float range, and
// that case too must come back as zeros.
TEST_F(Scores, EquationWithoutASingleSolutionGivesTheZeroVector)
{
    struct Case {
        const char* what;
        float m[3][4];
    } cases[] = {
        {"rank two", {{1, 2, 3, 1}, {2, 4, 6, 2}, {1, 1, 1, 0.5f}}},
        {"zero matrix", {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}}},
        {"zero column", {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 0, 1}}},
        {"pivot all but zero: overflow", {{1e-38f, 0, 0, 1000}, {0, 1, 0, 0}, {0, 0, 1, 0}}},
        {"zero right-hand side: nothing to normalise", {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}},
    };
    for (const Case& c : cases) {
        const Vector3 x = WorldModel::Equation(c.m);
        // Finiteness is checked on its own so an infinity or NaN shows up as a separate failure,
        // not only as a mismatch with zero.
        EXPECT_TRUE(Finite(x)) << c.what;
        EXPECT_EQ(x, Vector3(0, 0, 0)) << c.what;
    }
}

// Loads the left-side landmark table into objectCoordinates, so the sightings See builds come from
// known field positions.
class Trilateration : public Scores {
protected:
    void SetUp() override
    {
        Scores::SetUp();
        messageParser.myTeamIndex = TI_LEFT;
        w.UpdateSoccerFlagCoordinate();
    }
    // Sees the three landmarks and the ball from the camera, and puts the robots'
    // camera-frame vectors in as they would come from their sightings.
    void See(const Camera& camera)
    {
        w.myCoordinate = camera.at;
        for (VisionObject l : {VO_F1L, VO_F2L, VO_G1L})
            messageParser.visionSenseMap[l] = camera.Sighting(w.objectCoordinates[l]);
        messageParser.visionSenseMap[VO_BALL] = camera.Sighting(ball);
        w.ConvertVisionInformation();
        w.relativeCoordinates[VO_PTM3] = camera.Relative(mate);
        w.relativeCoordinates[VO_POP5] = camera.Relative(opponent);
        w.relativeCoordinates[VO_PTM7] = Vector3(0, 0, 0); // listed, never seen
    }
    void Solve()
    {
        // Passes the sighted distances of F1L, F2L and G1L as their scales; the degenerate test
        // below calls it with zeros instead.
        w.UpdateOtherPlayerCoordinate(VO_F1L, VO_F2L, VO_G1L, messageParser.visionSenseMap[VO_F1L].distance,
                                      messageParser.visionSenseMap[VO_F2L].distance,
                                      messageParser.visionSenseMap[VO_G1L].distance);
    }
    // Heights matter: the team-mate's 0.3 m head reads as standing and the opponent's 0.1 m head
    // as fallen in FeedsThePlayerLists.
    const Vector3 ball{-1, 2, 0.042f};
    const Vector3 mate{-2, -1, 0.3f};
    const Vector3 opponent{4, 0.5f, 0.1f};
};

TEST_F(Trilateration, ObjectsComeOutWhereTheyWerePut)
{
    // Attitudes from level to 25 degrees down and 15 up, with yaws on both sides of 180, so the
    // solved heading and pitch are tested away from zero.
    const Camera cameras[] = {
        {Vector3(-3, 1, 0.5f), 180, 0},
        {Vector3(-3, 1, 0.5f), 150, -10},
        {Vector3(0, 0, 0.55f), -170, 15},
        {Vector3(-6, -2, 0.45f), 120, -25},
    };
    for (const Camera& camera : cameras) {
        See(camera);
        Solve();
        const std::string what = "yaw " + std::to_string(camera.yaw) + " pitch " + std::to_string(camera.pitch);
        ExpectNear(w.objectCoordinates[VO_BALL], ball, 0.01f, what + " ball");
        ExpectNear(w.objectCoordinates[VO_PTM3], mate, 0.01f, what + " team-mate");
        ExpectNear(w.objectCoordinates[VO_POP5], opponent, 0.01f, what + " opponent");
        EXPECT_EQ(w.objectCoordinates[VO_PTM7], Vector3(0, 0, 0)) << what;
        // normalizeAngle folds the difference into one turn, so a heading returned as -180 still
        // matches a yaw of 180.
        EXPECT_NEAR(Vector3::normalizeAngle(w.myAngleToXCoordinate - camera.yaw), 0, 0.1) << what;
        EXPECT_NEAR(w.trilaterationPitch, camera.pitch, 0.1) << what;
    }
}

// teammateSeen and opponentSeen carry a per-number flag plus a count at index 0; only numbers 3
// and 5 are flagged. Team-mate (-2, -1) is hypot(1, 3) from the ball at (-1, 2) and hypot(1, 2)
// from the camera at (-3, 1).
TEST_F(Trilateration, FeedsThePlayerLists)
{
    See(Camera{Vector3(-3, 1, 0.5f), 160, -5});
    Solve();
    w.myTeamName = "us";
    w.opponentTeamName = "them";
    w.ballCoordinate = ball;
    messageParser.teammateSeen[3] = 1;
    messageParser.teammateSeen[0] = 1;
    messageParser.opponentSeen[5] = 1;
    messageParser.opponentSeen[0] = 1;
    w.UpdatePlayerInformation();
    std::vector<Player> mates, opponents;
    w.GetMyTeammateVector(mates);
    w.GeyMyOpponentPlayerVector(opponents);
    ASSERT_EQ(mates.size(), 1u);
    ASSERT_EQ(opponents.size(), 1u);
    EXPECT_EQ(mates[0].number, 3);
    EXPECT_EQ(mates[0].teamName, "us");
    ExpectNear(mates[0].position, mate, 0.01f, "team-mate");
    EXPECT_NEAR(mates[0].distanceToBall, std::hypot(1.0, 3.0), 0.01);
    EXPECT_NEAR(mates[0].distanceToMe, std::hypot(1.0, 2.0), 0.01);
    EXPECT_FALSE(mates[0].fallen); // head at 0.3 m
    EXPECT_EQ(opponents[0].number, 5);
    EXPECT_EQ(opponents[0].teamName, "them");
    EXPECT_TRUE(opponents[0].fallen); // head at 0.1 m
}

// Takes a full snapshot after a good solve; each bad call below must leave heading, pitch and
// every object entry as they were, and add no entries.
TEST_F(Trilateration, DegenerateLandmarksKeepThePreviousOutputs)
{
    See(Camera{Vector3(-3, 1, 0.5f), 150, -10});
    Solve();
    const std::map<VisionObject, Vector3> before = w.objectCoordinates;
    const float angle = w.myAngleToXCoordinate, pitch = w.trilaterationPitch;
    auto expectKept = [&](const char* what) {
        EXPECT_EQ(w.myAngleToXCoordinate, angle) << what;
        EXPECT_EQ(w.trilaterationPitch, pitch) << what;
        ASSERT_EQ(w.objectCoordinates.size(), before.size()) << what;
        for (const auto& entry : before) EXPECT_EQ(w.objectCoordinates[entry.first], entry.second) << what;
    };

    // The robot in the plane of the three landmarks: no single attitude.
    w.relativeCoordinates[VO_BALL] = Vector3(1, 1, 0);
    w.relativeCoordinates[VO_F1R] = Vector3(13, 2, 0);
    w.myCoordinate = Vector3(-3, 1, 0);
    w.UpdateOtherPlayerCoordinate(VO_F1L, VO_F2L, VO_F1R, 8, 9, 14);
    expectKept("landmarks in one plane with the robot");

    // A landmark that was not seen has no direction.
    w.myCoordinate = Vector3(-3, 1, 0.5f);
    w.relativeCoordinates[VO_G1L] = Vector3(0, 0, 0);
    Solve();
    expectKept("landmark without a sighting");
    w.relativeCoordinates.erase(VO_G1L);
    Solve();
    expectKept("landmark not listed");

    // Zero scales: every right-hand side is 0.
    See(Camera{Vector3(-3, 1, 0.5f), 150, -10});
    w.UpdateOtherPlayerCoordinate(VO_F1L, VO_F2L, VO_G1L, 0, 0, 0);
    expectKept("zero scales");
}

// Seen numbers 2, 5 and 10 fill teammates[1..3] in rising order and later slots are cleared, the
// stale 8 in slot 6 included. With the robot at the origin and the ball at (3, 4), team-mate 5 at
// (0, 4) is 3 m from the ball and 4 m from the robot; distances ignore height, since 0.4 m against
// 0.5 m would move the 3 by more than 1e-5.
TEST_F(Scores, PlayerListsPackSeenRobotsByNumber)
{
    w.myTeamName = "us";
    w.myCoordinate = Vector3(0, 0, 0.5f);
    w.ballCoordinate = Vector3(3, 4, 0);
    w.objectCoordinates[VO_PTM2] = Vector3(3, 0, 0.4f);
    w.objectCoordinates[VO_PTM5] = Vector3(0, 4, 0.2f);
    w.objectCoordinates[VO_PTM10] = Vector3(-3, 4, 0.21f);
    for (int n : {2, 5, 10}) messageParser.teammateSeen[n] = 1;
    messageParser.teammateSeen[0] = 3;
    w.teammates[6].number = 8; // left from an earlier list
    w.UpdatePlayerInformation();

    // A head at 0.2 m reads as fallen, one at 0.21 m as standing.
    struct Want {
        int number;
        float toBall, toMe;
        bool fallen;
    } want[] = {{2, 4, 3, false}, {5, 3, 4, true}, {10, 6, 5, false}};
    std::vector<Player> list;
    w.GetMyTeammateVector(list);
    ASSERT_EQ(list.size(), 3u);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(w.teammates[i + 1].number, want[i].number);
        EXPECT_EQ(list[i].number, want[i].number);
        EXPECT_EQ(list[i].teamName, "us");
        EXPECT_NEAR(list[i].distanceToBall, want[i].toBall, 1e-5);
        EXPECT_NEAR(list[i].distanceToMe, want[i].toMe, 1e-5);
        EXPECT_EQ(list[i].fallen, want[i].fallen) << want[i].number;
    }
    EXPECT_EQ(w.teammates[4].number, 0);
    EXPECT_EQ(w.teammates[6].number, 0);

    // Flags without a count are not sightings.
    messageParser.teammateSeen[0] = 0;
    w.UpdatePlayerInformation();
    w.GetMyTeammateVector(list);
    EXPECT_TRUE(list.empty());

    // GetMyTeammateAmount counts the entries of recordedTeammateSenses and also stores that count
    // in myTeammateAmount.
    w.recordedTeammateSenses[VO_PTM2] = PlayerVisionInfo();
    w.recordedTeammateSenses[VO_PTM5] = PlayerVisionInfo();
    EXPECT_EQ(w.GetMyTeammateAmount(), 2);
    EXPECT_EQ(w.myTeammateAmount, 2);
}

// With a z rate of 1 the heading grows 0.01 on the first call and 0.02 on each later one; the x
// integral is exactly twice the z one because its rate is 2, and y, with rate 0, stays 0.
// gyroBodyAngle matches bodyToX after every call.
TEST_F(Scores, GyroscopeIntegration)
{
    messageParser.gyroRates.x = 2;
    messageParser.gyroRates.z = 1;
    // Window of four: it fills over four calls, then adds 0.02 per call.
    const float integrated[] = {0.01f, 0.03f, 0.05f, 0.06f, 0.06f};
    const float heading[] = {0.01f, 0.03f, 0.05f, 0.07f, 0.09f};
    for (int i = 0; i < 5; ++i) {
        w.CalculateGyr();
        EXPECT_NEAR(w.integratedGyrZ, integrated[i], 1e-6) << "call " << i;
        EXPECT_NEAR(w.integratedGyrX, 2 * integrated[i], 1e-6) << "call " << i;
        EXPECT_EQ(w.integratedGyrY, 0);
        EXPECT_NEAR(w.bodyToX, heading[i], 1e-6) << "call " << i;
        EXPECT_EQ(w.gyroBodyAngle, w.bodyToX);
    }

    struct Case {
        const char* what;
        float start;
        int mode;
        float after;
    } cases[] = {
        {"plain", 10, PM_PLAY_ON, 10.02f},
        {"our goal restarts the heading", 10, PM_OUR_GOAL, 0.02f},
        {"their goal restarts the heading", -50, PM_THEIR_GOAL, 0.02f},
        {"folded above 180", 179.99f, PM_PLAY_ON, -179.99f},
        {"folded below -180", -180.05f, PM_PLAY_ON, 179.97f},
    };
    // By now the window is full, so each call adds 0.02. A goal mode restarts the heading at 0
    // before the step; 179.99 + 0.02 = 180.01 folds to -179.99, and -180.05 + 0.02 = -180.03 folds
    // to 179.97.
    for (const Case& c : cases) {
        w.bodyToX = c.start;
        messageParser.currentGameMode = c.mode;
        w.CalculateGyr();
        EXPECT_NEAR(w.bodyToX, c.after, 1e-4) << c.what;
        EXPECT_EQ(w.gyroBodyAngle, w.bodyToX) << c.what;
    }
}

// gyrSampleCount sets the window. Counts of 1 or below integrate nothing and leave the heading
// fixed; 2 gives one 0.02 step; 100 gives 99 steps, 1.98; 500 ends at the same 1.98, so the window
// is held to 100 samples.
TEST_F(Scores, GyroscopeWindowStaysInsideItsSamples)
{
    messageParser.gyroRates.z = 1;
    struct Case {
        int count;
        float integrated; // after 150 calls
        float heading;    // added per call
    } cases[] = {{-3, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0.02f, 0.02f}, {100, 1.98f, 0.02f}, {500, 1.98f, 0.02f}};
    for (const Case& c : cases) {
        WorldModel fresh;
        fresh.gyrSampleCount = c.count;
        for (int i = 0; i < 150; ++i) fresh.CalculateGyr();
        const float before = fresh.bodyToX;
        fresh.CalculateGyr();
        EXPECT_NEAR(fresh.integratedGyrZ, c.integrated, 1e-4) << c.count;
        EXPECT_NEAR(fresh.bodyToX - before, c.heading, 1e-5) << c.count;
    }
}

// A localised robot at (1, 2, 0.5) facing 90 degrees, that is along +y.
class Histories : public Scores {
protected:
    void SetUp() override
    {
        Scores::SetUp();
        w.canDoLocalizationDirectly = true;
        w.myBodyAngleToXAxis = 90;
        w.myCoordinate = Vector3(1, 2, 0.5f);
    }
    // Clears both vision maps and shows one robot with the same number and sighting to each, so
    // teammate and opponent histories get identical input and differ only in how they are read.
    void See(int number, VisionSense head)
    {
        messageParser.teammateVisionMap.clear();
        messageParser.opponentVisionMap.clear();
        messageParser.teammateVisionMap[VO_PTM1] = Robot(number, head);
        messageParser.opponentVisionMap[VO_POP1] = Robot(number, head);
    }
    void Record(int times)
    {
        for (int i = 0; i < times; ++i) {
            w.RecordTeammatePos();
            w.RecordOpponentPos();
        }
    }
};

// Facing +y: straight ahead 2 m is (1, 4); 90 degrees to the right is (3, 2).
TEST_F(Histories, TheLastColumnHoldsTheMeanForTeammatesAndTheNewestForOpponents)
{
    See(4, Sight(2, 0, 0));
    Record(45);
    ExpectNear(w.GetTeammateCoordinate(4), Vector3(1, 4, 0.5f), 1e-4f, "team-mate, steady");
    ExpectNear(w.GetOpponentCoordinate(4), Vector3(1, 4, 0.5f), 1e-4f, "opponent, steady");

    See(4, Sight(2, -90, 0));
    Record(10);
    ExpectNear(w.GetTeammateCoordinate(4), Vector3(2, 3, 0.5f), 1e-4f, "team-mate: mean of 10 old and 10 new");
    ExpectNear(w.GetOpponentCoordinate(4), Vector3(3, 2, 0.5f), 1e-4f, "opponent: newest");

    // Head pitched down 30 degrees: a sighting straight ahead in the camera lies lower.
    messageParser.jointSenseMap[JID_HJ2].angle = -30;
    // With HJ2 at -30 a point 2 m ahead drops 2·sin 30 = 1 m and lies 2·cos 30 = 1.732 m forward,
    // giving (1, 3.732, -0.5).
    See(6, Sight(2, 0, 0));
    Record(45);
    ExpectNear(w.GetOpponentCoordinate(6), Vector3(1, 2 + 2 * 0.866025f, 0.5f - 1), 1e-3f, "pitched head");
}

// Seeds the histories with 30 records of robot 2 so a stray write would show. Numbers 10, 11, 0,
// 12 and -1 then get no history row, and a cycle without canDoLocalizationDirectly records
// nothing: all 22 columns of every row must stay as snapshotted.
TEST_F(Histories, NumbersWithoutARowAndUnlocalisedCyclesStoreNothing)
{
    See(2, Sight(2, 0, 0));
    Record(30);
    Vector3 mates[WorldModel::kPlayerRows][22], opponents[WorldModel::kPlayerRows][22];
    auto snapshot = [&]() {
        for (int r = 0; r < WorldModel::kPlayerRows; ++r)
            for (int c = 0; c < 22; ++c) {
                mates[r][c] = w.teammatePositionHistory[r][c];
                opponents[r][c] = w.opponentPositionHistory[r][c];
            }
    };
    auto expectUnchanged = [&](const std::string& what) {
        for (int r = 0; r < WorldModel::kPlayerRows; ++r)
            for (int c = 0; c < 22; ++c) {
                EXPECT_EQ(w.teammatePositionHistory[r][c], mates[r][c]) << what << " row " << r << " column " << c;
                EXPECT_EQ(w.opponentPositionHistory[r][c], opponents[r][c]) << what << " row " << r << " column " << c;
            }
    };
    snapshot();
    for (int number : {10, 11, 0, 12, -1}) {
        See(number, Sight(3, 20, 0));
        Record(30);
        expectUnchanged("number " + std::to_string(number));
    }
    w.canDoLocalizationDirectly = false;
    See(2, Sight(3, 20, 0));
    Record(30);
    expectUnchanged("not localised");
}
