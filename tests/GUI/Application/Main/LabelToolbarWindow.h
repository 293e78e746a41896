#pragma once
// For the process tests of the label toolbar: the label project of texts, one per label, and the
// toolbar window of the program while it is shown.

#include "LabelProject.h"
#include "ProgramProcess.h"

#include <string>
#include <vector>

namespace LabelToolbarWindow {

// The Window menu's place on the menu bar; the toggle is its first item.
constexpr int kWindowMenu = 8;
// The toolbar's content size (its layout's).
constexpr int kToolbarWidth = 556, kToolbarHeight = 56;

using LabelProject::Labels;

// The toolbar while it is shown: the program's window of its size without a title, or 0.
inline Window Toolbar(Display* x) {
    using namespace ProgramProcess;
    for (Window window : ProgramWindows(x)) {
        const Geometry g = GeometryOf(x, window);
        if (TitleOf(x, window).empty() && g.width == kToolbarWidth && g.height == kToolbarHeight)
            return window;
    }
    return 0;
}

} // namespace LabelToolbarWindow
