#ifndef MOTION_STANDBACKUPDATA_H
#define MOTION_STANDBACKUPDATA_H

// The 56 recorded joint-command texts of the stand-up from the back, one per cycle,
// as a brace list for the global table. Filled in with the key-frame motions.
#define STAND_BACK_UP_TEXTS {}

#endif
