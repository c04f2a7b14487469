#ifndef BEHAVIOR_ROBOTLOOKUP_H
#define BEHAVIOR_ROBOTLOOKUP_H

#include "util/Geometry.h"
#include "worldmodel/worldmodel.h"

// The world model's per-robot tables have rows for uniform numbers 1 to 9.
// The numbers the behaviour looks up come from sightings (0 when nobody is
// seen, 10 or 11 for those players), so any other number reads the table's
// start value instead of a row outside it.
inline bool HasRobotRow(int number)
{
    return number >= 1 && number <= WorldModel::kPlayerRows;
}

inline Vector3 TeammateCoordinate(int number)
{
    return HasRobotRow(number) ? wm.GetNewTeammateCoordinate(number) : Vector3(0, 0, 0);
}

inline Vector3 AverageTeammateCoordinate(int number)
{
    return HasRobotRow(number) ? wm.GetNewAverageTeammateCoordinate(number) : Vector3(0, 0, 0);
}

inline Vector3 OpponentCoordinate(int number)
{
    return HasRobotRow(number) ? wm.GetNewOpponentCoordinate(number) : Vector3(100, 100, 0);
}

#endif
