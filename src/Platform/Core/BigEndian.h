#pragma once
// Big-endian fields, as the old platform's own formats store them on every processor: the
// resource fork, AppleDouble sidecars, palettes. The program's own formats are little-endian
// and go through Host2/Host4 instead.

#include "Platform/Core/MacTypes.h"

#include <vector>

inline UInt16 ReadBE16(const UInt8* p) {
    return UInt16((UInt16(p[0]) << 8) | p[1]);
}

inline UInt32 ReadBE24(const UInt8* p) {
    return (UInt32(p[0]) << 16) | (UInt32(p[1]) << 8) | UInt32(p[2]);
}

inline UInt32 ReadBE32(const UInt8* p) {
    return (UInt32(p[0]) << 24) | (UInt32(p[1]) << 16) | (UInt32(p[2]) << 8) | UInt32(p[3]);
}

inline void WriteBE16(UInt8* p, UInt16 v) {
    p[0] = UInt8(v >> 8);
    p[1] = UInt8(v);
}

inline void WriteBE32(UInt8* p, UInt32 v) {
    WriteBE16(p, UInt16(v >> 16));
    WriteBE16(p + 2, UInt16(v));
}

inline void AppendBE16(std::vector<UInt8>& out, UInt16 v) {
    out.push_back(UInt8(v >> 8));
    out.push_back(UInt8(v));
}

inline void AppendBE24(std::vector<UInt8>& out, UInt32 v) {
    out.push_back(UInt8(v >> 16));
    out.push_back(UInt8(v >> 8));
    out.push_back(UInt8(v));
}

inline void AppendBE32(std::vector<UInt8>& out, UInt32 v) {
    AppendBE16(out, UInt16(v >> 16));
    AppendBE16(out, UInt16(v));
}
