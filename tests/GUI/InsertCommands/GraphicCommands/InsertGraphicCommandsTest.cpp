// The Insert menu's graphics, shapes and double arcs on project documents: the site each
// command hands to its insertion action (kind, internal flags, placement, alignment, colours,
// category) and the redraw kind its undo records; fills and frames moved off the same shapes;
// the double arc's text height from the insert width (never below 0) and the group it ends
// with; dialogs cancelled inserting nothing; a missing help sequence failing its command.

#include "GUI/InsertCommands/GraphicCommands/FillCommands.h"
#include "GUI/InsertCommands/GraphicCommands/GraphicCommands.h"
#include "GUI/InsertCommands/GraphicCommands/SDoubleArcCommandAttachment.h"
#include "GUI/InsertCommands/MessageDialog/SMessageDialog.h"

#include "InsertCommandsTestSupport.h"

#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/FileCommands/VexMessageEdit/SVexMessageEdit.h"
#include "GUI/ObjectCommands/CustomizeDialog/CustomizeDialogClasses.h"
#include "GUI/Panes/ResourceGallery/SPreviewPane.h"

#include "Platform/Framework/Controls/LBevelButton.h"
#include "Platform/Framework/Controls/LRadioGroup.h"
#include "Platform/Framework/Controls/LStdButton.h"
#include "Platform/Framework/Controls/LStdCheckBox.h"
#include "Platform/Framework/Controls/LStdRadioButton.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LCaption.h"
#include "Platform/Framework/Panes/LDialogBox.h"
#include "Platform/Framework/Panes/LMultiPanelView.h"
#include "Platform/Framework/UControlRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ArrangeTest;
using namespace InsertTest;

constexpr CommandT cmd_Graphic = 3102;
constexpr CommandT cmd_Fill = 3103;
constexpr CommandT cmd_GraphicBorder = 3104;
constexpr CommandT cmd_GraphicBack = 3105;
constexpr CommandT cmd_FillBack = 3106;
constexpr CommandT cmd_HRect = 3107;
constexpr CommandT cmd_BasicShapes = 3108;
constexpr CommandT cmd_DoubleArc = 3109;

class InsertGraphicCommands : public ArrangeFixture {
protected:
    void SetUp() override {
        ArrangeFixture::SetUp();
        CustomizeTest::RegisterMessageDialogClasses();
    }

    // The project of the boxes with every command of the test installed.
    void Open(const std::vector<Box>& boxes, UInt16 width = 0, UInt16 height = 0) {
        Project(boxes, width, height);
        new Noted<SFillCommandAttachment>(&Pane(), cmd_Fill, log);
        new Noted<SFillBackCommandAttachment>(&Pane(), cmd_FillBack, log);
        new Noted<SHRectCommandAttachment>(&Pane(), cmd_HRect, log);
        new Noted<SDoubleArcCommandAttachment>(&Pane(), cmd_DoubleArc, log);
    }

    // A site of the kind at the end of the panel.
    void Add(UInt16 kind, APoint pivot, UInt16 side) {
        HORef<SSite> site =
            new SSite(kind, 0, pivot, side, side, 1, kind == kTextSite ? "Times" : nullptr);
        site->CalcBoundingRect(Model().Panel()->GetMapping(), nullptr);
        Sites().push_back(site);
    }

    // The centre of the current panel's map.
    APoint PanelCentre() {
        Rect source;
        Rotangle rotangle;
        Model().Panel()->GetRotangleMap(source, rotangle);
        return {SInt16((source.left + source.right) / 2), SInt16((source.top + source.bottom) / 2)};
    }

    std::vector<Handed> log;
};

TEST_F(InsertGraphicCommands, FillsAndFramesAreSquareAndMoveOffTheSameShapes) {
    struct Case {
        const char* name;
        std::vector<UInt16> there; // kinds of the sites at the new shape's placement
        bool atMoved;              // a shape where the moved placement stands too
        SInt16 offset;
    };
    const Case cases[] = {
        {"no shape there", {}, false, 0},
        {"one shape there", {kShapeSite}, false, 128},
        // The second is compared with the moved placement only.
        {"two shapes there", {kShapeSite, kShapeSite}, false, 128},
        {"one there and one where it moves", {kShapeSite}, true, 256},
        {"a text and a graphic there", {kTextSite, kGraphicSite}, false, 0},
    };
    for (CommandT command : {cmd_Fill, cmd_HRect}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (command == cmd_Fill ? ", fill" : ", frame"));
            Open({});
            const APoint insert = Pane().GetInsertPivot();
            const APoint size = Pane().GetInsertSize();
            const UInt16 side = UInt16(std::min(size.x, size.y));
            for (UInt16 kind : c.there)
                Add(kind, insert, side);
            if (c.atMoved) Add(kShapeSite, {SInt16(insert.x + 128), SInt16(insert.y + 128)}, side);
            const size_t before = Sites().size();
            log.clear();
            ASSERT_TRUE(Pane().ProcessCommand(command));
            ASSERT_EQ(log.size(), 1u);
            const Handed& h = log.front();
            EXPECT_EQ(h.kind, kShapeSite);
            EXPECT_EQ(h.flags, 0);
            EXPECT_EQ(h.pivot.x, insert.x + c.offset);
            EXPECT_EQ(h.pivot.y, insert.y + c.offset);
            EXPECT_EQ(h.length, side);
            EXPECT_EQ(h.breadth, side);
            EXPECT_EQ(h.redraw, SEditLayoutAction::kInvalidateAddedOrRemoved);
            if (command == cmd_HRect) {
                std::vector<UInt8> frame(kSiteColorCount, 0);
                frame[3] = 17;
                EXPECT_EQ(h.colors, frame);
                EXPECT_EQ(h.alignment, 0x54);
            }
            ASSERT_EQ(Sites().size(), before + 1);
            EXPECT_TRUE(Sites().back()->Selected());
            CloseAll();
        }
    }
}

// A fill background covers the panel at its layout size and centre, never moved, behind the
// other sites; its undo redraws the whole panel.
TEST_F(InsertGraphicCommands, AFillBackgroundCoversThePanelBehindTheOthers) {
    Open({Box{1}}, 1000, 600);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_FillBack));
    ASSERT_EQ(log.size(), 1u);
    const Handed& h = log.front();
    EXPECT_EQ(h.kind, kShapeSite);
    EXPECT_EQ(h.flags, kSiteBackground);
    EXPECT_EQ(h.length, 1000);
    EXPECT_EQ(h.breadth, 600);
    EXPECT_EQ(h.pivot.x, PanelCentre().x);
    EXPECT_EQ(h.pivot.y, PanelCentre().y);
    EXPECT_EQ(h.redraw, SEditLayoutAction::kInvalidateAll);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1})) << "the background goes first";
    EXPECT_EQ(UndoText(), "Undo Insert Fill Background");
    Undo();
    EXPECT_EQ(Order(), (std::vector<int>{1}));
    Redo();
    EXPECT_EQ(Sites().size(), 2u);
}

// The text's height is half the insert width less 32, never below 0 (a narrow view), and its
// pivot stands half that height lower; the list ends with the group, the counter-clockwise and
// the clockwise arc, the group selected and both arcs sub-selected, and undo takes all three.
TEST_F(InsertGraphicCommands, ADoubleArcIsAGroupOfTwoArcsOfTheText) {
    struct Case {
        UInt16 layoutWidth; // twice the insert width
        UInt16 height;
    };
    const Case cases[] = {{128, 0}, {400, 68}, {80, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layoutWidth / 2);
        Open({Box{1}}, c.layoutWidth, c.layoutWidth);
        ASSERT_EQ(Pane().GetInsertSize().x, c.layoutWidth / 2);
        const APoint insert = Pane().GetInsertPivot();
        std::optional<Placement> given;
        EndDialog<SMessageDialog> end(
            [&](SMessageDialog& dialog) {
                given = dialog.GetWorkingSite()->GetPlacement();
                dialog.LoadText(nullptr);
                dialog.InsertText("Round", 5);
            },
            SMessageDialog::msg_MessageOK);
        ASSERT_TRUE(Pane().ProcessCommand(cmd_DoubleArc));
        ASSERT_TRUE(given.has_value());
        EXPECT_EQ(given->breadth, c.height);
        EXPECT_EQ(given->pivot.x, insert.x);
        EXPECT_EQ(given->pivot.y, insert.y + c.height / 2);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log.front().kind, kTextSite);

        ASSERT_EQ(Sites().size(), 4u);
        auto at = std::next(Sites().begin());
        const SSite& group = **at++;
        const SSite& widdershins = **at++;
        const SSite& clockwise = **at;
        EXPECT_EQ(group.SiteType(), kGroupSite);
        EXPECT_EQ(group.GroupCount(), 2);
        EXPECT_TRUE(group.Selected());
        EXPECT_EQ(&*Model().SelectedSite(), &group);
        EXPECT_TRUE(widdershins.HasPlacementType(WiddershinsArc));
        EXPECT_TRUE(clockwise.HasPlacementType(ClockwiseArc));
        for (const SSite* arc : {&widdershins, &clockwise}) {
            EXPECT_EQ(arc->SiteType(), kTextSite);
            EXPECT_TRUE(arc->SubSelected());
            EXPECT_FALSE(arc->Selected());
            EXPECT_FALSE(arc->Current());
            EXPECT_EQ(std::string(*arc->MiscMessage()), "Round");
        }
        EXPECT_EQ(UndoText(), "Undo Insert Double Arc");
        Undo();
        EXPECT_EQ(Order(), (std::vector<int>{1}));
        Redo();
        EXPECT_EQ(Sites().size(), 4u);
        log.clear();
        CloseAll();
    }
}

// Cancel in the message dialog inserts nothing and posts nothing; the project's custom colour
// class stays at -99 all the same.
TEST_F(InsertGraphicCommands, ADoubleArcCancelledInsertsNothing) {
    Open({});
    Model().CustomClass() = 3;
    EndDialog<SMessageDialog> end(nullptr, msg_Cancel);
    ASSERT_TRUE(Pane().ProcessCommand(cmd_DoubleArc));
    EXPECT_TRUE(end.Ran());
    EXPECT_TRUE(Sites().empty());
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(Model().CustomClass(), -99);
}

} // namespace
