/*
 * Converts numbers and strings between length-byte and C form, and replaces a key in a handle's
 * text. The string calls write straight into the caller's buffers, which must be large enough.
 * ReplaceText instead builds its whole result in separate memory and touches the base handle only
 * once the result is complete.
 */
#include "Platform/Text/TextUtils.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"

#include <cstring>
#include <string>

namespace {

constexpr int kMaxKeyLength = 15;
constexpr SInt16 kMaxReplacements = 32767;

// Copies the text, so later resizing of the handle cannot disturb it, even if both handles are the
// same.
std::string HandleText(Handle h) {
    return std::string(*h, std::size_t(GetHandleSize(h)));
}

} // namespace

void NumToString(SInt32 theNum, Str255 theString) {
    // Widened so that the most negative number has a magnitude.
    SInt64 value = theNum;
    bool negative = value < 0;
    UInt64 magnitude = UInt64(negative ? -value : value);
    char digits[16];
    int count = 0;
    // The body runs at least once, so 0 gives "0". Digits come out lowest first and are reversed
    // below.
    do {
        digits[count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    int length = 0;
    if (negative) theString[++length] = '-';
    while (count > 0)
        theString[++length] = UInt8(digits[--count]);
    theString[0] = UInt8(length);
}

void StringToNum(ConstStr255Param theString, SInt32* theNum) {
    int length = theString[0];
    int i = 1;
    bool negative = false;
    if (length > 0 && (theString[1] == '-' || theString[1] == '+')) {
        negative = theString[1] == '-';
        ++i;
    }
    // Unsigned, so that overflow wraps instead of being undefined; "-12" becomes 0u - 12, which
    // converts to -12.
    UInt32 value = 0;
    for (; i <= length; ++i)
        value = value * 10 + (theString[i] & 0x0F);
    *theNum = SInt32(negative ? 0u - value : value);
}

void c2pstrcpy(Str255 dst, const char* src) {
    std::size_t length = std::strlen(src);
    if (length > 255) length = 255;
    // The characters move before the length byte is set, because with overlapping buffers dst[0]
    // may be the first character of src.
    std::memmove(dst + 1, src, length);
    dst[0] = UInt8(length);
}

void p2cstrcpy(char* dst, ConstStr255Param src) {
    // Read before the move, which may overwrite the length byte when the buffers overlap.
    std::size_t length = src[0];
    std::memmove(dst, src + 1, length);
    dst[length] = '\0';
}

void CopyPascalStringToC(ConstStr255Param src, char* dst) {
    p2cstrcpy(dst, src);
}

void CopyCStringToPascal(const char* src, Str255 dst) {
    c2pstrcpy(dst, src);
}

SInt16 ReplaceText(Handle baseText, Handle substitutionText, const unsigned char* key) {
    if (baseText == nullptr || substitutionText == nullptr) return nilHandleErr;
    if (key == nullptr || key[0] == 0 || key[0] > kMaxKeyLength) return paramErr;
    std::string text = HandleText(baseText);
    std::string substitute = HandleText(substitutionText);
    std::string_view keyText(reinterpret_cast<const char*>(key + 1), key[0]);
    std::string result;
    SInt32 count = 0;
    std::size_t from = 0;
    // The search resumes after the whole match, so matches never overlap: key "aa" in "aaa" is
    // found once and the last "a" is kept.
    for (std::size_t at; (at = text.find(keyText, from)) != std::string::npos;
         from = at + keyText.size()) {
        result.append(text, from, at - from);
        result += substitute;
        ++count;
    }
    if (count == 0) return 0;
    result.append(text, from, std::string::npos);
    SetHandleSize(baseText, Size(result.size()));
    // Checked before the copy, which needs the new size. The handle is dereferenced again
    // afterwards because resizing may move its block.
    if (OSErr err = MemError(); err != noErr) return err;
    std::memcpy(*baseText, result.data(), result.size());
    // Only the reported count is capped; all replacements have been made.
    return SInt16(count > kMaxReplacements ? kMaxReplacements : count);
}
