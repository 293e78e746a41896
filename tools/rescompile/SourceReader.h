#pragma once
// Reads the tokens of the resources' text form (resources/README.md): blanks and comments,
// four-character types in single quotes, numbers, words, texts in double quotes (UTF-8 made
// Mac Roman, with escapes) and $"..." hex bytes. Faults throw CompileError with the line.

#include "rescompile/ResourceSource.h"

#include <string>

namespace ResourceCompiler {

class SourceReader {
public:
    SourceReader(const std::string& text, const std::string& file) : mText(text), mFile(file) {}

    [[noreturn]] void Fail(const std::string& message) const;

    // Skips blanks and comments; false at the end of the text.
    bool More();
    char Peek() { return More() ? mText[mAt] : '\0'; }
    void Expect(char c, const char* what);
    int Line() const { return mLine; }

    // A four-character code in single quotes.
    ResType Type();
    // A decimal integer with an optional sign, within the range given.
    long long Number(long long minimum, long long maximum, const char* what);
    SInt16 ID() { return SInt16(Number(-32768, 32767, "resource ID")); }
    // Letters, digits and '_', beginning with a letter.
    std::string Word();
    // A double-quoted text, its escapes applied, in Mac Roman.
    std::string Text();
    // A $"..." text of hexadecimal bytes, two digits each; blanks may stand between bytes.
    std::string Hex();

private:
    static bool IsHexDigit(char c);

    const std::string& mText;
    const std::string& mFile;
    size_t mAt = 0;
    int mLine = 1;
};

} // namespace ResourceCompiler
