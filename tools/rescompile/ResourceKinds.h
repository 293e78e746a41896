#pragma once
// The data of each kind of resource the compiler knows, made from a definition's items.
//
//   'STR#'  a string list: a 16-bit big-endian count, then each string as a length byte and
//           its characters (at most 255).
//   'NavM'  Navigation's menu items, three texts each (a creator code, a file type, a name): a
//           record of 266 bytes for each, a 16-bit version 0, creator, type and the name as a
//           length byte and 255 bytes.
//   $"..."  any type given as hex bytes: the bytes of its items, one after the other.
//   'CURS', 'ICN#', 'ics#': pictures drawn as text (BitmapKinds.h).

#include "rescompile/ResourceSource.h"

#include <vector>

namespace ResourceCompiler {

// The resource's bytes; CompileError for a kind it does not know or items that do not fit.
std::vector<UInt8> ResourceData(const ResourceDefinition& definition);

} // namespace ResourceCompiler
