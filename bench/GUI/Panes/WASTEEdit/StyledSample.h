#pragma once
// The benchmark's text: 5,000 characters of words in 50 runs of 100, each run in one of five
// styles of two fonts, three sizes, the faces and colours.

#include <string>
#include <vector>

namespace StyledSample {

struct RunStyle {
    const char* family;
    int size; // pixels (points on the 72 dpi port)
    bool bold, italic, underline;
    unsigned short red, green, blue;
};

inline constexpr int kLength = 5000;
inline constexpr int kRunLength = 100;
inline constexpr int kWidth = 400;

inline const std::vector<RunStyle>& Styles() {
    static const std::vector<RunStyle> styles = {
        {"DejaVu Sans", 12, false, false, false, 0, 0, 0},
        {"DejaVu Serif", 16, true, false, false, 0xC000, 0, 0},
        {"DejaVu Sans", 10, false, true, false, 0, 0, 0xC000},
        {"DejaVu Serif", 12, false, false, true, 0, 0x8000, 0},
        {"DejaVu Sans", 16, true, true, false, 0x4000, 0x4000, 0x4000},
    };
    return styles;
}

inline std::string Text() {
    static const char* const words[] = {"styled", "text",  "runs", "of",   "several", "fonts",
                                        "and",    "sizes", "wrap", "into", "lines"};
    std::string text;
    for (size_t i = 0; text.size() < size_t(kLength); ++i) {
        text += words[(i * 7) % 11];
        text += ' ';
    }
    text.resize(size_t(kLength));
    return text;
}

} // namespace StyledSample
