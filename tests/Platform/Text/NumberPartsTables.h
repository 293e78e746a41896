/*
 * Builds NumberParts values for tests by filling one slot per token; the two wrappers differ only
 * in swapping the period and the comma.
 */
#pragma once
// Number parts tables for tests: the usual symbols with a chosen decimal point and thousands
// separator.

#include "Platform/Text/NumberFormatting.h"

inline NumberParts MakeNumberParts(UInt8 decimal, UInt8 thousands) {
    NumberParts parts{};
    parts.version = curNumberPartsVersion;
    // Tokens count from 1 here, so token t lands in data[t - 1]. A lone character goes in the
    // second byte behind a zero, while tokEPlus fills both bytes with 'E' and '+'.
    auto set = [&](SInt16 token, UInt8 c, UInt8 second = 0) {
        parts.data[token - 1] = second ? WideChar{{c, second}} : WideChar{{0, c}};
    };
    set(tokLeftQuote, '\'');
    set(tokRightQuote, '\'');
    set(tokLeadPlacer, '^');
    set(tokLeader, ' ');
    set(tokNonLeader, '#');
    set(tokZeroLead, '0');
    set(tokPercent, '%');
    set(tokPlusSign, '+');
    set(tokMinusSign, '-');
    set(tokThousands, thousands);
    set(tokSeparator, ';');
    set(tokEscape, '\\');
    set(tokDecPoint, decimal);
    set(tokEPlus, 'E', '+');
    set(tokEMinus, 'E', '-');
    parts.peMinus.size = 1;
    parts.peMinus.data[0] = {{0, 0xD0}}; // the en dash
    return parts;
}

inline NumberParts USNumberParts() {
    return MakeNumberParts('.', ',');
}
inline NumberParts EuropeanNumberParts() {
    return MakeNumberParts(',', '.');
}
