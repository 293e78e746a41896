#pragma once
// What the tests of printed sheets share: the job that prints a pane into a PDF file, boxes of
// the pixels of a colour on its pages read back through Ghostscript, and filled rectangles to
// draw.

#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintingPane.h"
#include "GUI/Printing/SPrintout.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Core/LException.h"
#include "Platform/Framework/Panes/LPlaceHolder.h"
#include "Platform/Printing/PdfPages.h"
#include "Platform/QuickDraw/QDPorts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

namespace PaneTest {

// Prints the pane through a printout into the PDF file; the code of a job that throws. The
// current port is the caller's again afterwards, not the job's last page.
inline std::optional<ExceptionCode> PrintJob(SPrintSpec& spec, SPrintingPane& pane,
                                             const std::filesystem::path& pdf) {
    GrafPtr port = nullptr;
    GetPort(&port);
    struct Restore {
        GrafPtr port;
        ~Restore() { SetPort(port); }
    } restore{port};
    spec.SetDestinationFile(pdf.string());
    std::unique_ptr<SPrintout> printout(SPrintout::CreatePrintout(SPrintout::PPob_Printout, spec));
    auto* box = dynamic_cast<LPlaceHolder*>(printout->FindPaneByID(SPrintout::kPlaceholderID));
    EXPECT_NE(box, nullptr);
    if (box == nullptr) return std::nullopt;
    box->InstallOccupant(&pane);
    std::optional<ExceptionCode> thrown;
    try {
        printout->DoPrintJob();
    } catch (const LException& e) {
        thrown = e.GetErrorCode();
    }
    box->RemoveOccupant();
    return thrown;
}

// A box of pixels, right and bottom exclusive; empty when right <= left.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.left << ", " << b.top << ") to (" << b.right << ", " << b.bottom << ")";
}

inline bool Red(unsigned p) {
    return (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) < 80;
}
inline bool Blue(unsigned p) {
    return (p >> 16 & 0xFF) < 80 && (p >> 8 & 0xFF) < 80 && (p & 0xFF) > 200;
}
inline bool Inked(unsigned p) {
    return (p & 0xFFFFFF) != 0xFFFFFF;
}

// The bounding box of the pixels that pass, within the area (the page by default).
template <class ColourTest>
inline Box Find(const PdfPages::Page& page, ColourTest test, Box area = {0, 0, 100000, 100000}) {
    Box found{100000, 100000, 0, 0};
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, page.Height()); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, page.Width()); ++x)
            if (test(page.Pixel(x, y))) {
                found.left = std::min(found.left, x);
                found.top = std::min(found.top, y);
                found.right = std::max(found.right, x + 1);
                found.bottom = std::max(found.bottom, y + 1);
            }
    return found.right > found.left ? found : Box{};
}

// Within one pixel on every side.
inline bool Near(const Box& a, const Box& b) {
    return std::abs(a.left - b.left) <= 1 && std::abs(a.top - b.top) <= 1 &&
           std::abs(a.right - b.right) <= 1 && std::abs(a.bottom - b.bottom) <= 1;
}

// A filled rectangle of the drawing colour, centred on the point (layout units).
inline HORef<SSite> Rectangle(APoint centre, UInt16 length, UInt16 breadth, UInt8 colour) {
    HORef<SSite> site = new SSite(kShapeSite, 0, centre, length, breadth, 1, nullptr);
    site->GetSite().foreShape = 0;
    for (UInt8& c : site->GetSite().colorSetColors)
        c = colour;
    site->SetNotDefaultColor();
    return site;
}

} // namespace PaneTest
