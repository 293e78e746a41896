/*
 * Forwards the devices' drawing and clipping calls to QuickDraw and, for clips, repeats the effect
 * on the current Quartz context so that both stay limited alike.
 */
#include "Drawlib/d_shims.h"

#include "Drawlib/d_device.h"
#include "Drawlib/d_quartz.h"
#include "Platform/Quartz/QDCGContext.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRegionRecording.h"

namespace {

void ClipContextToRegion(RgnHandle rgn) {
    if (theContext == nullptr) return;
    // The port is consulted only when a context is current.
    Rect bounds;
    GetPortBounds(thePort, &bounds);
    ClipCGContextToRegion(theContext, &bounds, rgn);
}

} // namespace

void ASM_PaintRgn(RgnHandle rgn) {
    PaintRgn(rgn);
}

void ASM_OpenRgn() {
    OpenRgn();
}

void ASM_CloseRgn(RgnHandle rgn) {
    CloseRgn(rgn);
}

void ASM_SetClip(RgnHandle rgn) {
    SetClip(rgn);
    ClipContextToRegion(rgn);
}

void ASM_GetClip(RgnHandle rgn) {
    GetClip(rgn);
    ClipContextToRegion(rgn);
}

void ASM_ClipRect(const Rect* r) {
    // A null rectangle leaves the clip of both port and context as it was.
    if (r == nullptr) return;
    ClipRect(r);
    if (theContext != nullptr) CGContextClipToRect(theContext, Rect2CGRect(*r));
}

void ASM_MoveTo(SInt16 h, SInt16 v) {
    MoveTo(h, v);
}

void ASM_LineTo(SInt16 h, SInt16 v) {
    LineTo(h, v);
}
