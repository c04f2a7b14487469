#include "worldmodel/worldmodel.h"

#include <cmath>

#include "perception/parsemessage.h"

namespace {

// Recognised landmark pairs: P1, P2, baseline kind, solver code and the two field
// lines preferred to the triangle (VO_NONE for none).
enum Baseline { BASE_GOAL, BASE_POST_TO_CORNER, BASE_LENGTH };

struct PairRow {
    VisionObject p1;
    VisionObject p2;
    Baseline baseline;
    int code;
    VisionObject sideLine;
    VisionObject goalLine;
};

// For the two side-line pairs the goal line depends on which corner is nearer and
// is filled in at run time.
const PairRow kPairs[] = {
    {VO_G1R, VO_G2R, BASE_GOAL, LM_RIGHT_FIELD_FLAGS, VO_NONE, VO_NONE},
    {VO_G1R, VO_F1R, BASE_POST_TO_CORNER, LM_RIGHT_FIELD_FLAGS, VO_SLINE_P, VO_GLINE_R},
    {VO_G2R, VO_F2R, BASE_POST_TO_CORNER, LM_RIGHT_FIELD_FLAGS, VO_SLINE_N, VO_GLINE_R},
    {VO_G1L, VO_G2L, BASE_GOAL, LM_LEFT_FIELD_FLAGS, VO_NONE, VO_NONE},
    {VO_G1L, VO_F1L, BASE_POST_TO_CORNER, LM_LEFT_FIELD_FLAGS, VO_SLINE_P, VO_GLINE_L},
    {VO_G2L, VO_F2L, BASE_POST_TO_CORNER, LM_LEFT_FIELD_FLAGS, VO_SLINE_N, VO_GLINE_L},
    {VO_F1L, VO_F1R, BASE_LENGTH, LM_TOP_FIELD_FLAGS, VO_SLINE_P, VO_NONE},
    {VO_F2L, VO_F2R, BASE_LENGTH, LM_BOTTOM_FIELD_FLAGS, VO_SLINE_N, VO_NONE},
};

// Single-landmark rows: the lines of the line fix (second VO_NONE: goal-line fix
// through the landmark itself) and the landmark's y in the frame of side 1, as
// multiples of half the field width (corner) or half the goal width (post).
struct SingleRow {
    VisionObject landmark;
    VisionObject lineA;
    VisionObject lineB;
    float ySign;
    bool post;
};

const SingleRow kSingles[] = {
    {VO_G1L, VO_GLINE_L, VO_NONE, +1, true},
    {VO_G2L, VO_GLINE_L, VO_NONE, -1, true},
    {VO_F1L, VO_SLINE_P, VO_GLINE_L, +1, false},
    {VO_F2L, VO_SLINE_N, VO_GLINE_L, -1, false},
    {VO_G1R, VO_GLINE_R, VO_NONE, +1, true},
    {VO_G2R, VO_GLINE_R, VO_NONE, -1, true},
    {VO_F1R, VO_SLINE_P, VO_GLINE_R, +1, false},
    {VO_F2R, VO_SLINE_N, VO_GLINE_R, -1, false},
};

bool LineSeen(VisionObject line)
{
    auto it = messageParser.fieldLineMap.find(line);
    return it != messageParser.fieldLineMap.end() && it->second.valid;
}

// acos of a cosine that rounding may push just past +-1; NaN when it is truly out of range.
float ClampedAcos(float c)
{
    const float kRounding = 1e-3f;
    if (!std::isfinite(c) || c > 1 + kRounding || c < -1 - kRounding)
        return NAN;
    if (c > 1)
        c = 1;
    if (c < -1)
        c = -1;
    return std::acos(c);
}

// How far outside the field lines a fix may lie. Beyond it the solution comes from a
// misread view (a head turned far to the side, landmarks mistaken), not from a robot
// that stands there.
const float kFieldMargin = 1.0f;

bool WithinFieldMargin(const WorldModel& w, const Vector3& p)
{
    return std::fabs(p.x()) <= w.fieldLength / 2 + kFieldMargin && std::fabs(p.y()) <= w.fieldWidth / 2 + kFieldMargin;
}

// A withheld fix leaves the last position and headings; nothing reports a fix.
void Withhold(WorldModel& w)
{
    w.localizationWithheld = true;
    w.canDoLocalizationDirectly = false;
    w.canDoLocalizationByTwoFlags = false;
}

} // namespace

bool WorldModel::IsLeftFieldFlag(VisionObject object)
{
    return object == VO_F1L || object == VO_F2L || object == VO_G1L || object == VO_G2L;
}

float WorldModel::ConvertAngleIntoRadian(float degrees)
{
    return static_cast<float>(static_cast<double>(degrees) * 3.141592 / 180);
}

Vector3 WorldModel::GetApproximateValue(Vector3 v)
{
    if (std::fabs(static_cast<double>(v.x())) < 0.001)
        v.x(0);
    if (std::fabs(static_cast<double>(v.y())) < 0.001)
        v.y(0);
    if (std::fabs(static_cast<double>(v.z())) < 0.001)
        v.z(0);
    return v;
}

Vector3 WorldModel::ConvertPolarCoordinatesIntoDecareCoordinates(VisionSense& sense)
{
    const float t = ConvertAngleIntoRadian(sense.theta);
    const float p = ConvertAngleIntoRadian(sense.phi);
    const float d = sense.distance;
    return GetApproximateValue(Vector3(d * std::cos(p) * std::cos(t), d * std::cos(p) * std::sin(t), d * std::sin(p)));
}

float WorldModel::GetMyAngleToFlag(VisionObject object)
{
    const VisionSense& s = messageParser.visionSenseMap[object];
    return s.phi != 0 ? s.theta : 0;
}

bool WorldModel::GetMyBodyAngleToXAxis(float& angle) const
{
    angle = myBodyAngleToXAxis;
    return canDoLocalizationDirectly;
}

bool WorldModel::GetMyHeadAngleToXAxis(float& angle) const
{
    angle = myHeadAngleToXAxis;
    return canDoLocalizationDirectly;
}

bool WorldModel::CanDoLocalization() const
{
    static const VisionObject kTriples[4][3] = {
        {VO_F2L, VO_F1L, VO_F1R},
        {VO_F1L, VO_F2L, VO_F2R},
        {VO_F1L, VO_F1R, VO_F2R},
        {VO_F1R, VO_F2R, VO_F2L},
    };
    const auto& store = messageParser.visionSenseMap;
    for (const auto& triple : kTriples) {
        bool all = true;
        for (VisionObject flag : triple)
            all = all && store.count(flag) != 0;
        if (all)
            return true;
    }
    return false;
}

void WorldModel::Localization()
{
    localizedByLines = false;
    currentVision = messageParser.visionSenseMap;
    // Falling or lying, the camera is not upright and every solution misreads the view;
    // the fall state is the one the previous cycle left.
    localizationWithheld = myFallDirection != FD_NONE;
    // Without a side the landmark table means nothing yet: no fix this cycle.
    if (myTeamIndex != TI_LEFT && myTeamIndex != TI_RIGHT) {
        canDoLocalizationDirectly = false;
        canDoLocalizationByTwoFlags = false;
        return;
    }

    // First landmark: the one nearest the view axis.
    for (float& entry : locThetaindex)
        entry = 0;
    for (int i = 0; i < 8; ++i) {
        const VisionSense& s = currentVision[static_cast<VisionObject>(i)];
        if (s.phi != 0)
            locThetaindex[i] = std::fabs(s.theta);
    }
    int first = kNoLandmark;
    for (int i = 0; i < 8; ++i) {
        const float e = locThetaindex[i];
        if (e > 0 && e < 100 && (first == kNoLandmark || e < locThetaindex[first]))
            first = i;
    }

    // Second landmark: the one nearest the view axis on the other side, else on the same side.
    for (int i = 0; i < 8; ++i) {
        const VisionSense& s = currentVision[static_cast<VisionObject>(i)];
        if (s.phi != 0)
            locThetaindex[i] = s.theta;
    }
    auto smallestPositive = [this, first]() {
        int best = kNoLandmark;
        for (int i = 0; i < 8; ++i) {
            const float e = locThetaindex[i];
            if (i != first && e > 0 && e < 100 && (best == kNoLandmark || e < locThetaindex[best]))
                best = i;
        }
        return best;
    };
    auto largestNegative = [this, first]() {
        int best = kNoLandmark;
        for (int i = 0; i < 8; ++i) {
            const float e = locThetaindex[i];
            if (i != first && e < 0 && e > -100 && (best == kNoLandmark || e > locThetaindex[best]))
                best = i;
        }
        return best;
    };
    int second = kNoLandmark;
    if (first != kNoLandmark) {
        const bool firstRightOfAxis = locThetaindex[first] <= 0;
        second = firstRightOfAxis ? smallestPositive() : largestNegative();
        if (second == kNoLandmark)
            second = firstRightOfAxis ? largestNegative() : smallestPositive();
    }
    locFlag[0] = first;
    locFlag[1] = second;

    if (first != kNoLandmark && second != kNoLandmark) {
        const VisionObject a = static_cast<VisionObject>(first);
        const VisionObject b = static_cast<VisionObject>(second);
        for (const PairRow& row : kPairs) {
            if ((row.p1 == a && row.p2 == b) || (row.p1 == b && row.p2 == a)) {
                PairFix(row.p1, row.p2);
                return;
            }
        }
    }
    SingleLandmarkFix(first == kNoLandmark ? VO_NONE : static_cast<VisionObject>(first));
}

bool WorldModel::PairFix(VisionObject p1, VisionObject p2)
{
    const PairRow* row = nullptr;
    for (const PairRow& r : kPairs)
        if (r.p1 == p1 && r.p2 == p2)
            row = &r;
    if (row == nullptr)
        return false;
    if (localizationWithheld) {
        Withhold(*this);
        return false;
    }

    VisionObject sideLine = row->sideLine;
    VisionObject goalLine = row->goalLine;
    if (row->baseline == BASE_LENGTH)
        goalLine = currentVision[p2].distance <= currentVision[p1].distance ? VO_GLINE_R : VO_GLINE_L;

    if (sideLine != VO_NONE && LineSeen(sideLine) && LineSeen(goalLine)) {
        Vector3 fix = myCoordinate;
        const bool fixed = LocaLizationByLines(fix, sideLine, goalLine);
        if (fixed && !WithinFieldMargin(*this, fix)) {
            Withhold(*this);
            return false;
        }
        canDoLocalizationDirectly = fixed;
        canDoLocalizationByTwoFlags = fixed;
        if (fixed) {
            myCoordinate = fix;
            localizationMethod = row->code;
            localizationFlag1 = p1;
            localizationFlag2 = p2;
            lastCycleLocalizationFlag = p1;
        }
        return fixed;
    }

    const float headPitch = GetCurrentJointAngle(JID_HJ2);
    const VisionSense& s1 = currentVision[p1];
    const VisionSense& s2 = currentVision[p2];
    float d1 = std::cos(ConvertAngleIntoRadian(headPitch + s1.phi)) * s1.distance;
    float d2 = std::cos(ConvertAngleIntoRadian(headPitch + s2.phi)) * s2.distance;
    float baseline = goalWidth;
    if (row->baseline == BASE_POST_TO_CORNER)
        baseline = fieldWidth / 2 - goalWidth / 2;
    else if (row->baseline == BASE_LENGTH)
        baseline = fieldLength;

    // The heading is still the previous cycle's here; it becomes the fallback heading.
    const float keptBodyToX = bodyToX;
    if (myBodyAngleToXAxis > -200 && myBodyAngleToXAxis < 200)
        bodyToX = myBodyAngleToXAxis;
    const Vector3 previous = myCoordinate;

    Vector3 pos1 = objectCoordinates[p1];
    Vector3 pos2 = objectCoordinates[p2];
    bool fixed = false;
    switch (row->code) {
    case LM_LEFT_FIELD_FLAGS: fixed = LocalizationByLeftFieldFlags(d1, d2, baseline, pos1, pos2); break;
    case LM_RIGHT_FIELD_FLAGS: fixed = LocalizationByRightFieldFlags(d1, d2, baseline, pos1, pos2); break;
    case LM_TOP_FIELD_FLAGS: fixed = LocalizationByTopFieldFlags(d1, d2, baseline, pos1, pos2); break;
    default: fixed = LocalizationByBottomFieldFlags(d1, d2, baseline, pos1, pos2); break;
    }
    if (fixed && !WithinFieldMargin(*this, myCoordinate)) {
        // Not made: nothing of it stays.
        myCoordinate = previous;
        bodyToX = keptBodyToX;
        Withhold(*this);
        return false;
    }
    canDoLocalizationDirectly = fixed;
    canDoLocalizationByTwoFlags = fixed;
    if (fixed) {
        localizationMethod = row->code;
        localizationFlag1 = p1;
        localizationFlag2 = p2;
        lastCycleLocalizationFlag = p1;
        recordedCornerFlags.clear();
    }
    return fixed;
}

namespace {

// Shared part of the triangle solvers: repairs the baseline so that the three sides
// form a triangle and returns the robot's distance from the landmark line, or NaN
// when the triangle is degenerate.
float TriangleHeight(float d1, float d2, float& baseline)
{
    if (!(d1 > 0) || !(d2 > 0) || !std::isfinite(d1) || !std::isfinite(d2))
        return NAN;
    float& b = baseline;
    if (b >= d1 && b >= d2) {
        if (b > std::fabs(d1 + d2))
            b = std::fabs(d1 + d2);
    } else if (std::fabs(d1 - d2) > b) {
        b = std::fabs(d1 - d2);
    }
    if (!(b > 0))
        return NAN;
    const float a = ClampedAcos((d1 * d1 + b * b - d2 * d2) / (2 * d1 * b));
    return std::sin(a) * d1;
}

// A fix is taken only when both coordinates are finite; otherwise the last position stays.
bool StoreFix(Vector3& position, float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return false;
    position = Vector3(x, y, 0.47f);
    return true;
}

} // namespace

bool WorldModel::LocalizationByRightFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2)
{
    const float x = fieldLength / 2 - TriangleHeight(d1, d2, baseline);
    const float y = (d1 * d1 - d2 * d2 - (p1.y() * p1.y() - p2.y() * p2.y())) / (2 * (p2.y() - p1.y()));
    return StoreFix(myCoordinate, myTeamIndex == TI_RIGHT ? -x : x, y);
}

bool WorldModel::LocalizationByLeftFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2)
{
    const float x = TriangleHeight(d1, d2, baseline) - fieldLength / 2;
    const float y = (d1 * d1 - d2 * d2 - (p1.y() * p1.y() - p2.y() * p2.y())) / (2 * (p2.y() - p1.y()));
    return StoreFix(myCoordinate, myTeamIndex == TI_RIGHT ? -x : x, y);
}

bool WorldModel::LocalizationByTopFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2)
{
    const float y = fieldWidth / 2 - TriangleHeight(d1, d2, baseline);
    const float x = (d1 * d1 - d2 * d2) / (2 * (p2.x() - p1.x()));
    return StoreFix(myCoordinate, x, myTeamIndex == TI_RIGHT ? -y : y);
}

bool WorldModel::LocalizationByBottomFieldFlags(float& d1, float& d2, float& baseline, Vector3& p1, Vector3& p2)
{
    const float y = TriangleHeight(d1, d2, baseline) - fieldWidth / 2;
    const float x = (d1 * d1 - d2 * d2) / (2 * (p2.x() - p1.x()));
    return StoreFix(myCoordinate, x, myTeamIndex == TI_RIGHT ? -y : y);
}

void WorldModel::SingleLandmarkFix(VisionObject first)
{
    const auto sumOf = [this](VisionObject a, VisionObject b, VisionObject c, VisionObject d) {
        return currentVision[a].distance + currentVision[b].distance + currentVision[c].distance +
               currentVision[d].distance;
    };
    const bool anyRight = sumOf(VO_G1R, VO_G2R, VO_F1R, VO_F2R) != 0;
    if (!anyRight && sumOf(VO_G1L, VO_G2L, VO_F1L, VO_F2L) == 0) {
        localizationFlag1 = VO_NONE;
        localizationFlag2 = VO_NONE;
        canDoLocalizationDirectly = false;
        canDoLocalizationByTwoFlags = false;
        localizationMethod = LM_NO_FLAG;
        RecordFlagSenseMsg();
        return;
    }
    if (localizationWithheld) {
        Withhold(*this);
        return;
    }
    const int code = anyRight ? LM_SINGLE_RIGHT_FLAG : LM_SINGLE_LEFT_FLAG;

    // The branch needs a first landmark of its own side; without one there is nothing
    // to place the robot from, so the position is kept and no fix is reported.
    const SingleRow* row = nullptr;
    for (const SingleRow& r : kSingles)
        if (r.landmark == first && IsLeftFieldFlag(first) == !anyRight)
            row = &r;
    if (row == nullptr) {
        canDoLocalizationDirectly = false;
        canDoLocalizationByTwoFlags = false;
        return;
    }

    const bool lineTest = LineSeen(row->lineA) && (row->lineB == VO_NONE || LineSeen(row->lineB));
    if (lineTest) {
        Vector3 fix = myCoordinate;
        const bool fixed = row->lineB == VO_NONE ? LocaLizationByGoalLine(fix, row->lineA, first)
                                                 : LocaLizationByLines(fix, row->lineA, row->lineB);
        if (fixed && !WithinFieldMargin(*this, fix)) {
            Withhold(*this);
            return;
        }
        canDoLocalizationDirectly = fixed;
        canDoLocalizationByTwoFlags = false;
        if (fixed) {
            myCoordinate = fix;
            localizationFlag1 = first;
            lastCycleLocalizationFlag = first;
            localizationMethod = code;
        }
        return;
    }

    const VisionSense& s = currentVision[first];
    const float headPitch = GetCurrentJointAngle(JID_HJ2);
    const float headYaw = GetCurrentJointAngle(JID_HJ1);
    if (!(s.distance > 0) || !std::isfinite(s.distance)) {
        canDoLocalizationDirectly = false;
        canDoLocalizationByTwoFlags = false;
        return;
    }
    const float g = s.distance < 2.0f ? std::cos(ConvertAngleIntoRadian(headPitch + s.phi)) * s.distance : s.distance;
    const bool leftLandmark = IsLeftFieldFlag(first);
    const bool onOwnGoalLine = leftLandmark == (myTeamIndex == TI_LEFT);

    // Only the folds write the assumed torso heading; keep it until the fix is sound.
    float newGyroBodyAngle = gyroBodyAngle;
    float yaw;
    if (onOwnGoalLine) {
        const float sum = gyroBodyAngle + headYaw;
        if (sum > 90) {
            newGyroBodyAngle = 180 - sum;
            yaw = ConvertAngleIntoRadian(newGyroBodyAngle - s.theta);
        } else if (sum < -90) {
            newGyroBodyAngle = -180 - sum;
            yaw = ConvertAngleIntoRadian(newGyroBodyAngle - s.theta);
        } else if (sum >= 0) {
            yaw = ConvertAngleIntoRadian(180 - (sum + s.theta));
        } else {
            yaw = ConvertAngleIntoRadian(-180 - (sum + s.theta));
        }
    } else {
        yaw = ConvertAngleIntoRadian(gyroBodyAngle + s.theta + headYaw);
    }
    const float yRef = row->ySign * (row->post ? goalWidth / 2 : fieldWidth / 2);
    float x = leftLandmark ? std::cos(yaw) * g - fieldLength / 2 : fieldLength / 2 - std::cos(yaw) * g;
    const float y = (myTeamIndex == TI_LEFT ? yRef : -yRef) - std::sin(yaw) * g;
    if (myTeamIndex == TI_RIGHT)
        x = -x;

    if (!(g > 0) || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(newGyroBodyAngle)) {
        canDoLocalizationDirectly = false;
        canDoLocalizationByTwoFlags = false;
        return;
    }
    // A fix that is not made folds no assumed heading either.
    const Vector3 fix(x, y, 0.47f);
    if (!WithinFieldMargin(*this, fix)) {
        Withhold(*this);
        return;
    }
    localizationFlag1 = first;
    lastCycleLocalizationFlag = first;
    gyroBodyAngle = newGyroBodyAngle;
    canDoLocalizationDirectly = true;
    canDoLocalizationByTwoFlags = false;
    localizationMethod = code;
    myCoordinate = fix;
    recordedCornerFlags.clear();
}

void WorldModel::UpdateMyBodyToXAxisAngle()
{
    // Without a side no heading can be measured; keep both.
    if (myTeamIndex != TI_LEFT && myTeamIndex != TI_RIGHT)
        return;
    // A withheld fix keeps both headings as well as the position.
    if (localizationWithheld)
        return;
    if (canDoLocalizationByTwoFlags || (canDoLocalizationDirectly && localizedByLines)) {
        if (!IsFlag(localizationFlag1))
            return;
        const Vector3 flag = objectCoordinates[localizationFlag1];
        const float a = static_cast<float>(
            std::atan((myCoordinate.y() - flag.y()) / (myCoordinate.x() - flag.x())) * 180 / 3.141592);
        const float t = GetMyAngleToFlag(localizationFlag1);
        const bool awayFromFlag = IsLeftFieldFlag(localizationFlag1) == (myTeamIndex == TI_LEFT);
        float h = a - t;
        if (awayFromFlag) {
            h += 180;
            if (std::fabs(h) > 180)
                h -= 360;
        }
        const float body = h - GetCurrentJointAngle(JID_HJ1);
        // A robot exactly on the landmark's x line gives no direction: keep the headings.
        if (!std::isfinite(h) || !std::isfinite(body))
            return;
        myHeadAngleToXAxis = h;
        myBodyAngleToXAxis = body;
    } else {
        myBodyAngleToXAxis = GetBodyToX();
    }
}
