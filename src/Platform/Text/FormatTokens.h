#pragma once
// Reading and writing the symbols of a number parts table. Internal to the text utilities.

#include "Platform/Text/NumberFormatting.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace FormatTokens {

// The symbol's bytes; empty when the table has none.
std::string Symbol(const NumberParts& parts, SInt16 token);

// A table is usable when it has the current version, a decimal point, placeholders and quotes,
// and no two of the symbols that a format is read with are the same (the quotes may be).
bool IsUsable(const NumberParts& parts);

// The first of the tokens (longest symbols first) whose symbol stands at pos, or 0; *length
// receives the symbol's length.
SInt16 Match(const NumberParts& parts, std::string_view text, std::size_t pos, const SInt16* tokens,
             std::size_t tokenCount, std::size_t* length);

// Whether the text at pos starts with a minus (or plus) sign of the table, its further signs
// included; *length receives the sign's length.
bool MatchSign(const NumberParts& parts, std::string_view text, std::size_t pos, bool minus,
               std::size_t* length);

} // namespace FormatTokens
