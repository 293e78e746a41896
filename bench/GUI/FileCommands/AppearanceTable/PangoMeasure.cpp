/*
 * Measures texts by passing each through a single Pango layout, made once with its font in the
 * constructor, so the loop in Measure costs only setting a text and reading back its size.
 */
#include "PangoMeasure.h"

#include <pango/pangocairo.h>

#include <algorithm>

struct PangoMeasure::Layout {
    PangoContext* context;
    PangoLayout* layout;
};

PangoMeasure::PangoMeasure() : mLayout(std::make_unique<Layout>()) {
    mLayout->context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    mLayout->layout = pango_layout_new(mLayout->context);
    PangoFontDescription* font = pango_font_description_from_string("Sans");
    // An absolute size is in Pango units and does not depend on the resolution: 12 * PANGO_SCALE
    // is 12 pixels.
    pango_font_description_set_absolute_size(font, 12 * PANGO_SCALE);
    pango_layout_set_font_description(mLayout->layout, font);
    pango_font_description_free(font);
}

PangoMeasure::~PangoMeasure() {
    g_object_unref(mLayout->layout);
    g_object_unref(mLayout->context);
}

int PangoMeasure::Measure(const std::vector<std::string>& texts) {
    int widest = 0, tallest = 0;
    for (const std::string& text : texts) {
        pango_layout_set_text(mLayout->layout, text.data(), int(text.size()));
        int width = 0, height = 0;
        pango_layout_get_pixel_size(mLayout->layout, &width, &height);
        widest = std::max(widest, width);
        tallest = std::max(tallest, height);
    }
    // The two maxima may come from different texts; an empty list gives 0.
    return widest + tallest;
}
