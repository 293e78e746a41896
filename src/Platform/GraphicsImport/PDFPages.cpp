#include "Platform/GraphicsImport/PDFPages.h"

#include <poppler.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string_view>

namespace {

bool HasPDFMark(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char head[1024];
    in.read(head, sizeof head);
    return std::string_view(head, size_t(in.gcount())).find("%PDF-") != std::string_view::npos;
}

} // namespace

bool PDFFirstPageSize(const std::string& path, int* width, int* height) {
    if (!HasPDFMark(path)) return false;
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    if (uri == nullptr) return false;
    PopplerDocument* document = poppler_document_new_from_file(uri, nullptr, nullptr);
    g_free(uri);
    if (document == nullptr) return false;
    bool found = false;
    if (PopplerPage* page = poppler_document_get_n_pages(document) > 0
                                ? poppler_document_get_page(document, 0)
                                : nullptr) {
        double w = 0, h = 0;
        poppler_page_get_size(page, &w, &h);
        // A page of more than 2^30 points is no page we can hold.
        if (std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0 && w < 1e9 && h < 1e9) {
            *width = int(std::ceil(w - 1e-6));
            *height = int(std::ceil(h - 1e-6));
            found = true;
        }
        g_object_unref(page);
    }
    g_object_unref(document);
    return found;
}
