#pragma once
// Runs an independent program of the machine (netpbm, ImageMagick, Python's fontTools) on files a
// test wrote, so that the test checks our bytes against another reader or writer.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace ExternalTool {

// True when the command exits with status 0.
inline bool Run(const std::string& command) {
    int status = std::system((command + " 2>/dev/null").c_str());
    return status == 0;
}

// Runs the program (searched on the PATH) with the arguments as they stand, no shell between, its
// standard output and error going to the files given (or nowhere). True when it exits with status
// 0 within the time limit; a program still running then is killed.
inline bool RunProgram(const std::vector<std::string>& arguments, std::chrono::seconds limit,
                       const std::filesystem::path& output = {},
                       const std::filesystem::path& errors = {}) {
    if (arguments.empty()) return false;
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const std::string out = output.empty() ? "/dev/null" : output.string();
    const std::string err = errors.empty() ? "/dev/null" : errors.string();
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0) return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << arguments[0] << " took longer than " << limit.count() << " s";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A folder of its own for one test, removed when it goes.
class Scratch {
public:
    explicit Scratch(const std::string& prefix) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        EXPECT_NE(::mkdtemp(pattern.data()), nullptr);
        mRoot = pattern;
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return mRoot / name; }

private:
    std::filesystem::path mRoot;
};

} // namespace ExternalTool
