#pragma once
// PDF files for the graphics importers: the size of the first page, as poppler's pdfinfo
// reports it, and the first page rendered by poppler's pdftoppm. Poppler runs as a separate
// program: in this process its classes would be bound to the program's own classes of the same
// names, and a damaged document cannot take the program down with it.

#include <string>
#include <vector>

// Whether the file is a PDF document (its "%PDF-" mark within the first 1024 bytes, and
// pdfinfo reads it within the time limit); then its first page's size in pixels at 72 per
// inch, rounded up.
bool PDFFirstPageSize(const std::string& path, int* width, int* height);

// The first page's size in points from pdfinfo's report; false when it has none.
bool PDFPageSizeFromReport(const std::string& report, double* width, double* height);

// The first page rendered to width by height pixels as a binary PPM image (pdftoppm's
// standard output, within the time limit); false when pdftoppm fails or writes fewer bytes than
// such an image holds.
bool RenderPDFFirstPage(const std::string& path, int width, int height, std::vector<char>* ppm);
