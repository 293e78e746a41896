#pragma once
// The error-text table ('ERR#'): 8-byte big-endian records of an error code (32 bits,
// signed), the id of a string list ('STR#') and an index in that list, one after the other to
// the end of the resource. The table comes from a resource file, so it is read as outside
// bytes: only whole records count.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

namespace ErrorTable {

constexpr size_t kRecordSize = 8;

// The text of the code: the string of the first record that lists it, from the string lists
// of the current resource chain. The code in decimal when no whole record lists it or the
// record's string is missing or empty, so an alert is never left without a text.
void TextOfCode(const UInt8* table, size_t size, long code, Str255 text);

} // namespace ErrorTable
