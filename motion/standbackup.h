#ifndef MOTION_STANDBACKUP_H
#define MOTION_STANDBACKUP_H

#include <string>

// Recorded joint-command texts of the stand-up from the back, one per cycle.
extern std::string standBackUp[56];

#endif
