#pragma once
// The clipboard's text for edit fields, in Mac Roman: the desktop's clipboard when a display is
// open (its UTF-8 text converted both ways), else one kept in the program.

#include <string>

namespace UTextClipboard {

void SetText(const std::string& macRoman);
// The clipboard's text; empty when it holds none.
std::string GetText();

} // namespace UTextClipboard
