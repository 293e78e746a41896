#pragma once
// The error log viewer's tests: a temporary home whose log holds what a test wrote, logging on
// or off, the application's resources open, and the viewer windows closed at the end.

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/SViewErrorlogCommand/ScrollTextBox.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace ViewErrorlogTestSupport {

// The top commander, as the application is.
class App : public LCommander {
public:
    App() : LCommander(nullptr) {}
};

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        MenusHeadless::Reset();
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        // Above them, a fork in memory with an empty menu bar 128.
        mFork = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mFork, -1);
        UseResFile(mFork);
        Handle bar = NewHandle(2);
        (*bar)[0] = (*bar)[1] = 0;
        AddResource(bar, FourCC("MBAR"), 128, nullptr);
        ASSERT_EQ(ResError(), noErr);
        mHome = std::make_unique<TemporaryHome>("bm-viewer");
    }
    void TearDown() override {
        while (WindowRef window = GetWindowList())
            DisposeWindowWithViews(window);
        CReportError::TerminateErrorReporting();
        mHome.reset();
        CloseResFile(mFork);
        CloseResFile(mResources);
        MenusHeadless::Reset();
        WindowsReset();
        EventsReset();
    }

    // Logging on, its file then replaced by the bytes.
    void LogHolds(const std::string& bytes) {
        CReportError::InitErrorReporting();
        std::ofstream(mHome->Home() / "Documents" / "BMErrorLog.txt", std::ios::binary) << bytes;
    }

    static HIViewRef FindView(WindowRef window, HIViewID id) {
        HIViewRef view = nullptr;
        HIViewFindByID(HIViewGetRoot(window), id, &view);
        return view;
    }

    SInt16 mResources = -1;
    SInt16 mFork = -1;
    std::unique_ptr<TemporaryHome> mHome;
};

// Bytes of whole log lines: count lines of the length (the line end included).
inline std::string LogLines(int count, size_t length) {
    std::string out;
    for (int i = 0; i < count; ++i) {
        std::string line = "12/31/26 3:04 PM: GUI/Sites/SSite, Line " + std::to_string(i) + ": ";
        while (line.size() + 2 < length)
            line += line.size() % 7 == 0 ? ' ' : char('a' + line.size() % 26);
        out += line.substr(0, length - 2) + "\r\n";
    }
    return out;
}

} // namespace ViewErrorlogTestSupport
