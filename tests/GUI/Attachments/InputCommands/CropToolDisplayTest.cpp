// The crop tool in a project window on the virtual display, current on the canvas's mouse
// attachment: drags put into the toolkit as the X server sends them crop the selected site by
// one undoable step, a press outside it is the tool's and changes nothing, and a second press
// within the toolkit's double-click time and distance runs Remove Crop.

#include "GUI/Attachments/InputCommands/SMouseCommandAttachment.h"
#include "GUI/Attachments/Mouse/MouseTestSupport.h"
#include "GUI/Document/CanvasDragSupport.h"
#include "GUI/InputCommands/PointerToolTestSupport.h"
#include "GUI/InputCommands/SCropTool.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LWindow.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <vector>

using namespace PointerToolTest;

namespace {

Point ToPoint(APoint p) {
    return {p.y, p.x};
}

class CropToolOnDisplay : public PointerToolFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        PointerToolFixture::SetUp();
        OpenWith(sSign, Sites, 0, true);
        ASSERT_TRUE(DisplayTestSupport::WaitShown(mDoc->GetWindow()->GetMacWindow()));
        mPane->ZoomToFit();
        mPane->UpdatePort();
        new SMouseCommandAttachment(mPane, new SCropTool(mPane, 1241));
    }

    // A press at the local point, the mouse's moves from there and the release; the canvas
    // handles the press as its window hands it on.
    void Drag(Point from, std::vector<Point> moves) {
        Point port = from;
        mPane->LocalToPortPoint(port);
        DisplayTestSupport::SendButton(mPane->GetMacWindow(), port, 1, true, GdkModifierType(0));
        EventRecord event{};
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] {
            return WaitNextEvent(mDownMask, &event, 0, nullptr) && event.what == mouseDown;
        }));
        // The toolkit hands on a motion when the next one comes: the last is sent twice.
        if (moves.empty()) moves.push_back(from);
        moves.push_back(moves.back());
        CanvasTest::ScriptedDrag drag{mPane, moves, GdkModifierType(0)};
        g_timeout_add(30, &CanvasTest::ScriptedDrag::Step, &drag);
        SMouseDownEvent press{event, port, from, false};
        mPane->Click(press);
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] { return drag.released && !Button(); }));
        FlushEvents(everyEvent, 0);
    }
    APoint Pivot(int site) { return Local(Site(site)->Pivot()); }
    bool CanUndo() {
        Boolean enabled = false, usesMark = false;
        UInt16 mark = 0;
        Str255 name{};
        mPane->ProcessCommandStatus(cmd_Undo, enabled, usesMark, mark, name);
        return enabled != 0;
    }
};

TEST_F(CropToolOnDisplay, ADragCropsTheSelectedSiteToWhatItSpans) {
    Select(kA);
    const APoint pivot = Pivot(kA);
    const APoint corner = HandleAt(kA, kGrabBottomRight);
    const Point far = {SInt16(corner.y + 40), SInt16(corner.x + 40)};
    Drag(ToPoint(pivot), {ToPoint({SInt16(pivot.x + 10), SInt16(pivot.y + 10)}), far});
    ASSERT_TRUE(Site(kA)->HasCrop());
    // The left half and the top half cut away, within two pixels.
    const Unrectangle& crop = Site(kA)->GetCrop();
    const int slackH = 0x10000 / (corner.x - pivot.x) + 1;
    const int slackV = 0x10000 / (corner.y - pivot.y) + 1;
    EXPECT_LE(std::abs(crop.left - 0x8000), slackH);
    EXPECT_LE(std::abs(crop.top - 0x8000), slackV);
    EXPECT_LE(crop.right, slackH);
    EXPECT_LE(crop.bottom, slackV);
    ASSERT_TRUE(CanUndo());
    mPane->ProcessCommand(cmd_Undo);
    EXPECT_FALSE(Site(kA)->HasCrop());
}

TEST_F(CropToolOnDisplay, APressOffTheSelectedSiteIsTakenAndChangesNothing) {
    Select(kA);
    Drag(ToPoint(Pivot(kB)), {ToPoint(Pivot(kA))});
    EXPECT_FALSE(Site(kA)->HasCrop());
    EXPECT_FALSE(Site(kB)->HasCrop());
    // The pane did not select what was under the press.
    EXPECT_TRUE(Site(kA)->Current());
    EXPECT_FALSE(Site(kB)->Selected());
    EXPECT_FALSE(CanUndo());
}

TEST_F(CropToolOnDisplay, ASecondPressInTheDoubleClickTimeRunsRemoveCrop) {
    Select(kA);
    MouseTest::Target target;
    target.enabledCommands = {SCropTool::cmd_RemoveCrops};
    Drag(ToPoint(Pivot(kA)), {});
    EXPECT_TRUE(target.obeyed.empty());
    Drag(ToPoint(Pivot(kA)), {});
    EXPECT_EQ(target.obeyed, std::vector<CommandT>{SCropTool::cmd_RemoveCrops});
    EXPECT_FALSE(Site(kA)->HasCrop());
}

} // namespace
