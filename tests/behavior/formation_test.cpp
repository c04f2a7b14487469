// Formation running: the slot a vice vanguard runs to, by where the ball is
// and which slots are heard taken.
#include "scene.h"

namespace {

class Formation : public Scene
{
public:
    // Slots heard held: a holder number per slot A to D, 0 for none heard.
    void Heard(int a, int bHolder, int c, int d)
    {
        // A holder of 0 clears the slot's stand flag and also writes 0 as its number.
        const int holders[4] = {a, bHolder, c, d};
        bool* stands[4] = {&messageParser.positionAStand, &messageParser.positionBStand,
                           &messageParser.positionCStand, &messageParser.positionDStand};
        int* numbers[4] = {&messageParser.positionANumber, &messageParser.positionBNumber,
                           &messageParser.positionCNumber, &messageParser.positionDNumber};
        for (int i = 0; i < 4; ++i) {
            *stands[i] = holders[i] != 0;
            *numbers[i] = holders[i];
        }
    }

    void Place(float mx, float my, float bx, float by)
    {
        LocaliseAt(mx, my);
        BallAt(bx, by);
        // The sighting is fixed at 2 m ahead whatever the positions are, so it only marks the ball
        // as seen.
        SeeBall(2, 0);
        Refresh();
    }
};

// One row per formation situation; a slot of -1 means waiting beside the ball rather than at a
// slot.
struct FormationCase {
    const char* what;
    float mx, my, bx, by;
    int a, b, c, d; // heard holders, 0 = none
    int slot;       // expected slot, -1 = beside the ball
};

// Own number is 2 throughout.
const FormationCase kCases[] = {
    {"behind right, nothing heard", 1, 1, 0, 0, 0, 0, 0, 0, POS_A},
    {"behind right, A held", 1, 1, 0, 0, 5, 0, 0, 0, POS_D},
    {"behind right, A and D held", 1, 1, 0, 0, 5, 0, 0, 6, POS_C},
    {"behind left, nothing heard", 1, -1, 0, 0, 0, 0, 0, 0, POS_B},
    {"behind left, B held", 1, -1, 0, 0, 0, 5, 0, 0, POS_C},
    {"behind left, B and C held", 1, -1, 0, 0, 0, 5, 6, 0, POS_D},
    {"ahead right, nothing heard", -1, 1, 0, 0, 0, 0, 0, 0, POS_A},
    {"ahead right, A and B held", -1, 1, 0, 0, 5, 6, 0, 0, POS_D},
    {"ahead left, nothing heard", -1, -1, 0, 0, 0, 0, 0, 0, POS_B},
    {"ahead left, B held by ourselves", -1, -1, 0, 0, 0, 2, 0, 0, POS_B},
    {"ahead left, B held", -1, -1, 0, 0, 0, 5, 0, 0, POS_A},
    {"ahead left, B and A held", -1, -1, 0, 0, 6, 5, 0, 0, POS_C},
    {"level with the ball counts as left", -1, 0, 0, 0, 0, 0, 0, 0, POS_B},
    {"all preferred held", 0, 1, 2, 2, 5, 6, 7, 0, -1},
    {"near goal, right side: A first", 5, 3, 6, -1, 0, 0, 0, 0, POS_A},
    {"near goal, right side, A held: D", 5, 3, 6, -1, 5, 0, 0, 0, POS_D},
    {"near goal, right side, A D B held: C", 7, -3, 6, -1, 5, 6, 0, 7, POS_C},
    {"near goal, left side, B C held: A", 5, 3, 6, 1, 0, 5, 6, 0, POS_A},
    {"near goal, all four held", 5, 3, 6, 1, 3, 4, 5, 6, -1},
};

} // namespace

// Each case resets the fixture, so heard slots from one row never leak into the next. Orders
// shown: behind right A, D, C; behind left B, C, D; ahead right A, then D with A and B held; ahead
// left B, A, C. A slot heard held by number 2 stays available to it.
TEST_F(Formation, FirstFreeSlotInTheOrderOfTheBallsQuadrant)
{
    for (const FormationCase& c : kCases) {
        SetUp();
        Place(c.mx, c.my, c.bx, c.by);
        Heard(c.a, c.b, c.c, c.d);
        const Vector3 result = b.runFormation();
        Vector3 expected;
        if (c.slot >= 0)
            expected = wm.GetPositionCoordinate(static_cast<Position>(c.slot));
        else
            expected = c.my < c.by ? Vector3(c.bx, c.by - 1.7625f, 0) : Vector3(c.bx, c.by + 1.7625f, 0);
        EXPECT_EQ(result, expected) << c.what;
    }
}

TEST_F(Formation, AllHeldByOthersWaitsBesideTheBallOnOurSide)
{
    Place(0, 1, 2, 2);
    Heard(5, 6, 7, 0);
    // With C held as well, all the preferred slots are taken, so it waits on the player's side: y
    // 1 is below 2, so 2 - 1.7625.
    EXPECT_EQ(b.runFormation(), Vector3(2, 2 - 1.7625f, 0));
    Place(0, 3, 2, 2);
    Heard(5, 6, 0, 7);
    // Player y 3 is above ball y 2, so it waits 1.7625 above the ball.
    EXPECT_EQ(b.runFormation(), Vector3(2, 2 + 1.7625f, 0));
}
