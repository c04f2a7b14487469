#ifndef MOTION_CALCULATEHANDLEBALLCOORDINATE_H
#define MOTION_CALCULATEHANDLEBALLCOORDINATE_H

// Kick-approach geometry; no live path uses it.
class HandleBallCoordinate
{
public:
    HandleBallCoordinate() {}
};

extern HandleBallCoordinate handleBall;

#endif
