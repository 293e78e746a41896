#pragma once
// The text form of the Dialog Manager's resources. The compiler turns the body between the
// braces into the classic big-endian records:
//
//   'DLOG' 200 {                      # a dialog: window bounds, window kind, visibility, a
//       rect 40 40 200 340 proc 1     # close box, the window's reference value, its item list,
//       visible true goaway false     # its title and where it goes on the screen (0 where the
//       refcon 0 items 200 title "Print" position 0     # rectangle says)
//   }
//   'ALRT' 201 { rect 40 40 150 340 items 201 stages $"5555" position 0 }
//   'DITL' 200 {                      # items: kind, rectangle (top left bottom right), then
//       button 120 230 140 290 "OK"   # a text or a resource id; "disabled" before a kind
//       disabled static 10 20 50 290 "Print ^0?"   # makes the item disabled
//       edit 60 20 76 120 "12"
//       checkbox 80 20 100 200 "Reverse"  radio 100 20 120 200 "One"
//       control 120 20 140 200 128    icon 10 10 42 42 1    picture 0 0 32 32 128
//       user 10 10 50 50
//   }
//
// In 'DLOG' and 'ALRT' every field may be left out (zero, false or empty; "proc" defaults to 1,
// the movable modal kind); "stages" is two hex bytes.

#include "rescompile/SourceReader.h"

#include <string>

namespace ResourceCompiler::DialogSource {

bool IsDialogType(ResType type);
// Reads the braces and what they hold; the resource's bytes.
std::string Body(SourceReader& reader, ResType type);

} // namespace ResourceCompiler::DialogSource
