#pragma once
// The clipboard's style flavour 'styl' beside the text's 'TEXT': a big-endian 16-bit count of
// elements, then per element the run's start (32-bit), its line height and ascent (16-bit
// each), font family (16-bit), face (8 bits and a pad byte), size (16-bit) and colour (three
// 16-bit components).
//
// The reader takes outside bytes: a count past the bytes, a first run not at 0, starts out of
// order or at or past the text's end, or a size past kMostSize refuse the whole scrap (the text
// is then taken plain). Drawing a glyph takes memory that grows with the square of its size,
// so sizes from outside are held to what a page can show.

#include "Platform/QuickDraw/QDText.h"
#include "Platform/TextEngine/StyledText.h"

#include <functional>
#include <optional>
#include <vector>

namespace StyleScrap {

inline constexpr FourCharCode kFlavor = FourCC("styl");
inline constexpr size_t kElementSize = 20;
// The largest size in points a scrap may give; 0 is the font's default size.
inline constexpr SInt16 kMostSize = 1000;

struct Metrics {
    SInt16 height;
    SInt16 ascent;
};

// The scrap of the text's runs; metrics gives each style's line height and ascent.
std::vector<UInt8> Write(const StyledText& text,
                         const std::function<Metrics(const TextStyle&)>& metrics);
// The runs of a scrap for a text of the length; nothing when the scrap is refused.
std::optional<std::vector<StyleRun>> Read(const UInt8* bytes, size_t size, SInt32 textLength);

} // namespace StyleScrap
