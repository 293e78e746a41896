#pragma once
// The word "Hello" in DejaVu Sans drawn as a text message through a device of the library:
// in a type effect given by its effect code, in a straight, a slanted or an arc placement
// centred on a small canvas, with the face, outline and effect colours of one colour list.
// Renders compare with reference images in tests/data/Drawlib.

#include "TrueTypeGlue/TableGlyphCache.h"
#include "TrueTypeGlue/TrueTypeFoundry.h"
#include "TrueTypeGlue/TrueTypeTestSupport.h"

#include "Drawlib/PlacedDrawings.h"
#include "Drawlib/ReferenceImageTestSupport.h"
#include "Drawlib/ScreenDeviceTestSupport.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_effect_code.h"
#include "Drawlib/v_entry.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_function.h"
#include "Drawlib/v_typemessage.h"

#include "Platform/Memory/MacMemory.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace hello_render {

enum class Placing { kStraight, kSlanted, kArc };

// Palette colours of the library's default palette.
constexpr UInt32 kRed = placed_drawings::kRed, kGreen = placed_drawings::kGreen,
                 kBlue = placed_drawings::kBlue, kBlack = placed_drawings::kBlack;
constexpr UInt32 kYellow = 5, kOrange = 53, kPurple = 107, kCyan = 185;

// No background; then the effect's colours: faces, outlines, rings, layers, as each effect
// reads them.
constexpr UInt32 kColours[23] = {0,     0,       kRed, kBlue, kGreen, kOrange, kBlack, kPurple,
                                 kCyan, kYellow, kRed, kBlue, kGreen, kOrange, kBlack, kPurple,
                                 kCyan, kYellow, kRed, kBlue, kGreen, kOrange, kBlack};

inline Placement PlacementOf(Placing placing) {
    Placement p;
    switch (placing) {
    case Placing::kStraight:
        p = MakeFrame(140, 56, 0, 0);
        break;
    case Placing::kSlanted:
        p = MakeFrame(120, 56, 0, 0, 0x0400, 3000);
        break;
    case Placing::kArc:
        p = MakeArc(ClockwiseArc, 0x6000, 90, 40, 0, 0);
        break;
    }
    CenterPlacement(&p, {80, 50});
    return p;
}

inline const char* NameOf(Placing placing) {
    switch (placing) {
    case Placing::kStraight:
        return "straight";
    case Placing::kSlanted:
        return "slanted";
    case Placing::kArc:
        return "arc";
    }
    return "?";
}

// One reference render: its image's name, the effect code and the placement.
struct HelloCase {
    const char* name;
    UInt16 effectCode;
    Placing placing;
};

inline void PrintTo(const HelloCase& c, std::ostream* os) {
    *os << c.name;
}

class HelloRenderTest : public ScreenDeviceTest {
protected:
    static constexpr Rect kCanvas = placed_drawings::kCanvas;

    void SetUp() override {
        ScreenDeviceTest::SetUp();
        InstallFoundryGlyphCache(&mCache);
        InstallTrueTypeFoundry();
        InstallMessageFunction();
        mFont = TrueTypeTest::FontRecord(TrueTypeTest::kDejaVuSans);
    }
    void TearDown() override {
        if (mRecord.chart != nullptr) DisposeHandle(mRecord.chart);
        InstallFoundryGlyphCache(nullptr);
        installedTypeObjectFunctions = {};
        ScreenDeviceTest::TearDown();
    }

    // A white canvas with the device open on it, in QuickDraw or in Quartz mode.
    DeviceWorld& OpenCanvas(SInt16 device = kOffscreenDevice,
                            DeviceWorld::Mode mode = DeviceWorld::kQuickDraw) {
        ScreenDeviceFlags flags = {0, 0, 0, 8};
        return Open(device, kCanvas, mode, &flags);
    }

    // The message record of "Hello" in the effect and placement, to be drawn from scratch.
    void SetHello(UInt16 effectCode, Placing placing, const UInt32* colours = kColours) {
        mRecord = {};
        mRecord.placement = PlacementOf(placing);
        mRecord.textLength = 5;
        mRecord.text = "Hello";
        mRecord.font = &mFont;
        mRecord.fontKind = kTrueTypeFontKind;
        mRecord.rowScale = 1024;
        mRecord.spaceScale = 1024;
        mRecord.fontStretch = 1024;
        mRecord.outlineDiameter = 400;
        mRecord.alignment = 0x11;
        CannedEffectData(&mRecord.effect, effectCode, kTextObjectClass);
        mRecord.colorTable = colours;
        mRecord.doLevel = -1;
    }

    // Draws the record as it stands (its chart and do-level kept from the draw before) and
    // writes the chart and the do-level back into it; DrawMessage's result.
    UInt16 DrawRecord() {
        Typemessage form;
        if (OpenTypemessage(&form, &mRecord) != 1) return theResult;
        const UInt16 result = DrawMessage(&form);
        CloseTypemessage(&form, &mRecord);
        return result;
    }

    // "Hello" drawn from scratch on a fresh canvas.
    UInt16 DrawHello(UInt16 effectCode, Placing placing, SInt16 device = kOffscreenDevice,
                     DeviceWorld::Mode mode = DeviceWorld::kQuickDraw) {
        OpenCanvas(device, mode);
        if (mRecord.chart != nullptr) DisposeHandle(mRecord.chart);
        SetHello(effectCode, placing);
        return DrawRecord();
    }

    void Compare(const std::string& name) { reference_images::CompareWithReference(*mWorld, name); }

    TrueTypeTest::TableGlyphCache mCache;
    PolyFont mFont{};
    VexMessage mRecord{};
};

} // namespace hello_render
