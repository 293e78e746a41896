#pragma once
// Site records written byte by byte as the streams store them (little-endian fields), so the
// readers' tests do not depend on the writers.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace SiteRecordTest {

class RecordBytes {
public:
    RecordBytes& U8(int value) {
        mBytes.push_back(char(value & 0xFF));
        return *this;
    }
    RecordBytes& U16(int value) { return U8(value).U8(value >> 8); }
    RecordBytes& Run(int count, int value) {
        mBytes.append(std::size_t(count), char(value));
        return *this;
    }
    RecordBytes& Text(const std::string& text) {
        mBytes += text;
        return *this;
    }
    // The head: status, the reserved word and the placement.
    RecordBytes& Head(int status, int length, int breadth, int x, int y) {
        U16(status).U16(0).U16(length).U16(breadth).U16(x).U16(y);
        return U16(0x0100).U16(0x0200).U16(4096).U8(1).U8(0);
    }
    RecordBytes& Crop(int left, int top, int right, int bottom) {
        return U16(left).U16(top).U16(right).U16(bottom);
    }
    // A name's count of 2-byte units, the text, its NUL and a pad byte to an even length.
    RecordBytes& Name(const std::string& text) {
        std::string payload = text + '\0';
        if (payload.size() % 2 != 0) payload.push_back('\0');
        return U8(int(payload.size() / 2)).Text(payload);
    }
    // The body of a symbol or shape: reserved word, modifier, effect, fore-shape twice, the
    // colour set, the monochrome set and the alignment.
    RecordBytes& SymbolBody(int modifier, int effect, int fore, int color, int mono,
                            int alignment) {
        U16(0).U16(modifier).U16(effect).U8(fore).U8(fore);
        return Run(23, color).Run(23, mono).U8(alignment);
    }
    RecordBytes& MessageBody(int length, int pointSize, int charWidth, int modifier, int effect,
                             int color, int mono, int alignment) {
        U16(length).U16(pointSize).U16(charWidth).U16(modifier).U16(effect).U8(3).U8(3);
        return Run(23, color).Run(23, mono).U8(alignment);
    }
    RecordBytes& GraphicBody(int category, int modifier, int effect, int graphicColor, int color,
                             int mono, int alignment) {
        U8(category).U8(2).U16(modifier).U16(effect).U16(graphicColor).U16(graphicColor);
        return Run(17, color).Run(17, mono).U8(alignment);
    }
    RecordBytes& Gradient(int style) {
        U16(style);
        for (int c : {0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666, 0x7777, 0x8888, 0x9999})
            U16(c);
        return U16(3).U16(45).U16(40).U16(60);
    }

    const std::string& str() const { return mBytes; }

private:
    std::string mBytes;
};

} // namespace SiteRecordTest
