/*
 * Wraps a blocking IPv4 TCP client socket. The constructor creates the descriptor, connect fills
 * in the server address and connects, and close releases the descriptor. Failures are printed to
 * standard output and returned as false.
 */
#include "util/socket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <iostream>

Socket::Socket() { CreateSocket(); }

void Socket::CreateSocket()
{
    m_sockfd = ::socket(AF_INET, SOCK_STREAM, 0);
    // TCP_NODELAY turns off Nagle's algorithm, so short messages are sent at once instead of being
    // held back to be merged.
    int flag = 1;
    ::setsockopt(m_sockfd, IPPROTO_TCP, TCP_NODELAY, &flag, sizeof flag);
}

bool Socket::bind()
{
    m_localAddr = sockaddr_in{};
    m_localAddr.sin_family = AF_INET;
    // Port 0 with INADDR_ANY lets the kernel choose a free local port and address.
    m_localAddr.sin_port = htons(0);
    m_localAddr.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(m_sockfd, reinterpret_cast<sockaddr*>(&m_localAddr), sizeof m_localAddr) < 0) {
        PrintErrorMsg("bind");
        return false;
    }
    return true;
}

bool Socket::connect(int port, std::string host)
{
    SetServerParameter(port, host);
    if (::connect(m_sockfd, reinterpret_cast<sockaddr*>(&m_serverAddr), sizeof m_serverAddr) < 0) {
        PrintErrorMsg("connect");
        return false;
    }
    return true;
}

void Socket::SetServerParameter(int port, std::string host)
{
    m_serverAddr = sockaddr_in{};
    m_serverAddr.sin_family = AF_INET;
    m_serverAddr.sin_port = htons(static_cast<uint16_t>(port));
    // inet_addr expects dotted-decimal text, so host names are not resolved here.
    m_serverAddr.sin_addr.s_addr = inet_addr(host.c_str());
}

void Socket::close()
{
    if (m_sockfd >= 0)
        ::close(m_sockfd);
    m_sockfd = -1; // a second close must not hit a descriptor reused elsewhere
}

void Socket::PrintErrorMsg(std::string what)
{
    const char* text = nullptr;
    if (what == "socket")
        text = "can not create the socket descriptor !";
    else if (what == "bind")
        text = "can not bind to the port !";
    else if (what == "connect")
        text = "can not connect to the server !";
    // Keys other than socket, bind and connect print nothing.
    if (text)
        std::cout << "\t" << text << std::endl;
}
