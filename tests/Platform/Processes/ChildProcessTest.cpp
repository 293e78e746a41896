/*
 * Runs real programs, mostly small shell scripts, to check both ways of handling a child process.
 * RunChild does everything in one call and returns the output, the exit status and whether the
 * time limit struck. A ChildSession is driven by its caller instead: Start, then Send and EndInput
 * for the input, repeated Pump calls to move data both ways, and Ended or Kill to finish. Both are
 * given the environment explicitly, and the tests rely on that to get the same results on
 * differing machines.
 */
#include "Platform/Processes/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

ChildRun Shell(const std::string& script, int limit = 5000) {
    ChildRun run;
    run.arguments = {"sh", "-c", script};
    run.environment = {"PATH=/usr/bin:/bin", "ONLY=this"};
    run.timeLimitMilliseconds = limit;
    return run;
}

TEST(ChildProcess, RunsTheArgumentVectorWithItsOwnEnvironment) {
    // With no argument after the script, sh sets $0 to its own name, hence "sh". ${HOME-none}
    // gives "none" only if HOME is unset, not if it is merely empty. The cat case would hang until
    // the time limit if standard input stayed open. A program ended by a signal has no exit
    // status, which is reported as -1.
    struct {
        const char* name;
        std::string script;
        bool exited;
        int status;
        std::string output;
    } cases[] = {
        {"output and status", "printf 'a b'; exit 3", true, 3, "a b"},
        {"no shell reads the arguments again", "printf '%s' \"$0\"", true, 0, "sh"},
        {"only the given environment", "printf '%s|%s|%s' \"$ONLY\" \"$PATH\" \"${HOME-none}\"",
         true, 0, "this|/usr/bin:/bin|none"},
        {"standard input is empty", "cat; echo end", true, 0, "end\n"},
        {"standard error is not read", "echo hidden >&2; echo shown", true, 0, "shown\n"},
        {"ended by a signal", "kill -TERM $$", false, -1, ""},
    };
    for (const auto& c : cases) {
        const ChildResult result = RunChild(Shell(c.script));
        EXPECT_TRUE(result.started) << c.name;
        EXPECT_EQ(result.exited, c.exited) << c.name;
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_FALSE(result.timedOut) << c.name;
        EXPECT_EQ(result.output, c.output) << c.name;
    }
}

TEST(ChildProcess, JoinsStandardErrorToTheOutputWhenAsked) {
    ChildRun run = Shell("echo one; echo two >&2; echo three");
    run.errorToOutput = true;
    // The order holds because both streams share one pipe; with two pipes the reader could not
    // tell which line came first.
    EXPECT_EQ(RunChild(run).output, "one\ntwo\nthree\n");
}

TEST(ChildProcess, KillsAProgramAtItsTimeLimit) {
    // Three ways to outlast the limit: silent with its output open, silent with its output closed,
    // so that end of output must not pass for the end of the program, and writing without a pause,
    // so that the clock must be checked between reads too.
    for (const char* script : {"sleep 20", "exec >&-; sleep 20", "while :; do echo x; done"}) {
        const auto start = std::chrono::steady_clock::now();
        const ChildResult result = RunChild(Shell(script, 200));
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_TRUE(result.timedOut) << script;
        EXPECT_FALSE(result.exited) << script;
        EXPECT_LT(took, std::chrono::seconds(5)) << script;
    }
}

TEST(ChildProcess, KeepsOutputUpToItsLimit) {
    // 100000 bytes are more than the 65536 a Linux pipe holds by default. If reading merely
    // stopped at the limit with the pipe open, head would block and the run would end by timeout,
    // not by exit.
    ChildRun run = Shell("head -c 100000 /dev/zero; exit 0");
    run.outputLimit = 1000;
    const ChildResult result = RunChild(run);
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.output.size(), 1000u);
}

TEST(ChildProcess, StartsNothingThatIsNotThere) {
    ChildRun run;
    run.environment = {"PATH=/usr/bin:/bin"};
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"no-such-program-here"}, {"/no/such/program"}}) {
        run.arguments = arguments;
        EXPECT_FALSE(RunChild(run).started);
    }
}

// Talks to the session's program until both its outputs close or the time is up.
void PumpToEnd(ChildSession& session, std::string& output, std::string& error) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The same strings go into each Pump call and gather the whole output. The deadline turns a
    // stuck program into a failed comparison instead of a hang.
    while (session.Pump(10, output, error) && std::chrono::steady_clock::now() < end) {
    }
}

TEST(ChildSession, TalksThroughItsThreePipesInItsWorkingFolder) {
    ChildSession session;
    ChildStart start{{"sh", "-c", "pwd; cat; echo oops >&2; exit 4"}, {"PATH=/usr/bin:/bin"}, "/"};
    ASSERT_TRUE(session.Start(start));
    // More than a pipe holds, written while the program writes it back.
    const std::string input(300000, 'x');
    session.Send(input);
    // Called while the input is still waiting to be written, so the pipe may close only after the
    // last byte. Without this call cat would never see the end of its input.
    session.EndInput();
    std::string output;
    std::string error;
    PumpToEnd(session, output, error);
    EXPECT_EQ(output, "/\n" + input);
    EXPECT_EQ(error, "oops\n");
    bool exited = false;
    int status = 0;
    // Closed outputs do not mean the process is already gone, so its end is polled for, up to 1000
    // times a millisecond.
    for (int i = 0; i < 1000 && !session.Ended(exited, status); ++i)
        ::usleep(1000);
    EXPECT_TRUE(exited);
    EXPECT_EQ(status, 4);
}

TEST(ChildSession, InputTheProgramNoLongerReadsIsDroppedAndKillEndsIt) {
    ChildSession session;
    ASSERT_TRUE(session.Start({{"sh", "-c", "exec <&-; sleep 20"}, {"PATH=/usr/bin:/bin"}, ""}));
    // The script has closed its standard input, so writing this mebibyte meets a pipe without a
    // reader. By default that raises SIGPIPE, which would end the test program itself.
    session.Send(std::string(1 << 20, 'x'));
    std::string output;
    std::string error;
    for (int i = 0; i < 20; ++i)
        session.Pump(5, output, error);
    const auto start = std::chrono::steady_clock::now();
    session.Kill();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    bool exited = true;
    int status = 0;
    EXPECT_FALSE(session.Ended(exited, status));
    EXPECT_FALSE(session.Started());
    // -1 means this process has no children left, so Kill has also reaped the program. 0 would
    // mean one still runs, and a process number that a zombie was waiting. The check needs a test
    // process without other children.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(ChildSession, StartsNothingThatIsNotThere) {
    ChildSession session;
    EXPECT_FALSE(session.Start({{"no-such-program-here"}, {"PATH=/usr/bin:/bin"}, ""}));
    EXPECT_FALSE(session.Started());
    EXPECT_TRUE(LocateProgram("no-such-program-here", {"PATH=/usr/bin:/bin"}).empty());
    // The folders of the given PATH are tried in order, so the one that does not exist is passed
    // over.
    EXPECT_EQ(LocateProgram("sh", {"PATH=/nowhere:/bin"}), "/bin/sh");
}

} // namespace
