// The date-and-time dialog on the virtual display, from the application's layout: a double
// click on a format, OK and Return accept with the selected format, the arrow keys choose
// another; Cancel, Escape and the close box refuse.

#include "GUI/InsertCommands/Dialogs/SDateTimeDialog.h"

#include "GUI/FileCommands/JPEGDialog/DialogSteps.h"
#include "GUI/Utility/ApplicationDialogDisplayTest.h"

#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/Controls/LListBox.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Text/DateTimeUtils.h"
#include "Support/CaseNames.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace DialogSteps;

// 2 January 2027, 08:05:09, local.
constexpr UInt32 kNow = 3881721909u;

// Clicks on the list's row (from 1), one after the other at once.
Step ClickRow(TableIndexT row, int clicks) {
    return [row, clicks](LWindow& window) {
        auto* list = dynamic_cast<LListBox*>(window.FindPaneByID(SDateTimeDialog::pane_FormatList));
        ASSERT_NE(list, nullptr);
        Rect frame;
        list->CalcPortFrameRect(frame);
        const SInt16 v =
            SInt16(frame.top + (SInt32(row) - 1) * list->GetRowHeight() + list->GetRowHeight() / 2);
        const Point at{v, SInt16(frame.left + 20)};
        for (int click = 0; click < clicks; ++click) {
            DisplayTestSupport::SendButton(window.GetMacWindow(), at, 1, true);
            DisplayTestSupport::SendButton(window.GetMacWindow(), at, 1, false);
        }
    };
}

struct RunCase {
    const char* name;
    std::vector<Step> steps;
    bool accepted;
    TableIndexT row; // the selected row after an accepted run
};

const RunCase kRuns[] = {
    {"a double click accepts its format", {ClickRow(3, 2)}, true, 3},
    {"OK accepts the first format", {Click('ok  ')}, true, 1},
    {"Return accepts the format the arrows chose",
     {ClickRow(1, 1), Key(GDK_KEY_Down), Key(GDK_KEY_Return)},
     true,
     2},
    {"Cancel refuses", {Click('Cncl')}, false, 0},
    {"Escape refuses", {Key(GDK_KEY_Escape)}, false, 0},
};

class DateTimeDialogRun : public ApplicationDialogDisplayTest,
                          public ::testing::WithParamInterface<RunCase> {
protected:
    void SetUp() override {
        ApplicationDialogDisplayTest::SetUp();
        TRegistrar<LListBox>::Register();
        SetDateTimeForTesting(kNow);
    }
    void TearDown() override {
        SetDateTimeForTesting(0);
        ApplicationDialogDisplayTest::TearDown();
    }
    LApplication mApp;
};

TEST_P(DateTimeDialogRun, RunAnswersWhetherAFormatWasAccepted) {
    const RunCase& c = GetParam();
    Driver driver(c.steps);
    SDateTimeDialog dialog(&mApp);
    ASSERT_NE(dialog.GetDialog(), nullptr);
    EXPECT_TRUE(dialog.GetDialog()->IsVisible());
    EXPECT_EQ(bool(dialog.Run()), c.accepted);
    EXPECT_FALSE(driver.timedOut);
    if (!c.accepted) return;
    Handle text = dialog.GetText();
    EXPECT_EQ(std::string(*text, size_t(GetHandleSize(text))),
              SDateTimeDialog::FormatText(c.row - 1, kNow));
    DisposeHandle(text);
}

INSTANTIATE_TEST_SUITE_P(DateTimeDialog, DateTimeDialogRun, ::testing::ValuesIn(kRuns),
                         DescribedCaseName());

} // namespace
