#pragma once
// The scrolling text view of the error log viewer: a view class of its own whose instance data
// keeps the text, the scroll origin and the height of its scrollable image, with the handlers
// of the view, of the scroll view around it and of the window's content view.

#include "Platform/HIView/HIView.h"

// The instance data of a text view, zero-filled when the view is constructed and freed when it
// is destructed.
struct ScrollTextBoxData {
    HIViewRef view;
    // Retained by the view.
    CFStringRef text;
    // x stays 0.
    float originX;
    float originY;
    // The height of the scrollable image and of the box the text is laid out in; grows by 6 at
    // every change of the view's bounds.
    float textHeight;
};

inline constexpr HIViewID kScrollTextBoxViewID = {'BMrk', 'HSTB'};
// The scroll view, found by the content view's handler.
inline constexpr HIViewID kErrorLogScrollViewID = {'xyzt', 1};
inline constexpr char kScrollTextBoxClassID[] = "com.halvane.HIScrollTextBox";
// The source path every report of the viewer names.
inline constexpr char kViewErrorlogSource[] = "GUI/File Commands/SViewErrorlogCommand";

// The view class's handler; data is the view's instance data.
OSStatus ScrollTextViewHandler(EventHandlerCallRef call, EventRef event, void* data);
// The scroll view's draw handler: its frame is drawn by the scroll view itself; not handled.
OSStatus FrameView(EventHandlerCallRef call, EventRef event, void* data);
// The content view's bounds-changed handler: the scroll view keeps 16 points from the top, left
// and bottom edges and 32 from the right one. Not handled.
OSStatus ContentViewHandler(EventHandlerCallRef call, EventRef event, void* data);

// The eight events the view class takes.
inline constexpr EventTypeSpec kScrollTextBoxEvents[] = {
    {kEventClassHIObject, kEventHIObjectConstruct},
    {kEventClassHIObject, kEventHIObjectInitialize},
    {kEventClassHIObject, kEventHIObjectDestruct},
    {kEventClassScrollable, kEventScrollableGetInfo},
    {kEventClassScrollable, kEventScrollableScrollTo},
    {kEventClassControl, kEventControlInitialize},
    {kEventClassControl, kEventControlBoundsChanged},
    {kEventClassControl, kEventControlDraw},
};
