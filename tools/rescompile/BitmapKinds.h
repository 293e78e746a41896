#pragma once
// Resources drawn as text pictures, one string a row of pixels:
//
//   'CURS'  a cursor: "hotspot V H" (the hot spot's row and column), then 16 rows of 16
//           pixels: '#' black, 'o' white, '.' clear. Stored as the 16 image rows, the 16 mask
//           rows (words, most significant bit leftmost) and the hot spot, big-endian: 68 bytes.
//   'ICN#'  a 32 by 32 icon and 'ics#' a 16 by 16 one: rows of '#' black, 'o' white and '.'
//           outside the icon. Stored as the image bits, then the mask bits.

#include "rescompile/ResourceSource.h"

#include <vector>

namespace ResourceCompiler {

bool IsBitmapKind(ResType type);
// CompileError for rows of the wrong number or width, other characters or a missing hot spot.
std::vector<UInt8> BitmapData(const ResourceDefinition& definition);

} // namespace ResourceCompiler
