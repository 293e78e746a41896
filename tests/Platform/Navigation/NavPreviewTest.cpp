// The open dialog's preview area on the display: what the program's preview callback draws into
// the port it is handed is what the area shows, and an answer that it drew nothing hides it.

#include "Platform/Navigation/NavDialogRecord.h"
#include "Platform/Navigation/NavTestSupport.h"
#include "Platform/Navigation/NavigationGtk.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the callback was handed, and whether it draws for the file under the chooser's cursor.
struct Previewer {
    std::string drawFor; // the file whose preview is drawn: red 20 by 10 at (5, 5)
    std::vector<std::string> asked;
    std::vector<Rect> frames;
    std::vector<Rect> portBounds;

    // The preview callback gets the dialog's data, the script's: it finds the previewer here.
    static inline Previewer* sCurrent = nullptr;

    static Boolean Proc(NavCBRec* params, void*) {
        Previewer* previewer = sCurrent;
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(NavDialogGetGtkDialog(params->context));
        gchar* file = gtk_file_chooser_get_preview_filename(chooser);
        const std::string path = file != nullptr ? file : "";
        g_free(file);
        previewer->asked.push_back(path);
        previewer->frames.push_back(params->previewRect);
        CGrafPtr port = nullptr;
        GDHandle device = nullptr;
        GetGWorld(&port, &device);
        Rect bounds = {};
        if (port != nullptr) GetPortBounds(port, &bounds);
        previewer->portBounds.push_back(bounds);
        if (path != previewer->drawFor) return false;
        const RGBColor red = {0xFFFF, 0, 0};
        RGBForeColor(&red);
        const Rect box = {5, 5, 15, 25};
        PaintRect(&box);
        return true;
    }
};

// The pixel at (x, y) of the preview area as the area draws itself, as 0xRRGGBB.
UInt32 PixelAt(NavDialogRef dialog, int x, int y) {
    if (dialog->preview == nullptr) return 0xDEAD;
    cairo_surface_t* shot = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, NavDialogs::kPreviewWidth, NavDialogs::kPreviewHeight);
    cairo_t* cr = cairo_create(shot);
    gtk_widget_draw(dialog->preview, cr);
    cairo_destroy(cr);
    cairo_surface_flush(shot);
    const unsigned char* row =
        cairo_image_surface_get_data(shot) + y * cairo_image_surface_get_stride(shot);
    const UInt32 pixel = reinterpret_cast<const UInt32*>(row)[x] & 0xFFFFFF;
    cairo_surface_destroy(shot);
    return pixel;
}

bool PreviewShowing(NavDialogRef dialog) {
    Boolean showing = false;
    EXPECT_EQ(NavCustomControl(dialog, kNavCtlIsPreviewShowing, &showing), noErr);
    return showing != 0;
}

TEST(NavPreview, TheAreaShowsWhatTheCallbackDrewAndHidesWhenItDrewNothing) {
    TemporaryHome home("bm-nav-preview");
    const fs::path work = home.Root() / "work";
    fs::create_directories(work);
    const std::string drawn = (work / "drawn.psn").string();
    const std::string other = (work / "other.txt").string();
    TestFiles::WriteFile(drawn, "drawn");
    TestFiles::WriteFile(other, "other");

    Previewer previewer;
    previewer.drawFor = drawn;
    struct Seen {
        bool drawnShown = false, otherHidden = false;
        UInt32 inside = 0, outside = 0;
    } seen;
    NavTest::Script script;
    script.step = [&](NavEventCallbackMessage message, NavCBRec* params) {
        NavDialogRef dialog = params->context;
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(NavDialogGetGtkDialog(dialog));
        if (message == kNavCBStart) gtk_file_chooser_select_filename(chooser, drawn.c_str());
        if (message != kNavCBEvent) return;
        const std::string last = previewer.asked.empty() ? "" : previewer.asked.back();
        // The area shown for the first time is read once the chooser has laid it out.
        const bool laidOut =
            dialog->preview != nullptr &&
            gtk_widget_get_allocated_width(dialog->preview) >= NavDialogs::kPreviewWidth;
        if (!seen.drawnShown && last == drawn && laidOut) {
            seen.drawnShown = PreviewShowing(dialog);
            seen.inside = PixelAt(dialog, 10, 10);
            seen.outside = PixelAt(dialog, 40, 40);
            gtk_file_chooser_unselect_all(chooser);
            gtk_file_chooser_select_filename(chooser, other.c_str());
        } else if (seen.drawnShown && last == other) {
            seen.otherHidden = !PreviewShowing(dialog);
            NavCustomControl(dialog, kNavCtlCancel, nullptr);
        }
    };
    NavDialogRef dialog = nullptr;
    ASSERT_EQ(NavCreateGetFileDialog(nullptr, nullptr, NavTest::Script::Proc, Previewer::Proc,
                                     nullptr, &script, &dialog),
              noErr);
    Previewer::sCurrent = &previewer;
    ASSERT_EQ(NavDialogRun(dialog), noErr);
    Previewer::sCurrent = nullptr;
    NavDialogDispose(dialog);

    EXPECT_TRUE(seen.drawnShown);
    EXPECT_EQ(seen.inside, 0xFF0000u);
    EXPECT_EQ(seen.outside, 0xFFFFFFu);
    EXPECT_TRUE(seen.otherHidden);
    const Rect area = {0, 0, NavDialogs::kPreviewHeight, NavDialogs::kPreviewWidth};
    ASSERT_FALSE(previewer.frames.empty());
    for (std::size_t index = 0; index < previewer.frames.size(); ++index) {
        EXPECT_EQ(
            std::vector<SInt16>({previewer.frames[index].top, previewer.frames[index].left,
                                 previewer.frames[index].bottom, previewer.frames[index].right}),
            std::vector<SInt16>({area.top, area.left, area.bottom, area.right}));
        EXPECT_EQ(previewer.portBounds[index].right, area.right);
        EXPECT_EQ(previewer.portBounds[index].bottom, area.bottom);
    }
}

} // namespace
