/*
 * Creates, transforms and joins glyph outlines kept in four resizable memory blocks: contour end
 * points, on-curve flags, x and y coordinates. The last three run in parallel, one item per point.
 * An outline starts with InitGlyphOutline and ends with KillGlyphOutline; in between, the
 * transforms rewrite the points in place with results saturated to 32 bits.
 */
#include "TrueTypeGlue/GlyphOutline.h"

#include "TrueTypeGlue/FixedMath.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>

using FixedMath::FixDiv;
using FixedMath::FixMul;
using FixedMath::FracMul;
using FixedMath::Saturate;

namespace {

constexpr Fixed kFixedOne = 0x10000;
constexpr SInt32 kFracOne = 0x40000000;
constexpr SInt64 kEndPointLimit = 65536; // end points are 16-bit

template <class T> T* Items(Handle h) {
    // The address is good until the block is next resized or moved, so it must be fetched again
    // after that.
    return h != nullptr && *h != nullptr ? reinterpret_cast<T*>(*h) : nullptr;
}

// The points the blocks really hold, never more than the count says: outlines may be filled
// elsewhere.
SInt32 StoredPoints(const GlyphOutline& o) {
    if (o.pointCount <= 0 || Items<SInt32>(o.xCoords) == nullptr ||
        Items<SInt32>(o.yCoords) == nullptr || Items<UInt8>(o.onCurve) == nullptr)
        return 0;
    // Coordinates take 4 bytes each and flags 1. With a count of 10, 32 bytes of x, 40 of y and 10
    // flags, just 8 points are used.
    const Size held = std::min(GetHandleSize(o.xCoords), GetHandleSize(o.yCoords)) / 4;
    return SInt32(std::min<Size>({o.pointCount, held, GetHandleSize(o.onCurve)}));
}

Handle* Blocks(GlyphOutline* o, int i) {
    // This order is shared with the parallel arrays in AppendGlyphOutline; changing one means
    // changing the other.
    Handle* blocks[] = {&o->endPoints, &o->onCurve, &o->xCoords, &o->yCoords};
    return blocks[i];
}

} // namespace

// Overwrites the record without disposing of blocks it already holds, so an outline in use must be
// killed first. Clearing it also lets the failure path dispose of just the blocks made so far.
SInt32 InitGlyphOutline(GlyphOutline* outline) {
    *outline = {};
    for (int i = 0; i < 4; ++i) {
        *Blocks(outline, i) = NewHandle(0);
        if (*Blocks(outline, i) == nullptr) {
            KillGlyphOutline(outline);
            return kSfntResizeFailed;
        }
    }
    return noErr;
}

SInt32 KillGlyphOutline(GlyphOutline* outline) {
    for (int i = 0; i < 4; ++i) {
        // Setting each handle to null afterwards lets a second call pass over it.
        if (*Blocks(outline, i) != nullptr) DisposeHandle(*Blocks(outline, i));
        *Blocks(outline, i) = nullptr;
    }
    outline->contourCount = outline->pointCount = 0;
    return noErr;
}

// Locks do not nest: a single unlock releases the blocks however often they were locked.
void LockGlyphOutline(GlyphOutline* outline) {
    for (int i = 0; i < 4; ++i)
        if (*Blocks(outline, i) != nullptr) HLock(*Blocks(outline, i));
}

void UnlockGlyphOutline(GlyphOutline* outline) {
    for (int i = 0; i < 4; ++i)
        if (*Blocks(outline, i) != nullptr) HUnlock(*Blocks(outline, i));
}

void MoveGlyphOutline(GlyphOutline* outline, SInt32 dx, SInt32 dy) {
    SInt32* xs = Items<SInt32>(outline->xCoords);
    SInt32* ys = Items<SInt32>(outline->yCoords);
    // The count is 0 when a coordinate or flag block is missing, so null xs and ys are not
    // dereferenced here or in the other transforms.
    for (SInt32 i = 0, n = StoredPoints(*outline); i < n; ++i) {
        xs[i] = Saturate(SInt64(xs[i]) + dx);
        ys[i] = Saturate(SInt64(ys[i]) + dy);
    }
    outline->originX = Saturate(SInt64(outline->originX) + dx);
    outline->originY = Saturate(SInt64(outline->originY) + dy);
}

void MoveToGlyphOutline(GlyphOutline* outline, SInt32 x, SInt32 y) {
    // The move is the distance from the present origin: going from 100 to 250 shifts the points
    // and the origin by 150.
    MoveGlyphOutline(outline, Saturate(SInt64(x) - outline->originX),
                     Saturate(SInt64(y) - outline->originY));
}

// Scales about (0, 0), not about the outline's origin. A factor of 0x8000 halves: 300 becomes 150,
// and 301 becomes 151 because halves round up.
void ScaleGlyphOutline(GlyphOutline* outline, Fixed sx, Fixed sy) {
    SInt32* xs = Items<SInt32>(outline->xCoords);
    SInt32* ys = Items<SInt32>(outline->yCoords);
    for (SInt32 i = 0, n = StoredPoints(*outline); i < n; ++i) {
        xs[i] = FixMul(xs[i], sx);
        ys[i] = FixMul(ys[i], sy);
    }
    outline->originX = FixMul(outline->originX, sx);
    outline->advanceX = FixMul(outline->advanceX, sx);
    outline->originY = FixMul(outline->originY, sy);
    outline->advanceY = FixMul(outline->advanceY, sy);
}

void InitMatrix(GlyphMatrix matrix) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            matrix[row][column] = row == column ? kFixedOne : 0;
}

void MakeIdentityMatrix(GlyphMatrix matrix) {
    InitMatrix(matrix);
    // The corner is 1.0 in 2.30 here but in 16.16 after InitMatrix; MapGlyphOutline accepts both
    // as no division.
    matrix[2][2] = kFracOne;
}

void MapGlyphOutline(GlyphOutline* outline, const GlyphMatrix m) {
    SInt32* xs = Items<SInt32>(outline->xCoords);
    SInt32* ys = Items<SInt32>(outline->yCoords);
    const bool perspective = m[0][2] != 0 || m[1][2] != 0 || m[2][2] != kFixedOne;
    for (SInt32 i = 0, n = StoredPoints(*outline); i < n; ++i) {
        const SInt32 x = xs[i], y = ys[i];
        // Points are row vectors, with the translation in the matrix's third row. The origin is
        // subtracted after mapping: with an identity matrix, a translation of 50 and originX 20, x
        // 100 becomes 130. The origin and advance fields are left unchanged.
        SInt32 mx =
            Saturate(SInt64(FixMul(m[0][0], x)) + FixMul(m[1][0], y) + m[2][0] - outline->originX);
        SInt32 my =
            Saturate(SInt64(FixMul(m[0][1], x)) + FixMul(m[1][1], y) + m[2][1] - outline->originY);
        if (perspective) {
            // The divisor's 1.0, in 16.16 or in 2.30 (as MakeIdentityMatrix makes it), divides
            // nothing.
            const SInt32 w = Saturate(SInt64(FracMul(m[0][2], x)) + FracMul(m[1][2], y) + m[2][2]);
            // A zero divisor leaves the point undivided, where FixDiv would throw it to the 32-bit
            // limit. A divisor of 0x20000 is 2.0 and halves the coordinates.
            if (w != 0 && w != kFixedOne && w != kFracOne) {
                mx = FixDiv(mx, w);
                my = FixDiv(my, w);
            }
        }
        xs[i] = mx;
        ys[i] = my;
    }
}

OSErr AppendHandle(Handle destination, Handle source) {
    if (destination == nullptr || source == nullptr) return nilHandleErr;
    const Size old = GetHandleSize(destination);
    const Size added = GetHandleSize(source);
    SetHandleSize(destination, old + added);
    if (const OSErr err = MemError(); err != noErr) return err;
    // Both handles are dereferenced after the resize, which may have moved the blocks.
    std::memcpy(*destination + old, *source, size_t(added));
    return noErr;
}

SInt32 AppendGlyphOutline(GlyphOutline* destination, const GlyphOutline* source) {
    const SInt32 points = StoredPoints(*source);
    const SInt32 contours =
        Items<UInt16>(source->endPoints) == nullptr
            ? 0
            : std::min<SInt32>(source->contourCount, SInt32(GetHandleSize(source->endPoints) / 2));
    const UInt16* sourceEnds = Items<UInt16>(source->endPoints);
    // End points are point indexes, so the source's are raised by the number of points before
    // them: if the destination's last end is 7, the raise is 8 and a source end of 3 becomes 11.
    const SInt64 raise =
        destination->contourCount > 0
            ? SInt64(Items<UInt16>(destination->endPoints)[destination->contourCount - 1]) + 1
            : 0;
    // Tested before any block grows, so a refusal leaves the destination as it was. With a raise
    // of 65000, a last end of 535 passes and 536 does not.
    if (contours > 0 && raise + sourceEnds[contours - 1] >= kEndPointLimit)
        return kSfntBadGlyphData;
    const Size widths[] = {2, 1, 4, 4};
    const SInt32 counts[] = {contours, points, points, points};
    const SInt32 have[] = {destination->contourCount, destination->pointCount,
                           destination->pointCount, destination->pointCount};
    Handle* blocks[4];
    for (int i = 0; i < 4; ++i)
        blocks[i] = Blocks(destination, i);
    for (int i = 0; i < 4; ++i) {
        SetHandleSize(*blocks[i], (have[i] + counts[i]) * widths[i]);
        if (MemError() != noErr) {
            // Shrinks the blocks already grown, so that all four match the counts again, which
            // have not changed yet.
            for (int j = 0; j < i; ++j)
                SetHandleSize(*blocks[j], have[j] * widths[j]);
            return kSfntResizeFailed;
        }
    }
    // Fetched only now, because growing the block may have moved it.
    UInt16* ends = Items<UInt16>(destination->endPoints) + destination->contourCount;
    for (SInt32 c = 0; c < contours; ++c)
        ends[c] = UInt16(sourceEnds[c] + raise);
    // With no points the source's blocks may be null, so they must not be dereferenced.
    if (points > 0) {
        std::memcpy(*destination->onCurve + have[1], *source->onCurve, size_t(points));
        std::memcpy(*destination->xCoords + have[2] * 4, *source->xCoords, size_t(points) * 4);
        std::memcpy(*destination->yCoords + have[3] * 4, *source->yCoords, size_t(points) * 4);
    }
    destination->contourCount += contours;
    destination->pointCount += points;
    return noErr;
}
