/*
 * Declares a minimal TCP client that keeps its descriptor and both addresses as public fields.
 */
#ifndef UTIL_SOCKET_H
#define UTIL_SOCKET_H

#include <netinet/in.h>

#include <string>

// Thin TCP client over the POSIX socket calls.
class Socket
{
public:
    // -1 means there is no open descriptor. close sets it back to -1 after closing.
    int m_sockfd = -1;
    sockaddr_in m_serverAddr{};
    sockaddr_in m_localAddr{};

    Socket();

    void CreateSocket();
    bool bind();
    bool connect(int port, std::string host);
    void SetServerParameter(int port, std::string host);
    void close();
    int getFD() const { return m_sockfd; }
    static void PrintErrorMsg(std::string what);
};

#endif
