/*
 * Writes the window frame and the zoom as defaults texts and reads them back, checking what was
 * read.
 */
#include "BMCocoa/ChooseProject/cp_DefaultsText.h"

#include <glib.h>

#include <cmath>
#include <sstream>

std::string cp_FrameText(const cp_Frame& frame) {
    return std::to_string(frame.x) + " " + std::to_string(frame.y) + " " +
           std::to_string(frame.width) + " " + std::to_string(frame.height);
}

std::optional<cp_Frame> cp_ParseFrame(const std::string& text) {
    std::istringstream in(text);
    cp_Frame frame;
    if (!(in >> frame.x >> frame.y >> frame.width >> frame.height)) return std::nullopt;
    std::string rest;
    // Leftover text refuses the frame: "0 0 300 200.5" reads 200 and leaves ".5".
    if (in >> rest) return std::nullopt;
    if (frame.width < 1 || frame.height < 1 || frame.width > kLargestWindowSide ||
        frame.height > kLargestWindowSide)
        return std::nullopt;
    return frame;
}

std::string cp_ZoomText(double zoom) {
    char text[G_ASCII_DTOSTR_BUF_SIZE];
    // Both directions use GLib's ASCII functions, so the decimal point is a point in every locale:
    // 50 becomes "50.000000".
    return g_ascii_formatd(text, sizeof text, "%f", zoom);
}

std::optional<double> cp_ParseZoom(const std::string& text) {
    const double zoom = g_ascii_strtod(text.c_str(), nullptr);
    if (!std::isfinite(zoom)) return std::nullopt;
    return zoom;
}
