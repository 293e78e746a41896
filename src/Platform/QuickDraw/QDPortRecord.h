#pragma once
// The records behind ports and pixel maps, for the QuickDraw and Quartz layers' own code.
// Nothing outside src/Platform includes this.

#include "Platform/QuickDraw/CairoHandles.h"
#include "Platform/QuickDraw/QDPicComments.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <unordered_map>
#include <vector>

// Pixels of 32 bits are Cairo RGB24 (or ARGB32) memory, 0xFFRRGGBB in host byte order; pixels
// of 8 bits are indexes into the pixel map's own copy of a colour table. A screen's pixel map
// has a depth and no memory.
struct PixMap {
    SInt16 pixelSize = 0;
    // Local coordinates of the memory: its first pixel is (bounds.left, bounds.top).
    Rect bounds{};
    SInt32 rowBytes = 0;
    UInt8* base = nullptr;
    CairoSurface surface;
    std::vector<UInt8> indexed;
    std::vector<RGBColor> colors;
    // Colours already matched to the table, by their 48-bit value.
    std::unordered_map<UInt64, UInt8> nearest;

    SInt16 Width() const { return SInt16(bounds.right - bounds.left); }
    SInt16 Height() const { return SInt16(bounds.bottom - bounds.top); }
};

// Told when the port it watches is disposed of (a Quartz context begun on the port).
class QDPortClient {
public:
    virtual void PortDisposed() = 0;

protected:
    ~QDPortClient() = default;
};

struct OpaqueGrafPtr {
    OpaqueGrafPtr() = default;
    OpaqueGrafPtr(const OpaqueGrafPtr&) = delete;
    OpaqueGrafPtr& operator=(const OpaqueGrafPtr&) = delete;

    PixMap pixMap;
    PixMap* pixMapMaster = &pixMap;
    Rect portRect{};
    // Where the pixel map's first pixel is in global coordinates: (0, 0) for offscreen ports,
    // the content's top left on the screen for a window's port.
    Point globalOrigin{0, 0};
    RgnHandle clipRgn = nullptr;
    RgnHandle visRgn = nullptr;
    PenState pen{};
    // Below 0 the pen is hidden: lines, shapes and text are not drawn (a picture or region
    // being recorded hides it).
    SInt16 penVisibility = 0;
    RGBColor fore{0, 0, 0};
    RGBColor back{0xFFFF, 0xFFFF, 0xFFFF};
    // The text that port drawing measures and draws: font family, style bits, transfer mode,
    // size in points (0: the font's default size).
    SInt16 txFont = 0;
    UInt8 txFace = 0;
    SInt16 txMode = srcOr;
    SInt16 txSize = 0;
    bool isGWorld = false;
    QDPortClient* client = nullptr;
    // Where Quartz contexts begun on the port draw instead of its pixels, when set
    // (QDSetCGContextTarget), and the map from the port's pixels to the target's units.
    CairoSurface contextTarget;
    cairo_matrix_t contextTargetMatrix{1, 0, 0, 1, 0, 0};
    std::vector<QDPicComment> comments;
};

namespace QDPortRecord {

// A new port of the bounds whose pixels are pixMap's: the clip region wide open, the visible
// region the bounds, the pen normal at (0, 0), black on white. Null when out of memory.
CGrafPtr New(const Rect& bounds, PixMap&& pixMap);
void Dispose(CGrafPtr port);

// The current port, or null.
CGrafPtr Current();

} // namespace QDPortRecord
