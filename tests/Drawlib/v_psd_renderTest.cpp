// A graphic of the second vector format drawn through the offscreen device and compared with
// a reference image: colours of the "Color" set, a frame along the two sides of an open polygon,
// a closed packed curve and the y axis of the format, which grows upwards from the origin.

#include "Drawlib/PsdGraphicTestSupport.h"
#include "Drawlib/ReferenceGraphics.h"
#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_graphic_draw.h"
#include "Drawlib/v_psd_graphic.h"
#include "Drawlib/v_typegraphic.h"

#include "Platform/Memory/MacMemory.h"

#include <algorithm>

namespace {

using namespace psd_test;

class PsdGraphicRender : public ScreenDeviceTest {
protected:
    void TearDown() override {
        installedTypeObjectFunctions = {};
        ScreenDeviceTest::TearDown();
    }
};

TEST_F(PsdGraphicRender, ShapesInTheirColours) {
    InstallGraphicFunctions();
    InstallPsdStudioFunction();
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    DeviceWorld& world =
        Open(kOffscreenDevice, placed_drawings::kCanvas, DeviceWorld::kQuickDraw, &flags);

    const Bytes bytes = reference_graphics::PsdShapes();
    Handle h = NewHandle(Size(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), reinterpret_cast<UInt8*>(*h));
    VexGraphic record{};
    record.placement = MakeFrame(150, 90, 80, 50);
    record.graphicData = h;
    record.graphicFormat = 210;
    record.colorSpecial = 1; // the "Color" set
    record.doLevel = -1;
    record.alignment = 0x11;
    Typegraphic form{};
    ASSERT_EQ(OpenTypegraphic(&form, &record), 1);
    wPresetColorIndex = 0;
    EXPECT_EQ(DrawGraphic(&form), 0);
    EXPECT_EQ(form.doLevel, 0);
    CloseTypegraphic(&form, &record);
    DisposeHandle(h);
    reference_images::CompareWithReference(world, "psd_graphic");
}

} // namespace
