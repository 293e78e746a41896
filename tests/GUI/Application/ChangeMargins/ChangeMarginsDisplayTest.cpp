// The change-margins dialog on the virtual display, built from the application's layout and
// driven through its fields and buttons: OK and Revert follow the changes and the fields'
// validity, Revert puts the margins back, and the units caption follows the units of new
// documents. The print panel preview draws through the printing device with its value.

#include "GUI/Application/ChangeMargins/SChangeMarginsDialog.h"
#include "GUI/Application/ChangeMargins/SPrintPanelPreviewAttachment.h"

#include "GUI/Attachments/Previews/Thumbnails/PreviewTestSupport.h"
#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"
#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "GUI/Application/UnitsRegistry/StUnitsRegistry.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Controls/LEditText.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/UControlRegistry.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/DisplayTestSupport.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace DialogSteps;

constexpr ResIDT kLayout = 10226;
// Turns a dimension into inches: kLeft, 128 / 256, is the "0.50" that the left field shows.
constexpr UInt16 kStepsPerInch = 256;
// Half an inch, a quarter, three quarters and one inch, in layout units.
constexpr UInt16 kLeft = 128, kTop = 64, kRight = 192, kBottom = 256;

// The units of new documents as the model keeps them, for the caption.
SUnitsRegistry::Units gUnits = 0;

class ChangeMarginsTest : public ApplicationDialogDisplayTest {
protected:
    void SetUp() override {
        ApplicationDialogDisplayTest::SetUp();
        // A fatal failure in the base class returns only from the base SetUp, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        // Reading and writing the units goes to gUnits for the length of a test, and each test
        // starts from 0.
        SUnitsRegistry::InstallUnitsValue([] { return gUnits; },
                                          [](SUnitsRegistry::Units units) { gUnits = units; });
        gUnits = 0;
    }
    void TearDown() override {
        // Takes the accessors out again before the base class tears down, so that later tests do
        // not reach gUnits through them.
        SUnitsRegistry::InstallUnitsValue(nullptr, nullptr);
        ApplicationDialogDisplayTest::TearDown();
    }

    // Builds a new dialog with the same four start margins for each call, so no test sees what
    // another typed.
    std::unique_ptr<SChangeMarginsDialog> Dialog() {
        // A Pascal string: the leading 6 is the length of "##0.00", which shows two decimals.
        static const unsigned char kFormat[] = {6, '#', '#', '0', '.', '0', '0'};
        return std::make_unique<SChangeMarginsDialog>(kLayout, &mApp, kFormat, kStepsPerInch, kLeft,
                                                      kTop, kRight, kBottom);
    }

    static bool Enabled(const SChangeMarginsDialog& dialog, PaneIDT id) {
        LPane* pane = dialog.FindPaneByID(id);
        return pane != nullptr && pane->IsEnabled();
    }

    LApplication mApp;
};

// What a step saw: whether OK and Revert were enabled then, and the top field valid.
struct Buttons {
    bool ok, revert, topValid;
};

// A step that notes the buttons' state and whether the top field was valid.
Step Note(SChangeMarginsDialog*& dialog, std::vector<Buttons>& seen) {
    // The lambda runs later, inside Run, and refers to the caller's pointer and vector. Both must
    // stay alive until then.
    return [&dialog, &seen](LWindow&) {
        // The IDs are four-character constants, so the trailing spaces in 'ok  ' belong to the ID.
        seen.push_back({dialog->FindPaneByID('ok  ')->IsEnabled() != 0,
                        dialog->FindPaneByID('rvrt')->IsEnabled() != 0,
                        dialog->Field(SChangeMarginsDialog::kTop).IsValid()});
    };
}

TEST_F(ChangeMarginsTest, OKAndRevertFollowTheChangesAndRevertPutsTheMarginsBack) {
    auto dialog = Dialog();
    // Note binds to a pointer variable, which the unique_ptr cannot supply itself. Ownership stays
    // with dialog.
    SChangeMarginsDialog* shown = dialog.get();
    EXPECT_EQ(dialog->Field(SChangeMarginsDialog::kLeft).GetTextField()->GetText(), "0.50");
    std::vector<Buttons> seen;
    // The steps are queued before Run and carried out while it is running. The five notes fall at
    // the start, after 1.25 in the left field, after the bad text in the top one, after Revert,
    // and after the right margin is changed.
    Driver driver({Note(shown, seen), Type('left', "1.25"), Note(shown, seen), Type('top ', "1..2"),
                   Note(shown, seen), Click('rvrt'), Note(shown, seen), Type('rght', "2"),
                   Note(shown, seen), Click('ok  ')});
    ASSERT_TRUE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    // Stops the test if a step was missed, since the checks below index seen directly.
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_FALSE(seen[0].ok) << "at the start";
    EXPECT_FALSE(seen[0].revert) << "at the start";
    EXPECT_TRUE(seen[1].ok) << "after a change";
    EXPECT_TRUE(seen[1].revert) << "after a change";
    // One field is still valid while another holds text that is no number.
    EXPECT_FALSE(seen[2].topValid);
    // The left field still holds a valid 1.25, and that is enough to keep OK enabled beside the
    // bad top field.
    EXPECT_TRUE(seen[2].ok);
    EXPECT_TRUE(seen[2].revert);
    EXPECT_FALSE(seen[3].ok) << "after Revert";
    EXPECT_FALSE(seen[3].revert) << "after Revert";
    EXPECT_TRUE(seen[4].ok);

    // Revert put the margins back before the right one changed.
    EXPECT_EQ(dialog->Field(SChangeMarginsDialog::kLeft).GetDimension(), kLeft);
    EXPECT_EQ(dialog->Field(SChangeMarginsDialog::kTop).GetDimension(), kTop);
    // The typed 2 is in inches, so the dimension is 2 * 256 = 512. The other three are back at
    // their start values, including the left one that had been 1.25.
    EXPECT_EQ(dialog->Field(SChangeMarginsDialog::kRight).GetDimension(), 2 * kStepsPerInch);
    EXPECT_EQ(dialog->Field(SChangeMarginsDialog::kBottom).GetDimension(), kBottom);
}

TEST_F(ChangeMarginsTest, EachMarginsLittleArrowsStepItsField) {
    auto dialog = Dialog();
    std::vector<SInt32> before;
    std::vector<Buttons> seen;
    SChangeMarginsDialog* shown = dialog.get();
    std::vector<Step> steps;
    for (PaneIDT spinner : {'lspn', 'tspn', 'rspn', 'bspn'}) {
        // The spinner ID is copied, because the loop variable is gone by the time the step runs;
        // before is shared by reference and outlives the driver.
        steps.push_back([spinner, &before](LWindow& window) {
            LPane* arrows = window.FindPaneByID(spinner);
            // A failure here leaves only this step, not the test. The count of before, checked
            // after Run, shows whether a step stopped early.
            ASSERT_NE(arrows, nullptr) << spinner;
            before.push_back(arrows->GetValue());
            // Raises the arrows' value by one as a step upwards would, and the field has to
            // follow.
            arrows->SetValue(arrows->GetValue() + 1);
        });
    }
    steps.push_back(Note(shown, seen));
    steps.push_back(Click('ok  '));
    Driver driver(steps);
    ASSERT_TRUE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    ASSERT_EQ(before.size(), 4u);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].ok);
    EXPECT_TRUE(seen[0].revert);
    // The order must match the numbering of Margin, as the loop casts its index to that type. Only
    // growth is checked, not the size of a step.
    const UInt16 starts[] = {kLeft, kTop, kRight, kBottom};
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(dialog->Field(SChangeMarginsDialog::Margin(i)).GetDimension(), starts[i]) << i;
}

TEST_F(ChangeMarginsTest, AnUnparseableFieldReportsItsStartValue) {
    auto dialog = Dialog();
    Driver driver({Type('left', "1"), Type('top ', "1..2"), Click('ok  ')});
    ASSERT_TRUE(dialog->Run());
    EXPECT_FALSE(driver.timedOut);
    // True although the top field is not valid: the answer does not require each field to parse.
    EXPECT_TRUE(dialog->FieldsAreValid());
    EXPECT_FALSE(dialog->Field(SChangeMarginsDialog::kTop).IsValid());
    // "1..2" does not parse, so the field reports the 64 it was built with. The left field's "1"
    // does, and gives 256.
    EXPECT_EQ(dialog->Field(SChangeMarginsDialog::kTop).GetDimension(), kTop);
    EXPECT_EQ(dialog->Field(SChangeMarginsDialog::kLeft).GetDimension(), kStepsPerInch);
}

TEST_F(ChangeMarginsTest, CancelAndTheCloseBoxAnswerFalse) {
    // Two ways out, the Escape key and the close command sent to the window. Each comes after an
    // edit, so a pending change must not turn the answer into true.
    for (const Step& end : {Key(GDK_KEY_Escape), Step([](LWindow& window) {
                                window.ProcessCommand(cmd_Close, nullptr);
                            })}) {
        // Each way out needs its own dialog, since Run has ended the one before.
        auto dialog = Dialog();
        Driver driver({Type('left', "1"), end});
        EXPECT_FALSE(dialog->Run());
        EXPECT_FALSE(driver.timedOut);
    }
}

TEST_F(ChangeMarginsTest, TheUnitsCaptionFollowsTheUnitsOfNewDocuments) {
    for (SUnitsRegistry::Units units : {0u, 1u}) {
        // Named so that it lasts until the end of the pass, and placed before the dialog is built,
        // because the caption is read without running the dialog.
        const StUnitsRegistry inForce(units);
        auto dialog = Dialog();
        Str255 expected;
        // Text 4 belongs to units 0 and text 5 to units 1.
        GetIndString(expected, SChangeMarginsDialog::kUnitsTexts, units == 1 ? 5 : 4);
        Str255 text;
        dialog->FindPaneByID('capt')->GetDescriptor(text);
        // Byte 0 of a Str255 is its length and the text starts at byte 1, so both sides are
        // converted before they are compared.
        EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]),
                  std::string(reinterpret_cast<char*>(expected + 1), expected[0]))
            << units;
        // If the text could not be found, two empty strings would compare equal; this keeps that
        // from passing.
        EXPECT_NE(expected[0], 0);
    }
}

TEST(PrintPanelPreview, DrawsThroughThePrintingDeviceWithItsValue) {
    PreviewTest::WithRecordingSession session;
    // The pane is 102 wide and 52 high. One pixel of frame on each side leaves 11 to 111 across
    // and 11 to 61 down.
    PreviewTest::PreviewPort port{130, 80, {10, 10, 62, 112}};
    // At 512 by 256 the panel is twice as wide as high, the same shape as the 100 by 50 area, so
    // it fills it completely.
    HORef<SPanel> panel = ExportTest::FilledPanel(512, 256, 0);
    UInt16 mask = SPanelPreviewAttachment::sUseMask;
    SInt16 margin = 0;
    new SPrintPanelPreviewAttachment(600, &port.Pane(), panel, nullptr, mask, margin);
    port.Draw();
    const auto& devices = session.Library().printingDevices;
    // Exactly one device for one drawing; the checks below rely on its being there.
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].value, 600);
    // The panel's drawn area: the 100 by 50 inside the frame.
    EXPECT_EQ(devices[0].bounds.left, 11);
    EXPECT_EQ(devices[0].bounds.top, 11);
    EXPECT_EQ(devices[0].bounds.right, 111);
    EXPECT_EQ(devices[0].bounds.bottom, 61);
    // A pixel close to the middle of the area, to show that the drawing reached the port and not
    // only the recording.
    EXPECT_EQ(port.Pixel(60, 36), 0xFF0000u);
}

} // namespace
