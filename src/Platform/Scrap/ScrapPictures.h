#pragma once
// The clipboard's picture conversions: a 'PICT' flavour as the PNG image other programs read,
// and another program's image as a 'PICT' flavour. Pictures here are the bytes of a picture
// handle (its size, frame and opcodes), without the 512-byte header of a PICT file.

#include <string>

namespace ScrapPictures {

// The picture played into a 32-bit world of its frame's size and written as PNG. False when
// the picture is damaged, its frame empty or larger than the clipboard carries, or the PNG
// cannot be written.
bool PictureToPNG(const std::string& picture, std::string* png);
// The image (any format GdkPixbuf reads, named by its MIME type) recorded as a picture of its
// pixels. False when the image cannot be decoded whole, or is wider or taller than a picture
// can be, or too large for the clipboard.
bool ImageToPicture(const std::string& image, const std::string& mimeType, std::string* picture);

} // namespace ScrapPictures
