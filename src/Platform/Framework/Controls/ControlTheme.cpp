/*
 * Draws the parts of controls with the desktop's GTK theme, or as plain QuickDraw shapes when GDK
 * has no default display. On the themed path PortContext opens a Cairo context on the current
 * port's pixels, StyleFor builds a style context for the part's CSS nodes, GTK renders with it,
 * and the surface is flushed at the end. The plain path covers single parts; scroll bars have
 * none, so DrawScrollBar answers false and draws nothing.
 */
#include "Platform/Framework/Controls/ControlTheme.h"

#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPortCairo.h"
#include "Platform/QuickDraw/QDPortRecord.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <memory>

namespace {

using ControlTheme::Part;
using ControlTheme::State;

// Gives up the reference that gtk_style_context_new handed over, so each style context lasts as
// long as its unique_ptr.
struct StyleDeleter {
    void operator()(GtkStyleContext* context) const { g_object_unref(context); }
};
using StyleContext = std::unique_ptr<GtkStyleContext, StyleDeleter>;

// A context for the CSS node path, each step an object name with optional classes after dots
// ("button.default"), as the theme's widgets would have it.
StyleContext StyleFor(std::initializer_list<const char*> nodes, GType type) {
    GtkWidgetPath* path = gtk_widget_path_new();
    for (const char* node : nodes) {
        // Every step carries the same widget type; the theme's rules are matched by the object
        // name and classes set next. Index -1 means the step just appended.
        gtk_widget_path_append_type(path, type);
        // "button.text-button" splits into the name "button" and the class "text-button". The
        // array ends with a null pointer, which stops the class loop.
        gchar** parts = g_strsplit(node, ".", -1);
        gtk_widget_path_iter_set_object_name(path, -1, parts[0]);
        for (gchar** cls = parts + 1; *cls != nullptr; ++cls)
            gtk_widget_path_iter_add_class(path, -1, *cls);
        g_strfreev(parts);
    }
    StyleContext context(gtk_style_context_new());
    gtk_style_context_set_path(context.get(), path);
    gtk_widget_path_unref(path);
    return context;
}

// Translates a part's state into GTK's flags, which can combine. Value 1 is on and value 2 is
// mixed; other values set neither flag.
GtkStateFlags Flags(const State& state) {
    int flags = GTK_STATE_FLAG_NORMAL;
    if (!state.enabled) flags |= GTK_STATE_FLAG_INSENSITIVE;
    if (!state.active) flags |= GTK_STATE_FLAG_BACKDROP;
    if (state.pressed) flags |= GTK_STATE_FLAG_ACTIVE;
    if (state.focused) flags |= GTK_STATE_FLAG_FOCUSED;
    if (state.value == 1) flags |= GTK_STATE_FLAG_CHECKED;
    if (state.value == 2) flags |= GTK_STATE_FLAG_INCONSISTENT;
    return GtkStateFlags(flags);
}

// A Cairo context over the current port's pixels in its local coordinates, clipped to its
// clip and visible regions; empty when the port has no surface.
CairoContext PortContext() {
    CGrafPtr port = QDPortRecord::Current();
    if (port == nullptr) return {};
    cairo_surface_t* surface = QDPixMapSurface(port->pixMapMaster);
    if (surface == nullptr) return {};
    CairoContext cr(cairo_create(surface));
    const Rect& bounds = port->pixMapMaster->bounds;
    // Moves the origin so that local coordinates land on the right pixels: with bounds starting at
    // left -10, local x -10 falls on pixel column 0.
    cairo_translate(cr.get(), -bounds.left, -bounds.top);
    for (RgnHandle rgn : {port->clipRgn, port->visRgn}) {
        if (rgn == nullptr) continue;
        for (const Rect& r : QDRegionRects(rgn))
            cairo_rectangle(cr.get(), r.left, r.top, r.right - r.left, r.bottom - r.top);
        // Each cairo_clip intersects with the clip before it and clears the path, so two passes
        // leave what both regions share. A region without rectangles leaves nothing to draw in.
        cairo_clip(cr.get());
    }
    return cr;
}

void DrawThemed(cairo_t* cr, Part part, const Rect& rect, const State& state) {
    const double x = rect.left, y = rect.top;
    const double w = rect.right - rect.left, h = rect.bottom - rect.top;
    const GtkStateFlags flags = Flags(state);
    // The common case: background first, then the frame over it, both over the full rectangle.
    // Parts that need an indicator or an arrow add it on top.
    auto box = [&](StyleContext context) {
        gtk_style_context_set_state(context.get(), flags);
        gtk_render_background(context.get(), cr, x, y, w, h);
        gtk_render_frame(context.get(), cr, x, y, w, h);
    };
    switch (part) {
    case Part::PushButton:
        box(StyleFor({"button.text-button"}, GTK_TYPE_BUTTON));
        break;
    case Part::DefaultButton:
        box(StyleFor({"button.text-button.default.suggested-action"}, GTK_TYPE_BUTTON));
        break;
    case Part::BevelButton:
        box(StyleFor({"button"}, GTK_TYPE_BUTTON));
        break;
    case Part::CheckBox: {
        StyleContext context = StyleFor({"checkbutton", "check"}, GTK_TYPE_CHECK_BUTTON);
        gtk_style_context_set_state(context.get(), flags);
        gtk_render_background(context.get(), cr, x, y, w, h);
        gtk_render_frame(context.get(), cr, x, y, w, h);
        // Whether a tick, a dash or nothing appears comes from the checked and inconsistent flags
        // set above.
        gtk_render_check(context.get(), cr, x, y, w, h);
        break;
    }
    case Part::RadioButton: {
        StyleContext context = StyleFor({"radiobutton", "radio"}, GTK_TYPE_RADIO_BUTTON);
        gtk_style_context_set_state(context.get(), flags);
        gtk_render_background(context.get(), cr, x, y, w, h);
        gtk_render_frame(context.get(), cr, x, y, w, h);
        gtk_render_option(context.get(), cr, x, y, w, h);
        break;
    }
    case Part::PopupButton: {
        box(StyleFor({"combobox", "box.linked", "button.combo"}, GTK_TYPE_COMBO_BOX));
        StyleContext arrow =
            StyleFor({"combobox", "box.linked", "button.combo", "arrow"}, GTK_TYPE_COMBO_BOX);
        gtk_style_context_set_state(arrow.get(), flags);
        // The arrow keeps 6 units from the right edge and is centred in the height: a button 100
        // by 20 gets side 16 at x 78, y 2.
        const double side = std::min(16.0, h - 4);
        gtk_render_arrow(arrow.get(), cr, G_PI, x + w - side - 6, y + (h - side) / 2, side);
        break;
    }
    case Part::MenuArrow: {
        StyleContext arrow = StyleFor({"button", "arrow"}, GTK_TYPE_BUTTON);
        gtk_style_context_set_state(arrow.get(), flags);
        const double side = std::min(w, h);
        // GTK measures arrow angles clockwise from pointing up, so G_PI points down.
        gtk_render_arrow(arrow.get(), cr, G_PI, x + (w - side) / 2, y + (h - side) / 2, side);
        break;
    }
    case Part::DisclosureTriangle: {
        StyleContext expander = StyleFor({"treeview.view.expander"}, GTK_TYPE_TREE_VIEW);
        gtk_style_context_set_state(expander.get(), flags);
        const double side = std::min(w, h);
        // The expander turns by the checked flag, so a state value of 1 shows it open.
        gtk_render_expander(expander.get(), cr, x + (w - side) / 2, y + (h - side) / 2, side, side);
        break;
    }
    case Part::EditField:
        box(StyleFor({"entry"}, GTK_TYPE_ENTRY));
        break;
    case Part::GroupBox:
    case Part::ListFrame: {
        // Renders the frame without a background, so what is already inside the rectangle stays
        // visible.
        StyleContext context = StyleFor({"frame", "border"}, GTK_TYPE_FRAME);
        gtk_style_context_set_state(context.get(), flags);
        gtk_render_frame(context.get(), cr, x, y, w, h);
        break;
    }
    case Part::Placard:
        box(StyleFor({"frame", "border"}, GTK_TYPE_FRAME));
        break;
    case Part::Tab:
        box(StyleFor({"notebook.frame", "header.top", "tabs", "tab"}, GTK_TYPE_NOTEBOOK));
        break;
    case Part::TabPanel:
        box(StyleFor({"notebook.frame", "stack"}, GTK_TYPE_NOTEBOOK));
        break;
    case Part::SliderTrack:
    case Part::SliderThumb: {
        const char* scale = w >= h ? "scale.horizontal" : "scale.vertical";
        if (part == Part::SliderTrack)
            box(StyleFor({scale, "contents", "trough"}, GTK_TYPE_SCALE));
        else
            box(StyleFor({scale, "contents", "trough", "slider"}, GTK_TYPE_SCALE));
        break;
    }
    }
}

// The plain look: framed rectangles, a cross in a checked box, a dot in a chosen radio button.
void DrawPlain(Part part, const Rect& rect, const State& state) {
    // Saved so that PenNormal and the pen moves below do not leak into the caller's drawing; put
    // back after the switch.
    PenState saved;
    GetPenState(&saved);
    PenNormal();
    Rect r = rect;
    switch (part) {
    case Part::CheckBox:
        EraseRect(&r);
        FrameRect(&r);
        // Any value but 0 draws the cross, so a mixed box (2) looks the same as a checked one
        // here.
        if (state.value != 0) {
            MoveTo(r.left, r.top);
            // The pen hangs below and to the right of its point, so the lines end one short of the
            // edges to stay inside.
            LineTo(SInt16(r.right - 1), SInt16(r.bottom - 1));
            MoveTo(r.left, SInt16(r.bottom - 1));
            LineTo(SInt16(r.right - 1), r.top);
        }
        break;
    case Part::RadioButton:
        EraseOval(&r);
        FrameOval(&r);
        if (state.value != 0) {
            // In a mark of side 14 this leaves a dot 8 across.
            InsetRect(&r, 3, 3);
            PaintOval(&r);
        }
        break;
    case Part::GroupBox:
    case Part::ListFrame:
        FrameRect(&r);
        break;
    case Part::MenuArrow: {
        // A triangle pointing down, as wide as the rectangle allows, in its middle.
        const SInt16 width = SInt16(std::min(r.right - r.left, 2 * (r.bottom - r.top)) | 1);
        const SInt16 left = SInt16((r.left + r.right - width) / 2);
        const SInt16 top = SInt16((r.top + r.bottom - (width + 1) / 2) / 2);
        // The width is odd, so the rows shrink by two down to a single pixel: a rectangle 11 wide
        // and 10 high gives six rows of 11, 9, 7, 5, 3 and 1, starting 2 down.
        for (SInt16 row = 0; row < (width + 1) / 2; ++row) {
            MoveTo(SInt16(left + row), SInt16(top + row));
            LineTo(SInt16(left + width - 1 - row), SInt16(top + row));
        }
        break;
    }
    case Part::DisclosureTriangle: {
        // A triangle in the middle of the rectangle, pointing right (down when open).
        const SInt16 side = SInt16(std::min(r.right - r.left, r.bottom - r.top) / 2 | 1);
        const SInt16 left = SInt16((r.left + r.right - side) / 2);
        const SInt16 top = SInt16((r.top + r.bottom - side) / 2);
        // For a 16 by 16 rectangle side is 9 and both offsets are 3. The five lines of 9, 7, 5, 3
        // and 1 pixels are rows going down when open, and columns going right when closed.
        for (SInt16 i = 0; i < (side + 1) / 2; ++i) {
            if (state.value == 1) {
                MoveTo(SInt16(left + i), SInt16(top + i));
                LineTo(SInt16(left + side - 1 - i), SInt16(top + i));
            } else {
                MoveTo(SInt16(left + i), SInt16(top + i));
                LineTo(SInt16(left + i), SInt16(top + side - 1 - i));
            }
        }
        break;
    }
    case Part::Tab:
        // The chosen tab stands out by a second frame inside the first.
        EraseRect(&r);
        FrameRect(&r);
        if (state.value == 1) {
            InsetRect(&r, 1, 1);
            FrameRect(&r);
        }
        break;
    case Part::TabPanel:
    case Part::SliderTrack:
        FrameRect(&r);
        break;
    case Part::SliderThumb:
        EraseRect(&r);
        FrameRect(&r);
        if (state.pressed) {
            // Inset first, so the press inverts the inside and leaves the frame black.
            InsetRect(&r, 1, 1);
            InvertRect(&r);
        }
        break;
    // Parts without a case of their own, among them push buttons, popup buttons and edit fields,
    // share a rounded box.
    default:
        EraseRoundRect(&r, 8, 8);
        FrameRoundRect(&r, 8, 8);
        if (part == Part::DefaultButton) {
            InsetRect(&r, 1, 1);
            FrameRoundRect(&r, 7, 7);
        }
        if (state.pressed) {
            // Two in, so that the inversion also stays clear of the default button's second frame.
            InsetRect(&r, 2, 2);
            InvertRoundRect(&r, 6, 6);
        }
        break;
    }
    SetPenState(&saved);
}

// Takes a margin off each side. Margins wider than the rectangle give an empty one, not an
// inverted one: 10 wide with 6 on both sides gives left 6 and right 4, which is raised to 6.
Rect Inset(const Rect& r, const GtkBorder& b) {
    Rect out{SInt16(r.top + b.top), SInt16(r.left + b.left), SInt16(r.bottom - b.bottom),
             SInt16(r.right - b.right)};
    if (out.right < out.left) out.right = out.left;
    if (out.bottom < out.top) out.bottom = out.top;
    return out;
}

// Paints from back to front: the whole bar, the trough, the thumb, then the two buttons with their
// arrows. Later pieces lie over earlier ones, so the order matters.
void DrawScrollBarThemed(cairo_t* cr, const SScrollBarLook& look) {
    const char* bar = look.horizontal ? "scrollbar.horizontal" : "scrollbar.vertical";
    auto flags = [&](bool pressed) {
        int f = GTK_STATE_FLAG_NORMAL;
        if (!look.enabled) f |= GTK_STATE_FLAG_INSENSITIVE;
        if (!look.active) f |= GTK_STATE_FLAG_BACKDROP;
        // A disabled bar never shows a pressed piece, whatever pressedPart says.
        if (pressed && look.enabled) f |= GTK_STATE_FLAG_ACTIVE;
        return GtkStateFlags(f);
    };
    // Draws one piece inside its theme margin and returns the rectangle that is left, which the
    // buttons use to place their arrows. The state is set first because a theme may style each
    // state differently.
    auto render = [&](GtkStyleContext* context, const Rect& r, bool pressed) {
        gtk_style_context_set_state(context, flags(pressed));
        GtkBorder margin{};
        gtk_style_context_get_margin(context, flags(pressed), &margin);
        const Rect in = Inset(r, margin);
        if (EmptyRect(&in)) return in;
        gtk_render_background(context, cr, in.left, in.top, in.right - in.left, in.bottom - in.top);
        gtk_render_frame(context, cr, in.left, in.top, in.right - in.left, in.bottom - in.top);
        return in;
    };
    // Grows the track by both buttons to get the rectangle of the bar's outer node.
    Rect whole = look.track;
    UnionRect(&whole, &look.less, &whole);
    UnionRect(&whole, &look.more, &whole);
    StyleContext scrollbar = StyleFor({bar}, GTK_TYPE_SCROLLBAR);
    render(scrollbar.get(), whole, false);
    StyleContext trough = StyleFor({bar, "contents", "trough"}, GTK_TYPE_SCROLLBAR);
    render(trough.get(), look.track, false);
    // An empty thumb rectangle means the bar shows no thumb.
    if (!EmptyRect(&look.thumb)) {
        StyleContext slider = StyleFor({bar, "contents", "trough", "slider"}, GTK_TYPE_SCROLLBAR);
        render(slider.get(), look.thumb, look.pressedPart == kControlIndicatorPart);
    }
    // The arrows point away from the track: up or left before it, down or right after it.
    const double lessAngle = look.horizontal ? 1.5 * G_PI : 0.0;
    const double moreAngle = look.horizontal ? 0.5 * G_PI : G_PI;
    for (int i = 0; i < 2; ++i) {
        const bool less = i == 0;
        const Rect& r = less ? look.less : look.more;
        if (EmptyRect(&r)) continue;
        const bool pressed =
            look.pressedPart == (less ? kControlUpButtonPart : kControlDownButtonPart);
        StyleContext button =
            StyleFor({bar, "contents", less ? "button.up" : "button.down"}, GTK_TYPE_SCROLLBAR);
        const Rect in = render(button.get(), r, pressed);
        // Leaves 3 units around the arrow: a button 16 by 16 after its margin gets side 10, and
        // one of 6 or less gets no arrow.
        const double side = std::max(0, std::min(in.right - in.left, in.bottom - in.top) - 6);
        if (side <= 0) continue;
        StyleContext arrow = StyleFor(
            {bar, "contents", less ? "button.up" : "button.down", "arrow"}, GTK_TYPE_SCROLLBAR);
        gtk_style_context_set_state(arrow.get(), flags(pressed));
        gtk_render_arrow(arrow.get(), cr, less ? lessAngle : moreAngle,
                         (in.left + in.right - side) / 2.0, (in.top + in.bottom - side) / 2.0,
                         side);
    }
}

} // namespace

namespace ControlTheme {

// Answers whether the bar was drawn: false without a desktop theme or without a surface in the
// current port, and then the port is untouched.
bool DrawScrollBar(const SScrollBarLook& look) {
    if (!UsesDesktopTheme()) return false;
    CairoContext cr = PortContext();
    if (!cr) return false;
    DrawScrollBarThemed(cr.get(), look);
    // Cairo may hold back drawing; flushing makes the pixels complete for code that reads the
    // surface's memory directly.
    cairo_surface_flush(cairo_get_target(cr.get()));
    return true;
}

bool UsesDesktopTheme() {
    // Asked afresh at each drawing, so the look follows whether a display is open at that moment.
    return gdk_display_get_default() != nullptr;
}

// The largest side of a check box or radio mark; ControlMark::Draw uses less when the frame is
// lower.
SInt16 MarkSize() {
    return 14;
}

void Draw(Part part, const Rect& rect, const State& state) {
    // Empty and inverted rectangles stop here, so both paths can count on a width and height of at
    // least 1.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return;
    if (!UsesDesktopTheme()) return DrawPlain(part, rect, state);
    CairoContext cr = PortContext();
    // With a theme but no surface nothing is drawn; the plain look is not used instead.
    if (!cr) return;
    DrawThemed(cr.get(), part, rect, state);
    cairo_surface_flush(cairo_get_target(cr.get()));
}

} // namespace ControlTheme
