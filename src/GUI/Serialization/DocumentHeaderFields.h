#pragma once
// The printing flags of the first panel as the document headers carry them: the low byte in
// the header and, behind a marker, the high byte in the record that follows it.
//
// The print-reversed bit lives in the high byte. The record is written whenever that bit is
// set, or when the project type turns it on by default, so that reading gives back the bit as
// it was saved rather than the type's default.

#include "GUI/Sites/DocumentFormats.h"

#include <istream>
#include <ostream>

namespace DocumentHeaderFields {

constexpr UInt16 kPrintReversed = 0x1000;

// The header's flags byte, marker and print picture id for the flags.
void FillHeader(V3DocumentHeader& header, UInt16 printingFlags, UInt16 defaultFlags,
                SInt16 printRecordId);
// The record that follows the header when its marker is set.
void WriteHighFlags(std::ostream& out, const V3DocumentHeader& header, UInt16 printingFlags);
// The panels' printing flags: the type's defaults with the stored bytes; reads the record that
// follows the header when its marker is set.
UInt16 ReadPrintingFlags(std::istream& in, const V3DocumentHeader& header, UInt16 defaultFlags);

} // namespace DocumentHeaderFields
