/*
 * Runs the GTK colour dialog to completion and converts colours between 16-bit components and
 * GTK's fractions on the way in and out.
 */
#include "Platform/ColorPicker/ColorPicker.h"

#include "Platform/Events/NestedLoops.h"
#include "Platform/Text/MacRoman.h"
#include "Platform/Windows/WindowsGtk.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <string>

double ColorPickerFraction(UInt16 component) {
    return component / 65535.0;
}

UInt16 ColorPickerComponent(double fraction) {
    // Written as a negated comparison because any comparison with NaN is false, which sends NaN to
    // 0 as well.
    if (!(fraction > 0)) return 0; // NaN too
    // The cap at 1.0 keeps the result within 16 bits. For example, 0.5 gives 32767.5, which rounds
    // to 32768.
    return UInt16(std::lround(std::min(fraction, 1.0) * 65535.0));
}

Boolean GetColor(Point, ConstStr255Param prompt, const RGBColor* inColor, RGBColor* outColor) {
    if (outColor == nullptr || !WindowsOpenDisplay()) return false;
    // The prompt is a Pascal string: its first byte is the length and the text follows without a
    // terminator.
    const std::string title =
        prompt != nullptr
            ? MacRomanToUTF8({reinterpret_cast<const char*>(prompt + 1), size_t(prompt[0])})
            : std::string();
    GtkWindow* parent = GetWindowGtkWindow(FrontWindow());
    GtkWidget* dialog = gtk_color_chooser_dialog_new(title.c_str(), parent);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(dialog), FALSE);
    if (inColor != nullptr) {
        const GdkRGBA start{ColorPickerFraction(inColor->red), ColorPickerFraction(inColor->green),
                            ColorPickerFraction(inColor->blue), 1.0};
        gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &start);
    }
    gint response = GTK_RESPONSE_CANCEL;
    {
        // The block limits the ticker's life to the modal loop.
        StNestedLoopTicker ticker;
        response = gtk_dialog_run(GTK_DIALOG(dialog));
    }
    // Closing the window gives a different response from Cancel, so only OK is tested.
    const bool chosen = response == GTK_RESPONSE_OK;
    if (chosen) {
        GdkRGBA color{};
        gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &color);
        *outColor = {ColorPickerComponent(color.red), ColorPickerComponent(color.green),
                     ColorPickerComponent(color.blue)};
    }
    // The dialog must outlive the colour query above.
    gtk_widget_destroy(dialog);
    return chosen;
}
