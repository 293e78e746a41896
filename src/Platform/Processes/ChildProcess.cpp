/*
 * Starts programs with posix_spawn and collects what they write. RunChild does it in one blocking
 * call with a time limit; ChildSession keeps a program running while its owner calls Send, Pump
 * and Ended in turn. Both find the program through the PATH of the environment meant for the
 * child. The parent's descriptors are close-on-exec and the child's ends are closed in the parent
 * after the spawn, so that closing one side is seen as the end of the stream on the other.
 */
#include "Platform/Processes/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn
// returns. The null at the end is how argv and envp mark their length.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (const std::string& s : strings)
        pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// PATH of the environment, or the system's folders.
std::string SearchPath(const std::vector<std::string>& environment) {
    // The first PATH entry counts, and 5 is the length of "PATH=".
    for (const std::string& entry : environment)
        if (entry.rfind("PATH=", 0) == 0) return entry.substr(5);
    return "/usr/bin:/bin";
}

// Gives an empty string when nothing is found. A name with a slash is returned unchecked, so a
// missing file shows up only when the spawn fails.
std::string Locate(const std::string& program, const std::vector<std::string>& environment) {
    if (program.find('/') != std::string::npos) return program;
    const std::string path = SearchPath(environment);
    // With "/usr/bin:/bin" the entries run from 0 to 8 and from 9 to 13; start then becomes 14,
    // past the size of 13, and the loop ends. Empty entries are passed over.
    for (size_t start = 0; start <= path.size();) {
        size_t end = path.find(':', start);
        if (end == std::string::npos) end = path.size();
        const std::string candidate = path.substr(start, end - start) + "/" + program;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::string();
}

} // namespace

std::string LocateProgram(const std::string& program, const std::vector<std::string>& environment) {
    return Locate(program, environment);
}

// A result without started means that nothing ran. Output gathered before a timeout is kept, and
// exited is set only for a program that ended by itself and not by a signal.
ChildResult RunChild(const ChildRun& run) {
    ChildResult result;
    if (run.arguments.empty()) return result;
    const std::string program = Locate(run.arguments.front(), run.environment);
    if (program.empty()) return result;
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return result;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    if (run.errorToOutput)
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    else
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv = Pointers(run.arguments);
    std::vector<char*> envp = Pointers(run.environment);
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    // The parent's write end is closed right after this: while it stayed open, the reads below
    // would never see the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return result;
    }
    result.started = true;

    // The steady clock does not jump when the system's time is set, and one deadline covers both
    // reading and waiting for the end.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(run.timeLimitMilliseconds);
    char buffer[4096];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        // The time left is cut to whole milliseconds, so less than one counts as none. A poll that
        // runs out of time comes back here to be marked as timed out.
        if (left <= 0) {
            result.timedOut = true;
            break;
        }
        pollfd watched{pipeEnds[0], POLLIN, 0};
        const int ready = ::poll(&watched, 1, int(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) continue;
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break; // the program closed its output
        // Output past the limit is read and thrown away, so that the program does not block on a
        // full pipe. With a limit of 10 and 8 bytes held, room is 2, and after that 0.
        const size_t room = run.outputLimit - std::min(run.outputLimit, result.output.size());
        result.output.append(buffer, std::min(room, size_t(n)));
    }
    ::close(pipeEnds[0]);
    // A program that closed its output may still run: it has until the same time limit.
    int status = 0;
    for (;;) {
        if (result.timedOut) {
            ::kill(pid, SIGKILL);
            // SIGKILL cannot be caught, so this wait is short as a rule; it also collects the
            // process, which would otherwise stay as a zombie.
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        // Asks without blocking, about once a millisecond, so the deadline can still be noticed;
        // passing it leads to the kill above on the next turn.
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid || (ended < 0 && errno != EINTR)) break;
        if (std::chrono::steady_clock::now() >= deadline)
            result.timedOut = true;
        else
            ::usleep(1000);
    }
    if (!result.timedOut && WIFEXITED(status)) {
        result.exited = true;
        result.status = WEXITSTATUS(status);
    }
    return result;
}

ChildSession::~ChildSession() {
    Kill();
}

bool ChildSession::Start(const ChildStart& start) {
    // A program that has ended still holds mPid, so Kill must come before another Start.
    if (mPid > 0 || start.arguments.empty()) return false;
    const std::string program = Locate(start.arguments.front(), start.environment);
    if (program.empty()) return false;
    // Its input is a socket, so writing after the program stopped reading gives an error
    // instead of the signal a pipe would raise.
    int input[2];
    int output[2];
    int error[2];
    // Close-on-exec matters for the input too: a child that inherited the parent's end of its own
    // input would never see that input end. The child keeps only the copies made by the dup2
    // actions. Writing is shut down on its end, which leaves the socket one-way.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) return false;
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return false;
    }
    if (::pipe2(error, O_CLOEXEC) != 0) {
        for (int fd : {input[0], input[1], output[0], output[1]})
            ::close(fd);
        return false;
    }
    ::shutdown(input[0], SHUT_WR);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    posix_spawn_file_actions_adddup2(&actions, output[1], 1);
    posix_spawn_file_actions_adddup2(&actions, error[1], 2);
    if (!start.workingFolder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, start.workingFolder.c_str());
    std::vector<char*> argv = Pointers(start.arguments);
    std::vector<char*> envp = Pointers(start.environment);
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    for (int fd : {input[0], output[1], error[1]})
        ::close(fd);
    if (spawned != 0) {
        for (int fd : {input[1], output[0], error[0]})
            ::close(fd);
        return false;
    }
    mPid = pid;
    mReaped = false;
    mInput = input[1];
    mOutput = output[0];
    mError = error[0];
    // Pump reads until nothing is left and must get EAGAIN then instead of blocking. Only the
    // parent's ends change; the child's own remain blocking.
    for (int fd : {mInput, mOutput, mError})
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    return true;
}

// Only queues the bytes; Pump writes them. Once the input is closed they are dropped.
void ChildSession::Send(std::string_view bytes) {
    if (mInput >= 0) mPending.append(bytes);
}

// Bytes still queued are sent first: Pump closes the input after the last of them.
void ChildSession::EndInput() {
    mEndInput = true;
    if (mPending.empty()) CloseInput();
}

// Unsent bytes are dropped, as nothing can take them any more. Calling it again does no harm.
void ChildSession::CloseInput() {
    if (mInput >= 0) ::close(mInput);
    mInput = -1;
    mPending.clear();
}

// Waits for at most the given time, sends queued input and appends what arrived to the two
// strings. The result tells whether either output is still open, not whether the program has
// ended; Ended tells that.
bool ChildSession::Pump(int waitMilliseconds, std::string& output, std::string& error) {
    pollfd watched[3] = {{mOutput, POLLIN, 0}, {mError, POLLIN, 0}, {-1, POLLOUT, 0}};
    // poll skips negative descriptors, so closed ends can keep their places in the array. The
    // input is watched only with bytes queued, or its being writable would end each wait at once.
    if (mInput >= 0 && !mPending.empty()) watched[2].fd = mInput;
    if (mOutput < 0 && mError < 0 && watched[2].fd < 0) return false;
    const int ready = ::poll(watched, 3, waitMilliseconds);
    if (ready <= 0) return mOutput >= 0 || mError >= 0;
    if (watched[2].revents != 0) {
        // A send may take only part: of 10000 bytes queued, 4096 taken leaves 5904 for the next
        // call. MSG_NOSIGNAL makes a closed reader an error, which closes the input below.
        const ssize_t n = ::send(mInput, mPending.data(), mPending.size(), MSG_NOSIGNAL);
        if (n > 0)
            mPending.erase(0, size_t(n));
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            CloseInput();
        if (mEndInput && mPending.empty()) CloseInput();
    }
    int* ends[2] = {&mOutput, &mError};
    std::string* into[2] = {&output, &error};
    // What is ready, up to a bound, so a talkative program costs few slices.
    constexpr int kReadsAtOnce = 32;
    for (int i = 0; i < 2; ++i) {
        // Any event counts, not just POLLIN, because a hang-up may come alone and has to be read
        // to find the end.
        if (watched[i].revents == 0) continue;
        // With 32 reads this bounds one call to 1 MiB for each stream; the rest waits for the next
        // call.
        char buffer[32768];
        for (int reads = 0; reads < kReadsAtOnce && *ends[i] >= 0; ++reads) {
            const ssize_t n = ::read(*ends[i], buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, size_t(n));
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else {
                // EAGAIN means that the stream is empty for now and stays open; end of file or
                // another error closes it.
                if (n == 0 || errno != EAGAIN) {
                    ::close(*ends[i]);
                    *ends[i] = -1;
                }
                break;
            }
        }
    }
    return mOutput >= 0 || mError >= 0;
}

// A process can be waited for only once, so the outcome is kept and later calls repeat it. An end
// by signal gives exited false and status -1. Output may still be waiting for Pump after this
// returns true.
bool ChildSession::Ended(bool& exited, int& status) {
    if (mPid <= 0) return false;
    if (!mReaped) {
        int raw = 0;
        const pid_t ended = ::waitpid(mPid, &raw, WNOHANG);
        if (ended != mPid) return false;
        mReaped = true;
        mExited = WIFEXITED(raw);
        mStatus = mExited ? WEXITSTATUS(raw) : -1;
    }
    exited = mExited;
    status = mStatus;
    return true;
}

// Leaves the session ready for another Start. Ended returns false from here on until then.
void ChildSession::Kill() {
    CloseInput();
    for (int* fd : {&mOutput, &mError}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
    // Once the process has been collected its number may belong to another one, so it must not be
    // signalled.
    if (mPid > 0 && !mReaped) {
        ::kill(mPid, SIGKILL);
        int raw = 0;
        while (::waitpid(mPid, &raw, 0) < 0 && errno == EINTR) {
        }
        mReaped = true;
        mExited = false;
        mStatus = -1;
    }
    mPid = -1;
    mPending.clear();
    mEndInput = false;
}
