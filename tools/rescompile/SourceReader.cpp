/*
 * Walks once through a source text, with mAt as the position and mLine as the line for errors.
 * Both the text and the file name are held by reference, so the caller must keep them alive as
 * long as the reader. Tokens are reached through More, which skips blanks and is the one place
 * that counts lines; Text and Hex refuse a raw line end, which keeps that count right.
 */
#include "rescompile/SourceReader.h"

#include "Platform/Text/MacRoman.h"

#include <algorithm>
#include <cctype>

namespace ResourceCompiler {

void SourceReader::Fail(const std::string& message) const {
    throw CompileError(mFile, mLine, message);
}

// Stops on the first character of a token without consuming it, so repeated calls change nothing.
bool SourceReader::More() {
    while (mAt < mText.size()) {
        char c = mText[mAt];
        if (c == '#') {
            // The line end is left for the blank branch, which counts it.
            while (mAt < mText.size() && mText[mAt] != '\n')
                ++mAt;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            if (c == '\n') ++mLine;
            ++mAt;
        } else {
            return true;
        }
    }
    return false;
}

// Skips blanks before the character but not after it, so blanks right after an opening quote
// belong to the token.
void SourceReader::Expect(char c, const char* what) {
    if (Peek() != c) Fail(std::string("expected ") + what);
    ++mAt;
}

ResType SourceReader::Type() {
    Expect('\'', "a resource type in single quotes");
    // Needs four characters and the closing quote; the length is tested first so that the index
    // stays inside the text. Blanks count as characters, as in 'snd '.
    if (mAt + 5 > mText.size() || mText[mAt + 4] != '\'')
        Fail("a resource type has four characters");
    ResType type = 0;
    for (int i = 0; i < 4; ++i)
        type = (type << 8) | UInt8(mText[mAt + size_t(i)]);
    mAt += 5;
    return type;
}

std::string SourceReader::Text() {
    Expect('"', "a text in double quotes");
    std::string utf8, raw; // raw holds \x bytes, which are Mac Roman already
    std::string result;
    // Converts what has gathered so far and empties it, so nothing is converted twice. Whole runs
    // are converted because a UTF-8 character may span several bytes.
    auto flush = [&] {
        size_t unmapped = 0;
        result += UTF8ToMacRoman(utf8, &unmapped);
        if (unmapped != 0) Fail("a character that Mac Roman does not have");
        utf8.clear();
    };
    for (;;) {
        if (mAt >= mText.size() || mText[mAt] == '\n') Fail("text not closed");
        char c = mText[mAt++];
        if (c == '"') break;
        if (c != '\\') {
            utf8 += c;
            continue;
        }
        if (mAt >= mText.size()) Fail("text not closed");
        char e = mText[mAt++];
        switch (e) {
        case '\\':
            utf8 += '\\';
            break;
        case '"':
            utf8 += '"';
            break;
        case 'r':
            utf8 += '\r';
            break;
        case 'n':
            utf8 += '\n';
            break;
        case 't':
            utf8 += '\t';
            break;
        case 'x': {
            if (mAt + 2 > mText.size() || !std::isxdigit(static_cast<unsigned char>(mText[mAt])) ||
                !std::isxdigit(static_cast<unsigned char>(mText[mAt + 1])))
                Fail("\\x needs two hexadecimal digits");
            // The text before the escape must go out first to keep the order: "A\xA5é" gives 41,
            // then A5 untouched, then 8E. Exactly two digits are taken, so "\x41B" is "AB".
            flush();
            result += char(std::stoi(mText.substr(mAt, 2), nullptr, 16));
            mAt += 2;
            break;
        }
        default:
            Fail(std::string("unknown escape \\") + e);
        }
    }
    flush();
    return result;
}

std::string SourceReader::Hex() {
    Expect('$', "'$'");
    // Tested directly, since Expect would allow blanks between '$' and the quote.
    if (mAt >= mText.size() || mText[mAt] != '"') Fail("expected '\"' after '$'");
    ++mAt;
    std::string bytes;
    for (;;) {
        if (mAt >= mText.size() || mText[mAt] == '\n') Fail("hex bytes not closed");
        char c = mText[mAt++];
        if (c == '"') break;
        if (c == ' ' || c == '\t') continue;
        // Here c is the first digit and mAt points at the second. "0100 0027" gives 01 00 00 27,
        // while "010 0" fails because a blank splits a pair.
        if (mAt >= mText.size() || !IsHexDigit(c) || !IsHexDigit(mText[mAt]))
            Fail("hex bytes are pairs of hexadecimal digits");
        bytes += char(std::stoi(mText.substr(mAt - 1, 2), nullptr, 16));
        ++mAt;
    }
    return bytes;
}

long long SourceReader::Number(long long minimum, long long maximum, const char* what) {
    More();
    bool negative = mAt < mText.size() && mText[mAt] == '-';
    if (mAt < mText.size() && (mText[mAt] == '-' || mText[mAt] == '+')) ++mAt;
    long long value = 0;
    size_t digits = 0;
    // The value is held at 2^40, so a long run of digits cannot overflow and still fails the range
    // check, provided the caller's maximum is below that.
    for (; mAt < mText.size() && std::isdigit(static_cast<unsigned char>(mText[mAt]));
         ++mAt, ++digits)
        value = std::min(value * 10 + (mText[mAt] - '0'), 1LL << 40);
    // Catches a lone sign, a blank after the sign and the end of the text alike.
    if (digits == 0) Fail(std::string("expected a ") + what);
    if (negative) value = -value;
    if (value < minimum || value > maximum) Fail(std::string(what) + " out of range");
    return value;
}

std::string SourceReader::Word() {
    More();
    std::string word;
    while (mAt < mText.size() &&
           (std::isalnum(static_cast<unsigned char>(mText[mAt])) || mText[mAt] == '_'))
        word += mText[mAt++];
    // The first character is checked after the run is read, so "2nd" and "_a" both fail here.
    if (word.empty() || !std::isalpha(static_cast<unsigned char>(word[0]))) Fail("expected a word");
    return word;
}

// The cast matters because bytes of UTF-8 characters can be negative as char, which isxdigit does
// not accept.
bool SourceReader::IsHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace ResourceCompiler
