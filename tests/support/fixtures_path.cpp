/*
 * Paths come from the preprocessor values FIXTURE_DIR and AGENT_BINARY given at build time.
 * LoadFixture returns a file's lines, or throws if the file cannot be opened.
 */
#include "support/fixtures_path.h"

#include <fstream>
#include <stdexcept>

std::string FixtureDir() { return FIXTURE_DIR; }

std::string AgentBinary() { return AGENT_BINARY; }

std::vector<std::string> LoadFixture(const std::string& name)
{
    std::ifstream in(FixtureDir() + "/" + name);
    if (!in)
        throw std::runtime_error("missing fixture " + name);
    std::vector<std::string> lines;
    std::string line;
    // A final line without a newline is still kept, and an empty file gives an empty vector.
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}
