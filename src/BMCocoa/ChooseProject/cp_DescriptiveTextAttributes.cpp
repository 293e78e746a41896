/*
 * Builds the caption look from the GTK settings and the style of a short-lived text view, and
 * keeps one shared instance that setInstance replaces or, given null, clears. getAttributes lends
 * a pointer into that instance, valid only while the instance lives; holding the result of
 * getInstance keeps it alive.
 */
#include "BMCocoa/ChooseProject/cp_DescriptiveTextAttributes.h"

#include <gtk/gtk.h>

namespace {

std::shared_ptr<cp_DescriptiveTextAttributes>& Shared() {
    static std::shared_ptr<cp_DescriptiveTextAttributes> shared;
    return shared;
}

// The theme's font of the settings, at the small size captions use.
PangoFontDescription* SmallThemeFont() {
    gchar* name = nullptr;
    if (GtkSettings* settings = gtk_settings_get_default())
        g_object_get(settings, "gtk-font-name", &name, nullptr);
    PangoFontDescription* font = pango_font_description_from_string(name ? name : "Sans 10");
    g_free(name);
    const gint size = pango_font_description_get_size(font);
    // A font name without a size counts as 10 points. Small scale divides by 1.2, so 10 points
    // become about 8.33, stored in Pango units as 8533.
    const double points = (size > 0 ? double(size) / PANGO_SCALE : 10.0) * PANGO_SCALE_SMALL;
    pango_font_description_set_size(font, gint(points * PANGO_SCALE + 0.5));
    return font;
}

// A named colour of the theme, or the fallback.
GdkRGBA ThemeColour(GtkStyleContext* style, const char* name, GdkRGBA fallback) {
    GdkRGBA colour;
    if (style != nullptr && gtk_style_context_lookup_color(style, name, &colour)) return colour;
    return fallback;
}

} // namespace

cp_DescriptiveTextAttributes::cp_DescriptiveTextAttributes() {
    mAttributes.font = SmallThemeFont();
    // A text view's style gives the theme's colours for text and its background.
    GtkWidget* text = g_object_ref_sink(gtk_text_view_new());
    GtkStyleContext* style = gtk_widget_get_style_context(text);
    mAttributes.foreground = ThemeColour(style, "theme_text_color", {0, 0, 0, 1});
    mAttributes.background = ThemeColour(style, "theme_base_color", {1, 1, 1, 1});
    // The style context belongs to the view, so both colours are copied out before the reference
    // taken by the sink is dropped.
    g_object_unref(text);
}

cp_DescriptiveTextAttributes::cp_DescriptiveTextAttributes(const cp_TextAttributes& attributes)
    : mAttributes(attributes) {}

cp_DescriptiveTextAttributes::~cp_DescriptiveTextAttributes() {
    if (mAttributes.font != nullptr) pango_font_description_free(mAttributes.font);
}

const cp_TextAttributes* cp_DescriptiveTextAttributes::getAttributes() {
    return Shared() ? &Shared()->mAttributes : nullptr;
}

std::shared_ptr<cp_DescriptiveTextAttributes> cp_DescriptiveTextAttributes::getInstance() {
    return Shared();
}

void cp_DescriptiveTextAttributes::setInstance(
    std::shared_ptr<cp_DescriptiveTextAttributes> instance) {
    Shared() = std::move(instance);
}
