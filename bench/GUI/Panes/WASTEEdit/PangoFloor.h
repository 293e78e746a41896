#pragma once
// The floor of a keystroke's redraw: Pango laying out the same text with the same runs, wrapped
// to the same width, and drawing it on a white Cairo image surface of the field's size.

#include <memory>
#include <string>

class PangoFloor {
public:
    PangoFloor(int width, int height);
    ~PangoFloor();
    // Lays out and draws the text (ASCII) in the sample's runs; answers the line count.
    int Draw(const std::string& text);

private:
    struct Cairo;
    std::unique_ptr<Cairo> mCairo;
};
