#ifndef AGENT_AGENTCONNECTION_H
#define AGENT_AGENTCONNECTION_H

#include "agent/tcpsocket.h"

#include <string>

// TCP link to the simulation server. Every message, both ways, is a 4-byte
// big-endian length followed by that many bytes of text.
class AgentConnection
{
public:
    // Largest payload accepted: the frame buffer of 16384 bytes less the header.
    static const unsigned int kMaxPayloadLength = 16380;
    static const unsigned int kFrameBufferSize = 16384;

    std::string hostIP = "127.0.0.1";
    int hostPort = 3100;
    agentnet::TCPSocket socket;
    // Used only by the idle ReceiveMsg; one byte beyond the frame buffer for the terminator.
    std::string receiveBuffer;
    // Set when a receive ended in an error rather than an orderly close by the server.
    bool receiveFailed = false;
    // Set by the first failed send, which alone is reported: the next receive ends the loop anyway.
    bool sendFailed = false;

    AgentConnection();

    void SetHostIP(std::string ip) { hostIP = ip; }
    void SetHostPort(int port) { hostPort = port; }
    std::string GetHostIP() { return hostIP; }
    int GetHostPort() { return hostPort; }

    bool ConnectToServer();
    void CloseConnectionToServer();
    void PutMessage(const std::string& msg);
    bool GetMessage(std::string& msg);
    bool SelectInput();
    bool ReceiveMsg(std::string& msg);

    // Receives exactly length bytes; false (with the error line) when the link ends first.
    bool ReceiveExactly(char* buffer, unsigned long length);
    // Reads and drops a payload too long to accept.
    bool DiscardPayload(unsigned long length);
    // Writes the receive line for a recv result of 0 (closed) or below (error).
    void ReportReceiveEnd(long result);
};

extern AgentConnection agentConnection;

#endif
