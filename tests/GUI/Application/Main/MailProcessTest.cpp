// Send by mail in the built program, run as a process of its own under the virtual display in a
// desktop of the test's own: start-up makes the mailer only where the desktop has a default
// mailto: handler and the mail composer script on the search path, and logs 1287 otherwise;
// File > Send > Send as Attachment hands a copy of the project to a stand-in of the composer
// that writes down its arguments.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;
using ToolboxFileTest::ReadFile;

using Environment = std::vector<std::pair<std::string, std::string>>;

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class MailProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
        const fs::path desktop = mRoot / "desktop";
        fs::create_directories(desktop / "data" / "applications");
        fs::create_directories(desktop / "config");
        fs::create_directories(desktop / "none");
        fs::create_directories(desktop / "bin");
        std::ofstream(desktop / "data" / "applications" / "test-mailer.desktop")
            << "[Desktop Entry]\nType=Application\nName=Test Mailer\nExec=/bin/true %u\n"
               "MimeType=x-scheme-handler/mailto;\n";
        std::ofstream(desktop / "config" / "mimeapps.list")
            << "[Default Applications]\nx-scheme-handler/mailto=test-mailer.desktop\n";
        const fs::path stub = desktop / "bin" / "xdg-email";
        std::ofstream(stub) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> '"
                            << Record().string() << "'\n";
        ::chmod(stub.c_str(), 0755);
        // A search path with the system's programs but not the composer script.
        fs::create_directories(desktop / "system");
        for (const char* program : {"sh", "gs", "true"})
            if (fs::exists(fs::path("/usr/bin") / program))
                fs::create_symlink(fs::path("/usr/bin") / program, desktop / "system" / program);
    }

    fs::path Record() const { return mRoot / "composer-arguments"; }
    // The program's desktop: with or without the mailto: handler, and with the stand-in
    // composer first on the search path or no composer at all.
    Environment Desktop(bool handler, bool composer) const {
        const fs::path desktop = mRoot / "desktop";
        return {{"XDG_DATA_HOME", (desktop / (handler ? "data" : "none")).string()},
                {"XDG_CONFIG_HOME", (desktop / (handler ? "config" : "none")).string()},
                {"XDG_CONFIG_DIRS", (desktop / "none").string()},
                {"XDG_DATA_DIRS", "/usr/share"},
                {"XDG_CURRENT_DESKTOP", ""},
                {"PATH", composer ? (desktop / "bin").string() + ":/usr/bin:/bin"
                                  : (desktop / "system").string()}};
    }
    bool LoggedNoMailer() const {
        return ReadFile(Home() / "Documents" / "BMErrorLog.txt").find("Error number = 1287") !=
               std::string::npos;
    }
    // An e-mail greeting holding every kind of site, saved under the name.
    MFileSpec Greeting(const std::string& name) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sEGreeting.GetPanelType(0, 0), "Times", &sEGreeting, 0);
        HORef<SPanel> panel =
            new SPanel(model->GetPanel(0)->GetPanel(), ProjectTest::EveryKindOfSite(3));
        panel->SetSourceMap(model->GetDocMargin());
        model->SetPanel(0, panel);
        return SaveProject(name, *model);
    }
    HORef<SQuilloryModel> ReadGreeting(const MFileSpec& file) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sEGreeting.GetPanelType(0, 0), "Times", &sEGreeting, 0);
        mRegistry.ParseDocument(*model, file);
        return model;
    }

    std::optional<Program> mProgram;
};

TEST_F(MailProcess, StartUpLogsTheMissingMailerOnlyWhenMailIsUnavailable) {
    struct Case {
        const char* name;
        bool handler;
        bool composer;
        bool logged;
    };
    const Case cases[] = {
        {"no mailto handler", false, true, true},
        {"no composer script", true, false, true},
        {"both", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(Home() / "Documents" / "BMErrorLog.txt");
        const Outcome outcome =
            mProgram->Run({.quit = true, .environment = Desktop(c.handler, c.composer)});
        EXPECT_TRUE(outcome.exited) << outcome.errors;
        EXPECT_EQ(outcome.status, 0) << outcome.errors;
        EXPECT_EQ(LoggedNoMailer(), c.logged);
    }
}

TEST_F(MailProcess, SendAsAttachmentHandsACopyOfTheProjectToTheComposer) {
    mTypes.SetDefaultType(&sEGreeting);
    const MFileSpec file = Greeting("Hello.peg");
    const std::string bytes = ReadFile(Work() / "Hello.peg");
    bool sent = false;
    const Outcome outcome =
        mProgram->Run({.quit = true,
                       .arguments = {PathOf(file)},
                       .environment = Desktop(true, true),
                       .onWindow = [&](Display* x, Window window) {
                           XWindowAttributes project{};
                           XGetWindowAttributes(x, window, &project);
                           PointInto(x, project);
                           // File (one step right of the program's menu), up past Quit to Send, its
                           // submenu, its second item.
                           const size_t before = ProgramWindows(x).size();
                           Tap(x, XK_F10);
                           if (!WaitFor([&] { return ProgramWindows(x).size() > before; }, 10))
                               return;
                           Tap(x, XK_Right);
                           Pause(400);
                           for (KeySym key : {XK_Up, XK_Up, XK_Right, XK_Down}) {
                               Tap(x, key);
                               Pause(300);
                           }
                           Tap(x, XK_Return);
                           sent =
                               WaitFor([&] { return Lines(ReadFile(Record())).size() >= 2; }, 20);
                           PointInto(x, project);
                       }});
    ASSERT_TRUE(sent) << outcome.errors;
    EXPECT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    EXPECT_FALSE(LoggedNoMailer());
    const std::vector<std::string> arguments = Lines(ReadFile(Record()));
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0], "--attach");
    const fs::path copy = arguments[1];
    EXPECT_EQ(copy.parent_path(), Home() / ".cache" / "Temporary Items");
    EXPECT_EQ(copy.extension(), ".peg");
    ASSERT_TRUE(fs::exists(copy)) << "the copy stays for the mail program";
    // The program lays its texts out with its own fonts, which fits their placements anew;
    // everything else comes back as the file had it.
    const SiteList copied =
        ReadGreeting(In(copy.parent_path(), copy.filename().string()))->Panel()->GetSiteList();
    const SiteList own = ReadGreeting(file)->Panel()->GetSiteList();
    ASSERT_EQ(copied.size(), own.size());
    for (auto s = copied.begin(), o = own.begin(); s != copied.end(); ++s, ++o) {
        EXPECT_EQ((*s)->SiteType(), (*o)->SiteType());
        if ((*s)->SiteType() == kTextSite)
            EXPECT_EQ(ProjectTest::TextOf(**s), ProjectTest::TextOf(**o));
        else
            EXPECT_EQ(0,
                      std::memcmp(&(*s)->GetPlacement(), &(*o)->GetPlacement(), sizeof(Placement)));
    }
    EXPECT_EQ(ReadFile(Work() / "Hello.peg"), bytes) << "the project's own file is untouched";
}

} // namespace
