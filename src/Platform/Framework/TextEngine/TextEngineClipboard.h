#pragma once
// Styled text on the clipboard: the bytes as 'TEXT' and their runs as 'styl' beside them, so
// text copied between the program's fields keeps its styles and other programs get it plain.

#include "Platform/TextEngine/StyledText.h"

#include <optional>

namespace TextEngineClipboard {

// Puts the text in place of what the clipboard held; the line heights and ascents of the
// 'styl' elements are measured in the current port.
void Put(const StyledText& text);
// The clipboard's text with its runs, or in the plain style when it has no 'styl' or one that
// does not fit the text; nothing when the clipboard holds no text or cannot be read.
std::optional<StyledText> Get(const TextStyle& plainStyle);
bool HasText();

} // namespace TextEngineClipboard
