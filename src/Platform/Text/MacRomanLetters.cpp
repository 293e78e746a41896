/*
 * Turns a Mac Roman code into the description of its accented letter in one array read. The
 * letters are listed once as plain records; the first lookup spreads pointers to them over a
 * 256-entry table, and later lookups reuse it. A code without a record, such as an ASCII letter or
 * a ligature, yields null, so callers have to test the result.
 */
#include "Platform/Text/MacRomanLetters.h"

#include <array>

namespace {

using D = Diacritic;

// Records are placed by their code field, so their order here is free, but a code listed twice
// would keep only the later record. Uppercase and lowercase forms are separate records with the
// same base: 0x80 and 0x8A both have 'A' with a diaeresis.
constexpr MacRomanLetter kLetters[] = {
    {0x80, 'A', D::diaeresis, false},  {0x81, 'A', D::ring, false},
    {0x82, 'C', D::cedilla, false},    {0x83, 'E', D::acute, false},
    {0x84, 'N', D::tilde, false},      {0x85, 'O', D::diaeresis, false},
    {0x86, 'U', D::diaeresis, false},  {0x87, 'A', D::acute, true},
    {0x88, 'A', D::grave, true},       {0x89, 'A', D::circumflex, true},
    {0x8A, 'A', D::diaeresis, true},   {0x8B, 'A', D::tilde, true},
    {0x8C, 'A', D::ring, true},        {0x8D, 'C', D::cedilla, true},
    {0x8E, 'E', D::acute, true},       {0x8F, 'E', D::grave, true},
    {0x90, 'E', D::circumflex, true},  {0x91, 'E', D::diaeresis, true},
    {0x92, 'I', D::acute, true},       {0x93, 'I', D::grave, true},
    {0x94, 'I', D::circumflex, true},  {0x95, 'I', D::diaeresis, true},
    {0x96, 'N', D::tilde, true},       {0x97, 'O', D::acute, true},
    {0x98, 'O', D::grave, true},       {0x99, 'O', D::circumflex, true},
    {0x9A, 'O', D::diaeresis, true},   {0x9B, 'O', D::tilde, true},
    {0x9C, 'U', D::acute, true},       {0x9D, 'U', D::grave, true},
    {0x9E, 'U', D::circumflex, true},  {0x9F, 'U', D::diaeresis, true},
    {0xAF, 'O', D::stroke, false},     {0xBF, 'O', D::stroke, true},
    {0xCB, 'A', D::grave, false},      {0xCC, 'A', D::tilde, false},
    {0xCD, 'O', D::tilde, false},      {0xD8, 'Y', D::diaeresis, true},
    {0xD9, 'Y', D::diaeresis, false},  {0xE5, 'A', D::circumflex, false},
    {0xE6, 'E', D::circumflex, false}, {0xE7, 'A', D::acute, false},
    {0xE8, 'E', D::diaeresis, false},  {0xE9, 'E', D::grave, false},
    {0xEA, 'I', D::acute, false},      {0xEB, 'I', D::circumflex, false},
    {0xEC, 'I', D::diaeresis, false},  {0xED, 'I', D::grave, false},
    {0xEE, 'O', D::acute, false},      {0xEF, 'O', D::circumflex, false},
    {0xF1, 'O', D::grave, false},      {0xF2, 'U', D::acute, false},
    {0xF3, 'U', D::circumflex, false}, {0xF4, 'U', D::grave, false},
    {0xF5, 'I', D::dotless, true},
};

const std::array<const MacRomanLetter*, 256>& ByCode() {
    // Built once, on the first call; the pointers stay valid because kLetters has static storage.
    static const std::array<const MacRomanLetter*, 256> table = [] {
        // The braces set every slot to null, which is what marks a code as having no accented
        // letter.
        std::array<const MacRomanLetter*, 256> t{};
        for (const auto& letter : kLetters)
            t[letter.code] = &letter;
        return t;
    }();
    return table;
}

} // namespace

const MacRomanLetter* FindAccentedLetter(UInt8 code) {
    return ByCode()[code];
}
