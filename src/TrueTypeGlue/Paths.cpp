/*
 * Builds and edits paths blocks: a contour count, then for each contour its point count, its
 * control bits and its points, packed in 32-bit words without gaps. Nothing stores where a contour
 * starts, so FirstPath and NextPath find it by walking the point counts, and ForEachPoint does the
 * same for the functions that change or measure points. OutlineToPaths, AppendPaths and CopyPaths
 * return new blocks that the caller releases with DisposePaths, or null when memory is short.
 */
#include "TrueTypeGlue/Paths.h"

#include "TrueTypeGlue/FixedMath.h"
#include "TrueTypeGlue/PathMath.h"

#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>

using FixedMath::FixMul;
using FixedMath::Saturate;

namespace {

// One bit per point, rounded up to whole words: 32 points take one word, 33 take two, none take
// none.
SInt32 ControlWords(SInt32 points) {
    return (points + 31) / 32;
}

// The count, the bits and two words per point: 4 points make 1 + 1 + 8 = 10 words.
SInt32 PathWords(SInt32 points) {
    return 1 + ControlWords(points) + 2 * points;
}

SInt32* Words(paths* p) {
    return reinterpret_cast<SInt32*>(p);
}

// Every point of the block.
template <class Visit> void ForEachPoint(paths* p, Visit visit) {
    path* contour = const_cast<path*>(FirstPath(p));
    for (SInt32 c = 0; c < p->contourCount; ++c) {
        FixPoint* points = PathPoints(contour);
        for (SInt32 i = 0; i < contour->pointCount; ++i)
            visit(points[i]);
        contour = const_cast<path*>(NextPath(contour));
    }
}

paths* NewPaths(SInt32 bytes) {
    return reinterpret_cast<paths*>(NewPtr(bytes));
}

} // namespace

UInt32* PackControlBits(UInt32* out, const UInt8* onCurve, SInt32 count) {
    std::fill(out, out + ControlWords(count), 0u);
    // A set bit marks a control point, the reverse of the onCurve bytes, and point 0 has the
    // highest bit: flags 1, 0, 1, 1 give 0x40000000.
    for (SInt32 i = 0; i < count; ++i)
        if (onCurve[i] == 0) out[i / 32] |= 0x80000000u >> (i % 32);
    return out + ControlWords(count);
}

bool OnCurve(const UInt32* controlBits, SInt32 index) {
    return (controlBits[index / 32] & (0x80000000u >> (index % 32))) == 0;
}

const UInt32* PathControlBits(const path* contour) {
    return reinterpret_cast<const UInt32*>(contour + 1);
}

// The position depends on pointCount, which must be set before the points are reached.
const FixPoint* PathPoints(const path* contour) {
    return reinterpret_cast<const FixPoint*>(PathControlBits(contour) +
                                             ControlWords(contour->pointCount));
}

FixPoint* PathPoints(path* contour) {
    return const_cast<FixPoint*>(PathPoints(static_cast<const path*>(contour)));
}

const path* FirstPath(const paths* p) {
    return reinterpret_cast<const path*>(p + 1);
}

const path* NextPath(const path* contour) {
    return reinterpret_cast<const path*>(reinterpret_cast<const SInt32*>(contour) +
                                         PathWords(contour->pointCount));
}

paths* OutlineToPaths(const GlyphOutline* outline) {
    const SInt32 contours = outline->contourCount, points = outline->pointCount;
    // Each block must be large enough for the counts before its contents are read; otherwise the
    // result is null.
    if (contours < 0 || points < 0 || (contours > 0 && outline->endPoints == nullptr) ||
        GetHandleSize(outline->endPoints) < Size(contours) * 2 ||
        (points > 0 && (GetHandleSize(outline->onCurve) < points ||
                        GetHandleSize(outline->xCoords) < Size(points) * 4 ||
                        GetHandleSize(outline->yCoords) < Size(points) * 4)))
        return nullptr;
    const UInt16* ends = reinterpret_cast<const UInt16*>(*outline->endPoints);
    SInt64 words = 1;
    for (SInt32 c = 0, previous = -1; c < contours; previous = ends[c++]) {
        // Ends must rise strictly and stay below the point count. Ends 3 and 6 make contours of 4
        // and 3 points, 1 + 10 + 8 = 19 words or 76 bytes. Points after the last end are not
        // copied.
        if (ends[c] <= previous || ends[c] >= points) return nullptr;
        words += PathWords(ends[c] - previous);
    }
    paths* block = NewPaths(SInt32(words * 4));
    if (block == nullptr) return nullptr;
    block->contourCount = contours;
    const UInt8* onCurve = points > 0 ? reinterpret_cast<const UInt8*>(*outline->onCurve) : nullptr;
    const SInt32* xs = points > 0 ? reinterpret_cast<const SInt32*>(*outline->xCoords) : nullptr;
    const SInt32* ys = points > 0 ? reinterpret_cast<const SInt32*>(*outline->yCoords) : nullptr;
    SInt32* at = Words(block) + 1;
    for (SInt32 c = 0, first = 0; c < contours; first = ends[c++] + 1) {
        const SInt32 n = ends[c] + 1 - first;
        *at++ = n;
        at = reinterpret_cast<SInt32*>(
            PackControlBits(reinterpret_cast<UInt32*>(at), onCurve + first, n));
        for (SInt32 i = first; i < first + n; ++i) {
            *at++ = xs[i];
            *at++ = ys[i];
        }
    }
    return block;
}

// On success the first block is disposed of and replaced by the result; on failure it remains the
// caller's. The second is only read.
paths* AppendPaths(paths* first, const paths* second) {
    if (first == nullptr) return CopyPaths(second);
    const Size firstSize = GetPtrSize(reinterpret_cast<Ptr>(first));
    const Size secondSize = GetPtrSize(reinterpret_cast<Ptr>(const_cast<paths*>(second)));
    // The 4 bytes are the second block's contour count, which is not copied. The sizes come from
    // the Memory Manager, so both arguments must be whole blocks from NewPtr.
    paths* joined = NewPaths(firstSize + secondSize - 4);
    if (joined == nullptr) return nullptr;
    std::memcpy(joined, first, size_t(firstSize));
    std::memcpy(reinterpret_cast<char*>(joined) + firstSize, second + 1, size_t(secondSize - 4));
    joined->contourCount = first->contourCount + second->contourCount;
    DisposePaths(first);
    return joined;
}

void DisposePaths(paths* p) {
    if (p != nullptr) DisposePtr(reinterpret_cast<Ptr>(p));
}

// Control points count as well, so the bounds can be larger than the curve drawn. Without points
// the inverted starting rectangle is what the caller gets.
void GetPathsBounds(const paths* p, Rect* bounds) {
    *bounds = {32767, 32767, -32768, -32768};
    ForEachPoint(const_cast<paths*>(p), [bounds](const FixPoint& point) {
        const SInt16 x = PathMath::Rounded(point.x), y = PathMath::Rounded(point.y);
        bounds->left = std::min(bounds->left, x);
        bounds->right = std::max(bounds->right, x);
        bounds->top = std::min(bounds->top, y);
        bounds->bottom = std::max(bounds->bottom, y);
    });
}

void OffsetPaths(paths* p, Fixed dx, Fixed dy) {
    ForEachPoint(p, [dx, dy](FixPoint& point) {
        point.x = Saturate(SInt64(point.x) + dx);
        point.y = Saturate(SInt64(point.y) + dy);
    });
}

void ScalePaths(paths* p, Fixed sx, Fixed sy) {
    ForEachPoint(p, [sx, sy](FixPoint& point) {
        point.x = FixMul(point.x, sx);
        point.y = FixMul(point.y, sy);
    });
}

void MapPaths(paths* p, const Rect* source, const Rect* destination) {
    auto ratio = [](SInt32 to, SInt32 from) { return FixedMath::Divide(SInt64(to) * 65536, from); };
    auto whole = [](SInt32 v) { return Saturate(SInt64(v) * 65536); };
    const Fixed sx = ratio(destination->right - destination->left, source->right - source->left);
    const Fixed sy = ratio(destination->bottom - destination->top, source->bottom - source->top);
    // The source corner is moved to zero before scaling, so that only distances from it are
    // scaled. Mapping 0 to 100 onto 50 to 250 scales by 2.0 and takes x = 30 to 110.
    OffsetPaths(p, whole(-source->left), whole(-source->top));
    ScalePaths(p, sx, sy);
    OffsetPaths(p, whole(destination->left), whole(destination->top));
}

// Counted from the contents instead of the allocated size, so CopyPaths copies just the words in
// use.
SInt32 SizeOfPaths(const paths* p) {
    SInt32 size = 4;
    const path* contour = FirstPath(p);
    for (SInt32 c = 0; c < p->contourCount; ++c, contour = NextPath(contour))
        size += 4 * PathWords(contour->pointCount);
    return size;
}

paths* CopyPaths(const paths* p) {
    const SInt32 size = SizeOfPaths(p);
    paths* copy = NewPaths(size);
    if (copy != nullptr) std::memcpy(copy, p, size_t(size));
    return copy;
}
