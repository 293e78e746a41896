#pragma once
// Reads back what a print job wrote: Ghostscript renders each page of a PDF file to a PNG at a
// given resolution, and the pages come back as Cairo image surfaces to check pixels in.

#include "Support/ExternalTool.h"

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace PdfPages {

struct Page {
    cairo_surface_t* surface = nullptr;
    Page() = default;
    explicit Page(cairo_surface_t* s) : surface(s) {}
    Page(Page&& other) noexcept : surface(other.surface) { other.surface = nullptr; }
    Page(const Page&) = delete;
    ~Page() {
        if (surface) cairo_surface_destroy(surface);
    }
    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }
    // The pixel as 0xRRGGBB.
    unsigned Pixel(int x, int y) const {
        cairo_surface_flush(surface);
        const unsigned char* row =
            cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    }
};

// The pages of the PDF, rendered at dpi dots per inch; empty when Ghostscript fails.
inline std::vector<Page> Render(const std::filesystem::path& pdf, int dpi) {
    namespace fs = std::filesystem;
    const fs::path folder = pdf.parent_path() / (pdf.stem().string() + "-pages");
    fs::create_directories(folder);
    const std::string pattern = (folder / "page-%d.png").string();
    std::vector<Page> pages;
    if (!ExternalTool::RunProgram({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=png16m",
                                   "-r" + std::to_string(dpi), "-sOutputFile=" + pattern,
                                   pdf.string()},
                                  std::chrono::seconds(60)))
        return pages;
    for (int i = 1;; ++i) {
        const fs::path png = folder / ("page-" + std::to_string(i) + ".png");
        if (!fs::exists(png)) break;
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.string().c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            break;
        }
        pages.emplace_back(s);
    }
    return pages;
}

} // namespace PdfPages
