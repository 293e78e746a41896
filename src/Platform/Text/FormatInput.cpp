// Numbers read through a compiled format.
#include "Platform/Text/NumberFormatting.h"

#include "Platform/Text/FormatLayout.h"
#include "Platform/Text/FormatTokens.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

using namespace FormatRecord;

// What a text says of a number, as digits.
struct NumberText {
    std::string integer;
    std::string fraction;
    std::string exponent;
    bool negative = false;
    bool exponentNegative = false;
    bool percent = false;

    // The exponent does not count: a text with nothing but exponent digits holds no number.
    bool HasDigits() const { return !integer.empty() || !fraction.empty(); }

    std::string& Digits(Region region) {
        return region == Region::integer    ? integer
               : region == Region::fraction ? fraction
                                            : exponent;
    }
};

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Blanks around a literal are not compared: the text's blanks are skipped.
std::string_view Trimmed(std::string_view text, const std::string& leader) {
    auto blank = [&](char c) {
        // The cast matters where char is signed, since the plain value would be negative and never
        // equal 0xCA.
        return c == ' ' || UInt8(c) == 0xCA || (leader.size() == 1 && c == leader[0]);
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The scanning shared by the strict and the lenient reading.
class Scanner {
public:
    Scanner(std::string_view text, const NumberParts& parts)
        : mText(text), mParts(parts), mLeader(FormatTokens::Symbol(parts, tokLeader)) {}

protected:
    bool AtEnd() const { return mPos >= mText.size(); }

    // Reads the current character without a check, so callers test AtEnd first.
    bool IsBlank() const {
        char c = mText[mPos];
        return c == ' ' || UInt8(c) == 0xCA || (!mLeader.empty() && Matches(mLeader));
    }

    void SkipBlanks() {
        while (!AtEnd() && IsBlank())
            mPos += mLeader.size() > 1 && Matches(mLeader) ? mLeader.size() : 1;
    }

    bool Matches(std::string_view symbol) const {
        // An empty symbol never matches. Otherwise a symbol missing from the table would be taken
        // without advancing, and the lenient loop would not end.
        return !symbol.empty() && mText.substr(mPos, symbol.size()) == symbol;
    }

    bool Take(std::string_view symbol) {
        if (!Matches(symbol)) return false;
        mPos += symbol.size();
        return true;
    }

    bool TakeToken(SInt16 token) { return Take(FormatTokens::Symbol(mParts, token)); }

    bool TakeSign(bool minus) {
        std::size_t length = 0;
        if (!FormatTokens::MatchSign(mParts, mText, mPos, minus, &length)) return false;
        mPos += length;
        return true;
    }

    // An exponent symbol, or the letter it starts with in either case; then a sign.
    bool TakeExponent(NumberText* number) {
        std::string plus = FormatTokens::Symbol(mParts, tokEPlus);
        std::string minus = FormatTokens::Symbol(mParts, tokEMinus);
        if (Take(minus)) {
            number->exponentNegative = true;
        } else if (!Take(plus)) {
            // Reached when neither whole symbol matches. With E+ and E- in the table, 1e5 and 1e-5
            // are read here: the letter is compared without case and the sign is optional.
            if (minus.empty() || AtEnd() || LowerAscii(mText[mPos]) != LowerAscii(minus[0]))
                return false;
            ++mPos;
            if (TakeSign(true))
                number->exponentNegative = true;
            else
                TakeSign(false);
        }
        return true;
    }

    // Digits, and in the integer region thousands separators between digits.
    void TakeDigits(Region region, NumberText* number) {
        std::string thousands = FormatTokens::Symbol(mParts, tokThousands);
        std::string& digits = number->Digits(region);
        while (!AtEnd()) {
            if (IsAsciiDigit(mText[mPos])) {
                digits += mText[mPos++];
            } else if (region == Region::integer && !digits.empty() && Matches(thousands) &&
                       mPos + thousands.size() < mText.size() &&
                       IsAsciiDigit(mText[mPos + thousands.size()])) {
                mPos += thousands.size();
            } else {
                break;
            }
        }
    }

    std::string_view mText;
    const NumberParts& mParts;
    std::string mLeader;
    std::size_t mPos = 0;
};

// Reads a text that has the shape of one part of the format.
class StrictReader : Scanner {
public:
    using Scanner::Scanner;

    // Walks the part's elements and the text side by side. On false the number may be half filled,
    // so the caller must discard it.
    bool Read(const Part& part, bool leadingMinus, NumberText* number) {
        mPos = 0;
        SkipBlanks();
        if (leadingMinus && TakeSign(true)) number->negative = true;
        Region region = Region::integer;
        bool inRun = false;
        for (const Element& element : part) {
            bool digit = IsDigit(element.code);
            // The first placeholder of a run takes all the digits there, and the rest of the run
            // takes none. The count of placeholders therefore sets no limit: 1234 is read through
            // a single one. A literal ends the run, and the next run in the same region appends
            // its digits.
            if (digit && !inRun) TakeDigits(region, number);
            // Thousands separators belong to the run of digits around them.
            inRun = digit || (inRun && element.code == kThousands);
            if (!digit && !ReadElement(element, number)) return false;
            region = NextRegion(region, element.code);
        }
        SkipBlanks();
        const Layout layout = LayoutOf(part);
        // A part made of literals alone matches without digits and then counts as 0; a part with
        // placeholders must yield at least one digit.
        bool placeholders = !layout.integer.empty() || !layout.fraction.empty();
        return AtEnd() && (number->HasDigits() || !placeholders);
    }

private:
    bool ReadElement(const Element& element, NumberText* number) {
        switch (element.code) {
        case kLiteral: {
            std::string_view literal = Trimmed(element.literal, mLeader);
            if (literal.empty()) return true;
            SkipBlanks();
            bool taken = Take(literal);
            SkipBlanks();
            return taken;
        }
        // A sign written in the format must be in the text but is not recorded, as the negative
        // part gets its sign from the caller.
        case kMinus:
            SkipBlanks();
            return TakeSign(true);
        case kPlus:
            SkipBlanks();
            return TakeSign(false);
        case kPercent:
            SkipBlanks();
            // Set before the symbol is checked, which does no harm: if the symbol is missing, the
            // whole number is discarded.
            number->percent = true;
            return TakeToken(tokPercent);
        case kDecPoint:
            // The decimal point is optional, so 12 is read through a format with decimals.
            TakeToken(tokDecPoint);
            return true;
        case kEPlus:
        case kEMinus:
            // Placeholders show the leader where the number has no digit: trailing ones of the
            // fraction before the exponent, leading ones of the exponent after it.
            SkipBlanks();
            TakeExponent(number);
            SkipBlanks();
            return true;
        default:
            return true;
        }
    }
};

// Reads whatever number a text holds, noting the first fault.
class LenientReader : Scanner {
public:
    using Scanner::Scanner;

    // Stops at the first fault: the number is what was read before it.
    FormatStatus Read(const Format& format, NumberText* number) {
        FormatStatus result = fBestGuess;
        auto fault = [&](FormatStatus code) { result = code; };
        Region region = Region::integer;
        bool percent = false;
        while (!AtEnd() && result == fBestGuess) {
            if (IsBlank()) {
                // Blanks do not end a number: 1 234 gathers the digits 1234.
                SkipBlanks();
            } else if (IsAsciiDigit(mText[mPos])) {
                TakeDigits(region, number);
            } else if (TakeToken(tokDecPoint)) {
                if (region == Region::integer)
                    region = Region::fraction;
                else
                    fault(fExtraDecimal);
            } else if (TakeToken(tokThousands)) {
                if (region != Region::integer) fault(fSpuriousChars);
            } else if (TakeToken(tokPercent)) {
                if (percent) fault(fExtraPercent);
                percent = true;
            } else if (ReadSign(region, number)) {
            } else if (TakeLiteral(format)) {
            } else if (TakeExponent(number)) {
                if (region == Region::exponent) fault(fExtraExp);
                region = Region::exponent;
            } else {
                fault(fSpuriousChars);
            }
        }
        number->percent = percent;
        return result;
    }

private:
    // A sign counts before the first integer digit or the first exponent digit. Elsewhere it is
    // taken without effect, so a hyphen between groups of digits does not stop the reading.
    bool ReadSign(Region region, NumberText* number) {
        bool minus = TakeSign(true);
        if (!minus && !TakeSign(false)) return false;
        bool leading = region == Region::integer && number->integer.empty();
        if (leading) number->negative = minus;
        if (region == Region::exponent && number->exponent.empty())
            number->exponentNegative = minus;
        return true;
    }

    bool TakeLiteral(const Format& format) {
        // Looks through all the parts for the longest match, so that a short literal does not cut
        // off a longer one it begins.
        std::string_view longest;
        for (const Part& part : format.parts) {
            for (const Element& element : part) {
                if (element.code != kLiteral) continue;
                std::string_view literal = Trimmed(element.literal, mLeader);
                if (literal.size() > longest.size() && Matches(literal)) longest = literal;
            }
        }
        return Take(longest);
    }
};

// The value of the digits; fFormatOverflow for a number too large for the extended form.
FormatStatus ValueOf(const NumberText& number, long double* value) {
    // Builds a plain decimal text, such as 12.5e0 from the digits 12 and 5. The added zeros keep
    // it readable when the integer or the exponent is empty, and from_chars does not depend on the
    // locale.
    std::string text = (number.integer.empty() ? "0" : number.integer) + "." + number.fraction +
                       "e" + (number.exponentNegative ? "-" : "") +
                       (number.exponent.empty() ? "0" : number.exponent);
    long double v = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), v);
    FormatStatus status = fFormatOK;
    if (result.ec == std::errc::result_out_of_range) {
        bool tiny = number.exponentNegative;
        // from_chars leaves v unchanged when the value is out of range, so it is set here. A
        // negative exponent is taken to mean a value too small, which becomes 0 and is no error.
        v = tiny ? 0 : std::numeric_limits<long double>::infinity();
        if (!tiny) status = fFormatOverflow;
    }
    if (number.percent) v /= 100;
    *value = number.negative ? -v : v;
    return status;
}

// Tries the parts in order as exact shapes, then falls back on the lenient reading.
FormatStatus Read(std::string_view text, const Format& format, const NumberParts& parts,
                  long double* value) {
    std::size_t count = format.parts.size();
    for (std::size_t i = 0; i < count; ++i) {
        NumberText number;
        // A leading minus is accepted here only for a format of one part; with more, the second
        // part is the shape of negative numbers.
        if (!StrictReader(text, parts).Read(format.parts[i], i == 0 && count < 2, &number))
            continue;
        // With a second part of a 0 placeholder between literal parentheses, (5) reads as -5.
        if (i == 1) number.negative = !number.negative;
        return ValueOf(number, value);
    }
    // Starts afresh, as digits left by a failed strict reading would be mixed in.
    NumberText number;
    FormatStatus result = LenientReader(text, parts).Read(format, &number);
    if (!number.HasDigits()) {
        *value = std::numeric_limits<long double>::quiet_NaN();
        return fFormStrIsNAN;
    }
    FormatStatus status = ValueOf(number, value);
    // An overflow outranks the lenient result, be it fBestGuess or a fault.
    return status == fFormatOK ? result : status;
}

} // namespace

// The first three failures leave x as it was. After them x is always written: a text without a
// number gives NaN, and one with a fault gives what was read before it.
FormatStatus StringToExtended(ConstStr255Param source, const NumFormatString* myCanonical,
                              const NumberParts* partsTable, extended80* x) {
    if (!FormatTokens::IsUsable(*partsTable)) return fBadPartsTable;
    if (myCanonical->fLength == 0) return fEmptyFormatString;
    Format format;
    if (!Decode(*myCanonical, &format)) return fOutOfSynch;
    std::string_view text(reinterpret_cast<const char*>(source + 1), source[0]);
    return Read(text, format, *partsTable, &x->value);
}
