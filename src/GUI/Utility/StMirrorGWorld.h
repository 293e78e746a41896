#pragma once
// An offscreen buffer for the length of a block whose image is mirrored before it is copied
// back to the port it was made in. The buffer starts erased to the port's background, so what
// the port showed before is not mirrored with the new drawing.

#include "GUI/Utility/SBitmapFlipper.h"
#include "Platform/Framework/Panes/StOffscreenGWorld.h"

class StMirrorGWorld : public SBitmapFlipper, public StOffscreenGWorld {
public:
    // The device is not needed here: the world is made for the current port.
    StMirrorGWorld(const Rect& bounds, UInt16 orientation, SInt16 depth = 0, GWorldFlags flags = 0,
                   CTabHandle colorTable = nullptr, GDHandle device = nullptr);
    ~StMirrorGWorld() override;
};
