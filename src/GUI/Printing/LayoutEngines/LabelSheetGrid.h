#pragma once
// The label grid a page holds: the columns and rows of a label sheet specification, each one
// given as 0 taken from the page, as many labels as fit the printable area. The label printer
// and the print dialog's range check use the same rule.

#include "GUI/Sites/LabelSpecFormat.h"

#include "Platform/Core/MacTypes.h"

class SPrintSpec;

struct LabelGrid {
    UInt16 columns;
    UInt16 rows;
};

// The printable area is the one of the margins mode (CalculatePrintableArea: 256 minimal, 128
// custom with the margins top, left, bottom, right in layout units); one label is the panel's
// layout size in printer dots, its sides exchanged when the printout is turned. Each count is
// at least 1.
LabelGrid PageLabelGrid(SPrintSpec* spec, const LabelSpecFormat& labels, UInt16 layoutScale,
                        UInt16 marginMode, const UInt16 margins[4], UInt16 panelWidth,
                        UInt16 panelHeight, bool rotated);
