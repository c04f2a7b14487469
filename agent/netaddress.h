#ifndef AGENT_NETADDRESS_H
#define AGENT_NETADDRESS_H

#include <netinet/in.h>

#include <ostream>
#include <string>

namespace agentnet
{

// An IPv4 address and port. A host text is resolved at construction; a failed
// resolution is kept (not thrown) so that the connect attempt can report it
// as the connection failure it is.
class NetAddress
{
public:
    sockaddr_in address = {};
    std::string hostText;
    std::string resolveError;
    bool resolved = false;

    NetAddress();
    // host in host byte order; (0, 0) is any local port on any local address.
    NetAddress(unsigned short port, unsigned int host);
    // host is a dotted address or a host name.
    NetAddress(unsigned short port, const std::string& host);

    bool IsResolved() const { return resolved; }
    const std::string& GetResolveError() const { return resolveError; }
    const sockaddr_in& GetSockAddr() const { return address; }
    unsigned short GetPort() const { return ntohs(address.sin_port); }
    // Dotted form of the resolved address (empty when unresolved).
    std::string GetDottedAddress() const;
};

// "host:port", with the resolved address added when the host was a name.
std::ostream& operator<<(std::ostream& out, const NetAddress& addr);

} // namespace agentnet

#endif
