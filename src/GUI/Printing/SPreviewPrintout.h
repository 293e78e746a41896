#pragma once
// The printout of the print preview (layout class 'prtP', registered while the preview runs):
// it draws the pages once each into the port that is current, the preview's offscreen world.

#include "GUI/Printing/SPrintout.h"

class SPreviewPrintout : public SPrintout {
public:
    static constexpr ClassIDT class_ID = FourCC("prtP");

    SPreviewPrintout() = default;
    explicit SPreviewPrintout(LStream* stream) : SPrintout(stream) {}

    // Takes the current port as the page's without changing it; true.
    Boolean EstablishPort() override;
    // From the first page to the last, while no printing pane has recorded a failure, prints
    // each page once (copies are ignored); the page that fails is the last drawn.
    void PrintCopiesOfPages(const PanelSpec& first, const PanelSpec& last, UInt16 copies) override;
};
