#pragma once
// The fundamental types of the old platform, with the widths its records rely on.
// "long" of the old platform is 32 bits: code that stores or exchanges such values uses
// SInt32/UInt32, never the host's long.

#include <cstddef>
#include <cstdint>

using SInt8 = int8_t;
using UInt8 = uint8_t;
using SInt16 = int16_t;
using UInt16 = uint16_t;
using SInt32 = int32_t;
using UInt32 = uint32_t;
using SInt64 = int64_t;
using UInt64 = uint64_t;

using Boolean = unsigned char;
using Byte = unsigned char;
using SignedByte = signed char;

using OSErr = SInt16;
using OSStatus = SInt32;
using OSType = UInt32;
using ResType = OSType;
using FourCharCode = UInt32;
using ScriptCode = SInt16;
using LangCode = SInt16;
using UniChar = UInt16;
// A 16.16 fixed-point number (0x00010000 is 1.0).
using Fixed = SInt32;

using Ptr = char*;
using Handle = char**;
using Size = SInt32;

using Str255 = unsigned char[256];
using Str63 = unsigned char[64];
using Str32 = unsigned char[33];
using Str31 = unsigned char[32];
using Str27 = unsigned char[28];
using Str15 = unsigned char[16];
using StringPtr = unsigned char*;
using ConstStringPtr = const unsigned char*;
using ConstStr255Param = const unsigned char*;
using StringHandle = unsigned char**;

constexpr OSErr noErr = 0;

// A four-character code from its text, the first character most significant.
constexpr FourCharCode FourCC(const char (&s)[5]) {
    return (UInt32(UInt8(s[0])) << 24) | (UInt32(UInt8(s[1])) << 16) | (UInt32(UInt8(s[2])) << 8) |
           UInt32(UInt8(s[3]));
}

// The geometry records every manager shares: a rectangle is top, left, bottom, right with the
// right and bottom edges exclusive; a point is vertical then horizontal.
struct Point {
    SInt16 v;
    SInt16 h;
};

struct Rect {
    SInt16 top;
    SInt16 left;
    SInt16 bottom;
    SInt16 right;
};

static_assert(sizeof(Point) == 4);
static_assert(sizeof(Rect) == 8);
