/*
 * Turns version information into text, from a packed number when it is not 0, else from a piece of
 * a description string. The shorter GetApplicationVersion supplies the program's own constants to
 * the longer one, which does the work. Steps below that one throw an int failure number, which it
 * logs before returning false; the form check logs its own failures and simply answers false.
 */
#include "GUI/FileCommands/SAboutCommand/ApplicationVersion.h"

#include "GUI/FileCommands/SAboutCommand/AboutCommandErrors.h"
#include "Platform/CoreFoundation/Bundles/CFBundle.h"
#include "Platform/CoreFoundation/CFArray.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

using namespace AboutCommandErrors;

// Shorter text is refused whatever its form: 1.2.3 has 5 characters and fails, 1.2.10 has 6 and
// passes.
constexpr std::size_t kMinimumLength = 6;
constexpr std::size_t kPieceBuffer = 16;

// Releases a Core Foundation object on every way out of a scope, throws included. CFRelease must
// not be given null, hence the test.
struct StCFRelease {
    CFTypeRef object;
    ~StCFRelease() {
        if (object != nullptr) CFRelease(object);
    }
};

// isdigit is undefined for negative values, which a plain char above 127 can have; the cast
// prevents that.
bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Each of the top four nibbles is one digit and the lower 16 bits are ignored: 0x12345678 gives
// 12.3.4 and 0x01008000 gives 1.0.0.
void FormatNumber(char* buffer, std::size_t size, UInt32 number) {
    const unsigned high = (number >> 28) & 0xF;
    const unsigned low = (number >> 24) & 0xF;
    const unsigned minor = (number >> 20) & 0xF;
    const unsigned fix = (number >> 16) & 0xF;
    // True exactly when the top nibble is not 0, so a one-digit major version gets no leading
    // zero.
    if (number > 0x0FFFFFFF)
        std::snprintf(buffer, size, "%u%u.%u.%u", high, low, minor, fix);
    else
        std::snprintf(buffer, size, "%u.%u.%u", low, minor, fix);
}

// The last quoted piece of the description that is a version string; the buffer is left as
// it was when none is.
void CopyVersionPiece(char* buffer, std::size_t size, CFStringRef description) {
    if (description == nullptr) throw int(kEmptySplit);
    CFArrayRef pieces = CFStringCreateArrayBySeparatingStrings(nullptr, description, CFSTR("\""));
    StCFRelease owner{pieces};
    if (pieces == nullptr || CFArrayGetCount(pieces) == 0) throw int(kEmptySplit);
    // Runs from the last index down to 0. A description {contents = "1.2.10"} splits at the quotes
    // into three pieces; the closing brace is refused and 1.2.10 is taken.
    for (CFIndex i = CFArrayGetCount(pieces); i-- > 0;) {
        // The array owns its pieces, so they are valid only while owner lives.
        auto piece = static_cast<CFStringRef>(CFArrayGetValueAtIndex(pieces, i));
        if (!IsVersionString(piece)) continue;
        if (!CFStringGetCString(piece, buffer, CFIndex(size), kCFStringEncodingMacRoman))
            throw int(kPieceNotCopied);
        return;
    }
}

bool PieceText(CFStringRef piece, char (&text)[kPieceBuffer], int failure) {
    if (CFStringGetCString(piece, text, kPieceBuffer, kCFStringEncodingMacRoman)) return true;
    // A piece too long for the buffer is too long to qualify; only an unconvertible one fails.
    if (CFStringGetLength(piece) < CFIndex(kPieceBuffer)) Report(failure);
    return false;
}

bool CheckVersionForm(CFStringRef text) {
    if (text == nullptr) {
        Report(kNullVersionText);
        return false;
    }
    if (CFStringGetLength(text) < CFIndex(kMinimumLength)) return false;
    CFArrayRef pieces = CFStringCreateArrayBySeparatingStrings(nullptr, text, CFSTR("."));
    StCFRelease owner{pieces};
    if (pieces == nullptr) return false;
    const CFIndex count = CFArrayGetCount(pieces);
    if (count != 3 && count != 4) return false;
    for (CFIndex i = 0; i < count; ++i) {
        auto piece = static_cast<CFStringRef>(CFArrayGetValueAtIndex(pieces, i));
        const CFIndex length = CFStringGetLength(piece);
        // Tested before the conversion, so the piece has a first character to look at and fits the
        // buffer.
        if (length < 1 || length > 2) return false;
        char chars[kPieceBuffer];
        if (!PieceText(piece, chars, i == 0 ? kFirstPieceText : kLaterPieceText)) return false;
        if (!IsDigit(chars[0])) return false;
        // Only the first piece must be all digits: 1.2.3b passes, 1a.2.3 does not.
        if (i == 0 && length == 2 && !IsDigit(chars[1])) return false;
    }
    return true;
}

} // namespace

bool IsVersionString(CFStringRef text) {
    try {
        return CheckVersionForm(text);
    } catch (...) {
        Report(kVersionFormOther);
        return false;
    }
}

bool GetApplicationVersion(char* buffer, std::size_t size, UInt32 versionNumber,
                           CFStringRef versionDescription) {
    try {
        // A size of 0 is refused too, as it leaves no room even for the terminator.
        if (buffer == nullptr || size == 0) throw int(kNoBuffer);
        if (versionNumber != 0)
            FormatNumber(buffer, size, versionNumber);
        else
            CopyVersionPiece(buffer, size, versionDescription);
        // True does not prove that text was written: with number 0 and no qualifying piece the
        // buffer keeps what it held.
        return true;
    } catch (int number) {
        Report(number);
    } catch (...) {
        Report(kVersionTextOther);
    }
    return false;
}

bool GetApplicationVersion(char* buffer, std::size_t size) {
    if (buffer == nullptr) {
        Report(kNoBuffer);
        return false;
    }
    if (CFBundleGetMainBundle() == nullptr) {
        Report(kNoMainBundle);
        return false;
    }
    // The bundle version value's description, as the platform writes it for a string.
    char description[64];
    std::snprintf(description, sizeof description, "{contents = \"%s\"}",
                  ApplicationVersion::kVersionText);
    // A null result matters only when the version number is 0; the description is then needed and
    // its absence is logged as kEmptySplit.
    CFStringRef text = CFStringCreateWithCString(nullptr, description, kCFStringEncodingUTF8);
    StCFRelease owner{text};
    return GetApplicationVersion(buffer, size, ApplicationVersion::kVersionNumber, text);
}
