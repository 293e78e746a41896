/*
 * Converts file names between UTF-16 and the UTF-8 used on disk, exchanging '/' and ':' on the
 * way. ToDisk is strict and refuses a bad name, while FromDisk always yields something,
 * substituting malformed bytes and cutting long names.
 */
#include "Platform/Files/UnicodeNames.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/MacNames.h"

#include <vector>

namespace {

// Uses one to four bytes by range. U+00E9 takes two: 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
void AppendUTF8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The next character of UTF-8 text; U+FFFD for a malformed byte.
char32_t NextUTF8(const std::string& text, size_t& i) {
    // The index must be inside the text. At least one byte is consumed per call, so the loop in
    // FromDisk ends.
    UInt8 lead = UInt8(text[i++]);
    int extra = lead < 0x80         ? 0
                : (lead >> 5) == 6  ? 1
                : (lead >> 4) == 14 ? 2
                : (lead >> 3) == 30 ? 3
                                    : -1;
    if (extra < 0) return 0xFFFD;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed; it starts the next character.
        if (i >= text.size() || (UInt8(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (UInt8(text[i++]) & 0x3F);
    }
    return c;
}

} // namespace

namespace UnicodeNames {

OSErr ToDisk(const UniChar* name, UniCharCount length, std::string& diskName) {
    diskName.clear();
    if (name == nullptr || length == 0 || length > 255) return bdNamErr;
    for (UniCharCount i = 0; i < length; ++i) {
        char32_t c = name[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && name[i + 1] >= 0xDC00 &&
            name[i + 1] <= 0xDFFF) {
            // Joins a surrogate pair: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A
            // surrogate without its partner is refused below.
            c = 0x10000 + ((c - 0xD800) << 10) + (name[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return bdNamErr;
        }
        // Tested before the exchange, so a ':' on disk can only come from a '/' in the name.
        if (c == 0 || c == ':') return bdNamErr;
        AppendUTF8(diskName, c == '/' ? U':' : c);
    }
    if (diskName == "." || diskName == ".." || MacNames::IsHidden(diskName)) return bdNamErr;
    return noErr;
}

void FromDisk(const std::string& diskName, HFSUniStr255& name) {
    name.length = 0;
    for (size_t i = 0; i < diskName.size();) {
        char32_t c = NextUTF8(diskName, i);
        if (c == ':') c = '/';
        if (c >= 0x10000) {
            // A pair is stored whole or not at all: with 254 units used, the name ends there.
            if (name.length + 2 > 255) break;
            name.unicode[name.length++] = UniChar(0xD800 + ((c - 0x10000) >> 10));
            name.unicode[name.length++] = UniChar(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            if (name.length + 1 > 255) break;
            name.unicode[name.length++] = UniChar(c);
        }
    }
}

} // namespace UnicodeNames
