#include "support/fakeserver.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace
{

using Clock = std::chrono::steady_clock;

// The remaining time is clamped at 0 because poll treats a negative timeout as "wait forever". An
// expired deadline therefore becomes a single non-blocking check.
int RemainingMs(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

Clock::time_point DeadlineIn(int timeoutMs)
{
    return Clock::now() + std::chrono::milliseconds(timeoutMs);
}

// Waits for the events on one descriptor; false on timeout or error.
bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;)
    {
        pollfd p = {fd, events, 0};
        const int rc = poll(&p, 1, RemainingMs(deadline));
        // When a signal interrupts poll, the wait restarts with the time that is left, not the
        // full timeout.
        if (rc < 0 && errno == EINTR)
            continue;
        // rc is 0 on timeout and negative on error. A positive rc also covers POLLERR or POLLHUP,
        // which the following send or recv then reports.
        return rc > 0;
    }
}

// A freshly unshared network namespace starts with its loopback device down. The flags are read
// first so that setting UP and RUNNING keeps the other flags.
bool BringLoopbackUp()
{
    const int fd = socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    ifreq request = {};
    // The request was zero-filled, so copying at most IFNAMSIZ - 1 bytes leaves the name
    // terminated.
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (ok)
    {
        request.ifr_flags |= IFF_UP | IFF_RUNNING;
        ok = ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    close(fd);
    return ok;
}

} // namespace

FakeServer::~FakeServer()
{
    CloseClient();
    StopListening();
}

bool FakeServer::IsolateNetwork()
{
    // The static variable caches the first outcome for the whole process, so a failed attempt is
    // never retried.
    static int state = -1; // -1 not tried, 0 shared, 1 isolated
    if (state < 0)
        state = (geteuid() == 0 && unshare(CLONE_NEWNET) == 0 && BringLoopbackUp()) ? 1 : 0;
    return state == 1;
}

bool FakeServer::Listen(int timeoutMs)
{
    // Any earlier listening socket is closed first, so that calling Listen again does not keep the
    // old descriptor.
    StopListening();
    const Clock::time_point deadline = DeadlineIn(timeoutMs);
    for (;;)
    {
        listenFd = socket(AF_INET, SOCK_STREAM, 0);
        if (listenFd < 0)
        {
            lastError = std::string("socket: ") + std::strerror(errno);
            return false;
        }
        const int on = 1;
        // SO_REUSEADDR lets the bind succeed while connections from an earlier test still hold the
        // port in TIME_WAIT.
        setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in addr = {};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(kPort);
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(listenFd, 4) == 0)
            return true;
        lastError = std::string("bind/listen on 127.0.0.1:3100: ") + std::strerror(errno);
        StopListening();
        // Binding is retried every 50 ms until the deadline, and lastError keeps the most recent
        // failure. A timeout of 0 allows exactly one attempt.
        if (RemainingMs(deadline) == 0)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool FakeServer::Accept(int timeoutMs)
{
    if (listenFd < 0)
    {
        lastError = "not listening";
        return false;
    }
    // A listening socket becomes readable when a connection is waiting, so the accept below does
    // not block.
    if (!WaitFor(listenFd, POLLIN, DeadlineIn(timeoutMs)))
    {
        lastError = "no agent connected in time";
        return false;
    }
    clientFd = accept(listenFd, nullptr, nullptr);
    if (clientFd < 0)
    {
        lastError = std::string("accept: ") + std::strerror(errno);
        return false;
    }
    // The flag is reset because a new connection starts open, even if an earlier one was seen
    // closing.
    peerClosed = false;
    return true;
}

std::string FakeServer::Header(uint32_t length)
{
    // The length goes out in network byte order; for example, 5 becomes the bytes 00 00 00 05.
    const uint32_t net = htonl(length);
    return std::string(reinterpret_cast<const char*>(&net), sizeof net);
}

std::string FakeServer::Frame(const std::string& payload)
{
    return Header(static_cast<uint32_t>(payload.size())) + payload;
}

bool FakeServer::SendFrame(const std::string& payload, int timeoutMs)
{
    return SendRaw(Frame(payload), timeoutMs);
}

bool FakeServer::SendRaw(const std::string& bytes, int timeoutMs)
{
    const Clock::time_point deadline = DeadlineIn(timeoutMs);
    size_t sent = 0;
    while (sent < bytes.size())
    {
        // One deadline covers the whole buffer, and each partial send first waits until the socket
        // is writable.
        if (!WaitFor(clientFd, POLLOUT, deadline))
        {
            lastError = "agent does not read";
            return false;
        }
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE that would end
        // the test process. MSG_DONTWAIT keeps all waiting in poll.
        const ssize_t n = send(clientFd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0)
        {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            lastError = std::string("send: ") + std::strerror(errno);
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

bool FakeServer::Pump(int timeoutMs)
{
    // Once the peer has closed, or when there is no client, Pump returns false at once, without
    // waiting.
    if (clientFd < 0 || peerClosed)
        return false;
    if (!WaitFor(clientFd, POLLIN, DeadlineIn(timeoutMs)))
        return false;
    char chunk[65536];
    const ssize_t n = recv(clientFd, chunk, sizeof chunk, MSG_DONTWAIT);
    // A readable signal that yields no data counts as success with nothing added, so callers
    // simply loop again.
    if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
        return true;
    // A return of 0 means an orderly close. Any other receive error is also treated as the end of
    // the connection.
    if (n <= 0)
    {
        peerClosed = true;
        return false;
    }
    pending.append(chunk, static_cast<size_t>(n));
    SplitFrames();
    return true;
}

// The loop cuts as many whole frames as pending holds and erases the used bytes once at the end.
// For example, 00 00 00 03 'a' 'b' 'c' 00 00 yields "abc" and leaves the two-byte partial header
// for the next chunk.
void FakeServer::SplitFrames()
{
    size_t at = 0;
    while (pending.size() - at >= 4)
    {
        uint32_t net = 0;
        std::memcpy(&net, pending.data() + at, sizeof net);
        const uint32_t length = ntohl(net);
        // Comparing the remaining byte count with length avoids computing at + 4 + length, which
        // could overflow for a huge header.
        if (pending.size() - at - 4 < length)
            break;
        answers.push_back(pending.substr(at + 4, length));
        at += 4 + length;
    }
    pending.erase(0, at);
}

bool FakeServer::NextAnswer(std::string& answer, int timeoutMs)
{
    const Clock::time_point deadline = DeadlineIn(timeoutMs);
    // Answers that are already recorded are returned without waiting, even after the peer has
    // closed. A Pump that fails while time remains and the peer is still open just loops again.
    while (consumed >= answers.size())
    {
        if (!Pump(RemainingMs(deadline)) && (peerClosed || RemainingMs(deadline) == 0))
        {
            lastError = peerClosed ? "agent closed the connection" : "no answer in time";
            return false;
        }
    }
    answer = answers[consumed++];
    return true;
}

bool FakeServer::AnswerArrivesWithin(int timeoutMs)
{
    const Clock::time_point deadline = DeadlineIn(timeoutMs);
    // Only answers that arrive after this call count, and consumed is left unchanged, so
    // NextAnswer still returns them later.
    const size_t before = answers.size();
    while (answers.size() == before)
    {
        if (!Pump(RemainingMs(deadline)) && (peerClosed || RemainingMs(deadline) == 0))
            return false;
    }
    return true;
}

bool FakeServer::CollectUntilClosed(int timeoutMs)
{
    const Clock::time_point deadline = DeadlineIn(timeoutMs);
    while (!peerClosed)
    {
        // Every frame read on the way is added to answers, where UnconsumedAnswers can inspect
        // them afterwards.
        if (!Pump(RemainingMs(deadline)) && !peerClosed && RemainingMs(deadline) == 0)
        {
            lastError = "agent kept the connection open";
            return false;
        }
    }
    return true;
}

std::vector<std::string> FakeServer::UnconsumedAnswers() const
{
    return std::vector<std::string>(answers.begin() + static_cast<long>(consumed), answers.end());
}

void FakeServer::ShutdownWrite()
{
    // After SHUT_WR the descriptor stays open, so answers can still be read while the agent sees
    // end of stream.
    if (clientFd >= 0)
        shutdown(clientFd, SHUT_WR);
}

void FakeServer::CloseClient()
{
    if (clientFd >= 0)
        close(clientFd);
    // Setting -1 makes repeated calls and the destructor harmless.
    clientFd = -1;
}

void FakeServer::ResetClient()
{
    if (clientFd < 0)
        return;
    // A linger time of 0 makes close send a reset instead of a normal shutdown.
    const linger hard = {1, 0};
    setsockopt(clientFd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
    CloseClient();
}

void FakeServer::StopListening()
{
    if (listenFd >= 0)
        close(listenFd);
    listenFd = -1;
}
