#ifndef TESTS_AGENT_LINKPAIR_H
#define TESTS_AGENT_LINKPAIR_H

#include "agent/agentconnection.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string>

// A connection whose socket is one end of a socketpair; the test plays the
// server on the other end.
struct LinkPair
{
    int server = -1;

    explicit LinkPair(AgentConnection& connection)
    {
        int fds[2] = {-1, -1};
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0)
        {
            connection.socket.adopt(fds[0]);
            server = fds[1];
        }
    }
    ~LinkPair() { CloseServer(); }

    void CloseServer()
    {
        if (server >= 0)
            close(server);
        server = -1;
    }

    static std::string Header(uint32_t length)
    {
        const uint32_t net = htonl(length);
        return std::string(reinterpret_cast<const char*>(&net), 4);
    }
    static std::string Frame(const std::string& payload)
    {
        return Header(static_cast<uint32_t>(payload.size())) + payload;
    }

    bool Write(const std::string& bytes)
    {
        size_t done = 0;
        while (done < bytes.size())
        {
            const ssize_t n = send(server, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            done += static_cast<size_t>(n);
        }
        return true;
    }

    // Everything the connection has sent so far (after it was closed or without blocking).
    std::string ReadAvailable()
    {
        std::string bytes;
        char chunk[65536];
        for (;;)
        {
            const ssize_t n = recv(server, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n <= 0)
                return bytes;
            bytes.append(chunk, static_cast<size_t>(n));
        }
    }
};

#endif
