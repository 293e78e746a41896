// What another program offers on the clipboard: its text, made Mac Roman with carriage
// returns, and its images (PNG, JPEG, GIF, BMP), made pictures of their pixels. The first byte
// of the input picks what the rest is. A picture made is read back: its frame is the image's
// size and it plays into the PNG the program offers.

#include "FuzzSupport.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/Scrap/ScrapPictures.h"
#include "Platform/Scrap/ScrapTargets.h"

#include <string>

namespace {

const char* const kImageTypes[] = {"image/png", "image/jpeg", "image/gif", "image/bmp"};

void Text(const std::string& utf8) {
    const std::string macRoman = ScrapTargets::TextFromDesktop(utf8);
    FUZZ_CHECK(macRoman.find('\n') == std::string::npos, "a line feed left in the text");
    FUZZ_CHECK(macRoman.size() <= utf8.size(), "the text grew");
}

void Image(const std::string& bytes, const char* type) {
    std::string picture;
    if (!ScrapPictures::ImageToPicture(bytes, type, &picture)) return;
    Handle h = nullptr;
    FUZZ_CHECK(PtrToHand(picture.data(), &h, Size(picture.size())) == noErr, "no memory");
    Rect frame{};
    QDGetPictureBounds(reinterpret_cast<PicHandle>(h), &frame);
    DisposeHandle(h);
    FUZZ_CHECK(frame.right > frame.left && frame.bottom > frame.top, "a picture without a frame");
    std::string png;
    FUZZ_CHECK(ScrapPictures::PictureToPNG(picture, &png), "a picture made cannot be offered");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t kind = data[0] % (1 + std::size(kImageTypes));
    if (kind == 0)
        Text(rest);
    else
        Image(rest, kImageTypes[kind - 1]);
    return 0;
}
