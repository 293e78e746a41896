/*
 * Plays a picture's opcodes into a port, or walks through them without drawing to check that they
 * are well formed. Play builds a Player, whose Run reads the frame and version and then hands
 * opcodes to Dispatch until the end opcode. Operands are consumed with or without a port, so both
 * uses take the same path through the bytes. State opcodes update members or the port, and drawing
 * opcodes map picture coordinates through the origin, frame and destination. A malformed field
 * throws, and destroying the Player puts the port's state back.
 */
#include "Platform/QuickDraw/QDPictPlayer.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPicComments.h"
#include "Platform/QuickDraw/QDPictOpcodes.h"
#include "Platform/QuickDraw/QDPictPixels.h"
#include "Platform/QuickDraw/QDPixels.h"
#include "Platform/QuickDraw/QDPolygons.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegionCodec.h"
#include "Platform/QuickDraw/QDText.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

using QDPictPixels::Layout;
using Malformed = PictReader::Malformed;

constexpr Pattern kBlack = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};

using Region = QDOwnedRgn;

Region MakeRegion() {
    Region rgn(NewRgn());
    PictReader::Require(rgn != nullptr);
    return rgn;
}

// The port's drawing state, put back when the picture has played.
class SavedPortState {
public:
    // The pen, colours and clip come from the current port and the text fields from port itself,
    // so the two must be the same. With a null port nothing is saved or restored.
    explicit SavedPortState(CGrafPtr port) : mPort(port) {
        if (port == nullptr) return;
        GetPenState(&mPen);
        GetForeColor(&mFore);
        GetBackColor(&mBack);
        mClip.reset(NewRgn());
        if (mClip) GetClip(mClip.get());
        mFont = port->txFont, mFace = port->txFace, mMode = port->txMode, mSize = port->txSize;
    }
    // Runs after a normal end and also when a read throws, because Player holds this object as a
    // member and Play catches outside the Player's scope.
    ~SavedPortState() {
        if (mPort == nullptr) return;
        SetPenState(&mPen);
        RGBForeColor(&mFore);
        RGBBackColor(&mBack);
        if (mClip) SetClip(mClip.get());
        TextFont(mFont);
        TextFace(mFace);
        TextMode(mMode);
        TextSize(mSize);
    }
    SavedPortState(const SavedPortState&) = delete;
    SavedPortState& operator=(const SavedPortState&) = delete;

    RgnHandle Clip() const { return mClip.get(); }

private:
    CGrafPtr mPort;
    PenState mPen{};
    RGBColor mFore{}, mBack{};
    Region mClip;
    SInt16 mFont = 0, mMode = 0, mSize = 0;
    Style mFace = 0;
};

class Player {
public:
    Player(const UInt8* data, size_t size, CGrafPtr port, const Rect* dst)
        : mIn(data, size), mPort(port), mSaved(port) {
        if (dst != nullptr) mDst = *dst;
    }

    // Nothing here tests for the end of the data: a picture without an end opcode runs dry in
    // NextOp or in an operand, and the reader throws.
    void Run() {
        mIn.Skip(2); // the size: the low 16 bits of the length, not to be trusted
        mFrame = mIn.ReadRect();
        ReadVersion();
        if (mPort != nullptr) StartDrawing();
        for (;;) {
            const UInt16 op = NextOp();
            if (op == PictOp::endPic) return;
            Dispatch(op);
        }
    }

private:
    void ReadVersion() {
        // Version 1: the bytes 11 01; version 2: 00 11 02 FF.
        const UInt8 first = mIn.U8();
        if (first == PictOp::version) {
            PictReader::Require(mIn.U8() == 1);
            mVersion2 = false;
            return;
        }
        PictReader::Require(first == 0 && mIn.U8() == PictOp::version &&
                            mIn.U16() == PictOp::version2);
        mVersion2 = true;
    }

    // Sets the defaults a picture relies on, since it states only changes from them: a one-pixel
    // black pen, black on white, font 0 at size 0. Told in the recorder starts from the same
    // values; if the two drift apart, recorded pictures play with the wrong state.
    void StartDrawing() {
        PenNormal();
        RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
        RGBForeColor(&black);
        RGBBackColor(&white);
        TextFont(0);
        TextFace(normal);
        TextMode(srcOr);
        TextSize(0);
    }

    // Version 2 operands can have an odd length, such as the one-byte text face, and a pad byte
    // then precedes the next opcode. Version 1 has no padding.
    UInt16 NextOp() {
        if (!mVersion2) return mIn.U8();
        mIn.Align();
        return mIn.U16();
    }

    // Operands must be read before this is tested, or a checking run would lose its place in the
    // bytes.
    bool Drawing() const { return mPort != nullptr; }

    // Coordinates of the picture in the port.
    Point Map(Point p) const {
        // The origin comes off first, because MapPt works from the frame. With a frame 200 wide
        // and a destination 100 wide, both starting at 0, and an origin h of 10, h 30 becomes 20
        // and then 10.
        p = {SInt16(p.v - mOrigin.v), SInt16(p.h - mOrigin.h)};
        MapPt(&p, &mFrame, &mDst);
        return p;
    }
    Rect Map(Rect r) const {
        OffsetRect(&r, SInt16(-mOrigin.h), SInt16(-mOrigin.v));
        MapRect(&r, &mFrame, &mDst);
        return r;
    }
    void Map(RgnHandle rgn) const {
        OffsetRgn(rgn, SInt16(-mOrigin.h), SInt16(-mOrigin.v));
        MapRgn(rgn, &mFrame, &mDst);
    }
    // A length along one axis, at least 1 when it was.
    SInt16 Scale(SInt32 length, bool horizontal) const {
        // The division truncates: 9 units in a frame 100 high, drawn 50 high, give 4, and 1 unit
        // gives 0, which the clamp raises to 1 so that thin pens do not vanish. An empty frame
        // leaves the length unscaled and avoids dividing by zero.
        const SInt32 from = horizontal ? mFrame.right - mFrame.left : mFrame.bottom - mFrame.top;
        const SInt32 to = horizontal ? mDst.right - mDst.left : mDst.bottom - mDst.top;
        if (from <= 0 || length <= 0) return SInt16(std::max<SInt32>(length, 0));
        return SInt16(std::clamp<int64_t>(int64_t(length) * to / from, 1, 32767));
    }
    Point ScaleSize(Point size) const { return {Scale(size.v, false), Scale(size.h, true)}; }

    void Dispatch(UInt16 op) {
        if (op >= PictOp::rect && op < PictOp::bitsRect) return Shape(op);
        switch (op) {
        case PictOp::nop:
        case PictOp::hiliteMode:
        case PictOp::defHilite:
            return;
        case PictOp::clip:
            return Clip();
        case PictOp::bkPat:
            mIn.Skip(8);
            return;
        case PictOp::txFont:
            // Text settings stay in members until Text runs, because the font number has to be
            // translated and the size scaled before the port gets them.
            mTxFont = mIn.S16();
            return;
        case PictOp::txFace:
            mTxFace = mIn.U8();
            return;
        case PictOp::txMode:
            mTxMode = mIn.S16();
            return;
        case PictOp::txSize:
            mTxSize = mIn.S16();
            return;
        case PictOp::spExtra:
        case PictOp::txRatio:
            mIn.Skip(op == PictOp::spExtra ? 4 : 8);
            return;
        case PictOp::pnSize: {
            Point size = mIn.ReadPoint();
            if (Drawing()) {
                size = ScaleSize(size);
                PenSize(size.h, size.v);
            }
            return;
        }
        case PictOp::pnMode: {
            SInt16 mode = mIn.S16();
            if (Drawing()) PenMode(mode);
            return;
        }
        case PictOp::pnPat: {
            Pattern pat = mIn.ReadPattern();
            if (Drawing()) PenPat(&pat);
            return;
        }
        case PictOp::fillPat:
            mFillPat = mIn.ReadPattern();
            return;
        case PictOp::ovSize:
            mOvalSize = mIn.ReadPoint();
            return;
        case PictOp::origin: {
            SInt16 dh = mIn.S16(), dv = mIn.S16();
            // Origin changes add up. They also move a same-shape opcode that repeats an earlier
            // rectangle, since the stored shapes are kept unmapped and mapped when drawn.
            mOrigin = {SInt16(mOrigin.v + dv), SInt16(mOrigin.h + dh)};
            return;
        }
        case PictOp::fgColor:
        case PictOp::bkColor: {
            SInt32 color = SInt32(mIn.U32());
            if (Drawing()) (op == PictOp::fgColor ? ForeColor : BackColor)(color);
            return;
        }
        case PictOp::bkPixPat:
        case PictOp::pnPixPat:
        case PictOp::fillPixPat:
            return PixPat(op);
        case PictOp::pnLocHFrac:
        case PictOp::chExtra:
            mIn.Skip(2);
            return;
        case PictOp::rgbFgCol:
        case PictOp::rgbBkCol: {
            RGBColor c = mIn.ReadRGB();
            if (Drawing()) (op == PictOp::rgbFgCol ? RGBForeColor : RGBBackColor)(&c);
            return;
        }
        case PictOp::hiliteColor:
        case PictOp::opColor:
            mIn.Skip(6);
            return;
        case PictOp::line: {
            Point from = mIn.ReadPoint(), to = mIn.ReadPoint();
            return LineFromTo(from, to);
        }
        case PictOp::lineFrom:
            return LineFromTo(mPenAt, mIn.ReadPoint());
        case PictOp::shortLine: {
            Point from = mIn.ReadPoint();
            SInt8 dh = mIn.S8(), dv = mIn.S8();
            return LineFromTo(from, {SInt16(from.v + dv), SInt16(from.h + dh)});
        }
        case PictOp::shortLineFrom: {
            SInt8 dh = mIn.S8(), dv = mIn.S8();
            return LineFromTo(mPenAt, {SInt16(mPenAt.v + dv), SInt16(mPenAt.h + dh)});
        }
        case PictOp::longText:
            mTextAt = mIn.ReadPoint();
            return Text();
        case PictOp::dhText:
            // Relative text moves from the start of the previous text, not from its end, and the
            // offset is an unsigned byte, 0 to 255.
            mTextAt.h = SInt16(mTextAt.h + mIn.U8());
            return Text();
        case PictOp::dvText:
            mTextAt.v = SInt16(mTextAt.v + mIn.U8());
            return Text();
        case PictOp::dhdvText: {
            UInt8 dh = mIn.U8(), dv = mIn.U8();
            mTextAt = {SInt16(mTextAt.v + dv), SInt16(mTextAt.h + dh)};
            return Text();
        }
        case PictOp::fontName:
            return FontName();
        case PictOp::bitsRect:
        case PictOp::bitsRgn:
        case PictOp::packBitsRect:
        case PictOp::packBitsRgn:
        case PictOp::directBitsRect:
        case PictOp::directBitsRgn:
            return Bits(op);
        case PictOp::shortComment:
            return Comment(false);
        case PictOp::longComment:
            return Comment(true);
        case PictOp::headerOp:
            return Header();
        default:
            return SkipReserved(op);
        }
    }

    // Opcodes this reader does not act on, passed over by their length.
    void SkipReserved(UInt16 op) {
        // Without the right length the next opcode cannot be found, so each range has its rule: no
        // data, a 16-bit length, a 32-bit length or, from 0x0100 to 0x7FFF, twice the high byte,
        // which gives 0x0200 four bytes. An opcode that fits no rule ends the play as malformed.
        if (op == PictOp::version) {
            mIn.Skip(mVersion2 ? 2 : 1);
        } else if ((op >= 0x0017 && op <= 0x0019) || (op >= 0x00B0 && op <= 0x00CF) ||
                   (op >= 0x8000 && op <= 0x80FF)) {
        } else if ((op >= 0x0024 && op <= 0x0027) || (op >= 0x002D && op <= 0x002F) ||
                   (op >= 0x0092 && op <= 0x0097) || (op >= 0x009C && op <= 0x009F) ||
                   (op >= 0x00A2 && op <= 0x00AF)) {
            mIn.Skip(mIn.U16());
        } else if ((op >= 0x00D0 && op <= 0x00FE) || op >= 0x8100) {
            mIn.Skip(mIn.U32());
        } else if (op >= 0x0100 && op <= 0x7FFF) {
            mIn.Skip(size_t(op >> 8) * 2);
        } else {
            throw Malformed();
        }
    }

    // Both branches consume 24 bytes in all, so the next opcode is found whichever kind of header
    // the picture carries.
    void Header() {
        const SInt16 version = mIn.S16();
        mIn.Skip(2);
        if (version == -2) {
            mIn.Skip(8); // resolution
            // Extended pictures use the source rectangle's coordinates.
            Rect source = mIn.ReadRect();
            // From here on Map and Scale work from this rectangle in place of the frame Run read.
            // The recorder writes port coordinates here and a 72 dpi frame at the front, so a
            // picture made at another resolution would otherwise be scaled from the wrong frame.
            if (source.right > source.left && source.bottom > source.top) mFrame = source;
            mIn.Skip(4);
        } else {
            mIn.Skip(20);
        }
    }

    // Replaces the clip of an earlier opcode. The region is cut against the clip saved at the
    // start, not the current one, so a picture can widen its clip again and still stay inside the
    // caller's.
    void Clip() {
        Region rgn = ReadRegion();
        if (!Drawing()) return;
        Map(rgn.get());
        if (mSaved.Clip() != nullptr) SectRgn(rgn.get(), mSaved.Clip(), rgn.get());
        SetClip(rgn.get());
    }

    // The codec gets all the data that is left and reports in used how much the region took; the
    // position moves by that amount afterwards. The caller owns the result.
    Region ReadRegion() {
        Region rgn = MakeRegion();
        size_t used = 0;
        PictReader::Require(QDUnflattenRegion(mIn.Here(), mIn.Left(), rgn.get(), &used));
        mIn.Skip(used);
        return rgn;
    }

    // Keeps just the 8-byte pattern. The colour form after it, a pixel map for type 1 or 6 bytes
    // for type 2, must still be read to reach the next opcode, so ReadPixels gets no vector to
    // fill.
    void PixPat(UInt16 op) {
        const UInt16 type = mIn.U16();
        const Pattern pat = mIn.ReadPattern();
        if (type == 1) {
            Layout layout = QDPictPixels::ReadPixMap(mIn, true);
            QDPictPixels::ReadPixels(mIn, layout, true, nullptr, {}, {});
        } else {
            PictReader::Require(type == 2);
            mIn.Skip(6);
        }
        if (op == PictOp::fillPixPat) mFillPat = pat;
        if (op == PictOp::pnPixPat && Drawing()) PenPat(&pat);
    }

    void LineFromTo(Point from, Point to) {
        mPenAt = to;
        if (!Drawing()) return;
        Point a = Map(from), b = Map(to);
        MoveTo(a.h, a.v);
        LineTo(b.h, b.v);
    }

    void Text() {
        const UInt8 count = mIn.U8();
        const auto* text = reinterpret_cast<const char*>(mIn.Take(count));
        QDTextEngine* engine = QDGetTextEngine();
        if (!Drawing() || engine == nullptr) return;
        auto font = mFonts.find(mTxFont);
        // A font number may mean another family here, so a number that FontName has seen is
        // replaced by the local family of that name; others are used as they stand.
        TextFont(font != mFonts.end() ? font->second : mTxFont);
        TextFace(mTxFace);
        TextMode(mTxMode);
        TextSize(mTxSize > 0 ? Scale(mTxSize, false) : 0);
        Point at = Map(mTextAt);
        MoveTo(at.h, at.v);
        engine->DrawText(text, count);
    }

    void FontName() {
        const UInt16 length = mIn.U16();
        // A second reader limited to this record keeps a wrong name length from running into the
        // next opcode, and the outer position lands after the record whatever it holds.
        PictReader reader(mIn.Take(length), length);
        const SInt16 id = reader.S16();
        const UInt8 nameLength = reader.U8();
        Str255 name;
        name[0] = nameLength;
        std::copy_n(reader.Take(nameLength), nameLength, name + 1);
        if (QDTextEngine* engine = QDGetTextEngine()) mFonts[id] = engine->FamilyNumber(name);
    }

    void Shape(UInt16 op) {
        // The low four bits are the form and the bits above them the group. 0x31 has form 1, paint
        // with a new rectangle; 0x39 has form 9, which is verb 1 again but sets same and reuses
        // mLastRect.
        const UInt16 group = op & 0xF0, form = op & 0x0F;
        const bool same = form >= PictOp::kSameShape;
        const UInt16 verb = form & 7;
        switch (group) {
        case PictOp::rect:
        case PictOp::rRect:
        case PictOp::oval:
            if (!same) mLastRect = mIn.ReadRect();
            break;
        case PictOp::arc:
            if (!same) mLastRect = mIn.ReadRect();
            mArcStart = mIn.S16();
            mArcAngle = mIn.S16();
            break;
        case PictOp::poly:
            if (!same) ReadPolygon();
            break;
        case PictOp::rgn:
            if (!same) mLastRegion = ReadRegion();
            break;
        }
        if (verb > 4) return; // reserved opcodes of the group, read as their shape
        if (Drawing()) DrawShape(group, verb);
    }

    void ReadPolygon() {
        const UInt16 size = mIn.U16();
        // The size counts itself and the 8-byte bounds, hence at least 10. A triangle has size 22:
        // less 2 and 8, that leaves 12 bytes, three points of 4.
        PictReader::Require(size >= 10);
        PictReader poly(mIn.Take(size - 2), size - 2);
        poly.Skip(8); // bounds
        mLastPolygon.clear();
        while (poly.Left() >= 4)
            mLastPolygon.push_back(poly.ReadPoint());
    }

    void DrawShape(UInt16 group, UInt16 verb) {
        const Rect r = Map(mLastRect);
        const Point oval = ScaleSize(mOvalSize);
        switch (group) {
        case PictOp::rect:
            return Draw(
                verb, [&] { FrameRect(&r); }, [&] { PaintRect(&r); }, [&] { EraseRect(&r); },
                [&] { InvertRect(&r); }, [&] { FillRect(&r, &mFillPat); });
        case PictOp::rRect:
            return Draw(
                verb, [&] { FrameRoundRect(&r, oval.h, oval.v); },
                [&] { PaintRoundRect(&r, oval.h, oval.v); },
                [&] { EraseRoundRect(&r, oval.h, oval.v); },
                [&] { InvertRoundRect(&r, oval.h, oval.v); },
                [&] { FillRoundRect(&r, oval.h, oval.v, &mFillPat); });
        case PictOp::oval:
            return Draw(
                verb, [&] { FrameOval(&r); }, [&] { PaintOval(&r); }, [&] { EraseOval(&r); },
                [&] { InvertOval(&r); }, [&] { FillOval(&r, &mFillPat); });
        case PictOp::arc: {
            const SInt16 s = mArcStart, a = mArcAngle;
            return Draw(
                verb, [&] { FrameArc(&r, s, a); }, [&] { PaintArc(&r, s, a); },
                [&] { EraseArc(&r, s, a); }, [&] { InvertArc(&r, s, a); },
                [&] { FillArc(&r, s, a, &mFillPat); });
        }
        case PictOp::poly:
            return DrawPolygon(verb);
        case PictOp::rgn:
            return DrawRegion(verb);
        }
    }

    // Verbs 0 to 3 are frame, paint, erase and invert. Shape has already turned away verbs above
    // 4, so the default case means fill.
    template <class F, class P, class E, class I, class L>
    static void Draw(UInt16 verb, F frame, P paint, E erase, I invert, L fill) {
        switch (verb) {
        case 0:
            return frame();
        case 1:
            return paint();
        case 2:
            return erase();
        case 3:
            return invert();
        default:
            return fill();
        }
    }

    // Maps copies of the points, so that mLastPolygon keeps picture coordinates for a later
    // same-polygon opcode. If the temporary polygon cannot be made, the shape is left out and
    // playing goes on.
    void DrawPolygon(UInt16 verb) {
        std::vector<Point> points;
        for (Point p : mLastPolygon)
            points.push_back(Map(p));
        PolyHandle poly = QDNewPolygon(points.data(), SInt32(points.size()));
        if (poly == nullptr) return;
        Draw(
            verb, [&] { FramePoly(poly); }, [&] { PaintPoly(poly); }, [&] { ErasePoly(poly); },
            [&] { InvertPoly(poly); }, [&] { FillPoly(poly, &mFillPat); });
        KillPoly(poly);
    }

    void DrawRegion(UInt16 verb) {
        // Null until a region opcode has been read, so a same-region opcode before that draws
        // nothing.
        if (!mLastRegion) return;
        Region rgn = MakeRegion();
        CopyRgn(mLastRegion.get(), rgn.get());
        Map(rgn.get());
        RgnHandle h = rgn.get();
        Draw(
            verb, [&] { FrameRgn(h); }, [&] { PaintRgn(h); }, [&] { EraseRgn(h); },
            [&] { InvertRgn(h); }, [&] { FillRgn(h, &mFillPat); });
    }

    // The reads follow the stored order and cannot be moved: the rows come last, after the
    // rectangles, mode and mask, and need the layout from the record to be decoded.
    void Bits(UInt16 op) {
        const bool direct = op == PictOp::directBitsRect || op == PictOp::directBitsRgn;
        const bool masked =
            op == PictOp::bitsRgn || op == PictOp::packBitsRgn || op == PictOp::directBitsRgn;
        const bool packed = op != PictOp::bitsRect && op != PictOp::bitsRgn;
        if (direct) mIn.Skip(4); // base address
        Layout layout = QDPictPixels::ReadPixMap(mIn, !direct);
        PictReader::Require(!direct || layout.isPixMap);
        const Rect srcRect = mIn.ReadRect(), dstRect = mIn.ReadRect();
        const SInt16 mode = mIn.S16();
        Region mask;
        if (masked) mask = ReadRegion();
        std::vector<UInt32> pixels;
        RGBColor fore{0, 0, 0}, back{0xFFFF, 0xFFFF, 0xFFFF};
        if (Drawing()) {
            GetForeColor(&fore);
            GetBackColor(&back);
        }
        QDPictPixels::ReadPixels(mIn, layout, packed, Drawing() ? &pixels : nullptr, fore, back);
        if (Drawing()) CopyPixels(layout, pixels, srcRect, dstRect, mode, mask.get());
    }

    void CopyPixels(const Layout& layout, const std::vector<UInt32>& pixels, const Rect& srcRect,
                    const Rect& dstRect, SInt16 mode, RgnHandle mask) {
        // The offscreen world has the picture's own pixel bounds, so srcRect can be used unmapped,
        // while the mask and destination are mapped into the port. If the world cannot be made,
        // the image is skipped and playing goes on.
        GWorldPtr world = nullptr;
        if (NewGWorld(&world, 32, &layout.bounds, nullptr, nullptr, 0) != noErr) return;
        PixMap& pm = world->pixMap;
        QDPixels::BeginAccess(pm);
        for (SInt32 y = 0; y < layout.Height(); ++y)
            for (SInt32 x = 0; x < layout.Width(); ++x)
                QDPixels::Write(pm, x, y, pixels[size_t(y) * size_t(layout.Width()) + size_t(x)]);
        QDPixels::EndAccess(pm);
        if (mask != nullptr) Map(mask);
        const Rect dst = Map(dstRect);
        CopyBits(&pm, &mPort->pixMap, &srcRect, &dst, mode, mask);
        DisposeGWorld(world);
    }

    void Comment(bool withData) {
        const SInt16 kind = mIn.S16();
        if (!withData) {
            if (Drawing()) PicComment(kind, 0, nullptr);
            return;
        }
        const UInt16 size = mIn.U16();
        const UInt8* data = mIn.Take(size);
        if (!Drawing()) return;
        Handle h = nullptr;
        // PicComment takes a handle, so the bytes are copied into one that is disposed after the
        // call. If the copy fails, the comment is dropped and playing goes on.
        if (size > 0 && PtrToHand(data, &h, size) != noErr) return;
        PicComment(kind, SInt16(size), h);
        if (h != nullptr) DisposeHandle(h);
    }

    PictReader mIn;
    CGrafPtr mPort;
    SavedPortState mSaved;
    bool mVersion2 = true;
    Rect mFrame{}, mDst{};
    Point mOrigin{0, 0};
    Point mPenAt{0, 0}, mTextAt{0, 0};
    Pattern mFillPat = kBlack;
    Point mOvalSize{0, 0};
    Rect mLastRect{};
    SInt16 mArcStart = 0, mArcAngle = 0;
    std::vector<Point> mLastPolygon;
    Region mLastRegion;
    SInt16 mTxFont = 0, mTxMode = srcOr, mTxSize = 0;
    Style mTxFace = normal;
    std::map<SInt16, SInt16> mFonts;
};

} // namespace

namespace QDPictPlayer {

// A failed allocation of pixels or points gives false just as malformed data does, so the result
// does not tell the two apart.
bool Play(const UInt8* data, size_t size, CGrafPtr port, const Rect* dst) {
    try {
        Player player(data, size, port, dst);
        player.Run();
        return true;
    } catch (const Malformed&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace QDPictPlayer
