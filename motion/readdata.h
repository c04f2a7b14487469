#ifndef MOTION_READDATA_H
#define MOTION_READDATA_H

// Turns target poses into joint speed commands; filled in with the key-frame motions.
class ReadData
{
public:
    ReadData() {}
};

extern ReadData readDataToStr;

#endif
