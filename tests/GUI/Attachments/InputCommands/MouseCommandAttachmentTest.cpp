// The canvas's mouse attachment: clicks and cursor requests go to the current tool, whose answer
// decides whether the pane handles them too; without a tool the pane handles both.

#include "GUI/Attachments/InputCommands/SMouseCommandAttachment.h"
#include "GUI/Document/CanvasTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace CanvasTest;

namespace {

// A tool that notes what reached it and answers as told.
class NotingTool : public SMouseTool {
public:
    // The log is held by reference, so every tool made from one vector writes to the same list,
    // and that vector has to outlive any call to the tool.
    NotingTool(std::vector<std::string>& log, bool answer) : mLog(log), mAnswer(answer) {}
    // True leaves the event to the pane as well; false ends it with the tool.
    bool DoAdjustCursor(const EventRecord&) override {
        mLog.push_back("cursor");
        return mAnswer;
    }
    bool DoClick(SMouseDownEvent&) override {
        mLog.push_back("click");
        return mAnswer;
    }

private:
    std::vector<std::string>& mLog;
    bool mAnswer;
};

class MouseCommandAttachment : public CanvasFixture {};

TEST_F(MouseCommandAttachment, TheCurrentToolsAnswerDecidesWhetherThePaneHandlesTheEvent) {
    SQuilloryPane& pane = MakeCanvas(sSign);
    std::vector<std::string> log;
    auto* mouse = new SMouseCommandAttachment(&pane, new NotingTool(log, false));
    EXPECT_EQ(mouse->GetOwnerHost(), static_cast<LAttachable*>(&pane));
    // Zeroed events are enough, since the noting tool never reads what it is handed.
    SMouseDownEvent click{};
    EventRecord cursor{};
    struct Case {
        const char* name;
        HORef<SMouseTool> tool;
        MessageT message;
        void* param;
        // The key press row pairs a tool answering false with true here: had the tool been asked,
        // the result would be false.
        bool paneHandles;
        std::vector<std::string> reached;
    } cases[] = {
        {"a click the tool handles",
         new NotingTool(log, false),
         msg_Click,
         &click,
         false,
         {"click"}},
        {"a click the tool leaves", new NotingTool(log, true), msg_Click, &click, true, {"click"}},
        {"a cursor the tool sets",
         new NotingTool(log, false),
         msg_AdjustCursor,
         &cursor,
         false,
         {"cursor"}},
        {"a cursor the tool leaves",
         new NotingTool(log, true),
         msg_AdjustCursor,
         &cursor,
         true,
         {"cursor"}},
        {"another message", new NotingTool(log, false), msg_KeyPress, &cursor, true, {}},
        {"no tool", nullptr, msg_Click, &click, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one log; without this the second click would find {"click", "click"}.
        log.clear();
        mouse->SetMouseTool(c.tool);
        // Both sides are cast to plain pointers, so the row without a tool compares null with
        // null.
        EXPECT_EQ(static_cast<SMouseTool*>(mouse->GetMouseTool()),
                  static_cast<SMouseTool*>(c.tool));
        EXPECT_EQ(bool(pane.ExecuteAttachments(c.message, c.param)), c.paneHandles);
        // An empty list proves that the tool was not called, which the returned value alone cannot
        // show.
        EXPECT_EQ(log, c.reached);
    }
}

} // namespace
