#pragma once
// The printing flags of the first panel as the document headers carry them: the low byte in
// the header and, behind a marker, the high byte in the record that follows it, which also
// carries the year of a yearly calendar.
//
// The record is written whenever the flags or the project type's defaults have a bit of the high
// byte set (print reversed, black and white, the margin modes, ...), and whenever there is a year
// to keep. Read back, its high byte stands for the panels' high byte in place of the defaults',
// so a bit the user cleared stays clear. A file without the record takes the type's defaults
// with the stored low byte, as it always did.

#include "GUI/Sites/DocumentFormats.h"

#include <istream>
#include <ostream>

namespace DocumentHeaderFields {

// What the header and its record hold besides the header's own fields.
struct StoredFlags {
    UInt16 printingFlags = 0;
    UInt16 calendarYear = 0; // 0: none stored
};

// The header's flags byte, marker and print picture id for the flags and the year (0 for none).
void FillHeader(V3DocumentHeader& header, UInt16 printingFlags, UInt16 defaultFlags,
                SInt16 printRecordId, UInt16 calendarYear = 0);
// The record that follows the header when its marker is set.
void WriteRecord(std::ostream& out, const V3DocumentHeader& header, UInt16 printingFlags,
                 UInt16 calendarYear = 0);
// The panels' printing flags (the type's defaults with the stored bytes) and the stored year;
// reads the record that follows the header when its marker is set.
StoredFlags ReadRecord(std::istream& in, const V3DocumentHeader& header, UInt16 defaultFlags);

} // namespace DocumentHeaderFields
