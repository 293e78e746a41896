#pragma once
// The graphic entries of a graphics container file, walked in file order.

#include "GUI/Serialization/SVexResParser.h"

#include <functional>

class MFileSpec;

namespace ContainerEntries {

// The entry type bit of graphics.
constexpr UInt16 kGraphicEntryBit = 2;

// Whether the record is a graphic stored under the name.
bool IsNamed(const SVexResParser::value_type& record, const char* name);

// Opens the container (a 4096-byte page) and hands each graphic entry record to the visitor
// with the reader, until the visitor answers false. A container that cannot be opened or whose
// header is bad is thrown (LException, or the reader's UInt16 512); damage after the header
// ends the walk without a word.
void ForEachGraphic(
    const MFileSpec& container,
    const std::function<bool(SVexResParser&, const SVexResParser::value_type&)>& visit);

} // namespace ContainerEntries
