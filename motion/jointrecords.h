#ifndef MOTION_JOINTRECORDS_H
#define MOTION_JOINTRECORDS_H

#include <map>

#include "perception/perceptiontypes.h"

// Joint angles keyed by joint, in the parser's own record.
typedef std::map<JointID, HingeJointSense> JointAngleMap;

// The angle of a joint in a record; a joint the record lacks reads 0.
inline float RecordedAngle(const JointAngleMap& joints, JointID id)
{
    const JointAngleMap::const_iterator it = joints.find(id);
    return it == joints.end() ? 0.0f : it->second.angle;
}

// A five-call history in three slots: calls 0 to 2 fill them, call 3 shifts them
// and stores the latest last, call 4 stores nothing; then all three start empty.
inline void RecordJoints(int& index, JointAngleMap& a, JointAngleMap& b, JointAngleMap& c, const JointAngleMap& now)
{
    switch (index) {
    case 0: a = now; break;
    case 1: b = now; break;
    case 2: c = now; break;
    case 3:
        // Shift by swapping: the oldest slot is overwritten next anyway.
        a.swap(b);
        b.swap(c);
        c = now;
        break;
    default: break;
    }
    if (++index >= 5) {
        index = 0;
        a.clear();
        b.clear();
        c.clear();
    }
}

#endif
