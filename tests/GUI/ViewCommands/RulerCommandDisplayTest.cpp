// The Rulers command in a project window on the virtual display: hiding the rulers moves the
// canvas into their corner and enlarges it by the corner's size less the shared border, showing
// them gives the room back, the check mark follows, and a canvas zoomed to fit stays so.

#include "GUI/ViewCommands/SRulerCommandAttachment.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"

#include "Platform/Windows/DisplayTestSupport.h"

namespace {

using namespace ArrangeTest;

constexpr CommandT cmd_ToggleRulers = 3032;
constexpr UInt16 kCheck = 0x12;

class RulerCommand : public ArrangeFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        ArrangeFixture::SetUp();
    }

    // The project's window shown on the display, with the command.
    void Show() {
        Project({{1}}, 0, 0, true);
        mWindow = mDoc->GetWindow();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(mWindow->GetMacWindow()));
        new SRulerCommandAttachment(mWindow, cmd_ToggleRulers);
    }
    // The pane's frame in port coordinates.
    Rect Frame(PaneIDT id) {
        LPane* pane = mWindow->FindPaneByID(id);
        EXPECT_NE(pane, nullptr);
        Rect frame{};
        if (pane != nullptr) pane->CalcPortFrameRect(frame);
        return frame;
    }
    std::vector<bool> RulersVisible() {
        std::vector<bool> visible;
        for (PaneIDT id :
             {SRulerCommandAttachment::pane_RulerSet, SRulerCommandAttachment::pane_HRuler,
              SRulerCommandAttachment::pane_VRuler, SRulerCommandAttachment::pane_Rules})
            visible.push_back(mWindow->FindPaneByID(id)->IsVisible());
        return visible;
    }
    Status Toggle() {
        Pane().ProcessCommand(cmd_ToggleRulers);
        return StatusOf(cmd_ToggleRulers);
    }

    LWindow* mWindow = nullptr;
};

const std::vector<bool> kShown = {true, true, true, true};
const std::vector<bool> kHidden = {false, false, false, false};

TEST_F(RulerCommand, HidingGivesTheirRoomToTheCanvasAndShowingTakesItBack) {
    ASSERT_NO_FATAL_FAILURE(Show());
    Pane().ZoomToFit();
    const Rect canvas = Frame(SRulerCommandAttachment::pane_Document);
    const Rect corner = Frame(SRulerCommandAttachment::pane_RulerSet);
    const SInt16 dw = SInt16(corner.right - corner.left - 1);
    const SInt16 dh = SInt16(corner.bottom - corner.top - 1);
    const MRect fitted = Pane().GetZoomRect();
    EXPECT_EQ(StatusOf(cmd_ToggleRulers), (Status{true, kCheck}));
    EXPECT_EQ(RulersVisible(), kShown);

    EXPECT_EQ(Toggle(), (Status{true, 0}));
    EXPECT_EQ(RulersVisible(), kHidden);
    const Rect grown = Frame(SRulerCommandAttachment::pane_Document);
    EXPECT_EQ(grown.left, canvas.left - dw);
    EXPECT_EQ(grown.top, canvas.top - dh);
    EXPECT_EQ(grown.right, canvas.right);
    EXPECT_EQ(grown.bottom, canvas.bottom);
    EXPECT_TRUE(Pane().IsZoomedToFit());
    EXPECT_NE(Pane().GetZoomRect(), fitted) << "fitted anew to the larger canvas";

    EXPECT_EQ(Toggle(), (Status{true, kCheck}));
    EXPECT_EQ(RulersVisible(), kShown);
    EXPECT_EQ(MRect(Frame(SRulerCommandAttachment::pane_Document)), canvas);
    EXPECT_TRUE(Pane().IsZoomedToFit());
    EXPECT_EQ(Pane().GetZoomRect(), fitted);
}

TEST_F(RulerCommand, ACanvasNotZoomedToFitKeepsItsZoom) {
    ASSERT_NO_FATAL_FAILURE(Show());
    const int side = Pane().CalcZoom100Size();
    Pane().SetZoomRect(Rect{SInt16(-side), SInt16(-side), SInt16(side), SInt16(side)});
    ASSERT_FALSE(Pane().IsZoomedToFit());
    const MRect zoom = Pane().GetZoomRect();
    Toggle();
    EXPECT_EQ(Pane().GetZoomRect(), zoom);
    EXPECT_FALSE(Pane().IsZoomedToFit());
}

} // namespace
