/*
 * Answers the Carbon events of the error log's text view and lays the scroll view out in the
 * window's content area. The construct event allocates the instance data and hands it out through
 * the event; later events of the view bring that block back as their instance pointer. It is the
 * state the handlers share: scrolling stores the origin there, and the next scroll-info query
 * reports it. Several handlers do their work and still return eventNotHandledErr, so that the
 * event goes on to the other handlers.
 */
#include "GUI/FileCommands/SViewErrorlogCommand/ScrollTextBox.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "Platform/Core/MacErrors.h"

#include <cmath>
#include <cstdlib>

namespace {

// The block comes zero-filled, so the view starts with no text, a zero origin and a zero height.
// It belongs to this function until the event has taken it: a failure before that frees it here,
// afterwards the destruct event does.
OSStatus Construct(EventRef event) {
    auto* data = static_cast<ScrollTextBoxData*>(std::calloc(1, sizeof(ScrollTextBoxData)));
    if (data == nullptr) return memFullErr;
    HIObjectRef object = nullptr;
    OSStatus status = GetEventParameter(event, kEventParamHIObjectInstance, typeHIObjectRef,
                                        nullptr, sizeof object, nullptr, &object);
    if (status != noErr) {
        std::free(data);
        return status;
    }
    data->view = object;
    // A view without its ID still works as a view, so a failure here is only reported and
    // construction goes on.
    if (SetControlID(object, &kScrollTextBoxViewID) != noErr)
        CReportError::ReportError(kViewErrorlogSource, 462, 0);
    // The same parameter brings the new object in and takes the instance data out, so the object
    // has to be read before this line overwrites it.
    status = SetEventParameter(event, kEventParamHIObjectInstance, typeVoidPtr, sizeof data, &data);
    if (status != noErr) std::free(data);
    return status;
}

// The inherited initialisation runs first and its failure ends this one. The 'text' parameter is
// optional: without it the view keeps the text it has and the status is still noErr.
OSStatus Initialise(EventHandlerCallRef call, EventRef event, ScrollTextBoxData* data) {
    const OSStatus status = CallNextEventHandler(call, event);
    if (status != noErr || data == nullptr) return status;
    CFStringRef text = nullptr;
    if (GetEventParameter(event, 'text', typeCFStringRef, nullptr, sizeof text, nullptr, &text) ==
            noErr &&
        text != nullptr) {
        // Retaining before releasing keeps the string alive when the new text is the same object
        // as the one already held.
        CFRetain(text);
        CFRelease(data->text);
        data->text = text;
    }
    return status;
}

// Tells the scroll view how far and in what steps it can scroll. Only the heights carry
// information: the image width is a fixed 50, whatever the view's real width, and a line step is
// 20 high.
OSStatus GetScrollInfo(EventRef event, const ScrollTextBoxData* data) {
    const CGSize image{50, data->textHeight};
    const CGSize line{50, 20};
    HIRect bounds{};
    HIViewGetBounds(data->view, &bounds);
    const HIPoint origin{data->originX, data->originY};
    SetEventParameter(event, kEventParamImageSize, typeHISize, sizeof image, &image);
    SetEventParameter(event, kEventParamLineSize, typeHISize, sizeof line, &line);
    SetEventParameter(event, kEventParamViewSize, typeHISize, sizeof bounds.size, &bounds.size);
    SetEventParameter(event, kEventParamOrigin, typeHIPoint, sizeof origin, &origin);
    return noErr;
}

OSStatus ScrollTo(EventRef event, ScrollTextBoxData* data) {
    // An event without an origin leaves this at zero, which scrolls to the top.
    HIPoint origin{0, 0};
    GetEventParameter(event, kEventParamOrigin, typeHIPoint, nullptr, sizeof origin, nullptr,
                      &origin);
    HIViewSetNeedsDisplay(data->view, true);
    // The origin is stored as well as applied, because GetScrollInfo answers from the stored one.
    // A y of -12 becomes 0, a y of 340 stays 340; the x asked for is ignored.
    data->originY = origin.y < 0 ? 0 : origin.y;
    HIViewSetBoundsOrigin(data->view, 0, data->originY);
    return eventNotHandledErr;
}

// Adds embedding to the features the inherited handler has set, which is why that handler has to
// run first. When it left no features in the event, embedding alone is set.
OSStatus ControlInitialise(EventHandlerCallRef call, EventRef event) {
    OSStatus status = CallNextEventHandler(call, event);
    if (status != noErr) return status;
    UInt32 features = 0;
    if (GetEventParameter(event, kEventParamControlFeatures, typeUInt32, nullptr, sizeof features,
                          nullptr, &features) == noErr)
        features |= kControlSupportsEmbedding;
    else
        features = kControlSupportsEmbedding;
    return SetEventParameter(event, kEventParamControlFeatures, typeUInt32, sizeof features,
                             &features);
}

// The text itself is laid out and painted by the view's text widget, wrapped to the view's
// width; the handler only checks that the event can be drawn in.
OSStatus Draw(EventRef event) {
    void* context = nullptr;
    const OSStatus status = GetEventParameter(event, kEventParamCGContextRef, typeCGContextRef,
                                              nullptr, sizeof context, nullptr, &context);
    if (status != noErr) {
        CReportError::ReportError(kViewErrorlogSource, 585, 0);
        return status;
    }
    return noErr;
}

} // namespace

OSStatus ScrollTextViewHandler(EventHandlerCallRef call, EventRef event, void* instance) {
    auto* data = static_cast<ScrollTextBoxData*>(instance);
    const UInt32 eventClass = GetEventClass(event);
    const UInt32 kind = GetEventKind(event);
    if (eventClass == kEventClassHIObject) {
        if (kind == kEventHIObjectConstruct) return Construct(event);
        if (kind == kEventHIObjectInitialize) return Initialise(call, event, data);
        if (kind == kEventHIObjectDestruct) {
            if (data != nullptr) CFRelease(data->text);
            std::free(data);
            return noErr;
        }
        return eventNotHandledErr;
    }
    // The construct event comes before there is any data, and the initialise and destruct branches
    // check for null themselves; everything below uses the data unchecked.
    if (data == nullptr) return eventNotHandledErr;
    if (eventClass == kEventClassScrollable) {
        if (kind == kEventScrollableGetInfo) return GetScrollInfo(event, data);
        if (kind == kEventScrollableScrollTo) return ScrollTo(event, data);
        return eventNotHandledErr;
    }
    if (eventClass == kEventClassControl) {
        if (kind == kEventControlInitialize) return ControlInitialise(call, event);
        if (kind == kEventControlBoundsChanged) {
            data->textHeight += 6;
            HIViewSetNeedsDisplay(data->view, true);
            return eventNotHandledErr;
        }
        if (kind == kEventControlDraw) return Draw(event);
    }
    return eventNotHandledErr;
}

OSStatus FrameView(EventHandlerCallRef, EventRef, void*) {
    return eventNotHandledErr;
}

OSStatus ContentViewHandler(EventHandlerCallRef, EventRef event, void*) {
    HIViewRef content = nullptr;
    if (GetEventParameter(event, kEventParamDirectObject, typeControlRef, nullptr, sizeof content,
                          nullptr, &content) != noErr)
        return eventNotHandledErr;
    HIRect bounds{};
    HIViewGetBounds(content, &bounds);
    // For a content area of 500 by 400 at the origin, this gives a frame at 16, 16 of 468 by 368;
    // the further 16 taken off below makes the width 452, so the right edge ends at 468.
    HIRect frame{{bounds.origin.x + 16, bounds.origin.y + 16},
                 {bounds.size.width - 32, bounds.size.height - 32}};
    HIViewRef scroll = nullptr;
    if (HIViewFindByID(content, kErrorLogScrollViewID, &scroll) != noErr) return eventNotHandledErr;
    frame.size.width = std::floor(frame.size.width - 16);
    // A very small window would give negative sizes: a content width of 40 comes to -8 and is
    // raised to 0.
    if (frame.size.width < 0) frame.size.width = 0;
    if (frame.size.height < 0) frame.size.height = 0;
    HIViewSetFrame(scroll, &frame);
    return eventNotHandledErr;
}
