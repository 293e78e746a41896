// The creation tools in a project window on the virtual display, chosen by their commands and
// driven by presses and drags synthesised as the X server sends them: where a click, a drag and
// a Shift-drag put the new site of each tool; the text, graphics and shapes dialogs cancelled
// and confirmed; the background tool's fills moved clear of each other; a read-only project
// taking no site; the tools' cursors and check marks; the rectangle, triangle and ellipse tools'
// shapes taken from the basic-shapes container without a dialog, and that container missing.

#include "GUI/Document/CanvasDragSupport.h"
#include "GUI/Document/CanvasTestSupport.h"
#include "GUI/EditCommands/Arrange/ArrangeTestSupport.h"
#include "GUI/FileCommands/PreviewTable/SGraphicPreviewTable.h"
#include "GUI/GraphicsTable/CatalogueNodes.h"
#include "GUI/GraphicsTable/GraphicCatalogue/CollectionFixture.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/InputCommands/SBackgroundTool.h"
#include "GUI/InputCommands/SFixedGraphicTool.h"
#include "GUI/InputCommands/SGraphicTool.h"
#include "GUI/InputCommands/SMouseToolCommandAttachment.h"
#include "GUI/InputCommands/SMouseToolHolder.h"
#include "GUI/InputCommands/SPointerTool.h"
#include "GUI/InputCommands/SShapeTool.h"
#include "GUI/InputCommands/STextTool.h"
#include "GUI/InsertCommands/Dialogs/SSnapperDialog.h"
#include "GUI/InsertCommands/GraphicCommands/InsertCommandsTestSupport.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseShapesDialog.h"
#include "GUI/InsertCommands/GraphicsDialogs/SGraphicsDialog.h"
#include "GUI/InsertCommands/MessageDialog/SMessageDialog.h"
#include "GUI/ObjectCommands/CustomizeDialog/CustomizeDialogClasses.h"
#include "GUI/Panes/Buttons/SStdButton.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"
#include "GUI/Printing/SPrintout.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/Panes/PaneClasses.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace ArrangeTest;
using namespace InsertTest;
namespace fs = std::filesystem;

constexpr CommandT cmd_PointerTool = 2301;
constexpr CommandT cmd_TextTool = 2302;
constexpr CommandT cmd_GraphicTool = 2305;
constexpr CommandT cmd_ShapeTool = 2306;
constexpr CommandT cmd_BackgroundTool = 2307;
constexpr SInt16 cmd_Message = 3101;
constexpr SInt16 cmd_Graphic = 3102;
constexpr SInt16 cmd_Fill = 3103;
constexpr SInt16 cmd_BasicShapes = 3108;
constexpr UInt16 kCheckMark = 18;
// Layout units a pixel of the fitted canvas may round to.
constexpr int kUnitsOfAPixel = 3;

using CatalogueNodes::NameOf;
using CatalogueNodes::Position;

// The graphics dialog's thumbnail of the rose chosen.
void ChooseRose(SGraphicsDialog& dialog) {
    SCategoryListBox* list = dialog.GetGraphicsList();
    ASSERT_TRUE(list->SelectItem(Position(list->GetCategory(), "Flowers")));
    dialog.OnGraphicChanged();
    SGraphicPreviewTable* table = dialog.GetThumbnails();
    ASSERT_TRUE(table->SelectItem(Position(table->GetCategory(), "Rose")));
    dialog.OnDialogMessage(SGraphicsDialog::msg_GraphicSelected);
}

// The working site a graphics dialog was given.
struct WorkingSite : SBrowseGraphicsDialog {
    static HORef<SSite> Of(SBrowseGraphicsDialog& dialog) { return dialog.*(&WorkingSite::mSite); }
};

std::string MessageOf(const SSite& site) {
    Handle message = site.MiscMessage();
    return message != nullptr ? std::string(*message, std::strlen(*message)) : std::string();
}

Point Offset(Point p, int dh, int dv) {
    return {SInt16(p.v + dv), SInt16(p.h + dh)};
}

class CreationToolsOnDisplay : public ArrangeFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        ArrangeFixture::SetUp();
        PaneClasses::RegisterClasses();
        CustomizeTest::RegisterMessageDialogClasses();
        TRegistrar<SStdButton>::Register();
        TRegistrar<SCategoryListBox>::Register();
        TRegistrar<SPrintout>::Register();
        TRegistrar<SSnapperDialog>::Register();
        TRegistrar<SGraphicPreviewTable>::Register();
        const fs::path folder = CollectionFixture::Build(Work() / "Collection");
        if (mBasicShapes)
            CollectionFixture::WriteContainer(folder / "Basic Shapes.gfx", *mBasicShapes);
        mRegistry.emplace(
            new SBMFolderGraphicCollection(true, CollectionFixture::Spec(folder), true));

        Project({}, 1000, 600, true);
        ASSERT_TRUE(DisplayTestSupport::WaitShown(mDoc->GetWindow()->GetMacWindow()));
        Pane().ZoomToFit();
        Pane().UpdatePort();
        LCommander::SwitchTarget(&Pane());
        mPointer = new SPointerTool(&Pane());
        mMouse.emplace(mPointer);
        new SMouseToolCommandAttachment(&Pane(), cmd_PointerTool, &*mMouse, mPointer);
        mText = new STextTool(&Pane(), cmd_Message);
        mGraphic = new SGraphicTool(&Pane(), cmd_Graphic);
        mShape = new SShapeTool(&Pane(), cmd_BasicShapes);
        mBackground = new SBackgroundTool(&Pane(), cmd_Fill);
        for (const auto& [command, tool] : Tools())
            new SMouseToolCommandAttachment(&Pane(), command, &*mMouse, tool);
    }
    void TearDown() override {
        CloseAll();
        mRegistry.reset();
        SBrowseGraphicsDialog::sGraphicCatMap.clear();
        SBrowseCategoriesDialog::m_pGraphicCollectionLast = nullptr;
        ArrangeFixture::TearDown();
    }

    std::vector<std::pair<CommandT, HORef<SMouseTool>>> Tools() {
        return {{cmd_TextTool, mText},
                {cmd_GraphicTool, mGraphic},
                {cmd_ShapeTool, mShape},
                {cmd_BackgroundTool, mBackground}};
    }
    SMouseTool* Current() { return mMouse->GetMouseTool(); }
    void Choose(CommandT tool) { ASSERT_TRUE(Pane().ProcessCommand(tool)); }

    // A press at the local point, the moves of the mouse from there and the release, all with
    // the modifiers held; the press goes to the current tool as the canvas hands it on.
    void Drag(Point from, std::vector<Point> moves, GdkModifierType state = GdkModifierType(0)) {
        Point port = from;
        Pane().LocalToPortPoint(port);
        DisplayTestSupport::SendButton(Pane().GetMacWindow(), port, 1, true, state);
        EventRecord event{};
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] {
            return WaitNextEvent(mDownMask, &event, 0, nullptr) && event.what == mouseDown;
        }));
        // The toolkit hands on a motion when the next one comes: the last is sent twice.
        if (moves.empty()) moves.push_back(from);
        moves.push_back(moves.back());
        CanvasTest::ScriptedDrag drag{&Pane(), moves, state};
        g_timeout_add(30, &CanvasTest::ScriptedDrag::Step, &drag);
        SMouseDownEvent press{event, port, from, false};
        Current()->DoClick(press);
        ASSERT_TRUE(DisplayTestSupport::PumpUntil([&] { return drag.released && !Button(); }));
        FlushEvents(everyEvent, 0);
    }
    void Click(Point at) { Drag(at, {}); }

    // A point of the canvas inside the fitted panel, off its centre.
    Point Start() {
        const APoint local = CanvasTest::ToLocal(Pane(), {-200, -100});
        return {local.y, local.x};
    }
    APoint Layout(Point local) { return CanvasTest::ToLayout(Pane(), {local.h, local.v}); }

    // The shapes of the collection's basic-shapes container; none leaves the container out.
    std::optional<std::vector<std::string>> mBasicShapes =
        std::vector<std::string>{"Square", "Star"};
    std::optional<SGraphicRegistry> mRegistry;
    // What the canvas's mouse attachment is: the holder of the current tool.
    std::optional<SMouseToolHolder> mMouse;
    HORef<SMouseTool> mPointer{nullptr}, mText{nullptr}, mGraphic{nullptr}, mShape{nullptr},
        mBackground{nullptr};
};

void ExpectNear(const APoint& actual, const APoint& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kUnitsOfAPixel) << what;
    EXPECT_NEAR(actual.y, expected.y, kUnitsOfAPixel) << what;
}

// Every creation tool takes its new site's place from the rubber band: a click centres the
// canvas's insert size on the point, a drag gives the rectangle's centre and size, and with
// Shift the rectangle is a square as large as the drag's longer side.
TEST_F(CreationToolsOnDisplay, EachToolPlacesItsSiteByTheRubberBand) {
    const Point start = Start();
    struct Case {
        const char* name;
        int dh, dv; // the drag's end from the start, in pixels; 0, 0 is a click
        GdkModifierType state;
        int spanH, spanV; // the rectangle spanned, in pixels from the start
    };
    const Case cases[] = {
        {"a click", 0, 0, GdkModifierType(0), 0, 0},
        {"a drag down and right", 60, 30, GdkModifierType(0), 60, 30},
        {"a Shift-drag up and left", -40, -70, GDK_SHIFT_MASK, -70, -70},
    };
    // Each tool's dialog confirmed; the site inserted is measured, then undone.
    for (const auto& [command, tool] : Tools()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(command) + " " + c.name);
            EndDialog<SMessageDialog> text([&](SMessageDialog& d) { d.InsertText("Place", 5); },
                                           SMessageDialog::msg_MessageOK);
            EndDialog<SGraphicsDialog> graphics(ChooseRose, SGraphicsDialog::msg_InsertGraphic);
            EndDialog<SBrowseShapesDialog> shapes(nullptr,
                                                  SBrowseGraphicsDialog::msg_BrowseGraphicsOK);
            Choose(command);
            const Point end = Offset(start, c.dh, c.dv);
            Drag(start,
                 c.dh == 0 && c.dv == 0
                     ? std::vector<Point>{}
                     : std::vector<Point>{Offset(start, c.dh / 2, c.dv / 2), end},
                 c.state);
            ASSERT_EQ(Sites().size(), 1u);
            const Placement given = Sites().back()->GetPlacement();
            Undo();
            const Point corner = Offset(start, c.spanH, c.spanV);
            APoint pivot = Layout(start), size = Pane().GetInsertSize();
            if (c.spanH != 0) {
                const APoint a = Layout(start), b = Layout(corner);
                pivot = {SInt16((a.x + b.x) / 2), SInt16((a.y + b.y) / 2)};
                size = {SInt16(std::abs(b.x - a.x)), SInt16(std::abs(b.y - a.y))};
            }
            ExpectNear(given.pivot, pivot, "pivot");
            ExpectNear({SInt16(given.length), SInt16(given.breadth)}, size, "size");
            EXPECT_TRUE(Sites().empty());
        }
    }
}

TEST_F(CreationToolsOnDisplay, TheTextDialogCancelledInsertsNothingAndReturnsToThePointer) {
    Choose(cmd_TextTool);
    EndDialog<SMessageDialog> end(nullptr, msg_Cancel);
    Click(Start());
    EXPECT_TRUE(end.Ran());
    EXPECT_TRUE(Sites().empty());
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(Current(), static_cast<SMouseTool*>(mPointer));
}

// The new site takes the look of the dialog's copy; it is selected, and one Undo removes it.
TEST_F(CreationToolsOnDisplay, TheTextDialogConfirmedInsertsTheCopysLook) {
    constexpr UInt16 kFiveSurfaces = 100;
    Choose(cmd_TextTool);
    std::string colors;
    EndDialog<SMessageDialog> end(
        [&](SMessageDialog& dialog) {
            dialog.LoadText(nullptr);
            dialog.InsertText("Hello", 5);
            dialog.SetFont("Palatino");
            dialog.SetModifier(0x0010);
            dialog.SetAlignment(0xF0, 0x20);
            dialog.SetEffectCode(kFiveSurfaces);
            SSite& copy = *dialog.GetWorkingSite();
            copy.SetForeShape(7);
            colors.assign(reinterpret_cast<const char*>(copy.GetColorSetColors()), kSiteColorCount);
        },
        SMessageDialog::msg_MessageOK);
    Drag(Start(), {Offset(Start(), 40, 20), Offset(Start(), 80, 40)});
    ASSERT_TRUE(end.Ran());
    ASSERT_EQ(Sites().size(), 1u);
    const SSite& site = *Sites().front();
    EXPECT_EQ(site.SiteType(), kTextSite);
    EXPECT_TRUE(site.Current());
    EXPECT_EQ(MessageOf(site), "Hello");
    EXPECT_STREQ(site.MiscFontName(), "Palatino");
    EXPECT_TRUE(site.HasModifier(0x0010));
    EXPECT_EQ(site.Alignment(0xF0), 0x20);
    EXPECT_EQ(site.EffectCode(), kFiveSurfaces);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(site.GetColorSetColors()), kSiteColorCount),
              colors);
    EXPECT_EQ(site.ForeShape(), 7);
    EXPECT_EQ(Current(), static_cast<SMouseTool*>(mPointer));
    EXPECT_EQ(UndoText(), "Undo Insert Message");
    Undo();
    EXPECT_TRUE(Sites().empty());
    EXPECT_FALSE(CanUndo());
}

TEST_F(CreationToolsOnDisplay, TheLabelChosenInTheTextDialogBecomesTheCanvass) {
    Model().SetLabelCount(3);
    Choose(cmd_TextTool);
    EndDialog<SMessageDialog> end(
        [&](SMessageDialog& dialog) {
            dialog.SetAllLabels(0);
            dialog.SetCurrentLabel(2);
            dialog.LoadText(nullptr);
            dialog.InsertText("third", 5);
        },
        SMessageDialog::msg_MessageOK);
    Click(Start());
    ASSERT_EQ(Sites().size(), 1u);
    EXPECT_EQ(Model().GetCurrentLabel(), 2);
}

TEST_F(CreationToolsOnDisplay, TheGraphicsDialogCancelledOrConfirmed) {
    // Cancelled: nothing, and the pointer tool again.
    Choose(cmd_GraphicTool);
    EndDialog<SGraphicsDialog> cancel(nullptr, msg_Cancel);
    Click(Start());
    EXPECT_TRUE(cancel.Ran());
    EXPECT_TRUE(Sites().empty());
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(Current(), static_cast<SMouseTool*>(mPointer));
    // Confirmed: a graphic site with the chosen graphic.
    Choose(cmd_GraphicTool);
    EndDialog<SGraphicsDialog> ok(ChooseRose, SGraphicsDialog::msg_InsertGraphic);
    Click(Start());
    ASSERT_TRUE(ok.Ran());
    ASSERT_EQ(Sites().size(), 1u);
    const SSite& site = *Sites().front();
    EXPECT_EQ(site.SiteType(), kGraphicSite);
    EXPECT_EQ(std::string(site.MiscGraphicName()), "Rose");
    EXPECT_TRUE(site.Current());
    EXPECT_EQ(Current(), static_cast<SMouseTool*>(mPointer));
    EXPECT_EQ(UndoText(), "Undo Insert Graphic");
    Undo();
    EXPECT_TRUE(Sites().empty());
}

TEST_F(CreationToolsOnDisplay, TheShapesDialogCancelledKeepsTheToolAndConfirmedInsertsAShape) {
    Choose(cmd_ShapeTool);
    EndDialog<SBrowseShapesDialog> cancel(nullptr, msg_Cancel);
    Click(Start());
    EXPECT_TRUE(cancel.Ran());
    EXPECT_TRUE(Sites().empty());
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(Current(), static_cast<SMouseTool*>(mShape));

    // The browser puts its first shape into the copy as it opens; the site takes that shape's
    // kind and category in the basic shape's role.
    UInt16 kind = 0, category = 0;
    EndDialog<SBrowseShapesDialog> ok(
        [&](SBrowseShapesDialog& dialog) {
            kind = WorkingSite::Of(dialog)->SiteType();
            category = WorkingSite::Of(dialog)->MiscGraphicCategory();
        },
        SBrowseGraphicsDialog::msg_BrowseGraphicsOK);
    Click(Start());
    ASSERT_TRUE(ok.Ran());
    ASSERT_EQ(Sites().size(), 1u);
    const SSite& site = *Sites().front();
    EXPECT_EQ(std::string(site.MiscGraphicName()), "Square");
    EXPECT_EQ(site.SiteType(), kind);
    EXPECT_EQ(site.MiscGraphicCategory(), category);
    EXPECT_EQ(site.InternalStatusFlags() & kSiteBasic, kSiteBasic);
    EXPECT_EQ(Current(), static_cast<SMouseTool*>(mPointer));
    EXPECT_EQ(UndoText(), "Undo Insert Basic Shape");
}

// A second fill where the first stands moves 128 units off it in both directions; one Undo
// takes back only the second.
TEST_F(CreationToolsOnDisplay, TheBackgroundToolsSecondFillMovesClearOfTheFirst) {
    for (int i = 0; i < 2; ++i) {
        Choose(cmd_BackgroundTool);
        Click(Start());
        EXPECT_EQ(Current(), static_cast<SMouseTool*>(mPointer));
    }
    ASSERT_EQ(Sites().size(), 2u);
    const APoint first = Sites().front()->Pivot(), second = Sites().back()->Pivot();
    EXPECT_EQ(Sites().front()->SiteType(), kShapeSite);
    EXPECT_EQ(second.x, first.x + 128);
    EXPECT_EQ(second.y, first.y + 128);
    EXPECT_EQ(UndoText(), "Undo Insert Fill");
    Undo();
    ASSERT_EQ(Sites().size(), 1u);
    EXPECT_EQ(Sites().front()->Pivot().x, first.x);
    EXPECT_EQ(Sites().front()->Pivot().y, first.y);
}

// A read-only project takes no site from the tools: the insertion is taken back, no step is
// left to undo, and the tool stays current.
TEST_F(CreationToolsOnDisplay, AReadOnlyProjectTakesNoSite) {
    Model().SetReadOnly(true);
    Choose(cmd_BackgroundTool);
    Click(Start());
    EXPECT_TRUE(Sites().empty());
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(Current(), static_cast<SMouseTool*>(mBackground));
}

// Each tool's command marks its own tool only, and each tool shows its cursor.
TEST_F(CreationToolsOnDisplay, EachToolsCommandMarksItAndItShowsItsCursor) {
    const std::pair<CommandT, SInt16> cursors[] = {
        {cmd_TextTool, STextTool::curs_TextTool},
        {cmd_GraphicTool, SGraphicTool::curs_GraphicTool},
        {cmd_ShapeTool, SShapeTool::curs_ShapeTool},
        {cmd_BackgroundTool, SBackgroundTool::curs_BackgroundTool},
    };
    for (const auto& [command, cursor] : cursors) {
        SCOPED_TRACE(command);
        Choose(command);
        for (const auto& [other, unused] : cursors)
            EXPECT_EQ(StatusOf(other).mark, other == command ? kCheckMark : 0) << other;
        EXPECT_EQ(StatusOf(cmd_PointerTool).mark, 0);
        InitCursor();
        EventRecord event{};
        EXPECT_FALSE(Current()->DoAdjustCursor(event));
        CursHandle expected = GetCursor(cursor);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(std::memcmp(&QDCurrentCursor(), *expected, sizeof(Cursor)), 0);
    }
}

// The rectangle, triangle and ellipse tools over a basic-shapes container that holds their
// shapes among others, each tool's command made as the document's command table makes it.
class FixedToolsOnDisplay : public CreationToolsOnDisplay {
protected:
    struct Tool {
        CommandT command;
        const char* shape;
        const char* undo;
    };
    static constexpr Tool kTools[] = {
        {2311, "Rectangle", "Undo Insert Rectangle"},
        {2312, "Triangle", "Undo Insert Triangle"},
        {2313, "Ellipse", "Undo Insert Ellipse"},
    };

    FixedToolsOnDisplay() {
        mBasicShapes = std::vector<std::string>{"Square", "Ellipse", "Rectangle", "Triangle"};
    }
    void SetUp() override {
        CreationToolsOnDisplay::SetUp();
        for (const Tool& tool : kTools)
            new SMouseToolCommandAttachment(&Pane(), tool.command, &*mMouse,
                                            new SFixedGraphicTool(&Pane(), SInt16(tool.command)));
    }
};

// A click puts the tool's shape at the point with the canvas's insert size, a drag fills the
// dragged rectangle; no dialog opens. The shape is a selected basic shape of the container,
// in the shapes' alignment; the canvas returns to the pointer tool, and one Undo removes it.
TEST_F(FixedToolsOnDisplay, EachToolInsertsItsShapeWithoutADialog) {
    const Point start = Start(), end = Offset(start, 60, 30);
    for (const Tool& tool : kTools) {
        for (const bool drag : {false, true}) {
            SCOPED_TRACE(std::string(tool.shape) + (drag ? " dragged" : " clicked"));
            EndDialog<SGraphicsDialog> graphics(nullptr, msg_Cancel);
            EndDialog<SBrowseShapesDialog> shapes(nullptr, msg_Cancel);
            Choose(tool.command);
            Drag(start,
                 drag ? std::vector<Point>{Offset(start, 30, 15), end} : std::vector<Point>{});
            EXPECT_FALSE(graphics.Ran());
            EXPECT_FALSE(shapes.Ran());
            ASSERT_EQ(Sites().size(), 1u);
            const SSite& site = *Sites().front();
            EXPECT_EQ(std::string(site.MiscGraphicName()), tool.shape);
            EXPECT_NE(std::string(site.MiscGraphicFile()).find("Basic Shapes.gfx"),
                      std::string::npos);
            EXPECT_EQ(site.InternalStatusFlags() & kSiteBasic, kSiteBasic);
            EXPECT_EQ(site.AlignmentX(), 80);
            EXPECT_EQ(site.AlignmentY(), 4);
            EXPECT_TRUE(site.Current());
            APoint pivot = Layout(start), size = Pane().GetInsertSize();
            if (drag) {
                const APoint a = Layout(start), b = Layout(end);
                pivot = {SInt16((a.x + b.x) / 2), SInt16((a.y + b.y) / 2)};
                size = {SInt16(b.x - a.x), SInt16(b.y - a.y)};
            }
            const Placement given = site.GetPlacement();
            ExpectNear(given.pivot, pivot, "pivot");
            ExpectNear({SInt16(given.length), SInt16(given.breadth)}, size, "size");
            EXPECT_EQ(Current(), static_cast<SMouseTool*>(mPointer));
            EXPECT_EQ(UndoText(), tool.undo);
            Undo();
            EXPECT_TRUE(Sites().empty());
        }
    }
}

// Each fixed tool's command marks its own tool only, and each shows the graphic tool's cursor.
TEST_F(FixedToolsOnDisplay, EachToolsCommandMarksItAndItShowsTheGraphicCursor) {
    CursHandle expected = GetCursor(SGraphicTool::curs_GraphicTool);
    ASSERT_NE(expected, nullptr);
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.shape);
        Choose(tool.command);
        for (const Tool& other : kTools)
            EXPECT_EQ(StatusOf(other.command).mark, other.command == tool.command ? kCheckMark : 0)
                << other.shape;
        EXPECT_EQ(StatusOf(cmd_GraphicTool).mark, 0);
        EXPECT_EQ(StatusOf(cmd_PointerTool).mark, 0);
        InitCursor();
        EventRecord event{};
        EXPECT_FALSE(Current()->DoAdjustCursor(event));
        EXPECT_EQ(std::memcmp(&QDCurrentCursor(), *expected, sizeof(Cursor)), 0);
    }
}

// A container without the tool's shape inserts nothing and hands the canvas back to the pointer.
TEST_F(FixedToolsOnDisplay, AShapeTheContainerLacksInsertsNothing) {
    mBasicShapes = std::vector<std::string>{"Square"};
    CollectionFixture::WriteContainer(Work() / "Collection" / "Basic Shapes.gfx", *mBasicShapes);
    Choose(kTools[0].command);
    Click(Start());
    EXPECT_TRUE(Sites().empty());
    EXPECT_FALSE(CanUndo());
    EXPECT_EQ(Current(), static_cast<SMouseTool*>(mPointer));
}

// Without a basic-shapes container the tools log the missing category, insert nothing and hand
// the canvas back to the pointer tool.
class FixedToolsWithoutShapes : public FixedToolsOnDisplay {
protected:
    FixedToolsWithoutShapes() { mBasicShapes.reset(); }
};

TEST_F(FixedToolsWithoutShapes, AMissingCategoryIsLoggedAndInsertsNothing) {
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.shape);
        std::string log;
        {
            TemporaryHome home("CreationToolsLog");
            CReportError::InitErrorReporting();
            Choose(tool.command);
            Click(Start());
            CReportError::TerminateErrorReporting();
            log = home.ErrorLogText();
        }
        EXPECT_NE(log.find("GUI/Input Commands/SFixedGraphicTool"), std::string::npos) << log;
        EXPECT_TRUE(Sites().empty());
        EXPECT_FALSE(CanUndo());
        EXPECT_EQ(Current(), static_cast<SMouseTool*>(mPointer));
    }
}

} // namespace
