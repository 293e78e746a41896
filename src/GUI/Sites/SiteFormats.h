#pragma once
// The records of a site in the project and layout streams: its head (status word and
// placement) and the body of its kind, with the geometry and colour records they are built of.
// Each record is read and written field by field, exactly its fields in their order and nothing
// else, through Host2 and Host4 (so in the stream's byte order); which records follow one
// another, and what a stored version holds, is the stream parsers' business.
//
// A record that fails to read leaves the stream failed and its remaining fields as they were.

#include "GUI/Sites/Site.h"

#include "Drawlib/d_types.h"

#include "Platform/QuickDraw/QDDrawingTypes.h"

#include <cstddef>
#include <istream>
#include <ostream>

// The colour slots a graphic's body stores; symbols, shapes and texts store all of them.
constexpr int kGraphicColorCount = 17;

// The head of every site. The crop follows it in memory; the parsers and formatters stream it
// as a record of its own right after the head.
struct V4SiteFormatHeader {
    static constexpr std::size_t kStreamSize = 20;
    // The status word as stored: the status flags without their six low bits, 0x4000 when the
    // site has an alignment, a group stored as a graphic. A reserved word, written 0, follows.
    UInt16 status;
    Placement placement;
    Unrectangle crop; // not streamed here
};

// The body of a symbol or shape site; in memory it begins with the site's whole head, which
// its operators leave alone.
struct V4SymbolSiteFormat {
    static constexpr std::size_t kStreamSize = 55;
    V4SiteFormatHeader header; // not streamed here
    // Two reserved bytes, written 0, come first.
    UInt16 modifier;
    UInt16 effectOrGroupCount; // a group's member count, else the effect code
    UInt8 foreShape;           // stored twice; a reader keeps the first
    UInt8 colorSet[kSiteColorCount];
    UInt8 monoSet[kSiteColorCount];
    UInt8 alignment;
};

// The body of a text site.
struct V4MessageSiteFormat {
    static constexpr std::size_t kStreamSize = 59;
    V4SiteFormatHeader header; // not streamed here
    UInt16 messageLength;
    UInt16 pointSize;
    UInt16 charWidth;
    UInt16 modifier;
    UInt16 effectOrGroupCount;
    UInt8 foreShape; // stored twice; a reader keeps the first
    UInt8 colorSet[kSiteColorCount];
    UInt8 monoSet[kSiteColorCount];
    UInt8 alignment;
};

// The body of a graphic site.
struct V6GraphicSiteFormat {
    static constexpr std::size_t kStreamSize = 45;
    V4SiteFormatHeader header; // not streamed here
    UInt8 category;            // the catalogue category in one byte
    UInt8 foreShape;
    UInt16 modifier;
    UInt16 effectOrGroupCount;
    UInt16 graphicColor;
    UInt16 graphicColorAgain; // the formatter writes the graphic colour in both words
    UInt8 colorSet[kGraphicColorCount];
    UInt8 monoSet[kGraphicColorCount];
    UInt8 alignment;
};

// The gradient fill of a symbol or shape site.
struct v7GradientFormat {
    static constexpr std::size_t kStreamSize = 28;
    SInt16 style;
    RGBColor start;
    RGBColor end;
    RGBColor outline;
    SInt16 outlineWidth;
    SInt16 angle;
    SInt16 radialCenterX;
    SInt16 radialCenterY;
};

static_assert(sizeof(v7GradientFormat) == v7GradientFormat::kStreamSize);

std::istream& operator>>(std::istream& in, APoint& point);
std::ostream& operator<<(std::ostream& out, const APoint& point);
std::istream& operator>>(std::istream& in, Unrectangle& crop);
std::ostream& operator<<(std::ostream& out, const Unrectangle& crop);
std::istream& operator>>(std::istream& in, Placement& placement);
std::ostream& operator<<(std::ostream& out, const Placement& placement);
std::istream& operator>>(std::istream& in, RGBColor& color);
std::ostream& operator<<(std::ostream& out, const RGBColor& color);
std::istream& operator>>(std::istream& in, V4SiteFormatHeader& header);
std::ostream& operator<<(std::ostream& out, const V4SiteFormatHeader& header);
std::istream& operator>>(std::istream& in, V4SymbolSiteFormat& body);
std::ostream& operator<<(std::ostream& out, const V4SymbolSiteFormat& body);
std::istream& operator>>(std::istream& in, V4MessageSiteFormat& body);
std::ostream& operator<<(std::ostream& out, const V4MessageSiteFormat& body);
std::istream& operator>>(std::istream& in, V6GraphicSiteFormat& body);
std::ostream& operator<<(std::ostream& out, const V6GraphicSiteFormat& body);
std::istream& operator>>(std::istream& in, v7GradientFormat& gradient);
std::ostream& operator<<(std::ostream& out, const v7GradientFormat& gradient);
