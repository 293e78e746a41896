/*
 * Streams the site records field by field, so padding and member layout in memory do not reach the
 * stream. The small records (points, crops, colours, placements) have operators of their own,
 * which the head, the bodies and the gradient chain together. Two-byte fields go through Host2,
 * while byte arrays have no byte order and go as they are. A reader and its writer must agree on
 * the order and on the reserved bytes, and where a record has a kStreamSize their total must equal
 * it.
 */
#include "GUI/Sites/SiteFormats.h"

#include "GUI/Sites/RecordFields.h"

#include "Toolbox/HostFields.h"

using RecordFields::ReadBytes;
using RecordFields::Skip;
using RecordFields::WriteBytes;
using RecordFields::Zeros;

std::istream& operator>>(std::istream& in, APoint& point) {
    return in >> Host2(point.x) >> Host2(point.y);
}

std::ostream& operator<<(std::ostream& out, const APoint& point) {
    // Host2 is handed local copies here and in the writers below, so the caller's const record
    // stays untouched.
    SInt16 x = point.x, y = point.y;
    return out << Host2(x) << Host2(y);
}

std::istream& operator>>(std::istream& in, Unrectangle& crop) {
    return in >> Host2(crop.left) >> Host2(crop.top) >> Host2(crop.right) >> Host2(crop.bottom);
}

std::ostream& operator<<(std::ostream& out, const Unrectangle& crop) {
    Unrectangle c = crop;
    return out << Host2(c.left) << Host2(c.top) << Host2(c.right) << Host2(c.bottom);
}

std::istream& operator>>(std::istream& in, Placement& p) {
    // Sixteen bytes in all: five Host2 words make 10, the pivot 4, and placementType and
    // lengthFraction one each.
    return in >> Host2(p.length) >> Host2(p.breadth) >> p.pivot >> Host2(p.baselineAngle) >>
           Host2(p.skew) >> Host2(p.stretch) >> p.placementType >> p.lengthFraction;
}

std::ostream& operator<<(std::ostream& out, const Placement& placement) {
    Placement p = placement;
    return out << Host2(p.length) << Host2(p.breadth) << p.pivot << Host2(p.baselineAngle)
               << Host2(p.skew) << Host2(p.stretch) << p.placementType << p.lengthFraction;
}

std::istream& operator>>(std::istream& in, RGBColor& color) {
    return in >> Host2(color.red) >> Host2(color.green) >> Host2(color.blue);
}

std::ostream& operator<<(std::ostream& out, const RGBColor& color) {
    RGBColor c = color;
    return out << Host2(c.red) << Host2(c.green) << Host2(c.blue);
}

std::istream& operator>>(std::istream& in, V4SiteFormatHeader& header) {
    // The reserved word is skipped without a look at its value. Status 2, reserved 2 and placement
    // 16 make the head's 20 bytes; the crop has to be read separately.
    return Skip<2>(in >> Host2(header.status)) >> header.placement;
}

std::ostream& operator<<(std::ostream& out, const V4SiteFormatHeader& header) {
    UInt16 status = header.status;
    return Zeros<2>(out << Host2(status)) << header.placement;
}

std::istream& operator>>(std::istream& in, V4SymbolSiteFormat& body) {
    Skip<2>(in) >> Host2(body.modifier) >> Host2(body.effectOrGroupCount) >> body.foreShape;
    Skip<1>(in);
    // The inner ReadBytes runs first, so colorSet comes before monoSet in the stream.
    return ReadBytes(ReadBytes(in, body.colorSet), body.monoSet) >> body.alignment;
}

std::ostream& operator<<(std::ostream& out, const V4SymbolSiteFormat& body) {
    V4SymbolSiteFormat b = body;
    // The second foreShape fills the byte that the reader drops with Skip<1>; without it the
    // colour sets would be read one byte off.
    Zeros<2>(out) << Host2(b.modifier) << Host2(b.effectOrGroupCount) << b.foreShape << b.foreShape;
    return WriteBytes(WriteBytes(out, b.colorSet), b.monoSet) << b.alignment;
}

std::istream& operator>>(std::istream& in, V4MessageSiteFormat& body) {
    in >> Host2(body.messageLength) >> Host2(body.pointSize) >> Host2(body.charWidth) >>
        Host2(body.modifier) >> Host2(body.effectOrGroupCount) >> body.foreShape;
    // Passes over the second copy of foreShape.
    Skip<1>(in);
    return ReadBytes(ReadBytes(in, body.colorSet), body.monoSet) >> body.alignment;
}

std::ostream& operator<<(std::ostream& out, const V4MessageSiteFormat& body) {
    V4MessageSiteFormat b = body;
    out << Host2(b.messageLength) << Host2(b.pointSize) << Host2(b.charWidth) << Host2(b.modifier)
        << Host2(b.effectOrGroupCount) << b.foreShape << b.foreShape;
    return WriteBytes(WriteBytes(out, b.colorSet), b.monoSet) << b.alignment;
}

// Here foreShape is stored once, so nothing is skipped: two single bytes, four words, two sets of
// 17 and the alignment make 2 + 8 + 34 + 1 = 45.
std::istream& operator>>(std::istream& in, V6GraphicSiteFormat& body) {
    in >> body.category >> body.foreShape >> Host2(body.modifier) >>
        Host2(body.effectOrGroupCount) >> Host2(body.graphicColor) >> Host2(body.graphicColorAgain);
    return ReadBytes(ReadBytes(in, body.colorSet), body.monoSet) >> body.alignment;
}

std::ostream& operator<<(std::ostream& out, const V6GraphicSiteFormat& body) {
    V6GraphicSiteFormat b = body;
    out << b.category << b.foreShape << Host2(b.modifier) << Host2(b.effectOrGroupCount)
        << Host2(b.graphicColor) << Host2(b.graphicColorAgain);
    return WriteBytes(WriteBytes(out, b.colorSet), b.monoSet) << b.alignment;
}

std::istream& operator>>(std::istream& in, v7GradientFormat& g) {
    // One word, three colours of 6 bytes and four more words: 2 + 18 + 8 = 28.
    return in >> Host2(g.style) >> g.start >> g.end >> g.outline >> Host2(g.outlineWidth) >>
           Host2(g.angle) >> Host2(g.radialCenterX) >> Host2(g.radialCenterY);
}

std::ostream& operator<<(std::ostream& out, const v7GradientFormat& gradient) {
    v7GradientFormat g = gradient;
    return out << Host2(g.style) << g.start << g.end << g.outline << Host2(g.outlineWidth)
               << Host2(g.angle) << Host2(g.radialCenterX) << Host2(g.radialCenterY);
}
