// The JPEG size and options dialogs on the virtual display, built from the application's
// layouts and driven through their panes and keys: the options record of the size dialog's
// edge cases, the range alert, the options carried to the next dialog, and the preview written
// through the document's save event and gone with the dialog.

#include "GUI/FileCommands/JPEGDialog/SJPEGAttachment.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGDialog.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGOptions.h"
#include "GUI/FileCommands/JPEGDialog/SJPEGOptionsDialog.h"

#include "GUI/FileCommands/JPEGDialog/AlertAnswers.h"
#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/AppleEvents/AppleEvents.h"
#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Events/NestedLoops.h"
#include "Platform/Files/Files.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LGroupBox.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/LModelObject.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"
#include "Toolbox/MAERecord.h"
#include "Toolbox/MFileSpec.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace DialogSteps;

// The document the dialogs are for: a commander and the object its save event names.
class TestDocument : public LCommander, public LModelObject {
public:
    // The document's super commander is the application, so in the fixture mApp must be declared
    // before mDocument.
    explicit TestDocument(LCommander* super) : LCommander(super) {}
    // The specifier is only the tag 'tdoc' under typeType. HandleSave reads it back from the
    // event's direct object, which lets a test tell that the save was addressed to this document.
    void MakeSpecifier(AEDesc& out) const override {
        const OSType tag = FourCC("tdoc");
        AECreateDesc(typeType, &tag, sizeof tag, &out);
    }
};

// What the save events asked for; the handler writes the sample JPEG into the file.
struct SaveEvent {
    std::string name;
    OSType fileType;
    SInt16 quality;
    OSType document;
};
// Both are shared between the fixture and HandleSave: SetUp empties gSaves and loads gJPEGBytes
// before it installs the handler.
std::vector<SaveEvent> gSaves;
std::string gJPEGBytes;

// Plays the part of the program's save: it notes what the event asks for, then puts a real JPEG
// where the event points, so that the options dialog has a picture to show. The note is taken
// before the file is opened, so a save whose open fails is still counted in gSaves.
OSErr HandleSave(const AppleEvent* event, AppleEvent*, void*) {
    // The values start at zero because the results of the reads below are not checked; a parameter
    // that is not delivered then shows as zero in the noted save.
    FSSpec file{};
    OSType fileType = 0, document = 0;
    DescType type = 0;
    Size size = 0;
    AEGetParamPtr(event, FourCC("kfil"), typeFSS, &type, &file, sizeof file, &size);
    AEGetParamPtr(event, FourCC("fltp"), typeType, &type, &fileType, sizeof fileType, &size);
    AEGetParamPtr(event, keyDirectObject, typeType, &type, &document, sizeof document, &size);
    AEDesc properties;
    // An initialized descriptor can be disposed of even if the event carries no properties. The
    // options are read in the constructor of SJPEGOptions, so the record can go before
    // options.quality is used.
    AEInitializeDesc(&properties);
    AEGetParamDesc(event, FourCC("prdt"), typeAERecord, &properties);
    const SJPEGOptions options(&properties);
    AEDisposeDesc(&properties);
    gSaves.push_back({Text(file.name), fileType, options.quality, document});
    // The result is not looked at: when the file exists already, the open below still succeeds.
    // Each save of a test writes the same bytes, so writing over an earlier file leaves its length
    // right.
    FSpCreate(&file, FourCC("ogle"), fileType, 0);
    SInt16 refNum = 0;
    if (OSErr err = FSpOpenDF(&file, fsRdWrPerm, &refNum)) return err;
    SInt32 count = SInt32(gJPEGBytes.size());
    FSWrite(refNum, &count, gJPEGBytes.data());
    FSClose(refNum);
    return noErr;
}

class JPEGDialogTest : public ::testing::Test {
protected:
    // A failed ASSERT here skips the test's body, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        // The layouts name their panes by class, so the classes are registered before a dialog is
        // built; TearDown disposes of the class table, so this is done again for each test.
        PaneClasses::RegisterClasses();
        UControlRegistry::RegisterClasses();
        TRegistrar<LStdButton>::Register();
        TRegistrar<LStdCheckBox>::Register();
        TRegistrar<LStdRadioButton>::Register();
        TRegistrar<LRadioGroup>::Register();
        TRegistrar<LGroupBox>::Register();
        OSErr err = noErr;
        mResources =
            MacResources::OpenResourceFile(BM_RESOURCE_FILE, MacResources::kReadPermission, &err);
        ASSERT_NE(mResources, -1) << err;
        // This fork's writer drops the bytes and reports success, so window positions and dialog
        // settings kept in it during a test reach no file.
        mPositions = MacResources::NewFork(
            3, [](const std::vector<UInt8>&) { return noErr; }, &err);
        ASSERT_NE(mPositions, -1);
        SWindowPosition::SetDefaultResFile(mPositions);
        SDialogHandler::SetDefaultResFile(mPositions);
        CReportError::InitErrorReporting();
        // The string comes from the resource file opened above, so this cannot move ahead of it;
        // Dialog hands it to each size dialog.
        GetIndString(mFormat, SJPEGDialog::kStringListID, 1);
        // These statics outlive a dialog. Without the reset, the setting 5 and the optimized
        // format confirmed in the preview test would carry over into the size cases, which expect
        // a quality of 50 (setting 3) and the standard format.
        SJPEGDialog::gFormat = JPEGOptionKeys::kStandard;
        SJPEGDialog::gQuality = 3;
        gSaves.clear();
        gJPEGBytes = TestFiles::ReadFile(std::string(BM_TEST_DATA) + "/GUI/Utility/photo.jpg");
        ASSERT_EQ(AEInstallEventHandler(FourCC("core"), FourCC("save"), HandleSave, nullptr, false),
                  noErr);
        Alerts::shown.clear();
        Alerts::handled = nullptr;
        // From here on an alert is answered with Return while a nested loop runs, so a test that
        // raises one does not wait for a user.
        EventsSetNestedLoopIdler(&Alerts::Idle);
    }
    void TearDown() override {
        // The idler and the save handler go first, and the default files are set back to -1 before
        // CloseAll closes the fork they refer to.
        EventsSetNestedLoopIdler(nullptr);
        AERemoveEventHandler(FourCC("core"), FourCC("save"), HandleSave, false);
        CReportError::TerminateErrorReporting();
        SWindowPosition::SetDefaultResFile(-1);
        SDialogHandler::SetDefaultResFile(-1);
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
    }

    // A 5 by 7 inch face (layout steps of 1/256 inch) saved into "Card.jpg".
    std::unique_ptr<SJPEGDialog> Dialog(MAERecord& record) {
        // The record is the caller's: the dialog fills it when it is confirmed, and the test reads
        // it after Run.
        return std::make_unique<SJPEGDialog>(&mDocument, record, mFormat, 256, 1280, 1792, &mTarget,
                                             nullptr);
    }

    TemporaryHome mHome{"bm-jpeg-dialog"};
    LApplication mApp;
    TestDocument mDocument{&mApp};
    SInt16 mResources = -1;
    SInt16 mPositions = -1;
    Str255 mFormat;
    // Alerts get their answers while it ticks.
    StNestedLoopTicker mTicker;
    // The leading 8 is the length byte of the Pascal string and must match the number of
    // characters after it.
    FSSpec mTarget{0, 0, {8, 'C', 'a', 'r', 'd', '.', 'j', 'p', 'g'}};
};

// Reads one item of the record as a T. The size of T is passed as the buffer's size, so T has to
// fit the type asked for, as SInt16 does typeSInt16 and Point does typeQDPoint.
template <typename T> T Item(const MAERecord& record, AEKeyword key, DescType type) {
    T value{};
    DescType actual = 0;
    SInt32 size = 0;
    record.GetKeyPtr(actual, size, &value, sizeof value, type, key);
    return value;
}

// One run of the size dialog: the steps played before Return, the texts then left in the fields,
// and the values expected in the options record.
struct SizeCase {
    const char* name;
    std::vector<Step> steps;
    const char* width;  // the fields' texts when the dialog ends
    const char* height; // (null: not checked)
    const char* resolution;
    SInt16 pixelsWide, pixelsHigh;
    SInt16 resolutionShown, resolutionUnit;
    bool fit;
};

// Pixels are inches times the resolution: 5.00 x 72 = 360 and 7.00 x 72 = 504. Fractions are cut
// off: 800 pixels shown in inches are 11.11, and 11.11 x 72 = 799.92 gives 799, just as 8.33 gives
// 599; with the fields in pixels, 800 and 600 stay exact. With the proportions kept, a width of 10
// doubles the height to 14.00, so 1008 pixels. The resolution is recorded as a whole number, 28
// for 28.31, with unit 4 per centimetre and 1 per inch.
const SizeCase kSizes[] = {
    {"confirmed at once", {}, "5.00", "7.00", "72.00", 360, 504, 72, 1, false},
    // The committed text 12.70 is 1626 steps of 1/128 cm, 360.08 pixels.
    {"width in centimetres", {Set('widU', 2)}, "12.70", "7.00", "72.00", 360, 504, 72, 1, false},
    {"width in pixels", {Set('widU', 3)}, "360.00", "7.00", "72.00", 360, 504, 72, 1, false},
    {"resolution per centimetre",
     {Set('resU', 2)},
     "5.00",
     "7.00",
     "28.31",
     360,
     504,
     28,
     4,
     false},
    {"800 x 600 in pixels",
     {Set('widU', 3), Set('heiU', 3), Set('sSiz', 2), Set('useS', 1)},
     "800.00",
     "600.00",
     "72.00",
     800,
     600,
     72,
     1,
     true},
    {"800 x 600 in inches",
     {Set('sSiz', 2), Set('useS', 1)},
     "11.11",
     "8.33",
     "72.00",
     799,
     599,
     72,
     1,
     true},
    {"proportions kept", {Type('widt', "10")}, "10", "14.00", "72.00", 720, 1008, 72, 1, false},
    {"proportions let go",
     {Set('aspe', 0), Type('widt', "10")},
     "10",
     "7.00",
     "72.00",
     720,
     504,
     72,
     1,
     false},
};

class SizeDialogTest : public JPEGDialogTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeDialogTest, FillsTheOptionsRecord) {
    const SizeCase& c = GetParam();
    MAERecord record(nullptr, 0);
    auto dialog = Dialog(record);
    // The case is const, so its steps are copied before the confirming Return is added.
    std::vector<Step> steps = c.steps;
    steps.push_back(Key(GDK_KEY_Return));
    // The driver only gets time inside Run; it is declared after the dialog and so is destroyed
    // before it.
    Driver driver(steps);
    ASSERT_TRUE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    // The fields can still be read here because Run ends the loop but the dialog object lives on
    // until the test ends.
    EXPECT_EQ(dialog->WidthField().GetTextField()->GetText(), c.width);
    EXPECT_EQ(dialog->HeightField().GetTextField()->GetText(), c.height);
    EXPECT_EQ(dialog->ResolutionField().GetTextField()->GetText(), c.resolution);

    using namespace JPEGOptionKeys;
    const Point size = Item<Point>(record, kSize, typeQDPoint);
    EXPECT_EQ(size.h, c.pixelsWide);
    EXPECT_EQ(size.v, c.pixelsHigh);
    EXPECT_EQ(Item<SInt16>(record, kResolution, typeSInt16), c.resolutionShown);
    EXPECT_EQ(Item<SInt16>(record, kResolutionUnit, typeSInt16), c.resolutionUnit);
    EXPECT_EQ(Item<Boolean>(record, kFit, typeBoolean) != 0, c.fit);
    // No case touches the options dialog, so quality and format come from the choices SetUp put
    // back: setting 3 is written as 50.
    EXPECT_EQ(Item<SInt16>(record, kQuality, typeSInt16), 50);
    EXPECT_EQ(Item<OSType>(record, kFormat, typeEnumerated), kStandard);
    EXPECT_EQ(Item<SInt16>(record, kDepth, typeSInt16), 32);
    EXPECT_FALSE(record.HasKey(kCreator));
    EXPECT_TRUE(Alerts::shown.empty());
}

// Test names may hold only letters, digits and underscores, so "800 x 600 in pixels" becomes
// "800_x_600_in_pixels". Case names must still differ after this. The cast to UInt8 keeps isalnum
// defined for characters above 127.
INSTANTIATE_TEST_SUITE_P(Cases, SizeDialogTest, ::testing::ValuesIn(kSizes), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!isalnum(UInt8(ch))) ch = '_';
    return name;
});

// No loop runs here; the units are switched directly and the fields' inner steps read. 5 inches
// are 12.7 cm, and 12.7 x 128 = 1625.6 is cut to 1625. 72 per inch is 28.346 per cm, and times 16
// that is 453.5, cut to 453. The limits are whole numbers per centimetre: 72 / 2.54 = 28.3 gives
// 28, and 2400 / 2.54 = 944.9 gives 945.
TEST_F(JPEGDialogTest, TheUnitConversionsKeepTheSteps) {
    MAERecord record(nullptr, 0);
    auto dialog = Dialog(record);
    dialog->SetPaneValueByID('widU', 2);
    EXPECT_EQ(dialog->WidthField().GetDimension(), 1625);
    dialog->SetPaneValueByID('heiU', 3);
    EXPECT_EQ(dialog->HeightField().GetDimension(), 504);
    dialog->SetPaneValueByID('resU', 2);
    EXPECT_EQ(dialog->ResolutionField().GetDimension(), 453);
    EXPECT_EQ(dialog->ResolutionField().GetMinDimension(), 28 * 16);
    EXPECT_EQ(dialog->ResolutionField().GetMaxDimension(), 945 * 16);
}

// The limits are the texts expected in the alert's first and second parameters, in the unit the
// field shows.
struct RangeCase {
    PaneIDT field;
    const char* typed;
    const char* lowest;
    const char* highest;
};

TEST_F(JPEGDialogTest, AnOutOfRangeFieldShowsTheAlertAndKeepsTheDialog) {
    const RangeCase cases[] = {
        {'reso', "3000", "72.00", "2400.00"},
        {'widt', "0", "0.00", "255.00"},
        {'heig', "300", "0.00", "255.00"},
        {'reso', "10", "72.00", "2400.00"},
    };
    for (const RangeCase& c : cases) {
        // SetUp runs once for the whole loop, so each round clears the notes itself. The handled
        // alert is compared by address: a new alert placed where the last one was would otherwise
        // pass for answered and stay open.
        Alerts::shown.clear();
        Alerts::handled = nullptr;
        MAERecord record(nullptr, 0);
        auto dialog = Dialog(record);
        // With the proportions let go, typing the height leaves the width alone, so only the
        // height is out of range.
        if (c.field == 'heig') dialog->SetPaneValueByID('aspe', 0);
        // The first Return tries to confirm and raises the alert, which Alerts::Idle answers. The
        // driver waits for the dialog to be active again, then clicks the options button and
        // cancels with Escape, hence the false from Run.
        Driver driver(
            {Type(c.field, c.typed), Key(GDK_KEY_Return), Click('opti'), Key(GDK_KEY_Escape)});
        EXPECT_FALSE(dialog->Run()) << c.typed;
        EXPECT_FALSE(driver.timedOut);
        ASSERT_EQ(Alerts::shown.size(), 1u) << c.typed;
        EXPECT_EQ(Alerts::shown[0].first, c.lowest);
        EXPECT_EQ(Alerts::shown[0].second, c.highest);
        EXPECT_FALSE(record.HasKey(JPEGOptionKeys::kSize));
        // The options button did nothing while the field was out of range.
        EXPECT_TRUE(gSaves.empty());
    }
}

// Filled by the Look steps while the dialogs run and checked after they have ended. Each preview
// flag is set only if its own file exists and the other does not, so it also shows that the old
// preview went when the quality changed.
struct PreviewSeen {
    bool preview3 = false;
    bool preview5 = false;
    std::string caption;
    std::string captionWithout;
    SInt32 imageWidth = 0;
    bool decoded = false;
};

// The step holds references, so the dialog and seen must outlive the driver. The window it gets is
// the front one, here the options dialog, while the file names are asked of the size dialog.
Step Look(SJPEGDialog& dialog, PreviewSeen& seen, bool five) {
    return [&dialog, &seen, five](LWindow& window) {
        const bool exists3 = MFileSpec(dialog.PreviewFile(3)).Exists();
        const bool exists5 = MFileSpec(dialog.PreviewFile(5)).Exists();
        Str255 caption;
        window.FindPaneByID('size')->GetDescriptor(caption);
        if (!five) {
            seen.preview3 = exists3 && !exists5;
            seen.caption = Text(caption);
            SDimension32 image{};
            dynamic_cast<LView*>(window.FindPaneByID('prev'))->GetImageSize(image);
            seen.imageWidth = image.width;
        } else {
            seen.preview5 = exists5 && !exists3;
        }
    };
}

TEST_F(JPEGDialogTest, ThePreviewIsWrittenThroughTheSaveEventAndGoesWithTheDialog) {
    MAERecord record(nullptr, 0);
    PreviewSeen seen;
    FSSpec preview3{}, preview5{};
    {
        // The inner block ends the dialog's life before the files are checked for being gone;
        // their specs are copied out first because the dialog can no longer be asked then.
        auto dialog = Dialog(record);
        preview3 = dialog->PreviewFile(3);
        preview5 = dialog->PreviewFile(5);
        // One driver serves both dialogs, since each step goes to whichever window is in front:
        // the click opens the options, the first Return confirms them, and the second confirms the
        // size dialog.
        Driver driver({Click('opti'), Set('doPr', 1), Look(*dialog, seen, false), Set('qual', 5),
                       Set('Kjpo', 1), Look(*dialog, seen, true), Key(GDK_KEY_Return),
                       Key(GDK_KEY_Return)});
        EXPECT_TRUE(dialog->Run());
        EXPECT_FALSE(driver.timedOut);
        EXPECT_TRUE(MFileSpec(preview5).Exists()) << "the preview lives while the size dialog does";
    }
    EXPECT_TRUE(seen.preview3);
    EXPECT_TRUE(seen.preview5);
    // The size is in whole kilobytes, cut off: 10000 bytes would read "9 KB".
    EXPECT_EQ(seen.caption, "File size: " + std::to_string(gJPEGBytes.size() / 1024) + " KB");
    EXPECT_GT(seen.imageWidth, 0);
    // Only the first and the last save are pinned down; the number between is left open, since
    // 'qual' and 'Kjpo' are changed one after the other.
    ASSERT_GE(gSaves.size(), 2u);
    EXPECT_EQ(gSaves[0].name, "Card.jpg preview 3.jpg");
    EXPECT_EQ(gSaves[0].fileType, FourCC("JPEG"));
    EXPECT_EQ(gSaves[0].quality, 50);
    EXPECT_EQ(gSaves[0].document, FourCC("tdoc"));
    EXPECT_EQ(gSaves.back().name, "Card.jpg preview 5.jpg");
    EXPECT_EQ(gSaves.back().quality, 100);
    EXPECT_FALSE(MFileSpec(preview3).Exists());
    EXPECT_FALSE(MFileSpec(preview5).Exists());
    EXPECT_EQ(Item<SInt16>(record, JPEGOptionKeys::kQuality, typeSInt16), 100);
    EXPECT_EQ(Item<OSType>(record, JPEGOptionKeys::kFormat, typeEnumerated),
              JPEGOptionKeys::kOptimized);

    // The next dialog of the run opens with the options confirmed.
    MAERecord next(nullptr, 0);
    SInt32 optimized = 0, quality = 0;
    auto again = Dialog(next);
    // Escape leaves the options dialog without confirming and Return confirms the size dialog, so
    // the values in the new record come from the remembered choices alone.
    Driver driver({Click('opti'),
                   [&](LWindow& window) {
                       optimized = window.FindPaneByID('Kjpo')->GetValue();
                       quality = window.FindPaneByID('qual')->GetValue();
                   },
                   Key(GDK_KEY_Escape), Key(GDK_KEY_Return)});
    EXPECT_TRUE(again->Run());
    EXPECT_EQ(optimized, 1);
    EXPECT_EQ(quality, 5);
    EXPECT_EQ(Item<SInt16>(next, JPEGOptionKeys::kQuality, typeSInt16), 100);
    EXPECT_EQ(Item<OSType>(next, JPEGOptionKeys::kFormat, typeEnumerated),
              JPEGOptionKeys::kOptimized);
}

} // namespace
