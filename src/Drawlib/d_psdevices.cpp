#include "Drawlib/d_psdevices.h"

#include "Drawlib/d_devices.h"
#include "Drawlib/d_eps.h"
#include "Drawlib/d_psdraw.h"
#include "Drawlib/d_psoutput.h"
#include "Drawlib/d_pspath.h"
#include "Drawlib/d_psprolog.h"
#include "Drawlib/d_pstext.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPicComments.h"

#include <initializer_list>

namespace {

// Far outside every page: the printer's current point is moved there first, so that the marker
// that follows is a move of its own.
constexpr SInt16 kFarAway = -32000;

// Invisible lines of no length at the points, drawn with a pen of 0 by 0.
void MarkPoints(std::initializer_list<Point> points) {
    PenSize(0, 0);
    for (Point p : points) {
        MoveTo(p.h, p.v);
        Line(0, 0);
    }
    PenSize(1, 1);
}

void BeginPostScript() {
    PicComment(kPostScriptBeginComment, 0, nullptr);
}

void EndPostScript() {
    PicComment(kPostScriptEndComment, 0, nullptr);
}

void SendLines(std::initializer_list<const char*> lines) {
    for (const char* line : lines)
        SendFormattedPostScript("%s\r", line);
}

// Starts the output of a device that writes into the port; false without a buffer.
bool StartPortOutput(const PostScriptFlags& flags) {
    PS_StartOutput(flags);
    sendEPS = nullptr;
    return OpenPostScriptBuffer();
}

// The frame's width or height as the clipboard's PostScript divides by it: an empty frame draws
// nothing, and must not fail the printer's job with a division by zero.
int Divisor(int extent) {
    return extent != 0 ? extent : 1;
}

} // namespace

void InitPostScriptOnly(void* block) {
    const PostScriptFlags& flags = PS_FlagsOf(block);
    if (!StartPortOutput(flags)) return;
    const Rect& f = flags.frame;
    MarkPoints({{kFarAway, kFarAway}, {f.top, f.left}});
    BeginPostScript();
    SendPSDefines();
    SendPSBeginDraw();
}

void FinisPostScriptOnly() {
    SendPSFinis();
    SendPSBuffer();
    EndPostScript();
    ClosePostScriptBuffer();
}

void InitPostScriptClipboard(void* block) {
    const PostScriptFlags& flags = PS_FlagsOf(block);
    if (!StartPortOutput(flags)) return;
    const Rect& f = flags.frame;
    const int height = Divisor(int(f.bottom) - f.top), width = Divisor(int(f.right) - f.left);

    // The printer's position of the frame's top-left corner.
    MarkPoints({{kFarAway, kFarAway}, {f.top, f.left}});
    BeginPostScript();
    SendLines({"20 dict begin", "/SAVEpsb /psb load def", "/SAVEpse /pse load def", "/psb {} store",
               "/pse {} store", "/SwapNumber {exch def} def",
               "currentpoint /y1 SwapNumber /x1 SwapNumber"});
    SendPSBuffer();
    EndPostScript();

    // The bottom-right corner gives the scale from the frame to the printer.
    MarkPoints({{f.bottom, f.right}});
    BeginPostScript();
    SendFormattedPostScript("currentpoint y1 sub %d.0 div /yScale SwapNumber x1 sub %d.0 div "
                            "/xScale SwapNumber\r",
                            height, width);
    SendPSBuffer();
    EndPostScript();

    // The drawing starts at the top-left corner; its text stays in the buffer until the device
    // finishes or the buffer fills.
    MarkPoints({{f.top, f.left}});
    BeginPostScript();
    SendLines({"/VSAVE save def", "xScale yScale scale"});
    SendFormattedPostScript("72.0 %d.0 div dup scale\r", PS_ResolutionOf(flags));
    SendEPSHeader(f.left, f.top, f.right, f.bottom);
    SendPSDefines();
    SendPSBeginDraw();
}

void FinisPostScriptClipboard() {
    SendPSFinis();
    SendLines({"VSAVE restore", "/psb /SAVEpsb load store /pse /SAVEpse load store", "end"});
    SendPSBuffer();
    EndPostScript();
    ClosePostScriptBuffer();
}

void RegisterPostScriptDevices() {
    const DeviceOperations drawing = {nullptr,
                                      nullptr,
                                      nullptr,
                                      PS_DrawColoring,
                                      PS_FillPolylist,
                                      PS_BrushPolylist,
                                      PS_DrawLine,
                                      PS_DrawLine,
                                      PS_DrawPathQuery,
                                      PS_DrawPathStart,
                                      PS_DrawPathMoveto,
                                      PS_DrawPathLineto,
                                      PS_DrawPathCurveto,
                                      PS_DrawPathClose,
                                      PS_DrawPathStop,
                                      nullptr,
                                      nullptr,
                                      nullptr};
    DeviceOperations clipboard = drawing;
    clipboard.init = InitPostScriptClipboard;
    clipboard.finish = FinisPostScriptClipboard;
    clipboard.brushLine = PS_BrushLine;
    RegisterDrawDevice(kPostScriptClipboardDevice, clipboard);
    DeviceOperations eps = drawing;
    eps.init = InitEPS;
    eps.finish = FinisEPS;
    RegisterDrawDevice(kEPSDevice, eps);
    DeviceOperations postScriptOnly = drawing;
    postScriptOnly.init = InitPostScriptOnly;
    postScriptOnly.finish = FinisPostScriptOnly;
    RegisterDrawDevice(kPostScriptOnlyDevice, postScriptOnly);
}
