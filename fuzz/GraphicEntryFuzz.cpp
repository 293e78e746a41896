// Clip art from bytes through the entry functions of graphics and symbols: the first byte picks
// the format (bit 0: the second vector format, else the library's own), transform colours (bit
// 1) and the colour set (bits 2 and 3) of the edited record, the second byte the colouring word
// of the record before the edit; the rest is the graphic. The edit is compared, the graphic
// drawn and bounded on the offscreen device of a small world, and an own-format graphic is
// also drawn, bounded and compared as a symbol. No call may leave the graphic's block locked.

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_devices.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_effect_code.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_object_entry.h"
#include "Drawlib/v_psd_graphic.h"
#include "FuzzSupport.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDOffscreen.h"

namespace {

constexpr Rect kWorld = {0, 0, 128, 128};

// Transform colours with a none among them, then the symbol's colours.
constexpr UInt32 kColours[23] = {3,   0,  89, 17, 101, 95, 0,  17, 101, 95, 89, 17,
                                 101, 95, 17, 0,  101, 95, 89, 17, 101, 95, 17};

struct Session {
    GWorldPtr world = nullptr;
    Session() {
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
        InitializeDrawLibrary();
        InstallGraphicFunctions();
        InstallPsdStudioFunction();
        NewGWorld(&world, 32, &kWorld, nullptr, nullptr, 0);
    }
};

Session& TheSession() {
    static Session session;
    return session;
}

bool Unlocked(Handle h) {
    return (HGetState(h) & 0x80) == 0;
}

void AsGraphic(Handle data, UInt8 switches, UInt8 previousColouring) {
    VexGraphic previous{};
    previous.placement = {100, 70, {64, 64}, 0x0800, 0, 4096, RectFrame, 0};
    previous.graphicData = data;
    previous.graphicFormat = (switches & 1) ? 210 : 253;
    previous.alignment = 0x11;
    previous.colorSpecial = UInt16(((previousColouring & 0xF0) << 8) | (previousColouring & 3));
    previous.colorTable = kColours;
    VexGraphic fresh = previous;
    fresh.colorSpecial = UInt16(((switches & 2) ? 0x8000 : 0) | ((switches >> 2) & 3));
    fresh.doLevel = 0;
    VextypeUpdateGraphic(&fresh, &previous);
    FUZZ_CHECK(Unlocked(data), "an update left the graphic locked");
    fresh.doLevel = -1;
    VextypeDrawGraphic(nullptr, 1, &fresh, nullptr);
    FUZZ_CHECK(Unlocked(data), "a drawing left the graphic locked");
    Rect bounds;
    VextypeBoundGraphic(&bounds, &fresh);
}

void AsSymbol(Handle data, UInt8 switches) {
    VexSymbol previous{};
    previous.placement = {100, 70, {64, 64}, 0, 0, 4096, RectFrame, 0};
    previous.graphicData = data;
    previous.outlineDiameter = 300;
    CannedEffectData(&previous.effect, (switches & 2) ? kLayerEffects : kPlainEffects,
                     kSymbolObjectClass);
    previous.colorTable = kColours;
    previous.alignment = 0x11;
    VexSymbol fresh = previous;
    fresh.placement.baselineAngle = 0x0800;
    fresh.doLevel = 0;
    VextypeUpdateSymbol(&fresh, &previous);
    fresh.doLevel = -1;
    VextypeDrawSymbol(nullptr, 1, &fresh);
    FUZZ_CHECK(Unlocked(data), "a symbol's drawing left its graphic locked");
    Rect bounds;
    VextypeBoundSymbol(&bounds, &fresh);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    Session& session = TheSession();
    const UInt8 switches = data[0], previousColouring = data[1];
    Handle graphic = NewHandle(Size(size - 2));
    if (graphic == nullptr) return 0;
    if (size > 2) std::memcpy(*graphic, data + 2, size - 2);
    SetGWorld(session.world, nullptr);
    thePort = session.world;
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    InitDrawDevice(kOffscreenDevice, &flags);
    SetDrawingRect(kWorld);
    AsGraphic(graphic, switches, previousColouring);
    if ((switches & 1) == 0) AsSymbol(graphic, switches);
    FinisDrawDevice();
    DisposeHandle(graphic);
    return 0;
}
