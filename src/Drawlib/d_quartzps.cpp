/*
 * Builds two drawing devices by calling an existing pixel device and an existing PostScript device
 * for the same shape. Each wrapper passes its arguments unchanged to both, so the two images share
 * one set of coordinates. RegisterQuartzPostScriptDevices puts the wrappers into the device table,
 * and drawing reaches them through it. No state is kept here; it stays with the paired devices.
 */
#include "Drawlib/d_quartzps.h"

#include "Drawlib/d_devices.h"
#include "Drawlib/d_offscreen.h"
#include "Drawlib/d_pencolor.h"
#include "Drawlib/d_pinprinter.h"
#include "Drawlib/d_psdevices.h"
#include "Drawlib/d_psdraw.h"
#include "Drawlib/d_psinterrupt.h"
#include "Drawlib/d_psoutput.h"
#include "Drawlib/d_pspath.h"
#include "Drawlib/d_screen.h"

namespace {

// The PostScript half of a shape, only once the pixel half has drawn it.
template <typename Pixels, typename PostScript>
SInt16 BothHalves(Pixels pixels, PostScript postScript) {
    // The PostScript half's result is returned as it is, so a failure there is reported although
    // the pixels are already drawn.
    const SInt16 result = pixels();
    return result != kDrawDone ? result : postScript();
}

} // namespace

void QPS_InitPostQuick(void* block) {
    InitPostScriptClipboard(block);
    // The block is PostScriptFlags: only its monochrome word means the same to the screen.
    ScreenDeviceFlags screen = {PS_FlagsOf(block).monochrome, 0, 0, 0};
    Q_InitDrawScreen(&screen);
}

void QPS_FinisPostQuick() {
    // Only the PostScript half is closed; no finish routine is called for the screen half.
    FinisPostScriptClipboard();
}

void QPS_DrawColoring(UInt32 color) {
    StdDrawColoring(color);
    PS_DrawColoring(color);
}

SInt16 QPS_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts) {
    return BothHalves([&] { return Q_FillPolylist(xs, ys, counts); },
                      [&] { return PS_FillPolylist(xs, ys, counts); });
}

SInt16 QPS_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                         const UInt16* counts) {
    return BothHalves([&] { return Q_BrushPolylist(width, height, xs, ys, counts); },
                      [&] { return PS_BrushPolylist(width, height, xs, ys, counts); });
}

SInt16 QPS_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    // Unlike the polylists, a line ignores both results: the PostScript line is sent even when the
    // pixel line fails, and the caller is told it is done.
    Q_DrawLine(x0, y0, x1, y1);
    PS_DrawLine(x0, y0, x1, y1);
    return kDrawDone;
}

void InitPostQuickPrinter(void* block) {
    // A null block leaves all the flags zero. Both init routines receive pointers into this local
    // copy, which ends with the function, so they must not keep them.
    PostQuickPrinterFlags flags = {};
    if (block != nullptr) flags = *static_cast<const PostQuickPrinterFlags*>(block);
    InitPostScriptOnly(&flags.postScript);
    OSQ_InitOffScreen(&flags.screen);
}

SInt16 OSQPS_FillPolylist(const SInt16* xs, const SInt16* ys, const UInt16* counts) {
    return BothHalves([&] { return OSQ_FillPolylist(xs, ys, counts); },
                      [&] { return PS_FillPolylist(xs, ys, counts); });
}

SInt16 OSQPS_BrushPolylist(UInt16 width, UInt16 height, const SInt16* xs, const SInt16* ys,
                           const UInt16* counts) {
    return BothHalves([&] { return OSQ_BrushPolylist(width, height, xs, ys, counts); },
                      [&] { return PS_BrushPolylist(width, height, xs, ys, counts); });
}

SInt16 OSQPS_DrawLine(SInt16 x0, SInt16 y0, SInt16 x1, SInt16 y1) {
    OSQ_DrawLine(x0, y0, x1, y1);
    PS_DrawLine(x0, y0, x1, y1);
    return kDrawDone;
}

void RegisterQuartzPostScriptDevices() {
    // The entries are matched by position, so a null has to stay wherever a device has no routine.
    // The line routine fills two neighbouring slots.
    RegisterDrawDevice(kQuartzPostScriptDevice,
                       {nullptr, QPS_InitPostQuick, QPS_FinisPostQuick, QPS_DrawColoring,
                        QPS_FillPolylist, QPS_BrushPolylist, QPS_DrawLine, QPS_DrawLine,
                        PS_DrawPathQuery, PS_DrawPathStart, PS_DrawPathMoveto, PS_DrawPathLineto,
                        PS_DrawPathCurveto, PS_DrawPathClose, PS_DrawPathStop, nullptr, nullptr,
                        nullptr});
    // QPS_DrawColoring serves this device too, because it calls nothing that belongs to the screen
    // device. Unlike device 4, this one leaves the path query slot null and fills the last three.
    RegisterDrawDevice(kQuartzPostScriptPrinterDevice,
                       {nullptr, InitPostQuickPrinter, FinisPostScriptOnly, QPS_DrawColoring,
                        OSQPS_FillPolylist, OSQPS_BrushPolylist, OSQPS_DrawLine, OSQPS_DrawLine,
                        nullptr, PS_DrawPathStart, PS_DrawPathMoveto, PS_DrawPathLineto,
                        PS_DrawPathCurveto, PS_DrawPathClose, PS_DrawPathStop, PS_PathFlexImage,
                        PS_PathFlexImage, P_DrawError});
}
