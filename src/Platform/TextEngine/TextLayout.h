#pragma once
// The lines of styled text wrapped to a width, measured with the fonts of the current port:
// each run's font, size and face set in turn, the breaks found with StyledLineBreak, embedded
// objects as much space as their width. A line is as tall as the tallest of its runs and
// objects. The layout answers where an offset lies and which offset lies nearest a point, and
// draws the text, its selection and the caret into the current port.

#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Platform/TextEngine/StyledText.h"

#include <functional>
#include <vector>

struct TextLine {
    SInt32 start;
    SInt32 end;    // after the last byte, its spaces and carriage return included
    SInt32 top;    // from the text's top
    SInt16 ascent; // from the line's top to its baseline
    SInt16 height;
};

// Draws an object into the rectangle it takes (the current port's local coordinates).
using ObjectDrawer = std::function<void(const EmbeddedObject& object, const Rect& where)>;

class TextLayout {
public:
    // Lays the text out in lines of the width (pixels; at least 1) in the current port.
    void Recalculate(const StyledText& text, SInt16 width);

    const std::vector<TextLine>& Lines() const { return mLines; }
    SInt32 Height() const;
    // The line that shows the offset (an offset at a wrapped line's end is shown at the start
    // of the next one).
    size_t LineOf(SInt32 offset) const;
    // How far from the text's left the offset lies on its line (current port).
    SInt16 XOf(const StyledText& text, SInt32 offset) const;
    // The offset nearest the point (from the text's top left).
    SInt32 OffsetAt(const StyledText& text, SInt32 h, SInt32 v) const;

    struct Highlight {
        SInt32 selStart = 0;
        SInt32 selEnd = 0;
        bool showSelection = false;
        bool showCaret = false;
        RGBColor selectionColor{0xA4A4, 0xC8C8, 0xF0F0};
    };
    // Draws the lines that meet the area (local coordinates) with the text's top left at the
    // origin.
    void Draw(const StyledText& text, Point origin, const Rect& area, const Highlight& highlight,
              const ObjectDrawer& drawObject) const;

private:
    // A piece of a line in one style: a run's bytes or one object.
    struct Segment {
        SInt32 start;
        SInt32 end;
        const EmbeddedObject* object;
    };
    std::vector<Segment> SegmentsOf(const StyledText& text, SInt32 start, SInt32 end) const;
    SInt32 LineEndFrom(const StyledText& text, SInt32 start, SInt16 width) const;
    void MeasureLine(const StyledText& text, TextLine& line) const;

    std::vector<TextLine> mLines;
};

// Sets the current port's font, size and face to the style's.
void SetPortStyle(const TextStyle& style);
