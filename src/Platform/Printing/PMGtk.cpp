// GTK's page setup and print settings of the Printing Manager's records, for print dialogs and
// GTK print jobs.

#include "Platform/Printing/PMRecords.h"
#include "Platform/Text/MacRoman.h"

#include <algorithm>

namespace PMRecords {

// Carries page formats and print settings into GTK objects and back, with lengths in points. The
// New functions return an object whose reference the caller must drop; the From functions borrow
// the GTK object and write into an existing record. Values GTK or the records cannot hold are
// clamped or replaced on the way, so a round trip need not give back the same record.
GtkPageSetup* NewGtkPageSetup(const OpaquePMPageFormat& format) {
    GtkPageSetup* setup = gtk_page_setup_new();
    GtkPaperSize* paper =
        format.paperName.empty() || !g_utf8_validate(format.paperName.c_str(), -1, nullptr)
            ? gtk_paper_size_new_custom("custom", "custom", format.paperWidth, format.paperHeight,
                                        GTK_UNIT_POINTS)
            : gtk_paper_size_new_custom(format.paperName.c_str(), format.paperName.c_str(),
                                        format.paperWidth, format.paperHeight, GTK_UNIT_POINTS);
    gtk_page_setup_set_paper_size(setup, paper);
    gtk_paper_size_free(paper);
    gtk_page_setup_set_orientation(setup, format.orientation == kPMLandscape
                                              ? GTK_PAGE_ORIENTATION_LANDSCAPE
                                              : GTK_PAGE_ORIENTATION_PORTRAIT);
    gtk_page_setup_set_top_margin(setup, format.marginTop, GTK_UNIT_POINTS);
    gtk_page_setup_set_left_margin(setup, format.marginLeft, GTK_UNIT_POINTS);
    gtk_page_setup_set_bottom_margin(setup, format.marginBottom, GTK_UNIT_POINTS);
    gtk_page_setup_set_right_margin(setup, format.marginRight, GTK_UNIT_POINTS);
    return setup;
}

void FromGtkPageSetup(GtkPageSetup* setup, OpaquePMPageFormat& format) {
    GtkPaperSize* paper = gtk_page_setup_get_paper_size(setup);
    const double width = gtk_paper_size_get_width(paper, GTK_UNIT_POINTS);
    const double height = gtk_paper_size_get_height(paper, GTK_UNIT_POINTS);
    // A sheet under one point in either direction leaves the whole format as it was, name and
    // margins included.
    if (width < 1 || height < 1) return;
    format.paperName = gtk_paper_size_get_name(paper);
    format.paperWidth = width;
    format.paperHeight = height;
    // GTK keeps margins as they stand on the portrait sheet.
    format.marginTop = std::max(0.0, gtk_page_setup_get_top_margin(setup, GTK_UNIT_POINTS));
    format.marginLeft = std::max(0.0, gtk_page_setup_get_left_margin(setup, GTK_UNIT_POINTS));
    format.marginBottom = std::max(0.0, gtk_page_setup_get_bottom_margin(setup, GTK_UNIT_POINTS));
    format.marginRight = std::max(0.0, gtk_page_setup_get_right_margin(setup, GTK_UNIT_POINTS));
    // Margins that meet or cross would leave no area to print on, so both of the pair are dropped:
    // 300 and 312 on a width of 612 become 0 and 0.
    if (format.marginLeft + format.marginRight >= width) format.marginLeft = format.marginRight = 0;
    if (format.marginTop + format.marginBottom >= height)
        format.marginTop = format.marginBottom = 0;
    // The records know two orientations, so the reversed ones lose their direction and come back
    // as plain landscape or portrait.
    const GtkPageOrientation o = gtk_page_setup_get_orientation(setup);
    format.orientation =
        o == GTK_PAGE_ORIENTATION_LANDSCAPE || o == GTK_PAGE_ORIENTATION_REVERSE_LANDSCAPE
            ? kPMLandscape
            : kPMPortrait;
}

GtkPrintSettings* NewGtkPrintSettings(const OpaquePMPrintSettings& settings) {
    GtkPrintSettings* gtk = gtk_print_settings_new();
    // Limited before the cast, since a large UInt32 would not fit an int.
    gtk_print_settings_set_n_copies(gtk, int(std::min<UInt32>(settings.copies, 999)));
    if (settings.firstPage > 1 || settings.lastPage != kPMPrintAllPages) {
        // Records count pages from 1 and GTK from 0, so pages 3 to 7 become the range 2 to 6. With
        // no last page set, the end is 1 << 30.
        GtkPageRange range{int(std::min<UInt32>(settings.firstPage, 1u << 30)) - 1,
                           settings.lastPage == kPMPrintAllPages
                               ? (1 << 30)
                               : int(std::min<UInt32>(settings.lastPage, 1u << 30)) - 1};
        gtk_print_settings_set_print_pages(gtk, GTK_PRINT_PAGES_RANGES);
        gtk_print_settings_set_page_ranges(gtk, &range, 1);
    } else {
        gtk_print_settings_set_print_pages(gtk, GTK_PRINT_PAGES_ALL);
    }
    if (!settings.printerName.empty())
        gtk_print_settings_set_printer(gtk, settings.printerName.c_str());
    return gtk;
}

void FromGtkPrintSettings(GtkPrintSettings* gtk, OpaquePMPrintSettings& settings) {
    settings.copies = UInt32(std::max(1, gtk_print_settings_get_n_copies(gtk)));
    // Stands unless a usable range is found below, so an earlier range in the record does not
    // survive a choice of all pages.
    settings.firstPage = 1;
    settings.lastPage = kPMPrintAllPages;
    if (gtk_print_settings_get_print_pages(gtk) == GTK_PRINT_PAGES_RANGES) {
        int n = 0;
        GtkPageRange* ranges = gtk_print_settings_get_page_ranges(gtk, &n);
        // The record holds a single run of pages, so only the first range counts: 3-5 and 9 comes
        // back as 3 to 5.
        if (n > 0 && ranges[0].start >= 0 && ranges[0].end >= ranges[0].start) {
            settings.firstPage = UInt32(ranges[0].start) + 1;
            settings.lastPage = UInt32(ranges[0].end) + 1;
        }
        g_free(ranges);
    }
    // Without a printer in the GTK settings, the name already in the record stays.
    if (const char* printer = gtk_print_settings_get_printer(gtk)) settings.printerName = printer;
}

} // namespace PMRecords
