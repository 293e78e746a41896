/*
 * Holds the program's one current port and carries out the calls that read or change a port's
 * regions, pen, colours and coordinates. QDPortRecord::New builds a port around a pixel map and
 * QDPortRecord::Dispose takes it apart; in between, SetPort chooses the port that calls without a
 * port argument work on. Such calls test for a null current port first: setters then do nothing,
 * and getters of pen and colours give the defaults of a new port. Regions go in and out as copies,
 * so a port's own region handles stay with it.
 */
#include "Platform/QuickDraw/QDPorts.h"

#include "Platform/QuickDraw/QDPictRecorder.h"
#include "Platform/QuickDraw/QDPortRecord.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <new>

namespace {

// Borrowed, not owned: Dispose sets it to null when the port it points to goes away.
CGrafPtr sCurrentPort = nullptr;

constexpr Pattern kBlack = {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
constexpr Pattern kWhite = {{0, 0, 0, 0, 0, 0, 0, 0}};
constexpr Pattern kGray = {{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55}};
constexpr Pattern kLightGray = {{0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}};
constexpr Pattern kDarkGray = {{0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}};

struct ClassicColor {
    SInt32 code;
    RGBColor rgb;
};

// The colours that colour ports give the eight classic colours.
constexpr ClassicColor kClassicColors[] = {
    {whiteColor, {0xFFFF, 0xFFFF, 0xFFFF}},  {blackColor, {0x0000, 0x0000, 0x0000}},
    {yellowColor, {0xFC00, 0xF37D, 0x052F}}, {magentaColor, {0xF2D7, 0x0856, 0x84EC}},
    {redColor, {0xDD6B, 0x08C2, 0x06A2}},    {cyanColor, {0x0241, 0xAB54, 0xEAFF}},
    {greenColor, {0x0000, 0x8000, 0x11B0}},  {blueColor, {0x0000, 0x0000, 0xD400}},
};

// A search of eight entries; a code that is not in the table falls through to black.
RGBColor Classic(SInt32 code) {
    for (const ClassicColor& c : kClassicColors)
        if (c.code == code) return c.rgb;
    return {0, 0, 0};
}

PenState NormalPen(Point location) {
    return {location, {1, 1}, patCopy, kBlack};
}

// Either handle may be null, and the destination is then left as it was.
void CopyRegion(RgnHandle from, RgnHandle to) {
    if (from != nullptr && to != nullptr) CopyRgn(from, to);
}

} // namespace

namespace QDPortRecord {

// Takes over the pixel map's surface or index memory. When either region cannot be made, the
// half-built port goes through Dispose, which also frees the pixels that were moved in.
CGrafPtr New(const Rect& bounds, PixMap&& pixMap) {
    auto* port = new (std::nothrow) OpaqueGrafPtr;
    if (port == nullptr) return nullptr;
    port->pixMap = std::move(pixMap);
    PixMap& pm = port->pixMap;
    // Taken from the port's own members after the move. For 8-bit pixels it points into the
    // vector, so resizing `indexed` later would leave base pointing at freed memory.
    pm.base = pm.surface ? cairo_image_surface_get_data(pm.surface.get()) : pm.indexed.data();
    port->portRect = bounds;
    port->pen = NormalPen({0, 0});
    port->clipRgn = NewRgn();
    port->visRgn = NewRgn();
    if (port->clipRgn == nullptr || port->visRgn == nullptr) {
        Dispose(port);
        return nullptr;
    }
    // The whole 16-bit plane, so that a new port clips nothing until a clip is set.
    SetRectRgn(port->clipRgn, -32768, -32768, 32767, 32767);
    RectRgn(port->visRgn, &bounds);
    return port;
}

// Also called by New on a port that may lack one or both regions, hence the null tests below.
void Dispose(CGrafPtr port) {
    if (port == nullptr) return;
    // The client and the picture recorder are told first, while the port's regions and pixels
    // still exist.
    if (port->client != nullptr) port->client->PortDisposed();
    QDPictRecord::PortDisposed(port);
    // Without this, later calls on the current port would reach a deleted record.
    if (sCurrentPort == port) sCurrentPort = nullptr;
    if (port->clipRgn != nullptr) DisposeRgn(port->clipRgn);
    if (port->visRgn != nullptr) DisposeRgn(port->visRgn);
    delete port;
}

CGrafPtr Current() {
    return sCurrentPort;
}

} // namespace QDPortRecord

void GetPort(GrafPtr* port) {
    *port = sCurrentPort;
}

void SetPort(GrafPtr port) {
    // Only the pointer is kept, and null is allowed: it leaves no current port.
    sCurrentPort = port;
}

Boolean QDIsPortBuffered(CGrafPtr) {
    return false;
}

Rect* GetPortBounds(CGrafPtr port, Rect* rect) {
    *rect = port != nullptr ? port->portRect : Rect{0, 0, 0, 0};
    return rect;
}

PixMapHandle GetPortPixMap(CGrafPtr port) {
    // The handle is the address of a field inside the port, so it lasts only as long as the port
    // does. This is also why a port record cannot be copied: the copy's master pointer would lead
    // to the first port's pixels.
    return port != nullptr ? &port->pixMapMaster : nullptr;
}

const BitMap* GetPortBitMapForCopyBits(CGrafPtr port) {
    // Points at the port's live pixel map, not at a copy.
    return port != nullptr ? &port->pixMap : nullptr;
}

RgnHandle GetPortClipRegion(CGrafPtr port, RgnHandle rgn) {
    if (port != nullptr) CopyRegion(port->clipRgn, rgn);
    return rgn;
}

void SetPortClipRegion(CGrafPtr port, RgnHandle rgn) {
    if (port != nullptr) CopyRegion(rgn, port->clipRgn);
}

RgnHandle GetPortVisibleRegion(CGrafPtr port, RgnHandle rgn) {
    if (port != nullptr) CopyRegion(port->visRgn, rgn);
    return rgn;
}

void SetPortVisibleRegion(CGrafPtr port, RgnHandle rgn) {
    if (port != nullptr) CopyRegion(rgn, port->visRgn);
}

void GetClip(RgnHandle rgn) {
    GetPortClipRegion(sCurrentPort, rgn);
}

void SetClip(RgnHandle rgn) {
    SetPortClipRegion(sCurrentPort, rgn);
}

void ClipRect(const Rect* r) {
    if (sCurrentPort != nullptr) RectRgn(sCurrentPort->clipRgn, r);
}

// With the port's top left at (0, 0), SetOrigin(10, 20) gives dh 10 and dv 20, and the first pixel
// in memory becomes local (10, 20). No pixel moves, only its name. The shift is measured from the
// present origin, so repeating the call changes nothing.
void SetOrigin(SInt16 h, SInt16 v) {
    if (sCurrentPort == nullptr) return;
    const SInt16 dh = SInt16(h - sCurrentPort->portRect.left);
    const SInt16 dv = SInt16(v - sCurrentPort->portRect.top);
    if (dh == 0 && dv == 0) return;
    OffsetRect(&sCurrentPort->portRect, dh, dv);
    // Must move by the same amount as portRect, since local coordinates are turned into memory
    // positions and global points through these bounds.
    OffsetRect(&sCurrentPort->pixMap.bounds, dh, dv);
    OffsetRgn(sCurrentPort->visRgn, dh, dv);
}

// Takes off the pixel map's global position and adds its local one. With globalOrigin v 100, h 50
// and bounds starting at top 20, left 10, global v 130, h 75 becomes local v 50, h 35.
// LocalToGlobal takes the same steps backwards and gives v 130, h 75 again.
void GlobalToLocal(Point* pt) {
    if (sCurrentPort == nullptr) return;
    const Rect& b = sCurrentPort->pixMap.bounds;
    const Point o = sCurrentPort->globalOrigin;
    *pt = {SInt16(pt->v - o.v + b.top), SInt16(pt->h - o.h + b.left)};
}

void LocalToGlobal(Point* pt) {
    if (sCurrentPort == nullptr) return;
    const Rect& b = sCurrentPort->pixMap.bounds;
    const Point o = sCurrentPort->globalOrigin;
    *pt = {SInt16(pt->v - b.top + o.v), SInt16(pt->h - b.left + o.h)};
}

void GetPenState(PenState* state) {
    *state = sCurrentPort != nullptr ? sCurrentPort->pen : NormalPen({0, 0});
}

void SetPenState(const PenState* state) {
    if (sCurrentPort != nullptr) sCurrentPort->pen = *state;
}

void PenNormal() {
    if (sCurrentPort != nullptr) sCurrentPort->pen = NormalPen(sCurrentPort->pen.pnLoc);
}

void PenSize(SInt16 width, SInt16 height) {
    // A Point holds v before h, so the height comes first.
    if (sCurrentPort != nullptr) sCurrentPort->pen.pnSize = {height, width};
}

void PenMode(SInt16 mode) {
    if (sCurrentPort != nullptr) sCurrentPort->pen.pnMode = mode;
}

void PenPat(const Pattern* pat) {
    if (sCurrentPort != nullptr) sCurrentPort->pen.pnPat = *pat;
}

void GetPen(Point* pt) {
    *pt = sCurrentPort != nullptr ? sCurrentPort->pen.pnLoc : Point{0, 0};
}

Point* GetPortPenSize(CGrafPtr port, Point* penSize) {
    *penSize = port != nullptr ? port->pen.pnSize : Point{1, 1};
    return penSize;
}

Point* GetPortPenLocation(CGrafPtr port, Point* penLocation) {
    *penLocation = port != nullptr ? port->pen.pnLoc : Point{0, 0};
    return penLocation;
}

void RGBForeColor(const RGBColor* color) {
    if (sCurrentPort != nullptr) sCurrentPort->fore = *color;
}

void RGBBackColor(const RGBColor* color) {
    if (sCurrentPort != nullptr) sCurrentPort->back = *color;
}

void GetForeColor(RGBColor* color) {
    *color = sCurrentPort != nullptr ? sCurrentPort->fore : RGBColor{0, 0, 0};
}

void GetBackColor(RGBColor* color) {
    *color = sCurrentPort != nullptr ? sCurrentPort->back : RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
}

void ForeColor(SInt32 color) {
    RGBColor rgb = Classic(color);
    RGBForeColor(&rgb);
}

void BackColor(SInt32 color) {
    RGBColor rgb = Classic(color);
    RGBBackColor(&rgb);
}

Pattern* GetQDGlobalsBlack(Pattern* pat) {
    *pat = kBlack;
    return pat;
}

Pattern* GetQDGlobalsWhite(Pattern* pat) {
    *pat = kWhite;
    return pat;
}

Pattern* GetQDGlobalsGray(Pattern* pat) {
    *pat = kGray;
    return pat;
}

Pattern* GetQDGlobalsLightGray(Pattern* pat) {
    *pat = kLightGray;
    return pat;
}

Pattern* GetQDGlobalsDarkGray(Pattern* pat) {
    *pat = kDarkGray;
    return pat;
}
