#pragma once
// The text form of the framework's layouts. The compiler turns the body between the braces
// into the resource's bytes:
//
//   'PPob' 128 {
//       object 'Tcmd'              # an object of a class id and the fields of its data
//           long 'pane' short 100 short 50 byte 1 bool true text "Name" type 'TEXT'
//           $"0001"                # bytes as they stand
//       begin                      # the objects up to 'end' are sub-objects of the last one
//           object 'Tatt' long -2 bool true bool true
//       end
//   }
//   'RidL' 128 { 'OKbt' 'Cncl' 1000 }   # pane ids: four characters or numbers
//
// Fields: byte (8-bit), short (16-bit), long (32-bit; also four characters), bool (true or
// false, 8-bit), type (four characters), text (a length byte and at most 255 characters) and
// $"..." hex bytes. A layout is written as the framework's layout stream: version 2, 'objd'
// with each object's length and class id, 'begs' and 'ends' around sub-objects, 'end.'.
// A link list is a 16-bit count and the 32-bit ids.

#include "rescompile/SourceReader.h"

#include <string>

namespace ResourceCompiler::LayoutSource {

bool IsLayoutType(ResType type);
// Reads the braces and what they hold; the resource's bytes.
std::string Body(SourceReader& reader, ResType type);

} // namespace ResourceCompiler::LayoutSource
