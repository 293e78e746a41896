// Draws the pictures of the program's welcome screen with Cairo and Pango: the background and,
// for each button that "Welcome.xml" names, its normal, pressed and rollover pictures.
//
//     welcomeart FOLDER
//
// writes the PNG files into FOLDER. Corners outside a button's rounded shape stay transparent,
// so the background shows there.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

struct Colour {
    double r, g, b;
};

constexpr Colour kInk{0x2E / 255.0, 0x34 / 255.0, 0x40 / 255.0};
constexpr Colour kMuted{0x5B / 255.0, 0x65 / 255.0, 0x77 / 255.0};
constexpr Colour kWhite{1, 1, 1};

// The look of one button in one of its states.
struct Style {
    Colour fill, edge, text;
};

// The large task buttons: blue with white text; the small ones: white with dark text.
constexpr Style kLarge[] = {
    {{0x3B / 255.0, 0x7D / 255.0, 0xD8 / 255.0},
     {0x2C / 255.0, 0x63 / 255.0, 0xB0 / 255.0},
     kWhite},
    {{0x2C / 255.0, 0x63 / 255.0, 0xB0 / 255.0},
     {0x21 / 255.0, 0x4C / 255.0, 0x88 / 255.0},
     kWhite},
    {{0x55 / 255.0, 0x93 / 255.0, 0xE6 / 255.0},
     {0x3B / 255.0, 0x7D / 255.0, 0xD8 / 255.0},
     kWhite},
};
constexpr Style kSmall[] = {
    {kWhite, {0x9A / 255.0, 0xA5 / 255.0, 0xB8 / 255.0}, kInk},
    {{0xD8 / 255.0, 0xE2 / 255.0, 0xF0 / 255.0}, {0x7D / 255.0, 0x87 / 255.0, 0x99 / 255.0}, kInk},
    {{0xEE / 255.0, 0xF3 / 255.0, 0xFA / 255.0}, {0x3B / 255.0, 0x7D / 255.0, 0xD8 / 255.0}, kInk},
};
constexpr const char* kStateSuffix[] = {"", "Pressed", "Rollover"};

struct ButtonArt {
    const char* name; // the file name's stem, after "Welcome"
    const char* label;
    int width, height;
    bool large;
};

constexpr ButtonArt kButtons[] = {
    {"Scratch", "Design from Scratch", 340, 56, true},
    {"ReadyMade", "Start from a Ready-Made Design", 340, 56, true},
    {"Open", "Open an Existing Project", 340, 56, true},
    {"Help", "Help", 100, 34, false},
    {"Tutorial", "Tutorial", 100, 34, false},
    {"Close", "Close", 100, 34, false},
    {"Quit", "Quit", 100, 34, false},
};

void SetColour(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}

void RoundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// One line of text centred on the point, in the font described.
void CentredText(cairo_t* cr, const char* text, const char* font, double cx, double cy,
                 const Colour& colour) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = pango_font_description_from_string(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_text(layout, text, -1);
    int width = 0, height = 0;
    pango_layout_get_pixel_size(layout, &width, &height);
    SetColour(cr, colour);
    cairo_move_to(cr, cx - width / 2.0, cy - height / 2.0);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

bool Save(cairo_surface_t* surface, const std::string& path) {
    if (cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "welcomeart: cannot write %s\n", path.c_str());
    return false;
}

bool DrawBackground(const std::string& folder) {
    constexpr int kWidth = 640, kHeight = 480;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, kHeight);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0xF7 / 255.0, 0xF3 / 255.0, 0xEA / 255.0);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0xE3 / 255.0, 0xEC / 255.0, 0xF5 / 255.0);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    // A frame a little inside the edge, since the window has no title bar or border of its own.
    cairo_rectangle(cr, 0.5, 0.5, kWidth - 1, kHeight - 1);
    SetColour(cr, {0x9A / 255.0, 0xA5 / 255.0, 0xB8 / 255.0});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    CentredText(cr, "Welcome to Brindlemark", "DejaVu Sans Bold 24", kWidth / 2.0, 52, kInk);
    CentredText(cr, "What would you like to make today?", "DejaVu Sans 13", kWidth / 2.0, 90,
                kMuted);
    cairo_move_to(cr, 150, 114.5);
    cairo_line_to(cr, 490, 114.5);
    SetColour(cr, {0xC8 / 255.0, 0xCF / 255.0, 0xDB / 255.0});
    cairo_stroke(cr);
    cairo_move_to(cr, 20, 404.5);
    cairo_line_to(cr, 620, 404.5);
    cairo_stroke(cr);
    cairo_destroy(cr);
    const bool saved = Save(surface, folder + "/WelcomeBackground.png");
    cairo_surface_destroy(surface);
    return saved;
}

bool DrawButton(const std::string& folder, const ButtonArt& art, int state) {
    const Style& style = (art.large ? kLarge : kSmall)[state];
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width, art.height);
    cairo_t* cr = cairo_create(surface);
    const double radius = art.large ? 10 : 8;
    RoundedRectangle(cr, 0.5, 0.5, art.width - 1, art.height - 1, radius);
    SetColour(cr, style.fill);
    cairo_fill_preserve(cr);
    SetColour(cr, style.edge);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A pressed button's text sits a pixel lower, as if pushed in.
    const double drop = state == 1 ? 1 : 0;
    CentredText(cr, art.label, art.large ? "DejaVu Sans Bold 12" : "DejaVu Sans 11",
                art.width / 2.0, art.height / 2.0 + drop, style.text);
    cairo_destroy(cr);
    const bool saved = Save(surface, folder + "/Welcome" + art.name + kStateSuffix[state] + ".png");
    cairo_surface_destroy(surface);
    return saved;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: welcomeart FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = DrawBackground(folder);
    for (const ButtonArt& art : kButtons)
        for (int state = 0; state < 3; ++state)
            ok = DrawButton(folder, art, state) && ok;
    return ok ? 0 : 1;
}
