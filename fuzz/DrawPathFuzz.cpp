// The drawing library's paths, shapes and polylists from bytes. The input gives a switch byte,
// a placement, a warp shape, a brush and colour pair, and a packed path (or, with the polylist
// switch, a polylist record as stored). The path is built, flattened into a polylist through
// the shape, mapped into the placement and drawn on the offscreen device of a small world in
// QuickDraw or Quartz mode; a path may also go to the device as a path. With BM_FUZZ_SLOW_MS
// set, an input that takes longer than that is reported as a finding.

#include "Drawlib/d_devices.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_path.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_polylist_map.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/d_state.h"
#include "FuzzSupport.h"
#include "Platform/Files/ResourceFiles.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDOffscreen.h"

namespace {

enum : uint8_t {
    kUseShape = 1,
    kQuartz = 2,
    kAsPath = 4,
    kStoredPolylist = 8,
};

constexpr Rect kWorld = {0, 0, 256, 256};

// The library started once, with the application's palette, and a world to draw in.
struct Session {
    GWorldPtr world = nullptr;
    Session() {
        OSErr err = noErr;
        MacResources::OpenResourceFile(BM_RESOURCE_FILE, 1, &err);
        InitializeDrawLibrary();
        NewGWorld(&world, 32, &kWorld, nullptr, nullptr, 0);
    }
};

// Started once, before any input is timed.
Session& TheSession() {
    static Session session;
    return session;
}

void Draw(uint8_t switches, const ColorPair& pair, UInt32 brush) {
    Session& session = TheSession();
    SetGWorld(session.world, nullptr);
    thePort = session.world;
    ScreenDeviceFlags flags = {0, 0, 0, 8};
    InitDrawDevice(kOffscreenDevice, &flags);
    CGContextRef context = nullptr;
    if ((switches & kQuartz) && QDBeginCGContext(session.world, &context) == noErr)
        theContext = context;
    if (switches & kAsPath)
        DrawThePath(&pair, brush);
    else
        DrawThePolylist(&pair, brush);
    if (context != nullptr) QDEndCGContext(session.world, &context);
    theContext = nullptr;
    FinisDrawDevice();
}

void DrawInput(const uint8_t* data, size_t size) {
    FuzzSupport::Input in(data, size);
    const uint8_t switches = in.Take<uint8_t>();
    static Placement placement;
    placement = in.Take<Placement>();
    ValidatePlacement(&placement);
    const ShapeData shape = in.Take<ShapeData>();
    const ColorPair pair = {in.Take<uint8_t>(), in.Take<uint8_t>()};
    const UInt32 brush = in.Take<uint8_t>() % 24 + 1;

    vectorPlacement = &placement;
    vectorXScale = placement.length;
    vectorYScale = placement.breadth;
    SetVectorShape((switches & kUseShape) ? &shape : nullptr);
    if (switches & kStoredPolylist) {
        // All of the record comes from the input, so no input draws what another left.
        const auto stored = in.TakeBytes(sizeof(Outline));
        std::memset(&ThePolylist(), 0, sizeof(Outline));
        std::memcpy(&ThePolylist(), stored.data(), stored.size());
    } else {
        const auto packed = in.Rest();
        BuildPathStart(&ThePathOutline());
        if (BuildPathVexTo(&ThePathOutline(), packed.data(), UInt32(packed.size())) != 0) return;
        MappingRange whole = {0, 0, 0x8000, 0x8000};
        if (switches & kAsPath) {
            MapOutlineWithRange(nullptr, &ThePathOutline(), &whole);
        } else {
            if (BuildThePathPolylist(kCurvyLineBreaking) != 0) return;
            MapOutlineWithRange(nullptr, &ThePolylist(), &whole);
        }
    }
    Draw(switches, pair, brush);
    SetVectorShape(nullptr);
    vectorPlacement = nullptr;
}

// Draws a square in every mode once, so that what the libraries set up on their first drawing
// is not timed as an input's.
bool WarmUp() {
    const uint8_t square[] = {4,    0,    0x10, 0x10, 0,    0xF0, 0x10, 0,
                              0xF0, 0xF0, 0,    0x10, 0xF0, 0,    0xE3};
    const Placement frame = {200, 150, {128, 128}, 0, 0, 4096, RectFrame, 0};
    for (uint8_t switches = 0; switches < kStoredPolylist; ++switches) {
        std::vector<uint8_t> input{switches};
        const auto* p = reinterpret_cast<const uint8_t*>(&frame);
        input.insert(input.end(), p, p + sizeof frame);
        input.resize(input.size() + sizeof(ShapeData), 0);
        input.insert(input.end(), {95, 17, 2});
        input.insert(input.end(), square, square + sizeof square);
        DrawInput(input.data(), input.size());
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool warm = WarmUp();
    (void)warm;
    FuzzSupport::SlowGuard slow("a drawing path");
    DrawInput(data, size);
    return 0;
}
