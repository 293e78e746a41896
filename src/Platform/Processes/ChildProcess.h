#pragma once
// Running another program to its end: an argument vector handed straight to it (no shell), an
// environment of the caller's own, its output read through a pipe, a time limit after which
// it is killed, and always reaped.

#include <string>
#include <string_view>
#include <vector>

struct ChildRun {
    std::vector<std::string> arguments; // the program (found on the environment's PATH) first
    std::vector<std::string> environment;
    int timeLimitMilliseconds = 5000;
    size_t outputLimit = 1 << 16; // bytes kept of its standard output; the rest is read away
    bool errorToOutput = false;   // its standard error goes where its standard output goes
};

struct ChildResult {
    bool started = false;
    bool exited = false; // false: killed by a signal, or at the time limit
    bool timedOut = false;
    int status = -1; // the exit status when exited
    std::string output;
};

// The program's file as a run would find it on the environment's PATH, or empty.
std::string LocateProgram(const std::string& program, const std::vector<std::string>& environment);

// Standard input is /dev/null, and so is standard error unless it joins the output.
ChildResult RunChild(const ChildRun& run);

// A program that runs while its caller talks to it: its standard input, output and error are
// pipes of the caller's, read and written without blocking, so the caller keeps its own thread
// and its own time slices. The program is killed and reaped when the session ends.
struct ChildStart {
    std::vector<std::string> arguments; // the program (found on the environment's PATH) first
    std::vector<std::string> environment;
    std::string workingFolder; // empty: the caller's
};

class ChildSession {
public:
    ChildSession() = default;
    ChildSession(const ChildSession&) = delete;
    ChildSession& operator=(const ChildSession&) = delete;
    ~ChildSession();

    // False when the program cannot be found or started.
    bool Start(const ChildStart& start);
    bool Started() const { return mPid > 0; }
    // Queues bytes for its standard input; `EndInput` closes it once they are written. Bytes
    // the program no longer reads are dropped.
    void Send(std::string_view bytes);
    void EndInput();
    // Waits at most the time for the program to be ready, then writes what it takes and
    // appends what it wrote. False once both its output and its error are closed.
    bool Pump(int waitMilliseconds, std::string& output, std::string& error);
    // Reaps the program when it has ended: true with `exited` (false: killed by a signal) and
    // `status` set; false while it runs.
    bool Ended(bool& exited, int& status);
    // Kills the program if it runs and reaps it.
    void Kill();

private:
    void CloseInput();
    int mPid = -1;
    bool mReaped = false;
    int mInput = -1;
    int mOutput = -1;
    int mError = -1;
    std::string mPending;
    bool mEndInput = false;
    bool mExited = false;
    int mStatus = -1;
};
