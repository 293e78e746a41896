#pragma once
// Reading a picture's bytes: every read is checked against the end of the data, and a read past
// it, like any other malformed field, throws PictReader::Malformed. For the QuickDraw layer's own
// code.

#include "Platform/QuickDraw/QDDrawingTypes.h"

#include <cstddef>

class PictReader {
public:
    struct Malformed {};

    PictReader(const UInt8* data, size_t size) : mData(data), mSize(size) {}

    size_t Position() const { return mPos; }
    size_t Left() const { return mSize - mPos; }
    // The bytes from the position on, not passed over.
    const UInt8* Here() const { return mData + mPos; }

    // The next count bytes, passed over.
    const UInt8* Take(size_t count);
    void Skip(size_t count) { Take(count); }
    // Passes over a byte when the position is odd (version 2 opcodes start on even bytes).
    void Align();

    UInt8 U8();
    SInt8 S8() { return SInt8(U8()); }
    UInt16 U16();
    SInt16 S16() { return SInt16(U16()); }
    UInt32 U32();
    Point ReadPoint();
    Rect ReadRect();
    RGBColor ReadRGB();
    Pattern ReadPattern();

    // Throws Malformed unless the condition holds.
    static void Require(bool condition) {
        if (!condition) throw Malformed();
    }

private:
    const UInt8* mData;
    size_t mSize;
    size_t mPos = 0;
};
