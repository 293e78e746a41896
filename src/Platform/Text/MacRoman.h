#pragma once
// Mac Roman, the 8-bit text of the program's model, and its conversion to and from UTF-8, the
// text of file names, GTK and fontconfig. Bytes 0x00-0x7F are ASCII; every byte 0x80-0xFF has
// one Unicode character (0xDB is the euro sign, 0xF0 the Apple logo U+F8FF in the private use
// area), so Mac Roman to UTF-8 and back gives the same bytes.

#include "Platform/Core/MacTypes.h"

#include <cstddef>
#include <string>
#include <string_view>

// The Unicode character of a Mac Roman byte.
char32_t MacRomanToUnicode(UInt8 c);

// The Mac Roman byte of a Unicode character, or -1 when Mac Roman has none.
int UnicodeToMacRoman(char32_t u);

std::string MacRomanToUTF8(std::string_view macRoman);

// UTF-8 to Mac Roman. The text is composed first (Unicode NFC), so decomposed text (a letter
// and its combining marks, as file names written on other systems and pasted text often are)
// becomes the precomposed Mac Roman character when there is one: "=" and U+0338 give the
// not-equal sign. Every character without a Mac Roman form, and every malformed UTF-8 byte,
// becomes '?'; their number is stored in *unmapped when that is given, so callers that must not
// lose text can tell.
std::string UTF8ToMacRoman(std::string_view utf8, std::size_t* unmapped = nullptr);

// Whether the bytes are well-formed UTF-8 (overlong forms, surrogates and code points past
// U+10FFFF are not).
bool IsUTF8(std::string_view text);
