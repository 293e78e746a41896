// The print-documents event on a virtual display, sent to the program itself, for files of a
// project type of the tests' own: its printing pane fills the sheet with the colour the
// document's name says and sends each job into a PDF file of its own, which Ghostscript renders
// back. Each file of the event opens and prints; a file already open prints from its document.

#include "GUI/Document/DocumentTestSupport.h"

#include "GUI/Application/SBrindlemarkApp.h"
#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Sites/SSignModelType.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Printing/PdfPages.h"
#include "Platform/Processes/Processes.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace DocumentTest;

// A printing pane of one sheet, all of it in the colour.
class ColourPane : public SPrintingPane {
public:
    ColourPane(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec, GrafPtr port,
               bool printing, RGBColor colour)
        : SPrintingPane(doc, canvas, spec, port, printing), mColour(colour) {}
    void CountPanels(UInt32& across, UInt32& down) override { across = down = 1; }
    void DrawSelf() override {
        Rect frame;
        CalcLocalFrameRect(frame);
        RGBForeColor(&mColour);
        PaintRect(&frame);
    }

private:
    RGBColor mColour;
};

// A job a pane was made for: the document and the PDF file it goes into.
struct Job {
    SQuilloryDoc* document;
    std::filesystem::path pdf;
};

// A sign-like project type whose printing pane is the tests': a document named "Red" prints
// red, any other blue.
class PrintedType : public SSignModelType {
public:
    explicit PrintedType(std::filesystem::path folder)
        : SSignModelType(FourCC("BMtp"), 0x0100, 0, SPanel::BlankPanelCode(7000), 0x0080, true),
          mFolder(std::move(folder)) {}
    SPrintingPane* MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* canvas, SPrintSpec* spec,
                                    GrafPtr port, bool printing, CardType,
                                    unsigned) const override {
        if (failToMake) LException::Throw(ioErr);
        jobs.push_back({doc, mFolder / ("job-" + std::to_string(jobs.size() + 1) + ".pdf")});
        spec->SetDestinationFile(jobs.back().pdf.string());
        const RGBColor colour =
            TitleOf(*doc) == "Red" ? RGBColor{0xFFFF, 0, 0} : RGBColor{0, 0, 0xFFFF};
        return new ColourPane(doc, canvas, spec, port, printing, colour);
    }
    mutable std::vector<Job> jobs;
    bool failToMake = false;

private:
    std::filesystem::path mFolder;
};

class PrintingApp : public SBrindlemarkApp {
public:
    using SBrindlemarkApp::MakeMenuBar;
    using SBrindlemarkApp::MakeModelDirector;
    using SBrindlemarkApp::SBrindlemarkApp;
};

class AppPrint : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
        SDialogHandler::SetDefaultResFile(CurResFile());
        PaneClasses::RegisterClasses();
        TRegistrar<LPlaceHolder>::Register();
        TRegistrar<SPrintout>::Register();
        mType.emplace(Work());
        mTypes.AddModelType(&*mType);
        std::filesystem::create_directories(Work() / "app");
        ToolboxFileTest::WriteFile(Work() / "app" / "Brindlemark", "program");
        mAppFile.emplace(In(Work() / "app", "Brindlemark"));
        mProgram.emplace(*mAppFile, *mAppFile, SInt16(-1));
        mProgram->MakeMenuBar();
        mProgram->MakeModelDirector();
    }
    void TearDown() override {
        CloseAll();
        mProgram.reset();
        delete LMenuBar::GetCurrentMenuBar();
        DocumentFixture::TearDown();
    }

    // A project of the tests' type in a file of that name without an extension, so that its
    // Mac file type names the type.
    MFileSpec Project(const std::string& name) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(mType->GetPanelType(0, 0), "Times", &*mType, 0);
        return SaveProject(name, *model);
    }
    static OSErr Send(AEEventID id, const std::vector<MFileSpec>& files) {
        const ProcessSerialNumber self{0, kCurrentProcess};
        StAEDescriptor target, event, list, reply;
        AECreateDesc(typeProcessSerialNumber, &self, sizeof self, &target);
        AECreateAppleEvent(kCoreEventClass, id, &target, kAutoGenerateReturnID, kAnyTransactionID,
                           &event);
        AECreateList(nullptr, 0, false, &list);
        for (const MFileSpec& file : files) {
            const FSSpec& spec = file;
            AEPutPtr(&list, 0, typeFSS, &spec, sizeof spec);
        }
        AEPutParamDesc(&event, keyDirectObject, &list);
        return AESend(&event, &reply, kAEWaitReply, kAENormalPriority, kAEDefaultTimeout, nullptr,
                      nullptr);
    }
    // The colour of the middle of each page of the job's PDF file.
    static std::vector<unsigned> Printed(const Job& job) {
        std::vector<unsigned> pages;
        for (const PdfPages::Page& page : PdfPages::Render(job.pdf, 18))
            pages.push_back(page.Pixel(page.Width() / 2, page.Height() / 2));
        return pages;
    }
    static SQuilloryDoc* DocumentOf(const std::string& title) {
        for (ArrayIndexT i = 1; i <= ArrayIndexT(LDocument::GetDocumentList().GetCount()); ++i)
            if (auto* doc = dynamic_cast<SQuilloryDoc*>(LDocument::GetDocumentList()[i]))
                if (TitleOf(*doc) == title) return doc;
        return nullptr;
    }

    std::optional<PrintedType> mType;
    std::optional<MFileSpec> mAppFile;
    std::optional<PrintingApp> mProgram;
};

constexpr unsigned kRed = 0xFF0000, kBlue = 0x0000FF;

// Each file of the event, or of the command line's --print, opens and prints once, in order.
TEST_F(AppPrint, EachFileOpensAndPrints) {
    struct Case {
        const char* name;
        std::function<void(PrintingApp&, const std::vector<MFileSpec>&)> print;
    };
    const Case cases[] = {
        {"the print-documents event",
         [](PrintingApp&, const std::vector<MFileSpec>& files) {
             EXPECT_EQ(Send(kAEPrintDocuments, files), noErr);
         }},
        {"the files to print at launch",
         [](PrintingApp& app, const std::vector<MFileSpec>& files) {
             app.DoAEOpenOrPrintDoc(std::vector<FSSpec>(files.begin(), files.end()), true);
         }},
    };
    const std::vector<MFileSpec> files = {Project("Red"), Project("Blue")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mType->jobs.clear();
        c.print(*mProgram, files);
        ASSERT_EQ(LDocument::GetDocumentList().GetCount(), 2u);
        ASSERT_EQ(mType->jobs.size(), 2u);
        EXPECT_EQ(mType->jobs[0].document, DocumentOf("Red"));
        EXPECT_EQ(mType->jobs[1].document, DocumentOf("Blue"));
        EXPECT_EQ(Printed(mType->jobs[0]), std::vector<unsigned>{kRed});
        EXPECT_EQ(Printed(mType->jobs[1]), std::vector<unsigned>{kBlue});
        CloseAll();
    }
}

// A file already open is not opened again: its document prints it.
TEST_F(AppPrint, AFileAlreadyOpenPrintsFromItsDocument) {
    const MFileSpec file = Project("Red");
    ASSERT_EQ(Send(kAEOpenDocuments, {file}), noErr);
    SQuilloryDoc* open = DocumentOf("Red");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(mType->jobs.empty());
    ASSERT_EQ(Send(kAEPrintDocuments, {file}), noErr);
    EXPECT_EQ(LDocument::GetDocumentList().GetCount(), 1u);
    ASSERT_EQ(mType->jobs.size(), 1u);
    EXPECT_EQ(mType->jobs[0].document, open);
    EXPECT_EQ(Printed(mType->jobs[0]), std::vector<unsigned>{kRed});
}

// A job that fails once the file is open is shown as a print failure, with its code, and the
// project stays open.
TEST_F(AppPrint, AJobThatFailsIsShownAsAPrintFailure) {
    const MFileSpec file = Project("Red");
    mType->failToMake = true;
    AlertAnswers answers;
    {
        StNestedLoopTicker ticker;
        EXPECT_EQ(Send(kAEPrintDocuments, {file}), noErr);
    }
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].first, std::to_string(ioErr));
    EXPECT_NE(DocumentOf("Red"), nullptr);
    EXPECT_TRUE(mType->jobs.empty());
}

} // namespace
