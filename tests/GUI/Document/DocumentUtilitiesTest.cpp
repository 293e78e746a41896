// A project document's small utilities, headless: a picture handed over as bytes becomes the
// temporary picture file that the import event brings into the project, and a new calendar
// asks for its month and year in the calendar date dialog.

#include "DocumentTestSupport.h"

#include "GUI/Document/PictureImport.h"
#include "GUI/EditCommands/CalendarDate/SCalendarDateDialog.h"
#include "GUI/Sites/CalendarTestSupport.h"
#include "Support/FileBytes.h"

#include "Platform/Files/Files.h"
#include "Platform/Framework/Application/LDocApplication.h"
#include "Platform/Framework/Application/StDialogHandler.h"
#include "Platform/Framework/Controls/LLittleArrows.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/LModelDirector.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/UAppleEventsMgr.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Resources/MacResources.h"

#include <optional>

namespace {

using namespace DocumentTest;
using TestFiles::ReadFile;

// The number under which the import event reaches HandleAppleEvent; ImportingDoc keeps this one
// and passes all others on.
constexpr SInt32 kImportEvent = 11131;

// What the import event brought to the document.
struct ImportSeen {
    int count = 0;
    FSSpec file{};
    DescType nameType = 0;
    // No parameter has a negative size, so a 0 seen later means that an empty name really was
    // sent.
    Size nameSize = -1;
    Point pivot{};
    DescType pivotType = 0;
    Point size{};
    DescType sizeType = 0;
};

// A project document that keeps the import events that reach it instead of importing.
class ImportingDoc : public SQuilloryDoc {
public:
    ImportingDoc(LCommander* super, const HORef<SQuilloryModel>& model)
        : SQuilloryDoc(super, model, false, false) {}

    // Results of the reads are not checked: a parameter missing from the event leaves its type at
    // 0, which the test's comparisons then catch.
    void HandleAppleEvent(const AppleEvent& event, AppleEvent& reply, AEDesc& outResult,
                          SInt32 eventNumber) override {
        if (eventNumber != kImportEvent) {
            SQuilloryDoc::HandleAppleEvent(event, reply, outResult, eventNumber);
            return;
        }
        ++seen.count;
        DescType type = 0;
        Size size = 0;
        // The file is asked for as typeFSS, so it is coerced to an FSSpec if need be. The other
        // parameters use typeWildCard, which leaves them as they were sent and reports their own
        // type.
        AEGetParamPtr(&event, FourCC("file"), typeFSS, &type, &seen.file, sizeof seen.file, &size);
        // The text is dropped; only its type and size are noted.
        char name[8];
        AEGetParamPtr(&event, FourCC("name"), typeWildCard, &seen.nameType, name, sizeof name,
                      &seen.nameSize);
        AEGetParamPtr(&event, FourCC("pivt"), typeWildCard, &seen.pivotType, &seen.pivot,
                      sizeof seen.pivot, &size);
        AEGetParamPtr(&event, FourCC("size"), typeWildCard, &seen.sizeType, &seen.size,
                      sizeof seen.size, &size);
    }

    ImportSeen seen;
};

class PictureImport : public DocumentFixture {
protected:
    // The base comes first because it opens the application's resources. The director and the
    // event table then let an event that names a document be resolved and dispatched to it.
    void SetUp() override {
        DocumentFixture::SetUp();
        LModelObject::SetDefaultModel(&mProgram);
        mDirector.emplace(&mProgram);
        UAppleEventsMgr::AddEventTable(128);
    }
    // Undone in reverse: documents go while the director and default model still stand, then the
    // director, and last the default model, which points at a member of this fixture. The base's
    // own CloseAll then finds an empty list.
    void TearDown() override {
        CloseAll();
        mDirector.reset();
        LModelObject::SetDefaultModel(nullptr);
        DocumentFixture::TearDown();
    }

    // The temporary picture file as the files layer names it.
    static fs::path ImageFile() {
        SInt16 volume = 0;
        SInt32 folder = 0;
        EXPECT_EQ(FindFolder(kOnSystemDisk, kTemporaryFolderType, kCreateFolder, &volume, &folder),
                  noErr);
        return fs::path(ToolboxFileTest::FileTest::PathOf(
            MFileSpec(ToolboxFileTest::PStr(kImageFileName), folder, volume)));
    }

    LDocApplication mProgram;
    // Optional so that SetUp can make it after the default model is set and TearDown can destroy
    // it before that is cleared.
    std::optional<LModelDirector> mDirector;
};

TEST_F(PictureImport, ThePictureBecomesTheTemporaryFileThatTheImportEventBringsIn) {
    // Never deleted here: CloseAll deletes every open document at tear-down.
    auto* doc = new ImportingDoc(&mApp, Sign(1));
    // The length is given because a plain C string would end at the zero: 10 + 1 + 11 = 22 bytes.
    // The zero shows that the picture is written by length, not as text.
    std::string first("PICT bytes\0with a zero", 22);
    ASSERT_TRUE(WriteImageFile(doc, long(first.size()), first.data()));
    // A PICT file starts with a 512-byte header before the picture data, here all zeros, so the
    // file is 512 + 22 = 534 bytes long.
    EXPECT_EQ(ReadFile(ImageFile()), std::string(512, '\0') + first);

    const ImportSeen& seen = doc->seen;
    // Checked straight after the call with no event loop between, so the event has to be handled
    // before WriteImageFile returns.
    ASSERT_EQ(seen.count, 1) << "the import event reaches the document it names";
    EXPECT_EQ(ToolboxFileTest::NameOf(seen.file), kImageFileName);
    EXPECT_EQ(seen.nameType, typeChar);
    // The name is present but empty, which differs from a name left out: that would keep the size
    // at -1 or the type at 0.
    EXPECT_EQ(seen.nameSize, 0);
    const APoint pivot = doc->GetPane()->GetInsertPivot();
    const APoint size = doc->GetPane()->GetInsertSize();
    EXPECT_EQ(seen.pivotType, typeQDPoint);
    // A Point holds v before h, while the pane's APoint has x and y; comparing each field by name
    // catches a swap.
    EXPECT_EQ(seen.pivot.v, pivot.y);
    EXPECT_EQ(seen.pivot.h, pivot.x);
    EXPECT_EQ(seen.sizeType, typeQDPoint);
    EXPECT_EQ(seen.size.v, size.y);
    EXPECT_EQ(seen.size.h, size.x);

    // A second picture replaces the file, shorter as it is.
    std::string second = "again";
    // Five bytes after twenty-two: a file overwritten without being cut would keep the last 17
    // bytes of the first picture.
    ASSERT_TRUE(WriteImageFile(doc, long(second.size()), second.data()));
    EXPECT_EQ(ReadFile(ImageFile()), std::string(512, '\0') + second);
    EXPECT_EQ(doc->seen.count, 2);
}

TEST_F(PictureImport, NothingIsSentWithoutADocumentOrPicture) {
    auto* doc = new ImportingDoc(&mApp, Sign(1));
    char bytes[] = "picture";
    // Only named, never written: ImportingDoc notes the file and does not open it.
    FSSpec file = In(Work(), "picture.pict");
    EXPECT_FALSE(WriteImageFile(nullptr, 7, bytes));
    EXPECT_FALSE(WriteImageFile(doc, 7, nullptr));
    EXPECT_FALSE(SendAppleEventDraw(nullptr, file));
    // The count is taken before the one valid call, so it covers all three refusals; the valid
    // call then shows that the same file does go out when there is a document.
    EXPECT_EQ(doc->seen.count, 0);
    EXPECT_TRUE(SendAppleEventDraw(doc, file));
    EXPECT_EQ(doc->seen.count, 1);
}

TEST(ImageCapture, NoDeviceCanHandOverAPicture) {
    EXPECT_EQ(GetNumberOfImageCaptureDevices(), 0);
}

// ---- the calendar question

// Answers the calendar date dialog from the event loop, once it runs: the month item and the
// year typed, then the message that ends it. Notes the layout it saw.
class DateAnswer : public LPeriodical {
public:
    // A month item or year of 0 leaves that field as the dialog showed it. Repeating starts here,
    // so the object must exist before whatever opens the dialog; otherwise nothing would end the
    // dialog's loop.
    DateAnswer(SInt32 monthItem, SInt32 year, MessageT end)
        : mMonthItem(monthItem), mYear(year), mEnd(end) {
        StartRepeating();
    }
    void SpendTime(const EventRecord&) override {
        // The target may be a field inside the dialog, so the search climbs the chain of
        // commanders. A pass that finds no dialog does nothing and the next one looks again.
        for (LCommander* c = LCommander::GetTarget(); c != nullptr; c = c->GetSuperCommander()) {
            auto* dialog = dynamic_cast<SCalendarDateDialog*>(c);
            if (dialog == nullptr) continue;
            if (dialog->GetDialog() != nullptr) shownLayout = dialog->GetDialog()->GetPaneID();
            // Noted before anything is typed, so these are the values the dialog opened with.
            shownMonth = dialog->GetMonth();
            shownYear = dialog->GetYear();
            if (mMonthItem != 0)
                dialog->SetPaneValueByID(SCalendarDateDialog::pane_Month, mMonthItem);
            if (mYear != 0) {
                dialog->SetPaneValueByID(SCalendarDateDialog::pane_YearText, mYear);
                // The dialog is told of the new year before the ending message arrives, as it
                // would be after typing.
                dialog->ListenToMessage(SCalendarDateDialog::msg_YearEdited, nullptr);
            }
            // This may end the dialog, so the pointer is not used afterwards. Repeating stops so
            // that one answer serves one dialog.
            dialog->ListenToMessage(mEnd, nullptr);
            StopRepeating();
            return;
        }
    }

    // The starting values, 0 and -1, mean that no dialog was seen.
    PaneIDT shownLayout = 0;
    SInt32 shownMonth = -1;
    SInt32 shownYear = -1;

private:
    SInt32 mMonthItem;
    SInt32 mYear;
    MessageT mEnd;
};

class CalendarQuestion : public DocumentFixture {
protected:
    void SetUp() override {
        DocumentFixture::SetUp();
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LCaption>::Register();
        TRegistrar<LStdButton>::Register();
        SDialogHandler::SetDefaultResFile(CurResFile());
        CalendarModules::GiveCalendarNames();
        // The month and year for new calendars are static and shared by all tests, so they are
        // saved here and put back in TearDown.
        mMonth = SQuilloryModel::NewMonth();
        mYear = SQuilloryModel::NewYear();
    }
    void TearDown() override {
        CloseAll();
        SQuilloryModel::SetNewMonth(mMonth);
        SQuilloryModel::SetNewYear(mYear);
        DocumentFixture::TearDown();
    }

    // A monthly calendar of September 2005, laid out from its module.
    static HORef<SQuilloryModel> Calendar() {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
        // The date goes in before the module is expanded, since the sites laid out depend on the
        // month's days.
        model->SetYear(2005);
        model->SetMonth(SQuilloryModel::September);
        CalendarModules::AddMonthlyModule(*model->Panel());
        EXPECT_TRUE(model->ExpandCalendarModule());
        return model;
    }
    static std::vector<CalendarModules::SiteFacts> Facts(SQuilloryDoc& doc) {
        return CalendarModules::Facts(*doc.GetPane()->Model()->Panel());
    }
    // Whether the window's update region covers the whole canvas.
    static bool CanvasInvalid(SQuilloryDoc& doc) {
        Rect revealed;
        doc.GetPane()->CalcRevealedRect(revealed);
        RgnHandle update = NewRgn();
        GetWindowUpdateRegion(doc.GetWindow()->GetMacWindow(), update);
        RgnHandle canvas = NewRgn();
        RectRgn(canvas, &revealed);
        // What remains is the part of the canvas outside the update region; nothing left means all
        // of it is due for redrawing. An empty canvas would also leave nothing, so the next line
        // rules that out.
        DiffRgn(canvas, update, canvas);
        const bool covered = !EmptyRect(&revealed) && EmptyRgn(canvas);
        DisposeRgn(canvas);
        DisposeRgn(update);
        return covered;
    }
    static void Validate(SQuilloryDoc& doc) {
        // Far larger than any window yet within a Rect's 16-bit range. Clearing the pending
        // updates lets CanvasInvalid see only what happens afterwards.
        const Rect all = {-32000, -32000, 32000, 32000};
        ValidWindowRect(doc.GetWindow()->GetMacWindow(), &all);
    }

    SQuilloryModel::Month mMonth{};
    UInt16 mYear = 0;
};

TEST_F(CalendarQuestion, ANewCalendarAsksItsDateAndTakesTheOneConfirmed) {
    // Made before the document, whose constructor runs the dialog when its last argument is true
    // and returns only once it has been answered.
    DateAnswer answer(3, 2031, SCalendarDateDialog::msg_CalendarDateOK);
    auto* doc = new SQuilloryDoc(&mApp, Calendar(), true, true);
    EXPECT_EQ(answer.shownLayout, PaneIDT(SCalendarDateDialog::PPob_CalendarDate));
    EXPECT_EQ(answer.shownMonth, SInt32(SQuilloryModel::September));
    EXPECT_EQ(answer.shownYear, 2005);
    SQuilloryModel& model = *doc->GetPane()->Model();
    EXPECT_EQ(model.GetMonth(), SQuilloryModel::March);
    EXPECT_EQ(model.GetYear(), 2031);
    // LibraryMonth counts months from 0, so March is 2 here but item 3 in the dialog. With 31 days
    // the expected number of sites is 1 + 2 + 7 + 93 + 1 = 104.
    const auto march = CalendarModules::LibraryMonth(2031, 2);
    EXPECT_EQ(model.Panel()->GetSiteList().size(), size_t(1 + 2 + 7 + 3 * march.days + 1));
}

// Unchanged facts together with an invalid canvas show that the redraw comes from confirming, not
// from any difference in the sites.
TEST_F(CalendarQuestion, TheSameDateConfirmedStillRedrawsEverySite) {
    auto* doc = new SQuilloryDoc(&mApp, Calendar(), true, false);
    const auto before = Facts(*doc);
    Validate(*doc);
    // Asserted because the last check would prove nothing if the canvas were already invalid.
    ASSERT_FALSE(CanvasInvalid(*doc));
    DateAnswer answer(0, 0, SCalendarDateDialog::msg_CalendarDateOK);
    doc->ShowCalendarDateDialog();
    EXPECT_EQ(answer.shownLayout, PaneIDT(SCalendarDateDialog::PPob_CalendarDate));
    EXPECT_EQ(doc->GetPane()->Model()->GetMonth(), SQuilloryModel::September);
    EXPECT_EQ(doc->GetPane()->Model()->GetYear(), 2005);
    EXPECT_EQ(Facts(*doc), before);
    EXPECT_TRUE(CanvasInvalid(*doc));
}

TEST_F(CalendarQuestion, CancelOrTheCloseBoxChangesNothing) {
    // Month item 1 and year 2040 are typed before either ending, so a date that leaked through
    // would show in the checks.
    for (MessageT end : {MessageT(msg_Cancel), MessageT(cmd_Close)}) {
        SCOPED_TRACE(end);
        DateAnswer answer(1, 2040, end);
        auto* doc = new SQuilloryDoc(&mApp, Calendar(), true, true);
        EXPECT_EQ(answer.shownLayout, PaneIDT(SCalendarDateDialog::PPob_CalendarDate));
        EXPECT_EQ(doc->GetPane()->Model()->GetMonth(), SQuilloryModel::September);
        EXPECT_EQ(doc->GetPane()->Model()->GetYear(), 2005);
        // Compared with a fresh calendar that no document or dialog has touched.
        EXPECT_EQ(Facts(*doc), CalendarModules::Facts(*Calendar()->Panel()));
        delete doc;
    }
}

// The answer is ready all the same: a dialog that did come up would be ended rather than hang the
// test, and would show as a layout and the year 2031.
TEST_F(CalendarQuestion, AProjectMadeAsNoCalendarAsksNothing) {
    DateAnswer answer(3, 2031, SCalendarDateDialog::msg_CalendarDateOK);
    auto* doc = new SQuilloryDoc(&mApp, Calendar(), true, false);
    EXPECT_EQ(answer.shownLayout, PaneIDT(0));
    EXPECT_EQ(doc->GetPane()->Model()->GetYear(), 2005);
}

} // namespace
