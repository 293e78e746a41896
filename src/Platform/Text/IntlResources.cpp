/*
 * Builds the Roman number parts table from fixed symbols and the C library's locale and hands it
 * out in one shared handle. A request first clears the results, then checks the script and table,
 * obtains the handle and copies a newly built table into it. Since the handle is reused, a later
 * call also changes what earlier callers see through it.
 */
#include "Platform/Text/IntlResources.h"

#include "Platform/Memory/MacMemory.h"
#include "Platform/Text/MacRoman.h"
#include "Platform/Text/NumberFormatting.h"

#include <langinfo.h>

#include <cstring>

namespace {

constexpr UInt8 kNonBreakingSpace = 0xCA;
constexpr UInt8 kRightSingleQuote = 0xD5;

void SetSymbol(NumberParts& parts, SInt16 token, const char* symbol) {
    WideChar& c = parts.data[token - 1];
    // A single character goes in the second byte behind a zero, the form that FormatTokens reads
    // as a one-byte symbol.
    if (symbol[1] == '\0') {
        c = {{0, UInt8(symbol[0])}};
    } else {
        c = {{UInt8(symbol[0]), UInt8(symbol[1])}};
    }
}

// One Mac Roman character of the locale's text (UTF-8), or 0 when it has none.
UInt8 LocaleCharacter(const char* text) {
    std::size_t unmapped = 0;
    std::string roman = UTF8ToMacRoman(text ? text : "", &unmapped);
    // Empty text, several characters and an unmapped character all give 0, so callers need a
    // fallback.
    return roman.size() == 1 && unmapped == 0 ? UInt8(roman[0]) : 0;
}

NumberParts RomanNumberParts() {
    NumberParts parts{};
    parts.version = curNumberPartsVersion;
    struct Entry {
        SInt16 token;
        const char* symbol;
    };
    static constexpr Entry kFixed[] = {
        {tokLeftQuote, "'"}, {tokRightQuote, "'"}, {tokLeadPlacer, "^"}, {tokLeader, " "},
        {tokNonLeader, "#"}, {tokZeroLead, "0"},   {tokPercent, "%"},    {tokPlusSign, "+"},
        {tokMinusSign, "-"}, {tokSeparator, ";"},  {tokEscape, "\\"},    {tokEPlus, "E+"},
        {tokEMinus, "E-"},
    };
    for (const Entry& entry : kFixed)
        SetSymbol(parts, entry.token, entry.symbol);

    // Converted before the next nl_langinfo call, which may overwrite the returned text.
    UInt8 decimal = LocaleCharacter(nl_langinfo(RADIXCHAR));
    if (decimal == 0) decimal = '.';
    const char* thousandsText = nl_langinfo(THOUSEP);
    UInt8 thousands = LocaleCharacter(thousandsText);
    if (thousands == '\'') thousands = kRightSingleQuote; // the quote is taken
    // The separator must differ from the decimal point, or FormatTokens::IsUsable refuses the
    // table. One equal to the decimal point is treated as missing: a comma for both gives a period
    // as the separator.
    if (thousands == 0 || thousands == decimal) {
        bool hasOne = thousandsText && thousandsText[0] != '\0' && thousands != decimal;
        thousands = hasOne ? kNonBreakingSpace : decimal == ',' ? '.' : ',';
    }
    parts.data[tokDecPoint - 1] = {{0, decimal}};
    parts.data[tokThousands - 1] = {{0, thousands}};
    parts.peMinus.size = 1;
    parts.peMinus.data[0] = {{0, 0xD0}}; // the en dash
    return parts;
}

// Kept outside the application heap: it lives for the whole process, like a system resource.
Handle RomanTableHandle() {
    static Handle table = [] {
        OSErr err = noErr;
        return TempNewHandle(sizeof(NumberParts), &err);
    }();
    return table;
}

} // namespace

void GetIntlResourceTable(ScriptCode script, SInt16 tableCode, Handle* itlHandle, SInt32* offset,
                          SInt32* length) {
    *itlHandle = nullptr;
    *offset = 0;
    *length = 0;
    bool roman = script == smSystemScript || script == smCurrentScript || script == smRoman;
    if (!roman || tableCode != smNumberPartsTable) return;
    Handle table = RomanTableHandle();
    if (table == nullptr) return;
    // Built again on every call, so a change of the numeric locale is seen.
    NumberParts parts = RomanNumberParts();
    std::memcpy(*table, &parts, sizeof(parts));
    *itlHandle = table;
    *length = SInt32(sizeof(parts));
}
