/*
 * Reads symbols out of a number parts table and finds them in text. Each symbol comes from
 * EntrySymbol, which turns a table entry into a byte string; an empty string stands for an absent
 * symbol and matches nothing. IsUsable judges a table as a whole, while Match and MatchSign
 * compare its symbols with the text at one position, the longest winning.
 */
#include "Platform/Text/FormatTokens.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace FormatTokens {

namespace {

// The symbols a format string is read with; each must be unique in a usable table.
constexpr SInt16 kFormatTokens[] = {
    tokLeftQuote, tokLeadPlacer, tokNonLeader, tokZeroLead, tokPercent, tokPlusSign, tokMinusSign,
    tokThousands, tokSeparator,  tokEscape,    tokDecPoint, tokEPlus,   tokEMinus,
};

// A nonzero first byte means a two-byte symbol, such as E+; otherwise the second byte alone is the
// symbol, and two zeros mean none.
std::string EntrySymbol(const WideChar& c) {
    if (c.a[0] != 0) return std::string{char(c.a[0]), char(c.a[1])};
    if (c.a[1] != 0) return std::string(1, char(c.a[1]));
    return {};
}

bool StartsWith(std::string_view text, std::size_t pos, const std::string& symbol) {
    return !symbol.empty() && text.substr(pos, symbol.size()) == symbol;
}

} // namespace

std::string Symbol(const NumberParts& parts, SInt16 token) {
    if (token < 1 || token > tokMaxSymbols) return {};
    return EntrySymbol(parts.data[token - 1]);
}

bool IsUsable(const NumberParts& parts) {
    if (parts.version != curNumberPartsVersion) return false;
    for (SInt16 token : {tokDecPoint, tokZeroLead, tokNonLeader, tokLeftQuote, tokRightQuote}) {
        if (Symbol(parts, token).empty()) return false;
    }
    std::vector<std::string> symbols;
    for (SInt16 token : kFormatTokens) {
        std::string symbol = Symbol(parts, token);
        // Absent symbols are skipped, or two of them would count as equal.
        if (symbol.empty()) continue;
        if (std::find(symbols.begin(), symbols.end(), symbol) != symbols.end()) return false;
        symbols.push_back(symbol);
    }
    return true;
}

SInt16 Match(const NumberParts& parts, std::string_view text, std::size_t pos, const SInt16* tokens,
             std::size_t tokenCount, std::size_t* length) {
    SInt16 best = 0;
    std::size_t bestLength = 0;
    for (std::size_t i = 0; i < tokenCount; ++i) {
        std::string symbol = Symbol(parts, tokens[i]);
        // Only a strictly longer symbol replaces the best, so between equal lengths the earlier
        // token wins.
        if (symbol.size() > bestLength && StartsWith(text, pos, symbol)) {
            best = tokens[i];
            bestLength = symbol.size();
        }
    }
    if (length) *length = bestLength;
    return best;
}

bool MatchSign(const NumberParts& parts, std::string_view text, std::size_t pos, bool minus,
               std::size_t* length) {
    std::vector<std::string> signs{Symbol(parts, minus ? tokMinusSign : tokPlusSign)};
    const WideCharArr& more = minus ? parts.peMinus : parts.pePlus;
    // Bounded by the array as well as by its stored count, so a larger count reads nothing past
    // the end.
    for (int i = 0; i < more.size && i < SInt16(std::size(more.data)); ++i)
        signs.push_back(EntrySymbol(more.data[i]));
    std::size_t best = 0;
    for (const std::string& sign : signs) {
        if (sign.size() > best && StartsWith(text, pos, sign)) best = sign.size();
    }
    if (length) *length = best;
    return best > 0;
}

} // namespace FormatTokens
