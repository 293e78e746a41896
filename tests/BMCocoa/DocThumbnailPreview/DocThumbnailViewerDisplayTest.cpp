// The document thumbnail viewer as the program reaches it, through the built bundle over a
// fake program: the preview's size and level at each zoom with their texts, the JPEG options
// and their quality, the empty options of PNG, the stored sizes, each control's change reaching
// the program once, the preview's drawing, the references it holds, and its exports' failures.

#include "BMCocoa/ChooseProject/WindowPictures.h"
#include "BMCocoa/DocThumbnailPreview/FakeThumbApplication.h"
#include "GUI/Panes/BundleHelpers/BundleDialogs.h"

#include "Support/CaseNames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using namespace bundle_dialogs;
using namespace window_pictures;

constexpr const char* kTitle = "Document Thumbnail Options";
constexpr uint32_t kJPEG = 0x4A504547, kPNG = 0x504E4766;

using InitFunction = int (*)(dtp_IApplication*);
using StartFunction = int (*)();

std::string Dimensions(int width, int height) {
    char text[32];
    std::snprintf(text, sizeof text, "%4dx%4d", width, height);
    return text;
}

class Viewer : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        ASSERT_NE(DialogBundle(), nullptr);
        init = Export<InitFunction>("DocThumbnailViewer_init");
        start = Export<StartFunction>("DocThumbnailViewer_startModal");
        ASSERT_NE(init, nullptr);
        ASSERT_NE(start, nullptr);
    }

    // Makes the viewer over the program and shows its window (without a modal run yet).
    GtkWindow* Open(FakeThumbApplication& application) {
        EXPECT_EQ(init(&application), 0);
        GtkWindow* window = ShownWindow(kTitle, true);
        EXPECT_NE(window, nullptr);
        if (window == nullptr) return nullptr;
        gtk_widget_show(GTK_WIDGET(window));
        Settle();
        return window;
    }
    // Runs the viewer until OK is pressed, which lets it go.
    void Finish() {
        int misses = 0;
        ClickWhenShown(kTitle, "okButton", &misses);
        EXPECT_EQ(start(), 0);
        EXPECT_EQ(misses, 0);
        Pump();
    }
    static void Settle() {
        for (int round = 0; round < 5; ++round) {
            Pump();
            g_usleep(5000);
        }
    }
    static GtkWidget* Widget(const char* id) { return WidgetOf(kTitle, id, true); }
    static std::string Text(const char* id) { return gtk_label_get_text(GTK_LABEL(Widget(id))); }
    static void Zoom(double zoom) {
        gtk_range_set_value(GTK_RANGE(Widget("zoomSlider")), zoom);
        Settle();
    }

    InitFunction init = nullptr;
    StartFunction start = nullptr;
};

struct ZoomCase {
    const char* name;
    uint32_t levels;
    double zoom;
    int preview; // 0: the whole view
    const char* level;
    int levelSide;
};

class ViewerZoom : public Viewer, public testing::WithParamInterface<ZoomCase> {};

TEST_P(ViewerZoom, ShowsThePreviewAndLevelOfTheZoom) {
    const ZoomCase& c = GetParam();
    FakeThumbApplication application(512, c.levels);
    ASSERT_NE(Open(application), nullptr);
    Zoom(c.zoom);
    GtkWidget* view = Widget("zoomView");
    const int width = c.preview != 0 ? c.preview : gtk_widget_get_allocated_width(view);
    const int height = c.preview != 0 ? c.preview : gtk_widget_get_allocated_height(view);
    EXPECT_EQ(Text("infoDisplayDimensions"), Dimensions(width, height));
    EXPECT_EQ(Text("infoCurrentMipLevel"), c.level);
    EXPECT_EQ(Text("infoCurrentMipDimensions"), Dimensions(c.levelSide, c.levelSide));
    EXPECT_EQ(application.calls.size(), 0u) << "nothing stored by looking";
    Finish();
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, ViewerZoom,
    testing::Values(ZoomCase{"half", 4, 50, 133, "1", 256}, ZoomCase{"none", 4, 0, 64, "3", 64},
                    ZoomCase{"none_with_two_levels", 2, 0, 64, "1", 256},
                    // Above 99 the preview fills the view, large enough for level 0.
                    ZoomCase{"full", 4, 100, 0, "0", 512}),
    DescribedCaseName());

// A quality the table lacks selects the normal row without storing anything; each row picked
// stores its own codec quality once.
TEST_F(Viewer, TheJpegRowsFollowTheQualityTable) {
    FakeThumbApplication application(512, 3);
    application.quality = 300;
    ASSERT_NE(Open(application), nullptr);
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Widget("qualityRadio2"))));
    EXPECT_EQ(application.calls["quality"], 0);
    EXPECT_EQ(application.quality, 300u);
    const uint32_t qualities[] = {0, 256, 512, 768, 1023, 1024};
    int calls = 0;
    for (int row : {4, 0, 5, 1, 3, 2}) {
        SCOPED_TRACE(row);
        const std::string id = "qualityRadio" + std::to_string(row);
        gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(Widget(id.c_str())), TRUE);
        Settle();
        EXPECT_EQ(application.calls["quality"], ++calls);
        EXPECT_EQ(application.quality, qualities[row]);
    }
    Finish();
}

// The popup's rows are the format table's; PNG puts the empty options in the box, centred,
// and JPEG brings back the rows with the program's quality; a popup without a row stores 0.
TEST_F(Viewer, TheFormatChoosesTheOptionsShown) {
    FakeThumbApplication application(512, 3);
    application.quality = 768;
    ASSERT_NE(Open(application), nullptr);
    GtkWidget* popup = Widget("formatPopup");
    GtkWidget* box = Widget("optionsGroup");
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(popup)), 0);
    auto shown = [box] {
        GtkWidget* child = gtk_bin_get_child(GTK_BIN(box));
        return child != nullptr ? std::string(gtk_buildable_get_name(GTK_BUILDABLE(child))) : "";
    };
    EXPECT_EQ(shown(), "jpegOptionsView");

    gtk_combo_box_set_active(GTK_COMBO_BOX(popup), 1);
    Settle();
    EXPECT_EQ(application.calls["format"], 1);
    EXPECT_EQ(application.format, kPNG);
    EXPECT_EQ(shown(), "noOptionsView");
    GtkAllocation outer, inner;
    gtk_widget_get_allocation(box, &outer);
    gtk_widget_get_allocation(gtk_bin_get_child(GTK_BIN(box)), &inner);
    const int left = inner.x - outer.x, right = outer.x + outer.width - inner.x - inner.width;
    EXPECT_LE(std::abs(left - right), 2) << left << " " << right;

    gtk_combo_box_set_active(GTK_COMBO_BOX(popup), 0);
    Settle();
    EXPECT_EQ(application.format, kJPEG);
    EXPECT_EQ(shown(), "jpegOptionsView");
    EXPECT_TRUE(gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(Widget("qualityRadio3"))));

    gtk_combo_box_set_active(GTK_COMBO_BOX(popup), -1);
    Settle();
    EXPECT_EQ(application.format, 0u);
    EXPECT_EQ(shown(), "noOptionsView");
    EXPECT_EQ(application.calls["format"], 3);
    Finish();
}

// A format code the table lacks shows no row selected.
TEST_F(Viewer, AnUnknownFormatSelectsNoRow) {
    FakeThumbApplication application(512, 3);
    application.format = 0x47494620; // 'GIF '
    ASSERT_NE(Open(application), nullptr);
    EXPECT_EQ(gtk_combo_box_get_active(GTK_COMBO_BOX(Widget("formatPopup"))), -1);
    EXPECT_EQ(application.calls.size(), 0u);
    Finish();
}

// The total sums every level, shown or not; the level's own size is the shown level's.
TEST_F(Viewer, ShowsTheStoredSizes) {
    FakeThumbApplication application(512, 4);
    application.sizes = {1000, 200, 30, 4};
    ASSERT_NE(Open(application), nullptr);
    Zoom(50);
    EXPECT_EQ(Text("infoCurrentMipSize"), "200");
    EXPECT_EQ(Text("infoTotalThumbSize"), "1234");
    Finish();
}

// The colour well shows the program's colour (each component ÷ 65535) and hands back each
// component × 65535 truncated.
TEST_F(Viewer, TheColourWellConvertsBothWays) {
    FakeThumbApplication application(512, 3);
    application.blank = {0x8000, 0xFFFF, 0x0001};
    ASSERT_NE(Open(application), nullptr);
    GdkRGBA shown;
    gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(Widget("blankColorWell")), &shown);
    EXPECT_NEAR(shown.red, 0x8000 / 65535.0, 1e-6);
    EXPECT_NEAR(shown.green, 1.0, 1e-6);
    EXPECT_NEAR(shown.blue, 1 / 65535.0, 1e-6);
    EXPECT_EQ(shown.alpha, 1.0);
    const GdkRGBA picked = {0.5, 0.25, 0.999999, 1.0};
    gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(Widget("blankColorWell")), &picked);
    g_signal_emit_by_name(Widget("blankColorWell"), "color-set");
    Settle();
    EXPECT_EQ(application.calls["colour"], 1);
    EXPECT_EQ(application.blank, (RGBColor{32767, 16383, 65534}));
    Finish();
}

// The edge and the number of levels reach the program once per change, and the texts follow
// what the program then holds.
TEST_F(Viewer, EachFieldReachesItsSetterOnceAndRefreshesTheTexts) {
    FakeThumbApplication application(512, 4);
    ASSERT_NE(Open(application), nullptr);
    Zoom(50);
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(Widget("baseMipDimension")), 1024);
    Settle();
    EXPECT_EQ(application.calls["dimensions"], 1);
    EXPECT_EQ(application.dimensions, 1024u);
    EXPECT_EQ(Text("infoCurrentMipLevel"), "2"); // 10 - 8
    EXPECT_EQ(Text("infoCurrentMipDimensions"), Dimensions(256, 256));
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(Widget("mipLevelCount")), 2);
    Settle();
    EXPECT_EQ(application.calls["levels"], 1);
    EXPECT_EQ(Text("infoCurrentMipLevel"), "1");
    EXPECT_EQ(Text("infoCurrentMipDimensions"), Dimensions(512, 512));
    EXPECT_EQ(application.calls.size(), 2u);
    Finish();
}

// The shown level's picture upright with its shadow on white; a level without one, black.
TEST_F(Viewer, DrawsTheLevelOrBlackWithoutOne) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        FakeThumbApplication application(512, 4);
        if (missing) application.missing = {1};
        ASSERT_NE(Open(application), nullptr);
        Zoom(50); // a preview of 133 at level 1
        GtkWidget* view = Widget("zoomView");
        cairo_surface_t* shot = Render(view);
        const int w = gtk_widget_get_allocated_width(view),
                  h = gtk_widget_get_allocated_height(view);
        const int left = (w - 133) / 2, top = (h - 133) / 2;
        EXPECT_EQ(Pixel(shot, 2, 2), 0xFFFFFFu);
        if (missing) {
            EXPECT_EQ(Pixel(shot, left + 66, top + 66), 0u);
        } else {
            EXPECT_EQ(Pixel(shot, left + 66, top + 20), 0xFF0000u);
            EXPECT_EQ(Pixel(shot, left + 66, top + 110), 0x0000FFu);
            EXPECT_LT(Pixel(shot, left + 135, top + 70) & 0xFF, 0xF0u) << "the shadow";
        }
        cairo_surface_destroy(shot);
        Finish();
    }
}

// What the viewer holds of the program it lets go when it ends; the exports fail without a
// program or without a viewer.
TEST_F(Viewer, BalancesItsReferencesAndRefusesWhatItCannotRun) {
    EXPECT_EQ(init(nullptr), -1);
    FakeThumbApplication application(512, 3);
    ASSERT_NE(Open(application), nullptr);
    EXPECT_GT(application.references, 1);
    Finish();
    EXPECT_EQ(application.references, 1);
    EXPECT_EQ(start(), -1) << "a second run after one init";
}

TEST_F(Viewer, LooksAsTheReferencePicture) {
    FakeThumbApplication application(512, 4);
    application.sizes = {21000, 6400, 2100, 800};
    GtkWindow* window = Open(application);
    ASSERT_NE(window, nullptr);
    cairo_surface_t* shot = Render(GTK_WIDGET(window));
    ExpectLooksLike(shot, std::string(BM_TEST_DATA) + "/DocThumbnailViewer.png",
                    "DocThumbnailViewer.actual.png");
    cairo_surface_destroy(shot);
    Finish();
}

} // namespace
