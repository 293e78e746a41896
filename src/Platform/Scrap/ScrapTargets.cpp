/*
 * Names the clipboard target of a flavour, finds the flavour of a target, and converts text
 * between Mac Roman with carriage returns and UTF-8 with line feeds. Both lookups try the table of
 * fixed names first and then a prefix followed by the code in hexadecimal.
 */
#include "Platform/Scrap/ScrapTargets.h"

#include "Platform/Text/MacRoman.h"

#include <cstdio>

namespace {

constexpr std::string_view kFlavorPrefix = "application/x-brindlemark-flavor-";

struct Named {
    ScrapFlavorType flavor;
    const char* target;
};
constexpr Named kNamed[] = {
    {FourCC("Sit#"), "application/x-brindlemark-sites"},
    {FourCC("MTex"), "application/x-brindlemark-merge-text"},
    {FourCC("PICT"), "image/x-pict"},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

namespace ScrapTargets {

std::string PrivateTarget(ScrapFlavorType flavor) {
    for (const Named& n : kNamed)
        if (n.flavor == flavor) return n.target;
    // Eight digits and the closing zero: the code 0x54455854 ends the target with "54455854".
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", unsigned(flavor));
    return std::string(kFlavorPrefix) + hex;
}

// Returns 0 for a target that names no flavour. Capital digits are read too, though PrivateTarget
// writes small ones.
ScrapFlavorType FlavorOfTarget(std::string_view target) {
    for (const Named& n : kNamed)
        if (target == n.target) return n.flavor;
    if (target.size() != kFlavorPrefix.size() + 8 ||
        target.substr(0, kFlavorPrefix.size()) != kFlavorPrefix)
        return 0;
    ScrapFlavorType flavor = 0;
    for (char c : target.substr(kFlavorPrefix.size())) {
        const int digit = HexDigit(c);
        if (digit < 0) return 0;
        flavor = flavor << 4 | ScrapFlavorType(digit);
    }
    // The named flavours have their own targets only.
    for (const Named& n : kNamed)
        if (n.flavor == flavor) return 0;
    return flavor;
}

std::string TextToDesktop(std::string_view macRoman) {
    std::string text(macRoman);
    for (char& c : text)
        if (c == '\r') c = '\n';
    return MacRomanToUTF8(text);
}

std::string TextFromDesktop(std::string_view utf8) {
    std::string lines;
    lines.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i) {
        // The return of a CR LF pair is dropped and its line feed becomes the return, so a pair
        // gives one line end, not two.
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
        lines += utf8[i] == '\n' ? '\r' : utf8[i];
    }
    return UTF8ToMacRoman(lines);
}

} // namespace ScrapTargets
