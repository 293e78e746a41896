#pragma once
// The print layout engine of label sheets: the printing pane of a project printed as a sheet of
// labels, which prints one job whatever the merge range.

#include "GUI/Printing/SPrintingPane.h"

class SLabelPrinter : public SPrintingPane {
public:
    using SPrintingPane::SPrintingPane;
};
