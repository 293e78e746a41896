#include "rescompile/ResourceSource.h"

#include "Platform/Text/MacRoman.h"

#include <algorithm>
#include <cctype>

namespace ResourceCompiler {
namespace {

class Reader {
public:
    Reader(const std::string& text, const std::string& file) : mText(text), mFile(file) {}

    [[noreturn]] void Fail(const std::string& message) const {
        throw CompileError(mFile, mLine, message);
    }

    // Skips blanks and comments; false at the end of the text.
    bool More() {
        while (mAt < mText.size()) {
            char c = mText[mAt];
            if (c == '#') {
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
    char Peek() { return More() ? mText[mAt] : '\0'; }
    void Expect(char c, const char* what) {
        if (Peek() != c) Fail(std::string("expected ") + what);
        ++mAt;
    }
    int Line() const { return mLine; }

    ResType Type() {
        Expect('\'', "a resource type in single quotes");
        if (mAt + 5 > mText.size() || mText[mAt + 4] != '\'')
            Fail("a resource type has four characters");
        ResType type = 0;
        for (int i = 0; i < 4; ++i)
            type = (type << 8) | UInt8(mText[mAt + size_t(i)]);
        mAt += 5;
        return type;
    }

    SInt16 ID() {
        More();
        bool negative = mAt < mText.size() && mText[mAt] == '-';
        if (mAt < mText.size() && (mText[mAt] == '-' || mText[mAt] == '+')) ++mAt;
        long value = 0;
        size_t digits = 0;
        for (; mAt < mText.size() && std::isdigit(static_cast<unsigned char>(mText[mAt]));
             ++mAt, ++digits)
            value = std::min(value * 10 + (mText[mAt] - '0'), 100000L);
        if (digits == 0) Fail("expected a resource ID");
        if (negative) value = -value;
        if (value < -32768 || value > 32767) Fail("resource ID out of range");
        return SInt16(value);
    }

    // A double-quoted text, its escapes applied, in Mac Roman.
    std::string Text() {
        Expect('"', "a text in double quotes");
        std::string utf8, raw; // raw holds \x bytes, which are Mac Roman already
        std::string result;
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
                if (mAt + 2 > mText.size() ||
                    !std::isxdigit(static_cast<unsigned char>(mText[mAt])) ||
                    !std::isxdigit(static_cast<unsigned char>(mText[mAt + 1])))
                    Fail("\\x needs two hexadecimal digits");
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

    // A $"..." text of hexadecimal bytes, two digits each; blanks may stand between bytes.
    std::string Hex() {
        Expect('$', "'$'");
        if (mAt >= mText.size() || mText[mAt] != '"') Fail("expected '\"' after '$'");
        ++mAt;
        std::string bytes;
        for (;;) {
            if (mAt >= mText.size() || mText[mAt] == '\n') Fail("hex bytes not closed");
            char c = mText[mAt++];
            if (c == '"') break;
            if (c == ' ' || c == '\t') continue;
            if (mAt >= mText.size() || !IsHexDigit(c) || !IsHexDigit(mText[mAt]))
                Fail("hex bytes are pairs of hexadecimal digits");
            bytes += char(std::stoi(mText.substr(mAt - 1, 2), nullptr, 16));
            ++mAt;
        }
        return bytes;
    }

private:
    static bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

    const std::string& mText;
    const std::string& mFile;
    size_t mAt = 0;
    int mLine = 1;
};

ResourceDefinition Definition(Reader& reader, const std::string& file) {
    ResourceDefinition definition;
    definition.file = file;
    definition.line = reader.Line();
    definition.type = reader.Type();
    definition.id = reader.ID();
    if (reader.Peek() == '"') {
        definition.hasName = true;
        definition.name = reader.Text();
        if (definition.name.size() > 255) reader.Fail("a resource name has at most 255 characters");
    }
    reader.Expect('{', "'{'");
    while (reader.Peek() != '}') {
        if (reader.Peek() == '\0') reader.Fail("'}' missing");
        bool hex = reader.Peek() == '$';
        if (!definition.items.empty() && hex != definition.hexBytes)
            reader.Fail("a resource is given either as texts or as hex bytes");
        definition.hexBytes = hex;
        definition.items.push_back(hex ? reader.Hex() : reader.Text());
        if (reader.Peek() == ',') reader.Expect(',', "','");
    }
    reader.Expect('}', "'}'");
    return definition;
}

} // namespace

std::vector<ResourceDefinition> ParseSource(const std::string& text, const std::string& file) {
    Reader reader(text, file);
    std::vector<ResourceDefinition> definitions;
    while (reader.More())
        definitions.push_back(Definition(reader, file));
    return definitions;
}

} // namespace ResourceCompiler
