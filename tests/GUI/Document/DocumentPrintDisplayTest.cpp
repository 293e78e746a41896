// A project document's print job and print preview on a virtual display, with a printing pane
// of the tests' own: each sheet is filled with the colour that the current merge record's first
// field names, in its top half for the first side and in its bottom half for the second, and
// every job goes into a PDF file of its own, which Ghostscript renders back. The program's own
// dialogs between the sides, of the merge range and of the reduced-colour retry are answered
// as the user would.

#include "DocumentTestSupport.h"

#include "GUI/Document/StPrintSettings.h"
#include "GUI/Printing/CustomPrintDialog/SCustomPrintDialog.h"
#include "GUI/Printing/LayoutEngines/PrintingEngines.h"
#include "GUI/Printing/LayoutEngines/SLabelPrinter.h"
#include "GUI/Printing/PrintingPane/PrintedPageSupport.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Sites/SVexLib.h"
#include "GUI/Utility/SDialogHandler.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Application/StDialogHandler.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Printing/PdfPages.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace DocumentTest;
using ToolboxFileTest::WriteFile;

// The colours the merge records name; a sheet printed without merge data is black.
const std::map<std::string, RGBColor> kColours = {
    {"red", {0xFFFF, 0, 0}},
    {"green", {0, 0xFFFF, 0}},
    {"blue", {0, 0, 0xFFFF}},
    {"cyan", {0, 0xFFFF, 0xFFFF}},
    {"magenta", {0xFFFF, 0, 0xFFFF}},
    {"yellow", {0xFFFF, 0xFFFF, 0}},
    {"black", {0, 0, 0}},
};

// A sheet as printed or read back: the colour and the face (0 the first side, 2 the second).
struct Sheet {
    std::string colour;
    unsigned face;
    bool operator==(const Sheet&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Sheet& sheet) {
    return os << sheet.colour << "/" << sheet.face;
}

// The colour nearest to the pixel, "white" for the paper.
std::string ColourOf(unsigned pixel) {
    const int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
    std::string best = "white";
    int bestDistance = (255 - r) * (255 - r) + (255 - g) * (255 - g) + (255 - b) * (255 - b);
    for (const auto& [name, c] : kColours) {
        const int dr = r - (c.red >> 8), dg = g - (c.green >> 8), db = b - (c.blue >> 8);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

// What happens to the panes while they print.
enum class Fault {
    none,
    // The first sheet any pane draws records and throws running out of memory.
    memoryOnFirstSheet,
};

// What the panes saw, shared by all the panes of a test.
struct PaneLog {
    std::vector<unsigned> facesMade;
    std::vector<bool> reducedColourWhenDrawn;
    std::vector<bool> checkedWhenInstalled;
    std::vector<Sheet> drawn;
    // The settings a preview pane is made under.
    UInt8 draftMode = 0xFF;
    UInt16 printingFlags = 0;
    SInt16 vRes = 0, hRes = 0;
    Fault fault = Fault::none;
    int sheetsDrawn = 0;
};

// A printing pane of one sheet a face; the label-sheet kind is the same pane on the label
// printer's base.
template <class Base> class TestPane : public Base {
public:
    TestPane(SQuilloryDoc* doc, SPrintSpec* spec, GrafPtr port, bool printing, unsigned face,
             PaneLog& log)
        : Base(doc, doc->GetPane(), spec, port, printing), mFace(face), mLog(log) {}
    // The pane's one sheet is the page the print settings start at, so that a job from page 2
    // prints it too.
    void CountPanels(UInt32& across, UInt32& down) override {
        across = 1;
        down = UInt32(std::max<SInt16>(this->GetPrintSpec()->FirstPage(), 1));
    }
    void PutInside(LView* view, Boolean orient) override {
        if (view != nullptr)
            mLog.checkedWhenInstalled.push_back(this->GetDocument()->IsMergeRangeChecked());
        Base::PutInside(view, orient);
    }
    void DrawSelf() override {
        mLog.reducedColourWhenDrawn.push_back(SPrintRegistry::ReducedColor() != 0);
        if (mLog.fault == Fault::memoryOnFirstSheet && mLog.sheetsDrawn++ == 0) {
            // As the engines report their failures.
            this->RecordException(memFullErr);
            LException::Throw(memFullErr);
        }
        SQuilloryDoc& doc = *this->GetDocument();
        std::string colour = "black";
        if (doc.HasMergeData() && !doc.MergeInfo()->GetFieldValues()->empty())
            colour = *doc.MergeInfo()->GetFieldValues()->front();
        mLog.drawn.push_back({colour, mFace});
        Rect frame;
        this->CalcLocalFrameRect(frame);
        const SInt16 middle = SInt16((frame.top + frame.bottom) / 2);
        Rect half = frame;
        if (mFace == 2)
            half.top = middle;
        else
            half.bottom = middle;
        const auto found = kColours.find(colour);
        RGBColor rgb = found != kColours.end() ? found->second : RGBColor{0x8000, 0x8000, 0x8000};
        RGBForeColor(&rgb);
        PaintRect(&half);
    }

private:
    unsigned mFace;
    PaneLog& mLog;
};

// The tests' panes, or the project type's own print layout engine.
enum class PaneKind { none, sheet, labels, engine };

// A project document whose printing pane is the tests' and whose every job goes into the next
// PDF file of the work folder; it counts the Print commands that reach it.
class TestDoc : public SQuilloryDoc {
public:
    TestDoc(LCommander* super, const HORef<SQuilloryModel>& model, PaneLog& log,
            std::filesystem::path folder)
        : SQuilloryDoc(super, model, false, false), folder(std::move(folder)), mLog(log) {}

    SPrintingPane* MakePrintingPane(const SModelType* type, LPrintout* printout, bool printing,
                                    unsigned face) override {
        mLog.facesMade.push_back(face);
        if (!printing) {
            mLog.draftMode = GetPane()->Model()->DraftMode();
            mLog.printingFlags = GetPane()->Model()->GetPanel(0)->PrintingFlags();
            mLog.vRes = PrintRec()->VRes();
            mLog.hRes = PrintRec()->HRes();
        }
        if (throwWhenMade) LException::Throw(ioErr);
        switch (kind) {
        case PaneKind::sheet:
            return new TestPane<SPrintingPane>(this, PrintRec(), printout->GetMacPort(), printing,
                                               face, mLog);
        case PaneKind::labels:
            return new TestPane<SLabelPrinter>(this, PrintRec(), printout->GetMacPort(), printing,
                                               face, mLog);
        case PaneKind::engine:
            return SQuilloryDoc::MakePrintingPane(type, printout, printing, face);
        default:
            return nullptr;
        }
    }
    bool TryPrintResolutions(LPlaceHolder* holder, HORef<SPrintingPane> pane,
                             HORef<SPrintout> printout) override {
        jobs.push_back(folder / ("job-" + std::to_string(jobs.size() + 1) + ".pdf"));
        PrintRec()->SetDestinationFile(jobs.back().string());
        const bool printed = SQuilloryDoc::TryPrintResolutions(holder, pane, printout);
        answers.push_back(printed);
        return printed;
    }
    void DoPrint() override {
        ++printCommands;
        SQuilloryDoc::DoPrint();
    }

    PaneKind kind = PaneKind::sheet;
    bool throwWhenMade = false;
    // Where the jobs go.
    std::filesystem::path folder;
    std::vector<std::filesystem::path> jobs;
    std::vector<bool> answers;
    int printCommands = 0;

private:
    PaneLog& mLog;
};

// Answers the program's dialogs of the framework's kind while they run, in the order planned:
// each answer sees the dialog's window and its handler, and ends the dialog. A dialog that was
// not planned is closed and fails the test.
class DialogPlan : public LPeriodical {
public:
    using Answer = std::function<void(LWindow&, StDialogHandler&)>;
    explicit DialogPlan(std::vector<std::pair<ResIDT, Answer>> plan) : mPlan(std::move(plan)) {
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        StDialogHandler* handler = nullptr;
        for (LCommander* c = LCommander::GetTarget(); c != nullptr && handler == nullptr;
             c = c->GetSuperCommander())
            handler = dynamic_cast<StDialogHandler*>(c);
        if (handler == nullptr || handler->GetDialog() == nullptr) return;
        if (++mTurns < 4) return;
        mTurns = 0;
        LWindow& window = *handler->GetDialog();
        shown.push_back(ResIDT(window.GetPaneID()));
        if (mNext < mPlan.size() && mPlan[mNext].first == shown.back()) {
            mPlan[mNext++].second(window, *handler);
        } else {
            ADD_FAILURE() << "dialog " << shown.back() << " was not expected";
            handler->ListenToMessage(cmd_Close, nullptr);
        }
    }
    std::vector<ResIDT> shown;

private:
    std::vector<std::pair<ResIDT, Answer>> mPlan;
    std::size_t mNext = 0;
    int mTurns = 0;
};

// The button's click: the button tells the dialog its message.
DialogPlan::Answer Press(PaneIDT button) {
    return [button](LWindow& window, StDialogHandler& handler) {
        auto* control = dynamic_cast<LControl*>(window.FindPaneByID(button));
        if (control == nullptr) {
            ADD_FAILURE() << "no button " << button;
            handler.ListenToMessage(cmd_Close, nullptr);
            return;
        }
        control->BroadcastValueMessage();
    };
}

// Clicks the items of the Dialog Manager's dialogs in turn while a modal dialog runs, noting
// each dialog's window title.
class ModalClicks {
public:
    explicit ModalClicks(std::vector<DialogItemIndex> items) : mItems(std::move(items)) {
        sCurrent = this;
        EventsSetNestedLoopIdler(&Idle);
    }
    ~ModalClicks() {
        EventsSetNestedLoopIdler(nullptr);
        sCurrent = nullptr;
    }
    ModalClicks(const ModalClicks&) = delete;
    ModalClicks& operator=(const ModalClicks&) = delete;
    std::vector<std::string> titles;

private:
    static void Idle() {
        ModalClicks& self = *sCurrent;
        WindowRef front = FrontWindow();
        DialogRef dialog = front != nullptr ? GetDialogFromWindow(front) : nullptr;
        if (dialog == nullptr || !IsWindowVisible(front)) return;
        if (self.mNext >= self.mItems.size()) {
            // One dialog more than planned: it fails the test and is cancelled.
            if (++self.mTurns < 60) return;
            self.mTurns = 0;
            ADD_FAILURE() << "a dialog more than planned";
            EventRecord e{};
            e.what = keyDown;
            e.message = (EventMessage(0x35) << 8) | 0x1B;
            EventsInject(e);
            return;
        }
        if (++self.mTurns < 3) return;
        self.mTurns = 0;
        Str255 title;
        GetWTitle(front, title);
        self.titles.push_back(Title(title));
        const DialogItemIndex item = self.mItems[self.mNext++];
        DialogItemType type = 0;
        Handle handle = nullptr;
        Rect box{};
        GetDialogItem(dialog, item, &type, &handle, &box);
        Rect content{};
        GetWindowContentBounds(front, &content);
        EventRecord e{};
        e.what = mouseDown;
        e.where = {SInt16(content.top + (box.top + box.bottom) / 2),
                   SInt16(content.left + (box.left + box.right) / 2)};
        EventsInject(e);
        e.what = mouseUp;
        EventsInject(e);
    }

    static inline ModalClicks* sCurrent = nullptr;
    std::vector<DialogItemIndex> mItems;
    std::size_t mNext = 0;
    int mTurns = 0;
};

class DocumentPrint : public DocumentFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        DocumentFixture::SetUp();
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
        mSavedReduced = SPrintRegistry::ReducedColor();
        SPrintRegistry::SetReducedColor(0);
        mSavedForce = gForceDraftMode;
    }
    void TearDown() override {
        SPrintRegistry::SetReducedColor(mSavedReduced);
        gForceDraftMode = mSavedForce;
        DocumentFixture::TearDown();
    }

    // A sign, or a two-sided greeting card (card type 4), as a document of the tests.
    TestDoc& Make(bool twoSided = false) {
        HORef<SQuilloryModel> model =
            twoSided ? HORef<SQuilloryModel>(new SQuilloryModel(sGreetingCard.GetPanelType(0, 4),
                                                                "Times", &sGreetingCard, 4))
                     : Sign(1);
        return *new TestDoc(&mApp, model, mLog, Work());
    }
    // Merge data of records named by colour, the range from first to last.
    void Merge(TestDoc& doc, SInt32 first, SInt32 last) {
        WriteFile(Work() / "colours.txt",
                  "colour\tn\rred\t1\rgreen\t2\rblue\t3\rcyan\t4\rmagenta\t5\ryellow\t6\r");
        ASSERT_EQ(doc.SetMergeSource(In(Work(), "colours.txt")), 6);
        doc.SetMergeAll(false);
        doc.SetMergeRange(first, last);
    }
    // The sheets of every job, rendered back.
    static std::vector<std::vector<Sheet>> Printed(const TestDoc& doc) {
        std::vector<std::vector<Sheet>> jobs;
        for (const auto& pdf : doc.jobs) {
            std::vector<Sheet> sheets;
            if (std::filesystem::exists(pdf)) {
                for (const PdfPages::Page& page : PdfPages::Render(pdf, 18)) {
                    const std::string top =
                        ColourOf(page.Pixel(page.Width() / 2, page.Height() / 4));
                    const std::string bottom =
                        ColourOf(page.Pixel(page.Width() / 2, page.Height() * 3 / 4));
                    sheets.push_back(top != "white" ? Sheet{top, 0} : Sheet{bottom, 2});
                }
            }
            jobs.push_back(sheets);
        }
        return jobs;
    }

    PaneLog mLog;
    unsigned char mSavedReduced = 0;
    bool mSavedForce = true;
};

using Jobs = std::vector<std::vector<Sheet>>;

TEST_F(DocumentPrint, PrintsOneCopyPerMergeRecord) {
    struct Case {
        const char* name;
        bool merge;
        bool all;
        PaneKind kind;
        Jobs printed;
    };
    const Case cases[] = {
        {"records 3 to 5",
         true,
         false,
         PaneKind::sheet,
         {{{"blue", 0}}, {{"cyan", 0}}, {{"magenta", 0}}}},
        {"no merge data: one copy", false, false, PaneKind::sheet, {{{"black", 0}}}},
        {"all records chosen: the whole file",
         true,
         true,
         PaneKind::sheet,
         {{{"red", 0}},
          {{"green", 0}},
          {{"blue", 0}},
          {{"cyan", 0}},
          {{"magenta", 0}},
          {{"yellow", 0}}}},
        {"a label sheet: one job for the first record",
         true,
         false,
         PaneKind::labels,
         {{{"blue", 0}}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        mLog = {};
        TestDoc& doc = Make();
        doc.kind = row.kind;
        if (row.merge) Merge(doc, 3, 5);
        doc.SetMergeAll(row.all);
        doc.DoPrint();
        EXPECT_EQ(Printed(doc), row.printed);
        EXPECT_EQ(doc.answers, std::vector<bool>(row.printed.size(), true));
        delete &doc;
    }
}

TEST_F(DocumentPrint, ATwoSidedCardAsksBetweenItsSides) {
    struct Case {
        const char* name;
        SInt16 firstPage;
        std::vector<std::pair<ResIDT, DialogPlan::Answer>> answers;
        std::vector<ResIDT> shown;
        Jobs printed;
        std::vector<unsigned> faces;
    };
    const Case cases[] = {
        {"OK prints the second side of each record",
         1,
         {{3000, Press('ok  ')}, {3000, Press('ok  ')}},
         {3000, 3000},
         {{{"blue", 0}}, {{"blue", 2}}, {{"cyan", 0}}, {{"cyan", 2}}},
         {0, 2, 2}},
        {"Cancel stops the job after the first side",
         1,
         {{3000, Press('Cncl')}},
         {3000},
         {{{"blue", 0}}},
         {0}},
        {"first page 2: the second sides only, without the question",
         2,
         {},
         {},
         {{{"blue", 2}}, {{"cyan", 2}}},
         {0, 2, 2}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        mLog = {};
        TestDoc& doc = Make(true);
        ASSERT_TRUE(doc.DuplexCard());
        Merge(doc, 3, 4);
        doc.PrintRec()->SetFirstPage(row.firstPage);
        {
            DialogPlan plan(row.answers);
            doc.DoPrint();
            EXPECT_EQ(plan.shown, row.shown);
        }
        EXPECT_EQ(Printed(doc), row.printed);
        EXPECT_EQ(mLog.facesMade, row.faces);
        delete &doc;
    }
}

TEST_F(DocumentPrint, AFirstSideThatFailsAsksNothingForTheSecond) {
    TestDoc& doc = Make(true);
    doc.folder = Work() / "missing folder";
    AlertAnswers answers;
    StNestedLoopTicker ticker;
    DialogPlan plan({});
    doc.DoPrint();
    // No question; the loop prints the first side once more, as after a pane's failure, and
    // each failure is shown.
    EXPECT_TRUE(plan.shown.empty());
    EXPECT_EQ(doc.answers, (std::vector<bool>{false, false}));
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].icon, 0);
    EXPECT_EQ(mLog.facesMade, std::vector<unsigned>{0});
}

TEST_F(DocumentPrint, WithoutAPrintingPaneNothingIsPrintedOrPreviewed) {
    SQuilloryDoc& doc = *New();
    const auto pdf = Work() / "sign.pdf";
    doc.PrintRec()->SetDestinationFile(pdf.string());
    doc.DoPrint();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    DialogPlan plan({});
    doc.DoPrintPreview();
    EXPECT_TRUE(plan.shown.empty());
    EXPECT_FALSE(doc.IsMergeRangeChecked());
}

TEST_F(DocumentPrint, OnlyACardOfTwoSidesIsDuplex) {
    TestDoc& sign = Make();
    EXPECT_FALSE(sign.DuplexCard());
    TestDoc& card = Make(true);
    EXPECT_TRUE(card.DuplexCard());
    card.GetPane()->Model()->SetCardType(0);
    EXPECT_FALSE(card.DuplexCard());
}

TEST_F(DocumentPrint, RunningOutOfMemoryAsksToRetryInReducedColour) {
    struct Case {
        const char* name;
        std::vector<DialogItemIndex> clicks;
        bool answer;
        std::vector<bool> reducedWhenDrawn;
        unsigned char reducedAfter;
    };
    const Case cases[] = {
        {"item 1 prints again in reduced colour", {1}, true, {false, true}, 0},
        {"item 2 gives the job up", {2}, false, {false}, 0},
        {"item 4 keeps reduced colour on", {4, 1}, true, {false, true}, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        mLog = {};
        mLog.fault = Fault::memoryOnFirstSheet;
        SPrintRegistry::SetReducedColor(0);
        TestDoc& doc = Make();
        {
            ModalClicks clicks(row.clicks);
            StNestedLoopTicker ticker;
            doc.DoPrint();
            EXPECT_EQ(clicks.titles, std::vector<std::string>(row.clicks.size(), "Reduced Colour"));
        }
        EXPECT_EQ(doc.answers, std::vector<bool>{row.answer});
        EXPECT_EQ(mLog.reducedColourWhenDrawn, row.reducedWhenDrawn);
        EXPECT_EQ(SPrintRegistry::ReducedColor(), row.reducedAfter);
        if (row.answer) {
            EXPECT_EQ(Printed(doc), (Jobs{{{"black", 0}}}));
        }
        delete &doc;
    }
    // The box ticked: the next job starts in reduced colour, and nothing is asked.
    mLog = {};
    SPrintRegistry::SetReducedColor(1);
    TestDoc& doc = Make();
    doc.DoPrint();
    EXPECT_EQ(mLog.reducedColourWhenDrawn, std::vector<bool>{true});
}

TEST_F(DocumentPrint, AJobThatCannotBeWrittenIsShownOnceAndCountsAsNotPrinted) {
    mLog = {};
    TestDoc& doc = Make(true);
    AlertAnswers answers;
    StNestedLoopTicker ticker;
    HORef<SPrintout> printout =
        SPrintout::CreatePrintout(SPrintout::PPob_Printout, *doc.PrintRec());
    auto* holder = dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(SPrintout::kPlaceholderID));
    ASSERT_NE(holder, nullptr);
    HORef<SPrintingPane> pane = doc.MakePrintingPane(&sGreetingCard, printout, true, 0);
    const auto pdf = Work() / "missing folder" / "card.pdf";
    doc.PrintRec()->SetDestinationFile(pdf.string());
    EXPECT_FALSE(doc.SQuilloryDoc::TryPrintResolutions(holder, pane, printout));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].icon, 0);
    EXPECT_FALSE(answers.Shown()[0].first.empty());
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(holder->GetOccupant(), nullptr);
}

TEST_F(DocumentPrint, ThePreviewRestoresTheSettingsOnEveryPath) {
    struct Case {
        const char* name;
        bool force;
        bool merge;
        UInt16 labels;
        bool throwWhenMade;
        std::vector<std::pair<ResIDT, DialogPlan::Answer>> answers;
        std::vector<ResIDT> shown;
        bool installed;
        bool checked;
    };
    const Case cases[] = {
        {"no merge data", true, false, 1, false, {}, {}, true, false},
        {"draft mode not forced", false, false, 1, false, {}, {}, true, false},
        {"merge range confirmed",
         true,
         true,
         1,
         false,
         {{10230, Press('ok  ')}},
         {10230},
         true,
         true},
        {"merge range cancelled",
         true,
         true,
         1,
         false,
         {{10230, Press('Cncl')}},
         {10230},
         false,
         false},
        {"labels: the warning first",
         true,
         true,
         2,
         false,
         {{10234, Press('ok  ')}, {10230, Press('ok  ')}},
         {10234, 10230},
         true,
         true},
        {"labels: the warning cancelled shows nothing more",
         true,
         true,
         2,
         false,
         {{10234, Press('Cncl')}},
         {10234},
         false,
         false},
        {"the pane fails to be made", true, false, 1, true, {}, {}, false, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        mLog = {};
        gForceDraftMode = row.force;
        TestDoc& doc = Make();
        doc.throwWhenMade = row.throwWhenMade;
        if (row.merge) Merge(doc, 2, 4);
        SQuilloryModel& model = *doc.GetPane()->Model();
        model.SetLabelCount(row.labels);
        model.SetDraftMode(0);
        model.GetPanel(0)->SetPrintingFlags(0x1005);
        doc.PrintRec()->SetVHRes(300, 300);
        {
            DialogPlan plan(row.answers);
            if (row.throwWhenMade)
                EXPECT_THROW(doc.DoPrintPreview(), LException);
            else
                doc.DoPrintPreview();
            EXPECT_EQ(plan.shown, row.shown);
        }
        // Meanwhile: draft mode at 72 dots per inch when forced, no reverse printing.
        EXPECT_EQ(mLog.draftMode, row.force ? 1 : 0);
        EXPECT_EQ(mLog.printingFlags, 0x0005);
        EXPECT_EQ(mLog.vRes, row.force ? 72 : 300);
        EXPECT_EQ(mLog.hRes, row.force ? 72 : 300);
        // Afterwards: all as it was, the range no longer checked, nothing printed.
        EXPECT_EQ(model.DraftMode(), 0);
        EXPECT_EQ(model.GetPanel(0)->PrintingFlags(), 0x1005);
        EXPECT_EQ(doc.PrintRec()->VRes(), 300);
        EXPECT_EQ(doc.PrintRec()->HRes(), 300);
        EXPECT_EQ(mLog.checkedWhenInstalled,
                  row.installed ? std::vector<bool>{row.checked} : std::vector<bool>{});
        EXPECT_FALSE(doc.IsMergeRangeChecked());
        EXPECT_EQ(doc.printCommands, 0);
        EXPECT_TRUE(mLog.drawn.empty());
        delete &doc;
    }
}

TEST_F(DocumentPrint, TheMergeRangeChosenForThePreviewIsKept) {
    mLog = {};
    TestDoc& doc = Make();
    Merge(doc, 1, 0);
    doc.SetMergeAll(true);
    DialogPlan plan({{10230, [](LWindow& window, StDialogHandler& handler) {
                          window.FindPaneByID(FourCC("rang"))->SetValue(1);
                          window.FindPaneByID(FourCC("mrgb"))->SetValue(2);
                          window.FindPaneByID(FourCC("mrge"))->SetValue(5);
                          handler.ListenToMessage(msg_OK, nullptr);
                      }}});
    EXPECT_TRUE(doc.CheckMergeRange());
    EXPECT_FALSE(doc.GetMergeAll());
    EXPECT_EQ(doc.GetFirstMergeRecord(), 2);
    EXPECT_EQ(doc.GetLastMergeRecord(), 5);
    // Without merge data nothing is asked.
    doc.InitMerge();
    EXPECT_TRUE(doc.CheckMergeRange());
    EXPECT_EQ(plan.shown, std::vector<ResIDT>{10230});
}

// The project types' own engines through the print loop: a two-sided half-fold card prints its
// outside (faces 0 and 3, red), asks for the second side and prints its inside (faces 1 and 2,
// blue), or only the inside from page 2; a label sheet with merge data prints one job, a label
// a record.
class DocumentPrintEngines : public DocumentPrint {
protected:
    void SetUp() override {
        DocumentPrint::SetUp();
        InstallPrintingEngines();
        mLibrary = std::make_unique<SVexLib>();
    }
    void TearDown() override {
        mLibrary.reset();
        SModelType::InstallPrintingEngines(nullptr);
        DocumentPrint::TearDown();
    }
    // The pages of the job, with whether each shows red and blue.
    static std::vector<std::pair<bool, bool>> RedAndBlue(const std::filesystem::path& pdf) {
        std::vector<std::pair<bool, bool>> pages;
        for (const PdfPages::Page& page : PdfPages::Render(pdf, 18))
            pages.emplace_back(PaneTest::Find(page, PaneTest::Red) != PaneTest::Box{},
                               PaneTest::Find(page, PaneTest::Blue) != PaneTest::Box{});
        return pages;
    }

    // The drawing library's session the engines draw the panels through.
    std::unique_ptr<SVexLib> mLibrary;
};

constexpr UInt8 kRedInk = 89, kBlueInk = 101;

TEST_F(DocumentPrintEngines, ATwoSidedCardPrintsItsOutsideThenItsInside) {
    struct Case {
        const char* name;
        SInt16 firstPage;
        std::vector<std::pair<ResIDT, DialogPlan::Answer>> answers;
        std::vector<std::vector<std::pair<bool, bool>>> jobs;
    };
    const Case cases[] = {
        {"both sides", 1, {{3000, Press('ok  ')}}, {{{true, false}}, {{false, true}}}},
        {"from page 2: the inside only", 2, {}, {{{false, true}}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TestDoc& doc = Make(true);
        doc.kind = PaneKind::engine;
        SQuilloryModel& model = *doc.GetPane()->Model();
        for (UInt32 face = 0; face < 4; ++face) {
            // The card's own flags: custom margins, which a greeting card takes as none, so
            // that each side fills one sheet.
            HORef<SPanel> panel = model.GetPanel(face);
            panel->GetSiteList().push_back(
                PaneTest::Rectangle({0, 0}, panel->LayoutWidth(), panel->LayoutHeight(),
                                    face == 0 || face == 3 ? kRedInk : kBlueInk));
        }
        doc.PrintRec()->SetFirstPage(row.firstPage);
        {
            DialogPlan plan(row.answers);
            doc.DoPrint();
        }
        ASSERT_EQ(doc.jobs.size(), row.jobs.size());
        for (size_t j = 0; j < doc.jobs.size(); ++j) {
            EXPECT_EQ(RedAndBlue(doc.jobs[j]), row.jobs[j]) << "job " << j + 1;
            std::filesystem::remove(doc.jobs[j]);
        }
        // The job from page 2 printed the second side's one sheet; the range is the user's
        // again.
        EXPECT_EQ(doc.PrintRec()->FirstPage(), row.firstPage);
        delete &doc;
    }
}

// Merge records on a sheet of 3 by 10 labels of 2 by 1 inches: one job of one sheet whose
// first cells are printed, a cell a record: records 1 to 4 chosen, or all six records chosen
// while the range holds 1 to 0 (a project given its data file and printed without the range
// asked).
TEST_F(DocumentPrintEngines, ALabelSheetWithMergeDataPrintsOneJob) {
    struct Case {
        const char* name;
        bool all;
        SInt32 first, last;
        int cellsPrinted;
    };
    const Case cases[] = {
        {"records 1 to 4", false, 1, 4, 4},
        {"all records, no range asked", true, 1, 0, 6},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sLabel.GetPanelType(0, 0), "Times", &sLabel, 0);
        HORef<SPanel> panel = model->Panel();
        panel->SetLayoutWidth(512);
        panel->SetLayoutHeight(256);
        panel->SetSourceMap(0);
        panel->SetPrintingFlags(0x0410);
        LabelSpecFormat sheet{};
        sheet.columns = 3;
        sheet.rows = 10;
        sheet.topMargin = 256;
        sheet.leftMargin = 256;
        panel->SetLabelSpec(sheet);
        panel->GetSiteList().push_back(PaneTest::Rectangle({0, 0}, 512, 256, kRedInk));
        TestDoc& doc = *new TestDoc(&mApp, model, mLog, Work());
        doc.kind = PaneKind::engine;
        Merge(doc, row.first, row.last);
        doc.SetMergeAll(row.all);
        SPrintRegistry::SetAllTiles(0);
        SPrintRegistry::SetTileRange(0, 0, 0, 0);
        doc.DoPrint();
        SPrintRegistry::SetAllTiles(1);
        ASSERT_EQ(doc.jobs.size(), 1u);
        const std::vector<PdfPages::Page> pages = PdfPages::Render(doc.jobs[0], 72);
        ASSERT_EQ(pages.size(), 1u);
        // Cell n's centre: an inch in, plus 144 dots a column and 72 a row, plus half a label.
        for (int cell = 0; cell < 9; ++cell) {
            const int x = 72 + 144 * (cell % 3) + 72, y = 72 + 72 * (cell / 3) + 36;
            EXPECT_EQ(PaneTest::Red(pages[0].Pixel(x, y)), cell < row.cellsPrinted)
                << "cell " << cell;
        }
        std::filesystem::remove(doc.jobs[0]);
        delete &doc;
    }
}

} // namespace
