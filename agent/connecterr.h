#ifndef AGENT_CONNECTERR_H
#define AGENT_CONNECTERR_H

#include <stdexcept>
#include <string>

namespace agentnet
{

// Thrown when the server cannot be reached: unknown host, refused or failed connect.
class ConnectErr : public std::runtime_error
{
public:
    explicit ConnectErr(const std::string& text) : std::runtime_error(text) {}
};

} // namespace agentnet

#endif
