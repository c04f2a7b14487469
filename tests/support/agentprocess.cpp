/*
 * Runs the built agent program as a child process through posix_spawn, with standard input from
 * /dev/null and standard output and error sent to temporary files made by mkstemp. Start fills pid
 * and the two paths. Wait polls the child until it ends or a deadline passes, kills it at the
 * deadline, and then fills the exit and signal fields that Describe turns into text. Stdout and
 * Stderr read the files back at any time. The destructor kills and reaps a child that Wait never
 * collected and deletes both files, so an object can be dropped mid-test without leaving a process
 * or files behind.
 */
#include "support/agentprocess.h"

#include "support/fixtures_path.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

// The process environment is handed unchanged to the spawned agent.
extern char** environ;

namespace
{

std::string MakeTempFile(const char* pattern)
{
    // mkstemp replaces the trailing XXXXXX in place, so the pattern is copied into a writable
    // string first. An empty result tells Start that creation failed.
    std::string path = pattern;
    const int fd = mkstemp(&path[0]);
    if (fd < 0)
        return std::string();
    // Only the name is kept: the spawn reopens the file by path as the child's output.
    close(fd);
    return path;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // An empty path or a missing file leaves the stream unopened, and the result is "".
    text << in.rdbuf();
    return text.str();
}

} // namespace

AgentProcess::~AgentProcess()
{
    // pid stays positive only while a started child has not been reaped, because Wait resets it to
    // -1.
    if (pid > 0)
    {
        kill(pid, SIGKILL);
        // Reaping after SIGKILL keeps the killed child from lingering as a zombie.
        waitpid(pid, nullptr, 0);
    }
    if (!stdoutPath.empty())
        unlink(stdoutPath.c_str());
    if (!stderrPath.empty())
        unlink(stderrPath.c_str());
}

bool AgentProcess::Start(const std::vector<std::string>& args)
{
    stdoutPath = MakeTempFile("/tmp/agent-stdout-XXXXXX");
    stderrPath = MakeTempFile("/tmp/agent-stderr-XXXXXX");
    if (stdoutPath.empty() || stderrPath.empty())
        return false;

    const std::string binary = AgentBinary();
    // words owns the argument strings and is complete before any pointer is taken, so the argv
    // pointers stay valid through the spawn. The trailing null ends the list for the child.
    std::vector<std::string> words;
    words.push_back(binary);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(&word[0]);
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The output files already exist from mkstemp, so no O_CREAT is needed; O_TRUNC empties them
    // if Start runs again.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_TRUNC, 0);
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_TRUNC, 0);
    // posix_spawn uses the binary path as given, with no PATH search. A nonzero rc means no child
    // is running.
    const int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
    {
        pid = -1;
        return false;
    }
    return true;
}

bool AgentProcess::Wait(int timeoutMs)
{
    // Before Start, or after an earlier Wait, no child is left to wait for. The answer then comes
    // from the recorded fields, so a timed-out run still reports false.
    if (pid <= 0)
        return exited || signaled;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    for (;;)
    {
        // With WNOHANG, waitpid returns 0 while the child still runs. The 5 ms sleep below keeps
        // this loop from spinning.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        // With a timeout of 0, the child is checked once and killed if it has not already ended.
        if (std::chrono::steady_clock::now() >= deadline)
        {
            kill(pid, SIGKILL);
            // The blocking wait reaps the killed child, so its status is consumed here and the
            // fields below stay unset.
            waitpid(pid, &status, 0);
            timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // pid is cleared so the destructor never signals a process id that has already been reaped.
    pid = -1;
    if (timedOut)
        return false;
    // For example, exit(3) gives exited true with exitStatus 3, and death by SIGPIPE gives
    // signaled true with termSignal 13.
    exited = WIFEXITED(status);
    exitStatus = exited ? WEXITSTATUS(status) : -1;
    signaled = WIFSIGNALED(status);
    termSignal = signaled ? WTERMSIG(status) : 0;
    return true;
}

std::string AgentProcess::Stdout() const
{
    return ReadFile(stdoutPath);
}

std::string AgentProcess::Stderr() const
{
    return ReadFile(stderrPath);
}

std::string AgentProcess::Describe() const
{
    // timedOut is checked first because a killed run leaves exited and signaled false. Before any
    // Wait, the text is "running".
    if (timedOut)
        return "timed out";
    if (signaled)
        return "signal " + std::to_string(termSignal);
    if (exited)
        return "exit " + std::to_string(exitStatus);
    return "running";
}
