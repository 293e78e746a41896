#include "BMCocoa/ChooseProject/ChooserFixture.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdlib>
#include <filesystem>

namespace {

using namespace display_test;

// What the window shows, drawn by the toolkit into memory.
cairo_surface_t* Render(GtkWidget* window) {
    const int width = gtk_widget_get_allocated_width(window);
    const int height = gtk_widget_get_allocated_height(window);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(window, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

uint32_t Pixel(cairo_surface_t* surface, int x, int y) {
    const auto* data = cairo_image_surface_get_data(surface);
    return *reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(surface) +
                                              x * 4) &
           0xFFFFFF;
}

// The share of pixels of the two pictures whose colours differ by more than a small step in
// some channel; 1 when their sizes differ.
double DifferingShare(cairo_surface_t* shot, GdkPixbuf* reference) {
    const int width = cairo_image_surface_get_width(shot);
    const int height = cairo_image_surface_get_height(shot);
    if (gdk_pixbuf_get_width(reference) != width || gdk_pixbuf_get_height(reference) != height)
        return 1;
    const guchar* pixels = gdk_pixbuf_read_pixels(reference);
    const int stride = gdk_pixbuf_get_rowstride(reference);
    const int channels = gdk_pixbuf_get_n_channels(reference);
    long differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t ours = Pixel(shot, x, y);
            const guchar* theirs = pixels + y * stride + x * channels;
            const int channel[3] = {int(ours >> 16 & 0xFF), int(ours >> 8 & 0xFF),
                                    int(ours & 0xFF)};
            for (int c = 0; c < 3; ++c)
                if (std::abs(channel[c] - theirs[c]) > 24) {
                    ++differing;
                    break;
                }
        }
    return double(differing) / (double(width) * height);
}

TEST_F(ChooserTest, ShowsTheCategoriesAndThumbnailsAsTheReferencePicture) {
    ASSERT_EQ(ChooseProject_init(application), 0);
    cairo_surface_t* shot = nullptr;
    cp_Rect cell;
    int gridX = 0, gridY = 0;
    EXPECT_EQ(RunModal([&](cp_ChooseProjectsController& chooser) {
                  ShowCategory(chooser, 0, 1); // Cards > Greeting Cards
                  GtkWidget* grid = Grid(chooser).Widget();
                  gtk_widget_translate_coordinates(grid, GTK_WIDGET(chooser.window()), 0, 0, &gridX,
                                                   &gridY);
                  cell = Grid(chooser).rectAtIndex(0);
                  shot = Render(GTK_WIDGET(chooser.window()));
                  Press(chooser, "Cancel");
              }),
              0);
    ASSERT_NE(shot, nullptr);
    // The first thumbnail upright, its shadow to the right, white beside the cell.
    const int x = gridX + int(cell.x), y = gridY + int(cell.y);
    EXPECT_EQ(Pixel(shot, x + 66, y + 25),
              catalogue.children[0].children[0].layouts[0].top & 0xFFFFFF);
    EXPECT_EQ(Pixel(shot, x + 66, y + 90),
              catalogue.children[0].children[0].layouts[0].bottom & 0xFFFFFF);
    EXPECT_LT(Pixel(shot, x + 134, y + 60) & 0xFF, 0xF0u);
    EXPECT_EQ(Pixel(shot, x - 12, y + 60), 0xFFFFFFu);

    const std::string reference = std::string(BM_TEST_DATA) + "/ChooseProjectWindow.png";
    GdkPixbuf* expected = gdk_pixbuf_new_from_file(reference.c_str(), nullptr);
    const double share = expected != nullptr ? DifferingShare(shot, expected) : 1;
    if (share > 0.005) {
        // The picture the test saw, beside the test program, for a look.
        cairo_surface_write_to_png(shot, "ChooseProjectWindow.actual.png");
        ADD_FAILURE() << "the window differs from " << reference << " in " << share * 100
                      << "% of its pixels (see ChooseProjectWindow.actual.png)";
    }
    if (expected != nullptr) g_object_unref(expected);
    cairo_surface_destroy(shot);
}

} // namespace
