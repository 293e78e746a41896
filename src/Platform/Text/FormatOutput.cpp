// Numbers formatted through a compiled format.
#include "Platform/Text/NumberFormatting.h"

#include "Platform/Text/FormatLayout.h"
#include "Platform/Text/FormatTokens.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace FormatRecord;

// The digits of a magnitude rounded to a part's placeholders.
struct Digits {
    std::string integer; // without leading zeros; empty for a zero integer part
    std::string fraction;
    int exponent = 0;

    // Tests the rounded digits, not the value, so 0.004 with two fraction placeholders counts as
    // zero.
    bool IsZero() const {
        return integer.find_first_not_of('0') == std::string::npos &&
               fraction.find_first_not_of('0') == std::string::npos;
    }
};

std::string WithoutLeadingZeros(const std::string& digits) {
    std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// Rounded to nearest, ties to even. In scientific form the integer placeholders take as many
// digits; without any the mantissa is a fraction (.12E+05).
bool MakeDigits(long double magnitude, const Layout& layout, Digits* digits) {
    // Bounds the output: a fixed form longer than 320 characters makes to_chars fail, which ends
    // as fFormatOverflow.
    char buffer[320];
    int fractionCount = int(layout.fraction.size());
    int integerCount = int(layout.integer.size());
    // Without any placeholder the scientific precision below would be -1, so one integer digit is
    // assumed.
    if (integerCount == 0 && (fractionCount == 0 || !layout.scientific)) integerCount = 1;
    std::to_chars_result result =
        layout.scientific
            ? std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::scientific,
                            integerCount - 1 + fractionCount)
            : std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::fixed,
                            fractionCount);
    if (result.ec != std::errc()) return false;
    std::string text(buffer, result.ptr);
    std::string mantissa = text.substr(0, text.find('e'));
    std::size_t point = mantissa.find('.');
    std::string all = point == std::string::npos ? mantissa : mantissa.erase(point, 1);
    if (!layout.scientific) {
        // The fraction is the last fractionCount digits, so the split is found from the right: 0.5
        // with two placeholders gives 050, which splits into an empty integer and 50.
        std::size_t integerLength = all.size() - std::size_t(fractionCount);
        digits->integer = WithoutLeadingZeros(all.substr(0, integerLength));
        digits->fraction = all.substr(integerLength);
        return true;
    }
    int exponent = std::stoi(text.substr(text.find('e') + 1));
    // The first integerCount digits form the integer, and the exponent shifts to match. With two
    // integer placeholders and one fraction placeholder, 12345 gives 1.23e+04, so 12 and 3 with
    // exponent 4 - 1 = 3. With no integer and two fraction placeholders it gives 1.2e+04, so .12
    // with exponent 5.
    std::size_t split = std::size_t(integerCount);
    digits->integer = WithoutLeadingZeros(all.substr(0, split));
    digits->fraction = all.substr(split);
    // Zero keeps exponent 0, where three integer placeholders would otherwise give -2.
    digits->exponent = magnitude == 0 ? 0 : exponent - (integerCount - 1);
    return true;
}

// Turns a part's elements and a number's digits into text.
class Renderer {
public:
    Renderer(const Part& part, const Digits& digits, const NumberParts& parts)
        : mPart(part), mLayout(LayoutOf(part)), mDigits(digits), mParts(parts),
          mLeader(FormatTokens::Symbol(parts, tokLeader)) {}

    std::string Run() {
        // All slots are filled before the walk, since the text of the decimal point depends on
        // flags that PlaceFraction sets.
        PlaceWhole(mDigits.integer, mLayout.integer, mLayout.grouping, &mIntegerSlots);
        PlaceWhole(ExponentDigits(), mLayout.exponent, false, &mExponentSlots);
        PlaceFraction();
        std::string out;
        Region region = Region::integer;
        // The next unused slot of each region, indexed by the Region value. The walk changes
        // region just as LayoutOf did, so each placeholder finds its own slot.
        std::size_t counts[3] = {0, 0, 0};
        // Without integer placeholders the integer digits stand before the first number element.
        bool integerPending = mLayout.integer.empty();
        for (const Element& element : mPart) {
            if (integerPending && IsNumberPart(element)) {
                out += mIntegerSlots.front();
                integerPending = false;
            }
            if (IsDigit(element.code)) {
                auto& slots = region == Region::integer    ? mIntegerSlots
                              : region == Region::fraction ? mFractionSlots
                                                           : mExponentSlots;
                out += slots[counts[int(region)]++];
            } else {
                out += Text(element);
            }
            region = NextRegion(region, element.code);
        }
        return out;
    }

private:
    static bool IsNumberPart(const Element& element) {
        return IsDigit(element.code) || element.code == kDecPoint || element.code == kEPlus ||
               element.code == kEMinus;
    }

    std::string ExponentDigits() const {
        // Exponent zero becomes an empty string, which leaves it to the exponent placeholders
        // whether zeros show.
        return WithoutLeadingZeros(std::to_string(std::abs(mDigits.exponent)));
    }

    // Whole-number digits over their placeholders, place by place from the left; digits
    // beyond the placeholders go to the first one. Without placeholders there is one slot.
    void PlaceWhole(const std::string& number, const std::vector<ElementCode>& kinds, bool grouping,
                    std::vector<std::string>* slots) const {
        std::size_t n = kinds.size();
        std::size_t d = number.size();
        slots->assign(n == 0 ? 1 : n, {});
        // i counts places from the right, the units being 0. With four placeholders and grouping
        // by commas, 1234567 puts "1,234," in the first slot and 5, 6 and 7 in the others.
        for (std::size_t i = (n > d ? n : d); i-- > 0;) {
            std::string piece;
            if (i < d)
                piece = number.substr(d - 1 - i, 1);
            else if (kinds[n - 1 - i] == kZeroDigit)
                piece = "0";
            else if (kinds[n - 1 - i] == kPadDigit)
                piece = mLeader;
            // A separator behind leader padding becomes a leader too, while one behind a filled-in
            // zero stays: 5 under 0,000 gives 0,005.
            bool padded = i >= d && !piece.empty() && piece != "0";
            // Separators follow the place value, wherever the thousands elements stand in the
            // part; an empty piece gets none.
            if (grouping && i > 0 && i % 3 == 0 && !piece.empty())
                piece += padded ? mLeader : FormatTokens::Symbol(mParts, tokThousands);
            (*slots)[i >= n ? 0 : n - 1 - i] += piece;
        }
    }

    // Works from the right, trimming zeros until a nonzero digit or a zero placeholder ends it;
    // zeros further left are then kept. With three skip placeholders 050 becomes 05, and 000 shows
    // nothing. The digits must come from the same layout, one for each placeholder.
    void PlaceFraction() {
        const auto& kinds = mLayout.fraction;
        mFractionSlots.assign(kinds.size(), {});
        bool trimming = true;
        for (std::size_t j = kinds.size(); j-- > 0;) {
            char digit = mDigits.fraction[j];
            trimming = trimming && digit == '0' && kinds[j] != kZeroDigit;
            if (trimming) {
                if (kinds[j] == kPadDigit) mFractionSlots[j] = mLeader;
                mFractionPadded |= kinds[j] == kPadDigit;
                continue;
            }
            mFractionSlots[j] = std::string(1, digit);
            mFractionShown = true;
        }
    }

    std::string Text(const Element& element) const {
        switch (element.code) {
        case kLiteral:
            return element.literal;
        case kDecPoint:
            // The point shows only along with a fraction digit. With padding alone a leader holds
            // its place, and otherwise it vanishes, so 5 under 0.## gives 5.
            return mFractionShown    ? FormatTokens::Symbol(mParts, tokDecPoint)
                   : mFractionPadded ? mLeader
                                     : std::string();
        case kPercent:
            return FormatTokens::Symbol(mParts, tokPercent);
        case kMinus:
            return FormatTokens::Symbol(mParts, tokMinusSign);
        case kPlus:
            return FormatTokens::Symbol(mParts, tokPlusSign);
        case kEPlus:
        case kEMinus:
            return ExponentSymbol(element.code);
        // Placeholders are handled in Run, and thousands elements add no text here because
        // PlaceWhole has already put the separators in.
        default:
            return {};
        }
    }

    std::string ExponentSymbol(ElementCode code) const {
        std::string minus = FormatTokens::Symbol(mParts, tokEMinus);
        if (mDigits.exponent < 0) return minus;
        if (code == kEPlus) return FormatTokens::Symbol(mParts, tokEPlus);
        // E- shows no plus sign: the symbol without its sign.
        return minus.size() == 2 ? minus.substr(0, 1) : minus;
    }

    const Part& mPart;
    Layout mLayout;
    const Digits& mDigits;
    const NumberParts& mParts;
    std::string mLeader;
    std::vector<std::string> mIntegerSlots;
    std::vector<std::string> mFractionSlots;
    std::vector<std::string> mExponentSlots;
    bool mFractionShown = false;
    bool mFractionPadded = false;
};

bool RenderPart(const Part& part, long double magnitude, const NumberParts& parts,
                std::string* text, bool* isZero) {
    Layout layout = LayoutOf(part);
    // Scaling comes before rounding: 0.125 in a percent part without fraction placeholders is
    // rounded as 12.5, giving 12.
    if (layout.percent) magnitude *= 100;
    Digits digits;
    if (!MakeDigits(magnitude, layout, &digits)) return false;
    *isZero = digits.IsZero();
    *text = Renderer(part, digits, parts).Run();
    return true;
}

// The number in the part its sign and value select.
FormatStatus Render(const Format& format, long double value, const NumberParts& parts,
                    std::string* text) {
    bool negative = value < 0;
    long double magnitude = std::fabs(value);
    std::size_t index = negative && format.parts.size() >= 2 ? 1 : 0;
    bool isZero = false;
    if (!RenderPart(format.parts[index], magnitude, parts, text, &isZero)) return fFormatOverflow;
    if (isZero) {
        // A number that rounds to zero is shown as zero, without a sign.
        negative = false;
        // The part chosen by sign decides whether the number is zero; then exactly 0 is rendered
        // in the third part, or in the first when there are fewer. So -0.3 under a single 0 gives
        // 0.
        index = format.parts.size() == 3 ? 2 : 0;
        if (!RenderPart(format.parts[index], 0, parts, text, &isZero)) return fFormatOverflow;
    }
    // With a second part the negative form is whatever that part spells out, so the minus sign is
    // added only for a one-part format, ahead of its literals too.
    if (negative && format.parts.size() < 2)
        *text = FormatTokens::Symbol(parts, tokMinusSign) + *text;
    return fFormatOK;
}

void Store(const std::string& text, Str255 out) {
    out[0] = UInt8(text.size());
    text.copy(reinterpret_cast<char*>(out + 1), text.size());
}

} // namespace

FormatStatus ExtendedToString(const extended80* x, const NumFormatString* myCanonical,
                              const NumberParts* partsTable, Str255 outString) {
    // Set first so that the error returns below leave an empty string; only a NaN stores text with
    // a status other than fFormatOK.
    outString[0] = 0;
    if (!FormatTokens::IsUsable(*partsTable)) return fBadPartsTable;
    if (myCanonical->fLength == 0) return fEmptyFormatString;
    Format format;
    if (!Decode(*myCanonical, &format)) return fOutOfSynch;
    if (std::isnan(x->value)) {
        Store("NAN", outString);
        return fFormStrIsNAN;
    }
    if (std::isinf(x->value)) return fFormatOverflow;
    std::string text;
    if (FormatStatus result = Render(format, x->value, *partsTable, &text); result != fFormatOK)
        return result;
    if (text.size() > 255) return fFormatOverflow;
    Store(text, outString);
    return fFormatOK;
}
