/*
 * Turns drawing calls on one port into the opcodes of a version 2 picture. Begin makes the picture
 * handle and writes the header, the drawing functions append to a byte buffer, and End copies the
 * buffer into the handle behind a ten-byte front. One recording can be open at a time, held in
 * sRecording; calls for another port, or with none open, return without effect. Before a shape,
 * the Tell functions compare the port with what the reader already knows and write the
 * differences.
 */
#include "Platform/QuickDraw/QDPictRecorder.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPictOpcodes.h"
#include "Platform/QuickDraw/QDPictPixels.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegionCodec.h"
#include "Platform/QuickDraw/QDText.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <set>

namespace {

constexpr Pattern kBlack = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
// The widest strip of pixels one opcode can hold (its row bytes are 14 bits).
constexpr SInt32 kMaxStripWidth = 0x3FFF / 4;

// What the picture's reader has been told so far; it starts from QuickDraw's defaults.
struct Told {
    Point penSize{1, 1};
    SInt16 penMode = patCopy;
    Pattern penPat = kBlack;
    Pattern fillPat = kBlack;
    RGBColor fore{0, 0, 0};
    RGBColor back{0xFFFF, 0xFFFF, 0xFFFF};
    Point ovalSize{0, 0};
    SInt16 txFont = 0;
    Style txFace = normal;
    SInt16 txMode = srcOr;
    SInt16 txSize = 0;
    std::set<SInt16> namedFonts;
};

struct Recording {
    CGrafPtr port = nullptr;
    Handle picture = nullptr;
    Rect frame{};    // in the port's coordinates, which the opcodes use
    Rect picFrame{}; // the frame at 72 dots per inch, for the picture's header
    // The opcodes without the ten-byte front, which End adds; as ten is even, an even offset here
    // is even in the finished picture too.
    std::vector<UInt8> ops;
    Told told;
    RgnHandle clip = nullptr; // the clip the reader was last told
};

Recording* sRecording = nullptr;

Recording* For(CGrafPtr port) {
    return sRecording != nullptr && port != nullptr && sRecording->port == port ? sRecording
                                                                                : nullptr;
}

void Align(std::vector<UInt8>& out) {
    if (out.size() % 2 != 0) out.push_back(0);
}

void Op(Recording& r, UInt16 op) {
    Align(r.ops);
    AppendBE16(r.ops, op);
}

void Add16(Recording& r, SInt32 v) {
    AppendBE16(r.ops, UInt16(v));
}

void AddPoint(Recording& r, Point p) {
    Add16(r, p.v);
    Add16(r, p.h);
}

void AddRect(Recording& r, const Rect& rect) {
    for (SInt16 v : {rect.top, rect.left, rect.bottom, rect.right})
        Add16(r, v);
}

void AddBytes(Recording& r, const void* data, size_t size) {
    const auto* p = static_cast<const UInt8*>(data);
    r.ops.insert(r.ops.end(), p, p + size);
}

void AddRegion(Recording& r, RgnHandle rgn) {
    std::vector<UInt8> record = QDFlattenRegion(rgn);
    AddBytes(r, record.data(), record.size());
}

bool operator!=(const Pattern& a, const Pattern& b) {
    return std::memcmp(a.pat, b.pat, 8) != 0;
}

bool operator!=(Point a, Point b) {
    return a.h != b.h || a.v != b.v;
}

// Tells the reader the port's clip (within the frame) when it changed.
void TellClip(Recording& r) {
    // Holds the port's clip cut to the frame. Once written it replaces r.clip, which owns its
    // region; when nothing has changed it is disposed, so the recording keeps one region.
    RgnHandle now = NewRgn();
    if (now == nullptr) return;
    RgnHandle frame = NewRgn();
    if (frame != nullptr) {
        RectRgn(frame, &r.frame);
        SectRgn(r.port->clipRgn, frame, now);
        DisposeRgn(frame);
    }
    if (EqualRgn(now, r.clip)) {
        DisposeRgn(now);
        return;
    }
    Op(r, PictOp::clip);
    AddRegion(r, now);
    DisposeRgn(r.clip);
    r.clip = now;
}

void TellColors(Recording& r) {
    if (r.port->fore != r.told.fore) {
        Op(r, PictOp::rgbFgCol);
        for (UInt16 c : {r.port->fore.red, r.port->fore.green, r.port->fore.blue})
            Add16(r, c);
        r.told.fore = r.port->fore;
    }
    if (r.port->back != r.told.back) {
        Op(r, PictOp::rgbBkCol);
        for (UInt16 c : {r.port->back.red, r.port->back.green, r.port->back.blue})
            Add16(r, c);
        r.told.back = r.port->back;
    }
}

void TellPen(Recording& r) {
    const PenState& pen = r.port->pen;
    if (pen.pnSize != r.told.penSize) {
        Op(r, PictOp::pnSize);
        AddPoint(r, pen.pnSize);
        r.told.penSize = pen.pnSize;
    }
    if (pen.pnMode != r.told.penMode) {
        Op(r, PictOp::pnMode);
        Add16(r, pen.pnMode);
        r.told.penMode = pen.pnMode;
    }
    if (pen.pnPat != r.told.penPat) {
        Op(r, PictOp::pnPat);
        AddBytes(r, pen.pnPat.pat, 8);
        r.told.penPat = pen.pnPat;
    }
}

void TellFillPattern(Recording& r, const Pattern& pat) {
    if (pat != r.told.fillPat) {
        Op(r, PictOp::fillPat);
        AddBytes(r, pat.pat, 8);
        r.told.fillPat = pat;
    }
}

// What a shape drawn with the verb uses, told before its opcode.
void TellFor(Recording& r, QDPictRecord::Verb verb, const Pattern* fill) {
    TellClip(r);
    TellColors(r);
    // Erase and invert use neither the pen nor the fill pattern, so a change of those waits until
    // a shape needs it.
    if (verb == QDPictRecord::Verb::frame || verb == QDPictRecord::Verb::paint) TellPen(r);
    if (verb == QDPictRecord::Verb::fill && fill != nullptr) TellFillPattern(r, *fill);
}

// Relies on the verbs being numbered in opcode order, frame 0 to fill 4, which is how Draw in the
// player reads them. The rectangle group starts at 0x30, so fill gives 0x34.
UInt16 ShapeOp(UInt16 base, QDPictRecord::Verb verb) {
    return UInt16(base + UInt16(verb));
}

void TellFontName(Recording& r, SInt16 family) {
    QDTextEngine* engine = QDGetTextEngine();
    // The insertion fails for a family seen before, so the engine is asked once per family, and
    // one without a name is not asked again.
    if (engine == nullptr || !r.told.namedFonts.insert(family).second) return;
    Str255 name{};
    engine->FontName(family, name);
    if (name[0] == 0) return;
    Op(r, PictOp::fontName);
    // The length covers the 2-byte family number, the name's length byte and its characters, so a
    // name of 6 letters gives 9.
    Add16(r, 3 + name[0]);
    Add16(r, family);
    AddBytes(r, name, size_t(name[0]) + 1);
}

void TellText(Recording& r) {
    CGrafPtr port = r.port;
    TellFontName(r, port->txFont);
    if (port->txFont != r.told.txFont) {
        Op(r, PictOp::txFont);
        Add16(r, port->txFont);
        r.told.txFont = port->txFont;
    }
    if (port->txFace != r.told.txFace) {
        Op(r, PictOp::txFace);
        r.ops.push_back(port->txFace);
        r.told.txFace = port->txFace;
    }
    if (port->txMode != r.told.txMode) {
        Op(r, PictOp::txMode);
        Add16(r, port->txMode);
        r.told.txMode = port->txMode;
    }
    if (port->txSize != r.told.txSize) {
        Op(r, PictOp::txSize);
        Add16(r, port->txSize);
        r.told.txSize = port->txSize;
    }
}

// One pixel opcode holding the area's pixels, copied from srcRect to dstRect as CopyBits was
// asked (pixels of srcRect outside the area are left out, as outside the source's memory).
void BitsOp(Recording& r, const PixMap& src, const Rect& area, const Rect& srcRect,
            const Rect& dstRect, SInt16 mode, RgnHandle mask) {
    const bool direct = QDPictPixels::IsDirect(src);
    const UInt16 op = direct ? (mask ? PictOp::directBitsRgn : PictOp::directBitsRect)
                             : (mask ? PictOp::packBitsRgn : PictOp::packBitsRect);
    // The fields go in the order the player's Bits reads them, with the mask between the mode and
    // the rows. The base address is written for direct pixels alone, because the player skips it
    // for those alone.
    Op(r, op);
    if (direct) AppendBE32(r.ops, 0x000000FF); // base address
    QDPictPixels::AppendPixMap(r.ops, src, area);
    AddRect(r, srcRect);
    AddRect(r, dstRect);
    Add16(r, mode);
    if (mask != nullptr) AddRegion(r, mask);
    QDPictPixels::AppendPixels(r.ops, src, area);
}

} // namespace

namespace QDPictRecord {

Handle Begin(CGrafPtr port, const Rect& frame, Fixed hRes, Fixed vRes) {
    if (port == nullptr || sRecording != nullptr) return nullptr;
    auto* r = new (std::nothrow) Recording;
    if (r == nullptr) return nullptr;
    r->port = port;
    r->frame = frame;
    // Converts port coordinates to 72 dots per inch: 300 at 144 dpi becomes 150. A resolution of
    // zero or less resets both to 72 before the first conversion, so the division does not meet a
    // zero.
    auto at72 = [](SInt16 v, Fixed res) { return SInt16(int64_t(v) * kPict72dpi / res); };
    if (hRes <= 0 || vRes <= 0) hRes = vRes = kPict72dpi;
    r->picFrame = {at72(frame.top, vRes), at72(frame.left, hRes), at72(frame.bottom, vRes),
                   at72(frame.right, hRes)};
    // The caller gets this handle at once, but it holds ten zero bytes until End fills it. Once it
    // has been returned, nothing here disposes of it.
    r->picture = NewHandleClear(10);
    r->clip = NewRgn();
    if (r->picture == nullptr || r->clip == nullptr) {
        if (r->picture != nullptr) DisposeHandle(r->picture);
        if (r->clip != nullptr) DisposeRgn(r->clip);
        delete r;
        return nullptr;
    }
    // Starts from the widest region, so the TellClip below writes a first clip opcode when the
    // port's clip within the frame is narrower.
    SetRectRgn(r->clip, -32768, -32768, 32767, 32767);
    // The header: version 2, extended, with the resolution and the frame.
    Op(*r, PictOp::version);
    Add16(*r, PictOp::version2);
    Op(*r, PictOp::headerOp);
    // The fields from here to the last zero make 24 bytes, the length the player's Header
    // consumes. The frame here is in port coordinates; picFrame goes to the front of the picture.
    Add16(*r, -2);
    Add16(*r, 0);
    AppendBE32(r->ops, UInt32(hRes));
    AppendBE32(r->ops, UInt32(vRes));
    AddRect(*r, frame);
    AppendBE32(r->ops, 0);
    Op(*r, PictOp::defHilite);
    sRecording = r;
    TellClip(*r);
    return r->picture;
}

void End() {
    Recording* r = sRecording;
    if (r == nullptr) return;
    sRecording = nullptr;
    Op(*r, PictOp::endPic);
    const Size size = Size(10 + r->ops.size());
    // If the handle cannot grow, it keeps its ten zero bytes, and Play returns false for such a
    // picture because no version follows the frame.
    SetHandleSize(r->picture, size);
    if (MemError() == noErr) {
        auto* p = reinterpret_cast<UInt8*>(*r->picture);
        // The field holds the low 16 bits: a picture of 70000 bytes stores 4464.
        WriteBE16(p, UInt16(size));
        const Rect& f = r->picFrame;
        const SInt16 frame[] = {f.top, f.left, f.bottom, f.right};
        for (int i = 0; i < 4; ++i)
            WriteBE16(p + 2 + 2 * i, UInt16(frame[i]));
        std::memcpy(p + 10, r->ops.data(), r->ops.size());
    }
    DisposeRgn(r->clip);
    delete r;
}

bool Active(CGrafPtr port) {
    return For(port) != nullptr;
}

void Line(CGrafPtr port, Point from, Point to) {
    Recording* r = For(port);
    if (r == nullptr) return;
    TellFor(*r, Verb::frame, nullptr);
    Op(*r, PictOp::line);
    AddPoint(*r, from);
    AddPoint(*r, to);
}

void Rectangle(CGrafPtr port, Verb verb, const Rect& rect, const Pattern* fill) {
    Recording* r = For(port);
    if (r == nullptr) return;
    TellFor(*r, verb, fill);
    Op(*r, ShapeOp(PictOp::rect, verb));
    AddRect(*r, rect);
}

void RoundRect(CGrafPtr port, Verb verb, const Rect& rect, Point ovalSize, const Pattern* fill) {
    Recording* r = For(port);
    if (r == nullptr) return;
    TellFor(*r, verb, fill);
    if (ovalSize != r->told.ovalSize) {
        Op(*r, PictOp::ovSize);
        AddPoint(*r, ovalSize);
        r->told.ovalSize = ovalSize;
    }
    Op(*r, ShapeOp(PictOp::rRect, verb));
    AddRect(*r, rect);
}

void Oval(CGrafPtr port, Verb verb, const Rect& rect, const Pattern* fill) {
    Recording* r = For(port);
    if (r == nullptr) return;
    TellFor(*r, verb, fill);
    Op(*r, ShapeOp(PictOp::oval, verb));
    AddRect(*r, rect);
}

void Arc(CGrafPtr port, Verb verb, const Rect& rect, SInt16 startAngle, SInt16 arcAngle,
         const Pattern* fill) {
    Recording* r = For(port);
    if (r == nullptr) return;
    TellFor(*r, verb, fill);
    Op(*r, ShapeOp(PictOp::arc, verb));
    AddRect(*r, rect);
    Add16(*r, startAngle);
    Add16(*r, arcAngle);
}

void Polygon(CGrafPtr port, Verb verb, PolyHandle poly, const Pattern* fill) {
    Recording* r = For(port);
    if (r == nullptr || poly == nullptr) return;
    TellFor(*r, verb, fill);
    Op(*r, ShapeOp(PictOp::poly, verb));
    const SInt32 count = QDPolygonPointCount(poly);
    // The 10 covers this size word and the bounds, and a point takes 4 bytes, so five points give
    // 30. ReadPolygon in the player counts the same way.
    Add16(*r, 10 + 4 * count);
    AddRect(*r, (*poly)->polyBBox);
    for (SInt32 i = 0; i < count; ++i)
        AddPoint(*r, (*poly)->polyPoints[i]);
}

void Region(CGrafPtr port, Verb verb, RgnHandle rgn, const Pattern* fill) {
    Recording* r = For(port);
    if (r == nullptr || rgn == nullptr) return;
    TellFor(*r, verb, fill);
    Op(*r, ShapeOp(PictOp::rgn, verb));
    AddRegion(*r, rgn);
}

void Text(CGrafPtr port, Point where, const char* text, UInt8 count) {
    Recording* r = For(port);
    if (r == nullptr || count == 0) return;
    // Text depends on the clip, the colours and the text fields but not on the pen, so TellFor is
    // not called. The position is written in full, so no earlier text position has to be tracked.
    TellClip(*r);
    TellColors(*r);
    TellText(*r);
    Op(*r, PictOp::longText);
    AddPoint(*r, where);
    r->ops.push_back(count);
    AddBytes(*r, text, count);
}

void Bits(CGrafPtr port, const PixMap& src, const Rect& srcRect, const Rect& dstRect, SInt16 mode,
          RgnHandle mask) {
    Recording* r = For(port);
    if (r == nullptr || src.base == nullptr) return;
    const Rect& b = src.bounds;
    // Pixels outside the source's bounds have no memory behind them and must not be read. If
    // nothing of srcRect lies inside, no opcode is written.
    const Rect area = {std::max(srcRect.top, b.top), std::max(srcRect.left, b.left),
                       std::min(srcRect.bottom, b.bottom), std::min(srcRect.right, b.right)};
    if (area.right <= area.left || area.bottom <= area.top) return;
    TellClip(*r);
    TellColors(*r);
    const bool scaled = srcRect.right - srcRect.left != dstRect.right - dstRect.left ||
                        srcRect.bottom - srcRect.top != dstRect.bottom - dstRect.top;
    // An area wider than one opcode holds goes in strips. Unscaled, each strip names its own
    // part of the rectangles, as every reader draws it; scaled, each names the whole copy and
    // holds only its pixels, so that its pixels land exactly where the copy put them.
    for (SInt32 left = area.left; left < area.right; left += kMaxStripWidth) {
        // The limit is 4095 pixels, so an area from 0 to 5000 gives strips from 0 to 4095 and from
        // 4095 to 5000, which meet without overlapping.
        const SInt32 right = std::min<SInt32>(area.right, left + kMaxStripWidth);
        const Rect strip = {area.top, SInt16(left), area.bottom, SInt16(right)};
        if (scaled || (left == area.left && right == area.right)) {
            BitsOp(*r, src, strip, srcRect, dstRect, mode, mask);
            continue;
        }
        Rect dst = strip;
        // Moves the strip by the distance between the two rectangles: with srcRect.left 0 and
        // dstRect.left 100, the strip from 4095 to 5000 lands at 4195 to 5100.
        OffsetRect(&dst, SInt16(dstRect.left - srcRect.left), SInt16(dstRect.top - srcRect.top));
        BitsOp(*r, src, strip, strip, dst, mode, mask);
    }
}

void Comment(CGrafPtr port, SInt16 kind, const UInt8* data, SInt32 size) {
    Recording* r = For(port);
    if (r == nullptr) return;
    // Missing or empty data becomes a short comment, which carries the kind alone; the player
    // passes it on with size 0 and a null handle.
    if (data == nullptr || size <= 0) {
        Op(*r, PictOp::shortComment);
        Add16(*r, kind);
        return;
    }
    Op(*r, PictOp::longComment);
    Add16(*r, kind);
    Add16(*r, size);
    AddBytes(*r, data, size_t(size));
}

// Drops the recording unfinished, since the port it reads its state from is going away. The
// picture handle stays as Begin made it, and a later End finds no recording and returns.
void PortDisposed(CGrafPtr port) {
    Recording* r = For(port);
    if (r == nullptr) return;
    sRecording = nullptr;
    DisposeRgn(r->clip);
    delete r;
}

} // namespace QDPictRecord
