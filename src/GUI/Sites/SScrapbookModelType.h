/*
 * Reuses the sign kind's printing pane, fixes its overlap argument to false, and differs by
 * answering that it has several pages.
 */
#pragma once
// Scrapbooks: a sequence of pages.

#include "GUI/Sites/SSignModelType.h"

class SScrapbookModelType : public SSignModelType {
public:
    SScrapbookModelType(OSType fileType, UInt16 mask, SInt16 margin,
                        SPanel::BlankPanelCode panelCode, UInt16 printingFlags)
        : SSignModelType(fileType, mask, margin, panelCode, printingFlags, false) {}

    bool IsMultiPage() const override { return true; }
};
