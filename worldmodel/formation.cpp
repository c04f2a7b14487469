/*
 * Places four support slots, A to D, around the ball and decides which team-mate fills each one.
 * GetPositionCoordinate chooses a band from the game mode and the ball's x. It chooses a column by
 * comparing the ball's y with a limit set per band and slot, then looks up a Cell that Resolve
 * turns into a field point; two open-play cases bypass the table. WhetherTeammateStandAtSlot ranks
 * the visible team-mates against that point and writes the best one into the slot's holder field.
 * FormationSituation reads each holder right after that slot's check, in the order A, B, C, D.
 */
#include "worldmodel/worldmodel.h"

#include <cmath>

#include "perception/parsemessage.h"

namespace {

// How a coordinate of a slot target is formed from the ball mean B.
enum Base {
    ABS,     // the value itself
    REL,     // B plus the value
    DEEP_X,  // defence x of slots C and D: B.x + 2.35, or -5.875 deep in the own half
};

// One slot target. Each coordinate has its own base, so x and y can be fixed or ball-relative
// independently; in the table only x ever uses DEEP_X.
struct Cell {
    Base xBase;
    float x;
    Base yBase;
    float y;
};

// Columns by the ball's y: above the upper limit, below the lower limit, 0 <= y <= limit, -limit <= y < 0.
enum Column { ABOVE = 0, BELOW = 1, UPPER_HALF = 2, LOWER_HALF = 3 };

// Bands: set play, midfield, attack, deep attack, defence.
enum Band { SET_PLAY = 0, MIDFIELD, ATTACK, DEEP_ATTACK, DEFENCE };

// Half-width limits of the y columns per band and slot (A, B, C, D).
const float kLimits[5][4] = {
    {3.525f, 3.525f, 3.525f, 3.525f},
    {4.7f, 4.7f, 3.525f, 3.525f},
    {4.7f, 4.7f, 3.525f, 3.525f},
    {3.525f, 3.525f, 3.525f, 3.525f},
    {2.35f, 2.35f, 1.175f, 1.175f},
};

// Indexed [band][slot][column]. Example: a ball at (0, 1) in play is MIDFIELD; slot A's limit of
// 4.7 puts y = 1 in UPPER_HALF, and the cell {REL, -1.175, REL, 0} gives the target (-1.175, 1).
const Cell kSlots[5][4][4] = {
    // SET_PLAY: own corner kick or their goal kick, wherever the ball is
    {
        {{ABS, 4.1125f, ABS, 4.7f}, {ABS, 4.1125f, ABS, -2.35f}, {ABS, 4.1125f, ABS, 1.7625f}, {ABS, 4.1125f, ABS, 1.7625f}},
        {{ABS, 4.1125f, ABS, 2.35f}, {ABS, 4.1125f, ABS, -4.7f}, {ABS, 4.1125f, ABS, -1.7625f}, {ABS, 4.1125f, ABS, -1.7625f}},
        {{ABS, 7.05f, ABS, 0}, {ABS, 7.05f, ABS, -4.7f}, {ABS, 7.05f, ABS, -3.525f}, {ABS, 7.05f, ABS, -3.525f}},
        {{ABS, 7.05f, ABS, 4.7f}, {ABS, 7.05f, ABS, 0}, {ABS, 7.05f, ABS, 3.525f}, {ABS, 7.05f, ABS, 3.525f}},
    },
    // MIDFIELD: -5.875 < B.x < 5.875
    {
        {{REL, -2.35f, ABS, 5.875f}, {REL, -2.35f, ABS, -3.525f}, {REL, -1.175f, REL, 0}, {REL, -2.35f, REL, 1.175f}},
        {{REL, -2.35f, ABS, 3.525f}, {REL, -2.35f, ABS, -5.875f}, {REL, -2.35f, REL, -1.175f}, {REL, -1.175f, REL, 0}},
        {{REL, 2.35f, ABS, 1.175f}, {REL, 1.175f, ABS, -5.875f}, {REL, 2.35f, REL, -2.35f}, {REL, 1.175f, REL, -2.35f}},
        {{REL, 1.175f, ABS, 5.875f}, {REL, 2.35f, ABS, -1.175f}, {REL, 1.175f, REL, 2.35f}, {REL, 2.35f, REL, 2.35f}},
    },
    // ATTACK: 5.875 <= B.x < 8.225
    {
        {{REL, -2.35f, ABS, 5.875f}, {REL, -2.35f, ABS, -3.525f}, {REL, -1.41f, REL, 0.5875f}, {REL, -2.35f, REL, 1.175f}},
        {{REL, -2.35f, ABS, 3.525f}, {REL, -2.35f, ABS, -5.875f}, {REL, -2.35f, REL, -1.175f}, {REL, -1.41f, REL, -0.5875f}},
        {{ABS, 7.6375f, ABS, 0}, {ABS, 7.6375f, ABS, -4.7f}, {ABS, 7.6375f, REL, -2.35f}, {ABS, 7.6375f, REL, -2.35f}},
        {{ABS, 7.6375f, ABS, 4.7f}, {ABS, 7.6375f, ABS, 0}, {ABS, 7.6375f, REL, 2.35f}, {ABS, 7.6375f, REL, 2.35f}},
    },
    // DEEP_ATTACK: B.x >= 8.225
    {
        {{ABS, 5.875f, ABS, 4.7f}, {ABS, 5.875f, ABS, -2.35f}, {ABS, 5.875f, REL, 1.175f}, {ABS, 5.875f, REL, 1.175f}},
        {{ABS, 5.875f, ABS, 2.35f}, {ABS, 5.875f, ABS, -4.7f}, {ABS, 5.875f, REL, -1.175f}, {ABS, 5.875f, REL, -1.175f}},
        {{ABS, 7.05f, ABS, 0}, {ABS, 7.05f, ABS, -4.7f}, {ABS, 7.05f, REL, -1.7625f}, {ABS, 7.05f, REL, -1.7625f}},
        {{ABS, 7.05f, ABS, 4.7f}, {ABS, 7.05f, ABS, 0}, {ABS, 7.05f, REL, 1.7625f}, {ABS, 7.05f, REL, 1.7625f}},
    },
    // DEFENCE: B.x <= -5.875
    {
        {{ABS, -7.05f, ABS, 3.525f}, {ABS, -7.05f, ABS, -1.175f}, {ABS, -7.05f, REL, 0}, {ABS, -7.05f, REL, 1.175f}},
        {{ABS, -7.05f, ABS, 1.175f}, {ABS, -7.05f, ABS, -3.525f}, {ABS, -7.05f, REL, -1.175f}, {ABS, -7.05f, REL, 0}},
        {{DEEP_X, 0, ABS, -1.175f}, {DEEP_X, 0, ABS, -2.35f}, {DEEP_X, 0, REL, -2.35f}, {DEEP_X, 0, REL, -2.35f}},
        {{DEEP_X, 0, ABS, 2.35f}, {DEEP_X, 0, ABS, 1.175f}, {DEEP_X, 0, REL, 2.35f}, {DEEP_X, 0, REL, 2.35f}},
    },
};

// ballValue is the ball coordinate of the axis being resolved, while ballX is always the ball's x
// and feeds the DEEP_X rule. Example: a ball at x -7 gives -4.65, and a ball at x -9 (beyond
// -8.225) gives -5.875; the cell's own value is ignored in that case.
float Resolve(Base base, float value, float ballValue, float ballX)
{
    switch (base) {
    case REL: return ballValue + value;
    case DEEP_X: return ballX < -8.225f ? -5.875f : ballX + 2.35f;
    default: return value;
    }
}

} // namespace

Vector3 WorldModel::GetPositionCoordinate(Position slot)
{
    // With the ball out of sight, the robot's own coordinate is returned as the target for every
    // slot.
    if (!CanSeeTheBall())
        return myCoordinate;
    const Vector3 b = cycleStartBallCoordinate;
    const int mode = GetCurrentGameMode();

    Band band;
    // Set-play modes override any ball position. The x bands split at -5.875, 5.875 and 8.225, and
    // a ball exactly at -5.875 falls into DEFENCE.
    if (mode == PM_OUR_CORNER_KICK || mode == PM_THEIR_GOAL_KICK)
        band = SET_PLAY;
    else if (b.x() > -5.875f && b.x() < 5.875f)
        band = MIDFIELD;
    else if (b.x() >= 5.875f && b.x() < 8.225f)
        band = ATTACK;
    else if (b.x() >= 8.225f)
        band = DEEP_ATTACK;
    else
        band = DEFENCE;

    const float limit = kLimits[band][slot];
    Column column;
    // A ball exactly on the limit counts as inside, in UPPER_HALF, and y = 0 also counts as the
    // upper half.
    if (b.y() > limit)
        column = ABOVE;
    else if (b.y() < -limit)
        column = BELOW;
    else if (b.y() >= 0)
        column = UPPER_HALF;
    else
        column = LOWER_HALF;

    // An opponent at the ball pushes the rear slot on the ball's side further back.
    if (band == MIDFIELD && ((slot == POS_A && column == LOWER_HALF) || (slot == POS_B && column == UPPER_HALF)) &&
        GetClosestToBallOpponentDistanceByVision() < 0.47f)
        return Vector3(b.x() - 2.9375f, b.y(), 0);
    // Close to the opponent goal in open play the front slots close in beside the ball.
    if (band == DEEP_ATTACK && (slot == POS_C || slot == POS_D) && mode == PM_PLAY_ON && b.y() > -2.35f &&
        b.y() < 2.35f)
        return Vector3(b.x() - 1.41f, b.y() + (slot == POS_C ? -1.5275f : 1.5275f), 0);

    // slot is used directly as an index into four-wide tables, here and in
    // WhetherTeammateStandAtSlot.
    const Cell& cell = kSlots[band][slot][column];
    return Vector3(Resolve(cell.xBase, cell.x, b.x(), b.x()), Resolve(cell.yBase, cell.y, b.y(), b.x()), 0);
}

bool WorldModel::WhetherTeammateStandAtSlot(Position slot)
{
    // Per-slot offset of the ranking point from the target; only the robot numbered 1 ranks by it.
    static const float kRankingOffset[4][2] = {{-2.35f, 2.35f}, {-2.35f, -2.35f}, {2.35f, -2.35f}, {2.35f, 2.35f}};
    int* holders[4] = {&positionANumber, &positionBNumber, &positionCNumber, &positionDNumber};

    const Vector3 t = GetPositionCoordinate(slot);
    const Vector3 r(t.x() + kRankingOffset[slot][0], t.y() + kRankingOffset[slot][1], 0);
    const Vector3 b = cycleStartBallCoordinate;
    const bool front = slot == POS_C || slot == POS_D;
    float best = 100;
    bool result = false;

    for (const auto& entry : messageParser.teammateVisionMap) {
        const int number = entry.second.number;
        const Vector3 p = GetNewAverageTeammateCoordinate(number);
        bool qualifies;
        float rank;
        if (myNumber == 1) {
            bool holdsOther = false;
            for (int s = 0; s < 4; ++s)
                holdsOther = holdsOther || (s != slot && *holders[s] == number);
            if (number == 1 || number == GetVanguardNumberByVision() || holdsOther)
                continue;
            const float d = GetDistanceBetweenTwoCoordinate(t, p);
            // Front slots with the ball at x >= 5.875 use a 3.525 radius. Otherwise a radius of
            // 2.35 applies, or a team-mate passes when less than 3.525 behind the target in x and
            // within 1.7625 in y; any team-mate ahead of the target in x meets the first half of
            // that test.
            if (front && b.x() >= 5.875f)
                qualifies = d < 3.525f;
            else
                qualifies = d < 2.35f || (t.x() - p.x() < 3.525f && std::fabs(t.y() - p.y()) < 1.7625f);
            rank = GetDistanceBetweenTwoCoordinate(r, p);
        } else {
            if (number == myNumber)
                continue;
            // Other robots judge by offset from the ball. A and B want a team-mate 1.7625 to
            // 5.2875 behind the ball and within 2.9375 sideways. C wants one more than 0.94 ahead
            // and below 0.99875 above the ball; D wants one more than 0.94 ahead and above it.
            const float dx = p.x() - b.x();
            const float dy = p.y() - b.y();
            if (slot == POS_A || slot == POS_B)
                qualifies = dx > -5.2875f && dx < -1.7625f && std::fabs(dy) < 2.9375f;
            else if (slot == POS_C)
                qualifies = dx > 0.94f && dy < 0.99875f;
            else
                qualifies = dx > 0.94f && dy > 0.94f;
            rank = GetDistanceBetweenTwoCoordinate(t, p);
        }
        if (!qualifies)
            continue;
        // The result is true once any team-mate qualifies, but the holder changes only for a rank
        // below 100. When no team-mate qualifies, the holder keeps its previous number.
        result = true;
        if (rank < best) {
            best = rank;
            *holders[slot] = number;
        }
    }
    return result;
}

bool WorldModel::WhetherTeammateStandNorthwestToBall() { return WhetherTeammateStandAtSlot(POS_A); }

bool WorldModel::WhetherTeammateStandSouthwestToBall() { return WhetherTeammateStandAtSlot(POS_B); }

bool WorldModel::WhetherTeammateStandSoutheastToBall() { return WhetherTeammateStandAtSlot(POS_C); }

bool WorldModel::WhetherTeammateStandNortheastToBall() { return WhetherTeammateStandAtSlot(POS_D); }

std::string WorldModel::FormationSituation()
{
    std::string text;
    const bool a = WhetherTeammateStandNorthwestToBall();
    // Builds a code such as A3BNC7D9: each letter is followed by its holder's number, or by N when
    // no team-mate qualified. The four calls must stay in this order, because each reads its
    // holder right after its own check.
    text += a ? "A" + std::to_string(positionANumber) : std::string("AN");
    const bool b = WhetherTeammateStandSouthwestToBall();
    text += b ? "B" + std::to_string(positionBNumber) : std::string("BN");
    const bool c = WhetherTeammateStandSoutheastToBall();
    text += c ? "C" + std::to_string(positionCNumber) : std::string("CN");
    const bool d = WhetherTeammateStandNortheastToBall();
    text += d ? "D" + std::to_string(positionDNumber) : std::string("DN");
    return text;
}

float WorldModel::WhetherTeammateInMyWayToDestination(Vector3 teammate, Vector3 me, Vector3 destination) const
{
    // Returns the angle at me, in degrees, between the directions to the team-mate and to the
    // destination, using the law of cosines on the three distances. Example: me at (0,0),
    // destination at (4,0) and team-mate at (1,1) give h 1.414, a 4, c 3.162 and a cosine of
    // 0.707, so 45.
    const float h = GetDistanceBetweenTwoCoordinate(me, teammate);
    const float a = GetDistanceBetweenTwoCoordinate(me, destination);
    const float c = GetDistanceBetweenTwoCoordinate(destination, teammate);
    // A team-mate at the own position itself gives no direction; it is not taken as in the way.
    if (h >= a || a < 0.3525f || !(h > 0))
        return 90;
    float cosine = (a * a + h * h - c * c) / (2 * h * a);
    // Rounding can push the cosine just past +-1, where acos would give NaN.
    cosine = cosine > 1 ? 1 : (cosine < -1 ? -1 : cosine);
    return static_cast<float>(std::acos(cosine) / 3.141592 * 180);
}
