#include "Platform/Framework/Application/StDialogHandler.h"

#include "AppTestSupport.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/LBroadcaster.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PanesTestSupport.h"

#include <vector>

namespace {

using namespace AppTestSupport;

// A button as far as the dialog box needs one: pressed, it broadcasts its message.
class MessageButton : public LPane, public LBroadcaster {
public:
    MessageButton(PaneIDT id, MessageT message) : mMessage(message) {
        SetPaneID(id);
        Show();
        Enable();
    }
    void SimulateHotSpotClick(SInt16) override { BroadcastMessage(mMessage, nullptr); }

private:
    MessageT mMessage;
};

class CountingRepeater : public LPeriodical {
public:
    void SpendTime(const EventRecord&) override { ++count; }
    int count = 0;
};

class DialogHandlerTest : public AppTest {};

TEST_F(DialogHandlerTest, EachStepAnswersTheMessageOfItsEvent) {
    LApplication app;
    const Rect bounds = {100, 100, 200, 300};
    auto* dialog = new LDialogBox(nullptr, bounds,
                                  reinterpret_cast<const UInt8*>("\x01"
                                                                 "D"),
                                  movableDBoxProc, windAttr_Modal | windAttr_CloseBox);
    auto* ok = new MessageButton('ok  ', msg_OK);
    auto* cancel = new MessageButton('cncl', msg_Cancel);
    ok->PutInside(dialog);
    cancel->PutInside(dialog);
    dialog->SetDefaultButton('ok  ');
    dialog->SetCancelButton('cncl');
    CountingRepeater repeater;
    repeater.StartRepeating();
    {
        StDialogHandler handler(dialog, &app);
        ok->AddListener(&handler);
        cancel->AddListener(&handler);
        dialog->Show();
        EXPECT_TRUE(dialog->IsOnDuty());

        EventsInject(KeyEvent('\r'));
        EventsInject(KeyEvent('x'));
        EventsInject(KeyEvent(0x1B));
        std::vector<MessageT> messages;
        for (int i = 0; i < 4; ++i)
            messages.push_back(handler.DoDialog());
        // One message a step: Return, a plain key, Escape, then no event (the update of
        // the window that was shown comes first, so count steps, not kinds).
        EXPECT_EQ(messages[0] == msg_Nothing ? messages[1] : messages[0], msg_OK);
        EXPECT_NE(std::find(messages.begin(), messages.end(), MessageT(msg_Cancel)),
                  messages.end());
        EXPECT_GE(repeater.count, 4);
        // The dialog window is still there: the handler keeps it until it goes.
        EXPECT_EQ(handler.GetDialog(), dialog);

        // The close box answers cmd_Close, and leaves the window to the handler.
        handler.SetMessage(msg_Nothing); // as each step starts
        dialog->ProcessCommand(cmd_Close, nullptr);
        EXPECT_EQ(handler.GetMessage(), cmd_Close);
        EXPECT_EQ(handler.GetDialog(), dialog);

        // Menu commands are off while the dialog is up.
        Boolean enabled = true, usesMark = false;
        UInt16 mark = 0;
        Str255 name;
        dialog->ProcessCommandStatus(cmd_Quit, enabled, usesMark, mark, name);
        EXPECT_FALSE(enabled);
    }
    EXPECT_EQ(LCommander::GetTarget(), &app);
    EXPECT_EQ(LEventDispatcher::GetCurrentEventDispatcher(), &app);
}

} // namespace

namespace {

using PanesTest::gRecord;
using PanesTest::TestPane;

EventRecord ClickAt(SInt16 h, SInt16 v) {
    EventRecord e{};
    e.what = mouseDown;
    e.where = {v, h};
    e.modifiers = btnState;
    return e;
}

// While a dialog is up, a click in a window behind it reaches none of its panes.
TEST_F(DialogHandlerTest, ClicksBehindTheDialogAreRefused) {
    gRecord = {};
    LApplication app;
    const Rect behindBounds = {50, 50, 250, 450};
    auto* behind = new LWindow(&app, behindBounds,
                               reinterpret_cast<const UInt8*>("\x01"
                                                              "W"),
                               documentProc, windAttr_Regular | windAttr_Enabled);
    SPaneInfo info{};
    info.paneID = 'pane';
    info.width = 400;
    info.height = 200;
    info.visible = true;
    info.enabled = true;
    auto* pane = new TestPane(info);
    pane->PutInside(behind);
    behind->Show();
    // Without a dialog the click gets through.
    app.DispatchEvent(ClickAt(300, 220));
    ASSERT_EQ(gRecord.events.size(), 1u);

    gRecord.events.clear();
    const Rect bounds = {100, 100, 160, 200};
    auto* dialog = new LDialogBox(nullptr, bounds,
                                  reinterpret_cast<const UInt8*>("\x01"
                                                                 "D"),
                                  movableDBoxProc, windAttr_Modal);
    {
        StDialogHandler handler(dialog, &app);
        dialog->Show();
        EventsInject(ClickAt(300, 220));
        for (int i = 0; i < 3; ++i)
            handler.DoDialog();
        EXPECT_TRUE(gRecord.events.empty());
    }
    delete behind;
    EXPECT_EQ(gRecord.alive, 0);
}

} // namespace
