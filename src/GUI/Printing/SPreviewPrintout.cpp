/*
 * Prints a run of pages into the port that was current at the start, holding that port in
 * mPrintPort only for the run.
 */
#include "GUI/Printing/SPreviewPrintout.h"

#include "GUI/Printing/SPrintingPane.h"

#include "Platform/QuickDraw/QDPorts.h"

Boolean SPreviewPrintout::EstablishPort() {
    GetPort(&mPrintPort);
    return true;
}

void SPreviewPrintout::PrintCopiesOfPages(const PanelSpec& first, const PanelSpec& last,
                                          UInt16 /*copies*/) {
    EstablishPort();
    // The panes draw into the current port only while the preview prints.
    struct PortScope {
        GrafPtr& port;
        // Runs however the loop ends, an exception included.
        ~PortScope() {
            LView::OutOfFocus(nullptr);
            port = nullptr;
        }
    } scope{mPrintPort};
    PanelSpec panel = first;
    while (panel.pageNumber <= last.pageNumber && SPrintingPane::CheckException() == 0) {
        PrintPanel(panel, nullptr);
        // Leaving here keeps PageToPanel from being asked for a page beyond the last.
        if (panel.pageNumber == last.pageNumber) break;
        PageToPanel(panel.pageNumber + 1, panel);
    }
}
