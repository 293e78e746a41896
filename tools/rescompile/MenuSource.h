#pragma once
// The text form of the Menu Manager's resources. The compiler turns the body between the
// braces into the resource's bytes (the layout is in Platform/Menus/MenuResource.h):
//
//   'MENU' 129 {
//       title "Edit"                 # the menu's title, first
//       disabled                     # the whole menu starts disabled (optional)
//       item "Undo" key "Z"          # an item and its fields, in any order
//       item "Redo" key "Z" shift    # its key takes Shift as well as Command
//       item "-" disabled            # a divider
//       item "Bold" style bold italic mark "\x12" icon 1
//       item "Size" submenu 130      # an item with a submenu (ids 1 to 255)
//   }
//   'MBAR' 128 { 128 129 130 }       # the menus of a menu bar, by id
//
// Item fields: key (the command key, one character), shift (the key takes Shift), mark (one
// character), style (any of bold, italic, underline, outline, shadow, condense, extend), icon
// (0 to 255), submenu, disabled. A menu with a key that takes Shift gets the byte of modifiers
// of every item after its items.
// The menu id is the resource's id.

#include "rescompile/SourceReader.h"

#include <string>

namespace ResourceCompiler::MenuSource {

bool IsMenuType(ResType type);
// Reads the braces and what they hold; the resource's bytes. `id` is the resource's id.
std::string Body(SourceReader& reader, ResType type, SInt16 id);

} // namespace ResourceCompiler::MenuSource
