// The print and page setup dialogs carrying the program's items on a virtual display, driven
// through GTK: where the items stand, the clicks that reach the item procedure, GTK's buttons
// going through it before the dialog may close, and the filter's null events.

#include "PrintDialogDriver.h"

#include "Platform/Events/Events.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/HIView/EventTargets.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace PrintDialogDriver;

// The sample item list of the Dialog Manager's tests; its check box is its item 5.
constexpr SInt16 kSampleItems = 500;
constexpr SInt16 kSampleCheckBox = 5;
// The dialog's own items, OK as 1 and Cancel as 2. Appended items are numbered after them, so
// sample item 5 becomes dialog item 7.
constexpr SInt16 kOwnItems = 2;

// What the tests' item procedure and filter saw, and how they answer.
struct Seen {
    // Dialog item numbers in the order they reached ItemProc, recorded before it decides what to
    // do with them.
    std::vector<SInt16> items;
    int nullEvents = 0;
    // Whether item 1 is passed on to the dialog's own procedure (else the click stays), and the
    // item an OK click is turned into.
    bool passOK = false;
    SInt16 okBecomes = 1;
    // An item the filter answers as hit once.
    DialogItemIndex filterHit = 0;
    // The dialog's own procedures, saved before the tests' are installed so that calls can be
    // passed on to them.
    PMItemUPP own = nullptr;
    ModalFilterUPP ownFilter = nullptr;
    // Made by an Init call before the Main call runs; SetUpItems hands it back to Main.
    PMDialog dialog = nullptr;
};
// The procedures take no argument for caller data, so they find the running test's record here. It
// is set only between SetUp and TearDown.
Seen* sSeen = nullptr;

// An OK is either kept here, so the dialog never learns of it, or passed on under the number in
// okBecomes. With okBecomes at 2, the own procedure sees a Cancel although 1 was recorded. Other
// items pass unchanged.
void ItemProc(DialogRef dialog, SInt16 item) {
    sSeen->items.push_back(item);
    if (item == 1 && !sSeen->passOK) return;
    sSeen->own(dialog, item == 1 ? sSeen->okBecomes : item);
}

Boolean Filter(DialogRef dialog, EventRecord* event, DialogItemIndex* hit) {
    if (event->what == nullEvent) ++sSeen->nullEvents;
    if (sSeen->filterHit != 0) {
        *hit = sSeen->filterHit;
        // Cleared before answering, so one request gives exactly one hit and later events go to
        // the dialog's own filter again.
        sSeen->filterHit = 0;
        return true;
    }
    return sSeen->ownFilter(dialog, event, hit);
}

// Appends the sample items and installs the tests' procedures.
void SetUpItems(PMDialog* dialog) {
    *dialog = sSeen->dialog;
    DialogRef record = nullptr;
    ASSERT_EQ(PMGetDialogPtr(*dialog, &record), kPMNoError);
    // The item numbers used throughout rest on this count. A failed assertion here leaves only
    // this helper, not the test that is running the dialog.
    ASSERT_EQ(CountDITL(record), kOwnItems);
    AppendDITL(record, GetResource(FourCC("DITL"), kSampleItems), appendDITLBottom);
    // The own procedures must be fetched before the tests' are set; otherwise ItemProc and Filter
    // would be saved as their own successors and call themselves without end.
    ASSERT_EQ(PMGetItemProc(*dialog, &sSeen->own), kPMNoError);
    ASSERT_EQ(PMGetModalFilterProc(*dialog, &sSeen->ownFilter), kPMNoError);
    ASSERT_EQ(PMSetItemProc(*dialog, ItemProc), kPMNoError);
    ASSERT_EQ(PMSetModalFilterProc(*dialog, Filter), kPMNoError);
}

void PrintInit(PMPrintSettings, PMDialog* dialog) {
    SetUpItems(dialog);
}

void PageSetupInit(PMPageFormat, PMDialog* dialog) {
    SetUpItems(dialog);
}

DialogRef Record() {
    DialogRef record = nullptr;
    PMGetDialogPtr(sSeen->dialog, &record);
    return record;
}

// Looked up afresh on each call, since the item exists only once SetUpItems has appended it during
// Main.
GtkWidget* CheckBox() {
    return ControlWidget(Record(), kOwnItems + kSampleCheckBox);
}

class PMDialogsOnDisplay : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        OSErr err = noErr;
        // Has to be open before a dialog runs, because SetUpItems takes the sample item list from
        // it.
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        ASSERT_EQ(PMCreateSession(&mSession), kPMNoError);
        ASSERT_EQ(PMCreatePrintSettings(&mSettings), kPMNoError);
        ASSERT_EQ(PMCreatePageFormat(&mFormat), kPMNoError);
        sSeen = &mSeen;
        // The process id in the name keeps test runs going on at the same time out of each other's
        // folder.
        mFolder =
            std::filesystem::temp_directory_path() / ("pmdialogs-" + std::to_string(getpid()));
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override {
        sSeen = nullptr;
        PMRelease(mFormat);
        PMRelease(mSettings);
        PMRelease(mSession);
        CloseResFile(mResources);
        std::filesystem::remove_all(mFolder);
    }

    // Init makes the dialog and Main runs it until it closes, so the driver must exist before Main
    // is called. Comparing the steps done with mStepCount shows that the dialog did not close
    // before the script was through.
    Boolean RunPrintForm(std::vector<Step> steps) {
        EXPECT_EQ(PMSessionPrintDialogInit(mSession, mSettings, mFormat, &mSeen.dialog),
                  kPMNoError);
        Boolean accepted = false;
        Steps driver(std::move(steps));
        EXPECT_EQ(PMSessionPrintDialogMain(mSession, mSettings, mFormat, &accepted, PrintInit),
                  kPMNoError);
        EXPECT_EQ(driver.Done(), mStepCount);
        return accepted;
    }

    SInt16 mResources = -1;
    PMPrintSession mSession = nullptr;
    PMPrintSettings mSettings = nullptr;
    PMPageFormat mFormat = nullptr;
    Seen mSeen;
    std::filesystem::path mFolder;
    // Set by the test before RunPrintForm, which takes the steps away from it; left at 0, the
    // comparison there would fail.
    size_t mStepCount = 0;
};

TEST_F(PMDialogsOnDisplay, ThePrintFormShowsTheItemsOnATabAndPassesItsButtonsThroughTheItems) {
    const std::string pdf = (mFolder / "printed.pdf").string();
    std::string tab;
    // Steps that wait for something return false until it has happened. The vectors hold
    // references to locals of the test, which outlive the dialog's run.
    std::vector<Step> steps = {
        [&](GtkDialog* d) { return ChoosePrintToFile(d, pdf); },
        [&](GtkDialog* d) {
            EXPECT_EQ(ToplevelOf(CheckBox()), GTK_WIDGET(d));
            GtkWidget* label = ShowPageOf(CheckBox());
            if (label != nullptr && GTK_IS_LABEL(label)) tab = gtk_label_get_text(GTK_LABEL(label));
            // A widget is mapped only when its tab is the one showing, so the click in the next
            // step has something to land on.
            return gtk_widget_get_mapped(CheckBox());
        },
        [&](GtkDialog*) {
            DisplayTestSupport::ClickWidget(CheckBox());
            return true;
        },
        [&](GtkDialog*) { return !mSeen.items.empty(); },
        [&](GtkDialog*) {
            // The filter's hit reaches the item procedure too.
            mSeen.filterHit = kOwnItems + 4;
            return true;
        },
        [&](GtkDialog*) { return mSeen.items.size() == 2; },
        [&](GtkDialog* d) {
            // passOK is still false, so ItemProc records this OK and keeps it.
            Press(d, GTK_RESPONSE_OK);
            return true;
        },
        [&](GtkDialog* d) {
            // Not passed on: the dialog stays up.
            if (mSeen.items.size() < 3) return false;
            EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(d)));
            mSeen.passOK = true;
            Press(d, GTK_RESPONSE_OK);
            return true;
        },
    };
    // Counted before the move, after which the vector's size means nothing.
    mStepCount = steps.size();
    EXPECT_TRUE(RunPrintForm(std::move(steps)));
    EXPECT_EQ(tab, g_get_application_name());
    // Item 7 is the click on the check box, 6 the filter's hit, the first 1 the OK that was kept
    // and the second the one passed on.
    EXPECT_EQ(std::vector<SInt16>({kOwnItems + kSampleCheckBox, kOwnItems + 4, 1, 1}), mSeen.items);
    EXPECT_GT(mSeen.nullEvents, 0);
}

TEST_F(PMDialogsOnDisplay, AnOKTurnedIntoCancelCancelsTheDialog) {
    mSeen.passOK = true;
    mSeen.okBecomes = 2;
    const std::string pdf = (mFolder / "printed.pdf").string();
    std::vector<Step> steps = {[&](GtkDialog* d) { return ChoosePrintToFile(d, pdf); },
                               [&](GtkDialog* d) {
                                   Press(d, GTK_RESPONSE_OK);
                                   return true;
                               }};
    mStepCount = steps.size();
    // GTK's OK was pressed, yet the result follows the item the dialog's own procedure was given.
    // The list below still holds 1, as ItemProc records before it substitutes.
    EXPECT_FALSE(RunPrintForm(std::move(steps)));
    EXPECT_EQ(std::vector<SInt16>({1}), mSeen.items);
}

TEST_F(PMDialogsOnDisplay, ThePageSetupFormShowsTheItemsBelowItsControlsAndCancelIsItem2) {
    ASSERT_EQ(PMSessionPageSetupDialogInit(mSession, mFormat, &mSeen.dialog), kPMNoError);
    // Starts true so that the false expected at the end must come from Main.
    Boolean accepted = true;
    std::vector<Step> steps = {
        [&](GtkDialog* d) {
            EXPECT_EQ(ToplevelOf(CheckBox()), GTK_WIDGET(d));
            if (!gtk_widget_get_mapped(CheckBox())) return false;
            // GTK's own controls stand above the items' box, the last of the content.
            GList* children =
                gtk_container_get_children(GTK_CONTAINER(gtk_dialog_get_content_area(d)));
            GtkWidget* first = GTK_WIDGET(children->data);
            // Frees the list alone; the widgets in it belong to the container.
            g_list_free(children);
            int y = 0;
            gtk_widget_translate_coordinates(CheckBox(), first, 0, 0, nullptr, &y);
            // y is the top of the check box measured from the top of the first child, so the box
            // must start below that child's middle.
            EXPECT_GT(y, gtk_widget_get_allocated_height(first) / 2);
            Press(d, GTK_RESPONSE_CANCEL);
            return true;
        },
    };
    {
        // The steps are copied into the driver here, not moved, so their count can still be read
        // afterwards.
        Steps driver(steps);
        ASSERT_EQ(PMSessionPageSetupDialogMain(mSession, mFormat, &accepted, PageSetupInit),
                  kPMNoError);
        EXPECT_EQ(driver.Done(), steps.size());
    }
    EXPECT_FALSE(accepted);
    EXPECT_EQ(std::vector<SInt16>({2}), mSeen.items);
}

TEST_F(PMDialogsOnDisplay, TheRecordsDefaultButtonIsItem1WithAnEventTarget) {
    ASSERT_EQ(PMSessionPrintDialogInit(mSession, mSettings, mFormat, &mSeen.dialog), kPMNoError);
    DialogRef record = Record();
    OpaqueControlRef* button = nullptr;
    ASSERT_EQ(GetWindowDefaultButton(GetDialogWindow(record), &button), noErr);
    DialogItemType type = 0;
    Handle item = nullptr;
    Rect box{};
    GetDialogItem(record, 1, &type, &item, &box);
    // The window's default button and item 1 must be the same object, not merely two alike, so the
    // addresses are compared.
    EXPECT_EQ(reinterpret_cast<Handle>(button), item);
    EXPECT_NE(GetControlEventTarget(button), nullptr);
    // The dialog is run (and disposed of) by the form's Main call.
    std::vector<Step> steps = {[&](GtkDialog* d) {
        Press(d, GTK_RESPONSE_CANCEL);
        return true;
    }};
    Boolean accepted = true;
    Steps driver(steps);
    // With no init procedure the tests' ItemProc and Filter are not installed, so Cancel goes
    // straight to the dialog's own.
    ASSERT_EQ(PMSessionPrintDialogMain(mSession, mSettings, mFormat, &accepted, nullptr),
              kPMNoError);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(GetDialogWindow(record), nullptr);
}

} // namespace
