#pragma once
// A colour chip for a printed page: the chip task drawing on the drawing library's printing
// device at the page's resolution.

#include "GUI/ObjectCommands/ColorLists/SColorChipDrawTask.h"

class SColorChipPrintTask : public SColorChipDrawTask {
public:
    // The rectangle is in the pane's local coordinates; the swatch index is the drawing colour.
    SColorChipPrintTask(LPane* pane, const Rect& chip, unsigned long swatchIndex, short resolution);

protected:
    // The printing device for the chip rectangle at the resolution.
    void InitDrawDevice() override;

private:
    SInt16 mResolution;
};
