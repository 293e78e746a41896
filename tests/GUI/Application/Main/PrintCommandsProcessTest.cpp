// File > Print… in the built program, run as a process of its own under the virtual display
// with a temporary home: a small sign goes through GTK's print dialog, its "Print to File"
// printer chosen and the dialog confirmed from the keyboard, into a PDF file in which
// Ghostscript finds one page of the record's paper with the sign's ink; with the printers
// hidden from the program, the same choice shows the no-printer alert and no print dialog.

#include "GUI/Document/DocumentTestSupport.h"
#include "ProgramProcess.h"

#include "GUI/Printing/SPrintSpec.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Printing/PdfPages.h"

#include <cstring>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

// Print… above the File menu's last items: Quit, Send and Print Preview (the keys pass over
// separators).
constexpr int kPrintUps = 4;

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool Shown(Display* x, const std::string& title) {
    XWindowAttributes found{};
    return FindProgramWindowIf(x, found, [&](const std::string& t) { return t == title; }) != 0;
}

class PrintCommandsProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
        // The documents folder of the user's folder settings, where the file printer writes.
        fs::create_directories(Home() / ".config");
        fs::create_directories(Home() / "Documents");
        ToolboxFileTest::WriteFile(Home() / ".config" / "user-dirs.dirs",
                                   "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    }

    // A sign saved with a print record whose jobs go to the desktop's file printer; the paper's
    // size in points comes back.
    MFileSpec Sign(Rect& paper) {
        const MFileSpec file = SaveSign("Sign.psn", 2);
        SPrintSpec spec;
        spec.GetPaperRect(paper);
        Handle flat = spec.GetFlatPrintSettings();
        std::string settings(*flat, size_t(GetHandleSize(flat)));
        DisposeHandle(flat);
        const size_t printer = settings.find("Printer=");
        EXPECT_NE(printer, std::string::npos);
        settings.insert(printer + std::strlen("Printer="), "Print to File");
        MResFile fork(file, fsRdWrPerm);
        fork.AddOrReplaceResource(spec.GetFlatPageFormat(), FourCC("Pgfm"), 128, nullptr);
        fork.AddOrReplaceResource(HandleOf(settings), FourCC("Pgst"), 128, nullptr);
        return file;
    }
    static Handle HandleOf(const std::string& bytes) {
        Handle handle = NewHandle(Size(bytes.size()));
        std::memcpy(*handle, bytes.data(), bytes.size());
        return handle;
    }
    fs::path Output() const { return Home() / "Documents" / "output.pdf"; }

    // Opens the sign's window and chooses File > Print…; whether GTK's print dialog came up,
    // confirmed from the keyboard when it did.
    bool PrintFromTheMenu(Display* x) {
        XWindowAttributes project{};
        if (!WaitFor([&] {
                return FindProgramWindowIf(x, project, [](const std::string& title) {
                           return title == "Sign.psn";
                       }) != 0;
            }))
            return false;
        PointInto(x, project);
        const size_t before = ProgramWindows(x).size();
        Tap(x, XK_F10);
        if (!WaitFor([&] { return ProgramWindows(x).size() > before; }, 10)) return false;
        Tap(x, XK_Right);
        Pause(400);
        for (int up = 0; up < kPrintUps; ++up) {
            Tap(x, XK_Up);
            Pause(300);
        }
        Tap(x, XK_Return);
        if (!WaitFor([&] { return Shown(x, "Print"); }, 10)) return false;
        Pause(1000);
        XWindowAttributes dialog{};
        FindProgramWindowIf(x, dialog, [](const std::string& title) { return title == "Print"; });
        // The printer list has the keys: Down selects its one printer, Return prints to it.
        PointInto(x, dialog);
        Tap(x, XK_Down);
        Pause(500);
        Tap(x, XK_Return);
        return true;
    }

    std::optional<Program> mProgram;
};

TEST_F(PrintCommandsProcess, PrintFromTheFileMenuWritesTheSignsPageThroughTheFilePrinter) {
    Rect paper{};
    const MFileSpec file = Sign(paper);
    bool dialog = false, whole = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window) {
             dialog = PrintFromTheMenu(x);
             if (!dialog) return;
             whole = WaitFor(
                 [&] {
                     const std::string bytes = ReadAll(Output());
                     return bytes.size() > 16 &&
                            bytes.find("%%EOF", bytes.size() - 16) != std::string::npos;
                 },
                 60);
         }});
    EXPECT_TRUE(dialog) << outcome.errors;
    ASSERT_TRUE(whole) << outcome.errors;
    EXPECT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;

    const std::vector<PdfPages::Page> pages = PdfPages::Render(Output(), 72);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].Width(), paper.right - paper.left, 1);
    EXPECT_NEAR(pages[0].Height(), paper.bottom - paper.top, 1);
    int ink = 0;
    for (int y = 0; y < pages[0].Height(); ++y)
        for (int x = 0; x < pages[0].Width(); ++x)
            ink += pages[0].Pixel(x, y) != 0xFFFFFF ? 1 : 0;
    EXPECT_GT(ink, 100);
}

TEST_F(PrintCommandsProcess, WithThePrintersHiddenPrintShowsTheNoPrinterAlertAlone) {
    Rect paper{};
    const MFileSpec file = Sign(paper);
    bool dialog = false;
    const Outcome outcome =
        mProgram->Run({.quit = true,
                       .arguments = {PathOf(file)},
                       .environment = {{"BRINDLEMARK_HIDE_PRINTERS", "file,cups"}},
                       .onWindow = [&](Display* x, Window) { dialog = PrintFromTheMenu(x); }});
    EXPECT_FALSE(dialog) << outcome.errors;
    EXPECT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;
    // The start-up's own note of the missing printer, then the command's alert.
    EXPECT_EQ(outcome.alerts, 2) << outcome.errors;
    EXPECT_FALSE(fs::exists(Output()));
}

} // namespace
