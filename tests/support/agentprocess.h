#ifndef TESTS_SUPPORT_AGENTPROCESS_H
#define TESTS_SUPPORT_AGENTPROCESS_H

#include <sys/types.h>

#include <string>
#include <vector>

// The real agent program run as a child process for end-to-end tests: standard
// input from /dev/null, standard output and error captured in files. Waiting is
// bounded: an agent still running at the deadline is killed and marked timedOut.
class AgentProcess
{
public:
    static const int kDefaultTimeoutMs = 10000;

    pid_t pid = -1;
    std::string stdoutPath;
    std::string stderrPath;
    bool exited = false;     // ended through exit or return from main
    int exitStatus = -1;     // valid when exited
    bool signaled = false;   // ended by a signal
    int termSignal = 0;      // valid when signaled
    bool timedOut = false;   // killed because it outlived the wait

    AgentProcess() {}
    ~AgentProcess();
    AgentProcess(const AgentProcess&) = delete;
    AgentProcess& operator=(const AgentProcess&) = delete;

    // Starts AgentBinary() with the given arguments (the program name comes first on its own).
    bool Start(const std::vector<std::string>& args);
    // Waits for the process to end; true when it ended by itself in time.
    bool Wait(int timeoutMs = kDefaultTimeoutMs);
    std::string Stdout() const;
    std::string Stderr() const;
    // "exit 0", "signal 13", "timed out": for assertion messages.
    std::string Describe() const;
};

#endif
