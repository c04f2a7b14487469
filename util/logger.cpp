/*
 * Writes the switchable log. Each write goes to an ofstream opened under directory, framed by a
 * start banner and an end banner. Every call except ClearLog and Flush does nothing while enable
 * is off.
 */
#include "util/logger.h"

#include <cstdarg>
#include <cstdio>

namespace
{

const char* const kStartLine = ">>>>>>>>>>>>>>>>>>>>>log file start<<<<<<<<<<<<<<<<<<<<<<";
const char* const kEndLine = ">>>>>>>>>>>>>>>>>>>>>end of log file<<<<<<<<<<<<<<<<<<<<<<";

// Shared by every instance; the program is single-threaded.
char formatBuffer[2048];

} // namespace

Logger::Logger(const std::string&) {}

void Logger::OpenFileStream(const std::string& name)
{
    fileName = name;
    OpenFileStream();
}

void Logger::OpenFileStream()
{
    // A logger that is disabled opens no file, which is why the main loop switching logging off
    // means no files are written.
    if (!enable)
        return;
    // A missing directory leaves the stream failed, and every write then does nothing.
    stream.open(directory + fileName, std::ios::out | std::ios::trunc);
    stream << kStartLine << "\n";
}

void Logger::CloseFileStream()
{
    if (!enable)
        return;
    stream << kEndLine << "\n";
    // Clears error flags before closing, so that a stream which failed earlier is still closed.
    stream.clear();
    stream.close();
}

void Logger::DoLogByString(const std::string& a, const std::string& b)
{
    if (!enable)
        return;
    stream << a << b << "\n";
}

void Logger::DoLogByFormatting(const std::string& a, const char* format, ...)
{
    if (!enable)
        return;
    va_list args;
    va_start(args, format);
    // Output longer than the 2047 characters the buffer holds is cut off, and each call overwrites
    // the shared buffer.
    std::vsnprintf(formatBuffer, sizeof formatBuffer, format, args);
    va_end(args);
    DoLogByString(a, formatBuffer);
}

void Logger::ClearLog()
{
    // Resets only the stream error state; no logged text is removed.
    stream.clear();
}

void Logger::Flush()
{
    stream.flush();
}
