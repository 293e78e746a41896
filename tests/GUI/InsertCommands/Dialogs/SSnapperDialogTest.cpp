// The snapping dialog window without a display: sizes the program gives it snap to whole steps
// above its minimum size, a half step rounding down, a size below the minimum snapping up; its
// top left stays; steps of 0 pass sizes through.

#include "GUI/InsertCommands/Dialogs/SSnapperDialog.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Resources/ResourceFork.h"
#include "Platform/Windows/Windows.h"
#include "Support/CaseNames.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One size asked for and the size expected back. A horizontal step applies to the width and a
// vertical one to the height, and each pair is listed in that order.
struct SnapCase {
    const char* name;
    SInt16 hStep, vStep;
    SInt16 width, height;
    SInt16 snappedWidth, snappedHeight;
};

// Found by GoogleTest through the argument's namespace, so a failure shows the case's name instead
// of the raw bytes of the struct.
void PrintTo(const SnapCase& c, std::ostream* os) {
    *os << c.name;
}

// Layout 6000: at least 300 by 200, at (60, 60).
class SnapperDialog : public ::testing::TestWithParam<SnapCase> {
protected:
    void SetUp() override {
        EventsReset();
        WindowsReset();
        TRegistrar<SSnapperDialog>::Register();
        const std::string bytes = TestFiles::ReadFile(BM_INSERT_DIALOG_LAYOUTS);
        OSErr err = noErr;
        ASSERT_NE(MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1, nullptr,
                                         &err),
                  -1)
            << err;
        // The layout's window is created through the class table, so the cast gives null if its
        // class was registered as something else.
        mDialog.reset(dynamic_cast<SSnapperDialog*>(LWindow::CreateWindow(6000, &mApp)));
        ASSERT_NE(mDialog, nullptr) << "'SDlg' builds the snapping dialog";
    }
    void TearDown() override {
        // The dialog is destroyed before the resources, the class table and the window state that
        // it was built on.
        mDialog.reset();
        MacResources::CloseAll();
        URegistrar::DisposeClassTable();
        WindowsReset();
    }

    // Declared before mDialog so that it is destroyed after it: the dialog has this commander as
    // its superior.
    LCommander mApp{nullptr};
    std::unique_ptr<SSnapperDialog> mDialog;
};

TEST_P(SnapperDialog, TheSizeSnapsToWholeStepsAboveTheMinimum) {
    const SnapCase& c = GetParam();
    EXPECT_EQ(mDialog->GetHorizontalIncrement(), 0) << "no steps until they are set";
    EXPECT_EQ(mDialog->GetVerticalIncrement(), 0);
    mDialog->SetIncrements(c.hStep, c.vStep);
    EXPECT_EQ(mDialog->GetHorizontalIncrement(), c.hStep);
    EXPECT_EQ(mDialog->GetVerticalIncrement(), c.vStep);
    // Rect lists top, left, bottom, right, so the height is added to 80 and the width to 70. A
    // request for 369 by 293 becomes {80, 70, 373, 439}. The corner differs from the layout's (60,
    // 60), so the checks below also show that the window moved to where it was asked.
    const Rect asked = {80, 70, SInt16(80 + c.height), SInt16(70 + c.width)};
    mDialog->DoSetBounds(asked);
    Rect now;
    mDialog->GetGlobalBounds(now);
    EXPECT_EQ(now.left, 70) << "the top left never moves";
    EXPECT_EQ(now.top, 80);
    EXPECT_EQ(now.right - now.left, c.snappedWidth);
    EXPECT_EQ(now.bottom - now.top, c.snappedHeight);
    // The panes follow the window's size.
    SDimension16 frame;
    // The frame size is kept apart from the window's bounds, so a snapped window whose panes kept
    // the requested size would fail here.
    mDialog->GetFrameSize(frame);
    EXPECT_EQ(frame.width, c.snappedWidth);
    EXPECT_EQ(frame.height, c.snappedHeight);
}

// The steps count from the minimum, not from 0. A width of 504 is 204 above 300, exactly 1.5 steps
// of 136, and goes down to 300 + 136 = 436; 505 goes up to 300 + 272 = 572. Each direction is
// decided by its own step: with 136 and 0, a width of 400 is 100 above the minimum, more than the
// half step of 68, and becomes 436, while the height of 255 stays.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SnapperDialog,
    ::testing::Values(SnapCase{"TheMinimumStays", 136, 184, 300, 200, 300, 200},
                      SnapCase{"LessThanHalfAStepDown", 136, 184, 367, 291, 300, 200},
                      SnapCase{"ExactlyHalfAStepRoundsDown", 136, 184, 368, 292, 300, 200},
                      SnapCase{"MoreThanHalfAStepUp", 136, 184, 369, 293, 436, 384},
                      SnapCase{"AWholeStep", 136, 184, 436, 384, 436, 384},
                      SnapCase{"HalfTheSecondStepRoundsDown", 136, 184, 504, 476, 436, 384},
                      SnapCase{"PastHalfTheSecondStep", 136, 184, 505, 477, 572, 568},
                      SnapCase{"BelowTheMinimumSnapsUp", 136, 184, 250, 150, 300, 200},
                      SnapCase{"FarBelowTheMinimumStaysAtIt", 136, 184, 100, 10, 300, 200},
                      SnapCase{"StepsOfZeroPassSizesThrough", 0, 0, 333, 255, 333, 255},
                      SnapCase{"NegativeStepsPassSizesThrough", -5, -1, 333, 255, 333, 255},
                      SnapCase{"OnlyTheWidthSnaps", 136, 0, 400, 255, 436, 255}),
    DescribedCaseName());

} // namespace
