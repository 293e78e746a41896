#pragma once
// A long-lived offscreen world that its owner mirrors itself (the printing of mirrored bands
// draws each band into it, then calls DoMirror), with the colour it is erased to.

#include "GUI/Utility/SBitmapFlipper.h"
#include "Platform/UtilityClasses/LGWorld.h"

class LMirrorGWorld : public SBitmapFlipper, public LGWorld {
public:
    // The background is not copied and must outlive the world; null erases to white.
    LMirrorGWorld(const Rect& bounds, UInt16 orientation, SInt16 depth = 0, GWorldFlags flags = 0,
                  CTabHandle colorTable = nullptr, GDHandle device = nullptr,
                  const RGBColor* background = nullptr);

    // Fills the whole world with the background colour.
    virtual void Erase();
    // Copies with black and white as the current port's colours, so the copy is not tinted;
    // the port's colours come back afterwards.
    virtual void CopyImage(GrafPtr dest, const Rect& destRect, SInt16 xferMode = srcCopy,
                           RgnHandle mask = nullptr);

private:
    const RGBColor* mBackground;
};
