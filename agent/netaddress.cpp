/*
 * Builds IPv4 socket addresses either from a numeric host in host byte order or from a text that
 * getaddrinfo resolves, and prints them for the connection log. A failed resolution is stored in
 * resolveError with resolved left false, and TCPSocket::connect throws it as a ConnectErr.
 */
#include "agent/netaddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>

namespace agentnet
{

NetAddress::NetAddress()
{
    address.sin_family = AF_INET;
}

NetAddress::NetAddress(unsigned short port, unsigned int host)
{
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    // htons and htonl store port and host in network order; 0 stays 0, the any-address.
    address.sin_addr.s_addr = htonl(host);
    hostText = GetDottedAddress();
    resolved = true;
}

NetAddress::NetAddress(unsigned short port, const std::string& host) : hostText(host)
{
    address.sin_family = AF_INET;
    address.sin_port = htons(port);

    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &found);
    // Uses the first IPv4 stream result; the size check guarantees the memcpy below reads a whole
    // sockaddr_in.
    if (rc != 0 || found == nullptr || found->ai_addrlen < sizeof(sockaddr_in))
    {
        resolveError = "cannot resolve host " + host + ": " + (rc != 0 ? gai_strerror(rc) : "no IPv4 address");
        if (found != nullptr)
            freeaddrinfo(found);
        return;
    }
    sockaddr_in first;
    std::memcpy(&first, found->ai_addr, sizeof first);
    freeaddrinfo(found);
    address.sin_addr = first.sin_addr;
    resolved = true;
}

std::string NetAddress::GetDottedAddress() const
{
    char text[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &address.sin_addr, text, sizeof text) == nullptr)
        return std::string();
    return text;
}

std::ostream& operator<<(std::ostream& out, const NetAddress& addr)
{
    out << addr.hostText;
    if (addr.IsResolved())
    {
        const std::string dotted = addr.GetDottedAddress();
        if (dotted != addr.hostText)
            out << " (" << dotted << ")";
    }
    return out << ":" << addr.GetPort();
}

} // namespace agentnet
