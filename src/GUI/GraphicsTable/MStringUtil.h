#pragma once
// Conversions between standard strings and length-byte strings.

#include <string>

namespace MStringUtil {

// Writes the string into the buffer (at least 256 bytes) as a length-byte string, cut to its
// first 255 characters when longer; answers the buffer.
unsigned char* Convert(const std::string& in, unsigned char* out);
// Replaces the string with the characters of the length-byte string; answers the string.
std::string& Convert(const unsigned char* in, std::string& out);

} // namespace MStringUtil
