#pragma once
// Runs of xclip on the CLIPBOARD selection for the clipboard's display tests, with the
// program's main context turning meanwhile so that it answers xclip's requests.

#include <gtk/gtk.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace XclipRun {

// Runs the main context's pending work, so the program answers the requests of other programs.
inline void Pump() {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
}

// One run of xclip with an argument vector, its output into a file; the program's main context
// turns while it runs. A run still going when the object goes is ended by its id.
class Xclip {
public:
    explicit Xclip(const std::vector<std::string>& arguments, const std::string& output) {
        std::vector<std::string> all = {"xclip", "-selection", "clipboard"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&mPid, "xclip", &files, nullptr, argv.data(), environ) != 0) mPid = 0;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Xclip() {
        if (mPid > 0 && !Wait(std::chrono::seconds(5))) {
            ::kill(mPid, SIGKILL);
            ::waitpid(mPid, nullptr, 0);
        }
    }
    Xclip(const Xclip&) = delete;
    Xclip& operator=(const Xclip&) = delete;

    bool Started() const { return mPid > 0; }
    // Waits for the run to end, pumping; true when it ended in time (its status in Succeeded).
    bool Wait(std::chrono::seconds limit) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (mPid > 0) {
            Pump();
            int status = 0;
            const pid_t done = ::waitpid(mPid, &status, WNOHANG);
            if (done == mPid || done < 0) {
                mSucceeded = done == mPid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
                mPid = 0;
                return true;
            }
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    bool Succeeded() const { return mSucceeded; }

private:
    pid_t mPid = 0;
    bool mSucceeded = false;
};

} // namespace XclipRun
