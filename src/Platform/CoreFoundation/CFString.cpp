/*
 * Holds text as UTF-16 and converts it at the edges. Bytes come in through DecodeUTF8 or a
 * byte-by-byte MacRoman lookup and go out through EncodeUTF8, which MacRoman output passes through
 * as well. New strings are built by Make and start with one reference, owned by the caller;
 * constant strings instead stay in a locked table with a huge count. No function here changes a
 * string's characters once it is handed out.
 */
#include "Platform/CoreFoundation/CFString.h"

#include "Platform/CoreFoundation/CFObject.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct OpaqueCFString : CFObject {
    std::u16string characters;
};

namespace {

// Appends the code point as UTF-16.
void AppendUTF16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += char16_t(code);
        return;
    }
    // Splits the 20 bits left into a surrogate pair: 0x1F600 leaves 0xF600, which gives 0xD83D and
    // 0xDE00.
    code -= 0x10000;
    out += char16_t(0xD800 + (code >> 10));
    out += char16_t(0xDC00 + (code & 0x3FF));
}

// False for bytes that are not well-formed UTF-8.
bool DecodeUTF8(const std::string& text, std::u16string& out) {
    size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // Counts the continuation bytes. 0x80 to 0xBF cannot lead, and 0xC0 and 0xC1 could only
        // start overlong forms, so they give -1.
        int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
        // The size test refuses a sequence cut off by the end before its bytes are read.
        if (extra < 0 || lead > 0xF4 || at + size_t(extra) >= text.size()) return false;
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra bytes. E2
        // 82 AC starts as 2 and ends as 0x20AC.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int index = 1; index <= extra; ++index) {
            const auto next = static_cast<unsigned char>(text[at + size_t(index)]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), encoded surrogates and
        // values past the last code point (F4 90 80 80 is 0x110000).
        if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return false;
        // A later failure leaves these characters in out, so callers must discard or clear it.
        AppendUTF16(out, code);
        at += size_t(extra) + 1;
    }
    return true;
}

// Cannot fail on bad input: an unpaired surrogate is written as U+FFFD.
std::string EncodeUTF8(const std::u16string& text) {
    std::string out;
    for (size_t at = 0; at < text.size(); ++at) {
        char32_t code = text[at];
        // Joins a high and a low surrogate, with ++at consuming the low one: 0xD83D 0xDE00 gives
        // 0x1F600.
        if (code >= 0xD800 && code < 0xDC00 && at + 1 < text.size() && text[at + 1] >= 0xDC00 &&
            text[at + 1] < 0xE000)
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++at] - 0xDC00);
        else if (code >= 0xD800 && code < 0xE000)
            code = 0xFFFD;
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }
    return out;
}

OpaqueCFString* Make(std::u16string characters) {
    auto* made = new OpaqueCFString;
    made->characters = std::move(characters);
    return made;
}

} // namespace

CFStringRef CFStringCreateWithCString(CFAllocatorRef, const char* text, CFStringEncoding encoding) {
    if (text == nullptr) return nullptr;
    std::u16string characters;
    if (encoding == kCFStringEncodingMacRoman) {
        for (const char* at = text; *at != 0; ++at)
            AppendUTF16(characters, MacRomanToUnicode(static_cast<UInt8>(*at)));
    } else if (encoding != kCFStringEncodingUTF8 || !DecodeUTF8(text, characters)) {
        return nullptr;
    }
    return Make(std::move(characters));
}

// Takes the units unchecked, so an unpaired surrogate is stored as it is.
CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar* characters, CFIndex count) {
    if (count < 0 || (characters == nullptr && count > 0)) return nullptr;
    return Make(std::u16string(reinterpret_cast<const char16_t*>(characters), size_t(count)));
}

// Counts UTF-16 units, so a character above U+FFFF counts as two.
CFIndex CFStringGetLength(CFStringRef text) {
    return text != nullptr ? CFIndex(text->characters.size()) : 0;
}

SInt32 CFStringGetIntValue(CFStringRef text) {
    if (text == nullptr) return 0;
    const std::u16string& c = text->characters;
    size_t i = 0;
    while (i < c.size() && (c[i] == ' ' || (c[i] >= '\t' && c[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < c.size() && (c[i] == '+' || c[i] == '-')) negative = c[i++] == '-';
    // One past INT32_MAX, the magnitude of the lowest SInt32.
    constexpr SInt64 kLimit = SInt64(INT32_MAX) + 1;
    SInt64 value = 0;
    // Pinning at every digit keeps the product from overflowing however long the run is.
    // 2147483649 stops at 2147483648, which returns as -2147483648 with a minus and 2147483647
    // without.
    for (; i < c.size() && c[i] >= '0' && c[i] <= '9'; ++i)
        value = std::min(value * 10 + (c[i] - '0'), kLimit);
    if (negative) return SInt32(-value);
    return SInt32(std::min(value, SInt64(INT32_MAX)));
}

// Writes no terminating NUL, and leaves the buffer untouched when the range is refused.
void CFStringGetCharacters(CFStringRef text, CFRange range, UniChar* buffer) {
    if (text == nullptr || range.location < 0 || range.length < 0 ||
        size_t(range.location + range.length) > text->characters.size())
        return;
    std::memcpy(buffer, text->characters.data() + range.location,
                size_t(range.length) * sizeof(UniChar));
}

Boolean CFStringGetCString(CFStringRef text, char* buffer, CFIndex bufferSize,
                           CFStringEncoding encoding) {
    if (text == nullptr || buffer == nullptr || bufferSize <= 0) return false;
    std::string bytes;
    if (encoding == kCFStringEncodingUTF8) {
        bytes = EncodeUTF8(text->characters);
    } else if (encoding == kCFStringEncodingMacRoman) {
        std::size_t unmapped = 0;
        bytes = UTF8ToMacRoman(EncodeUTF8(text->characters), &unmapped);
        if (unmapped != 0) return false;
    } else {
        return false;
    }
    // An embedded NUL would make the C string end early, so it is refused. Five bytes need a
    // bufferSize of at least 6.
    if (bytes.find('\0') != std::string::npos || CFIndex(bytes.size()) >= bufferSize) return false;
    std::memcpy(buffer, bytes.c_str(), bytes.size() + 1);
    return true;
}

CFArrayRef CFStringCreateArrayBySeparatingStrings(CFAllocatorRef, CFStringRef text,
                                                  CFStringRef separator) {
    // An empty separator would match at start forever without advancing.
    if (text == nullptr || separator == nullptr || separator->characters.empty()) return nullptr;
    std::vector<CFStringRef> parts;
    const std::u16string& whole = text->characters;
    size_t start = 0;
    for (;;) {
        const size_t found = whole.find(separator->characters, start);
        // On the last part found is npos, and substr cuts the oversized count at the end. "a,,b"
        // split at "," gives "a", "" and "b".
        parts.push_back(Make(whole.substr(start, found - start)));
        if (found == std::u16string::npos) break;
        start = found + separator->characters.size();
    }
    CFArrayRef array = CFArrayCreate(nullptr, reinterpret_cast<const void**>(parts.data()),
                                     CFIndex(parts.size()), &kCFTypeArrayCallBacks);
    // The array holds its own references through its callbacks, so those from Make are given up.
    for (CFStringRef part : parts)
        CFRelease(part);
    return array;
}

std::string CFStringToUTF8(CFStringRef text) {
    return text != nullptr ? EncodeUTF8(text->characters) : std::string();
}

// Goes by the string's size, so embedded NULs are kept, unlike in CFStringCreateWithCString.
CFStringRef CFStringCreateFromUTF8(const std::string& text) {
    std::u16string characters;
    if (!DecodeUTF8(text, characters)) return nullptr;
    return Make(std::move(characters));
}

CFStringRef CFStringMakeConstantString(const char* text) {
    // A count no run of retains and releases can bring to zero.
    constexpr long kEverlasting = 1L << 40;
    static std::mutex guard;
    // Never deleted, so constants stay usable while static objects are destroyed at exit.
    static std::map<std::string, OpaqueCFString*>* constants =
        new std::map<std::string, OpaqueCFString*>;
    const std::lock_guard<std::mutex> lock(guard);
    // A first lookup inserts null, and the reference lets the new string be stored in that slot.
    OpaqueCFString*& held = (*constants)[text];
    if (held == nullptr) {
        std::u16string characters;
        // Text that is not UTF-8 yields an empty constant, not null.
        if (!DecodeUTF8(text, characters)) characters.clear();
        held = Make(std::move(characters));
        held->references = kEverlasting;
    }
    return held;
}

// The copy has its own count of one, even when made from a constant.
CFMutableStringRef CFStringCreateMutableCopy(CFAllocatorRef, CFIndex, CFStringRef text) {
    return text != nullptr ? Make(text->characters) : nullptr;
}
