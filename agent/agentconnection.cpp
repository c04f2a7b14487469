/*
 * Frames the agent's text messages over one TCP connection to the simulation server.
 * ConnectToServer binds and connects the socket. After that, PutMessage sends each answer as a
 * big-endian length header followed by the text. GetMessage reads the next complete frame, relying
 * on SelectInput to block until data arrives and on ReceiveExactly to gather split reads. Frames
 * that are too long are read and dropped so that the next header is found at the right byte. The
 * receiveFailed and sendFailed flags record how the link ended, telling errors apart from an
 * orderly close.
 */
#include "agent/agentconnection.h"

#include <arpa/inet.h>
#include <sys/select.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iostream>

namespace
{

// Copies the 4-byte header with memcpy, which needs no alignment, then converts it from network
// order: bytes 00 00 01 00 give 256.
unsigned int DecodeLength(const char* header)
{
    uint32_t net = 0;
    std::memcpy(&net, header, sizeof net);
    return ntohl(net);
}

} // namespace

AgentConnection::AgentConnection()
{
    // Sized for the largest frame plus one terminator byte: 16384 + 1.
    receiveBuffer.assign(kFrameBufferSize + 1, '\0');
}

bool AgentConnection::ConnectToServer()
{
    try
    {
        // Port 0 on address 0 lets the system choose any free local port before the connect.
        socket.bind(agentnet::NetAddress(0, 0U));
    }
    catch (const agentnet::BindErr& error)
    {
        std::cerr << "\tfailed to bind socket with '" << error.what() << "'" << std::endl;
        socket.close();
        return false;
    }

    // hostIP may be a dotted address or a host name; a name that cannot be resolved surfaces as
    // the ConnectErr below.
    const agentnet::NetAddress server(static_cast<unsigned short>(hostPort), hostIP);
    std::cerr << "\tserver :" << server << std::endl;

    try
    {
        socket.connect(server);
    }
    catch (const agentnet::ConnectErr& error)
    {
        std::cerr << "\tconnection failed with: '" << error.what() << "'" << std::endl;
        socket.close();
        return false;
    }

    std::cerr << "\tconnecting successful !" << std::endl;

    // Each answer must reach the server in the cycle it was written for: with Nagle's
    // algorithm the first of two quick answers waits for the next server message.
    std::string noDelayError;
    if (!socket.setNoDelay(noDelayError))
        std::cerr << "\tcannot send answers at once: '" << noDelayError << "'" << std::endl;
    // If the no-delay option is refused, that is only reported and the connection is still used.
    return true;
}

void AgentConnection::CloseConnectionToServer()
{
    socket.close();
}

void AgentConnection::PutMessage(const std::string& msg)
{
    if (msg.empty())
        return;

    // Example: "(syn)" has 5 bytes, so the frame is 00 00 00 05 followed by those five characters.
    const uint32_t length = htonl(static_cast<uint32_t>(msg.size()));
    std::string frame;
    frame.reserve(sizeof length + msg.size());
    frame.append(reinterpret_cast<const char*>(&length), sizeof length);
    frame.append(msg);

    // A stream socket may take a frame in pieces; MSG_NOSIGNAL keeps a vanished
    // peer from killing the process with SIGPIPE.
    size_t sent = 0;
    while (sent < frame.size())
    {
        const ssize_t n = ::send(socket.getFD(), frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0)
        {
            // An interrupted send is retried from the same offset; any other error abandons the
            // rest of the frame.
            if (errno == EINTR)
                continue;
            if (!sendFailed)
                std::cerr << "(PutMessage) ERROR:  write returned error '" << std::strerror(errno) << "' " << std::endl;
            sendFailed = true;
            return;
        }
        sent += static_cast<size_t>(n);
    }
}

bool AgentConnection::SelectInput()
{
    const int fd = socket.getFD();
    // fd_set cannot hold descriptors beyond FD_SETSIZE.
    if (fd < 0 || fd >= FD_SETSIZE)
        return false;
    for (;;)
    {
        fd_set readFds;
        FD_ZERO(&readFds);
        FD_SET(fd, &readFds);
        // The null timeout blocks until the descriptor is readable or closed. A signal restarts
        // the wait, and any other error returns false.
        const int ready = select(fd + 1, &readFds, nullptr, nullptr, nullptr);
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0;
    }
}

void AgentConnection::ReportReceiveEnd(long result)
{
    // errno means nothing after an orderly close, so that case gets its own text.
    const char* reason = "connection closed by the server";
    // Only a negative result sets receiveFailed; a result of 0, meaning the server closed the
    // link, leaves it false.
    if (result < 0)
    {
        reason = std::strerror(errno);
        receiveFailed = true;
    }
    std::cerr << "(GetMessage) ERROR: " << " read returned error '" << reason << "' " << std::endl;
}

bool AgentConnection::ReceiveExactly(char* buffer, unsigned long length)
{
    unsigned long got = 0;
    while (got < length)
    {
        // A select failure ends the read as an error without writing any line.
        if (!SelectInput())
        {
            receiveFailed = true;
            return false;
        }
        const long n = socket.recv(buffer + got, length - got, 0);
        if (n <= 0)
        {
            ReportReceiveEnd(n);
            return false;
        }
        got += static_cast<unsigned long>(n);
    }
    return true;
}

bool AgentConnection::DiscardPayload(unsigned long length)
{
    char scratch[4096];
    while (length > 0)
    {
        // Example: 20000 bytes are dropped as four chunks of 4096 and one of 3616.
        const unsigned long chunk = length < sizeof scratch ? length : sizeof scratch;
        if (!ReceiveExactly(scratch, chunk))
            return false;
        length -= chunk;
    }
    return true;
}

bool AgentConnection::GetMessage(std::string& msg)
{
    for (;;)
    {
        char header[4];
        unsigned long got = 0;
        while (got < sizeof header)
        {
            SelectInput(); // a failure shows in the receive that follows
            const long n = socket.recv(header + got, sizeof header - got, 0);
            if (n <= 0)
            {
                ReportReceiveEnd(n);
                return false;
            }
            got += static_cast<unsigned long>(n);
        }

        // A zero length is valid: ReceiveExactly returns at once and the message is empty.
        const unsigned int length = DecodeLength(header);
        if (length > kMaxPayloadLength)
        {
            // Drop the whole frame so the stream stays in step, and wait for the next one.
            if (!DiscardPayload(length))
                return false;
            std::cerr << "too long message; skipped" << std::endl;
            continue;
        }

        msg.resize(length);
        if (!ReceiveExactly(&msg[0], length))
            return false;
        // The message is text: a zero byte ends it.
        msg.resize(strnlen(msg.data(), length));
        return true;
    }
}

bool AgentConnection::ReceiveMsg(std::string& msg)
{
    // Clears the whole buffer on each call; the header lands in bytes 0 to 3 and the payload
    // starts at byte 4.
    receiveBuffer.assign(kFrameBufferSize + 1, '\0');
    char* buffer = &receiveBuffer[0];

    unsigned long got = 0;
    while (got < 4)
    {
        if (!SelectInput())
            return false;
        const long n = socket.recv(buffer + got, 4 - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<unsigned long>(n);
    }

    const unsigned int length = DecodeLength(buffer);
    // Here an oversized frame makes the call return false without reading its payload, writing an
    // error line or setting a flag.
    if (length > kMaxPayloadLength)
        return false;

    got = 0;
    while (got < length)
    {
        if (!SelectInput())
            return false;
        const long n = socket.recv(buffer + 4 + got, length - got, 0);
        if (n <= 0)
            return false;
        got += static_cast<unsigned long>(n);
    }
    // Because length is at most 16380, the terminator index 4 + length is at most 16384, which is
    // the extra byte reserved at construction.
    buffer[4 + length] = '\0';
    msg.assign(buffer + 4, strnlen(buffer + 4, length));
    return true;
}
