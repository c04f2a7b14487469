/*
 * Wraps one POSIX TCP descriptor for the client link. The constructor creates the descriptor and
 * keeps any creation error in openError, which bind and connect throw as BindErr or ConnectErr.
 * Both also throw with errno's text when their system call fails. close sets the descriptor to -1,
 * so a repeated close or the destructor does nothing more, and adopt swaps in another descriptor.
 */
#include "agent/tcpsocket.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace agentnet
{

TCPSocket::TCPSocket()
{
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        openError = std::string("cannot create socket: ") + std::strerror(errno);
}

TCPSocket::~TCPSocket()
{
    close();
}

void TCPSocket::bind(const NetAddress& local)
{
    if (fd < 0)
        throw BindErr(openError.empty() ? "socket is closed" : openError);
    const sockaddr_in& addr = local.GetSockAddr();
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) < 0)
        throw BindErr(std::strerror(errno));
}

void TCPSocket::connect(const NetAddress& peer)
{
    if (!peer.IsResolved())
        throw ConnectErr(peer.GetResolveError());
    if (fd < 0)
        throw ConnectErr(openError.empty() ? "socket is closed" : openError);
    const sockaddr_in& addr = peer.GetSockAddr();
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) < 0)
        throw ConnectErr(std::strerror(errno));
}

bool TCPSocket::setNoDelay(std::string& error)
{
    const int on = 1;
    if (::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0)
        return true;
    error = std::strerror(errno);
    return false;
}

long TCPSocket::recv(char* buffer, unsigned long length, int flags)
{
    for (;;)
    {
        const ssize_t got = ::recv(fd, buffer, length, flags);
        // A signal during the wait restarts the receive instead of being returned as an error.
        if (got < 0 && errno == EINTR)
            continue;
        return static_cast<long>(got);
    }
}

void TCPSocket::close()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void TCPSocket::adopt(int descriptor)
{
    // Adopting the descriptor already held must not close it.
    if (descriptor != fd)
        close();
    fd = descriptor;
}

} // namespace agentnet
