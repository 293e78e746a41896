/*
 * Checks the size of a PDF's first page at three levels: parsed from the text of a report,
 * measured from a file, and given by a graphics importer's image description. The parser keeps
 * fractions, while the file measurement gives whole numbers. Real PDFs are written by cairo into a
 * temporary home, and the refused inputs are plain bytes or paths.
 */
#include "Platform/GraphicsImport/PDFPages.h"
#include "Platform/GraphicsImport/GraphicsImport.h"

#include "Platform/Files/Files.h"
#include "Platform/Memory/MacMemory.h"
#include "Support/FileBytes.h"
#include "Support/TemporaryHome.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Pages after the first are twice as wide and three times as high, so a reader that took a later
// page would give a visibly different size: 201 by 150.75 instead of 100.5 by 50.25.
void WritePDF(const std::filesystem::path& path, double width, double height, int pages) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), width, height);
    cairo_t* cr = cairo_create(surface);
    for (int page = 0; page < pages; ++page) {
        // Cairo takes a new page size only before anything is drawn on that page.
        if (page > 0) cairo_pdf_surface_set_size(surface, width * 2, height * 3);
        cairo_rectangle(cr, 0, 0, 10, 10);
        cairo_fill(cr);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The label counts only at the start of a line, and both numbers and the sign between them are
// required; a missing final newline or a paper name after the size does no harm.
TEST(PDFPages, ReadsTheFirstPageSizeFromTheReport) {
    struct {
        const char* name;
        std::string report;
        bool found;
        double width;
        double height;
    } cases[] = {
        {"whole points", "Pages:           1\nPage size:       144 x 90 pts\n", true, 144, 90},
        {"named size", "Page size:       612 x 792 pts (letter)\nPage rot: 0\n", true, 612, 792},
        {"fractions", "Page size: 100.5 x 50.25 pts", true, 100.5, 50.25},
        {"no size", "Pages: 0\n", false, 0, 0},
        {"label inside a line", "Title: Page size: 1 x 1 pts\n", false, 0, 0},
        {"no height", "Page size: 144 x pts\n", false, 0, 0},
        {"no times sign", "Page size: 144 90 pts\n", false, 0, 0},
    };
    for (const auto& c : cases) {
        double width = -1, height = -1;
        EXPECT_EQ(PDFPageSizeFromReport(c.report, &width, &height), c.found) << c.name;
        // What a refused report leaves in width and height is not checked.
        if (c.found) {
            EXPECT_DOUBLE_EQ(width, c.width) << c.name;
            EXPECT_DOUBLE_EQ(height, c.height) << c.name;
        }
    }
}

TEST(PDFPages, MeasuresTheFirstPageOfAPDFFile) {
    TemporaryHome home("pdf-pages");
    WritePDF(home.Root() / "two.pdf", 100.5, 50.25, 2);
    int width = 0, height = 0;
    ASSERT_TRUE(PDFFirstPageSize((home.Root() / "two.pdf").string(), &width, &height));
    EXPECT_EQ(width, 101) << "rounded up";
    // The height is what proves rounding up, since 50.25 rounded to the nearest would be 50.
    EXPECT_EQ(height, 51);

    struct {
        const char* name;
        std::string bytes;
    } refused[] = {
        {"text", "not a picture\n"},
        {"a mark and nothing else", "%PDF-1.4\n"},
        {"empty", ""},
    };
    for (const auto& r : refused) {
        TestFiles::WriteFile(home.Root() / "bad.pdf", r.bytes);
        EXPECT_FALSE(PDFFirstPageSize((home.Root() / "bad.pdf").string(), &width, &height))
            << r.name;
    }
    EXPECT_FALSE(PDFFirstPageSize((home.Root() / "gone.pdf").string(), &width, &height));
    EXPECT_FALSE(PDFFirstPageSize("two.pdf", &width, &height)) << "a path that is not absolute";
}

TEST(PDFPages, DescribeTheImportersPDFPictures) {
    TemporaryHome home("pdf-importer");
    WritePDF(home.Root() / "page.pdf", 200, 120, 1);
    FSRef ref;
    FSSpec spec{};
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>((home.Root() / "page.pdf").c_str()),
                            &ref, nullptr),
              noErr);
    ASSERT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
    ComponentInstance importer = nullptr;
    ASSERT_EQ(GetGraphicsImporterForFile(&spec, &importer), noErr);
    ImageDescriptionHandle description = nullptr;
    ASSERT_EQ(GraphicsImportGetImageDescription(importer, &description), noErr);
    EXPECT_EQ((**description).cType, FourCC("pdf "));
    // One point of the page counts as one pixel of the description.
    EXPECT_EQ((**description).width, 200);
    EXPECT_EQ((**description).height, 120);
    // The description was made for the caller, who disposes of it apart from the importer.
    DisposeHandle(reinterpret_cast<Handle>(description));
    CloseComponent(importer);
}

} // namespace
