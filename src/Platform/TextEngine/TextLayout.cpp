/*
 * Breaks styled text into lines, maps between byte offsets and points, and draws the lines with
 * their selection or caret. The work is done on segments, stretches that are either one object or
 * bytes of a single run, so one font setting serves a whole segment. Recalculate fills the line
 * table, taking each line's end from LineEndFrom and its height from MeasureLine. The other public
 * methods read that table, and those that are also given the text need it unchanged since then.
 */
#include "Platform/TextEngine/TextLayout.h"

#include "Platform/Fonts/LineBreak.h"
#include "Platform/Fonts/PortFont.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/StPortTextState.h"

#include <algorithm>

namespace {

constexpr UInt8 kReturn = 0x0D;

bool IsSpace(UInt8 c) {
    return c == ' ' || c == '\t';
}

Ptr Bytes(const StyledText& text) {
    return const_cast<Ptr>(reinterpret_cast<const char*>(text.Text().data()));
}

// The width of the bytes in the current port's font.
SInt16 Width(const StyledText& text, SInt32 start, SInt32 end) {
    // TextWidth takes a 16-bit count, so bytes past 32767 add nothing to the width. The style must
    // be set in the port beforehand.
    return TextWidth(text.Text().data() + start, 0, SInt16(std::min<SInt32>(end - start, 32767)));
}

FontInfo InfoOf(const TextStyle& style) {
    SetPortStyle(style);
    FontInfo info{};
    GetFontInfo(&info);
    return info;
}

} // namespace

// Leaves the port changed; the methods that start measuring or drawing make an StPortTextState
// first. The colour is not set here but in Draw.
void SetPortStyle(const TextStyle& style) {
    TextFont(style.font);
    TextSize(style.size);
    TextFace(style.face);
}

// Walks runs and objects side by side, cutting at whichever comes first. In 10 bytes, runs at 0
// and 6 with an object at 3 give 0 to 3, the object, 4 to 6 and 6 to 10. The object pointers lead
// into the text's table and hold only while it is unchanged.
std::vector<TextLayout::Segment> TextLayout::SegmentsOf(const StyledText& text, SInt32 start,
                                                        SInt32 end) const {
    std::vector<Segment> segments;
    const auto& objects = text.Objects();
    auto object =
        std::lower_bound(objects.begin(), objects.end(), start,
                         [](const EmbeddedObject& o, SInt32 offset) { return o.offset < offset; });
    for (size_t run = text.RunIndexAt(start); run < text.RunCount() && start < end; ++run) {
        const SInt32 runEnd = std::min(text.RunEnd(run), end);
        while (start < runEnd) {
            if (object != objects.end() && object->offset == start) {
                segments.push_back({start, start + 1, &*object});
                ++object;
                ++start;
                continue;
            }
            const SInt32 stop =
                object != objects.end() && object->offset < runEnd ? object->offset : runEnd;
            segments.push_back({start, stop, nullptr});
            start = stop;
        }
    }
    return segments;
}

// Finds where the line from start ends, with left as the room still free in 16.16 fixed point. The
// result must lie past start, or Recalculate would not move on; so an object too wide for the line
// stays when it is the first thing in it.
SInt32 TextLayout::LineEndFrom(const StyledText& text, SInt32 start, SInt16 width) const {
    const SInt32 length = text.Length();
    Fixed left = Fixed(width) << 16;
    // Where the line may end after the spaces of an earlier segment.
    SInt32 lastBreak = -1;
    for (const Segment& segment : SegmentsOf(text, start, length)) {
        if (segment.object != nullptr) {
            const SInt16 w = segment.object->width;
            if ((left >> 16) < w && segment.start > start)
                return lastBreak > start ? lastBreak : segment.start;
            left -= Fixed(w) << 16;
            lastBreak = segment.end;
            continue;
        }
        SetPortStyle(text.StyleAt(segment.start));
        SInt32 offset = segment.end;
        const StyledLineBreakCode code =
            StyledLineBreak(Bytes(text), length, segment.start, segment.end, 0, &left, &offset);
        if (code == smBreakWord) return offset;
        if (code == smBreakChar) {
            // Breaking inside a word is the last resort: a break after an earlier segment's space
            // or object is taken first.
            if (lastBreak > start) return lastBreak;
            // The segment's first byte does not fit: the line ends before it.
            if (segment.start > start && offset == segment.start + 1 &&
                Width(text, segment.start, offset) > (left >> 16))
                return segment.start;
            return offset;
        }
        // The segment fits whole, so its last space is remembered for later ones. With "one tw"
        // plain and "elve" bold, a break inside the bold part ends the line at 4, and the word
        // moves down whole.
        for (SInt32 i = segment.end; i > segment.start; --i)
            if (IsSpace(UInt8(text.Text()[size_t(i - 1)]))) {
                lastBreak = i;
                break;
            }
    }
    return length;
}

void TextLayout::MeasureLine(const StyledText& text, TextLine& line) const {
    SInt16 ascent = 0, below = 0;
    auto take = [&](const TextStyle& style) {
        const FontInfo info = InfoOf(style);
        ascent = std::max(ascent, info.ascent);
        below = std::max<SInt16>(below, SInt16(info.descent + info.leading));
    };
    // A line without bytes has no segments, so it takes the style of the byte before it, or of the
    // empty text's one run.
    if (line.start == line.end) take(text.StyleAt(std::max(line.start - 1, SInt32(0))));
    for (const Segment& segment : SegmentsOf(text, line.start, line.end)) {
        take(text.StyleAt(segment.start));
        // An object stands on the baseline, so its height raises the ascent only: text with ascent
        // 9 and 3 below, beside an object 30 high, gives a line of 33.
        if (segment.object != nullptr) ascent = std::max(ascent, segment.object->height);
    }
    line.ascent = ascent;
    line.height = SInt16(std::max(1, ascent + below));
}

void TextLayout::Recalculate(const StyledText& text, SInt16 width) {
    StPortTextState keep;
    width = std::max<SInt16>(width, 1);
    mLines.clear();
    const SInt32 length = text.Length();
    SInt32 top = 0;
    auto add = [&](SInt32 start, SInt32 end) {
        TextLine line{start, end, top, 0, 0};
        MeasureLine(text, line);
        top += line.height;
        mLines.push_back(line);
    };
    for (SInt32 start = 0; start < length;) {
        const SInt32 end = LineEndFrom(text, start, width);
        add(start, end);
        start = end;
    }
    if (length == 0 || UInt8(text.Text().back()) == kReturn) add(length, length);
}

SInt32 TextLayout::Height() const {
    return mLines.empty() ? 0 : mLines.back().top + mLines.back().height;
}

// An offset where one line ends and the next begins belongs to the later line.
size_t TextLayout::LineOf(SInt32 offset) const {
    const auto after =
        std::upper_bound(mLines.begin(), mLines.end(), offset,
                         [](SInt32 o, const TextLine& line) { return o < line.start; });
    return after == mLines.begin() ? 0 : size_t(after - mLines.begin()) - 1;
}

SInt16 TextLayout::XOf(const StyledText& text, SInt32 offset) const {
    if (mLines.empty()) return 0;
    StPortTextState keep;
    const TextLine& line = mLines[LineOf(offset)];
    SInt32 x = 0;
    for (const Segment& segment : SegmentsOf(text, line.start, std::min(offset, line.end))) {
        if (segment.object != nullptr) {
            x += segment.object->width;
            continue;
        }
        SetPortStyle(text.StyleAt(segment.start));
        x += Width(text, segment.start, segment.end);
    }
    return SInt16(std::clamp<SInt32>(x, -32768, 32767));
}

SInt32 TextLayout::OffsetAt(const StyledText& text, SInt32 h, SInt32 v) const {
    if (mLines.empty()) return 0;
    StPortTextState keep;
    auto line = std::find_if(mLines.begin(), mLines.end(),
                             [v](const TextLine& l) { return v < l.top + l.height; });
    // A point below the text counts as on the last line, one above it as on the first.
    if (line == mLines.end()) --line;
    // The caret stays before the return or space that ends a line, so it shows on that line.
    SInt32 last = line->end;
    if (last > line->start && std::next(line) != mLines.end()) --last;
    double x = 0;
    for (const Segment& segment : SegmentsOf(text, line->start, last)) {
        if (segment.object != nullptr) {
            const double w = segment.object->width;
            if (h < x + w / 2) return segment.start;
            x += w;
            continue;
        }
        SetPortStyle(text.StyleAt(segment.start));
        const PortFont font = PortFont::Of(nullptr);
        const auto* bytes = reinterpret_cast<const UInt8*>(text.Text().data()) + segment.start;
        const std::vector<double> at = font.Positions(bytes, size_t(segment.end - segment.start));
        // Each byte is divided at its middle: with edges at 0, 8 and 14, an h of 3 gives the first
        // byte's offset and 5 the second's.
        for (size_t i = 0; i + 1 < at.size(); ++i)
            if (h < x + (at[i] + at[i + 1]) / 2) return segment.start + SInt32(i);
        x += at.back();
    }
    return last;
}

void TextLayout::Draw(const StyledText& text, Point origin, const Rect& area,
                      const Highlight& highlight, const ObjectDrawer& drawObject) const {
    StPortTextState keep;
    RGBColor savedFore;
    GetForeColor(&savedFore);
    const bool selection = highlight.showSelection && highlight.selStart < highlight.selEnd;
    const size_t caretLine = LineOf(highlight.selStart);
    for (size_t index = 0; index < mLines.size(); ++index) {
        const TextLine& line = mLines[index];
        const SInt32 top = origin.v + line.top, bottom = top + line.height;
        if (bottom <= area.top) continue;
        // Lines are stored from top to bottom, so none after this one can reach the area.
        if (top >= area.bottom) break;
        if (selection && highlight.selStart < line.end && highlight.selEnd > line.start) {
            const SInt32 from = std::max(highlight.selStart, line.start);
            // An end equal to line.end counts as going on, because XOf would place it at the start
            // of the next line and give 0. Such a line is filled to the area's right edge.
            const bool onward = highlight.selEnd >= line.end && index + 1 < mLines.size();
            Rect hilite{SInt16(top), SInt16(origin.h + XOf(text, from)), SInt16(bottom),
                        onward ? area.right : SInt16(origin.h + XOf(text, highlight.selEnd))};
            // Painted before the text, which would otherwise be covered.
            RGBForeColor(&highlight.selectionColor);
            PaintRect(&hilite);
        }
        const SInt16 baseline = SInt16(top + line.ascent);
        SInt32 x = origin.h;
        for (const Segment& segment : SegmentsOf(text, line.start, line.end)) {
            if (segment.object != nullptr) {
                const EmbeddedObject& object = *segment.object;
                const Rect where{SInt16(baseline - object.height), SInt16(x), baseline,
                                 SInt16(x + object.width)};
                if (drawObject) drawObject(object, where);
                x += object.width;
                continue;
            }
            const TextStyle& style = text.StyleAt(segment.start);
            SetPortStyle(style);
            RGBForeColor(&style.color);
            MoveTo(SInt16(x), baseline);
            const SInt16 count = SInt16(std::min<SInt32>(segment.end - segment.start, 32767));
            DrawText(text.Text().data() + segment.start, 0, count);
            x += Width(text, segment.start, segment.end);
        }
        if (highlight.showCaret && !selection && index == caretLine) {
            const RGBColor black{0, 0, 0};
            RGBForeColor(&black);
            PenNormal();
            const SInt16 caretX = SInt16(origin.h + XOf(text, highlight.selStart));
            MoveTo(caretX, SInt16(top));
            // The pen hangs below its point, so stopping at bottom - 1 fills the line exactly: top
            // 20 and bottom 32 draw rows 20 to 31.
            LineTo(caretX, SInt16(bottom - 1));
        }
    }
    RGBForeColor(&savedFore);
}
