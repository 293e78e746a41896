#pragma once
// Small picture files for the import tests, written by the toolkit's own writers (GdkPixbuf
// for BMP, TIFF, JPEG and PNG, Cairo for PDF) or byte by byte (GIF, PICT).

#include "Platform/Core/MacTypes.h"

#include <filesystem>
#include <string>

namespace PictureFixtures {

// A picture of the format ("bmp", "gif", "tiff", "jpeg", "png") and size. False when the
// writer failed.
bool WritePicture(const std::filesystem::path& path, const std::string& format, int width,
                  int height);
// A one-page PDF whose page is width by height points.
bool WritePDF(const std::filesystem::path& path, double width, double height);
// A PICT file: the 512-byte file header, then a version 2 picture of the frame, padded with
// no-op bytes so that the file is at least the given length.
void WritePICT(const std::filesystem::path& path, const Rect& frame, size_t length = 0);

} // namespace PictureFixtures
