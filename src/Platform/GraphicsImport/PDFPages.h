#pragma once
// PDF files for the graphics importers, read with poppler: the size of the first page.

#include <string>

// Whether the file is a PDF document (its "%PDF-" mark within the first 1024 bytes, and poppler
// opens it); then its first page's size in pixels at 72 per inch, rounded up.
bool PDFFirstPageSize(const std::string& path, int* width, int* height);
