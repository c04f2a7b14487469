#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

#include "wm_test_support.h"

// The real captures replayed through parser and world model exactly as the main loop
// runs them; the truth is the camera pose the server reported for each capture.

namespace {

struct StandingCase {
    const char* file;
    float x, y;      // camera position in the team frame
    float heading;   // facing in the team frame, degrees
};

struct Errors {
    int fixes = 0;
    double maxPos = 0, maxX = 0, maxY = 0, maxHeading = 0;
    double sumX = 0, sumY = 0, sumHeading = 0;
    Vector3 lastBall;
    Vector3 opponent2;
};

Errors g;
const StandingCase* gCase = nullptr;

void Measure(WorldModel& w, size_t n)
{
    if (n < 30 || !w.CanDoLocalizationDirectly())
        return;
    const double ex = w.GetMyCoordinate().x() - gCase->x;
    const double ey = w.GetMyCoordinate().y() - gCase->y;
    const double eh = w.GetMyBodyAngleToXAxis() - gCase->heading;
    ++g.fixes;
    g.maxX = std::max(g.maxX, std::fabs(ex));
    g.maxY = std::max(g.maxY, std::fabs(ey));
    g.maxPos = std::max(g.maxPos, std::sqrt(ex * ex + ey * ey));
    g.maxHeading = std::max(g.maxHeading, std::fabs(eh));
    g.sumX += ex;
    g.sumY += ey;
    g.sumHeading += eh;
    g.lastBall = w.GetLastCyclesAverageBallCoordinate();
    g.opponent2 = w.GetNewOpponentCoordinate(2);
}

const StandingCase kStanding[] = {
    {"standing-left.txt", -2.969f, 0.045f, -4.1f},
    // World (2.968, 0.048) facing 176.0 degrees, seen from the right team's frame.
    {"standing-right.txt", -2.968f, -0.048f, -4.0f},
    {"standing-left-with-opponent.txt", -2.977f, -0.029f, 2.6f},
};

} // namespace

class StandingReplay : public ::testing::TestWithParam<StandingCase> {};

TEST_P(StandingReplay, PositionAndHeadingMatchTheBeamedPose)
{
    ResetParser();
    auto w = std::make_unique<WorldModel>();
    g = Errors();
    gCase = &GetParam();
    const auto messages = LoadFixture(GetParam().file);
    Replay(*w, messages, messages.size(), Measure);

    const double n = g.fixes;
    std::printf("%s: %d fixes, mean error x %+.3f y %+.3f m heading %+.2f deg; max |x| %.3f |y| %.3f pos %.3f m "
                "heading %.2f deg; ball mean (%.3f, %.3f)\n",
                GetParam().file, g.fixes, g.sumX / n, g.sumY / n, g.sumHeading / n, g.maxX, g.maxY, g.maxPos,
                g.maxHeading, g.lastBall.x(), g.lastBall.y());
    // Every cycle from message 30 on brings a See at most two messages old.
    EXPECT_GE(g.fixes, 250);
    // The goal posts give x well; y hangs on a 2.1 m baseline seen from 13.5 m.
    EXPECT_LT(g.maxX, 0.1);
    EXPECT_LT(g.maxY, 0.4);
    EXPECT_LT(g.maxHeading, 1.5);
    EXPECT_LT(std::fabs(g.sumX / n), 0.03);
    EXPECT_LT(std::fabs(g.sumY / n), 0.1);
    EXPECT_LT(std::fabs(g.sumHeading / n), 0.5);
    // The ball lies on the centre spot in both frames.
    EXPECT_NEAR(g.lastBall.x(), 0.0, 0.1);
    EXPECT_NEAR(g.lastBall.y(), 0.0, 0.3);
    EXPECT_EQ(w->GetMyTeamIndex(), std::string(GetParam().file) == "standing-right.txt" ? TI_RIGHT : TI_LEFT);
    EXPECT_EQ(w->GetMyNumber(), 2);
    EXPECT_EQ(w->GetCurrentGameMode(), PM_PLAY_ON);
}

std::string CaptureName(const char* file)
{
    std::string name;
    for (const char* c = file; *c && *c != '.'; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Captures, StandingReplay, ::testing::ValuesIn(kStanding),
                         [](const ::testing::TestParamInfo<StandingCase>& info) { return CaptureName(info.param.file); });

TEST(StandingReplay, OpponentInViewIsPlacedOnItsBeamSpot)
{
    ResetParser();
    auto w = std::make_unique<WorldModel>();
    g = Errors();
    gCase = &kStanding[2];
    const auto messages = LoadFixture("standing-left-with-opponent.txt");
    Replay(*w, messages, messages.size(), Measure);
    // OTHER 2 beamed to world (3, 0); its head is tracked from the own fix.
    std::printf("opponent 2 at (%.3f, %.3f)\n", g.opponent2.x(), g.opponent2.y());
    EXPECT_NEAR(g.opponent2.x(), 3.0, 0.15);
    EXPECT_NEAR(g.opponent2.y(), 0.0, 0.4);
    EXPECT_EQ(w->GetMyOpponentTeamName(), "OTHER");
    EXPECT_FALSE(w->PlayerWhetherFallDown(VO_POP2));
}

// The fall judgement as the behaviour runs it: the falling test while no fall is
// known, then the resting test until it reports rest.
namespace {

struct FallTrace {
    int fallingAt = 0;
    int fallingDirection = -1;
    int restAt = 0;
    int restDirection = -1;
    int lastFalseAlarm = 0;
};

FallTrace gFall;

void Judge(WorldModel& w, size_t n)
{
    // The robot drops from its beam height onto its feet until message 8.
    if (n < 10)
        return;
    if (gFall.fallingAt == 0) {
        if (w.IsFallingDown_test()) {
            gFall.fallingAt = static_cast<int>(n);
            gFall.fallingDirection = w.GetMyFallDirection();
        }
    } else if (gFall.restAt == 0 && w.IsFallDown_test()) {
        gFall.restAt = static_cast<int>(n);
        gFall.restDirection = w.GetMyFallDirection();
    }
}

FallTrace ReplayFalls(const char* file)
{
    ResetParser();
    auto w = std::make_unique<WorldModel>();
    gFall = FallTrace();
    const auto messages = LoadFixture(file);
    Replay(*w, messages, messages.size(), Judge);
    return gFall;
}

} // namespace

struct FallCase {
    const char* file;
    int fallingDirection;
    int restDirection; // -1: either of front and back
    int tiltFrom;      // message from which the torso tilts >= 45 degrees
    int restBy;        // message by which the rotation has ended (|GYR| <= 0.5)
};

class FallReplay : public ::testing::TestWithParam<FallCase> {};

TEST_P(FallReplay, FallingAndLyingFireInTheRecordedDirection)
{
    const FallTrace t = ReplayFalls(GetParam().file);
    std::printf("%s: falling from message %d (direction %d), lying from %d (direction %d)\n", GetParam().file,
                t.fallingAt, t.fallingDirection, t.restAt, t.restDirection);
    EXPECT_EQ(t.fallingDirection, GetParam().fallingDirection);
    // The fall is seen after the commands start (82) and before the torso is down.
    EXPECT_GT(t.fallingAt, 82);
    EXPECT_LT(t.fallingAt, GetParam().tiltFrom + 20);
    EXPECT_GT(t.restAt, t.fallingAt);
    EXPECT_LE(t.restAt, GetParam().restBy + 24);
    if (GetParam().restDirection >= 0) {
        EXPECT_EQ(t.restDirection, GetParam().restDirection);
    }
}

INSTANTIATE_TEST_SUITE_P(Captures, FallReplay,
                         ::testing::Values(FallCase{"fall-forward.txt", FD_FORWARD, FD_FORWARD, 116, 148},
                                           FallCase{"fall-backward.txt", FD_BACKWARD, FD_BACKWARD, 100, 122},
                                           FallCase{"fall-side.txt", FD_RIGHT, -1, 130, 160}),
                         [](const ::testing::TestParamInfo<FallCase>& info) { return CaptureName(info.param.file); });

TEST(FallReplay, StandingCapturesNeverFireOnceTheRobotHasLanded)
{
    for (const char* file : {"standing-left.txt", "standing-right.txt", "standing-left-with-opponent.txt", "hear.txt",
                             "joint-response.txt"}) {
        const FallTrace t = ReplayFalls(file);
        EXPECT_EQ(t.fallingAt, 0) << file;
    }
}

// A real game in which the right-side robot falls at game time 22 and never gets up.
// While it lies its camera is not upright, and fixes from that view would throw it
// across the field; the last fix made standing stays instead.
namespace {

struct FallInPlay {
    int fallingAt = 0;
    float fallTime = 0;
    Vector3 held;
    float heldBody = 0, heldHead = 0;
    int fixesBefore = 0, offFieldBefore = 0;
    int movedAfter = 0, fixesAfter = 0, cyclesAfter = 0;
    bool restSeen = false;
};

FallInPlay gPlay;

void FollowThePlay(WorldModel& w, size_t n)
{
    const Vector3 me = w.GetMyCoordinate();
    if (gPlay.fallingAt == 0) {
        if (w.CanDoLocalizationDirectly()) {
            ++gPlay.fixesBefore;
            if (std::fabs(me.x()) > 11.5f || std::fabs(me.y()) > 8)
                ++gPlay.offFieldBefore;
        }
    } else {
        ++gPlay.cyclesAfter;
        if (w.CanDoLocalizationDirectly())
            ++gPlay.fixesAfter;
        if (!(me == gPlay.held) || w.GetMyBodyAngleToXAxis() != gPlay.heldBody ||
            w.GetMyHeadAngleToXAxis() != gPlay.heldHead)
            ++gPlay.movedAfter;
    }
    // The behaviour's fall tests run after the update, as in Judge above.
    if (n < 10)
        return;
    if (gPlay.fallingAt == 0) {
        if (w.IsFallingDown_test()) {
            gPlay.fallingAt = static_cast<int>(n);
            gPlay.fallTime = w.GetCurrentGameTime();
            gPlay.held = me;
            gPlay.heldBody = w.GetMyBodyAngleToXAxis();
            gPlay.heldHead = w.GetMyHeadAngleToXAxis();
        }
    } else if (!gPlay.restSeen) {
        gPlay.restSeen = w.IsFallDown_test();
    }
}

// The truth file's row for this robot nearest a game time of the robot's messages
// (the monitor runs 0.16 s behind), in the right team's frame: x, y and heading negated
// and turned by 180 degrees.
bool TruthAt(float gameTime, double& x, double& y, double& heading)
{
    std::FILE* f = std::fopen((FixtureDir() + "/fall-in-play-right.truth.csv").c_str(), "r");
    if (f == nullptr)
        return false;
    char line[256];
    double best = 1e9;
    while (std::fgets(line, sizeof line, f)) {
        double gt, wx, wy, wz, upz, yaw;
        char pm[64], id[16];
        if (std::sscanf(line, "%lf,%63[^,],%15[^,],%lf,%lf,%lf,%lf,%lf", &gt, pm, id, &wx, &wy, &wz, &upz, &yaw) != 8 ||
            std::string(id) != "R2")
            continue;
        const double gap = std::fabs(gt + 0.16 - gameTime);
        if (gap < best) {
            best = gap;
            x = -wx;
            y = -wy;
            heading = yaw > 0 ? yaw - 180 : yaw + 180;
        }
    }
    std::fclose(f);
    return best < 0.03;
}

} // namespace

TEST(FallInPlayReplay, NoFixWhileTheRobotLiesAndNoneOffTheFieldBefore)
{
    ResetParser();
    auto w = std::make_unique<WorldModel>();
    gPlay = FallInPlay();
    const auto messages = LoadFixture("fall-in-play-right.txt");
    ASSERT_EQ(messages.size(), 1892u);
    Replay(*w, messages, messages.size(), FollowThePlay);

    double tx = 0, ty = 0, th = 0;
    ASSERT_TRUE(TruthAt(gPlay.fallTime, tx, ty, th));
    std::printf("fall reported in message %d (t %.2f); held (%.3f, %.3f) heading %.1f, truth (%.3f, %.3f) heading "
                "%.1f: %.2f m off; %d fixes before the fall\n",
                gPlay.fallingAt, gPlay.fallTime, gPlay.held.x(), gPlay.held.y(), gPlay.heldBody, tx, ty, th,
                std::hypot(gPlay.held.x() - tx, gPlay.held.y() - ty), gPlay.fixesBefore);
    EXPECT_EQ(w->GetMyTeamIndex(), TI_RIGHT);
    // Reported in play, as the torso goes down (it is down by message 1402).
    EXPECT_GT(gPlay.fallingAt, 1042);
    EXPECT_LE(gPlay.fallingAt, 1402);
    EXPECT_TRUE(gPlay.restSeen);
    EXPECT_GT(gPlay.fixesBefore, 1000);
    EXPECT_EQ(gPlay.offFieldBefore, 0);
    EXPECT_EQ(gPlay.cyclesAfter, static_cast<int>(messages.size()) - gPlay.fallingAt);
    EXPECT_EQ(gPlay.fixesAfter, 0);
    EXPECT_EQ(gPlay.movedAfter, 0);
    EXPECT_EQ(w->GetMyCoordinate(), gPlay.held);
}
