#pragma once
// The text form of the error-text table ('ERR#'): one record per line, each an error code,
// the id of the string list that holds its text and the text's index in that list.
//
//   'ERR#' 1060 {
//       -108 1060 1      # error code, 'STR#' id, index (1 to 32767)
//       -34 1060 2
//   }
//
// It compiles to 8-byte big-endian records one after the other: the code (32 bits, signed),
// the list id and the index (16 bits each).

#include "rescompile/SourceReader.h"

#include <string>

namespace ResourceCompiler::ErrorTableSource {

bool IsErrorTableType(ResType type);
// Reads the braces and what they hold; the resource's bytes.
std::string Body(SourceReader& reader);

} // namespace ResourceCompiler::ErrorTableSource
