// Reference renders of symbols drawn as one-letter messages through the offscreen device,
// compared with images in tests/data/Drawlib.

#include "Drawlib/v_symbol.h"

#include "Drawlib/PlacedDrawings.h"
#include "Drawlib/ReferenceGraphics.h"
#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/VexGraphicTestSupport.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_effect_code.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_typesymbol.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

namespace {

using namespace placed_drawings;

// No background; the face, the outline, then the effect's colours.
constexpr UInt32 kColours[23] = {0,     0,      kRed, kBlack, kBlue, kGreen, kBlack, kBlue,
                                 kBlue, kGreen, kRed, kBlack, kBlue, kGreen, kBlack, kBlue,
                                 kBlue, kGreen, kRed, kBlack, kBlue, kGreen, kBlack};

class SymbolRenderTest : public ScreenDeviceTest {
protected:
    void SetUp() override {
        ScreenDeviceTest::SetUp();
        InstallGraphicFunctions();
    }
    void TearDown() override {
        if (mGraphic != nullptr) DisposeHandle(mGraphic);
        installedTypeObjectFunctions = {};
        ScreenDeviceTest::TearDown();
    }

    void OpenCanvas() {
        ScreenDeviceFlags flags = {0, 0, 0, 8};
        Open(kOffscreenDevice, kCanvas, DeviceWorld::kQuickDraw, &flags);
    }

    // The record drawn as the site side draws it: opened, drawn and closed.
    UInt16 Draw(VexSymbol& record) {
        Typesymbol form;
        if (OpenTypesymbol(&form, &record) != 1) return theResult;
        const UInt16 result = DrawSymbol(&form);
        CloseTypesymbol(&form, &record);
        return result;
    }

    // The house graphic in a handle.
    Handle House() {
        const std::vector<UInt8> bytes = reference_graphics::House();
        mGraphic = NewHandle(Size(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*mGraphic));
        return mGraphic;
    }

    Handle mGraphic = nullptr;

    static VexSymbol Record(UInt16 effectCode, SInt16 objectClass) {
        VexSymbol record{};
        record.placement = MakeFrame(100, 56, 0, 0, 0x0400, 2000);
        CenterPlacement(&record.placement, {80, 50});
        record.outlineDiameter = 400;
        CannedEffectData(&record.effect, effectCode, objectClass);
        record.colorTable = kColours;
        record.alignment = 0x11;
        record.doLevel = -1;
        return record;
    }
};

// A plain shape in the block effect: the slanted rectangle and its block behind it.
TEST_F(SymbolRenderTest, APlainShapeInBlocks) {
    OpenCanvas();
    VexSymbol record = Record(kBlockEffects, kShapeObjectClass);
    ASSERT_EQ(Draw(record), 0);
    EXPECT_EQ(record.doLevel, 0);
    reference_images::CompareWithReference(*mWorld, "shape_block");
}

// A symbol's graphic in layers: the house's paths make one letter at the graphic's aspect.
TEST_F(SymbolRenderTest, ASymbolInLayers) {
    OpenCanvas();
    VexSymbol record = Record(kLayerEffects, kSymbolObjectClass);
    record.placement = MakeFrame(120, 80, 0, 0);
    CenterPlacement(&record.placement, {80, 50});
    record.graphicData = House();
    ASSERT_EQ(Draw(record), 0);
    EXPECT_EQ(record.doLevel, 0);
    EXPECT_EQ(HGetState(mGraphic) & 0x80, 0); // unlocked again
    reference_images::CompareWithReference(*mWorld, "symbol_layers");
}

} // namespace
