/*
 * Mirrors the image in the derived destructor, which runs before the StOffscreenGWorld base copies
 * it back.
 */
#include "GUI/Utility/StMirrorGWorld.h"

StMirrorGWorld::StMirrorGWorld(const Rect& bounds, UInt16 orientation, SInt16 depth,
                               GWorldFlags flags, CTabHandle colorTable, GDHandle)
    : SBitmapFlipper(orientation, depth),
      StOffscreenGWorld(bounds, depth, true, flags, colorTable) {}

StMirrorGWorld::~StMirrorGWorld() {
    DoMirror(GetMacGWorld());
}
