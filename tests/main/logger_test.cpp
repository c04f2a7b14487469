// The switchable log file: silent when disabled, harmless without its folder.
#include "util/logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Creates a new directory under /tmp and returns it with a trailing slash, or an empty string when
// mkdtemp fails.
std::string TempDir()
{
    char pattern[] = "/tmp/logger-test-XXXXXX";
    const char* dir = mkdtemp(pattern);
    return dir ? std::string(dir) + "/" : std::string();
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// True when stat succeeds, whatever kind of entry the path names.
bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

} // namespace

TEST(Logger, DisabledLoggerCreatesNothingWhateverIsCalled)
{
    const std::string dir = TempDir();
    Logger logger("WalkLog.log");
    // The log directory points inside the temporary directory, so any write by the logger would
    // show up there.
    logger.directory = dir + "Log/";
    logger.SetEnable(false);
    EXPECT_FALSE(logger.IsLogFileOpened());
    logger.OpenFileStream("1");
    logger.DoLogByString("a", "b");
    logger.DoLogByFormatting("qor3d", "playnumber: %d,%s", 1, "text");
    logger.Flush();
    logger.CloseFileStream();
    // OpenFileStream records the name even while the logger is disabled, but no directory or file
    // is created.
    EXPECT_EQ(logger.fileName, "1");
    EXPECT_FALSE(Exists(dir + "Log"));
    rmdir(dir.c_str());
}

TEST(Logger, EnabledLoggerWithoutItsDirectoryWritesNothingAndGoesOn)
{
    const std::string dir = TempDir();
    // SetEnable is never called, so the logger runs enabled by default, and its directory is one
    // that does not exist.
    Logger logger("ZMPLog.log");
    logger.directory = dir + "missing/";
    logger.OpenFileStream("x.log");
    logger.DoLogByString("a", "b");
    logger.CloseFileStream();
    // The missing directory is not created, and the calls after the failed open return normally.
    EXPECT_FALSE(Exists(dir + "missing"));
    rmdir(dir.c_str());
}

TEST(Logger, EnabledLoggerWritesStartLinesAndEnd)
{
    const std::string dir = TempDir();
    Logger logger("ignored.log");
    // The constructor argument does not become the file name; the default directory is ./Log/.
    EXPECT_EQ(logger.fileName, "");
    EXPECT_EQ(logger.directory, "./Log/");
    logger.directory = dir;
    logger.OpenFileStream("walk.log");
    logger.DoLogByString("label ", "text");
    logger.DoLogByFormatting("qor3d", "playnumber: %d,%s", 7, "(time (now 1))");
    // Of the 5000 formatted characters, only 2047 reach the file, as the expected text below
    // shows.
    logger.DoLogByFormatting("", "%s", std::string(5000, 'z').c_str());
    logger.CloseFileStream();
    EXPECT_EQ(ReadFile(dir + "walk.log"), ">>>>>>>>>>>>>>>>>>>>>log file start<<<<<<<<<<<<<<<<<<<<<<\n"
                                          "label text\n"
                                          "qor3dplaynumber: 7,(time (now 1))\n" +
                                              std::string(2047, 'z') +
                                              "\n>>>>>>>>>>>>>>>>>>>>>end of log file<<<<<<<<<<<<<<<<<<<<<<\n");
    // The file and the directory are removed so that no temporary files are left behind.
    unlink((dir + "walk.log").c_str());
    rmdir(dir.c_str());
}
