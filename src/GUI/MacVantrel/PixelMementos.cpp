/*
 * Renders a picture through the caller's draw function into an offscreen world and packs the rows
 * into a new memento block. ConvertToPixels checks the bounds, makes the world, draws, locks the
 * pixels and copies the rows; it hands the bitmap its new memento and colour table only at the
 * end, so a failure before that replaces neither. Guard objects end the drawing and unlock the
 * pixels when an exception passes through.
 */
#include "GUI/MacVantrel/PixelMementos.h"

#include "Drawlib/d_colormatch.h"
#include "GUI/MacVantrel/ImportMementos.h"
#include "GUI/Printing/SPrintRegistry.h"
#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Cursors/Cursors.h"
#include "Platform/QuickDraw/QDColorTables.h"
#include "Platform/UtilityClasses/LGWorld.h"
#include "Toolbox/StUseCursor.h"

#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr SInt16 kPixelsKind = 244;

// Ends the drawing even when the draw function throws.
class StDrawInto {
public:
    explicit StDrawInto(LGWorld& world) : mWorld(world) { mWorld.BeginDrawing(); }
    ~StDrawInto() { mWorld.EndDrawing(); }
    StDrawInto(const StDrawInto&) = delete;
    StDrawInto& operator=(const StDrawInto&) = delete;

private:
    LGWorld& mWorld;
};

class StLockWorld {
public:
    explicit StLockWorld(PixMapHandle pixels) : mPixels(pixels) { LockPixels(mPixels); }
    ~StLockWorld() { UnlockPixels(mPixels); }
    StLockWorld(const StLockWorld&) = delete;
    StLockWorld& operator=(const StLockWorld&) = delete;

private:
    PixMapHandle mPixels;
};

// One world row into stored bytes: 8-bit rows as they are, the world's 0xFFRRGGBB pixels (host
// order) as 0, red, green, blue.
void StoreRow(const UInt8* row, size_t width, SInt16 depth, UInt8* out) {
    if (depth == 8) {
        std::memcpy(out, row, width);
        return;
    }
    for (size_t x = 0; x < width; ++x, out += 4) {
        UInt32 pixel = 0;
        // Copying into an integer and shifting gives red, green and blue in that order whatever
        // the host's byte order: 0xFF102030 is stored as 0, 0x10, 0x20, 0x30.
        std::memcpy(&pixel, row + x * 4, 4);
        out[0] = 0;
        out[1] = UInt8(pixel >> 16);
        out[2] = UInt8(pixel >> 8);
        out[3] = UInt8(pixel);
    }
}

void MonochromizeBytes(UInt8* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Vexcolor index = bytes[i] == 255 ? 17 : bytes[i];
        bytes[i] = UInt8(MonochromizeVexcolor(index));
    }
}

} // namespace

void ConvertToPixels(SBitmap& bitmap, const Rect& bounds,
                     const std::function<void(LGWorld& world, const Rect& frame)>& draw) {
    // The subtraction is done in 64 bits, so that neither the sides nor their product can overflow
    // before the limit is checked.
    const SInt64 width = SInt64(bounds.right) - bounds.left;
    const SInt64 height = SInt64(bounds.bottom) - bounds.top;
    if (width <= 0 || height <= 0) LException::Throw(paramErr);
    if (width * height > kLargestPixelWorld) LException::Throw(memFullErr);
    std::optional<StUseCursor> watch;
    try {
        watch.emplace(watchCursor);
    } catch (const LException&) {
        // Without the cursor the conversion goes on all the same.
    }

    MDisposeHandle<CTabHandle> libraryTable(SBitmap::GetDrawLibCTable());
    // Monochrome printing forces 8 bits, so the bytes MonochromizeBytes changes further down are
    // colour indexes, not colour components.
    const SInt16 depth = !SBitmap::DirectColor() || SPrintRegistry::Monochrome() ? 8 : 32;
    const Rect frame{0, 0, SInt16(height), SInt16(width)};
    CTabHandle table = bitmap.GetImageClut() != nullptr ? bitmap.GetImageClut()
                                                        : static_cast<CTabHandle>(libraryTable);
    std::unique_ptr<LGWorld> world(SBitmap::MakeEmptyGWorld(frame, table, depth, false));
    {
        // The inner block ends the drawing before the pixels are locked and read.
        StDrawInto drawing(*world);
        draw(*world, frame);
    }

    PixMapHandle pixels = GetGWorldPixMap(world->GetMacGWorld());
    if (pixels == nullptr) LException::Throw(memFullErr);
    StLockWorld lock(pixels);
    // The pixel map's whole row bytes: they carry no flag bits here.
    const size_t stride = size_t(GetPixRowBytes(pixels));
    const size_t rowLength = size_t(depth / 8) * size_t(width);
    const auto* base = reinterpret_cast<const UInt8*>(GetPixBaseAddr(pixels));
    // The block is sized by the stride but filled with packed rows, so a stride below the row
    // length would let the copy run past its end.
    if (base == nullptr || stride < rowLength) LException::Throw(memFullErr);

    BitmapHeaderFields header{};
    header.bounds = frame;
    header.depth = depth;
    header.kind = kPixelsKind;
    Handle memento = NewImportMemento(BitmapHeader::kSize + size_t(height) * stride, header);
    // Owns the block until the bitmap takes it, so an exception while the rows are copied releases
    // it.
    MDisposeHandle<Handle> owner(memento);
    HLockHi(memento);
    auto* out = reinterpret_cast<UInt8*>(*memento) + BitmapHeader::kSize;
    const bool monochrome = SPrintRegistry::Printing() && SPrintRegistry::Monochrome();
    for (size_t y = 0; y < size_t(height); ++y, out += rowLength) {
        StoreRow(base + y * stride, size_t(width), depth, out);
        if (monochrome) MonochromizeBytes(out, rowLength);
    }
    HUnlock(memento);
    owner.Detach();
    bitmap.SetMemento(memento);

    // A second table is made because the bitmap keeps this one, while libraryTable is released on
    // return.
    CTabHandle pixelTable = SBitmap::GetDrawLibCTable();
    if (pixelTable != nullptr) (**pixelTable).ctSeed = GetCTSeed();
    bitmap.SetImageClut(pixelTable);
}
