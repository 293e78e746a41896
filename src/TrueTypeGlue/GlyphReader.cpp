/*
 * Turns a glyph's table bytes into the four blocks of an outline. ReadGlyphOutline empties the
 * outline, takes the advance from the horizontal metrics and has a Reader gather the points into
 * the shared Points; the blocks are resized and filled only once the whole glyph has been read,
 * and the counts are written last. Inside the Reader, Read hands a glyph to ReadSimple or
 * ReadComposite, and ReadComposite calls Read again for its components, whose points it then
 * transforms and shifts where they lie in the common lists. A failure in a component passes up and
 * ends the reading.
 */
#include "TrueTypeGlue/GlyphReader.h"

#include "TrueTypeGlue/FixedMath.h"
#include "TrueTypeGlue/SfntRecords.h"

#include "Platform/Memory/MacMemory.h"

#include <algorithm>
#include <cstring>
#include <vector>

using FixedMath::Saturate;

namespace {

// Simple glyph flags.
enum : UInt8 {
    kOnCurve = 0x01,
    kXShort = 0x02,
    kYShort = 0x04,
    kRepeat = 0x08,
    // The meaning depends on the short bit. With it, one byte follows, added when this bit is set
    // and subtracted when clear; without it, set means that the coordinate repeats and takes no
    // bytes, clear that a 16-bit delta follows. The y bit works the same way.
    kXSameOrPositive = 0x10,
    kYSameOrPositive = 0x20,
};

// Component flags.
enum : UInt16 {
    kArgsAreWords = 0x0001,
    kArgsAreXY = 0x0002,
    kHaveScale = 0x0008,
    kMoreComponents = 0x0020,
    kHaveXYScale = 0x0040,
    kHaveTwoByTwo = 0x0080,
    kScaledOffset = 0x0800,
    kUnscaledOffset = 0x1000,
};

constexpr UInt32 kHeaderSize = 10;
// Composites nest at most this deep and read at most this many components for one glyph, so
// that no font can make the reading recurse or repeat without end.
constexpr int kNestingLimit = 16;
constexpr int kComponentLimit = 4096;
// End points are 16-bit.
constexpr size_t kPointLimit = 65536;

// The points and contours read so far, for the whole glyph; components append to them.
struct Points {
    std::vector<UInt16> ends;
    std::vector<UInt8> onCurve;
    std::vector<SInt32> xs, ys;

    // Clearing a vector keeps its capacity, so later glyphs seldom need to allocate.
    void Clear() {
        ends.clear();
        onCurve.clear();
        xs.clear();
        ys.clear();
    }
    size_t Count() const { return xs.size(); }
};

// A glyph's bytes, read from the front; every read is checked against the end.
class Cursor {
public:
    Cursor(const UInt8* at, const UInt8* end) : mAt(at), mEnd(end) {}
    bool Has(size_t n) const { return size_t(mEnd - mAt) >= n; }
    // Byte, Word and Skip do not test the end themselves; a caller must ask Has for the bytes
    // first.
    UInt8 Byte() { return *mAt++; }
    UInt16 Word() {
        const UInt16 v = ReadBE16(mAt);
        mAt += 2;
        return v;
    }
    void Skip(size_t n) { mAt += n; }

private:
    const UInt8* mAt;
    const UInt8* mEnd;
};

// One component's 2 by 2 transformation in 2.14 (x' = xx x + yx y, y' = xy x + yy y).
struct Transform {
    SInt32 xx = 0x4000, xy = 0, yx = 0, yy = 0x4000;
    bool identity = true;

    // 0x4000 is 1.0 and 0x2000 adds a half before the shift, so halves round upwards: with xx =
    // 0x2000 (0.5), x = 5 gives 49152 >> 14 = 3 and x = -5 gives -32768 >> 14 = -2. The products
    // are 64-bit, and the result saturates to 32 bits.
    SInt32 X(SInt64 x, SInt64 y) const { return Saturate((xx * x + yx * y + 0x2000) >> 14); }
    SInt32 Y(SInt64 x, SInt64 y) const { return Saturate((xy * x + yy * y + 0x2000) >> 14); }
};

// Made anew for each outline: the depth, the glyphs being built and the component count carry over
// from one recursive Read to the next and are not reset.
class Reader {
public:
    Reader(const SfntTables& tables, Points& points)
        : mTables(tables), mLongMetrics(SfntLongMetricCount(tables)), mPoints(points) {}

    // Appends the glyph's contours and points.
    SInt32 Read(SInt32 glyph) {
        SfntTable data;
        if (!SfntGlyphData(mTables, glyph, &data)) return kSfntGlyphNotLocated;
        // A glyph without data is valid and adds no points; the caller still has its advance.
        if (data.length == 0) return noErr;
        if (data.length < kHeaderSize) return kSfntBadGlyphData;
        const SInt16 contours = SfntField::Signed16(data.data);
        Cursor cursor(data.data + kHeaderSize, data.data + data.length);
        if (contours > 0)
            return ReadSimple(cursor, glyph, contours, SfntField::Signed16(data.data + 2));
        if (contours == 0) return noErr;
        if (contours < -1) return kSfntBadGlyphData;
        // The depth is tested before mBuilding is written, which keeps the index below 16. Only
        // the composites now open are searched, so a glyph may use the same component twice side
        // by side but may not contain itself through others.
        if (mDepth == kNestingLimit || std::count(mBuilding, mBuilding + mDepth, glyph) != 0)
            return kSfntBadGlyphData;
        mBuilding[mDepth++] = glyph;
        const SInt32 result = ReadComposite(cursor);
        --mDepth;
        return result;
    }

private:
    // The x coordinates start from xMin less the left side bearing, 0 for a font whose bearings
    // match its glyph boxes.
    SInt32 XStart(SInt32 glyph, SInt16 xMin) const {
        UInt16 advance;
        SInt16 bearing;
        bool hasBearing;
        SfntHorizontalMetrics(mTables, mLongMetrics, glyph, &advance, &bearing, &hasBearing);
        // With xMin 50 and a bearing of 30 the glyph's x coordinates start from 20 instead of 0.
        return hasBearing ? xMin - bearing : 0;
    }

    SInt32 ReadSimple(Cursor& c, SInt32 glyph, SInt16 contours, SInt16 xMin) {
        // Components share the lists, so this glyph's points start at base. It is taken from xs
        // before anything is appended, and everything below is indexed from it.
        const size_t base = mPoints.Count();
        if (!c.Has(2 * size_t(contours))) return kSfntBadGlyphData;
        SInt32 last = -1;
        for (SInt16 i = 0; i < contours; ++i) {
            const SInt32 end = c.Word();
            // End points must rise strictly, so no contour is empty, and the joined index must fit
            // 16 bits. After 10 earlier points, an end of 3 is stored as 13.
            if (end <= last || base + size_t(end) >= kPointLimit) return kSfntBadGlyphData;
            mPoints.ends.push_back(UInt16(base + size_t(end)));
            last = end;
        }
        const size_t count = size_t(last) + 1;
        if (!c.Has(2)) return kSfntBadGlyphData;
        const UInt16 instructions = c.Word();
        if (!c.Has(instructions)) return kSfntBadGlyphData;
        c.Skip(instructions);

        mPoints.onCurve.resize(base + count);
        // The raw flag bytes are kept in the onCurve list for now, since decoding the coordinates
        // needs their other bits. The pointer stays valid because this list is not resized again
        // here.
        UInt8* flags = mPoints.onCurve.data() + base;
        for (size_t i = 0; i < count;) {
            if (!c.Has(1)) return kSfntBadGlyphData;
            const UInt8 flag = c.Byte();
            flags[i++] = flag;
            if ((flag & kRepeat) == 0) continue;
            if (!c.Has(1)) return kSfntBadGlyphData;
            // The byte counts further copies: a flag followed by 3 covers four points. Copies
            // beyond the last point are dropped without an error.
            for (UInt8 more = c.Byte(); more > 0 && i < count; --more)
                flags[i++] = flag;
        }
        mPoints.xs.resize(base + count);
        mPoints.ys.resize(base + count);
        // All x coordinates come before the y coordinates in the data, so the two calls must run
        // in this order on the one cursor.
        if (!ReadCoordinates(c, flags, count, kXShort, kXSameOrPositive, XStart(glyph, xMin),
                             mPoints.xs.data() + base) ||
            !ReadCoordinates(c, flags, count, kYShort, kYSameOrPositive, 0,
                             mPoints.ys.data() + base))
            return kSfntBadGlyphData;
        // Only now can the flags be reduced to 0 or 1; doing it earlier would lose the short and
        // repeat bits that ReadCoordinates tests.
        for (size_t i = 0; i < count; ++i)
            flags[i] &= kOnCurve;
        return noErr;
    }

    // A 16-bit accumulator that wraps, stored sign-extended.
    static bool ReadCoordinates(Cursor& c, const UInt8* flags, size_t count, UInt8 isShort,
                                UInt8 sameOrPositive, SInt32 start, SInt32* out) {
        UInt16 value = UInt16(start);
        for (size_t i = 0; i < count; ++i) {
            const UInt8 flag = flags[i];
            if ((flag & isShort) != 0) {
                if (!c.Has(1)) return false;
                const UInt8 delta = c.Byte();
                value = UInt16((flag & sameOrPositive) != 0 ? value + delta : value - delta);
            } else if ((flag & sameOrPositive) == 0) {
                if (!c.Has(2)) return false;
                // Adding the unsigned word modulo 65536 equals adding a signed delta: 0xFFFF takes
                // 1 away. Likewise 32767 plus 1 is stored as -32768.
                value = UInt16(value + c.Word());
            }
            out[i] = SInt16(value);
        }
        return true;
    }

    SInt32 ReadComposite(Cursor& c) {
        // Point matching counts from this composite's own first point, not from the start of the
        // lists, which may already hold points of an enclosing composite.
        const size_t compositeBase = mPoints.Count();
        UInt16 flags;
        do {
            if (!c.Has(4)) return kSfntBadGlyphData;
            flags = c.Word();
            const UInt16 component = c.Word();
            SInt32 arg1, arg2;
            const bool xy = (flags & kArgsAreXY) != 0;
            if ((flags & kArgsAreWords) != 0) {
                if (!c.Has(4)) return kSfntBadGlyphData;
                const UInt16 a = c.Word(), b = c.Word();
                // Arguments are signed as offsets but unsigned as point numbers. In the byte form
                // below, 0xFE is -2 as an offset and point 254 otherwise.
                arg1 = xy ? SInt16(a) : a;
                arg2 = xy ? SInt16(b) : b;
            } else {
                if (!c.Has(2)) return kSfntBadGlyphData;
                const UInt8 a = c.Byte(), b = c.Byte();
                arg1 = xy ? SInt8(a) : a;
                arg2 = xy ? SInt8(b) : b;
            }
            Transform t;
            if (!ReadTransform(c, flags, &t)) return kSfntBadGlyphData;
            // Counted before the component is read, so that empty ones count too, and added up
            // over all nesting levels: component 4096 is accepted, the next fails the glyph.
            if (++mComponents > kComponentLimit) return kSfntBadGlyphData;

            const size_t start = mPoints.Count();
            if (const SInt32 result = Read(component); result != noErr) return result;
            // The points from start up to end are this component's, nested ones included. They are
            // reached by index because reading may reallocate the vectors.
            const size_t end = mPoints.Count();
            if (!t.identity)
                for (size_t i = start; i < end; ++i) {
                    const SInt32 x = mPoints.xs[i], y = mPoints.ys[i];
                    mPoints.xs[i] = t.X(x, y);
                    mPoints.ys[i] = t.Y(x, y);
                }
            SInt32 dx, dy;
            if (xy) {
                // If both offset bits are set, the offset stays unscaled. At a scale of 0.5, an x
                // offset of 100 moves the component by 50 when scaled and by 100 when not.
                const bool scaledOffset =
                    (flags & kScaledOffset) != 0 && (flags & kUnscaledOffset) == 0;
                dx = scaledOffset ? t.X(arg1, arg2) : arg1;
                dy = scaledOffset ? t.Y(arg1, arg2) : arg2;
            } else {
                // Point matching: the component's point arg2 meets point arg1 of the points
                // gathered so far.
                const size_t ours = compositeBase + size_t(arg1);
                const size_t theirs = start + size_t(arg2);
                // Point arg1 must come from an earlier component and arg2 from this one, so a
                // composite's first component cannot be placed by matching. The component's points
                // have been transformed by now, and the shift is measured on the result.
                if (ours >= start || theirs >= end) return kSfntBadGlyphData;
                dx = Saturate(SInt64(mPoints.xs[ours]) - mPoints.xs[theirs]);
                dy = Saturate(SInt64(mPoints.ys[ours]) - mPoints.ys[theirs]);
            }
            for (size_t i = start; i < end; ++i) {
                mPoints.xs[i] = Saturate(SInt64(mPoints.xs[i]) + dx);
                mPoints.ys[i] = Saturate(SInt64(mPoints.ys[i]) + dy);
            }
        } while ((flags & kMoreComponents) != 0);
        return noErr;
    }

    static bool ReadTransform(Cursor& c, UInt16 flags, Transform* t) {
        auto f2dot14 = [&c] { return SInt32(SInt16(c.Word())); };
        // At most one form is read, the first whose bit is set; with none the default identity
        // stays. Values are signed 2.14, so 0xC000 is -1.0.
        if ((flags & kHaveScale) != 0) {
            if (!c.Has(2)) return false;
            t->xx = t->yy = f2dot14();
        } else if ((flags & kHaveXYScale) != 0) {
            if (!c.Has(4)) return false;
            t->xx = f2dot14();
            t->yy = f2dot14();
        } else if ((flags & kHaveTwoByTwo) != 0) {
            if (!c.Has(8)) return false;
            t->xx = f2dot14();
            t->xy = f2dot14();
            t->yx = f2dot14();
            t->yy = f2dot14();
        } else {
            return true;
        }
        t->identity = t->xx == 0x4000 && t->yy == 0x4000 && t->xy == 0 && t->yx == 0;
        return true;
    }

    const SfntTables& mTables;
    UInt32 mLongMetrics;
    Points& mPoints;
    SInt32 mBuilding[kNestingLimit] = {};
    int mDepth = 0;
    int mComponents = 0;
};

// Reused from glyph to glyph: the drawing library reads glyphs on one thread at a time.
Points& SharedPoints() {
    static Points points;
    return points;
}

bool Resize(Handle h, size_t bytes) {
    if (h == nullptr) return false;
    // SetHandleSize returns nothing; its outcome has to be taken from MemError before another
    // Memory Manager call replaces it.
    SetHandleSize(h, Size(bytes));
    return MemError() == noErr;
}

void MakeEmpty(GlyphOutline* outline) {
    outline->contourCount = outline->pointCount = 0;
    for (Handle h : {outline->endPoints, outline->onCurve, outline->xCoords, outline->yCoords})
        if (h != nullptr) SetHandleSize(h, 0);
}

template <class T> void CopyInto(Handle h, const std::vector<T>& items) {
    if (!items.empty()) std::memcpy(*h, items.data(), items.size() * sizeof(T));
}

} // namespace

SInt32 ReadGlyphOutline(const SfntTables& tables, SInt32 glyph, GlyphOutline* outline) {
    // Emptying first means that each early return leaves the counts at 0 and no stale points in
    // the blocks.
    MakeEmpty(outline);
    const UInt32 longMetrics = SfntLongMetricCount(tables);
    if (!tables.head.Present() || !tables.hhea.Present() || longMetrics == 0)
        return kSfntTableMissing;
    UInt16 advance;
    SInt16 bearing;
    bool hasBearing;
    SfntHorizontalMetrics(tables, longMetrics, glyph, &advance, &bearing, &hasBearing);
    outline->originX = outline->originY = outline->advanceY = 0;
    outline->advanceX = advance;

    Points& points = SharedPoints();
    points.Clear();
    // A failed read may leave some points in the shared lists; the next call's Clear drops them.
    if (const SInt32 result = Reader(tables, points).Read(glyph); result != noErr) return result;
    const size_t count = points.Count();
    // Sizes in bytes: one contour of 4 points needs 2, 4, 16 and 16.
    if (!Resize(outline->endPoints, points.ends.size() * 2) || !Resize(outline->onCurve, count) ||
        !Resize(outline->xCoords, count * 4) || !Resize(outline->yCoords, count * 4)) {
        MakeEmpty(outline);
        return kSfntResizeFailed;
    }
    // Copying waits until all four blocks have their final size, since resizing one can move
    // another; CopyInto takes the address afresh from the handle.
    CopyInto(outline->endPoints, points.ends);
    CopyInto(outline->onCurve, points.onCurve);
    CopyInto(outline->xCoords, points.xs);
    CopyInto(outline->yCoords, points.ys);
    outline->contourCount = SInt32(points.ends.size());
    outline->pointCount = SInt32(count);
    return noErr;
}
