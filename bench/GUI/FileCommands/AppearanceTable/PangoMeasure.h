#pragma once
// The floor of measuring an outline's cells: Pango's layout of each text in the same font
// (the system font's sans-serif family at 12 pixels), its width and height read back.

#include <memory>
#include <string>
#include <vector>

class PangoMeasure {
public:
    PangoMeasure();
    ~PangoMeasure();
    // The widest text's width plus the tallest text's height, in pixels.
    int Measure(const std::vector<std::string>& texts);

private:
    struct Layout;
    std::unique_ptr<Layout> mLayout;
};
