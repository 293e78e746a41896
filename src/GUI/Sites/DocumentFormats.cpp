/*
 * Reads and writes the fixed records of a project stream field by field, so padding and fields
 * that are not stored never reach the stream. Readers check versions and counts as soon as a
 * record is in and mark the stream failed when they don't hold; the fields then keep what was
 * read, so callers must test the stream before using them. Writers check nothing.
 */
#include "GUI/Sites/DocumentFormats.h"

#include "GUI/Sites/RecordFields.h"
#include "GUI/Sites/SiteFormats.h"
#include "GUI/Sites/StreamBounds.h"

#include "Toolbox/HostFields.h"

using RecordFields::ReadBytes;
using RecordFields::WriteBytes;

namespace {

// The fewest bytes a site of the format takes: its head, and from 257 on its crop.
std::streamoff SmallestSite(UInt16 siteFormatVersion) {
    constexpr UInt16 kFirstWithCrop = 257;
    constexpr std::streamoff kCropSize = 8;
    return std::streamoff(V4SiteFormatHeader::kStreamSize) +
           (siteFormatVersion >= kFirstWithCrop ? kCropSize : 0);
}

} // namespace

std::istream& operator>>(std::istream& in, V5LayoutFormat& layout) {
    if (!(in >> Host2(layout.siteFormatVersion) >> Host2(layout.siteCount) >>
          Host2(layout.layoutWidth) >> Host2(layout.layoutHeight)))
        return in;
    // Tested before the count, because the size of a site is worked out from this version.
    if (layout.siteFormatVersion > V5LayoutFormat::kNewestSiteFormat) return FailRead(in);
    // This is a lower bound: three sites of version 259 need three heads and 3 * 8 = 24 bytes of
    // crops. Passing it doesn't prove that the sites are whole.
    if (!StreamHolds(in, layout.siteCount * SmallestSite(layout.siteFormatVersion)))
        return FailRead(in);
    return in;
}

std::ostream& operator<<(std::ostream& out, const V5LayoutFormat& layout) {
    // The fields go out from a local copy, so the caller's record stays as it was.
    V5LayoutFormat l = layout;
    return out << Host2(l.siteFormatVersion) << Host2(l.siteCount) << Host2(l.layoutWidth)
               << Host2(l.layoutHeight);
}

std::istream& operator>>(std::istream& in, V1FaceFormat& face) {
    return in >> face.hasPanel;
}

std::ostream& operator<<(std::ostream& out, const V1FaceFormat& face) {
    return out << face.hasPanel;
}

std::istream& operator>>(std::istream& in, LabelSpecFormat& s) {
    // The stored part is 2 + 64 + 8 * 2 = 82 bytes. The six bytes of notStored are not touched and
    // keep what the caller had in them.
    return ReadBytes(in >> Host2(s.first), s.sheet) >> Host2(s.columns) >> Host2(s.rows) >>
           Host2(s.topMargin) >> Host2(s.bottomMargin) >> Host2(s.leftMargin) >>
           Host2(s.rightMargin) >> Host2(s.horizontalGap) >> Host2(s.verticalGap);
}

std::ostream& operator<<(std::ostream& out, const LabelSpecFormat& spec) {
    LabelSpecFormat s = spec;
    return WriteBytes(out << Host2(s.first), s.sheet)
           << Host2(s.columns) << Host2(s.rows) << Host2(s.topMargin) << Host2(s.bottomMargin)
           << Host2(s.leftMargin) << Host2(s.rightMargin) << Host2(s.horizontalGap)
           << Host2(s.verticalGap);
}

std::istream& operator>>(std::istream& in, V3DocumentHeader& header) {
    if (!(in >> header.version >> header.printingFlagsLow >> Host2(header.printRecordId) >>
          Host2(header.hasRgbFormat)))
        return in;
    if (header.version > V3DocumentHeader::kNewestVersion) return FailRead(in);
    // The identifier's two bytes are read from old versions as well, which keeps the stream in
    // step, and are then replaced by 0.
    if (header.version <= V3DocumentHeader::kLastVersionWithoutPrintRecord)
        header.printRecordId = 0;
    return in;
}

std::ostream& operator<<(std::ostream& out, const V3DocumentHeader& header) {
    V3DocumentHeader h = header;
    return out << h.version << h.printingFlagsLow << Host2(h.printRecordId)
               << Host2(h.hasRgbFormat);
}

std::istream& operator>>(std::istream& in, GreetingDocumentFormat& document) {
    // The header's own operator runs first; if it refuses the version, the two reads after it do
    // nothing.
    return in >> static_cast<V3DocumentHeader&>(document) >> document.cardType >> document.cardFace;
}

std::ostream& operator<<(std::ostream& out, const GreetingDocumentFormat& document) {
    // The cast selects the header's operator; without it this operator would call itself without
    // end.
    return out << static_cast<const V3DocumentHeader&>(document) << document.cardType
               << document.cardFace;
}

std::istream& operator>>(std::istream& in, DocumentRgbFormat& rgb) {
    return in >> rgb.marker >> rgb.printingFlagsHigh >> Host2(rgb.calendarYear);
}

std::ostream& operator<<(std::ostream& out, const DocumentRgbFormat& rgb) {
    DocumentRgbFormat r = rgb;
    return out << r.marker << r.printingFlagsHigh << Host2(r.calendarYear);
}
