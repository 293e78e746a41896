#pragma once
// A scripts folder made by the test beside a program file of its own, the Scripts menu
// installed for it into a menu bar of the application's resources, and the error log in a
// temporary home.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/ScriptCommands/SCScriptsMenuHandler.h"
#include "GUI/ScriptCommands/ScriptsMenu.h"
#include "Platform/Events/Events.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Keyboard/KeyMap.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Menus/Menus.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace ScriptsMenuTest {

namespace fs = std::filesystem;

inline constexpr UInt16 kCommandKeyCode = 55; // the Ctrl key here

// A script that writes its argument vector (one a line, its own name first) and its working
// directory into the file $BM_SCRIPT_OUT names, then ends with the status.
inline std::string RecordingScript(int status = 0) {
    return "#!/bin/sh\n"
           "{ printf '%s\\n' \"$0\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; pwd; } "
           "> \"$BM_SCRIPT_OUT.part\"\n"
           "mv \"$BM_SCRIPT_OUT.part\" \"$BM_SCRIPT_OUT\"\n"
           "exit " +
           std::to_string(status) + "\n";
}

inline std::string Text(ConstStr255Param text) {
    return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// How many times the log holds the failure's number.
inline int Logged(const std::string& log, SInt32 number) {
    const std::string line = "Error number = " + std::to_string(number);
    int count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
        ++count;
    return count;
}

// How many failures the log holds.
inline int Failures(const std::string& log) {
    int count = 0;
    for (size_t at = log.find("Error number = "); at != std::string::npos;
         at = log.find("Error number = ", at + 1))
        ++count;
    return count;
}

inline FSSpec SpecOf(const fs::path& path) {
    FSRef ref{};
    FSSpec spec{};
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr), noErr)
        << path;
    EXPECT_EQ(FSGetCatalogInfo(&ref, 0, nullptr, nullptr, &spec, nullptr), noErr) << path;
    return spec;
}

// Runs the main loop until done answers true or the milliseconds have passed.
inline bool PumpUntil(const std::function<bool()>& done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return done();
        EventsPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class ScriptsMenuFixture : public ::testing::Test {
protected:
    void SetUp() override {
        MenusHeadless::Reset();
        QDReleaseAllKeys();
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        mHome = std::make_unique<TemporaryHome>("bm-scripts");
        fs::create_directories(ProgramDir());
        std::ofstream(ProgramDir() / "brindlemark") << "";
        mAppFile = SpecOf(ProgramDir() / "brindlemark");
        fs::create_directories(OutDir());
        setenv("BM_SCRIPT_OUT", (OutDir() / "run.txt").c_str(), 1);
        CReportError::InitErrorReporting();
        mBar = std::make_unique<LMenuBar>(128);
    }
    void TearDown() override {
        QDReleaseAllKeys();
        mApp.RemoveAllAttachments();
        mBar.reset();
        CReportError::TerminateErrorReporting();
        unsetenv("BM_SCRIPT_OUT");
        mHome.reset();
        if (mResources != -1) CloseResFile(mResources);
        MenusHeadless::Reset();
    }

    fs::path ProgramDir() const { return mHome->Root() / "program"; }
    fs::path ScriptsDir() const { return ProgramDir() / "Scripts"; }
    fs::path OutDir() const { return mHome->Root() / "out"; }
    std::string Log() const { return ReadFile(mHome->Home() / "Documents" / "BMErrorLog.txt"); }

    static void WriteScript(const fs::path& path, const std::string& text, bool executable) {
        std::ofstream(path) << text;
        fs::permissions(path, executable ? fs::perms::owner_all
                                         : fs::perms::owner_read | fs::perms::owner_write);
    }

    // Installs the menu for the folder as it is now; the handler attached to the application.
    SCScriptsMenuHandler* Install() {
        if (!InstallScriptsMenu(*mBar, mApp, mAppFile)) return nullptr;
        const auto& attachments = mApp.GetAttachmentsList();
        return dynamic_cast<SCScriptsMenuHandler*>(attachments[attachments.GetCount()]);
    }

    // The items' texts of the installed Scripts menu.
    std::vector<std::string> Items() const {
        std::vector<std::string> items;
        LMenu* menu = mBar->FetchMenu(kScriptsMenuID);
        if (menu == nullptr) return items;
        for (SInt16 item = 1; item <= menu->CountItems(); ++item) {
            Str255 text{};
            GetMenuItemText(menu->GetMacMenuH(), MenuItemIndex(item), text);
            items.push_back(Text(text));
        }
        return items;
    }

    // Chooses the item as the menu bar would, with the Ctrl key held or not; answers whether
    // a commander handled the command.
    bool Choose(SInt16 item, bool control = false) {
        QDSetKeyDown(kCommandKeyCode, control);
        const CommandT command = mBar->FindCommand((SInt32(kScriptsMenuID) << 16) | item);
        const bool handled = mApp.ProcessCommand(command, nullptr);
        QDSetKeyDown(kCommandKeyCode, false);
        return handled;
    }

    // Lets the main loop run until the file exists (or the time is up), then a little more,
    // so that the ends of the programs it ran are seen.
    static bool PumpFor(const fs::path& file, int ms = 10000) {
        const bool there = PumpUntil([&] { return fs::exists(file); }, ms);
        PumpUntil([] { return false; }, 300);
        return there;
    }

    // The names in the folder.
    static std::set<std::string> Names(const fs::path& folder) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    SInt16 mResources = -1;
    std::unique_ptr<TemporaryHome> mHome;
    FSSpec mAppFile{};
    LCommander mApp{nullptr};
    std::unique_ptr<LMenuBar> mBar;
};

} // namespace ScriptsMenuTest
