#pragma once
// The project window (class id 'DocW'): a framework window whose zoomed size keeps to the room
// its screen gives windows and clear of docked palettes.

#include "Platform/Framework/Panes/LWindow.h"

class SDocumentWindow : public LWindow {
public:
    static constexpr ClassIDT class_ID = FourCC("DocW");

    explicit SDocumentWindow(LStream* stream);

    // The framework's standard bounds for the screen, within the work area of the screen that
    // holds most of it, clear of the docked palettes.
    void CalcStandardBoundsForScreen(const Rect& screenBounds, Rect& outStdBounds) const override;
};
