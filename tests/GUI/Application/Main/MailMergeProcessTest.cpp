// Mail merge from the built program, run as a process of its own under the virtual display with
// a temporary home: a label project whose one label's text site holds two merge fields gets a
// three-record data file through File > Merge… and the dialog bundle's wizard, driven from the
// keyboard (the open panel starting in the documents folder, the file's name typed there), and
// is saved; the project read again has the file as its merge source, with the names of its first
// line and its three records. A project whose three labels carry the records' texts typed in
// prints through the desktop's file printer into a whole PDF file, a page per label, each with
// its text, as Ghostscript renders it; the saved project, printed by a second process, gives
// a page a record, each equal to the typed label's page pixel for pixel.

#include "LabelProject.h"
#include "ProgramProcess.h"

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Printing/SPrintSpec.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Printing/PdfPages.h"

#include <cstring>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace DocumentTest;
using namespace ProgramProcess;

// The merge fields of the first and second field, as a text site stores them.
const std::string kFields = "\x01M01 \x01M02";
constexpr const char* kData = "First,Last\nAnn,Lee\nBo,Ng\nCy,Oda\n";
const std::vector<std::string> kTyped = {"Ann Lee", "Bo Ng", "Cy Oda"};
// Merge… below the File menu's first item: Open, Open Recent, Close, Save As and Merge (the keys
// pass over separators and over Save and Publish as HTML, disabled for an unchanged label sheet).
constexpr int kMergeItem = 5;

void Pause(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void TapWithAlt(Display* x, KeySym key) {
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Alt_L), True, CurrentTime);
    Tap(x, key);
    XTestFakeKeyEvent(x, XKeysymToKeycode(x, XK_Alt_L), False, CurrentTime);
    XSync(x, False);
    Pause(300);
}

bool Shown(Display* x, const std::string& title, bool shown) {
    return WaitFor(
        [&] {
            XWindowAttributes found{};
            const Window window =
                FindProgramWindowIf(x, found, [&](const std::string& t) { return t == title; });
            if (window != 0 && shown) PointInto(x, found);
            return (window != 0) == shown;
        },
        20);
}

class MailMergeProcess : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        mProgram.emplace(mRoot);
        fs::copy(fs::path(BM_PROGRAM_DIR) / "BMCocoa Resources",
                 mProgram->Dir() / "BMCocoa Resources", fs::copy_options::recursive);
        // The documents folder of the user's folder settings, where the open panel starts.
        fs::create_directories(Home() / ".config");
        ToolboxFileTest::WriteFile(Home() / ".config" / "user-dirs.dirs",
                                   "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    }

    // A label project of as many labels as texts, its one text site holding each label's text,
    // with a print record whose jobs go to the desktop's file printer.
    MFileSpec Labels(const std::string& name, const std::vector<std::string>& texts) {
        mTypes.SetDefaultType(&sLabel);
        const MFileSpec file = SaveProject(name, *LabelProject::Labels(texts));
        SPrintSpec spec;
        Handle flat = spec.GetFlatPrintSettings();
        std::string settings(*flat, size_t(GetHandleSize(flat)));
        DisposeHandle(flat);
        const size_t printer = settings.find("Printer=");
        EXPECT_NE(printer, std::string::npos);
        settings.insert(printer + std::strlen("Printer="), "Print to File");
        // The print data beside them: its version, no margins or overlap, one copy of each.
        const UInt8 data[15] = {
            0, UInt8(SQuilloryDoc::sPrintDataVersion), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
        MResFile fork(file, fsRdWrPerm);
        fork.AddOrReplaceResource(spec.GetFlatPageFormat(), FourCC("Pgfm"), 128, nullptr);
        fork.AddOrReplaceResource(HandleOf(settings), FourCC("Pgst"), 128, nullptr);
        fork.AddOrReplaceResource(HandleOf(std::string(data, data + sizeof data)), FourCC("Dmgn"),
                                  128, nullptr);
        return file;
    }
    static Handle HandleOf(const std::string& bytes) {
        Handle handle = NewHandle(Size(bytes.size()));
        std::memcpy(*handle, bytes.data(), bytes.size());
        return handle;
    }
    // Where the file printer writes: the documents folder.
    fs::path Output() const { return Home() / "Documents" / "output.pdf"; }
    // Whether the printed PDF file is there and whole (its trailer written) within a minute,
    // moved to the path; the alerts the job shows meanwhile are answered with their default.
    bool Printed(Display* x, const fs::path& pdf) const {
        const bool whole = WaitFor(
            [&] {
                XWindowAttributes alert{};
                if (FindProgramAlert(x, alert) != 0) {
                    PointInto(x, alert);
                    Tap(x, XK_Return);
                }
                const std::string bytes = ReadAll(Output());
                return bytes.size() > 16 &&
                       bytes.find("%%EOF", bytes.size() - 16) != std::string::npos;
            },
            60);
        if (whole) fs::rename(Output(), pdf);
        return whole;
    }
    // Prints the project by the program's print-documents start.
    bool Print(const MFileSpec& file, const fs::path& pdf) {
        bool printed = false;
        const Outcome outcome =
            mProgram->Run({.quit = true,
                           .arguments = {"--print", PathOf(file)},
                           .onWindow = [&](Display* x, Window) { printed = Printed(x, pdf); }});
        EXPECT_TRUE(outcome.exited) << outcome.errors;
        return printed;
    }

    // Whether the file's fork holds the merge settings.
    static bool HoldsMergeSource(const MFileSpec& file) {
        try {
            MResFile fork(file, fsRdPerm);
            return fork.GetResource(SQuilloryDoc::kMergeFileType, SQuilloryDoc::kMergeResID) !=
                   nullptr;
        } catch (...) {
            return false;
        }
    }
    static std::vector<std::string> Texts(const MergeFieldList& list) {
        std::vector<std::string> texts;
        for (const HORef<std::string>& text : list)
            texts.push_back(*text);
        return texts;
    }

    std::optional<Program> mProgram;
};

TEST_F(MailMergeProcess, AFileChosenInTheWizardIsTheSavedProjectsMergeSource) {
    const fs::path data = Home() / "Documents" / "people.csv";
    ToolboxFileTest::WriteFile(data, kData);
    const MFileSpec file = Labels("Merged.plb", {kFields});
    const MFileSpec typed = Labels("Typed.plb", kTyped);
    bool wizard = false, finished = false, saved = false;
    const Outcome outcome = mProgram->Run(
        {.quit = true, .arguments = {PathOf(file)}, .onWindow = [&](Display* x, Window) {
             // The project's window, whatever palette shows beside it.
             XWindowAttributes project{};
             if (!WaitFor([&] {
                     return FindProgramWindowIf(x, project, [](const std::string& title) {
                                return title == "Merged.plb";
                            }) != 0;
                 }))
                 return;
             PointInto(x, project);
             wizard = ChooseMenuItem(x, XK_Right, 1, kMergeItem) && Shown(x, "Mail Merge", true);
             if (!wizard) return;
             // Next to the data-file page, Choose, the file's name in the panel's location.
             TapWithAlt(x, XK_n);
             TapWithAlt(x, XK_o);
             if (!Shown(x, "Choose Data Source", true)) return;
             Pause(500);
             Tap(x, XK_l, true);
             Pause(500);
             Type(x, data.filename().string());
             Pause(500);
             Tap(x, XK_Return);
             if (!Shown(x, "Choose Data Source", false) || !Shown(x, "Mail Merge", true)) return;
             TapWithAlt(x, XK_f);
             finished = Shown(x, "Mail Merge", false);
             if (!finished) return;
             // The project is changed by its new data file: Save writes it.
             PointInto(x, project);
             Tap(x, XK_s, true);
             saved = WaitFor([&] { return HoldsMergeSource(file); });
         }});
    EXPECT_TRUE(wizard) << outcome.errors;
    EXPECT_TRUE(finished) << outcome.errors;
    EXPECT_TRUE(saved) << outcome.errors;
    EXPECT_TRUE(outcome.exited) << outcome.errors;
    EXPECT_EQ(outcome.status, 0) << outcome.errors;

    // Read again, the project has the data file: a names line and three records.
    SQuilloryDoc& doc = *Open(file);
    ASSERT_TRUE(doc.HasMergeData());
    EXPECT_TRUE(doc.FirstRecordIsNames());
    EXPECT_EQ(doc.GetFieldDelimiter(), ',');
    EXPECT_EQ(doc.CountRecords(), 3);
    std::vector<std::string> names;
    for (SInt16 n = 1; n <= doc.MergeInfo()->GetFieldCount(); ++n)
        names.push_back(*doc.MergeInfo()->FieldName(n));
    EXPECT_EQ(names, (std::vector<std::string>{"First", "Last"}));
    doc.SetCurrentRecord(3);
    EXPECT_EQ(Texts(*doc.MergeInfo()->GetFieldValues()), (std::vector<std::string>{"Cy", "Oda"}));
    delete &doc;

    // The typed labels printed by the program's print-documents start: a page a label, each
    // with ink; the saved merged project, reopened by a second process with its data file,
    // prints a page a record, each the typed label's page pixel for pixel.
    const fs::path typedPdf = Work() / "typed.pdf", mergedPdf = Work() / "merged.pdf";
    ASSERT_TRUE(Print(typed, typedPdf));
    ASSERT_TRUE(Print(file, mergedPdf));
    const std::vector<PdfPages::Page> typedPages = PdfPages::Render(typedPdf, 72);
    const std::vector<PdfPages::Page> mergedPages = PdfPages::Render(mergedPdf, 72);
    ASSERT_EQ(typedPages.size(), kTyped.size());
    ASSERT_EQ(mergedPages.size(), kTyped.size());
    for (size_t n = 0; n < kTyped.size(); ++n) {
        SCOPED_TRACE(kTyped[n]);
        const PdfPages::Page &typedPage = typedPages[n], &mergedPage = mergedPages[n];
        ASSERT_EQ(mergedPage.Width(), typedPage.Width());
        ASSERT_EQ(mergedPage.Height(), typedPage.Height());
        int ink = 0, differing = 0;
        for (int y = 0; y < typedPage.Height(); ++y)
            for (int x = 0; x < typedPage.Width(); ++x) {
                ink += typedPage.Pixel(x, y) != 0xFFFFFF ? 1 : 0;
                differing += mergedPage.Pixel(x, y) != typedPage.Pixel(x, y) ? 1 : 0;
            }
        EXPECT_GT(ink, 0);
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
