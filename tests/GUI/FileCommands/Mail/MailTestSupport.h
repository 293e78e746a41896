#pragma once
// A desktop of the mail tests' own, set up once for the test program before anything asks the
// desktop (which reads its folders once): a temporary XDG data and configuration folder whose
// default handler of mailto: addresses is a test desktop entry that writes down each address it
// is given, and a folder holding a stand-in for the desktop's mail composer script that writes
// down its arguments, prints a chosen message to its standard error and ends with a chosen
// status (or sleeps first).

#include "GUI/Panes/InternetConfig/CInternetConfig.h"

#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace MailTest {

namespace fs = std::filesystem;

inline fs::path& Desktop() {
    static fs::path desktop;
    return desktop;
}
inline fs::path StubFolder() {
    return Desktop() / "bin";
}
// What the stand-in script and the test handler wrote down, one item a line.
inline fs::path StubRecord() {
    return Desktop() / "script-arguments";
}
inline fs::path HandlerRecord() {
    return Desktop() / "handled";
}

inline std::string ReadText(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

inline void WriteExecutable(const fs::path& path, const std::string& text) {
    std::ofstream(path) << text;
    ::chmod(path.c_str(), 0755);
}

// The test desktop's variables for this process and the programs it runs; the search path is
// the stand-in's folder first when asked, then the system's.
inline void UseTestDesktop(bool stubFirst) {
    setenv("XDG_DATA_HOME", (Desktop() / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (Desktop() / "config").c_str(), 1);
    setenv("XDG_DATA_DIRS", "/usr/share", 1);
    setenv("XDG_CONFIG_DIRS", (Desktop() / "config").c_str(), 1);
    for (const char* variable :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
          "MATE_DESKTOP_SESSION_ID", "MAILER", "BROWSER"})
        unsetenv(variable);
    const std::string system = "/usr/bin:/bin";
    setenv("PATH", (stubFirst ? StubFolder().string() + ":" + system : system).c_str(), 1);
    setenv("BM_STUB_RECORD", StubRecord().c_str(), 1);
}

// How the stand-in script answers its next runs.
inline void StubAnswers(int status, const std::string& message = {}, int sleepSeconds = 0) {
    setenv("BM_STUB_STATUS", std::to_string(status).c_str(), 1);
    setenv("BM_STUB_MESSAGE", message.c_str(), 1);
    setenv("BM_STUB_SLEEP", std::to_string(sleepSeconds).c_str(), 1);
}

class TestDesktop : public testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "bm-mail-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        Desktop() = fs::canonical(pattern);
        fs::create_directories(Desktop() / "data" / "applications");
        fs::create_directories(Desktop() / "config");
        fs::create_directories(StubFolder());
        WriteExecutable(Desktop() / "handler",
                        "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + HandlerRecord().string() + "'\n");
        std::ofstream(Desktop() / "data" / "applications" / "brindlemark-test-mailer.desktop")
            << "[Desktop Entry]\nType=Application\nName=Brindlemark Test Mailer\nExec="
            << (Desktop() / "handler").string() << " %u\nMimeType=x-scheme-handler/mailto;\n";
        std::ofstream(Desktop() / "config" / "mimeapps.list")
            << "[Default Applications]\nx-scheme-handler/mailto=brindlemark-test-mailer.desktop\n";
        WriteExecutable(
            StubFolder() / "xdg-email",
            "#!/bin/sh\n"
            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"$BM_STUB_RECORD\"\n"
            "[ \"${BM_STUB_SLEEP:-0}\" -gt 0 ] && sleep \"$BM_STUB_SLEEP\"\n"
            "[ -n \"$BM_STUB_MESSAGE\" ] && printf '%s\\nmore\\n' \"$BM_STUB_MESSAGE\" >&2\n"
            "exit \"${BM_STUB_STATUS:-0}\"\n");
        UseTestDesktop(true);
        StubAnswers(0);
        setenv("GSETTINGS_BACKEND", "memory", 1);
        // GIO keeps a few blocks for the life of the process the first time it is asked for a
        // default handler: they are made here, outside the leak checker's view.
        __lsan::ScopedDisabler gioKeepsItsFirstLookUp;
        CInternetConfig session(FourCC("HVBM"));
        OSType creator = 0;
        session.Start();
        session.GetMailHelper(nullptr, creator);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(Desktop(), ignored);
    }
};

// Waits a few seconds at most for the file to hold a line.
inline std::string AwaitLine(const fs::path& path) {
    for (int i = 0; i < 200; ++i) {
        const std::string text = ReadText(path);
        if (text.find('\n') != std::string::npos) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ReadText(path);
}

// The text with its %XX escapes decoded.
inline std::string PercentDecoded(const std::string& text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

} // namespace MailTest
