#include "Platform/Text/MacRoman.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace {

constexpr char32_t kHighHalf[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 0x80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 0x88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 0x90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 0x98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // 0xA0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, // 0xA8
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, // 0xB0
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, // 0xB8
    0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, // 0xC0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // 0xC8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, // 0xD0
    0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, // 0xD8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // 0xE0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // 0xE8
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // 0xF0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // 0xF8
};

using ReverseEntry = std::pair<char32_t, UInt8>;

const std::array<ReverseEntry, 128>& ReverseTable() {
    static const std::array<ReverseEntry, 128> table = [] {
        std::array<ReverseEntry, 128> t{};
        for (int i = 0; i < 128; ++i)
            t[i] = {kHighHalf[i], UInt8(0x80 + i)};
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

void AppendUTF8(std::string& out, char32_t u) {
    if (u < 0x80) {
        out += char(u);
    } else if (u < 0x800) {
        out += char(0xC0 | (u >> 6));
        out += char(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        out += char(0xE0 | (u >> 12));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    } else {
        out += char(0xF0 | (u >> 18));
        out += char(0x80 | ((u >> 12) & 0x3F));
        out += char(0x80 | ((u >> 6) & 0x3F));
        out += char(0x80 | (u & 0x3F));
    }
}

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes one character at pos and advances pos; a malformed sequence yields kInvalid and
// advances by one byte.
char32_t DecodeUTF8(std::string_view s, std::size_t& pos) {
    auto byte = [&](std::size_t i) { return UInt8(s[i]); };
    UInt8 lead = byte(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = lead > 0xF4 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    if (extra < 0 || pos + extra >= s.size()) {
        ++pos;
        return kInvalid;
    }
    char32_t u = lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        UInt8 b = byte(pos + i);
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kInvalid;
        }
        u = (u << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (u < kMinimum[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) {
        ++pos;
        return kInvalid;
    }
    pos += extra + 1;
    return u;
}

// Well-formed text in Unicode's canonical composition (NFC): a letter followed by combining
// marks becomes the precomposed letter where Unicode has one, and a character with one
// canonical equivalent, such as the ohm sign, becomes that character.
std::string Composed(std::string_view wellFormed) {
    if (wellFormed.empty()) return {};
    std::unique_ptr<gchar, decltype(&g_free)> composed(
        g_utf8_normalize(wellFormed.data(), gssize(wellFormed.size()), G_NORMALIZE_NFC), &g_free);
    return composed ? std::string(composed.get()) : std::string(wellFormed);
}

// Appends the Mac Roman form of every character of well-formed text, '?' for each without one.
void AppendMacRoman(std::string& out, std::string_view wellFormed, std::size_t& misses) {
    std::size_t pos = 0;
    while (pos < wellFormed.size()) {
        int c = UnicodeToMacRoman(DecodeUTF8(wellFormed, pos));
        if (c < 0) {
            ++misses;
            c = '?';
        }
        out += char(c);
    }
}

} // namespace

char32_t MacRomanToUnicode(UInt8 c) {
    return c < 0x80 ? char32_t(c) : kHighHalf[c - 0x80];
}

int UnicodeToMacRoman(char32_t u) {
    if (u < 0x80) return int(u);
    const auto& table = ReverseTable();
    auto it = std::lower_bound(table.begin(), table.end(), ReverseEntry{u, 0});
    return it != table.end() && it->first == u ? it->second : -1;
}

bool IsUTF8(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();)
        if (DecodeUTF8(text, pos) == kInvalid) return false;
    return true;
}

std::string MacRomanToUTF8(std::string_view macRoman) {
    std::string out;
    out.reserve(macRoman.size());
    for (char c : macRoman)
        AppendUTF8(out, MacRomanToUnicode(UInt8(c)));
    return out;
}

std::string UTF8ToMacRoman(std::string_view utf8, std::size_t* unmapped) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t misses = 0;
    // Runs of well-formed characters are composed and converted; each malformed byte, and each
    // NUL (which GLib takes as the end of the text), stands between two runs.
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t at = pos;
        char32_t u = DecodeUTF8(utf8, pos);
        if (u != kInvalid && u != 0) continue;
        AppendMacRoman(out, Composed(utf8.substr(start, at - start)), misses);
        if (u == kInvalid) ++misses;
        out += u == kInvalid ? '?' : '\0';
        start = pos;
    }
    AppendMacRoman(out, Composed(utf8.substr(start)), misses);
    if (unmapped) *unmapped = misses;
    return out;
}
