#pragma once
// The words of a Mac Roman text as Pango's word-break rules find them (the text taken as
// UTF-8), and whether a character is a letter.

#include "Platform/Core/MacTypes.h"

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

// The words in order, each as its first offset and the offset just past it (Mac Roman bytes,
// one a character). Blanks and punctuation between words belong to none.
std::vector<std::pair<std::size_t, std::size_t>> FindWords(std::string_view macRoman);

// Whether the Mac Roman character is a letter of any alphabet.
bool IsLetterCharacter(UInt8 macRoman);
