#ifndef UTIL_LOGGER_H
#define UTIL_LOGGER_H

#include <string>

// Switchable text log file; the main loop disables every instance.
class Logger
{
public:
    explicit Logger(const std::string&) {}
};

extern Logger myLogger, myZMPLogger, myCOMLogger;
extern Logger myRLEG_J1Logger, myRLEG_J2Logger, myRLEG_J3Logger, myRLEG_J4Logger, myRLEG_J5Logger;
extern Logger myLLEG_J1Logger, myLLEG_J2Logger, myLLEG_J3Logger, myLLEG_J4Logger, myLLEG_J5Logger;

#endif
