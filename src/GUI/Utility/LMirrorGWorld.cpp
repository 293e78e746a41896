/*
 * Combines an offscreen world with a flipper, passing the same depth to both; the mirroring itself
 * waits for an explicit DoMirror call.
 */
#include "GUI/Utility/LMirrorGWorld.h"

#include "Platform/QuickDraw/QDDrawing.h"

LMirrorGWorld::LMirrorGWorld(const Rect& bounds, UInt16 orientation, SInt16 depth,
                             GWorldFlags flags, CTabHandle colorTable, GDHandle device,
                             const RGBColor* background)
    : SBitmapFlipper(orientation, depth),
      LGWorld(bounds, depth, flags, colorTable, device, background), mBackground(background) {}

void LMirrorGWorld::Erase() {
    if (GetMacGWorld() == nullptr) return;
    // BeginDrawing comes first so that the back colour, which EraseRect paints with, is set in the
    // offscreen port and not in the caller's.
    BeginDrawing();
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBBackColor(mBackground != nullptr ? mBackground : &white);
    LockPixels();
    EraseRect(&GetBounds());
    UnlockPixels();
    EndDrawing();
}

void LMirrorGWorld::CopyImage(GrafPtr dest, const Rect& destRect, SInt16 xferMode, RgnHandle mask) {
    RGBColor fore, back;
    GetForeColor(&fore);
    GetBackColor(&back);
    const RGBColor black{0, 0, 0}, white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&black);
    RGBBackColor(&white);
    LGWorld::CopyImage(dest, destRect, xferMode, mask);
    RGBForeColor(&fore);
    RGBBackColor(&back);
}
