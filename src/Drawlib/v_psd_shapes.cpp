/*
 * Decodes the points of boxes, polygons and packed polygons and hands them to a sink that widens
 * bounds or builds a path. PsdStep moves the shared psdPosition by one encoded step, chosen by the
 * item's flag byte, and the sink uses the result. Since steps can be relative and the position
 * carries over between shapes, shapes must be read in stream order, even those that are not drawn.
 * Missing data stops a shape at once, whereas a builder failure is held back until all its points
 * are read.
 */
#include "Drawlib/v_psd_shapes.h"

#include "Drawlib/d_path.h"

#include "Platform/Core/BigEndian.h"

#include <algorithm>
#include <cstring>

APoint psdPosition = {0, 0};

namespace {

constexpr UInt8 kAbsoluteMarker = 0x80;
constexpr UInt8 kAbsoluteStep = 0xF0;
constexpr UInt8 kRelativeStep = 0xFF;
constexpr int kNibbleCentre = 7;
constexpr int kBoxBytes = 8;
constexpr int kPackedSkippedBytes = 5;

bool HasBytes(const PsdStepper& s, long count) {
    return s.end - s.position >= count;
}

// Does not check the length; callers test HasBytes first.
SInt16 ReadSigned16(PsdStepper* s) {
    const SInt16 v = SInt16(ReadBE16(s->position));
    s->position += 2;
    return v;
}

UInt16 AbsoluteStep(PsdStepper* s) {
    if (!HasBytes(*s, 4)) return kPsdDamaged;
    psdPosition.x = ReadSigned16(s);
    psdPosition.y = ReadSigned16(s);
    return 0;
}

UInt16 RelativeStep(PsdStepper* s) {
    if (!HasBytes(*s, 2)) return kPsdDamaged;
    // The signed deltas are subtracted, not added: from (100, 50) the bytes 05 FE lead to (95,
    // 52).
    const SInt8 dx = SInt8(*s->position++);
    const SInt8 dy = SInt8(*s->position++);
    psdPosition.x = SInt16(psdPosition.x - dx);
    psdPosition.y = SInt16(psdPosition.y - dy);
    return 0;
}

UInt16 CodedStep(PsdStepper* s, UInt8 code) {
    if (code == kAbsoluteStep) return AbsoluteStep(s);
    if (code == kRelativeStep) return RelativeStep(s);
    // The high nibble moves x and the low one y, each by 7 minus its value: from (100, 50) the
    // code 0x59 leads to (102, 48), and 0x77 stays put. Other codes, F1 to FE or a low nibble of
    // F, leave the position alone, so the point is repeated.
    if (code < kAbsoluteStep && (code & 0x0F) != 0x0F) {
        psdPosition.x = SInt16(psdPosition.x - (code >> 4) + kNibbleCentre);
        psdPosition.y = SInt16(psdPosition.y - (code & 0x0F) + kNibbleCentre);
    }
    return 0;
}

// Keeps a margin added near the edge of the 16-bit range from wrapping to the other side.
SInt16 Clamp16(int v) {
    return SInt16(std::clamp(v, -32768, 32767));
}

// Where a shape's points go: into the outline until the path builder fails once, into the
// bounds, or nowhere. The builder's first failure is the shape's result.
class ShapeSink {
public:
    ShapeSink(PsdStepper* stepper, Rect* bounds, Outline* outline)
        : fStepper(stepper), fBounds(bounds), fOutline(outline) {}

    void MoveTo(APoint p) {
        Bound(p);
        if (fOutline != nullptr) Build(BuildPathMoveTo(fOutline, p.x, p.y));
    }
    void LineTo(APoint p) {
        Bound(p);
        if (fOutline != nullptr) Build(BuildPathLineTo(fOutline, p.x, p.y, 0));
    }
    UInt16 StepMoveTo() { return StepThen(&ShapeSink::MoveTo); }
    UInt16 StepLineTo() { return StepThen(&ShapeSink::LineTo); }
    UInt16 StepCurveTo() {
        // All three steps are read before anything is built, so a curve cut short adds no segment.
        // Its control points count for the bounds, which may thus be larger than the curve.
        APoint p[3];
        for (APoint& point : p) {
            if (UInt16 err = PsdStep(fStepper)) return err;
            point = psdPosition;
            Bound(point);
        }
        if (fOutline != nullptr)
            Build(BuildPathCurveTo(fOutline, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y));
        return 0;
    }
    // Marks the outline's contours closed.
    void Close() {
        if (fOutline != nullptr) fOutline->closed = 1;
    }
    UInt16 Result() const { return fFailure; }

private:
    // A returned code means the data ran out; a builder failure shows up only in Result.
    UInt16 StepThen(void (ShapeSink::*add)(APoint)) {
        if (UInt16 err = PsdStep(fStepper)) return err;
        (this->*add)(psdPosition);
        return 0;
    }
    void Bound(const APoint& p) {
        if (fBounds != nullptr) PsdBuildBbox(fStepper, fBounds, &p);
    }
    void Build(UInt16 code) {
        if (code == 0) return;
        fFailure = code;
        // Dropping the outline stops further building while steps and bounds carry on, so the
        // stepper and the position still end where the next shape expects them.
        fOutline = nullptr;
    }

    PsdStepper* fStepper;
    Rect* fBounds;
    Outline* fOutline;
    UInt16 fFailure = 0;
};

// Runs count segments of one kind; 7 when the steps run out.
UInt16 Segments(ShapeSink* sink, UInt8 count, UInt16 (ShapeSink::*segment)()) {
    for (int i = 0; i < count; ++i)
        if (UInt16 err = (sink->*segment)()) return err;
    return 0;
}

} // namespace

UInt16 PsdStep(PsdStepper* stepper) {
    // The absolute flag wins when both step flags are set.
    if ((stepper->flags & kPsdAbsoluteSteps) != 0) return AbsoluteStep(stepper);
    if (!HasBytes(*stepper, 1)) return kPsdDamaged;
    if ((stepper->flags & kPsdStepBytes) != 0) return CodedStep(stepper, *stepper->position++);
    // With neither flag, a leading 0x80 announces an absolute step of five bytes in all. A
    // relative step in this form therefore cannot have an x delta of -128.
    if (*stepper->position == kAbsoluteMarker) {
        ++stepper->position;
        return AbsoluteStep(stepper);
    }
    return RelativeStep(stepper);
}

void PsdBuildBbox(const PsdStepper* stepper, Rect* bounds, const APoint* point) {
    // Half the width, rounded down: a framed point (10, 20) with width 5 has margin 2 and gives
    // left 8, top 18, right 13, bottom 23.
    const int margin =
        (stepper->flags & kPsdFramed) != 0 && stepper->frameWidth ? *stepper->frameWidth / 2 : 0;
    bounds->left = std::min(bounds->left, Clamp16(point->x - margin));
    bounds->top = std::min(bounds->top, Clamp16(point->y - margin));
    bounds->right = std::max(bounds->right, Clamp16(point->x + margin + 1));
    bounds->bottom = std::max(bounds->bottom, Clamp16(point->y + margin + 1));
}

UInt16 PsdBox(PsdStepper* stepper, Rect* bounds, Outline* outline) {
    if (!HasBytes(*stepper, kBoxBytes)) return kPsdDamaged;
    // The corners are always absolute, whatever the step flags say.
    const SInt16 x1 = ReadSigned16(stepper);
    const SInt16 y1 = ReadSigned16(stepper);
    const SInt16 x2 = ReadSigned16(stepper);
    const SInt16 y2 = ReadSigned16(stepper);
    ShapeSink sink(stepper, bounds, outline);
    sink.MoveTo({x1, y1});
    sink.LineTo({x2, y1});
    sink.LineTo({x2, y2});
    sink.LineTo({x1, y2});
    sink.Close();
    // Relative steps of the next shape start from the second corner.
    psdPosition = {x2, y2};
    return sink.Result();
}

UInt16 PsdPolygon(PsdStepper* stepper, Rect* bounds, Outline* outline) {
    if (!HasBytes(*stepper, 2)) return kPsdDamaged;
    const SInt16 count = ReadSigned16(stepper);
    // Uses up just the count and leaves the position unchanged. Otherwise the count includes the
    // starting point, so 4 means one move and three lines.
    if (count <= 0) return 0;
    ShapeSink sink(stepper, bounds, outline);
    if (UInt16 err = sink.StepMoveTo()) return err;
    for (int i = 1; i < count; ++i)
        if (UInt16 err = sink.StepLineTo()) return err;
    return sink.Result();
}

UInt16 PsdPackedPolygon(PsdStepper* stepper, Rect* bounds, Outline* outline) {
    if (!HasBytes(*stepper, kPackedSkippedBytes)) return kPsdDamaged;
    const UInt8* command = stepper->position + kPackedSkippedBytes;
    // The commands end at the first zero byte and the points follow it. A segment count of 0
    // cannot occur, as it would itself be taken for the end.
    const auto* terminator =
        static_cast<const UInt8*>(std::memchr(command, 0, size_t(stepper->end - command)));
    if (terminator == nullptr) return kPsdDamaged;
    stepper->position = terminator + 1;
    ShapeSink sink(stepper, bounds, outline);
    // The start point is read even when there are no commands.
    if (UInt16 err = sink.StepMoveTo()) return err;
    while (command < terminator) {
        // Commands and points advance separately: 'L' 2 'C' takes two more steps and closes, while
        // 'B' 1 takes three steps for its single curve.
        const UInt8 c = *command++;
        UInt16 err = 0;
        if (c == 'C') {
            sink.Close();
        } else if (c == 'L' || c == 'B') {
            if (command == terminator) return kPsdDamaged; // the count is missing
            const UInt8 count = *command++;
            err =
                Segments(&sink, count, c == 'L' ? &ShapeSink::StepLineTo : &ShapeSink::StepCurveTo);
        } else {
            return kPsdDamaged;
        }
        if (err != 0) return err;
    }
    return sink.Result();
}
