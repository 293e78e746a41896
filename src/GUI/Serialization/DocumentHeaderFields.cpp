/*
 * Splits 16-bit printing flags across two places and joins them again. Writing needs FillHeader
 * first, since the marker it sets decides whether WriteRecord emits anything; ReadRecord goes by
 * the same marker, so header and record stay in step.
 */
#include "GUI/Serialization/DocumentHeaderFields.h"

namespace DocumentHeaderFields {

namespace {

constexpr UInt16 kHighByte = 0xFF00;

} // namespace

void FillHeader(V3DocumentHeader& header, UInt16 printingFlags, UInt16 defaultFlags,
                SInt16 printRecordId, UInt16 calendarYear) {
    header.version = V3DocumentHeader::kNewestVersion;
    header.printingFlagsLow = UInt8(printingFlags & 0xFF);
    header.printRecordId = UInt16(printRecordId);
    // The defaults count too: with flags 0 and defaults 0x0100, leaving out the record would bring
    // 0x0100 back on reading.
    const bool marked = ((printingFlags | defaultFlags) & kHighByte) != 0 || calendarYear != 0;
    header.hasRgbFormat = marked ? 1 : 0;
}

void WriteRecord(std::ostream& out, const V3DocumentHeader& header, UInt16 printingFlags,
                 UInt16 calendarYear) {
    if (header.hasRgbFormat == 0) return;
    const DocumentRgbFormat rgb = {DocumentRgbFormat::kMarker, UInt8(printingFlags >> 8),
                                   calendarYear};
    out << rgb;
}

StoredFlags ReadRecord(std::istream& in, const V3DocumentHeader& header, UInt16 defaultFlags) {
    StoredFlags stored;
    stored.printingFlags = defaultFlags;
    if (header.hasRgbFormat != 0) {
        DocumentRgbFormat rgb = {};
        in >> rgb;
        if (in && rgb.marker == DocumentRgbFormat::kMarker) {
            // With defaults 0x0300 and a stored high byte of 0x01 this gives 0x0100; a low byte of
            // 0x05 then makes it 0x0105.
            stored.printingFlags =
                UInt16((defaultFlags & ~kHighByte) | (UInt16(rgb.printingFlagsHigh) << 8));
            stored.calendarYear = rgb.calendarYear;
        }
    }
    stored.printingFlags = UInt16(stored.printingFlags | header.printingFlagsLow);
    return stored;
}

} // namespace DocumentHeaderFields
