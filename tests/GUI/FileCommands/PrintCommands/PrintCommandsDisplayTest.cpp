// The page setup, print and print preview commands on project documents under the virtual
// display, GTK's dialogs driven to their buttons: the printer check, the resolution chosen
// after the dialog, the document marked changed only when its print record changed, the merge
// range, the print session the record is in, the recorded print-documents event, and a sign
// printed through GTK's "Print to File" as the printing engine prints it by itself.

#include "GUI/Printing/PrintDialogItems/CustomPrintDialogSupport.h"

#include "GUI/FileCommands/ExceptionHandlers/SDefaultExceptionHandler.h"
#include "GUI/FileCommands/PrintCommands/SPageSetupCommandAttachment.h"
#include "GUI/FileCommands/PrintCommands/SPrintCommandAttachment.h"
#include "GUI/FileCommands/PrintCommands/SPrintPreviewCommandAttachment.h"
#include "GUI/Printing/LayoutEngines/PrintingEngines.h"
#include "GUI/Printing/PreviewDialog/SPrintPreviewDialog.h"
#include "GUI/Printing/PrintingPane/PrintedPageSupport.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/Application/StDialogHandler.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/Printing/StPrintSession.h"
#include "Platform/Framework/StAEDescriptor.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Printing/PMPrinters.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace CustomPrintDialogTest;
using DocumentTest::AlertAnswers;
using DocumentTest::ShownAlert;

constexpr CommandT cmd_PageSetup = SPageSetupCommandAttachment::cmd_PageSetup;
constexpr CommandT cmd_Print = SPrintCommandAttachment::cmd_Print;
constexpr CommandT cmd_PrintPreview = 1126;
constexpr SInt16 kCautionIcon = 2;

// A project document with the three commands that notes what its print loop and preview were
// asked, printing for real only when told.
class CommandedDoc : public SQuilloryDoc {
public:
    CommandedDoc(LCommander* super, const HORef<SQuilloryModel>& model)
        : SQuilloryDoc(super, model, false, false) {
        new SPageSetupCommandAttachment(this, cmd_PageSetup);
        new SPrintCommandAttachment(this, cmd_Print);
        new SPrintPreviewCommandAttachment(this, cmd_PrintPreview);
    }
    void DoPrint() override {
        ++prints;
        sessionWhilePrinting = PrintRec()->GetPrintSession();
        dirtyWhilePrinting = GetPane()->Dirty();
        if (printForReal) SQuilloryDoc::DoPrint();
    }
    void DoPrintPreview() override { ++previews; }

    bool printForReal = false;
    int prints = 0;
    int previews = 0;
    PMPrintSession sessionWhilePrinting = nullptr;
    bool dirtyWhilePrinting = false;
};

// Cancels the merge settings dialog (the framework's kind of dialog) when it comes up, noting it.
class MergeDialogCanceller : public LPeriodical {
public:
    MergeDialogCanceller() { StartRepeating(); }
    void SpendTime(const EventRecord&) override {
        StDialogHandler* handler = nullptr;
        for (LCommander* c = LCommander::GetTarget(); c != nullptr && handler == nullptr;
             c = c->GetSuperCommander())
            handler = dynamic_cast<StDialogHandler*>(c);
        if (handler == nullptr || handler->GetDialog() == nullptr || ++mTurns < 4) return;
        mTurns = 0;
        shown.push_back(ResIDT(handler->GetDialog()->GetPaneID()));
        handler->ListenToMessage(msg_Cancel, nullptr);
    }
    std::vector<ResIDT> shown;

private:
    int mTurns = 0;
};

// Presses Print in the print preview dialog when it comes up, noting it.
class PrintButton : public LPeriodical {
public:
    PrintButton() { StartRepeating(); }
    void SpendTime(const EventRecord&) override {
        auto* preview = dynamic_cast<SPrintPreviewDialog*>(LCommander::GetTarget());
        for (LCommander* c = LCommander::GetTarget(); c != nullptr && preview == nullptr;
             c = c->GetSuperCommander())
            preview = dynamic_cast<SPrintPreviewDialog*>(c);
        if (preview == nullptr || preview->GetDialog() == nullptr || ++mTurns < 5) return;
        mTurns = 0;
        ++previews;
        preview->ListenToMessage(SPrintPreviewDialog::msg_PrintIt, nullptr);
    }
    int previews = 0;

private:
    int mTurns = 0;
};

// What a command did: how many of the dialog's steps ran (0: no dialog came up) and the alerts.
struct Outcome {
    size_t steps = 0;
    std::vector<ShownAlert> alerts;
};

// A descriptor's type and data.
std::string Bytes(const AEDesc& desc) {
    std::string bytes(size_t(AEGetDescDataSize(&desc)), '\0');
    AEGetDescData(&desc, bytes.data(), Size(bytes.size()));
    return std::string(reinterpret_cast<const char*>(&desc.descriptorType), 4) + bytes;
}

// A step that notes the dialog came up.
Step Note() {
    return [](GtkDialog*) { return true; };
}

// A step that chooses A3 paper in the page setup dialog, as choosing it in GTK's list does.
Step ChooseA3() {
    return [](GtkDialog* d) {
        GtkPageSetup* setup = gtk_page_setup_new();
        GtkPaperSize* paper = gtk_paper_size_new(GTK_PAPER_NAME_A3);
        gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
        gtk_page_setup_unix_dialog_set_page_setup(GTK_PAGE_SETUP_UNIX_DIALOG(d), setup);
        gtk_paper_size_free(paper);
        g_object_unref(setup);
        return true;
    };
}

class PrintCommands : public DialogFixture {
protected:
    static void SetUpTestSuite() {
        // No CUPS server to ask: the desktop's printers are GTK's file printer alone.
        setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    }
    void SetUp() override {
        DialogFixture::SetUp();
        SDialogHandler::SetDefaultResFile(CurResFile());
        PaneClasses::RegisterClasses();
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LCaption>::Register();
        TRegistrar<LStdButton>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LStdRadioButton>::Register();
        TRegistrar<LRadioGroup>::Register();
        TRegistrar<LPlaceHolder>::Register();
        TRegistrar<SPrintout>::Register();
        // The program's check, as its start-up installs it: a file printer or a CUPS destination.
        PrintCommandSteps::InstallPrinterCheck(
            [] { return PMPrinters::CanPrintToFile() || PMPrinters::HasDestination(); });
        InstallPrintingEngines();
    }
    void TearDown() override {
        PrintCommandSteps::InstallPrinterCheck(nullptr);
        SModelType::InstallPrintingEngines(nullptr);
        PMPrinters::Hide(PMPrinters::kHideNone);
        PMPrinters::ClearDefault();
        PMSetPageFormatValidationFailureForTesting(kPMNoError);
        CloseAll();
        DialogFixture::TearDown();
    }

    // The document, unchanged.
    CommandedDoc* Make(const HORef<SQuilloryModel>& model) {
        auto* doc = new CommandedDoc(&mApp, model);
        doc->GetPane()->SetDirty(false);
        return doc;
    }

    // Sends the command to the document's canvas (or to the document) with its failures shown by a
    // handler at the bottom of the chain, the alerts answered and GTK's dialogs driven by the
    // steps.
    Outcome Run(CommandedDoc& doc, CommandT command, std::vector<Step> steps = {},
                bool toDocument = false) {
        SDefaultExceptionHandler shown(1030, FourCC("Estr"));
        AlertAnswers alerts;
        StNestedLoopTicker ticker;
        Outcome outcome;
        {
            Steps driver(steps);
            if (toDocument)
                doc.ProcessCommand(command, nullptr);
            else
                doc.GetPane()->ProcessCommand(command, nullptr);
            outcome.steps = driver.Done();
        }
        outcome.alerts = alerts.Shown();
        return outcome;
    }

    std::string Pdf() const { return (Work() / "printed.pdf").string(); }
    Step ToFile() const {
        const std::string pdf = Pdf();
        return [pdf](GtkDialog* d) { return ChoosePrintToFile(d, pdf); };
    }
};

TEST_F(PrintCommands, WithoutAnyPrinterEachCommandShowsTheNoPrinterAlertAndNoDialog) {
    for (CommandT command : {cmd_PageSetup, cmd_Print, cmd_PrintPreview}) {
        SCOPED_TRACE(command);
        CommandedDoc* doc = Make(Sign(1));
        const SInt16 resFile = CurResFile();
        PMPrinters::Hide(PMPrinters::kHideFilePrinter | PMPrinters::kHideDestinations);
        const Outcome hidden = Run(*doc, command, {Note(), PressCancel()});
        EXPECT_EQ(CurResFile(), resFile);
        EXPECT_EQ(hidden.steps, 0u);
        ASSERT_EQ(hidden.alerts.size(), 1u);
        EXPECT_EQ(hidden.alerts[0].icon, kCautionIcon);
        EXPECT_EQ(hidden.alerts[0].items, 2);
        EXPECT_EQ(doc->prints + doc->previews, 0);

        // The file printer alone is enough: the command goes on to its dialog, whose printers
        // offer GTK's "Print to File".
        PMPrinters::Hide(PMPrinters::kHideNone);
        std::vector<Step> steps = {Note(), PressCancel()};
        if (command == cmd_Print) steps.insert(steps.begin() + 1, ToFile());
        const Outcome shown = Run(*doc, command, steps);
        EXPECT_TRUE(shown.alerts.empty());
        EXPECT_EQ(CurResFile(), resFile);
        if (command == cmd_PrintPreview) {
            EXPECT_EQ(doc->previews, 1);
        } else {
            EXPECT_EQ(shown.steps, steps.size());
        }
        EXPECT_EQ(doc->prints, 0);
        delete doc;
    }
}

TEST_F(PrintCommands, AConfirmedDialogSetsTheResolutionOfTheProjectsQuality) {
    struct Case {
        const char* name;
        std::vector<PMResolution> offered;
        bool draft;
        SInt16 resolution;
    };
    // Before the command the record is at 144 by 144, which a printer without resolutions keeps.
    const Case cases[] = {
        {"no resolutions, draft", {}, true, 144},
        {"no resolutions", {}, false, 144},
        {"300 by 300, draft", {{300, 300}}, true, 72},
        {"300 by 300", {{300, 300}}, false, 300},
        {"600 by 600 and 1200 by 600, draft", {{600, 600}, {1200, 600}}, true, 72},
        {"600 by 600 and 1200 by 600", {{600, 600}, {1200, 600}}, false, 600},
        {"only 1200 by 600, draft", {{1200, 600}}, true, 72},
        {"only 1200 by 600", {{1200, 600}}, false, 72},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PMPrinters::InjectDefault("Office", row.offered);
        CommandedDoc* doc = Make(Sign(1));
        doc->GetPane()->Model()->SetDraftMode(row.draft ? 1 : 0);
        doc->PrintRec()->SetVHRes(144, 144);
        const Outcome outcome = Run(*doc, cmd_PageSetup, {Note(), PressOK()});
        EXPECT_EQ(outcome.steps, 2u);
        EXPECT_TRUE(outcome.alerts.empty());
        EXPECT_EQ(doc->PrintRec()->HRes(), row.resolution);
        EXPECT_EQ(doc->PrintRec()->VRes(), row.resolution);
        delete doc;
    }
}

TEST_F(PrintCommands, PageSetupReportsAFailedValidationBeforeAnyDialog) {
    new LMenuBar(128);
    // Sent to the canvas, and to the document, which lists the command too.
    for (bool toDocument : {false, true}) {
        SCOPED_TRACE(toDocument ? "to the document" : "to the canvas");
        CommandedDoc* doc = Make(Sign(1));
        doc->PrintRec();
        PMSetPageFormatValidationFailureForTesting(kPMInvalidPageFormat);
        const Outcome outcome = Run(*doc, cmd_PageSetup, {Note(), PressCancel()}, toDocument);
        PMSetPageFormatValidationFailureForTesting(kPMNoError);
        EXPECT_EQ(outcome.steps, 0u);
        ASSERT_EQ(outcome.alerts.size(), 1u);
        EXPECT_EQ(outcome.alerts[0].first, "Page Setup");
        EXPECT_FALSE(doc->GetPane()->Dirty());
        delete doc;
    }
    delete LMenuBar::GetCurrentMenuBar();
}

TEST_F(PrintCommands, PageSetupMarksTheDocumentChangedOnlyForAChangedPageFormat) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        bool dirty;
    };
    const Case cases[] = {
        {"cancelled", {ChooseA3(), PressCancel()}, false},
        {"confirmed unchanged", {Note(), PressOK()}, false},
        {"another paper", {ChooseA3(), PressOK()}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The dialog's first confirmation stores the program's items in the project, which
        // marks it changed; the row starts from the project as stored.
        CommandedDoc* doc = Make(Sign(1));
        EXPECT_EQ(Run(*doc, cmd_PageSetup, {PressOK()}).steps, 1u);
        doc->GetPane()->SetDirty(false);
        SPrintSpec before(*doc->PrintRec());
        const Outcome outcome = Run(*doc, cmd_PageSetup, row.steps);
        EXPECT_EQ(outcome.steps, row.steps.size());
        EXPECT_EQ(doc->GetPane()->Dirty(), row.dirty);
        EXPECT_EQ(doc->PrintRec()->Compare(&before), !row.dirty);
        delete doc;
    }
}

TEST_F(PrintCommands, ACancelledMergeRangeShowsNoPrintDialog) {
    CommandedDoc* doc = Make(Sign(1));
    ToolboxFileTest::WriteFile(Work() / "colours.txt", "colour\tn\rred\t1\rgreen\t2\r");
    ASSERT_EQ(doc->SetMergeSource(In(Work(), "colours.txt")), 2);
    MergeDialogCanceller canceller;
    const Outcome outcome = Run(*doc, cmd_Print, {Note(), PressCancel()});
    EXPECT_EQ(canceller.shown.size(), 1u);
    EXPECT_EQ(outcome.steps, 0u);
    EXPECT_EQ(doc->prints, 0);
    delete doc;
}

TEST_F(PrintCommands, PrintUsesTheSessionTheRecordIsInAndRecordsOnePrintEvent) {
    CommandedDoc* doc = Make(Sign(1));
    HORef<SPrintSpec> record = doc->PrintRec();
    // The document's own specifier, which the recorded event's direct object must be.
    StAEDescriptor self;
    doc->MakeSpecifier(self);
    struct Recorded {
        int events = 0;
        int forDoc = 0;
        std::string self;
    } recorded{0, 0, Bytes(self.Get())};
    AEInstallEventRecorder(
        [](const AppleEvent* event, void* refcon) {
            auto& r = *static_cast<Recorded*>(refcon);
            ++r.events;
            AEEventClass eventClass = 0;
            AEEventID id = 0;
            DescType type = 0;
            Size size = 0;
            AEGetAttributePtr(event, keyEventClassAttr, typeType, &type, &eventClass, 4, &size);
            AEGetAttributePtr(event, keyEventIDAttr, typeType, &type, &id, 4, &size);
            StAEDescriptor object;
            AEGetParamDesc(event, keyDirectObject, typeWildCard, &object);
            if (eventClass == kCoreEventClass && id == kAEPrintDocuments &&
                Bytes(object.Get()) == r.self)
                ++r.forDoc;
        },
        &recorded);
    // Printed once with the record out of a session, then while the test holds one open.
    std::vector<PMPrintSession> sessions;
    for (bool inSession : {false, true}) {
        SCOPED_TRACE(inSession ? "in a session" : "no session");
        std::unique_ptr<StPrintSession> held;
        if (inSession) held = std::make_unique<StPrintSession>(*record);
        const PMPrintSession before = record->GetPrintSession();
        const Outcome outcome = Run(*doc, cmd_Print, {Note(), ToFile(), PressOK()});
        EXPECT_EQ(outcome.steps, 3u);
        EXPECT_TRUE(outcome.alerts.empty());
        EXPECT_NE(doc->sessionWhilePrinting, nullptr);
        if (inSession) {
            EXPECT_EQ(doc->sessionWhilePrinting, before);
            EXPECT_EQ(record->GetPrintSession(), before);
        } else {
            EXPECT_FALSE(record->IsInSession());
        }
    }
    AEInstallEventRecorder(nullptr, nullptr);
    EXPECT_EQ(doc->prints, 2);
    EXPECT_EQ(recorded.events, 2);
    EXPECT_EQ(recorded.forDoc, 2);
    delete doc;
}

TEST_F(PrintCommands, PrintConfirmedWithoutChangesLeavesTheDocumentUnchanged) {
    CommandedDoc* doc = Make(Sign(1));
    // The first print chooses the file printer; the second confirms the dialog as it opens.
    EXPECT_EQ(Run(*doc, cmd_Print, {ToFile(), PressOK()}).steps, 2u);
    doc->GetPane()->SetDirty(false);
    const Outcome outcome = Run(*doc, cmd_Print, {Note(), PressOK()});
    EXPECT_EQ(outcome.steps, 2u);
    EXPECT_EQ(doc->prints, 2);
    EXPECT_FALSE(doc->dirtyWhilePrinting);
    EXPECT_FALSE(doc->GetPane()->Dirty());
    delete doc;
}

TEST_F(PrintCommands, ASignPrintedToAFileIsTheEnginesOwnSheet) {
    const auto library = std::make_unique<SVexLib>(); // the drawing session pictures draw in
    CommandedDoc* doc = Make(Sign(3));
    doc->printForReal = true;
    // The job goes to the printing stand-in's file job.
    doc->PrintRec()->SetDestinationFile(Pdf());
    const Outcome outcome = Run(*doc, cmd_Print, {ToFile(), PressOK()});
    EXPECT_TRUE(outcome.alerts.empty());
    ASSERT_TRUE(std::filesystem::exists(Pdf()));
    const std::vector<PdfPages::Page> printed = PdfPages::Render(Pdf(), 36);

    // The same sheet printed by the sign's engine straight into a file of its own.
    const std::filesystem::path own = Work() / "own.pdf";
    SPrintSpec spec(*doc->PrintRec());
    {
        HORef<SPrintout> printout = SPrintout::CreatePrintout(SPrintout::PPob_Printout, spec);
        HORef<SPrintingPane> pane =
            doc->MakePrintingPane(doc->GetPane()->Model()->GetDocType(), printout, true, 0);
        ASSERT_NE(pane, nullptr);
        EXPECT_FALSE(PaneTest::PrintJob(spec, *pane, own).has_value());
    }
    const std::vector<PdfPages::Page> expected = PdfPages::Render(own, 36);
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_EQ(expected.size(), 1u);
    const PdfPages::Page &page = printed[0], &sheet = expected[0];
    // A page of the record's paper, at 36 dots per inch.
    Rect paper{};
    doc->PrintRec()->GetPaperRect(paper);
    EXPECT_NEAR(page.Width(), (paper.right - paper.left) / 2, 1);
    EXPECT_NEAR(page.Height(), (paper.bottom - paper.top) / 2, 1);
    ASSERT_EQ(page.Width(), sheet.Width());
    ASSERT_EQ(page.Height(), sheet.Height());
    int ink = 0, differing = 0;
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x) {
            ink += PaneTest::Inked(page.Pixel(x, y)) ? 1 : 0;
            const unsigned a = page.Pixel(x, y), b = sheet.Pixel(x, y);
            for (int shift : {0, 8, 16})
                if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 24) {
                    ++differing;
                    break;
                }
        }
    EXPECT_GT(ink, 100);
    EXPECT_LT(differing, page.Width() * page.Height() / 200);
    delete doc;
}

// A print record that does not validate ends Print Preview without a word and without a
// preview; a valid one shows the document's preview dialog, whose Print button goes through
// the Print command: its print dialog comes up, and confirmed, the document prints.
TEST_F(PrintCommands, PrintPreviewShowsTheValidRecordsPreviewWhosePrintButtonRunsPrint) {
    const auto library = std::make_unique<SVexLib>();
    SQuilloryDoc::InstallPreviewDialog(&SPrintPreviewDialog::Preview);
    const std::filesystem::path xml = Work() / "Resources" / "XML";
    std::filesystem::create_directories(xml);
    std::filesystem::copy_file(BM_PRINT_PREVIEW_XML, xml / "PrintPreviewDialog.xml");
    CFBundleSetResourcesFolder(CFBundleGetMainBundle(), (Work() / "Resources").string());

    // Reaches the document's own preview, which the other tests count instead.
    class PreviewedDoc : public CommandedDoc {
    public:
        using CommandedDoc::CommandedDoc;
        void DoPrintPreview() override {
            ++previews;
            SQuilloryDoc::DoPrintPreview();
        }
    };
    for (bool valid : {false, true}) {
        SCOPED_TRACE(valid ? "valid" : "not valid");
        auto* doc = new PreviewedDoc(&mApp, Sign(1));
        doc->PrintRec();
        PMSetPageFormatValidationFailureForTesting(valid ? kPMNoError : kPMInvalidPageFormat);
        PrintButton button;
        const Outcome outcome = Run(*doc, cmd_PrintPreview, {Note(), ToFile(), PressOK()});
        PMSetPageFormatValidationFailureForTesting(kPMNoError);
        EXPECT_TRUE(outcome.alerts.empty());
        EXPECT_EQ(doc->previews, valid ? 1 : 0);
        EXPECT_EQ(button.previews, valid ? 1 : 0);
        EXPECT_EQ(outcome.steps, valid ? 3u : 0u);
        EXPECT_EQ(doc->prints, valid ? 1 : 0);
        delete doc;
    }
    CFBundleSetResourcesFolder(CFBundleGetMainBundle(), "");
    SQuilloryDoc::InstallPreviewDialog(nullptr);
}

} // namespace
