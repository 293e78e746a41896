/*
 * Finds words by converting the text to UTF-8 and reading Pango's break flags. Since each Mac
 * Roman byte becomes exactly one character, an index into the flags is also a byte offset into the
 * original text.
 */
#include "Platform/Text/TextWords.h"

#include "Platform/Text/MacRoman.h"

#include <glib.h>
#include <pango/pango.h>

#include <string>

std::vector<std::pair<std::size_t, std::size_t>> FindWords(std::string_view macRoman) {
    std::vector<std::pair<std::size_t, std::size_t>> words;
    if (macRoman.empty()) return words;
    const std::string utf8 = MacRomanToUTF8(macRoman);
    // One attribute for each character and one past the last; a Mac Roman byte is one character.
    std::vector<PangoLogAttr> attrs(macRoman.size() + 1);
    pango_get_log_attrs(utf8.data(), int(utf8.size()), -1, pango_language_get_default(),
                        attrs.data(), int(attrs.size()));
    std::size_t start = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < attrs.size(); ++i) {
        // Ends are handled before starts, so a position that closes one word can open the next.
        // "ab cd" gives (0, 2) and (3, 5), the last end coming from the extra attribute.
        if (inWord && attrs[i].is_word_end) {
            words.emplace_back(start, i);
            inWord = false;
        }
        if (!inWord && i < macRoman.size() && attrs[i].is_word_start) {
            start = i;
            inWord = true;
        }
    }
    return words;
}

bool IsLetterCharacter(UInt8 macRoman) {
    return g_unichar_isalpha(gunichar(MacRomanToUnicode(macRoman))) != 0;
}
