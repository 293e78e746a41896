// The words of Mac Roman texts as Pango finds them, and which characters are letters.

#include "Platform/Text/TextWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (auto [first, end] : FindWords(text))
        words.push_back(text.substr(first, end - first));
    return words;
}

TEST(TextWords, WordsLeaveBlanksAndPunctuationOut) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"", {}},
        {"Sparkle", {"Sparkle"}},
        {"Sparkle effect", {"Sparkle", "effect"}},
        {"  *Glow*, bright!", {"Glow", "bright"}},
        {"3 Stars", {"3", "Stars"}},
        // Mac Roman letters beyond ASCII: e acute (0x8E), and the bullet (0xA5) is none.
        {"Caf\x8E \xA5 noir", {"Caf\x8E", "noir"}},
        {"...", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Words(c.text), c.words) << c.text;
}

TEST(TextWords, LettersAreThoseOfAnyAlphabet) {
    struct Case {
        UInt8 character;
        bool letter;
    };
    for (const Case& c : {Case{'a', true}, Case{'Z', true}, Case{0x8E, true}, Case{0xA7, true},
                          Case{'3', false}, Case{' ', false}, Case{'*', false}, Case{0xA5, false}})
        EXPECT_EQ(IsLetterCharacter(c.character), c.letter) << int(c.character);
}

} // namespace
