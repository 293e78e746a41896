/*
 * Renders an export drawer into an offscreen world once, at construction, and gives the derived
 * exporters a common way to report failures. CreateWorld makes the world, clears it and lets the
 * drawer draw; on failure it logs, leaves no world and hands back an error number, which the
 * constructor keeps. A derived Write calls CheckWorld first, to raise that kept error, and
 * FailWrite from its catch block; both throw only when failures are set to be thrown.
 */
#include "GUI/FileCommands/PictureExporters/SGWorldExporter.h"

#include "GUI/FileCommands/PictureExporters/ExporterFailures.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/QuickDraw/QDDrawing.h"

#include <algorithm>

const char PictureExporterLogSource[] = "GUI/File Commands/SGWorldExporter";

namespace {

constexpr int kWorldNotBegun = 82;
constexpr int kOtherWorldFailure = 132;

// Owns the drawer's colour table until the world has its copy.
class StColorTable {
public:
    explicit StColorTable(CTabHandle table) : mTable(table) {}
    ~StColorTable() {
        if (mTable != nullptr) DisposeCTable(mTable);
    }
    StColorTable(const StColorTable&) = delete;
    StColorTable& operator=(const StColorTable&) = delete;
    operator CTabHandle() const { return mTable; }

private:
    CTabHandle mTable;
};

UInt32 High8(UInt16 component) {
    return UInt32(component >> 8);
}

// Every pixel of a 32-bit world becomes the background, opaque, or transparent black without
// one; a world of another depth is erased to the background, or to black.
void Clear(LGWorld& world, const RGBColor* background) {
    PixMapHandle pixels = GetGWorldPixMap(world.GetMacGWorld());
    if (GetPixDepth(pixels) != 32) {
        static constexpr RGBColor kBlack = {0, 0, 0};
        RGBColor saved;
        // EraseRect paints the current port with its background colour, so the world must be the
        // port being drawn into, and the port's own colour is put back before the drawer runs.
        GetBackColor(&saved);
        RGBBackColor(background != nullptr ? background : &kBlack);
        EraseRect(&world.GetBounds());
        RGBBackColor(&saved);
        return;
    }
    // Only the high byte of each 16-bit component is kept: red 0xFFFF, green 0x8000 and blue 0
    // give 0xFFFF8000.
    const UInt32 value = background == nullptr
                             ? 0
                             : 0xFF000000 | High8(background->red) << 16 |
                                   High8(background->green) << 8 | High8(background->blue);
    LockPixels(pixels);
    Rect bounds;
    GetPixBounds(pixels, &bounds);
    const SInt32 width = SInt32(bounds.right) - bounds.left;
    const SInt32 height = SInt32(bounds.bottom) - bounds.top;
    auto* base = reinterpret_cast<UInt8*>(GetPixBaseAddr(pixels));
    const size_t rowBytes = size_t(GetPixRowBytes(pixels));
    for (SInt32 row = 0; row < height; ++row) {
        // Rows are stepped by rowBytes, which can be more than four bytes times the width.
        auto* line = reinterpret_cast<UInt32*>(base + size_t(row) * rowBytes);
        std::fill(line, line + width, value);
    }
    UnlockPixels(pixels);
}

// Inside a catch block: the caught failure's error number, a framework exception's own; a world
// that fails without one is taken for one memory could not hold.
OSErr CaughtError() {
    // Rethrowing sorts the current exception by type; with no exception in flight it would end the
    // program. The plain int thrown for kWorldNotBegun comes out as memFullErr.
    try {
        throw;
    } catch (const LException& failure) {
        return OSErr(failure.GetErrorCode());
    } catch (...) {
        return memFullErr;
    }
}

} // namespace

SInt16 SGWorldExporter::WorldDepth(SInt16 depth) {
    return depth > 8 ? 32 : depth;
}

SGWorldExporter::SGWorldExporter(SExportDrawer& drawer, const RGBColor* background)
    : mDrawer(drawer), mWorld(nullptr) {
    // Done in the body, not the initialiser list: mWorldFailure is declared after mWorld, so its
    // noErr initialiser would run later and wipe out the failure stored by this call.
    mWorld = CreateWorld(drawer, background, mWorldFailure);
}

LGWorld* SGWorldExporter::CreateWorld(SExportDrawer& drawer, const RGBColor* background) {
    OSErr failure = noErr;
    return CreateWorld(drawer, background, failure);
}

LGWorld* SGWorldExporter::CreateWorld(SExportDrawer& drawer, const RGBColor* background,
                                      OSErr& failure) {
    failure = noErr;
    LGWorld* world = nullptr;
    bool drawing = false;
    try {
        Rect bounds;
        drawer.GetBounds(bounds);
        const StColorTable table(drawer.GetColorTable());
        world = new LGWorld(bounds, WorldDepth(drawer.GetDepth()), useTempMem, table);
        if (world->GetMacGWorld() == nullptr) throw int(kWorldNotBegun);
        world->BeginDrawing();
        drawing = true;
        Clear(*world, background);
        drawer.Draw();
        // Reset before EndDrawing, so that a failure inside that call does not make the catch
        // block end the drawing a second time.
        drawing = false;
        world->EndDrawing();
        return world;
    } catch (...) {
        if (drawing) world->EndDrawing();
        delete world;
        LogExporterFailure(kOtherWorldFailure);
        failure = CaughtError();
        return nullptr;
    }
}

void SGWorldExporter::CheckWorld() const {
    if (mFailuresThrown && mWorld == nullptr) LException::Throw(mWorldFailure);
}

void SGWorldExporter::FailWrite(int otherCode) const {
    LogExporterFailure(otherCode);
    if (!mFailuresThrown) return;
    try {
        // A step failure leaves as a framework exception carrying its result; an exception of
        // another type passes through unchanged.
        throw;
    } catch (const ExporterStepFailure& failure) {
        LException::Throw(failure.result);
    }
}
