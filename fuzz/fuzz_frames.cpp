// Feeds arbitrary bytes, as if sent by the server, to the frame reader: the
// bytes go into one end of a socketpair whose write end is then closed, and
// the link reads messages until it reports the end of the stream.
#include "agent/agentconnection.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

namespace
{

// Must fit the socketpair's buffer, since the bytes are written before reading.
const size_t kMaxInput = 64 * 1024;

bool Feed(AgentConnection& connection, const uint8_t* data, size_t size)
{
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        return false;
    size_t sent = 0;
    while (sent < size)
    {
        const ssize_t n = send(fds[1], data + sent, size - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += static_cast<size_t>(n);
    }
    close(fds[1]);
    connection.socket.adopt(fds[0]);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The link reports every end of stream on standard error; keep the run quiet.
    std::cerr.rdbuf(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput)
        return 0;

    AgentConnection connection;
    if (!Feed(connection, data, size))
        return 0;
    std::string message;
    size_t total = 0;
    while (connection.GetMessage(message))
    {
        if (message.size() > AgentConnection::kMaxPayloadLength)
            std::abort();
        total += message.size() + 4;
        if (total > size)
            std::abort();
    }

    // The idle receive routine must survive the same bytes.
    AgentConnection idle;
    if (!Feed(idle, data, size))
        return 0;
    while (idle.ReceiveMsg(message))
    {
        if (message.size() > AgentConnection::kMaxPayloadLength)
            std::abort();
    }
    return 0;
}
