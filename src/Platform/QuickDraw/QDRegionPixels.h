#pragma once
// The region record behind a RgnHandle, for the QuickDraw layer's own code (region algebra,
// recording, and ports that clip with regions). Nothing outside src/Platform includes this.

#include "Platform/QuickDraw/QDRegions.h"

#include <pixman.h>

#include <vector>

struct OpaqueRgnHandle {
    pixman_region32_t pixels;
};

namespace QDRegionPixels {

// A working region that lives for one block.
struct Scoped {
    Scoped() { pixman_region32_init(&pixels); }
    ~Scoped() { pixman_region32_fini(&pixels); }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    pixman_region32_t* get() { return &pixels; }
    pixman_region32_t pixels;
};

void SetError(OSErr err);

// Replaces the region's shape by the union of the boxes (which may overlap or be empty),
// cut to the plane. Reports memFullErr and leaves the region empty when that fails.
void Assign(RgnHandle rgn, const std::vector<pixman_box32_t>& boxes);

// Cuts the region to the plane; after a failed pixman operation, empties it and reports
// memFullErr, else reports noErr.
void Finish(RgnHandle rgn, bool succeeded);

// The region's boxes, in bands from top to bottom.
std::vector<pixman_box32_t> Boxes(RgnHandle rgn);

} // namespace QDRegionPixels
