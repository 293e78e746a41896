// The magnify tool on the canvas of a project window, headless: its cursor by Alt (the old
// Option key), and a click making the clicked point the view's centre before the zoom command
// runs, also at the largest zoom, where zooming in changes nothing.

#include "PointerToolTestSupport.h"

#include "GUI/Attachments/Mouse/MouseTestSupport.h"
#include "GUI/InputCommands/SMagnifyTool.h"
#include "GUI/ViewCommands/ZoomCommands.h"

#include "Platform/Cursors/Cursors.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace PointerToolTest;

namespace {

constexpr CommandT cmd_ZoomIn = 3011;
constexpr CommandT cmd_ZoomOut = 3012;

class MagnifyTool : public PointerToolFixture {
protected:
    void SetUp() override {
        PointerToolFixture::SetUp();
        OpenWith(sSign, Sites);
        mMagnify = std::make_unique<SMagnifyTool>(mPane, cmd_ZoomIn, cmd_ZoomOut);
    }
    void TearDown() override {
        mMagnify.reset();
        PointerToolFixture::TearDown();
    }
    // The view centre a click at the local point asks for: from the document's top left.
    APoint CentreOf(APoint local) {
        return {SInt16(local.x - mPane->GetDocRect().left),
                SInt16(local.y - mPane->GetDocRect().top)};
    }
    std::unique_ptr<SMagnifyTool> mMagnify;
};

TEST_F(MagnifyTool, TheCursorFollowsAlt) {
    const struct {
        EventModifiers modifiers;
        SInt16 cursor;
    } cases[] = {
        {0, SMagnifyTool::curs_ZoomInTool},
        {optionKey, SMagnifyTool::curs_ZoomOutTool},
        {EventModifiers(optionKey | shiftKey), SMagnifyTool::curs_ZoomOutTool},
        {cmdKey, SMagnifyTool::curs_ZoomInTool},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modifiers);
        InitCursor();
        EventRecord event = Press(Local({0, 0}), c.modifiers).macEvent;
        event.what = nullEvent;
        EXPECT_FALSE(mMagnify->DoAdjustCursor(event));
        CursHandle expected = GetCursor(c.cursor);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(std::memcmp(&QDCurrentCursor(), *expected, sizeof(Cursor)), 0);
    }
}

TEST_F(MagnifyTool, AClickCentresTheViewOnItBeforeTheZoomRuns) {
    // Zoomed in far enough that the view can be centred anywhere near the middle.
    mPane->ZoomToScale(4, 1);
    MouseTest::Target target;
    std::vector<APoint> centres;
    target.onCommand = [&](CommandT) { centres.push_back(mPane->GetViewCenter()); };
    const APoint at = Local({300, -200});
    for (EventModifiers modifiers : {EventModifiers(0), EventModifiers(optionKey)}) {
        SMouseDownEvent press = Press(at, modifiers);
        EXPECT_FALSE(mMagnify->DoClick(press));
    }
    EXPECT_EQ(target.obeyed, (std::vector<CommandT>{cmd_ZoomIn, cmd_ZoomOut}));
    ASSERT_EQ(centres.size(), 2u);
    for (const APoint& centre : centres) {
        EXPECT_EQ(centre.x, CentreOf(at).x);
        EXPECT_EQ(centre.y, CentreOf(at).y);
    }
}

TEST_F(MagnifyTool, AtTheLargestZoomAClickStillCentresTheView) {
    new SZoomInCommandAttachment(mPane, cmd_ZoomIn);
    LCommander::SwitchTarget(mPane);
    MRect zoom = mPane->GetZoomRect();
    for (int i = 0; i < 40; ++i) {
        mPane->ProcessCommand(cmd_ZoomIn, nullptr);
        if (mPane->GetZoomRect() == zoom) break;
        zoom = mPane->GetZoomRect();
    }
    ASSERT_EQ(mPane->GetZoomRect(), zoom);
    const APoint at = Local({-400, 300});
    SMouseDownEvent press = Press(at, 0);
    EXPECT_FALSE(mMagnify->DoClick(press));
    EXPECT_EQ(mPane->GetZoomRect(), zoom);
    EXPECT_EQ(mPane->GetViewCenter().x, CentreOf(at).x);
    EXPECT_EQ(mPane->GetViewCenter().y, CentreOf(at).y);
}

} // namespace
