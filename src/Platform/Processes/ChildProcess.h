#pragma once
// Running another program to its end: an argument vector handed straight to it (no shell), an
// environment of the caller's own, its output read through a pipe, a time limit after which
// it is killed, and always reaped.

#include <string>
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

// Standard input is /dev/null, and so is standard error unless it joins the output.
ChildResult RunChild(const ChildRun& run);
