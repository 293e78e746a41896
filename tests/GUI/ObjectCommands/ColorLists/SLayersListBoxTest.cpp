#include "ColorListsSupport.h"

#include "GUI/Sites/SiteGraphicsTestSupport.h"
#include "GUI/Sites/SitesTestSupport.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_colorset.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_graphic_build.h"

#include <algorithm>
#include <string>

using namespace ColorListsTest;
using namespace SitesTest;

namespace {

constexpr UInt16 kOwnFormat = 253; // the library's own graphic format, read as it is

// A graphic of three squares filled with the colour classes of surfaces 2, 5 and 6.
std::vector<UInt8> ThreeSurfaceGraphic() {
    std::vector<UInt8> block(1024);
    EXPECT_EQ(
        GraphicOpen(block.data(), UInt16(block.size()), 0, nullptr, 1, "Three", 0, 0, 100, 100), 0);
    for (UInt8 colorClass : {3, 6, 7}) {
        const SInt16 at = SInt16(colorClass * 10);
        const APoint square[] = {
            {at, at}, {SInt16(at + 9), at}, {SInt16(at + 9), SInt16(at + 9)}, {at, SInt16(at + 9)}};
        const UInt8 colours[] = {colorClass, 0};
        GraphicItemOpen();
        GraphicPolygon(square, 4, 0);
        EXPECT_EQ(GraphicItemClose(5, 0, colours), 0);
    }
    block.resize(GraphicClose(0, 0));
    return block;
}

// The first effect code of the class.
SInt16 CodeOfClass(SInt16 effectClass) {
    for (UInt32 code = 0; code < 0x8000; ++code)
        if (CannedEffectClass(UInt16(code)) == effectClass) return SInt16(code);
    ADD_FAILURE() << "no code of class " << effectClass;
    return 0;
}

std::vector<std::string> Names(const SLayersListBox& list) {
    std::vector<std::string> names;
    for (TableIndexT row = 1; row <= TableIndexT(list.CountLayers()); ++row)
        names.push_back(list.GetCellData({row, 1}));
    return names;
}

std::string SurfaceName(SInt16 effectClass, SInt16 code, SInt16 surface) {
    Str255 name;
    SColorRegistry::GetSurfaceName(name, effectClass, code, surface);
    return std::string(reinterpret_cast<const char*>(name + 1), name[0]);
}

TEST_F(ColorListsWindow, AGraphicListsOnlyTheSurfacesItsColoursUse) {
    SInt16 sevenSurfaces = -1;
    for (SInt16 c = 0; c < 41 && sevenSurfaces < 0; ++c)
        if (ColorsetSurfaceCount(c) == 7) sevenSurfaces = c;
    ASSERT_GE(sevenSurfaces, 0);
    const SInt16 code = CodeOfClass(sevenSurfaces);
    WithOneGraphic graphic(ThreeSurfaceGraphic());
    HORef<SSite> site = NewSite(kGraphicSite);
    std::strcpy(site->GetSite().kind.miscGraphicName, "graphic");
    site->SetMiscGraphicCategory(kOwnFormat);
    layers->ListLayers(site, sevenSurfaces, code);
    EXPECT_EQ(layers->CountLayers(), 3);
    const SInt16 expected[] = {2, 5, 6, -1};
    for (SInt16 layer = 0; layer < 4; ++layer)
        EXPECT_EQ(layers->LayerToSurface(layer), expected[layer]) << layer;
    EXPECT_EQ(layers->LayerToSurface(-1), -1);
    EXPECT_EQ(Names(*layers), (std::vector<std::string>{SurfaceName(sevenSurfaces, code, 2),
                                                        SurfaceName(sevenSurfaces, code, 5),
                                                        SurfaceName(sevenSurfaces, code, 6)}));
    // Layers and rows.
    STableCell cell;
    EXPECT_TRUE(layers->LayerToCell(cell, 2));
    EXPECT_EQ(cell.row, 3u);
    EXPECT_EQ(layers->CellToLayer(cell), 2);
    EXPECT_FALSE(layers->LayerToCell(cell, 3));
    EXPECT_EQ(layers->GetValue(), -1);
    EXPECT_TRUE(layers->SelectLayer(1));
    EXPECT_EQ(layers->GetValue(), 1);
    EXPECT_FALSE(layers->SelectLayer(3));
    EXPECT_EQ(layers->GetValue(), 1);
    // The value set is a layer too.
    for (SInt32 layer : {0, 2, 2, 5, -1}) {
        const SInt32 before = layers->GetValue();
        layers->SetValue(layer);
        EXPECT_EQ(layers->GetValue(), layer >= 0 && layer < 3 ? layer : before) << layer;
    }
}

TEST_F(ColorListsWindow, AGradientListsItsThreeSurfacesWhateverTheClass) {
    HORef<SSite> site = NewSite(kShapeSite);
    site->SetGradientStyle(1);
    layers->ListLayers(site, 16, CodeOfClass(16));
    EXPECT_EQ(Names(*layers), (std::vector<std::string>{"Outline", "Start Color", "End Color"}));
    EXPECT_EQ(layers->LayerToSurface(2), 2);
}

// The blend range covers the rows of the surfaces the effect repeats, as far as the surfaces
// reach; a class that repeats none keeps the range it had.
TEST_F(ColorListsWindow, TheBlendRangeIsTheRowsOfTheRepeatedSurfaces) {
    HORef<SSite> site = NewSite(kTextSite);
    const SInt16 balloon = CodeOfClass(16);
    layers->ListLayers(site, 16, balloon);
    const SInt16 count = ColorsetSurfaceCount(16);
    ASSERT_GE(count, 6);
    EXPECT_EQ(layers->CountLayers(), count);
    EXPECT_EQ(Names(*layers)[4], "Balloon 1");
    const struct {
        SInt16 effectClass, code, surfaces;
        SInt16 first, last;
    } steps[] = {
        // Surfaces 4 to 9 repeat, 4 trailing ones after them; the list's own surfaces end the
        // range earlier.
        {16, balloon, 14, 4, 9},
        {16, balloon, count, 4, SInt16(std::min(9, count - 4 - 1))},
        // Two leading surfaces and nothing repeated: kept.
        {0, CodeOfClass(0), 4, 4, SInt16(std::min(9, count - 4 - 1))},
        // Shades blend over all of them.
        {42, 0, 3, 0, 2},
        {0, CodeOfClass(0), 4, 0, 2},
    };
    for (const auto& step : steps) {
        layers->DeriveBlendRange(step.effectClass, step.code, step.surfaces);
        EXPECT_EQ(layers->FirstLayer(), step.first) << step.effectClass << " " << step.surfaces;
        EXPECT_EQ(layers->LastLayer(), step.last) << step.effectClass << " " << step.surfaces;
    }
}

// Each row ends in its surface's chip, lightened while Alt is held; without a colour list only
// the names are drawn.
TEST_F(ColorListsWindow, ChipsShowTheColoursAndLightenWhileAltIsHeld) {
    HORef<SSite> site = NewSite(kTextSite);
    layers->ListLayers(site, 0, CodeOfClass(0));
    window->UpdatePort();
    const UInt32 background = ChipOfRow(1);
    UInt8 colors[kSiteColorCount] = {};
    colors[0] = 60;  // row 1
    colors[2] = 100; // row 3
    layers->SetColorset(colors);
    layers->Refresh();
    const EventRecord idle{};
    struct Step {
        bool alt;
        UInt32 row1, row3;
    };
    const UInt32 light60 = UInt32(LightviewVexcolor(60)), light100 = UInt32(LightviewVexcolor(100));
    ASSERT_NE(light60, 60u);
    const Step steps[] = {{false, 60, 100}, {true, light60, light100}, {false, 60, 100}};
    for (const Step& step : steps) {
        QDSetKeyDown(SLayersListBox::kLightenKey, step.alt);
        layers->SpendTime(idle);
        EXPECT_EQ(layers->IsLightened(), step.alt);
        window->UpdatePort();
        EXPECT_EQ(ChipOfRow(1), PixelOfColor(step.row1)) << step.alt;
        EXPECT_EQ(ChipOfRow(3), PixelOfColor(step.row3)) << step.alt;
        // No colour: white, crossed in black through the middle.
        EXPECT_EQ(ChipOfRow(2), 0u) << step.alt;
    }
    layers->SetColorset(nullptr);
    layers->Refresh();
    window->UpdatePort();
    EXPECT_EQ(ChipOfRow(1), background);
    EXPECT_EQ(ChipOfRow(3), background);
}

} // namespace
