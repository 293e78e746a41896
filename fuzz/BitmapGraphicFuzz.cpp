// Bitmap graphics as the drawing library hands them to the program, from bytes: four bytes of
// drawing choices (colouring word, flips, a turn, the device) and then the graphic's stored
// data, header and rows. Its size is asked for, and it is drawn in a placement into a small
// world, on the offscreen device or turned on the screen device through a Quartz context. The
// pictures of the importers' kinds are expanded as stored pixels, those of 8 bits with a table
// of their own.

#include "Drawlib/d_devices.h"
#include "Drawlib/d_state.h"
#include "Drawlib/v_typegraphic.h"
#include "FuzzSupport.h"
#include "GUI/MacVantrel/MacBitmap.h"
#include "GUI/MacVantrel/SBitmap.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/QuickDraw/QDOffscreen.h"

namespace {

constexpr Rect kWorld = {0, 0, 64, 64};
constexpr RGBColor kOwnTable[] = {{0xFFFF, 0xFFFF, 0xFFFF}, {0xFFFF, 0, 0}, {0, 0, 0xFFFF}};

SBitmap* FromData(SInt16, char* data, ImportBitmapSpec& spec, SProgressCallback* callback) {
    auto* bitmap = new SBitmap(data, spec, callback);
    BitmapHeaderFields header{};
    if (ReadBitmapHeader(data, spec.dataSize, header) && header.depth == 8)
        bitmap->SetImageClut(QDNewColorTable(kOwnTable, 3));
    return bitmap;
}

struct Session {
    GWorldPtr world = nullptr;
    Session() {
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
        InitializeDrawLibrary();
        MacBitmap::InstallBitmapDrawing();
        SBitmap::SetImporters({&FromData, nullptr, nullptr});
        NewGWorld(&world, 32, &kWorld, nullptr, nullptr, 0);
    }
};

Session& TheSession() {
    static Session session;
    return session;
}

void Draw(UInt16 colorSpecial, UInt16 modifiers, UInt16 angle, bool turnedDevice,
          const uint8_t* data, size_t size) {
    Session& session = TheSession();
    SetGWorld(session.world, nullptr);
    thePort = session.world;
    CGContextRef context = nullptr;
    ScreenDeviceFlags flags = {0, 0, 0, 32};
    if (turnedDevice) {
        QDBeginCGContext(session.world, &context);
        InitDrawDevice(kScreenDevice, &flags);
        theContext = context;
        thePort = session.world;
    } else {
        InitDrawDevice(kOffscreenDevice, &flags);
    }
    static UInt32 transform[23];
    for (UInt32 i = 0; i < 23; ++i)
        transform[i] = (i * 37 + colorSpecial) & 0xFF;
    VexGraphic record{};
    record.placement = {40, 30, {32, 32}, angle, 0, 4096, RectFrame, 0};
    record.graphicFormat = 244;
    record.colorSpecial = colorSpecial;
    record.colorTable = transform;
    record.doLevel = -1;
    Typegraphic form{};
    form.placement = record.placement;
    form.graphicData = const_cast<uint8_t*>(data);
    form.graphicSize = UInt32(size);
    form.modifiers = modifiers;
    form.alignment = 0x11;
    form.doLevel = -1;
    graphicTransformColors = transform;
    MacBitmap::DrawBitmapGraphic(&form, &record, nullptr);
    ResetGraphicColoring();
    FinisDrawDevice();
    if (context != nullptr) QDEndCGContext(session.world, &context);
    theContext = nullptr;
    thePort = nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzSupport::Input input(bytes, size);
    const UInt8 choices = input.Take<UInt8>();
    const UInt8 turn = input.Take<UInt8>();
    const UInt16 modifiers = UInt16(((choices & 1) ? 0x0200 : 0) | ((choices & 2) ? 0x0001 : 0));
    const UInt16 colorSpecial = UInt16((choices & 0xE0) << 8);
    const UInt16 angle = (choices & 4) ? UInt16(turn << 8) : 0;
    input.Take<UInt16>();
    const std::span<const uint8_t> rest = input.Rest();
    // The library hands in locked data of its own; a copy of just these bytes lets the
    // sanitizer see any read past them.
    std::vector<uint8_t> graphic(rest.begin(), rest.end());
    GraphicData data{};
    MacBitmap::GetBitmapGraphicData(nullptr, &data, graphic.data(), UInt32(graphic.size()), 244, 0,
                                    0);
    FuzzSupport::SlowGuard slow("a bitmap drawing");
    Draw(colorSpecial, modifiers, angle, (choices & 8) != 0, graphic.data(), graphic.size());
    return 0;
}
