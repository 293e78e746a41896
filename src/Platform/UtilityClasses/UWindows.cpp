/*
 * Searches the screen list and the window list from the front, answering null when nothing
 * matches.
 */
#include "Platform/UtilityClasses/UWindows.h"

#include "Platform/QuickDraw/QDRectangles.h"

#include <cstring>

GDHandle UWindows::FindDominantDevice(const Rect& globalRect) {
    GDHandle dominant = nullptr;
    SInt32 largest = 0;
    for (GDHandle gd = GetDeviceList(); gd != nullptr; gd = GetNextDevice(gd)) {
        Rect common;
        if (!SectRect(&(*gd)->gdRect, &globalRect, &common)) continue;
        const SInt32 area = SInt32(common.right - common.left) * SInt32(common.bottom - common.top);
        // Only a strictly larger area wins, so the first of equal screens stays. The sides are
        // widened before multiplying because 1920 by 1080 is 2073600, beyond 16 bits.
        if (area > largest) {
            dominant = gd;
            largest = area;
        }
    }
    return dominant;
}

WindowRef UWindows::FindNamedWindow(ConstStr255Param name) {
    if (name == nullptr) return nullptr;
    for (WindowRef window = GetWindowList(); window != nullptr; window = GetNextWindow(window)) {
        Str255 title;
        GetWTitle(window, title);
        // Byte 0 is the length; comparing it first keeps memcmp within both strings.
        if (title[0] == name[0] && std::memcmp(title + 1, name + 1, name[0]) == 0) return window;
    }
    return nullptr;
}
