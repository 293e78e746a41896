#pragma once
// What the picture readers check of JPEG and PNG streams before decoding them: the decoders
// give back what they could read of a cut-off stream without saying so.

#include <cstddef>
#include <cstdint>

// Whether a JPEG stream ends: its end-of-image marker follows the last scan. The JPEG reader
// fills a cut-off picture with grey and says nothing, so a cut is found here.
bool JPEGIsWhole(const std::uint8_t* bytes, std::size_t size);
// Whether a PNG stream holds its chunks whole up to the end chunk (IEND). The PNG reader gives
// a picture cut off within its data with the missing rows left empty.
bool PNGIsWhole(const std::uint8_t* bytes, std::size_t size);
