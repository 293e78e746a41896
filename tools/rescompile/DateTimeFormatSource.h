#pragma once
// The text form of the date-and-time format table ('DTF#'): one entry per line, each the form
// of the date (short, long or abbreviated, as the date texts are written) and whether the time
// shows its seconds.
//
//   'DTF#' 11050 {
//       short minutes
//       long seconds
//   }
//
// It compiles to a 16-bit big-endian count, then two bytes per entry: the date form (0 short,
// 1 long, 2 abbreviated) and the time form (0 without seconds, 1 with them).

#include "rescompile/SourceReader.h"

#include <string>

namespace ResourceCompiler::DateTimeFormatSource {

bool IsDateTimeFormatType(ResType type);
// Reads the braces and what they hold; the resource's bytes.
std::string Body(SourceReader& reader);

} // namespace ResourceCompiler::DateTimeFormatSource
