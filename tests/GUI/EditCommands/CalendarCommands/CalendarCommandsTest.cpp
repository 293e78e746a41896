// The calendar's commands on project documents, headless: which of the date select items and
// Change Calendar Date a monthly calendar, a yearly one and a project that is no calendar
// offer; the date numbers selected through the selection's property; the warning before a
// calendar changed by hand is laid out again; and the new date undone and redone with the
// panels it laid out.

#include "GUI/EditCommands/CalendarCommands/SChangeCalendarDateCommandAttachment.h"
#include "GUI/EditCommands/CalendarCommands/SSelectCalendarCommandAttachment.h"
#include "GUI/EditCommands/CalendarDate/SCalendarDateDialog.h"

#include "GUI/EditCommands/Selection/SelectionTestSupport.h"
#include "GUI/Sites/CalendarTestSupport.h"
#include "GUI/Sites/ModelTypes.h"

#include "Platform/Events/NestedLoops.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/UControlRegistry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace SelectionTest;
using Month = SQuilloryModel::Month;

// Builds calendars of a fixed date, attaches the calendar commands to their documents and checks
// what these offer, select and lay out. Calendar makes and expands the model and passes it on to
// Commands, which opens the document. The date dialog runs inside ProcessCommand, so an AnswerDate
// made beforehand has to fill it in and end it from within its loop. Layouts are compared as
// Facts, taken before and after a change.
enum : CommandT {
    cmd_SelectAllDateGraphics = 1225,
    cmd_SelectAllDateNumbers = 1226,
    cmd_SelectAllDateTexts = 1227,
    cmd_ChangeCalendarDate = 1235,
};
// The flags from Offered follow this order, and so do the expected lists in the tests.
constexpr CommandT kCommands[] = {cmd_SelectAllDateGraphics, cmd_SelectAllDateNumbers,
                                  cmd_SelectAllDateTexts, cmd_ChangeCalendarDate};

// Ends the running calendar date dialog once, as its controls would: sets the month (0
// January) and the year and sends OK, or sends Cancel.
class AnswerDate : public LPeriodical {
public:
    // Repeating starts at once, so the object has to be made before the command that opens the
    // dialog, and to live until that command returns.
    AnswerDate(Month month, SInt32 year, bool ok = true) : mMonth(month), mYear(year), mOK(ok) {
        StartRepeating();
    }
    // Looks for the dialog from the current target up through its super commanders. While none is
    // found a call does nothing, so the calls before the dialog opens do no harm.
    void SpendTime(const EventRecord&) override {
        for (LCommander* c = LCommander::GetTarget(); c; c = c->GetSuperCommander()) {
            auto* handler = dynamic_cast<SCalendarDateDialog*>(c);
            if (handler == nullptr) continue;
            // Each call that finds the dialog raises the count, and just the first one answers. A
            // count of 1 therefore also means that the dialog was not met again after its answer.
            if (mShown++ > 0) return;
            // The month popup counts its items from 1 and Month counts from 0, so February, 1, is
            // item 2.
            handler->GetDialog()
                ->FindPaneByID(SCalendarDateDialog::pane_Month)
                ->SetValue(SInt32(mMonth) + 1);
            handler->GetDialog()->FindPaneByID(SCalendarDateDialog::pane_Year)->SetValue(mYear);
            // The month and the year are set before Cancel too, so a cancelled run shows that the
            // values entered are dropped.
            handler->ListenToMessage(mOK ? SCalendarDateDialog::msg_CalendarDateOK : msg_Cancel,
                                     nullptr);
            return;
        }
    }
    int Shown() const { return mShown; }

private:
    Month mMonth;
    SInt32 mYear;
    bool mOK;
    int mShown = 0;
};

class CalendarCommands : public SelectionFixture {
protected:
    void SetUp() override {
        SelectionFixture::SetUp();
        // The framework makes the panes of a layout through their registered classes, so these
        // have to be known before a test opens the dialog.
        UControlRegistry::RegisterClasses();
        TRegistrar<LDialogBox>::Register();
        TRegistrar<LCaption>::Register();
        TRegistrar<LStdButton>::Register();
        CalendarModules::GiveCalendarNames();
    }

    // A calendar of September 2005 laid out from a monthly or a yearly module.
    SQuilloryDoc& Calendar(bool yearly) {
        HORef<SQuilloryModel> model =
            new SQuilloryModel(sCalendar.GetPanelType(0, 0), "Times", &sCalendar, 0);
        // The date has to be in the model before the module is expanded, as the days are laid out
        // for it.
        model->SetYear(2005);
        model->SetMonth(SQuilloryModel::September);
        if (yearly)
            CalendarModules::AddYearlyModule(*model->Panel());
        else
            CalendarModules::AddMonthlyModule(*model->Panel());
        // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(model->ExpandCalendarModule());
        return Commands(model);
    }
    SQuilloryDoc& Commands(const HORef<SQuilloryModel>& model) {
        mDoc = new SQuilloryDoc(&mApp, model, false, false);
        // The three select commands share one attachment class and differ in the mark of the sites
        // they look for.
        for (const auto& [command, mark] : {std::pair{cmd_SelectAllDateGraphics, kSiteDateGraphic},
                                            {cmd_SelectAllDateNumbers, kSiteDateNumber},
                                            {cmd_SelectAllDateTexts, kSiteDateText}})
            new SSelectCalendarCommandAttachment(mDoc, command, mark);
        new SChangeCalendarDateCommandAttachment(mDoc->GetPane(), cmd_ChangeCalendarDate);
        // Starts with nothing selected, so that sites found selected later were selected by a
        // command.
        Pane().ClearAllSelections();
        return *mDoc;
    }
    std::vector<bool> Offered() {
        std::vector<bool> offered;
        for (CommandT command : kCommands)
            offered.push_back(Enabled(command));
        return offered;
    }
    std::vector<CalendarModules::SiteFacts> Facts() {
        return CalendarModules::Facts(*Model().Panel());
    }
};

TEST_F(CalendarCommands, AMonthlyCalendarOffersEveryDateItemAYearlyOneOnlyTheNumbers) {
    Calendar(false);
    EXPECT_EQ(Offered(), (std::vector<bool>{true, true, true, true})) << "monthly";
    CloseAll();
    Calendar(true);
    EXPECT_TRUE(Model().IsYearlyCalendar());
    EXPECT_EQ(Offered(), (std::vector<bool>{false, true, false, true})) << "yearly";
    CloseAll();
    // The site carries the date number mark, yet no command is offered: the mark alone does not
    // make a project a calendar.
    WithSites({{1, kTextSite, "Times", 0, false, kSiteDateNumber}});
    EXPECT_EQ(Offered(), (std::vector<bool>{false, false, false, false})) << "a sign";
}

TEST_F(CalendarCommands, SelectAllDateNumbersSelectsEveryDayNumberOfTheMonth) {
    Calendar(false);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_SelectAllDateNumbers));
    // The mark on each selected site shows that nothing else was taken, and the count of 30 that
    // no day was left out.
    size_t selected = 0;
    for (const HORef<SSite>& site : Sites()) {
        if (!site->Selected()) continue;
        ++selected;
        EXPECT_TRUE(site->HasInternalStatus(kSiteDateNumber));
    }
    EXPECT_EQ(selected, 30u) << "the days of September";
}

TEST_F(CalendarCommands, ANewDateIsUndoneAndRedoneWithThePanelsItLaidOut) {
    Calendar(false);
    const auto september = Facts();
    {
        // The block ends this answer with its dialog, so that it is gone when the cancelling one
        // is made below.
        AnswerDate answer(SQuilloryModel::February, 2008);
        ASSERT_TRUE(Pane().ProcessCommand(cmd_ChangeCalendarDate));
        EXPECT_EQ(answer.Shown(), 1);
    }
    EXPECT_EQ(Model().GetMonth(), SQuilloryModel::February);
    EXPECT_EQ(Model().GetYear(), 2008);
    const auto february = Facts();
    // If both months had the same layout, the comparisons after Undo and Redo would prove nothing.
    EXPECT_NE(february, september);
    EXPECT_EQ(UndoText(), "Undo Change Calendar Date");
    Undo();
    EXPECT_EQ(Model().GetMonth(), SQuilloryModel::September);
    EXPECT_EQ(Model().GetYear(), 2005);
    EXPECT_EQ(Facts(), september);
    Redo();
    EXPECT_EQ(Model().GetMonth(), SQuilloryModel::February);
    EXPECT_EQ(Model().GetYear(), 2008);
    EXPECT_EQ(Facts(), february);

    // Cancel changes nothing and posts nothing.
    Undo();
    AnswerDate cancel(SQuilloryModel::March, 2010, false);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_ChangeCalendarDate));
    EXPECT_EQ(Model().GetMonth(), SQuilloryModel::September);
    // A newly posted step would have discarded the undone one.
    EXPECT_TRUE(Enabled(cmd_Redo)) << "the redo still waits";
}

TEST_F(CalendarCommands, ACalendarChangedByHandWarnsAndGoesOnOnlyWithTheFirstItem) {
    for (const DialogItemIndex item : {DialogItemIndex(2), DialogItemIndex(1)}) {
        SCOPED_TRACE(item);
        Calendar(false);
        // Sets the mark of a change by hand directly, without editing a site.
        Model().SetCalendarDirty(true);
        DocumentTest::AlertAnswers alerts(item);
        AnswerDate answer(SQuilloryModel::February, 2008);
        {
            StNestedLoopTicker ticker;
            ASSERT_TRUE(Pane().ProcessCommand(cmd_ChangeCalendarDate));
        }
        EXPECT_EQ(alerts.Shown().size(), 1u);
        // The answer is waiting in both rounds. Its count stays 0 after item 2, so the date dialog
        // never opened, and item 1 let it open once.
        EXPECT_EQ(answer.Shown(), item == 1 ? 1 : 0);
        EXPECT_EQ(Model().GetMonth(),
                  item == 1 ? SQuilloryModel::February : SQuilloryModel::September);
        CloseAll();
    }
}

} // namespace
