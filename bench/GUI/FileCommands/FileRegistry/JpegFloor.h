#pragma once
// The floor of the save's thumbnail compression: libjpeg encoding pixels directly.

#include <cstddef>
#include <cstdint>

// Encodes width x height 32-bit host-order pixels (alpha first, rows packed) at the normal
// quality, 50 of 100, as the thumbnails are; answers the JPEG's size in bytes.
std::size_t EncodeJPEG(const std::uint8_t* pixels, std::size_t width, std::size_t height);
