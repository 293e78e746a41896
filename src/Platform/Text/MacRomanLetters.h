#pragma once
// The letters of Mac Roman beyond ASCII: base letter, the mark that sets them apart and their
// case, for string comparison (case and diacritics folding). Internal to the text utilities.

#include "Platform/Core/MacTypes.h"

enum class Diacritic : UInt8 {
    none,
    acute,
    grave,
    circumflex,
    diaeresis,
    tilde,
    ring,
    cedilla,
    stroke,
    dotless,
};

struct MacRomanLetter {
    UInt8 code;
    char base; // the unaccented letter, uppercase ASCII
    Diacritic mark;
    bool lower;
};

// The accented letter with that Mac Roman code, or null.
const MacRomanLetter* FindAccentedLetter(UInt8 code);
