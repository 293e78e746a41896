/*
 * Copies text between std::string and strings whose first byte holds the length; a std::string of
 * 300 characters comes out as 255 behind a length byte of 255.
 */
#include "GUI/GraphicsTable/MStringUtil.h"

#include <algorithm>
#include <cstring>

unsigned char* MStringUtil::Convert(const std::string& in, unsigned char* out) {
    const std::size_t length = std::min<std::size_t>(in.size(), 255);
    out[0] = static_cast<unsigned char>(length);
    std::memcpy(out + 1, in.data(), length);
    return out;
}

std::string& MStringUtil::Convert(const unsigned char* in, std::string& out) {
    out.assign(reinterpret_cast<const char*>(in + 1), in[0]);
    return out;
}
