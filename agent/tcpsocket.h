#ifndef AGENT_TCPSOCKET_H
#define AGENT_TCPSOCKET_H

#include "agent/binderr.h"
#include "agent/connecterr.h"
#include "agent/netaddress.h"

#include <string>

namespace agentnet
{

// A blocking IPv4 TCP client socket that owns its descriptor.
class TCPSocket
{
public:
    int fd = -1;
    // Why the descriptor could not be created, reported by the first bind.
    std::string openError;

    TCPSocket();
    ~TCPSocket();
    TCPSocket(const TCPSocket&) = delete;
    TCPSocket& operator=(const TCPSocket&) = delete;

    void bind(const NetAddress& local);   // throws BindErr
    void connect(const NetAddress& peer); // throws ConnectErr
    // Sends every write at once instead of holding small ones back (Nagle).
    // False with errno's text in error when the option cannot be set.
    bool setNoDelay(std::string& error);
    // Bytes received (at most length), 0 when the peer closed, negative on error with errno set.
    long recv(char* buffer, unsigned long length, int flags = 0);
    void close();
    int getFD() const { return fd; }
    // Takes over an already connected descriptor (closing the current one), so the
    // link can run over any stream socket, e.g. one end of a socketpair.
    void adopt(int descriptor);
};

} // namespace agentnet

#endif
