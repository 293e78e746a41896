/*
 * Decodes big-endian fields from a picture's bytes; the typed reads all get their bytes through
 * Take, which checks the bound and moves the position, so they need no check of their own.
 */
#include "Platform/QuickDraw/QDPictReader.h"

#include "Platform/Core/BigEndian.h"

#include <cstring>

const UInt8* PictReader::Take(size_t count) {
    // Comparing with what is left, and not with a sum, cannot overflow for a huge count.
    Require(count <= Left());
    const UInt8* p = mData + mPos;
    mPos += count;
    return p;
}

void PictReader::Align() {
    if (mPos % 2 != 0) Skip(1);
}

UInt8 PictReader::U8() {
    return *Take(1);
}

UInt16 PictReader::U16() {
    return ReadBE16(Take(2));
}

UInt32 PictReader::U32() {
    return ReadBE32(Take(4));
}

Point PictReader::ReadPoint() {
    SInt16 v = S16();
    SInt16 h = S16();
    return {v, h};
}

Rect PictReader::ReadRect() {
    SInt16 top = S16(), left = S16(), bottom = S16(), right = S16();
    return {top, left, bottom, right};
}

RGBColor PictReader::ReadRGB() {
    UInt16 red = U16(), green = U16(), blue = U16();
    return {red, green, blue};
}

Pattern PictReader::ReadPattern() {
    Pattern pat;
    std::memcpy(pat.pat, Take(8), 8);
    return pat;
}
