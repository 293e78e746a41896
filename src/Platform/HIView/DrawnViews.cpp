// Views that draw themselves, shown by drawing areas: the area's drawing, presses, focus and keys
// become the view's draw, hit-test and Unicode key events.

#include "Platform/HIView/DrawnViews.h"

#include "Platform/HIView/DrawnViewWidgets.h"
#include "Platform/HIView/EventTargetRecord.h"
#include "Platform/HIView/HIViewControls.h"
#include "Platform/Quartz/CGContextCairo.h"

#include <algorithm>
#include <vector>

namespace {

// The caller owns the one reference and must release it. The parameter holds the view's pointer,
// not the view, so the event does not keep the view alive.
EventRef ViewEvent(HIViewRef view, UInt32 eventClass, UInt32 kind) {
    EventRef event = nullptr;
    CreateEvent(nullptr, eventClass, kind, GetCurrentEventTime(), kEventAttributeNone, &event);
    SetEventParameter(event, kEventParamDirectObject, typeControlRef, sizeof view, &view);
    return event;
}

// The view's handlers draw into a picture of the area's size, which is then painted.
gboolean AreaDrawn(GtkWidget* widget, cairo_t* cr, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    const int width = gtk_widget_get_allocated_width(widget);
    const int height = gtk_widget_get_allocated_height(widget);
    if (width <= 0 || height <= 0) return TRUE;
    CairoSurface picture(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (CGContextRef context = CGContextCreateForCairoSurface(picture.get(), CGFloat(height))) {
        // Quartz's y axis points up, so these steps flip it and shift by the view's origin: a view
        // point y lands at height - (y - origin.y). With height 100 and origin.y 30, y 30 lands at
        // 100, the top edge, and y 50 at 80.
        CGContextTranslateCTM(context, 0, CGFloat(height));
        CGContextScaleCTM(context, 1, -1);
        CGContextTranslateCTM(context, -view->origin.x, -view->origin.y);
        EventRef event = ViewEvent(view, kEventClassControl, kEventControlDraw);
        SetEventParameter(event, kEventParamCGContextRef, typeCGContextRef, sizeof context,
                          &context);
        // The answer is not needed: the picture is painted either way, and stays transparent where
        // nothing drew.
        EventTargetRecord::Dispatch(view, event, 0);
        ReleaseEvent(event);
        // Drawing must have reached the picture before it becomes the source below, so the context
        // is flushed and released first, then the surface flushed.
        CGContextFlush(context);
        CGContextRelease(context);
    }
    cairo_surface_flush(picture.get());
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    cairo_paint(cr);
    return TRUE;
}

gboolean AreaPressed(GtkWidget* widget, GdkEventButton* press, gpointer data) {
    // GTK reports a double click as an extra event besides the two presses; taking
    // GDK_BUTTON_PRESS alone keeps one click from hitting twice.
    if (press->button != 1 || press->type != GDK_BUTTON_PRESS) return FALSE;
    auto* view = static_cast<HIViewRef>(data);
    if (!view->enabled) return TRUE;
    // The area has its window's focus from now on, whether the window is active or not.
    gtk_widget_grab_focus(widget);
    // Set here too, not just in AreaFocused, so the hit-test handler already finds the focus part
    // at 1.
    view->focusPart = 1;
    // Undoes the origin shift of AreaDrawn: with the origin at (0, 30), a press at (5, 8) in the
    // area is (5, 38) in the view.
    const HIPoint where{CGFloat(press->x) + view->origin.x, CGFloat(press->y) + view->origin.y};
    EventRef test = ViewEvent(view, kEventClassControl, kEventControlHitTest);
    SetEventParameter(test, kEventParamMouseLocation, typeHIPoint, sizeof where, &where);
    ControlPartCode part = kControlNoPart;
    // The handler answers by adding the part to the same event. Without an answer, or without that
    // parameter, part stays kControlNoPart and no hit follows.
    if (EventTargetRecord::Dispatch(view, test, 0) == noErr)
        GetEventParameter(test, kEventParamControlPart, typeControlPartCode, nullptr, sizeof part,
                          nullptr, &part);
    ReleaseEvent(test);
    // The hit-test handler may have done away with the view, so it is looked up again before the
    // hit is sent.
    if (part > 0 && EventTargetRecord::IsLiveView(view))
        EventTargetRecord::SendControlEvent(view, kEventClassControl, kEventControlHit, part);
    return TRUE;
}

gboolean AreaKeyPressed(GtkWidget*, GdkEventKey* key, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    // Keys without a character, such as the arrows, give 0 and are left to GTK.
    gunichar character = gdk_keyval_to_unicode(key->keyval);
    if (character == 0 || !view->enabled) return FALSE;
    glong count = 0;
    gunichar2* units = g_ucs4_to_utf16(&character, 1, nullptr, &count, nullptr);
    if (units == nullptr) return FALSE;
    EventRef event = ViewEvent(view, kEventClassTextInput, kEventTextInputUnicodeForKeyEvent);
    // count is in UTF-16 units, the parameter's size in bytes: "a" is one unit and 2 bytes,
    // U+1F600 a surrogate pair and 4 bytes. SetEventParameter copies them, so units can be freed
    // right after.
    SetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText,
                      UInt32(count * sizeof(gunichar2)), units);
    g_free(units);
    const OSStatus status = EventTargetRecord::Dispatch(view, event, 0);
    ReleaseEvent(event);
    return status == noErr;
}

gboolean AreaFocused(GtkWidget*, GdkEventFocus* focus, gpointer data) {
    // Serves focus-in and focus-out alike; answering FALSE lets GTK's own focus handling run too.
    static_cast<HIViewRef>(data)->focusPart = focus->in ? 1 : kControlFocusNoPart;
    return FALSE;
}

// The widget's sensitivity follows the view's enabling; the view hears of each change.
void AreaStateChanged(GtkWidget* widget, GtkStateFlags before, gpointer data) {
    // The signal also comes for hover, focus and other flags, so the insensitive bit before and
    // after is compared and the rest ignored.
    const bool was = (before & GTK_STATE_FLAG_INSENSITIVE) == 0;
    const bool is = (gtk_widget_get_state_flags(widget) & GTK_STATE_FLAG_INSENSITIVE) == 0;
    if (was != is)
        EventTargetRecord::SendControlEvent(static_cast<HIViewRef>(data), kEventClassControl,
                                            kEventControlEnabledStateChanged);
}

void AreaAllocated(GtkWidget*, GdkRectangle* allocation, gpointer data) {
    auto* view = static_cast<HIViewRef>(data);
    // An allocation that merely moves the area, or repeats its size, sends nothing. The frame's
    // origin is not touched here.
    if (view->frame.size.width == CGFloat(allocation->width) &&
        view->frame.size.height == CGFloat(allocation->height))
        return;
    // Stored before the event goes out, so that handlers read the new size from the view.
    view->frame.size = CGSizeMake(CGFloat(allocation->width), CGFloat(allocation->height));
    EventTargetRecord::SendControlEvent(view, kEventClassControl, kEventControlBoundsChanged);
}

} // namespace

bool HIViewClassDrawsItself(HIViewRef view) {
    if (view == nullptr || view->viewClass == nullptr) return false;
    // Only the types registered with the class count; handlers installed later on a single view do
    // not change the answer.
    const std::vector<EventTypeSpec>& types = view->viewClass->handler.types;
    return std::any_of(types.begin(), types.end(), [](const EventTypeSpec& t) {
        return t.eventClass == kEventClassControl && t.eventKind == kEventControlHitTest;
    });
}

void DrawnViewMakeWidget(HIViewRef view) {
    GtkWidget* area = gtk_drawing_area_new();
    // Sinking the floating reference gives the view one of its own, so the widget's memory stays
    // valid even when its container lets go of it.
    view->widget = GTK_WIDGET(g_object_ref_sink(area));
    // A drawing area takes neither focus nor these input events by default; without both calls the
    // press, key and focus handlers below would not be reached.
    gtk_widget_set_can_focus(area, TRUE);
    gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK | GDK_KEY_PRESS_MASK | GDK_FOCUS_CHANGE_MASK);
    // Each handler gets the view as a plain pointer, so the view must live as long as the area can
    // send these signals.
    g_signal_connect(area, "draw", G_CALLBACK(AreaDrawn), view);
    g_signal_connect(area, "button-press-event", G_CALLBACK(AreaPressed), view);
    g_signal_connect(area, "key-press-event", G_CALLBACK(AreaKeyPressed), view);
    g_signal_connect(area, "focus-in-event", G_CALLBACK(AreaFocused), view);
    g_signal_connect(area, "focus-out-event", G_CALLBACK(AreaFocused), view);
    g_signal_connect(area, "size-allocate", G_CALLBACK(AreaAllocated), view);
    g_signal_connect(area, "state-flags-changed", G_CALLBACK(AreaStateChanged), view);
}
