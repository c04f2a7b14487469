#ifndef TESTS_SUPPORT_FIXTURES_PATH_H
#define TESTS_SUPPORT_FIXTURES_PATH_H

#include <string>
#include <vector>

// Folder of the recorded server messages and the robot fact sheet.
std::string FixtureDir();
// Path of the built agent program, for end-to-end tests.
std::string AgentBinary();
// All messages of one capture, one per line, in arrival order (message n is element n - 1).
std::vector<std::string> LoadFixture(const std::string& name);

#endif
