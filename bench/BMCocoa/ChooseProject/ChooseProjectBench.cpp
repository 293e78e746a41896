// One redraw of the project chooser's grid on the display: twelve thumbnails with captions and
// shadows at zoom 50 (three columns in a clip 600 wide, every cell visible), each cell's layout
// and thumbnail asked of the program anew as the grid does. Beside it, its floor: Cairo alone
// painting the same twelve pictures, already in memory, scaled into the same rectangles, with
// the same captions laid out by Pango.

#include "BMCocoa/ChooseProject/cp_BMCategoryProxy.h"
#include "BMCocoa/ChooseProject/cp_DescriptiveTextAttributes.h"
#include "BMCocoa/ChooseProject/cp_Image.h"
#include "BMCocoa/ChooseProject/cp_ThumbnailViewController.h"

#include "BMCocoa/ChooseProject/TestCatalogue.h"
#include "Drawlib/PairedReporter.h"

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 600;
constexpr int kCells = 12;

test_catalogue::Category TwelveLayouts() {
    test_catalogue::Category category{"Bench", {}, {}};
    for (int i = 0; i < kCells; ++i)
        category.layouts.push_back({"Layout " + std::to_string(i + 1),
                                    "/layouts/" + std::to_string(i) + ".bml",
                                    0xFF000000u | uint32_t(i * 20) << 16, 0xFF2060A0u, true});
    return category;
}

// The grid in a window over the twelve layouts, as the chooser shows a category.
struct GridSession {
    GridSession() {
        root = new test_catalogue::CategoryObject(record, {&category});
        proxy = std::make_shared<cp_BMCategoryProxy>(root);
        root->Release();
        cp_DescriptiveTextAttributes::setInstance(std::make_shared<cp_DescriptiveTextAttributes>());
        window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        GtkWidget* scroller = gtk_scrolled_window_new(nullptr, nullptr);
        gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_NEVER,
                                       GTK_POLICY_AUTOMATIC);
        GtkWidget* clip = gtk_viewport_new(nullptr, nullptr);
        gtk_viewport_set_shadow_type(GTK_VIEWPORT(clip), GTK_SHADOW_NONE);
        GtkWidget* area = gtk_drawing_area_new();
        gtk_container_add(GTK_CONTAINER(clip), area);
        gtk_container_add(GTK_CONTAINER(scroller), clip);
        gtk_container_add(GTK_CONTAINER(window), scroller);
        controller.awakeFromNib(area);
        controller.setLayoutCollection(proxy->layoutCollection());
        controller.setZoom(50);
        gtk_window_resize(GTK_WINDOW(window), kWidth, Height());
        gtk_widget_show_all(window);
        for (int i = 0; i < 200 && controller.preview()->clipBounds().width != kWidth; ++i)
            while (gtk_events_pending())
                gtk_main_iteration_do(FALSE);
    }
    ~GridSession() {
        gtk_widget_destroy(window);
        cp_DescriptiveTextAttributes::setInstance(nullptr);
    }
    // Four rows of 153 pixels.
    static int Height() { return 4 * 153; }

    test_catalogue::Record record;
    test_catalogue::Category category = TwelveLayouts();
    test_catalogue::CategoryObject* root = nullptr;
    std::shared_ptr<cp_BMCategoryProxy> proxy;
    cp_ThumbnailViewController controller;
    GtkWidget* window = nullptr;
};

GridSession* session = nullptr;

void Grid(benchmark::State& state) {
    cp_ZoomListView& grid = *session->controller.preview();
    if (grid.clipBounds().width != kWidth || grid.numberOfColumns() != 3) {
        state.SkipWithError("the grid is not three columns 600 wide");
        return;
    }
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, GridSession::Height());
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        grid.drawRect(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);
}

// The same pictures and captions, painted by Cairo and Pango from memory.
void CairoFloor(benchmark::State& state) {
    cp_ZoomListView& grid = *session->controller.preview();
    std::vector<cairo_surface_t*> pictures;
    std::vector<std::string> captions;
    for (const auto& layout : session->category.layouts) {
        CGImageRef image = test_catalogue::MakeThumbnail(256, layout.top, layout.bottom);
        auto copy = cp_Image::FromQuartz(image);
        CGImageRelease(image);
        pictures.push_back(cairo_surface_reference(copy->Surface()));
        captions.push_back(layout.name);
    }
    const cp_TextAttributes* attributes = cp_DescriptiveTextAttributes::getAttributes();
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, GridSession::Height());
    for (auto _ : state) {
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        for (int i = 0; i < kCells; ++i) {
            const cp_Rect cell = grid.rectAtIndex(unsigned(i));
            PangoLayout* layout = pango_cairo_create_layout(cr);
            pango_layout_set_font_description(layout, attributes->font);
            pango_layout_set_text(layout, captions[size_t(i)].c_str(), -1);
            int tw = 0, th = 0;
            pango_layout_get_pixel_size(layout, &tw, &th);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_move_to(cr, cell.x + (cell.width - tw) / 2, cell.MaxY() - th);
            pango_cairo_show_layout(cr, layout);
            g_object_unref(layout);
            const double room = cell.height - th - 4,
                         scale = std::min(cell.width / 256, room / 192);
            cairo_save(cr);
            cairo_translate(cr, cell.x + (cell.width - 256 * scale) / 2,
                            cell.y + (room - 192 * scale) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, pictures[size_t(i)], 0, 0);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);
    for (cairo_surface_t* picture : pictures)
        cairo_surface_destroy(picture);
}

} // namespace

int main(int argc, char** argv) {
    if (!gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "%s: no display (run it under tools/with-xvfb.sh)\n", argv[0]);
        return 1;
    }
    GridSession gridSession;
    session = &gridSession;
    benchmark::RegisterBenchmark("ChooserGrid/12-thumbnails", Grid)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChooserGrid/cairo", CairoFloor)->Unit(benchmark::kMillisecond);
    const int status = RunPairedBenchmarks(
        argc, argv,
        {{"The chooser's grid of 12 thumbnails over Cairo painting its pictures and captions",
          "ChooserGrid/12-thumbnails", "ChooserGrid/cairo"}});
    session = nullptr;
    return status;
}
