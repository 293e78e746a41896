// Whether the mailer is available, by the desktop it finds: a default handler of mailto:
// addresses and the mail composer script on the search path. The desktop's folders are read
// once per process, so each case builds its mailer in a process of its own.

#include "GUI/FileCommands/Mail/SMailer.h"
#include "GUI/Panes/InternetConfig/CInternetConfig.h"

#include "Platform/Core/LException.h"

#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct AvailabilityCase {
    const char* name;
    bool service; // the desktop's address service can be started
    bool handler; // a default handler of mailto: addresses
    bool script;  // xdg-email on the search path
    bool available;
};

const AvailabilityCase kCases[] = {
    {"no mailto handler", true, false, true, false},
    {"no composer script", true, true, false, false},
    {"neither", true, false, false, false},
    {"both", true, true, true, true},
    {"no address service", false, true, true, false},
};

// Exits with 0 when the mailer is available, 1 when its construction failed, 2 when it was made
// but is not available.
[[noreturn]] void BuildMailer(const fs::path& root, const AvailabilityCase& c) {
    const fs::path data = root / "data", config = root / "config", bin = root / "bin";
    fs::create_directories(data / "applications");
    fs::create_directories(config);
    fs::create_directories(bin);
    if (c.handler) {
        std::ofstream(data / "applications" / "test-mailer.desktop")
            << "[Desktop Entry]\nType=Application\nName=Test Mailer\nExec=/bin/true %u\n"
               "MimeType=x-scheme-handler/mailto;\n";
        std::ofstream(config / "mimeapps.list")
            << "[Default Applications]\nx-scheme-handler/mailto=test-mailer.desktop\n";
    }
    if (c.script) {
        std::ofstream(bin / "xdg-email") << "#!/bin/sh\nexit 0\n";
        ::chmod((bin / "xdg-email").c_str(), 0755);
    }
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // No system folder holds a handler the test did not make.
    setenv("XDG_DATA_DIRS", data.c_str(), 1);
    setenv("XDG_CONFIG_DIRS", config.c_str(), 1);
    setenv("PATH", bin.c_str(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");
    setenv("GSETTINGS_BACKEND", "memory", 1);
    CInternetConfig::SetServiceAvailable(c.service);
    const unsigned char handler[] = "\x0Fsend_attachment";
    try {
        std::string colonPath = "Computer";
        for (const fs::path& part : root.relative_path())
            colonPath += ":" + part.string();
        SMailer mailer(MFileSpec(colonPath.c_str()), handler);
        std::_Exit(SMailer::Available() && SMailer::Mailer() == &mailer ? 0 : 2);
    } catch (const LException&) {
        std::_Exit(SMailer::Available() ? 2 : 1);
    }
}

TEST(MailerAvailability, FollowsTheMailHandlerAndTheComposerScript) {
    for (const AvailabilityCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TemporaryHome home("bm-mailer");
        EXPECT_EXIT(BuildMailer(home.Root(), c), testing::ExitedWithCode(c.available ? 0 : 1), "");
    }
    EXPECT_FALSE(SMailer::Available()) << "nothing of the cases stays in this process";
}

} // namespace
