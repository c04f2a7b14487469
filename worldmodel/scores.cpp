// Longer-lived records of the world model: goal counts, the player lists,
// the camera attitude from three landmarks (trilateration), a heading
// integrated from the gyroscope and the per-robot position histories.
#include "worldmodel/worldmodel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "perception/parsemessage.h"

namespace {

// Columns of a position history: 1 to 21 are used, 21 is the one readers take.
const int kLastColumn = 21;
const int kGyrWindow = 100;

struct RoleToken {
    const char* text;
    Role role;
    bool down;
};

// Role tokens of the team message; "D" marks a robot that has fallen.
const RoleToken kRoleTokens[] = {
    {"V",   ROLE_VANGUARD,        false},
    {"VD",  ROLE_VANGUARD,        true},
    {"V1",  ROLE_VICE_VANGUARD_1, false},
    {"V1D", ROLE_VICE_VANGUARD_1, true},
    {"V2",  ROLE_VICE_VANGUARD_2, false},
    {"V2D", ROLE_VICE_VANGUARD_2, true},
    {"CF",  ROLE_CENTRE_FORWARD,  false},
    {"CFD", ROLE_CENTRE_FORWARD,  true},
    {"LB",  ROLE_LINEBACKER,      false},
    {"LBD", ROLE_LINEBACKER,      true},
};

Vector3 Lookup(const std::map<VisionObject, Vector3>& table, VisionObject key)
{
    const auto it = table.find(key);
    return it == table.end() ? Vector3(0, 0, 0) : it->second;
}

// Packs the seen robots of one side into records 1, 2, ... by increasing uniform number.
void FillPlayers(Player (&records)[12], const int (&seen)[12], const char* prefix, const std::string& teamName,
                 const WorldModel& w)
{
    int i = 1;
    for (int j = 1; j <= 11; ++j) {
        if (seen[j] == 0 || seen[0] == 0)
            continue;
        Player& p = records[i];
        p.teamName = teamName;
        p.number = j;
        const auto object = w.playerNameToObject.find(prefix + std::to_string(j));
        p.position = object == w.playerNameToObject.end() ? Vector3(0, 0, 0) : Lookup(w.objectCoordinates, object->second);
        p.distanceToBall = WorldModel::GetDistanceBetweenTwoCoordinate(p.position, w.ballCoordinate);
        p.distanceToMe = WorldModel::GetDistanceBetweenTwoCoordinate(p.position, w.myCoordinate);
        if (p.position.z() <= 0.2f)
            p.fallen = true;
        ++i;
    }
}

void CopyPlayers(const Player (&records)[12], std::vector<Player>& out)
{
    out.clear();
    for (int i = 1; i <= 11; ++i)
        if (records[i].number != 0)
            out.push_back(records[i]);
}

// Stores each seen robot's head position at the shared column `count`. Once the
// counter reaches the last column, the row moves one column towards the start;
// with `mean` the last column then holds the mean of the 20 columns before it.
void RecordPositions(WorldModel& w, const std::map<VisionObject, PlayerVisionInfo>& sightings,
                     Vector3 (&history)[WorldModel::kPlayerRows][22], int& count, bool mean)
{
    if (!w.CanDoLocalizationDirectly())
        return;
    float heading = 0;
    w.GetMyBodyAngleToXAxis(heading);
    const float yaw = WorldModel::ConvertAngleIntoRadian(heading);
    const float pitch = -WorldModel::ConvertAngleIntoRadian(w.GetCurrentJointAngle(JID_HJ2));
    for (const auto& entry : sightings) {
        // Only numbers 1 to 9 have a row.
        const int row = WorldModel::RowOf(entry.second.number);
        if (row < 0)
            continue;
        VisionSense head = entry.second.head;
        const Vector3 turned = WorldModel::TurnIntoField(w.ConvertPolarCoordinatesIntoDecareCoordinates(head), yaw, pitch);
        Vector3* columns = history[row];
        columns[count] = w.myCoordinate + turned;
        if (count == kLastColumn) {
            Vector3 sum(0, 0, 0);
            for (int i = 1; i < kLastColumn; ++i) {
                columns[i] = columns[i + 1];
                sum += columns[i];
            }
            if (mean)
                columns[kLastColumn] = sum / 20.0f;
            count = kLastColumn - 1;
        }
        ++count;
    }
}

} // namespace

void WorldModel::UpdateMyTeamScore()
{
    if (lastGameMode == PM_OUR_GOAL && currentGameMode != lastGameMode)
        ++myTeamScore;
}

void WorldModel::UpdateOpponentTeamScore()
{
    if (lastGameMode == PM_THEIR_GOAL && currentGameMode != lastGameMode)
        ++opponentTeamScore;
}

void WorldModel::UpdatePlayerInformation()
{
    ClearPlayerInformation();
    UpdateMyTeammateInformation();
    UpdateOpponentTeamPlayerInformation();
}

void WorldModel::UpdateMyTeammateInformation()
{
    FillPlayers(teammates, messageParser.teammateSeen, "tmmt_", myTeamName, *this);
}

void WorldModel::UpdateOpponentTeamPlayerInformation()
{
    FillPlayers(opponents, messageParser.opponentSeen, "oppo_", opponentTeamName, *this);
}

void WorldModel::GetMyTeammateVector(std::vector<Player>& out) const { CopyPlayers(teammates, out); }

void WorldModel::GeyMyOpponentPlayerVector(std::vector<Player>& out) const { CopyPlayers(opponents, out); }

void WorldModel::GetRole(std::string& text, Role& role, bool& down)
{
    role = ROLE_NONE;
    down = false;
    for (const RoleToken& token : kRoleTokens) {
        if (text == token.text) {
            role = token.role;
            down = token.down;
            return;
        }
    }
}

void WorldModel::ConvertVisionInformation()
{
    for (auto& entry : messageParser.visionSenseMap)
        relativeCoordinates[entry.first] = ConvertPolarCoordinatesIntoDecareCoordinates(entry.second);
}

int WorldModel::GetMyTeammateAmount()
{
    myTeammateAmount = static_cast<int>(recordedTeammateSenses.size());
    return myTeammateAmount;
}

Vector3 WorldModel::Equation(const float m[3][4])
{
    float a[3][4];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            a[r][c] = m[r][c];
    for (int p = 0; p < 3; ++p) {
        int k = p;
        for (int r = p + 1; r < 3; ++r)
            if (std::fabs(a[r][p]) > std::fabs(a[k][p]))
                k = r;
        if (k != p)
            for (int c = 0; c < 4; ++c)
                std::swap(a[p][c], a[k][c]);
        // A zero pivot leaves no single solution: the zero vector, which is no
        // direction, tells the caller to keep its previous outputs.
        if (a[p][p] == 0)
            return Vector3(0, 0, 0);
        for (int r = p + 1; r < 3; ++r) {
            const float f = a[r][p] / a[p][p];
            for (int c = p; c < 4; ++c)
                a[r][c] -= f * a[p][c];
        }
    }
    float x[3];
    for (int r = 2; r >= 0; --r) {
        float sum = 0;
        for (int c = r + 1; c < 3; ++c)
            sum += a[r][c] * x[c];
        x[r] = (a[r][3] - sum) / a[r][r];
        if (std::fabs(x[r]) < 0.0001f)
            x[r] = 0;
    }
    Vector3 v(x[0], x[1], x[2]);
    const float length = v.mod();
    // A pivot that is all but zero overflows the solution: as singular as a zero one.
    if (!std::isfinite(length))
        return Vector3(0, 0, 0);
    // A zero-length result has no direction to scale to; it is returned as it is.
    if (length > 0 && std::fabs(length - 1) > 0.1f)
        v = v / length;
    return v;
}

void WorldModel::UpdateOtherPlayerCoordinate(VisionObject a, VisionObject b, VisionObject c, float ka, float kb,
                                             float kc)
{
    const VisionObject landmarks[3] = {a, b, c};
    const float scale[3] = {ka, kb, kc};
    float systems[3][3][4]; // one system per camera axis X, Y, Z
    for (int l = 0; l < 3; ++l) {
        const Vector3 r = Lookup(objectCoordinates, landmarks[l]) - myCoordinate;
        const Vector3 s = Lookup(relativeCoordinates, landmarks[l]);
        // A landmark without a sighting has no direction: every output is kept.
        if (s.mod() == 0)
            return;
        const float cosines[3] = {s.getCosAngX(), s.getCosAngY(), s.getCosAngZ()};
        for (int axis = 0; axis < 3; ++axis) {
            systems[axis][l][0] = r.x();
            systems[axis][l][1] = r.y();
            systems[axis][l][2] = r.z();
            systems[axis][l][3] = cosines[axis] * scale[l];
        }
    }
    Vector3 axes[3];
    for (int axis = 0; axis < 3; ++axis) {
        axes[axis] = Equation(systems[axis]);
        // Landmarks in one plane with the robot (or a zero scale) leave the
        // attitude open: the previous outputs are kept.
        if (axes[axis].mod() == 0)
            return;
    }
    const Vector3& X = axes[0];
    const Vector3& Y = axes[1];
    const Vector3& Z = axes[2];
    float toField[4][4] = {
        {X.x(), Y.x(), Z.x(), myCoordinate.x()},
        {X.y(), Y.y(), Z.y(), myCoordinate.y()},
        {X.z(), Y.z(), Z.z(), myCoordinate.z()},
        {0,     0,     0,     1},
    };
    for (int key = VO_BALL; key <= VO_POP11; ++key) {
        const auto it = relativeCoordinates.find(static_cast<VisionObject>(key));
        if (it == relativeCoordinates.end())
            continue;
        const Vector3 v = it->second;
        if (v.x() + v.y() + v.z() == 0) {
            objectCoordinates[it->first] = v;
            continue;
        }
        float in[4] = {v.x(), v.y(), v.z(), 1};
        float out[4];
        Matrix(toField, in, out);
        objectCoordinates[it->first] = Vector3(out[0], out[1], out[2]);
    }
    myAngleToXCoordinate = atan2Deg(X.y(), X.x());
    trilaterationPitch = asinDeg(X.z() / X.mod());
}

void WorldModel::CalculateGyr()
{
    static float gyrox = 0;
    static float gyroy = 0;
    integratedGyrX = integratedGyrY = integratedGyrZ = 0;
    const int n = std::max(0, std::min(gyrSampleCount, kGyrWindow));
    const GYRSensor reading = messageParser.GetGYR();
    if (n > 0) {
        for (int j = 1; j < n; ++j) {
            gyrSamplesX[j - 1] = gyrSamplesX[j];
            gyrSamplesY[j - 1] = gyrSamplesY[j];
            gyrSamplesZ[j - 1] = gyrSamplesZ[j];
        }
        gyrSamplesX[n - 1] = reading.x;
        gyrSamplesY[n - 1] = reading.y;
        gyrSamplesZ[n - 1] = reading.z;
    }
    // Trapezoid rule over 0.02 s cycles.
    for (int j = 1; j < n; ++j) {
        integratedGyrX += (gyrSamplesX[j] + gyrSamplesX[j - 1]) * 0.01f;
        integratedGyrY += (gyrSamplesY[j] + gyrSamplesY[j - 1]) * 0.01f;
        integratedGyrZ += (gyrSamplesZ[j] + gyrSamplesZ[j - 1]) * 0.01f;
    }
    // After a goal every robot is placed anew: the heading starts again at 0.
    const int mode = messageParser.GetCurrentGameMode();
    if (mode == PM_OUR_GOAL || mode == PM_THEIR_GOAL) {
        gyrox = gyroy = 0;
        bodyToX = 0;
    }
    // A window shorter than two samples holds no pair to integrate.
    if (n >= 2) {
        gyrox += (gyrSamplesX[n - 1] + gyrSamplesX[n - 2]) * 0.01f;
        gyroy += (gyrSamplesY[n - 1] + gyrSamplesY[n - 2]) * 0.01f;
        bodyToX += (gyrSamplesZ[n - 1] + gyrSamplesZ[n - 2]) * 0.01f;
    }
    if (bodyToX > 180)
        bodyToX -= 360;
    else if (bodyToX < -180)
        bodyToX += 360;
    gyroBodyAngle = bodyToX;
}

void WorldModel::RecordTeammatePos()
{
    static int teammatecount = 1;
    RecordPositions(*this, messageParser.teammateVisionMap, teammatePositionHistory, teammatecount, true);
}

void WorldModel::RecordOpponentPos()
{
    static int opponentcount = 1;
    RecordPositions(*this, messageParser.opponentVisionMap, opponentPositionHistory, opponentcount, false);
}
