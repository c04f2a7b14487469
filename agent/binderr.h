#ifndef AGENT_BINDERR_H
#define AGENT_BINDERR_H

#include <stdexcept>
#include <string>

namespace agentnet
{

// Thrown when a socket cannot be created or bound to its local address.
class BindErr : public std::runtime_error
{
public:
    explicit BindErr(const std::string& text) : std::runtime_error(text) {}
};

} // namespace agentnet

#endif
