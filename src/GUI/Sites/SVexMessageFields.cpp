/*
 * Expands the escape-marked fields in a message's text and finds or rewrites them in the stored
 * block. ExpandTextFields walks the text with one cursor and lends it to a Translate method for a
 * merge, date or version field; each of these empties its output, moves the cursor past what it
 * reads and leaves a length-prefixed string to append. UpdateDateFields edits the block in place,
 * so its measure of a date field has to agree with what TranslateDateField consumes. The signature
 * is static, one text shared by all messages.
 */
#include "GUI/Sites/SLabelTextTable.h"
#include "GUI/Sites/SVexMessage.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/MemoryShims/MemoryShims.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/DateTimeUtils.h"

#include <algorithm>
#include <cstring>
#include <string>

Str255 SVexMessage::sSignature = {0};

namespace {

constexpr ResType kVersionType = FourCC("vers");
constexpr SInt16 kVersionID = 1;
constexpr size_t kShortVersionOffset = 6;
// Eight hex digits hold exactly 32 bits, so reading a full field cannot overflow the UInt32 it is
// gathered in.
constexpr int kDateDigits = 8;
constexpr char kReturn = 13;
constexpr char kLineFeed = 10;
constexpr char kRecordSeparator = '\t';

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void SetPString(Str255 out, const char* text, size_t length) {
    // The length must fit the single byte in front of the text, so longer text is cut to its first
    // 255 bytes.
    length = std::min<size_t>(length, 255);
    out[0] = UInt8(length);
    std::memcpy(out + 1, text, length);
}

void Append(std::string& text, const Str255 value) {
    text.append(reinterpret_cast<const char*>(value + 1), value[0]);
}

// The text of the block up to its NUL, never past its end.
std::string TextOf(const SHGlobal& message) {
    char** handle = message;
    const size_t length = MessageTextLength(handle);
    return length != 0 ? std::string(*handle, length) : std::string();
}

} // namespace

// On entry the cursor stands on the kind letter, after the escape and the 'D'. The letter and its
// digits are consumed even when the letter is unknown, so the digits do not leak into the text;
// only the output stays empty then.
void SVexMessage::TranslateDateField(Str255 out, const char*& cursor, char* kind) {
    out[0] = 0;
    const char letter = *cursor;
    if (kind != nullptr) *kind = letter;
    // The cursor stays on the NUL, so the caller's loop still sees the end of the text.
    if (letter == 0) return;
    ++cursor;
    UInt32 seconds = 0;
    for (int i = 0; i < kDateDigits && *cursor != 0; ++i) {
        // The cursor moves before the digit is tested, so a byte that is not hex ends the number
        // and is swallowed with it: "1F" and a space give 31 and leave the cursor behind the
        // space.
        const int digit = HexDigit(*cursor++);
        if (digit < 0) break;
        seconds = seconds * 16 + UInt32(digit);
    }
    switch (letter) {
    case 'D':
        DateString(SInt32(seconds), shortDate, out, nullptr);
        break;
    case 'L':
        DateString(SInt32(seconds), longDate, out, nullptr);
        break;
    case 'A':
        DateString(SInt32(seconds), abbrevDate, out, nullptr);
        break;
    case 'T':
        TimeString(SInt32(seconds), false, out, nullptr);
        break;
    case 'S':
        TimeString(SInt32(seconds), true, out, nullptr);
        break;
    default:
        break;
    }
}

// The letter chooses the short ('S') or long ('L') string of the version resource. Another letter
// is consumed too, with an empty result.
void SVexMessage::TranslateVersionField(Str255 out, const char*& cursor, char* kind) {
    out[0] = 0;
    const char letter = *cursor;
    if (kind != nullptr) *kind = letter;
    if (letter == 0) return;
    ++cursor;
    if (letter != 'S' && letter != 'L') return;
    Handle version = GetResource(kVersionType, kVersionID);
    if (version == nullptr || *version == nullptr) return;
    // Each string is taken only when the resource holds all of it.
    const size_t size = size_t(GetHandleSize(version));
    const UInt8* bytes = reinterpret_cast<const UInt8*>(*version);
    size_t at = kShortVersionOffset;
    // A length byte and its text must both lie inside the block. With a short string of 3 bytes at
    // offset 6 the block needs at least 10 bytes, and the long string's length byte is then at
    // offset 10.
    if (at >= size || at + 1 + bytes[at] > size) return;
    if (letter == 'L') {
        at += 1 + bytes[at];
        if (at >= size || at + 1 + bytes[at] > size) return;
    }
    // The pointer leads into a relocatable block, so the text is copied out before anything is
    // called that could move memory.
    SetPString(out, reinterpret_cast<const char*>(bytes + at + 1), bytes[at]);
}

void SVexMessage::TranslateMailMergeField(Str255 out, const char*& cursor,
                                          const MergeFieldList* values, UInt16* index) {
    out[0] = 0;
    // Two characters are read; a field cut short by the end of the text has no value.
    UInt16 number = 0;
    int read = 0;
    for (; read < 2 && *cursor != 0; ++read) {
        // A character that is not hex uses up one of the two places without adding to the number.
        const int digit = HexDigit(*cursor++);
        if (digit >= 0) number = UInt16(number * 16 + digit);
    }
    if (read < 2) number = 0;
    // Without a list the output stays empty and the index is not written, but the cursor has
    // already passed the field.
    if (values == nullptr) return;
    // Field numbers count from 1 and the list from 0: "0A" reads the entry at 9, and 9 is also
    // what the index receives. A number beyond the list leaves the output empty and is passed on
    // unchanged.
    if (number != 0 && number <= values->size()) {
        const HORef<std::string>& value = (*values)[number - 1];
        if (static_cast<std::string*>(value) != nullptr) {
            SetPString(out, value->data(), value->size());
            --number;
        } else {
            CReportError::ReportError("GUI/Sites/SVexMessage", 487);
        }
    }
    if (index != nullptr) *index = number;
}

HARef<char> SVexMessage::ExpandTextFields(const SHGlobal& message, const MergeFieldList* values) {
    // The text is written into a string that grows as it goes and is then copied whole, so
    // the block always holds exactly what was written.
    const std::string source = TextOf(message);
    const char* cursor = source.c_str();
    std::string text;
    Str255 value;
    while (*cursor != 0) {
        if (*cursor != sFieldEscape) {
            text += *cursor++;
            continue;
        }
        ++cursor;
        const char letter = *cursor;
        if (letter == 0) break;
        switch (letter) {
        case 'M':
            ++cursor;
            TranslateMailMergeField(value, cursor, values, nullptr);
            // An empty merge value alone on its line takes the line with it. For "Name", return,
            // field, return, "City", the return before the field is dropped and the one after it
            // is copied next, which leaves no blank line between the two.
            if (value[0] == 0 && (*cursor == kReturn || *cursor == 0) && !text.empty() &&
                text.back() == kReturn)
                text.pop_back();
            else
                Append(text, value);
            break;
        case 'D':
            ++cursor;
            TranslateDateField(value, cursor, nullptr);
            Append(text, value);
            break;
        case 'V':
            ++cursor;
            TranslateVersionField(value, cursor, nullptr);
            Append(text, value);
            break;
        case 'S':
            ++cursor;
            Append(text, sSignature);
            break;
        default:
            // Only the escape goes; the letter is read as text.
            break;
        }
    }
    HARef<char> expanded(new char[text.size() + 1]);
    // The extra byte carries the closing NUL, which AnsiToMac needs to find the end.
    std::memcpy(&expanded[0], text.c_str(), text.size() + 1);
    // This runs after the expansion so that line feeds brought in by field values are turned into
    // returns as well. It swaps byte for byte, so the length stays the same.
    AnsiToMac(&expanded[0]);
    return expanded;
}

bool SVexMessage::HasTextFields(const SHGlobal& message) {
    char** handle = message;
    const size_t length = MessageTextLength(handle);
    // The escape byte alone decides; the letter behind it is not looked at.
    return length != 0 && std::memchr(*handle, sFieldEscape, length) != nullptr;
}

// Gives every date field it reaches the same time and keeps its kind letter. The search covers the
// whole block rather than stopping at the first NUL. The result is true once one field has been
// rewritten, even if a later one could not be grown.
bool SVexMessage::UpdateDateFields(Handle message, UInt32 seconds) {
    if (message == nullptr || *message == nullptr) return false;
    char digits[kDateDigits];
    // Filled from the last digit backwards, with leading zeros: 31 becomes "0000001F".
    for (int i = kDateDigits - 1; i >= 0; --i, seconds >>= 4)
        digits[i] = "0123456789ABCDEF"[seconds & 0xF];
    bool replaced = false;
    size_t at = 0;
    for (;;) {
        // The size is read again on each pass because the previous one may have grown the block.
        // Positions are kept as offsets, since growing may also move it.
        size_t size = size_t(GlobalSize(message));
        const char* found = static_cast<const char*>(
            at < size ? std::memchr(*message + at, sFieldEscape, size - at) : nullptr);
        if (found == nullptr) break;
        const size_t escape = size_t(found - *message);
        if (escape + 1 >= size || (*message)[escape + 1] != 'D') {
            at = escape + 2;
            continue;
        }
        const size_t start = escape + 3;
        const char kind = escape + 2 < size ? (*message)[escape + 2] : 0;
        // The field ends before its kind letter, so there is nothing to rewrite.
        if (kind == 0 || kind == kRecordSeparator) {
            at = start;
            continue;
        }
        // The field's own digits, as a reading of the text finds them: up to 8, ended by the
        // NUL or the record's end, or by another byte that the reading takes with them.
        size_t run = 0;
        while (run < kDateDigits && start + run < size && HexDigit((*message)[start + run]) >= 0)
            ++run;
        const char behind = start + run < size ? (*message)[start + run] : 0;
        if (run < kDateDigits && behind != 0 && behind != kRecordSeparator) ++run;
        if (run != kDateDigits) {
            // Measured with the old size, before the block grows. In a block of 20 bytes with
            // digits starting at 5 and a run of 3, the tail is 12 bytes and the new size 25.
            const size_t tail = size - (start + run);
            // A run is never longer than the 8 digits, so the block only grows.
            const size_t grown = size - run + kDateDigits;
            try {
                GlobalReAlloc(message, SInt32(grown), 0);
            } catch (...) {
                break;
            }
            // Catches a reallocation that failed without throwing; moving the tail would then
            // write past the end.
            if (size_t(GlobalSize(message)) != grown) break;
            // Source and target overlap, which memmove allows and memcpy does not.
            std::memmove(*message + start + kDateDigits, *message + start + run, tail);
        }
        std::memcpy(*message + start, digits, kDateDigits);
        replaced = true;
        at = start + kDateDigits;
    }
    return replaced;
}

// Only reports whether a signature field is present. The block is left alone, because the text is
// put in when the message is expanded.
bool SVexMessage::UpdateSignatureFields(Handle message) {
    if (message == nullptr || *message == nullptr) return false;
    const size_t size = size_t(GlobalSize(message));
    for (size_t at = 0; at + 1 < size; ++at) {
        const char* found =
            static_cast<const char*>(std::memchr(*message + at, sFieldEscape, size - at));
        if (found == nullptr) return false;
        at = size_t(found - *message);
        if (at + 1 < size && (*message)[at + 1] == 'S') return true;
        // Together with the loop's own step this passes both the escape and the letter behind it.
        ++at;
    }
    return false;
}

void SVexMessage::AnsiToMac(char* text) {
    for (; *text != 0; ++text)
        if (*text == kLineFeed) *text = kReturn;
}

SInt16 CompareBytes(const void* a, const void* b, UInt16 count) {
    const int result = std::memcmp(a, b, count);
    // memcmp promises only a sign, so the result is reduced to -1, 0 or 1 before it is narrowed; a
    // large value could otherwise lose its sign in 16 bits.
    return SInt16((result > 0) - (result < 0));
}
