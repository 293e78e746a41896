/*
 * Checks that an attachment on a pane answers a double click with a broadcast to its listeners and
 * a command to the target, and that it can be read from layout bytes. Synthetic clicks go through
 * LPane::Click, so the click counting is part of what is tested. The pane and the listener write
 * to one shared list, gHeard, which thus shows the order of events as well as their number. The
 * click state is global too, so both are reset before each test.
 */
#include "GUI/Attachments/Mouse/SDoubleClickAttachment.h"

#include "MouseTestSupport.h"
#include "Platform/Core/BigEndian.h"
#include "Platform/Events/Events.h"
#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LDataStream.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LView.h"
#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

enum : CommandT { cmd_OpenGraphic = 1234 };
enum : MessageT { msg_Picked = 5555 };

std::vector<std::string> gHeard;

// A pane that notes the clicks it gets itself.
class ClickPane : public LView {
public:
    // The pane is 100 by 100, visible and enabled, so the clicks at (10, 10) fall inside it.
    ClickPane() : LView(SPaneInfo{'Prev', 100, 100, true, true, {}, 0, 0, 0, 0}, SViewInfo{}) {}
    void ClickSelf(const SMouseDownEvent&) override { gHeard.push_back("click"); }
};

class Listener : public LListener {
public:
    // Notes whether a parameter came along, since the attachment has to broadcast without one.
    void ListenToMessage(MessageT message, void* param) override {
        gHeard.push_back(std::to_string(message) + (param ? " param" : " none"));
    }
};

// Clicks the pane at the same place within the double-click time.
void ClickTimes(LPane& pane, int times) {
    for (int i = 0; i < times; ++i) {
        SMouseDownEvent down{};
        down.macEvent.what = mouseDown;
        // Each click comes one tick after the one before, so the clicks form one row however
        // slowly the test runs.
        down.macEvent.when = UInt32(1000 + i);
        down.macEvent.where = {10, 10};
        down.wherePort = {10, 10};
        pane.Click(down);
    }
}

// The message and command set on the attachment, with what the list and the target must hold after
// the clicks. 0 switches off the message or the command independently of the other.
struct DoubleClickCase {
    const char* name;
    int clicks;
    MessageT message;
    CommandT command;
    std::vector<std::string> heard;
    std::vector<CommandT> sent;
};

class DoubleClick : public testing::TestWithParam<DoubleClickCase> {
protected:
    void SetUp() override {
        EventsReset();
        gHeard.clear();
    }
};

// Each click after the first in a row triggers again, so three clicks give two broadcasts and two
// commands. The broadcast comes before the pane's own handling of the same click, hence "click",
// "5555 none", "click".
TEST_P(DoubleClick, SendsItsMessageAndCommandOnlyForADoubleClick) {
    const DoubleClickCase& c = GetParam();
    MouseTest::Target target;
    {
        // Clicks elsewhere before start a new row.
        ClickPane other;
        ClickTimes(other, 1);
    }
    // Drops the click noted by the other pane, which is not part of the expected list.
    gHeard.clear();
    ClickPane pane;
    auto* attachment = new SDoubleClickAttachment(&pane, c.message, c.command);
    Listener listener;
    attachment->AddListener(&listener);
    ClickTimes(pane, c.clicks);
    EXPECT_EQ(gHeard, c.heard);
    EXPECT_EQ(target.obeyed, c.sent);
    for (void* param : target.params)
        EXPECT_EQ(param, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, DoubleClick,
    testing::Values(
        DoubleClickCase{
            "a single click only clicks", 1, msg_Picked, cmd_OpenGraphic, {"click"}, {}},
        DoubleClickCase{"a double click broadcasts and sends",
                        2,
                        msg_Picked,
                        cmd_OpenGraphic,
                        {"click", "5555 none", "click"},
                        {cmd_OpenGraphic}},
        DoubleClickCase{"a triple click does it again",
                        3,
                        msg_Picked,
                        cmd_OpenGraphic,
                        {"click", "5555 none", "click", "5555 none", "click"},
                        {cmd_OpenGraphic, cmd_OpenGraphic}},
        DoubleClickCase{
            "message 0 only sends", 2, 0, cmd_OpenGraphic, {"click", "click"}, {cmd_OpenGraphic}},
        DoubleClickCase{
            "command 0 only broadcasts", 2, msg_Picked, 0, {"click", "5555 none", "click"}, {}},
        DoubleClickCase{"neither does nothing more", 2, 0, 0, {"click", "click"}, {}}),
    DescribedCaseName());

TEST(DoubleClickLayout, FromALayoutItWatchesThePaneThatOwnsIt) {
    EventsReset();
    gHeard.clear();
    MouseTest::Target target;
    ClickPane pane;
    std::vector<UInt8> bytes;
    // The layout is 14 bytes, big-endian: the message it acts on (4), two flag bytes, the message
    // to broadcast (4) and the command (4).
    AppendBE32(bytes, UInt32(msg_Click));
    bytes.push_back(1); // execute host
    bytes.push_back(1); // the host owns it
    AppendBE32(bytes, UInt32(msg_Picked));
    AppendBE32(bytes, UInt32(cmd_OpenGraphic));
    LDataStream stream(bytes.data(), SInt32(bytes.size()));
    // The stream constructor attaches itself to the default attachable, so the pane must be set
    // before it runs. It is reset afterwards so that the second attachment does not find it.
    LAttachable::SetDefaultAttachable(&pane);
    auto* attachment = new SDoubleClickAttachment(&stream);
    LAttachable::SetDefaultAttachable(nullptr);
    EXPECT_EQ(attachment->GetPane(), &pane);
    EXPECT_EQ(attachment->GetDoubleClickMessage(), msg_Picked);
    EXPECT_EQ(attachment->GetCommand(), cmd_OpenGraphic);
    // A real double click shows that the values read from the bytes also work, not just that the
    // getters return them.
    ClickTimes(pane, 2);
    EXPECT_EQ(target.obeyed, std::vector<CommandT>{cmd_OpenGraphic});

    // Not owned by a pane, it watches none.
    bytes[5] = 0;
    LDataStream again(bytes.data(), SInt32(bytes.size()));
    SDoubleClickAttachment loose(&again);
    EXPECT_EQ(loose.GetPane(), nullptr);
}

} // namespace
