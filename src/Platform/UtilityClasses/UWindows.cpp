#include "Platform/UtilityClasses/UWindows.h"

#include "Platform/QuickDraw/QDRectangles.h"

GDHandle UWindows::FindDominantDevice(const Rect& globalRect) {
    GDHandle dominant = nullptr;
    SInt32 largest = 0;
    for (GDHandle gd = GetDeviceList(); gd != nullptr; gd = GetNextDevice(gd)) {
        Rect common;
        if (!SectRect(&(*gd)->gdRect, &globalRect, &common)) continue;
        const SInt32 area = SInt32(common.right - common.left) * SInt32(common.bottom - common.top);
        if (area > largest) {
            dominant = gd;
            largest = area;
        }
    }
    return dominant;
}
