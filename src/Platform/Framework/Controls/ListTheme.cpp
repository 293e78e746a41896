/*
 * Reads list colours from a GTK style context made for a tree view that exists only as a widget
 * path, and turns them into opaque 16-bit QuickDraw colours. Get does the reading, and returns the
 * plain set before touching any style when there is no display. Apply puts a set's text and
 * background into the current port. Nothing is cached here, so each Get builds its context afresh.
 */
#include "Platform/Framework/Controls/ListTheme.h"

#include "Platform/QuickDraw/QDDrawing.h"

#include <gtk/gtk.h>

#include <algorithm>

#include <memory>

namespace {

// The order follows Colors: text, background, highlight, sort column, separator.
constexpr ListTheme::Colors kPlain = {{0, 0, 0},
                                      {0xFFFF, 0xFFFF, 0xFFFF},
                                      {0xCCCC, 0xCCCC, 0xFFFF},
                                      {0xEEEE, 0xEEEE, 0xEEEE},
                                      {0xFFFF, 0xFFFF, 0xFFFF}};

struct StyleDeleter {
    void operator()(GtkStyleContext* context) const { g_object_unref(context); }
};

RGBColor ToRGB(const GdkRGBA& c) {
    // Colours with transparency are taken as laid over white, as the port's pixels are opaque.
    auto channel = [&c](double value) {
        // Half-transparent black gives 0 * 0.5 + 0.5 = 0.5, which becomes 32768. The last 0.5
        // rounds to nearest, and the clamp keeps the result within UInt16.
        return UInt16(std::clamp(value * c.alpha + (1 - c.alpha), 0.0, 1.0) * 0xFFFF + 0.5);
    };
    return {channel(c.red), channel(c.green), channel(c.blue)};
}

RGBColor Background(GtkStyleContext* context, GtkStateFlags state) {
    GdkRGBA* color = nullptr;
    gtk_style_context_get(context, state, GTK_STYLE_PROPERTY_BACKGROUND_COLOR, &color, nullptr);
    if (color == nullptr) return kPlain.background;
    const RGBColor rgb = ToRGB(*color);
    // The style getter allocates this colour for its caller, so it is freed once converted.
    gdk_rgba_free(color);
    return rgb;
}

} // namespace

namespace ListTheme {

Colors Get(bool active) {
    if (gdk_display_get_default() == nullptr) return kPlain;
    GtkWidgetPath* path = gtk_widget_path_new();
    gtk_widget_path_append_type(path, GTK_TYPE_TREE_VIEW);
    gtk_widget_path_iter_set_object_name(path, -1, "treeview");
    gtk_widget_path_iter_add_class(path, -1, "view");
    std::unique_ptr<GtkStyleContext, StyleDeleter> context(gtk_style_context_new());
    gtk_style_context_set_path(context.get(), path);
    gtk_widget_path_unref(path);
    const int backdrop = active ? 0 : GTK_STATE_FLAG_BACKDROP;
    const auto normal = GtkStateFlags(GTK_STATE_FLAG_NORMAL | backdrop);
    const auto selected = GtkStateFlags(GTK_STATE_FLAG_SELECTED | backdrop);
    GdkRGBA text;
    gtk_style_context_get_color(context.get(), normal, &text);
    // The tree view draws its grid lines between rows in its top border colour.
    GdkRGBA* lines = nullptr;
    gtk_style_context_get(context.get(), normal, "border-top-color", &lines, nullptr);
    const RGBColor separator = lines != nullptr ? ToRGB(*lines) : kPlain.separator;
    if (lines != nullptr) gdk_rgba_free(lines);
    const RGBColor background = Background(context.get(), normal);
    const RGBColor ink = ToRGB(text);
    // The sort column: the background with a twentieth of the text colour in it.
    auto mix = [](UInt16 back, UInt16 fore) { return UInt16((back * 19 + fore) / 20); };
    const RGBColor sorted{mix(background.red, ink.red), mix(background.green, ink.green),
                          mix(background.blue, ink.blue)};
    return {ink, background, Background(context.get(), selected), sorted, separator};
}

void Apply(const Colors& colors) {
    RGBForeColor(&colors.text);
    RGBBackColor(&colors.background);
}

} // namespace ListTheme
