// Clip art of the library's own vector format from bytes: the whole input is the graphic. Its
// header is read with the name and colour scan of the first sets, its items one by one with
// their paths, all paths into one outline, and it is drawn item by item in a placement on the
// offscreen device of a small world.

#include "Drawlib/d_devices.h"
#include "Drawlib/d_outline.h"
#include "Drawlib/d_state.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_graphic_draw.h"
#include "Drawlib/v_typegraphic.h"
#include "Drawlib/v_vexgraphic.h"
#include "FuzzSupport.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/QuickDraw/QDOffscreen.h"

namespace {

constexpr Rect kWorld = {0, 0, 128, 128};

struct Session {
    GWorldPtr world = nullptr;
    Session() {
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
        InitializeDrawLibrary();
        InstallGraphicFunctions();
        NewGWorld(&world, 32, &kWorld, nullptr, nullptr, 0);
    }
};

Session& TheSession() {
    static Session session;
    return session;
}

void Read(const uint8_t* data, size_t size) {
    const UInt32 length = UInt32(size);
    GraphicData header;
    for (SInt16 set = -1; set < 3; ++set)
        VexStudioFunction(&header, nullptr, nullptr, data, length, set, 1);
    static Outline outline;
    GraphicItemData item{};
    if (VexStudioFunction(&header, nullptr, nullptr, data, length, -1, 0) == 0)
        for (SInt16 n = header.itemCount; n > 0; --n)
            if (VexStudioFunction(nullptr, &item, &outline, data, length, 1, 0) != 0) break;
    VexStudioFunction(nullptr, nullptr, &outline, data, length, 0, 0);
}

void Draw(const uint8_t* data, size_t size) {
    Session& session = TheSession();
    SetGWorld(session.world, nullptr);
    thePort = session.world;
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    InitDrawDevice(kOffscreenDevice, &flags);
    Typegraphic form{};
    form.placement = {100, 70, {64, 64}, 0x0800, 0, 4096, RectFrame, 0};
    form.graphicData = const_cast<uint8_t*>(data);
    form.graphicSize = UInt32(size);
    form.alignment = 0x11;
    form.studioFunction = &VexStudioFunction;
    form.colorFunction = &GraphicColorFunction;
    form.doLevel = -1;
    wPresetColorIndex = 0;
    DrawGraphic(&form);
    FinisDrawDevice();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Read(data, size);
    Draw(data, size);
    return 0;
}
