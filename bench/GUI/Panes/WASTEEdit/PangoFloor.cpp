/*
 * Measures what a redraw costs when Pango and Cairo do all the work. The constructor makes one
 * surface and context that last as long as the object, while each Draw builds its layout and
 * attributes afresh, so no layout is reused between calls.
 */
#include "PangoFloor.h"

#include "StyledSample.h"

#include <cairo.h>
#include <pango/pangocairo.h>

struct PangoFloor::Cairo {
    cairo_surface_t* surface;
    cairo_t* cr;
};

PangoFloor::PangoFloor(int width, int height) : mCairo(std::make_unique<Cairo>()) {
    mCairo->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    mCairo->cr = cairo_create(mCairo->surface);
}

PangoFloor::~PangoFloor() {
    cairo_destroy(mCairo->cr);
    cairo_surface_destroy(mCairo->surface);
}

int PangoFloor::Draw(const std::string& text) {
    cairo_t* cr = mCairo->cr;
    // The surface still holds the last call's text, so it is painted white first.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_layout_set_text(layout, text.data(), int(text.size()));
    pango_layout_set_width(layout, StyledSample::kWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    PangoAttrList* attributes = pango_attr_list_new();
    const auto& styles = StyledSample::Styles();
    // Pango's indexes count bytes, which equal characters in ASCII text. Run 24 covers 2400 up to
    // 2501, and the extra step at the end of its pass makes run 25 start at 2501, so the last run
    // ends at 5001.
    for (int start = 0, run = 0; start < int(text.size());
         start += StyledSample::kRunLength, ++run) {
        const StyledSample::RunStyle& s = styles[size_t(run) % styles.size()];
        // The typed character lies inside the middle run, which is one longer.
        const int end =
            run == 24 ? start + StyledSample::kRunLength + 1 : start + StyledSample::kRunLength;
        auto add = [&](PangoAttribute* attribute) {
            attribute->start_index = guint(start);
            attribute->end_index = guint(end);
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, attribute);
        };
        add(pango_attr_family_new(s.family));
        add(pango_attr_size_new_absolute(s.size * PANGO_SCALE));
        if (s.bold) add(pango_attr_weight_new(PANGO_WEIGHT_BOLD));
        if (s.italic) add(pango_attr_style_new(PANGO_STYLE_ITALIC));
        if (s.underline) add(pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        add(pango_attr_foreground_new(s.red, s.green, s.blue));
        if (run == 24) ++start;
    }
    pango_layout_set_attributes(layout, attributes);
    // The layout holds its own reference by now.
    pango_attr_list_unref(attributes);
    cairo_move_to(cr, 2, 0);
    pango_cairo_show_layout(cr, layout);
    cairo_surface_flush(mCairo->surface);
    const int lines = pango_layout_get_line_count(layout);
    g_object_unref(layout);
    return lines;
}
