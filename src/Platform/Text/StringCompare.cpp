// The Mac Roman string order of RelString and EqualString.
#include "Platform/Text/TextUtils.h"

#include "Platform/Text/MacRomanLetters.h"

#include <array>

namespace {

// A character's place in the order: the primary weight groups a letter with its accented and
// lowercase forms, the mark orders accented letters after their base letter, and case puts
// uppercase before lowercase.
struct Weight {
    UInt16 primary;
    UInt8 mark;
    UInt8 lower;
};

// Ligatures and the sharp s sort after every form of the letter they start with.
struct LigatureWeight {
    UInt8 code;
    char letter;
    UInt8 lower;
};
constexpr LigatureWeight kLigatures[] = {
    {0xAE, 'A', 0}, {0xBE, 'A', 1}, {0xCE, 'O', 0}, {0xCF, 'O', 1}, {0xA7, 'S', 1},
};

UInt16 LetterPrimary(char upperLetter, UInt8 variant = 0) {
    return UInt16((UInt8(upperLetter) << 8) | variant);
}

Weight WeightOf(UInt8 c) {
    if (c >= 'A' && c <= 'Z') return {LetterPrimary(char(c)), 0, 0};
    if (c >= 'a' && c <= 'z') return {LetterPrimary(char(c - 'a' + 'A')), 0, 1};
    if (const MacRomanLetter* letter = FindAccentedLetter(c))
        return {LetterPrimary(letter->base), UInt8(letter->mark), UInt8(letter->lower)};
    for (const auto& ligature : kLigatures) {
        if (ligature.code == c) return {LetterPrimary(ligature.letter, 0x80), 0, ligature.lower};
    }
    return {UInt16(c << 8), 0, 0};
}

const std::array<Weight, 256>& Weights() {
    static const std::array<Weight, 256> table = [] {
        std::array<Weight, 256> t{};
        for (int c = 0; c < 256; ++c)
            t[c] = WeightOf(UInt8(c));
        return t;
    }();
    return table;
}

int CompareCharacters(UInt8 a, UInt8 b, bool caseSensitive, bool diacSensitive) {
    const Weight& wa = Weights()[a];
    const Weight& wb = Weights()[b];
    if (wa.primary != wb.primary) return wa.primary < wb.primary ? -1 : 1;
    if (diacSensitive && wa.mark != wb.mark) return wa.mark < wb.mark ? -1 : 1;
    if (caseSensitive && wa.lower != wb.lower) return wa.lower < wb.lower ? -1 : 1;
    return 0;
}

SInt16 CompareTexts(const UInt8* text1, int length1, const UInt8* text2, int length2,
                    bool caseSensitive, bool diacSensitive) {
    int common = length1 < length2 ? length1 : length2;
    for (int i = 0; i < common; ++i) {
        int order = CompareCharacters(text1[i], text2[i], caseSensitive, diacSensitive);
        if (order != 0) return SInt16(order);
    }
    return SInt16(length1 == length2 ? 0 : length1 < length2 ? -1 : 1);
}

} // namespace

SInt16 RelString(ConstStr255Param str1, ConstStr255Param str2, Boolean caseSensitive,
                 Boolean diacSensitive) {
    return CompareTexts(str1 + 1, str1[0], str2 + 1, str2[0], caseSensitive, diacSensitive);
}

SInt16 CompareText(const void* aPtr, const void* bPtr, SInt16 aLen, SInt16 bLen, Handle) {
    return CompareTexts(static_cast<const UInt8*>(aPtr), aLen > 0 ? aLen : 0,
                        static_cast<const UInt8*>(bPtr), bLen > 0 ? bLen : 0, true, true);
}

Boolean EqualString(ConstStr255Param str1, ConstStr255Param str2, Boolean caseSensitive,
                    Boolean diacSensitive) {
    return RelString(str1, str2, caseSensitive, diacSensitive) == 0;
}
