#ifndef MOTION_LINKHELPERS_H
#define MOTION_LINKHELPERS_H

#include <boost/numeric/ublas/vector.hpp>

// Small helpers for the code that walks the link table uLINK.

// Records in uLINK; index 0 stands for "no link".
const int LINK_COUNT = 14;

// Whether a tree field names a link of the table.
inline bool IsLink(int j) { return j > 0 && j < LINK_COUNT; }

// A 3-vector of the walking engine's vector type.
inline boost::numeric::ublas::vector<float> Vec(float x, float y, float z)
{
    boost::numeric::ublas::vector<float> v(3);
    v(0) = x;
    v(1) = y;
    v(2) = z;
    return v;
}

#endif
