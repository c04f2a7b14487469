// Naming the anonymous line segments of a vision block: the goal lines and side
// lines are found by their end points at sighted corner flags, a goal line also
// by passing through a sighted goal post.
#include <cmath>

#include "perception/parsemessage.h"

namespace {

const double kDegToRad = 0.017453289;

// Corner flags in the order they are tried, with the two lines that meet there.
// A segment ending at the flag is `lineIf` when its other end point lies at a
// larger horizontal angle than the flag (for F2L: at a smaller one), else
// `lineElse`; equal angles give `lineElse`.
struct CornerLines {
    VisionObject flag;
    VisionObject lineIf;
    VisionObject lineElse;
    bool otherEndGreater; // false: the flag's angle must be the greater one
};

const CornerLines kCorners[] = {
    {VO_F1R, VO_SLINE_P, VO_GLINE_R, true},
    {VO_F2R, VO_GLINE_R, VO_SLINE_N, true},
    {VO_F1L, VO_GLINE_L, VO_SLINE_P, true},
    {VO_F2L, VO_GLINE_L, VO_SLINE_N, false},
};

bool endPointAtFlag(const VisionSense& flag, float distance, float theta)
{
    return std::fabs(flag.theta - theta) < 0.3 && std::fabs(flag.distance - distance) < 0.13;
}

VisionObject lineAtCorner(const CornerLines& corner, const VisionSense& flag, float otherTheta)
{
    const bool condition = corner.otherEndGreater ? otherTheta > flag.theta : flag.theta > otherTheta;
    return condition ? corner.lineIf : corner.lineElse;
}

// Distance between two sightings by the law of cosines (squares in single
// precision, the cosine term in double, rounded to a float).
float sightingDistance(float d1, float t1, float d2, float t2)
{
    const float squares = d1 * d1 + d2 * d2;
    const double root = squares - 2 * d1 * d2 * std::cos(std::fabs(t1 - t2) * kDegToRad);
    return static_cast<float>(std::sqrt(root > 0 ? root : 0.0));
}

} // namespace

void ParseMessage::clearLineRecord()
{
    for (LineVision& slot : rawLineRecords)
        slot = LineVision();
}

void ParseMessage::recordLineInfo(int& pos, const std::string& message)
{
    for (LineVision& slot : rawLineRecords) {
        if (slot.valid)
            continue;
        slot.distance1 = getNum(pos, message);
        slot.theta1 = getNum(pos, message);
        slot.phi1 = getNum(pos, message);
        slot.distance2 = getNum(pos, message);
        slot.theta2 = getNum(pos, message);
        slot.phi2 = getNum(pos, message);
        slot.valid = true;
        slot.seenTime = gameTime;
        return;
    }
    // All slots taken: the segment is dropped and the vision loop skips its numbers.
}

void ParseMessage::nameLine(LineVision& slot, VisionObject line, bool replace)
{
    if (!replace) {
        const auto it = fieldLineMap.find(line);
        if (it != fieldLineMap.end() && it->second.valid)
            return;
    }
    LineVision& entry = fieldLineMap[line];
    entry = slot;
    entry.valid = true;
    slot.seenTime = 0;
}

// Names `line` after the first unnamed segment that passes through the nearer
// of the two posts; false when no post can be chosen.
bool ParseMessage::nameGoalLineFromPost(VisionObject line, VisionObject post1, VisionObject post2)
{
    const VisionSense p1 = visionSenseMap[post1];
    const VisionSense p2 = visionSenseMap[post2];
    VisionSense post;
    if (p1.valid && (!p2.valid || p2.distance > p1.distance))
        post = p1;
    else if (p2.valid && (!p1.valid || p2.distance < p1.distance))
        post = p2;
    else
        return false;

    for (LineVision& slot : rawLineRecords) {
        if (!slot.valid)
            break;
        if (slot.seenTime == 0)
            continue;
        const float length = sightingDistance(slot.distance1, slot.theta1, slot.distance2, slot.theta2);
        const float a = sightingDistance(slot.distance1, slot.theta1, post.distance, post.theta);
        const float b = sightingDistance(slot.distance2, slot.theta2, post.distance, post.theta);
        const float offLine = (length - b) - a;
        if (std::fabs(offLine) < 0.3 && !fieldLineMap[line].valid)
            nameLine(slot, line, true);
    }
    return true;
}

void ParseMessage::recognizeWhichLine()
{
    if (!rawLineRecords[1].valid)
        return; // fewer than two segments

    for (const CornerLines& corner : kCorners) {
        const VisionSense flag = visionSenseMap[corner.flag];
        if (!flag.valid)
            continue;
        // A later match at the first flag replaces an earlier one; at the others
        // the first match of a line stands.
        const bool replace = corner.flag == VO_F1R;
        for (LineVision& slot : rawLineRecords) {
            if (!slot.valid)
                break;
            if (slot.seenTime == 0)
                continue;
            if (endPointAtFlag(flag, slot.distance1, slot.theta1))
                nameLine(slot, lineAtCorner(corner, flag, slot.theta2), replace);
            if (endPointAtFlag(flag, slot.distance2, slot.theta2))
                nameLine(slot, lineAtCorner(corner, flag, slot.theta1), replace);
        }
    }

    if (!fieldLineMap[VO_GLINE_R].valid)
        nameGoalLineFromPost(VO_GLINE_R, VO_G1R, VO_G2R);
    if (!fieldLineMap[VO_GLINE_L].valid)
        nameGoalLineFromPost(VO_GLINE_L, VO_G1L, VO_G2L);
}

float ParseMessage::getMyDistanceflag(VisionObject object)
{
    const float headPitch = jointSenseMap[JID_HJ2].angle;
    const VisionSense& sense = visionSenseMap[object];
    return sense.distance * cosDeg(-headPitch - sense.phi);
}

float ParseMessage::getMyDistanceLine(VisionObject line, int endPoint)
{
    const float headPitch = jointSenseMap[JID_HJ2].angle;
    const LineVision& seen = fieldLineMap[line];
    if (endPoint == 1)
        return seen.distance1 * cosDeg(-headPitch - seen.phi1);
    if (endPoint == 2)
        return seen.distance2 * cosDeg(-headPitch - seen.phi2);
    return 0;
}
