// The label grid of a page: as many labels as fit the printable area where the specification
// leaves the count to the page.

#include "GUI/Printing/LayoutEngines/LabelSheetGrid.h"

#include "GUI/Printing/SPrintSpec.h"
#include "GUI/Printing/SPrintingPane.h"

#include <algorithm>
#include <cmath>
#include <utility>

// Fills in the counts that a label sheet leaves at 0: one label is converted to printer dots and
// whole labels are counted along each side of the printable area. A grid with both counts given
// returns before the area is worked out.
LabelGrid PageLabelGrid(SPrintSpec* spec, const LabelSpecFormat& labels, UInt16 layoutScale,
                        UInt16 marginMode, const UInt16 margins[4], UInt16 panelWidth,
                        UInt16 panelHeight, bool rotated) {
    LabelGrid grid{labels.columns, labels.rows};
    if (grid.columns != 0 && grid.rows != 0) return grid;
    STypeRect area;
    SPrintingPane::CalculatePrintableArea(area, spec, layoutScale, marginMode, margins[0],
                                          margins[1], margins[2], margins[3]);
    const double s = double(spec->VRes()) / 72.0;
    const double units = double(std::max<UInt16>(layoutScale, 1)) * 256.0;
    // 512 layout units at scale 1 and 300 dots an inch give 512 * 300 / 256 = 600 dots.
    SInt32 width = SInt32(std::trunc(double(panelWidth) * s * 72.0 / units));
    SInt32 height = SInt32(std::trunc(double(panelHeight) * s * 72.0 / units));
    if (rotated) std::swap(width, height);
    auto fit = [](SInt32 span, SInt32 label) {
        // A label larger than the area still counts as 1, and one that truncates to 0 dots never
        // reaches the division.
        return UInt16(label > 0 ? std::clamp<SInt32>(span / label, 1, 0x7FFF) : 1);
    };
    if (grid.columns == 0) grid.columns = fit(area.Width(), width);
    if (grid.rows == 0) grid.rows = fit(area.Height(), height);
    return grid;
}
