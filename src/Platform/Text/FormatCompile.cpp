// Format strings compiled into format records and written back.
#include "Platform/Text/NumberFormatting.h"

#include "Platform/Text/FormatRecord.h"
#include "Platform/Text/FormatTokens.h"

#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using namespace FormatRecord;

// The symbols that Step looks for at any position outside quotes. The right quote is missing
// because ReadQuoted handles it, and the leader because Step tests for it itself.
constexpr SInt16 kTokens[] = {
    tokLeftQuote, tokEscape,  tokSeparator, tokZeroLead, tokNonLeader, tokLeadPlacer, tokDecPoint,
    tokThousands, tokPercent, tokMinusSign, tokPlusSign, tokEPlus,     tokEMinus,
};

struct TokenCode {
    SInt16 token;
    ElementCode code;
};

// Read in both directions, by TokenOf for writing and CodeOf for compiling, so a token and its
// code must each appear once. A token added to kTokens without its own case in Step needs an entry
// here, or it would compile as a literal.
constexpr TokenCode kElementTokens[] = {
    {tokZeroLead, kZeroDigit}, {tokNonLeader, kSkipDigit}, {tokLeadPlacer, kPadDigit},
    {tokDecPoint, kDecPoint},  {tokThousands, kThousands}, {tokPercent, kPercent},
    {tokMinusSign, kMinus},    {tokPlusSign, kPlus},       {tokEPlus, kEPlus},
    {tokEMinus, kEMinus},
};

SInt16 TokenOf(ElementCode code) {
    for (const auto& entry : kElementTokens) {
        if (entry.code == code) return entry.token;
    }
    return 0;
}

ElementCode CodeOf(SInt16 token) {
    for (const auto& entry : kElementTokens) {
        if (entry.token == token) return entry.code;
    }
    return kLiteral;
}

// Reads one format string into parts, checking each part as it goes.
class Compiler {
public:
    Compiler(std::string_view text, const NumberParts& parts) : mText(text), mParts(parts) {}

    FormatResultType Run(Format* format) {
        // Drops whatever the format held and starts with one empty part, so back() is valid in
        // Step from the first character on.
        format->parts.assign(1, {});
        while (mPos < mText.size()) {
            if (FormatResultType result = Step(format); result != fFormatOK) return result;
        }
        return CloseParts(*format);
    }

private:
    FormatResultType Step(Format* format) {
        std::size_t length = 0;
        SInt16 token =
            FormatTokens::Match(mParts, mText, mPos, kTokens, std::size(kTokens), &length);
        if (token == 0) {
            // Outside quotes the leader is the one character accepted as a literal without a token
            // of its own; anything else must be quoted or escaped. One byte is compared, so a
            // longer leader symbol does not match here.
            if (FormatTokens::Symbol(mParts, tokLeader) != mText.substr(mPos, 1))
                return fSpuriousChars;
            AddLiteral(format->parts.back(), mText.substr(mPos++, 1));
            return fFormatOK;
        }
        mPos += length;
        switch (token) {
        case tokLeftQuote:
            return ReadQuoted(format->parts.back());
        case tokEscape:
            // An escape outside quotes makes a literal of the single byte after it, so it cannot
            // end the text.
            if (mPos >= mText.size()) return fMissingLiteral;
            AddLiteral(format->parts.back(), mText.substr(mPos++, 1));
            return fFormatOK;
        case tokSeparator:
            // A format has at most three parts, so the third separator is refused.
            // FormatRecToString relies on this bound, having three positions to fill.
            if (format->parts.size() == 3) return fExtraSeparator;
            format->parts.emplace_back();
            // The limits on decimal points, exponents and percent signs hold within a part, so a
            // new part starts afresh.
            mState = {};
            return fFormatOK;
        default:
            return AddToken(format->parts.back(), CodeOf(token));
        }
    }

    // Starts just after the left quote and leaves mPos just after the right one. Empty quotes
    // still add an empty literal, which is enough for CloseParts to accept the part.
    FormatResultType ReadQuoted(Part& part) {
        std::string rightQuote = FormatTokens::Symbol(mParts, tokRightQuote);
        std::string escape = FormatTokens::Symbol(mParts, tokEscape);
        std::string literal;
        for (;;) {
            if (mPos >= mText.size()) return fMissingDelimiter;
            if (mText.substr(mPos, rightQuote.size()) == rightQuote) {
                mPos += rightQuote.size();
                break;
            }
            // The escape is dropped and the next byte is kept even where it would begin a right
            // quote. With a double quote and a backslash as symbols, a\"b yields a"b. An escape
            // that ends the text is kept as a plain byte, and the next turn reports the missing
            // delimiter.
            if (!escape.empty() && mText.substr(mPos, escape.size()) == escape &&
                mPos + escape.size() < mText.size())
                mPos += escape.size();
            literal += mText[mPos++];
        }
        AddLiteral(part, literal);
        return fFormatOK;
    }

    FormatResultType AddToken(Part& part, ElementCode code) {
        switch (code) {
        case kDecPoint:
            if (mState.decimal || mState.exponent) return fExtraDecimal;
            mState.decimal = true;
            break;
        case kThousands:
            // Thousands separators belong to the integer digits, so one after the decimal point or
            // the exponent is refused.
            if (mState.decimal || mState.exponent) return fExtraSeparator;
            break;
        case kPercent:
            if (mState.percent) return fExtraPercent;
            mState.percent = true;
            break;
        case kEPlus:
        case kEMinus:
            if (mState.exponent) return fExtraExp;
            mState.exponent = true;
            break;
        default:
            break;
        }
        part.push_back({code, {}});
        return fFormatOK;
    }

    // Joins adjoining literals, so a leader followed by quoted text becomes one element and no two
    // literals stand side by side.
    static void AddLiteral(Part& part, std::string_view text) {
        if (!part.empty() && part.back().code == kLiteral)
            part.back().literal += text;
        else
            part.push_back({kLiteral, std::string(text)});
    }

    // Runs after the whole text is read, because a part may be empty until then. It refuses a
    // separator at the start or end of the text and two in a row.
    static FormatResultType CloseParts(const Format& format) {
        for (const Part& part : format.parts) {
            if (part.empty()) return fEmptyFormatString;
        }
        return fFormatOK;
    }

    struct PartState {
        bool decimal = false;
        bool exponent = false;
        bool percent = false;
    };

    std::string_view mText;
    const NumberParts& mParts;
    std::size_t mPos = 0;
    PartState mState;
};

// Writes a literal quoted, escaping the quote and the escape inside it.
std::string QuotedLiteral(const std::string& literal, const NumberParts& parts) {
    std::string rightQuote = FormatTokens::Symbol(parts, tokRightQuote);
    std::string escape = FormatTokens::Symbol(parts, tokEscape);
    std::string out = FormatTokens::Symbol(parts, tokLeftQuote);
    for (std::size_t i = 0; i < literal.size(); ++i) {
        std::string_view rest = std::string_view(literal).substr(i);
        // These are the two sequences that ReadQuoted treats specially, so they are the ones that
        // get an escape before them.
        bool special =
            rest.starts_with(rightQuote) || (!escape.empty() && rest.starts_with(escape));
        if (special) out += escape;
        out += literal[i];
    }
    return out + rightQuote;
}

// Gives false when the table has no symbol for an element. The text is then incomplete and must
// not be used.
bool WritePart(const Part& part, const NumberParts& parts, std::string* out) {
    for (const Element& element : part) {
        if (element.code == kLiteral) {
            *out += QuotedLiteral(element.literal, parts);
            continue;
        }
        std::string symbol = FormatTokens::Symbol(parts, TokenOf(element.code));
        if (symbol.empty()) return false;
        *out += symbol;
    }
    return true;
}

void ClearPositions(TripleInt positions) {
    for (int i = 0; i < 3; ++i)
        positions[i] = {0, 0};
}

} // namespace

FormatStatus StringToFormatRec(ConstStr255Param inString, const NumberParts* partsTable,
                               NumFormatString* outString) {
    // Clearing first leaves a length of 0 when the text does not compile, which FormatRecToString
    // reports as an empty format.
    std::memset(outString, 0, sizeof(*outString));
    if (!FormatTokens::IsUsable(*partsTable)) return fBadPartsTable;
    if (inString[0] == 0) return fEmptyFormatString;
    Format format;
    std::string_view text(reinterpret_cast<const char*>(inString + 1), inString[0]);
    FormatResultType result = Compiler(text, *partsTable).Run(&format);
    if (result != fFormatOK) return result;
    if (!Encode(format, outString)) return fFormatOverflow;
    return fFormatOK;
}

FormatStatus FormatRecToString(const NumFormatString* myCanonical, const NumberParts* partsTable,
                               Str255 outString, TripleInt positions) {
    // Emptied before any check, so that each failure leaves an empty string rather than old
    // contents.
    outString[0] = 0;
    ClearPositions(positions);
    if (!FormatTokens::IsUsable(*partsTable)) return fBadPartsTable;
    Format format;
    if (myCanonical->fLength == 0) return fEmptyFormatString;
    if (!Decode(*myCanonical, &format)) return fOutOfSynch;
    std::string separator = FormatTokens::Symbol(*partsTable, tokSeparator);
    // The separator is required only when there is something to separate; a format of one part
    // works without it.
    if (format.parts.size() > 1 && separator.empty()) return fBadPartsTable;
    std::string text;
    for (std::size_t i = 0; i < format.parts.size(); ++i) {
        if (i > 0) text += separator;
        std::size_t start = text.size();
        if (!WritePart(format.parts[i], *partsTable, &text)) return fBadPartsTable;
        // Positions count from 1, as the characters of a Pascal string do. With one-byte symbols,
        // 0;-0 gives start 1 and length 1, then start 3 and length 2.
        positions[i] = {SInt16(start + 1), SInt16(text.size() - start)};
    }
    // The length byte holds at most 255. The positions would describe a text that is not returned,
    // so they are cleared too.
    if (text.size() > 255) {
        ClearPositions(positions);
        return fFormatOverflow;
    }
    outString[0] = UInt8(text.size());
    text.copy(reinterpret_cast<char*>(outString + 1), text.size());
    return fFormatOK;
}
