#pragma once
// The texts the chooser keeps in the user defaults, which come back from a file the user may
// have changed: the window's frame ("x y width height", whole numbers) and the zoom (a number
// written with "%f").

#include <optional>
#include <string>

struct cp_Frame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The largest side a window may be given.
constexpr int kLargestWindowSide = 32767;

std::string cp_FrameText(const cp_Frame& frame);
// None for a text that is not four whole numbers, or a size below 1 or above the largest side.
std::optional<cp_Frame> cp_ParseFrame(const std::string& text);

std::string cp_ZoomText(double zoom);
// The number at the start of the text (0 without one, as the defaults read a float); none when
// it is not finite.
std::optional<double> cp_ParseZoom(const std::string& text);
