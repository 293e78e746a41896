#pragma once
// The clipboard's text for edit fields, in Mac Roman: the 'TEXT' flavour of the Scrap Manager,
// so edit fields and the rest of the program share one clipboard.

#include <string>

namespace UTextClipboard {

// Puts the text on the clipboard in place of what it held.
void SetText(const std::string& macRoman);
// The clipboard's text; empty when it holds none or cannot be read.
std::string GetText();

} // namespace UTextClipboard
