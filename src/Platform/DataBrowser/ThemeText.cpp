// Theme text through Pango on the Cairo context behind a Quartz context.

#include "Platform/DataBrowser/ThemeText.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Quartz/CGContextCairo.h"

#include <gtk/gtk.h>
#include <pango/pangocairo.h>

namespace {

// The label font and colour of the GTK theme in the state; a plain sans font in black without
// a screen.
struct LabelStyle {
    // Owned by the style, so that it is freed when DrawThemeTextBox returns.
    PangoFontDescription* font = nullptr;
    GdkRGBA color{0, 0, 0, 1};
    ~LabelStyle() {
        if (font != nullptr) pango_font_description_free(font);
    }
};

// A label of the theme in a window of its own, never shown, kept for the process.
GtkStyleContext* LabelContext() {
    // Without a screen the label stays null, and the next call tries again.
    static GtkWidget* label = nullptr;
    if (label == nullptr && gdk_screen_get_default() != nullptr) {
        GtkWidget* window = gtk_offscreen_window_new();
        label = gtk_label_new("");
        gtk_container_add(GTK_CONTAINER(window), label);
    }
    return label != nullptr ? gtk_widget_get_style_context(label) : nullptr;
}

void ReadLabelStyle(ThemeDrawState state, LabelStyle* style) {
    if (GtkStyleContext* context = LabelContext()) {
        const GtkStateFlags flags =
            state == kThemeStateActive ? GTK_STATE_FLAG_NORMAL : GTK_STATE_FLAG_INSENSITIVE;
        // The context is shared by later calls, so the state set for this reading is undone by the
        // restore.
        gtk_style_context_save(context);
        gtk_style_context_set_state(context, flags);
        // The font comes back as a new copy, which the style then has to free.
        gtk_style_context_get(context, flags, GTK_STYLE_PROPERTY_FONT, &style->font, nullptr);
        gtk_style_context_get_color(context, flags, &style->color);
        gtk_style_context_restore(context);
    }
    // Also covers a theme that gave no font, so the caller can count on having one.
    if (style->font == nullptr) style->font = pango_font_description_from_string("Sans 10");
}

// Both teFlushDefault and teFlushLeft end up left, as does a value not listed.
PangoAlignment AlignmentOf(SInt16 just) {
    if (just == teCenter) return PANGO_ALIGN_CENTER;
    if (just == teFlushRight) return PANGO_ALIGN_RIGHT;
    return PANGO_ALIGN_LEFT;
}

} // namespace

// The font id is not looked at: the label font serves for each of them.
OSStatus DrawThemeTextBox(CFStringRef text, ThemeFontID, ThemeDrawState state, Boolean wrapToWidth,
                          const Rect* bounds, SInt16 just, CGContextRef context) {
    if (text == nullptr || bounds == nullptr || context == nullptr) return paramErr;
    cairo_t* cr = CGContextGetCairo(context);
    if (cr == nullptr) return paramErr;
    LabelStyle style;
    ReadLabelStyle(state, &style);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    const std::string utf8 = CFStringToUTF8(text);
    pango_layout_set_text(layout, utf8.c_str(), int(utf8.size()));
    pango_layout_set_font_description(layout, style.font);
    const int width = bounds->right - bounds->left;
    // Pango counts in units of PANGO_SCALE, 1024 to the pixel: a box 100 wide sets 102400. Without
    // a positive width the layout has no limit to wrap or shorten at.
    if (width > 0) pango_layout_set_width(layout, width * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // Ellipsizing takes the place of wrapping: text too wide for the box ends in an ellipsis.
    if (!wrapToWidth) pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(layout, AlignmentOf(just));
    cairo_save(cr);
    // Cairo's path is not part of the saved state. One left on the context would otherwise join
    // the rectangle and widen the clip.
    cairo_new_path(cr);
    cairo_rectangle(cr, bounds->left, bounds->top, width, bounds->bottom - bounds->top);
    cairo_clip(cr);
    gdk_cairo_set_source_rgba(cr, &style.color);
    cairo_move_to(cr, bounds->left, bounds->top);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    g_object_unref(layout);
    return noErr;
}
