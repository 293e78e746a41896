/*
 * Allocates a zeroed one-bit bitmap sized from its bounds, frees it on destruction, and fills it
 * through CalcMask after checking that the source's rows fit.
 */
#include "GUI/MacVantrel/MBitMap.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

namespace {

SInt32 HeightOf(const Rect& bounds) {
    const SInt32 height = SInt32(bounds.bottom) - bounds.top;
    return height > 0 ? height : 0;
}

} // namespace

SInt16 MBitMap::CalcRowBytes(const Rect& bounds) {
    const SInt32 width = SInt32(bounds.right) - bounds.left;
    // Rounds up to whole 16-bit words: a width of 16 gives 2 bytes, 17 gives 4.
    return SInt16((width + 15) / 16 * 2);
}

MBitMap::MBitMap(const Rect& bounds) : mBits{nullptr, CalcRowBytes(bounds), bounds} {
    // Inverted bounds can give a negative count, such as -2 for a width of -40; zero keeps the
    // allocation size from going negative.
    if (mBits.rowBytes < 0) mBits.rowBytes = 0;
    mBits.baseAddr = NewPtrClear(Size(mBits.rowBytes) * HeightOf(bounds));
    if (mBits.baseAddr == nullptr) {
        const OSErr err = MemError();
        LException::Throw(err != noErr ? ExceptionCode(err) : ExceptionCode(memFullErr));
    }
}

MBitMap::~MBitMap() {
    DisposePtr(mBits.baseAddr);
}

void MBitMap::SetMask(const MonoBitMap& source) {
    const SInt16 rb = CalcRowBytes(source.bounds);
    const SInt32 height = HeightOf(source.bounds);
    // An empty source returns before the checks and leaves this bitmap's bits unchanged.
    if (rb <= 0 || height == 0) return;
    // Rows are read and written at each bitmap's own row length (rb for bitmaps of one size),
    // and this block must hold the source's rows.
    if (mBits.rowBytes < rb || HeightOf(mBits.bounds) < height || source.rowBytes < rb ||
        source.baseAddr == nullptr)
        LException::Throw(paramErr);
    // The width is passed in words, hence rb / 2.
    CalcMask(source.baseAddr, mBits.baseAddr, source.rowBytes, mBits.rowBytes, SInt16(height),
             SInt16(rb / 2));
}
