/*
 * Answers and sets window rectangles in global coordinates. Content bounds come straight from the
 * record, while structure and title bar are worked out by WindowRecord. Setting always comes down
 * to a content rectangle, which MoveWindow and SizeWindow then apply.
 */
#include "Platform/Windows/WindowBounds.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Windows/WindowRecord.h"

OSStatus GetWindowBounds(WindowRef window, WindowRegionCode region, Rect* globalBounds) {
    if (!WindowRecord::IsLive(window) || globalBounds == nullptr) return paramErr;
    switch (region) {
    case kWindowContentRgn:
        *globalBounds = window->content;
        return noErr;
    case kWindowStructureRgn:
        *globalBounds = WindowRecord::Structure(window);
        return noErr;
    case kWindowTitleBarRgn:
        *globalBounds = WindowRecord::TitleBar(window);
        return noErr;
    default:
        return paramErr;
    }
}

OSStatus SetWindowBounds(WindowRef window, WindowRegionCode region, const Rect* globalBounds) {
    if (!WindowRecord::IsLive(window) || globalBounds == nullptr ||
        (region != kWindowContentRgn && region != kWindowStructureRgn))
        return paramErr;
    Rect content = *globalBounds;
    // The present frame's thickness is taken off each side. With structure 100-300 and content
    // 105-295 across, asking for a structure of 0-400 gives a content of 5-395.
    if (region == kWindowStructureRgn) {
        const Rect s = WindowRecord::Structure(window);
        const Rect& c = window->content;
        content.left = SInt16(content.left + (c.left - s.left));
        content.top = SInt16(content.top + (c.top - s.top));
        content.right = SInt16(content.right - (s.right - c.right));
        content.bottom = SInt16(content.bottom - (s.bottom - c.bottom));
    }
    // Tested before anything moves, so a refused rectangle leaves the window as it was.
    if (content.right <= content.left || content.bottom <= content.top) return paramErr;
    // A layer takes its bounds from its window, so the request succeeds without effect.
    if (window->layerOf != nullptr) return noErr;
    MoveWindow(window, content.left, content.top, false);
    SizeWindow(window, SInt16(content.right - content.left), SInt16(content.bottom - content.top),
               true);
    return noErr;
}

SInt16 GetMBarHeight() {
    return 0;
}

OSStatus GetAvailableWindowPositioningBounds(GDHandle device, Rect* availableRect) {
    if (availableRect == nullptr) return paramErr;
    if (device == nullptr) device = GetMainDevice();
    bool listed = false;
    // The handle is looked up in the list before it is dereferenced, so an unknown or null device
    // is refused unread.
    for (GDHandle gd = GetDeviceList(); gd != nullptr && !listed; gd = GetNextDevice(gd))
        listed = gd == device;
    if (!listed) return paramErr;
    *availableRect = (*device)->gdRect;
    // The whole screen is already the answer; with a display open, WorkArea can replace it by the
    // monitor's work area.
    if (WindowGtkSide::OnDisplay()) WindowGtkSide::WorkArea((*device)->gdRect, availableRect);
    return noErr;
}
