// CopyBits: the one place where pixels go from one pixel map to another.

#include "Platform/QuickDraw/QDOffscreen.h"

#include "Platform/QuickDraw/QDColorMatch.h"
#include "Platform/QuickDraw/QDPainting.h"
#include "Platform/QuickDraw/QDPictRecorder.h"
#include "Platform/QuickDraw/QDPixels.h"
#include "Platform/QuickDraw/QDRegionPixels.h"

#include <algorithm>
#include <vector>

namespace {

using QDPixels::Value;

// The source pixels as the destination holds them: the same values when both have the same
// form, else colours matched to the destination. A copy is taken first when both are the
// same memory, so that overlapping rectangles copy what was there before.
class Source {
public:
    Source(const PixMap& src, PixMap& dst, const Rect& area) : mSrc(src), mDst(dst) {
        mSameForm = src.pixelSize == dst.pixelSize &&
                    (!QDPixels::IsIndexed(src) || src.colors == dst.colors);
        if (&src == &dst) Snapshot(area);
    }

    // False when (h, v) lies outside the source's memory.
    bool Get(SInt32 h, SInt32 v, Value* value) {
        const Rect& b = mSrc.bounds;
        if (h < b.left || h >= b.right || v < b.top || v >= b.bottom) return false;
        Value raw = mCopy.empty() ? QDPixels::Read(mSrc, h - b.left, v - b.top) : Copied(h, v);
        *value = mSameForm ? raw : QDPixels::FromRGB(mDst, QDPixels::ToRGB(mSrc, raw));
        return true;
    }

private:
    Value Copied(SInt32 h, SInt32 v) const {
        size_t width = size_t(mArea.right - mArea.left);
        return mCopy[size_t(v - mArea.top) * width + size_t(h - mArea.left)];
    }

    void Snapshot(const Rect& area) {
        const Rect& b = mSrc.bounds;
        mArea = {std::max(area.top, b.top), std::max(area.left, b.left),
                 std::min(area.bottom, b.bottom), std::min(area.right, b.right)};
        if (mArea.bottom <= mArea.top || mArea.right <= mArea.left) return;
        for (SInt32 v = mArea.top; v < mArea.bottom; ++v)
            for (SInt32 h = mArea.left; h < mArea.right; ++h)
                mCopy.push_back(QDPixels::Read(mSrc, h - b.left, v - b.top));
    }

    const PixMap& mSrc;
    PixMap& mDst;
    bool mSameForm;
    Rect mArea{};
    std::vector<Value> mCopy;
};

SInt32 Extent(SInt32 from, SInt32 to) {
    return to - from;
}

// The source coordinate that a destination coordinate takes its pixel from.
SInt32 Scaled(SInt32 d, SInt32 dstStart, SInt32 dstLength, SInt32 srcStart, SInt32 srcLength) {
    return srcStart + SInt32(int64_t(d - dstStart) * srcLength / dstLength);
}

struct Copy {
    const Rect& srcRect;
    const Rect& dstRect;
    SInt16 mode;
    Value transparentValue;
};

// A plain copy between two 32-bit maps at the same size, one row of memory at a time: what
// the copy of an offscreen world into a window asks for. Columns outside the source's memory
// are left as they are, as the copy pixel by pixel leaves them.
bool CopyRowsOfSameSize(const PixMap& src, PixMap& dst, const pixman_box32_t& box,
                        const Copy& copy) {
    const Rect &s = copy.srcRect, &d = copy.dstRect;
    if (copy.mode != srcCopy || src.pixelSize != 32 || dst.pixelSize != 32 || &src == &dst ||
        Extent(s.left, s.right) != Extent(d.left, d.right) ||
        Extent(s.top, s.bottom) != Extent(d.top, d.bottom))
        return false;
    const SInt32 dh = s.left - d.left, dv = s.top - d.top;
    const Rect& b = src.bounds;
    const SInt32 x1 = std::max<SInt32>(box.x1, b.left - dh);
    const SInt32 x2 = std::min<SInt32>(box.x2, b.right - dh);
    const SInt32 y1 = std::max<SInt32>(box.y1, b.top - dv);
    const SInt32 y2 = std::min<SInt32>(box.y2, b.bottom - dv);
    for (SInt32 y = y1; y < y2; ++y) {
        const auto* from = reinterpret_cast<const UInt32*>(src.base + size_t(y + dv - b.top) *
                                                                          size_t(src.rowBytes)) +
                           (x1 + dh - b.left);
        auto* to = reinterpret_cast<UInt32*>(dst.base +
                                             size_t(y - dst.bounds.top) * size_t(dst.rowBytes)) +
                   (x1 - dst.bounds.left);
        for (SInt32 x = x1; x < x2; ++x)
            *to++ = 0xFF000000 | *from++;
    }
    return true;
}

// A plain scaled copy between two 32-bit maps, nearest pixel as the copy pixel by pixel takes
// it, with the source column of each destination column worked out once: what the print
// preview's copy of its sheet into the dialog asks for. Pixels whose source lies outside the
// source's memory are left as they are.
bool CopyScaledRows(const PixMap& src, PixMap& dst, const pixman_box32_t& box, const Copy& copy) {
    if (copy.mode != srcCopy || src.pixelSize != 32 || dst.pixelSize != 32 || &src == &dst)
        return false;
    const Rect &s = copy.srcRect, &d = copy.dstRect;
    const SInt32 sw = Extent(s.left, s.right), sh = Extent(s.top, s.bottom);
    const SInt32 dw = Extent(d.left, d.right), dh = Extent(d.top, d.bottom);
    const Rect& b = src.bounds;
    std::vector<SInt32> columns;
    columns.reserve(size_t(std::max<SInt32>(box.x2 - box.x1, 0)));
    for (SInt32 x = box.x1; x < box.x2; ++x)
        columns.push_back(Scaled(x, d.left, dw, s.left, sw));
    for (SInt32 y = box.y1; y < box.y2; ++y) {
        const SInt32 sy = Scaled(y, d.top, dh, s.top, sh);
        if (sy < b.top || sy >= b.bottom) continue;
        const auto* from =
            reinterpret_cast<const UInt32*>(src.base + size_t(sy - b.top) * size_t(src.rowBytes));
        auto* to = reinterpret_cast<UInt32*>(dst.base +
                                             size_t(y - dst.bounds.top) * size_t(dst.rowBytes)) +
                   (box.x1 - dst.bounds.left);
        for (const SInt32 sx : columns) {
            if (sx >= b.left && sx < b.right) *to = 0xFF000000 | from[sx - b.left];
            ++to;
        }
    }
    return true;
}

void CopyBox(Source& source, PixMap& dst, const pixman_box32_t& box, const Copy& copy) {
    const Rect &s = copy.srcRect, &d = copy.dstRect;
    const SInt32 sw = Extent(s.left, s.right), sh = Extent(s.top, s.bottom);
    const SInt32 dw = Extent(d.left, d.right), dh = Extent(d.top, d.bottom);
    const Value mask = QDPixels::InvertMask(dst);
    const bool indexed = QDPixels::IsIndexed(dst);
    for (SInt32 y = box.y1; y < box.y2; ++y) {
        SInt32 sy = Scaled(y, d.top, dh, s.top, sh);
        for (SInt32 x = box.x1; x < box.x2; ++x) {
            Value src;
            if (!source.Get(Scaled(x, d.left, dw, s.left, sw), sy, &src)) continue;
            if (copy.mode == transparent && src == copy.transparentValue) continue;
            SInt32 col = x - dst.bounds.left, row = y - dst.bounds.top;
            SInt16 mode = copy.mode == transparent ? SInt16(srcCopy) : copy.mode;
            Value dstValue = mode == srcCopy ? 0 : QDPixels::Read(dst, col, row);
            QDPixels::Write(dst, col, row,
                            QDPixels::SourceResult(mode, src, dstValue, mask, indexed));
        }
    }
}

bool IsEmpty(const Rect& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// The source's pixels within the rectangle as 32-bit colours converted by the current matching
// session, in a map of their own; false when there is no session or nothing to copy.
bool MatchedSource(const PixMap& src, const Rect& area, PixMap& out, std::vector<UInt32>& pixels) {
    const QDColorMatch::Converter* converter = QDColorMatch::Current();
    if (converter == nullptr) return false;
    const Rect& b = src.bounds;
    const Rect r{std::max(area.top, b.top), std::max(area.left, b.left),
                 std::min(area.bottom, b.bottom), std::min(area.right, b.right)};
    if (IsEmpty(r)) return false;
    const size_t width = size_t(r.right - r.left), height = size_t(r.bottom - r.top);
    pixels.resize(width * height);
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x) {
            const Value raw =
                QDPixels::Read(src, SInt32(x) + r.left - b.left, SInt32(y) + r.top - b.top);
            pixels[y * width + x] =
                0xFF000000 |
                (QDPixels::IsIndexed(src) ? QDPixels::PackRGB24(QDPixels::ToRGB(src, raw)) : raw);
        }
    converter->Pixels(pixels.data(), pixels.size());
    out.pixelSize = 32;
    out.bounds = r;
    out.rowBytes = SInt32(width * 4);
    out.base = reinterpret_cast<UInt8*>(pixels.data());
    return true;
}

SInt16 CopyMode(SInt16 mode) {
    mode &= ~ditherCopy;
    if (mode >= patCopy && mode <= notPatBic) return SInt16(mode - patCopy);
    if (mode == transparent || (mode >= srcCopy && mode <= notSrcBic)) return mode;
    return srcCopy;
}

} // namespace

void CopyBits(const BitMap* srcBits, const BitMap* dstBits, const Rect* srcRect,
              const Rect* dstRect, SInt16 mode, RgnHandle maskRgn) {
    if (srcBits == nullptr || dstBits == nullptr || srcBits->base == nullptr ||
        dstBits->base == nullptr || IsEmpty(*srcRect) || IsEmpty(*dstRect))
        return;
    auto& src = const_cast<PixMap&>(*srcBits);
    auto& dst = const_cast<PixMap&>(*dstBits);
    CGrafPtr port = QDPortRecord::Current();
    CGrafPtr clipPort = port != nullptr && &port->pixMap == &dst ? port : nullptr;
    QDPictRecord::Bits(clipPort, src, *srcRect, *dstRect, mode, maskRgn);

    QDRegionPixels::Scoped shape, reach;
    pixman_region32_fini(shape.get());
    pixman_region32_init_rect(shape.get(), dstRect->left, dstRect->top,
                              dstRect->right - dstRect->left, dstRect->bottom - dstRect->top);
    if (!QDPainting::Reach(dst, clipPort, maskRgn, shape.get(), reach.get())) return;
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(reach.get(), &count);
    if (count == 0) return;

    QDPixels::BeginAccess(src);
    QDPixels::BeginAccess(dst);
    Copy copy{*srcRect, *dstRect, CopyMode(mode), 0};
    if (copy.mode == transparent) {
        RGBColor back{0xFFFF, 0xFFFF, 0xFFFF};
        if (port != nullptr) back = port->back;
        copy.transparentValue = QDPixels::FromRGB(dst, back);
    }
    PixMap matched;
    std::vector<UInt32> matchedPixels;
    const PixMap& from = MatchedSource(src, *srcRect, matched, matchedPixels) ? matched : src;
    Source source(from, dst, *srcRect);
    for (int i = 0; i < count; ++i)
        if (!CopyRowsOfSameSize(from, dst, boxes[i], copy) &&
            !CopyScaledRows(from, dst, boxes[i], copy))
            CopyBox(source, dst, boxes[i], copy);
    QDPixels::EndAccess(dst);
}
