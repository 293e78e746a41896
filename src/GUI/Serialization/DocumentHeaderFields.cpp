#include "GUI/Serialization/DocumentHeaderFields.h"

namespace DocumentHeaderFields {

namespace {

// The high-byte bits that always asked for the record.
constexpr UInt16 kMarkedHighFlags = 0x0700;

} // namespace

void FillHeader(V3DocumentHeader& header, UInt16 printingFlags, UInt16 defaultFlags,
                SInt16 printRecordId) {
    header.version = V3DocumentHeader::kNewestVersion;
    header.printingFlagsLow = UInt8(printingFlags & 0xFF);
    header.printRecordId = UInt16(printRecordId);
    const bool marked = (printingFlags & (kMarkedHighFlags | kPrintReversed)) != 0 ||
                        (defaultFlags & kPrintReversed) != 0;
    header.hasRgbFormat = marked ? 1 : 0;
}

void WriteHighFlags(std::ostream& out, const V3DocumentHeader& header, UInt16 printingFlags) {
    if (header.hasRgbFormat == 0) return;
    DocumentRgbFormat rgb = {DocumentRgbFormat::kMarker, UInt8(printingFlags >> 8), {0, 0}};
    out << rgb;
}

UInt16 ReadPrintingFlags(std::istream& in, const V3DocumentHeader& header, UInt16 defaultFlags) {
    UInt16 flags = defaultFlags;
    if (header.hasRgbFormat != 0) {
        DocumentRgbFormat rgb = {};
        in >> rgb;
        // A stored high byte says whether the panels print reversed; the default does not.
        if (in && rgb.marker == DocumentRgbFormat::kMarker)
            flags = UInt16((flags & ~kPrintReversed) | (UInt16(rgb.printingFlagsHigh) << 8));
    }
    return UInt16(flags | header.printingFlagsLow);
}

} // namespace DocumentHeaderFields
