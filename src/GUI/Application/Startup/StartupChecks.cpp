/*
 * Decides whether the program may run on this machine. MeetsPlatformSpec tests the display first,
 * where a failure stops the program, then printing, where it only warns. DeviceMeets judges a
 * single screen and CheckDisplay picks the first that passes.
 */
#include "GUI/Application/Startup/StartupChecks.h"

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Printing/PMPrinters.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/Resources/MacResources.h"

#include <cstdio>
#include <string>

namespace {

constexpr short kPlatformTexts = 1011;
constexpr short kCautionAlert = 1011;
constexpr short kStopAlert = 1012;
constexpr short kDisplayState = 4;
constexpr short kPrinterState = 5;

// Names the requirement on standard error (the alert may not be seen) and shows its alert.
void ShowRequirement(short state, bool stop) {
    Str255 text = {0};
    if (state != 0) GetIndString(text, kPlatformTexts, state);
    ParamText(text, nullptr, nullptr, nullptr);
    // The text is a Pascal string with no terminating NUL, so its length byte sets the precision.
    std::fprintf(stderr, "Brindlemark: %.*s\n", int(text[0]), reinterpret_cast<char*>(text + 1));
    if (stop) {
        StopAlert(kStopAlert, nullptr);
    } else {
        CautionAlert(kCautionAlert, nullptr);
    }
}

} // namespace

// Only the sizes are compared, not the positions. Against 640 by 440 a screen of 1024 by 768
// passes, while 800 by 400 fails on its height.
bool DeviceMeets(GDHandle device, short depth, Rect& area) {
    if (device == nullptr || *device == nullptr) return false;
    const Rect& r = (*device)->gdRect;
    if (r.right - r.left < area.right - area.left) return false;
    if (r.bottom - r.top < area.bottom - area.top) return false;
    PixMapHandle pixMap = (*device)->gdPMap;
    return pixMap != nullptr && *pixMap != nullptr && GetPixDepth(pixMap) >= depth;
}

short CheckDisplay(short& state, GDHandle& device) {
    state = 0;
    // A Rect lists top, left, bottom, right, so this is 640 wide and 440 high.
    Rect area = {0, 0, 440, 640};
    constexpr short kDepth = 8;
    GDHandle main = GetMainDevice();
    if (DeviceMeets(main, kDepth, area)) {
        device = main;
        return 0;
    }
    for (GDHandle gd = GetDeviceList(); gd != nullptr; gd = GetNextDevice(gd)) {
        if (gd == main) continue;
        if (DeviceMeets(gd, kDepth, area)) {
            device = gd;
            return 0;
        }
    }
    // device is left untouched here, so it is meaningful only after a result of 0.
    return -1;
}

bool ValidPrinter() {
    // A user without printers can still print to a PDF file.
    return PMPrinters::CanPrintToFile() || PMPrinters::HasDestination();
}

bool MeetsPlatformSpec() {
    short state = 0;
    GDHandle device = nullptr;
    if (CheckDisplay(state, device) != 0) {
        ShowRequirement(kDisplayState, true);
        return false;
    }
    // The result is true either way, as the program is useful without a printer.
    if (!ValidPrinter()) ShowRequirement(kPrinterState, false);
    return true;
}
