#ifndef UTIL_LOGGER_H
#define UTIL_LOGGER_H

#include <fstream>
#include <string>

// Switchable text log file under ./Log/; the main loop disables every instance,
// so the program writes no files.
class Logger
{
public:
    std::ofstream stream;
    std::string fileName;
    std::string directory = "./Log/";
    bool enable = true;

    // The name is not kept: the file is named by OpenFileStream.
    explicit Logger(const std::string& name);

    void SetEnable(bool on) { enable = on; }
    // Whether logging is switched on (not whether a file is open).
    bool IsLogFileOpened() { return enable; }
    void OpenFileStream(const std::string& name);
    void OpenFileStream();
    void CloseFileStream();
    void DoLogByString(const std::string& a, const std::string& b);
    void DoLogByFormatting(const std::string& a, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void ClearLog();
    void Flush();
};

extern Logger myLogger, myZMPLogger, myCOMLogger;
extern Logger myRLEG_J1Logger, myRLEG_J2Logger, myRLEG_J3Logger, myRLEG_J4Logger, myRLEG_J5Logger;
extern Logger myLLEG_J1Logger, myLLEG_J2Logger, myLLEG_J3Logger, myLLEG_J4Logger, myLLEG_J5Logger;

#endif
