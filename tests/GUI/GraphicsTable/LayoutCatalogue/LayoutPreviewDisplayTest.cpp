// A layout preview table on the display, over layout files the test writes (each layout one
// coloured box on its first panel): the thumbnails drawn in their proportions with the
// captions of name and size below, as the reference picture shows them, and a table narrower
// than one cell showing every layout in one column.

#include "GUI/GraphicsTable/LayoutCatalogue/LayoutCatalogueTestSupport.h"

#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"
#include "GUI/FileCommands/PreviewTable/SCategoryPreviewTable.h"

#include "Platform/Events/EventsInjection.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Framework/TRegistrar.h"
#include "Platform/Framework/URegistrar.h"
#include "Platform/Windows/DisplayTestSupport.h"
#include "Platform/Windows/ScreenshotTestSupport.h"
#include "Platform/Windows/WindowTestSupport.h"
#include "Support/FileBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace LayoutCatalogueTestSupport;

// Step from one cell to the next across the wide table, in pixels: adding 34 samples the middle of
// a cell, at 34, 102 and 170.
constexpr SInt16 kCell = 68;

// SetUp writes one file of three layouts, loads it through the catalogue down to set, then builds
// a window holding two tables. A test gives set to the tables, draws, and reads pixels back from
// the window.
class LayoutPreviewOnDisplay : public LayoutCatalogueTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(DisplayTestSupport::OpenDisplay()) << "needs a display";
        LayoutCatalogueTest::SetUp();
        WindowsReset();
        EventsReset();
        // The units are a static setting shared by every model, so the old value is kept here for
        // TearDown to put back.
        mUnits = SQuilloryModel::NewDocUnits();
        SQuilloryModel::SetNewDocUnits(SQuilloryModel::Inches);
        mDrawing = std::make_unique<SVexLib>();
        SVexStruct::InstallMaker(kSymbolSite, ExportTest::QuartzBox::Make);
        // A static flag, cleared so that a value left by another test cannot reach this one.
        ExportTest::QuartzBox::sFail = false;

        // Tall, wide and square signs, red, green and blue, in the catalogue's order.
        struct Layout {
            UInt16 width, height;
        };
        const std::vector<Layout> layouts = {{2176, 2816}, {2816, 2176}, {2048, 2048}};
        const fs::path file = AppFolder() / "Layouts" / KindName(sSign) /
                              (std::string("Signs.") + sSign.GetFileExtension());
        // A fatal assertion inside WriteLayouts only returns from that helper; this wrapper is
        // what stops SetUp as well.
        ASSERT_NO_FATAL_FAILURE(WriteLayouts(
            file, sSign, {"01 Tall", "02 Wide", "03 Square"}, FourCC("LAYS"),
            [&](SQuilloryModel& model, std::size_t index) {
                const Layout& layout = layouts[index];
                // Every panel takes the layout's size, but only the model's first panel gets a
                // box. The box stops 256 short of the right and bottom edges, so the tall sign's
                // is 1920 by 2560, still covering the centre that the test samples.
                for (const HORef<SPanel>& panel : model.Panels()) {
                    panel->SetLayoutWidth(layout.width);
                    panel->SetLayoutHeight(layout.height);
                }
                model.Panel()->GetSiteList().push_back(ExportTest::Box(
                    {0, 0}, UInt16(layout.width - 256), UInt16(layout.height - 256), UInt8(index)));
            }));
        mLayouts =
            std::make_unique<SBMLayoutCollection>(Application(), SLayoutCollection::kLayouts);
        // The tree is loaded a level at a time, each before it is read: the collections, then the
        // sign kind, whose one subcategory is the file, then that file's three layouts.
        SLayoutCollection::SLoadSubNodes();
        SCollectionCategory* kind = mLayouts->GetDocTypeCategory(&sSign);
        ASSERT_NE(kind, nullptr);
        kind->LoadSubNodes();
        ASSERT_EQ(kind->GetSubCategories()->size(), 1u);
        set = static_cast<SCollectionCategory*>(kind->GetSubCategories()->front());
        set->LoadSubNodes();
        ASSERT_EQ(set->GetSubResources()->size(), 3u);

        const std::string bytes = TestFiles::ReadFile(BM_LAYOUT_PREVIEW_LAYOUTS);
        OSErr err = noErr;
        mWindowLayouts = MacResources::OpenFork(std::vector<UInt8>(bytes.begin(), bytes.end()), 1,
                                                nullptr, &err);
        ASSERT_NE(mWindowLayouts, -1) << err;
        // Both classes must be registered before CreateWindow, which builds the window and its
        // panes by class from the resources opened above.
        TRegistrar<LWindow>::Register();
        TRegistrar<SCategoryPreviewTable>::Register();
        window.reset(LWindow::CreateWindow(7900, &commander));
        ASSERT_NE(window, nullptr);
        wide = dynamic_cast<SCategoryPreviewTable*>(window->FindPaneByID(FourCC("wide")));
        narrow = dynamic_cast<SCategoryPreviewTable*>(window->FindPaneByID(FourCC("nrrw")));
        ASSERT_NE(wide, nullptr);
        ASSERT_NE(narrow, nullptr);
        window->Show();
        window->Select();
        ASSERT_TRUE(DisplayTestSupport::WaitShown(window->GetMacWindow()));
    }
    // Runs even when SetUp stopped early, hence the check for -1. The window goes first, while the
    // categories its tables were given still exist in mLayouts.
    void TearDown() override {
        window.reset();
        URegistrar::DisposeClassTable();
        if (mWindowLayouts != -1) CloseResFile(mWindowLayouts);
        WindowsReset();
        mLayouts.reset();
        SVexStruct::InstallMaker(kSymbolSite, nullptr);
        mDrawing.reset();
        SQuilloryModel::SetNewDocUnits(mUnits);
        LayoutCatalogueTest::TearDown();
    }

    // Takes a point relative to the table's top left corner and shifts it by the table's frame in
    // the port.
    UInt32 PixelAt(const SCategoryPreviewTable& table, SInt16 h, SInt16 v) const {
        Rect frame;
        table.CalcPortFrameRect(frame);
        return WindowTestSupport::PixelAt(window->GetMacWindow(), SInt16(frame.left + h),
                                          SInt16(frame.top + v));
    }

    // Borrowed from mLayouts, as the two table pointers below are from the window.
    SCollectionCategory* set = nullptr;
    LCommander commander{nullptr};
    std::unique_ptr<LWindow> window;
    SCategoryPreviewTable* wide = nullptr;
    SCategoryPreviewTable* narrow = nullptr;

private:
    std::unique_ptr<SVexLib> mDrawing;
    std::unique_ptr<SBMLayoutCollection> mLayouts;
    SInt16 mWindowLayouts = -1;
    SQuilloryModel::Units mUnits = SQuilloryModel::Inches;
};

// Each cell's picture area is 64 by 61: the tall sign is drawn 47 wide and centred across,
// the wide one full width and centred from top to bottom, each box in its colour; the captions
// (name over size) below, as the reference picture shows the window.
TEST_F(LayoutPreviewOnDisplay, LayoutsShowTheirBoxesAndCaptions) {
    wide->SetCategory(set);
    narrow->SetCategory(set);
    // Draws at once; the pixels read below depend on it.
    window->UpdatePort();
    const UInt32 colours[] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (SInt16 index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(PixelAt(*wide, SInt16(index * kCell + 34), 32), colours[index]);
    }
    // At 61 high the tall sign is 2176 / 2816 * 61, about 47 wide, which leaves some 8 pixels free
    // on either side, so 5 falls outside it.
    EXPECT_NE(PixelAt(*wide, 5, 32), 0xFF0000u) << "the tall sign is centred across its cell";
    // At 64 wide this sign is about 49 high, leaving some 6 pixels above it.
    EXPECT_NE(PixelAt(*wide, kCell + 34, 5), 0x00FF00u)
        << "the wide sign is centred from top to bottom";

    TableIndexT rows = 0, cols = 0;
    narrow->GetTableSize(rows, cols);
    EXPECT_EQ(cols, 1u);
    EXPECT_EQ(rows, 3u);
    for (SInt16 index = 0; index < 3; ++index) {
        SCOPED_TRACE(index);
        // Rows are 92 apart, captions included, giving 32, 124 and 216. The point across is 20,
        // not 34, to stay well inside a table narrower than a cell.
        EXPECT_EQ(PixelAt(*narrow, 20, SInt16(index * 92 + 32)), colours[index])
            << "every layout in the one column";
    }

    Rect content;
    GetPortBounds(GetWindowPort(window->GetMacWindow()), &content);
    GdkPixbuf* shot = ScreenshotTestSupport::PortShot(window->GetMacWindow(), content);
    ScreenshotTestSupport::ExpectLooksLikeReference(
        shot, std::string(BM_TEST_DATA) + "/GUI/GraphicsTable/LayoutPreviewTable.png");
    // The screenshot is the caller's to release, once the comparison is done with it.
    g_object_unref(shot);
}

} // namespace
