// The other export drawers: a panel's chosen sites, one site, a world copied, a project's face
// with its profile; the site filters and the number text of the calendar code.

#include "GUI/FileCommands/ExportDrawers/MyItoa.h"
#include "GUI/FileCommands/ExportDrawers/SFaceExportDrawer.h"
#include "GUI/FileCommands/ExportDrawers/SGWorldExportDrawer.h"
#include "GUI/FileCommands/ExportDrawers/SLayoutExportDrawer.h"
#include "GUI/FileCommands/ExportDrawers/SPanelExportDrawer.h"
#include "GUI/FileCommands/ExportDrawers/SSiteExportDrawer.h"

#include "GUI/FileCommands/ExportDrawers/ExportTestSupport.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "GUI/Sites/ModelTypes.h"
#include "GUI/Sites/SModelTypeRegistry.h"

#include "Drawlib/DrawlibTestSupport.h"
#include "Platform/QuickDraw/PortTestSupport.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDDrawing.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

namespace {

using namespace ExportTest;

// The colours drawn into the world, each with the number of its pixels.
std::map<UInt32, int> Census(const TestWorld& world, const Rect& bounds) {
    std::map<UInt32, int> counts;
    for (SInt16 v = bounds.top; v < bounds.bottom; ++v)
        for (SInt16 h = bounds.left; h < bounds.right; ++h)
            ++counts[world.At(h, v)];
    return counts;
}

class PanelDrawer : public testing::Test {
protected:
    WithQuartzBoxes mBoxes;
};

// With no site current or selected the bounds are empty, so an exporter makes no picture.
TEST_F(PanelDrawer, WithTheSelectedFilterAndNoSelectionHasEmptyBounds) {
    HORef<SPanel> panel = FacePanel(512, 512, {Box({0, 0}, 100, 100, 0)});
    const SPanelExportDrawer drawer(panel, 32, nullptr, 0x4400,
                                    SPanelExportDrawer::sSelectedFilter);
    Rect bounds;
    drawer.GetBounds(bounds);
    EXPECT_EQ(Edges(bounds), Edges(Rect{0, 0, 0, 0}));
}

// The picture spans the selected sites at layout size; the unselected one is not drawn.
TEST_F(PanelDrawer, DrawsTheSelectedSitesAtLayoutSize) {
    HORef<SSite> current = Box({-50, 0}, 40, 20, 0);
    HORef<SSite> selected = Box({50, 10}, 20, 20, 1);
    HORef<SSite> other = Box({0, 0}, 30, 30, 2);
    current->SetCurrent();
    selected->SetSelected();
    HORef<SPanel> panel = FacePanel(512, 512, {current, other, selected});
    // The stored bounds as the canvas keeps them, here at layout size: a pixel wider each way.
    Mapping unscaled{};
    unscaled.source = {-256, -256, 256, 256};
    unscaled.rotangle = {unscaled.source, 0, 0};
    for (const HORef<SSite>& site : *panel)
        site->CalcBoundingRect(unscaled, nullptr);
    SPanelExportDrawer drawer(panel, 32, nullptr, 0x4400, SPanelExportDrawer::sSelectedFilter);
    Rect bounds;
    drawer.GetBounds(bounds);
    // From x -70 to 60 and y -10 to 20, and the stored bounds' pixel about them.
    EXPECT_EQ(Edges(bounds), Edges(MakeRect(0, 0, 132, 32)));
    TestWorld world(bounds);
    drawer.Draw();
    const std::map<UInt32, int> colours = Census(world, bounds);
    EXPECT_EQ(colours.count(kBoxColours[2]), 0u) << "the unselected box";
    EXPECT_GE(colours.at(kBoxColours[0]), 40 * 20);
    EXPECT_GE(colours.at(kBoxColours[1]), 20 * 20);
    // The two boxes' corners: the current one at the left, the selected one at the right.
    EXPECT_EQ(world.At(1, 1), kBoxColours[0]);
    EXPECT_EQ(world.At(130, 30), kBoxColours[1]);

    // The plain filter takes every site.
    const SSiteFilter every;
    EXPECT_TRUE(every(other));
    EXPECT_FALSE(SPanelExportDrawer::sSelectedFilter(other));
}

class SiteDrawer : public testing::Test {
protected:
    WithQuartzBoxes mBoxes;
};

// The site goes through the mapping into the bounds; a failure while drawing is dropped.
TEST_F(SiteDrawer, DrawsTheSiteThroughItsMappingAndDropsAFailure) {
    HORef<SSite> site = Box({0, 0}, 100, 50, 3);
    Mapping mapping{};
    mapping.source = {-25, -50, 25, 50};
    mapping.rotangle = {{0, 0, 10, 20}, 0, 0};
    SSiteExportDrawer drawer(*site, mapping, 32, nullptr, nullptr);
    Rect bounds;
    drawer.GetBounds(bounds);
    EXPECT_EQ(Edges(bounds), Edges(MakeRect(0, 0, 20, 10)));
    {
        TestWorld world(bounds);
        drawer.Draw();
        EXPECT_EQ(Census(world, bounds), (std::map<UInt32, int>{{kBoxColours[3], 200}}));
    }
    QuartzBox::sFail = true;
    TestWorld world(bounds);
    EXPECT_NO_THROW(drawer.Draw());
    EXPECT_EQ(Census(world, bounds), (std::map<UInt32, int>{{kWhitePixel, 200}}));
}

// An 8-bit drawer answers the drawing library's palette; deeper ones none.
TEST_F(SiteDrawer, OfEightBitsHasTheLibrarysPalette) {
    HORef<SSite> site = Box({0, 0}, 10, 10, 0);
    const Mapping mapping{};
    const SSiteExportDrawer eight(*site, mapping, 8, nullptr, nullptr);
    const SSiteExportDrawer deep(*site, mapping, 32, nullptr, nullptr);
    CTabHandle table = eight.GetColorTable();
    ASSERT_NE(table, nullptr);
    CTabHandle library = SBitmap::GetDrawLibCTable();
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(QDColorTableColors(table).size(), QDColorTableColors(library).size());
    DisposeCTable(table);
    DisposeCTable(library);
    EXPECT_EQ(deep.GetColorTable(), nullptr);
}

// The world's depth, bounds and table, and its pixels copied whole.
TEST(GWorldDrawer, ReproducesTheWorld) {
    const Rect bounds = MakeRect(0, 0, 6, 4);
    LGWorld source(bounds, 8);
    source.BeginDrawing();
    const RGBColor red = {0xFFFF, 0, 0};
    RGBForeColor(&red);
    const Rect corner = MakeRect(0, 0, 3, 2);
    PaintRect(&corner);
    source.EndDrawing();
    SGWorldExportDrawer drawer(&source);
    EXPECT_EQ(drawer.GetDepth(), 8);
    Rect answered;
    drawer.GetBounds(answered);
    EXPECT_EQ(Edges(answered), Edges(bounds));
    CTabHandle table = drawer.GetColorTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(QDColorTableColors(table).size(), 256u);
    DisposeCTable(table);
    EXPECT_EQ(drawer.GetProfile(), nullptr);

    TestWorld copy(bounds);
    drawer.Draw();
    EXPECT_EQ(copy.At(0, 0), 0xFF0000u);
    EXPECT_EQ(copy.At(2, 1), 0xFF0000u);
    EXPECT_EQ(copy.At(3, 1), kWhitePixel);
    EXPECT_EQ(copy.At(5, 3), kWhitePixel);
}

class LayoutDrawer : public testing::Test {
protected:
    WithQuartzBoxes mBoxes;
};

// The project's current face drawn as the face drawer draws it, with the project's profile.
TEST_F(LayoutDrawer, DrawsTheCurrentFaceWithTheProjectsProfile) {
    SModelTypeRegistry types;
    RegisterModelTypes();
    HORef<SQuilloryModel> model = new SQuilloryModel(sSign.GetPanelType(0, 0), "Times", &sSign, 0);
    HORef<SPanel> face = new SPanel(model->GetPanel(0)->GetPanel(), SiteList());
    face->SetSourceMap(model->GetDocMargin());
    model->SetPanel(0, face);
    ASSERT_EQ(static_cast<SPanel*>(model->Panel()), static_cast<SPanel*>(face));
    Rect layout;
    Rotangle rotangle;
    face->GetRotangleMap(layout, rotangle);
    face->GetSiteList().push_back(Box({0, 0}, UInt16(layout.right - layout.left) / 2,
                                      UInt16(layout.bottom - layout.top) / 2, 1));
    HORef<MCMProfileRef> profile = new MCMProfileRef();
    model->SetProfile(profile);

    for (const bool fit : {true, false}) {
        SLayoutExportDrawer drawer(*model, 32, 120, 60, fit);
        SFaceExportDrawer same(face, 32, model->MergeInfo()->GetFieldNames(), 120, 60, fit);
        EXPECT_EQ(drawer.GetProfile(), profile);
        EXPECT_EQ(same.GetProfile(), nullptr);
        Rect bounds, expected;
        drawer.GetBounds(bounds);
        same.GetBounds(expected);
        EXPECT_EQ(Edges(bounds), Edges(expected));
        TestWorld ours(bounds);
        drawer.Draw();
        TestWorld theirs(bounds);
        same.Draw();
        EXPECT_EQ(ours.Picture(bounds), theirs.Picture(bounds)) << "fit " << fit;
        EXPECT_GT(Census(ours, bounds)[kBoxColours[1]], 0) << "fit " << fit;
    }
    // Width and height 0: the natural size.
    const SLayoutExportDrawer natural(*model, 32, 0, 0, true);
    Rect bounds;
    natural.GetBounds(bounds);
    EXPECT_EQ(bounds.right, SInt16((layout.right - layout.left) * 72 / 256));
    EXPECT_EQ(bounds.bottom, SInt16((layout.bottom - layout.top) * 72 / 256));
}

TEST(MyItoa, WritesDecimalWhateverTheRadix) {
    const std::pair<short, int> cases[] = {{-32768, 10}, {32767, 10}, {0, 10}, {255, 16}, {-1, 2}};
    const char* expected[] = {"-32768", "32767", "0", "255", "-1"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        char buffer[7];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(MyItoa(cases[i].first, buffer, cases[i].second), buffer);
        EXPECT_STREQ(buffer, expected[i]);
    }
}

} // namespace
