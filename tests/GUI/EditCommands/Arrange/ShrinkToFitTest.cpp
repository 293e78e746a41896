// Shrink to Fit with the drawing library's own texts and graphics, headless: a text fits its
// frame to its letters and a graphic to its picture as each does by itself, a group to the
// bounds its members had; Undo gives the frames back and the project counts as changed.

#include "GUI/EditCommands/Arrange/SizeCommands.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/Sites/ReferencePanel.h"

#include "TrueTypeGlue/TableGlyphCache.h"

#include <algorithm>
#include <tuple>

namespace {

using namespace ArrangeTest;
using namespace reference_panel;

constexpr CommandT cmd_ShrinkToFit = 3212;

using Frame = std::tuple<int, int, int, int>;

Frame FrameOf(const Placement& p) {
    return {p.pivot.x, p.pivot.y, p.length, p.breadth};
}

class ShrinkToFit : public ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        // The library's own structures draw and measure texts and graphics here.
        for (UInt16 kind : {kTextSite, kGraphicSite})
            SVexStruct::InstallMaker(kind, nullptr);
        mLibrary = std::make_unique<PanelLibrary>(mCache);
    }
    void TearDown() override {
        CloseAll();
        mLibrary.reset();
        ArrangeFixture::TearDown();
    }

    std::vector<Frame> Frames() {
        std::vector<Frame> frames;
        for (const HORef<SSite>& site : Sites())
            frames.push_back(FrameOf(site->GetPlacement()));
        return frames;
    }

    TrueTypeTest::TableGlyphCache mCache;
    std::unique_ptr<PanelLibrary> mLibrary;
};

TEST_F(ShrinkToFit, FitsATextAGraphicAndAGroupToWhatTheyShow) {
    SQuilloryDoc& doc = Project({});
    new SShrinkToFitCommandAttachment(doc.GetPane(), cmd_ShrinkToFit);
    std::unique_ptr<SPanel> reference(NewReferencePanel(Rect{0, 0, 400, 300}));
    // The text, the clip-art graphic, the group and its two shapes.
    for (int place : {0, 1, 4, 5, 6})
        Sites().push_back(*std::next(reference->begin(), place));
    Pane().ZoomToFit();
    Pane().ClearAllSelections();
    Pane().SetSelection(Sites().front());
    for (int place : {1, 2})
        (*std::next(Sites().begin(), place))->SetSelected();
    for (int place : {3, 4})
        (*std::next(Sites().begin(), place))->SetSubSelected();
    Pane().OnSelectionChanged();

    // Each site fitted by itself, the group to its members' bounds before they fit.
    SSite text(**Sites().begin(), false);
    text.FitFrameToText(nullptr);
    SSite graphic(**std::next(Sites().begin()), false);
    graphic.FitFrameToGraphic();
    Rect members{0, 0, 0, 0};
    for (int place : {3, 4}) {
        Rect bounds{0, 0, 0, 0};
        (*std::next(Sites().begin(), place))->GetBounds(bounds, nullptr);
        members = place == 3
                      ? bounds
                      : Rect{std::min(members.top, bounds.top), std::min(members.left, bounds.left),
                             std::max(members.bottom, bounds.bottom),
                             std::max(members.right, bounds.right)};
    }
    const std::vector<Frame> before = Frames();
    std::vector<Frame> after = before;
    after[0] = FrameOf(text.GetPlacement());
    after[1] = FrameOf(graphic.GetPlacement());
    after[2] = {(members.left + members.right) / 2, (members.top + members.bottom) / 2,
                members.right - members.left, members.bottom - members.top};
    ASSERT_NE(after[0], before[0]) << "the text has room to spare";
    ASSERT_NE(after[1], before[1]) << "the graphic has other proportions than its frame";
    ASSERT_NE(after[2], before[2]) << "the group is larger than its members";

    Model().SetChangesMade(0);
    ASSERT_TRUE(Enabled(cmd_ShrinkToFit));
    Pane().ProcessCommand(cmd_ShrinkToFit);
    EXPECT_EQ(Frames(), after);
    EXPECT_EQ(Model().ChangesMade(), 1);
    Undo();
    EXPECT_EQ(Frames(), before);
    EXPECT_EQ(Model().ChangesMade(), 0);
    Redo();
    EXPECT_EQ(Frames(), after);
}

} // namespace
