/*
 * Gives label sheets their answers: no stretching, no overlap, no print margins, but label
 * information, with 2 as the default subcategory.
 */
#pragma once
// Label sheets, business cards and postcards: labels on a sheet.

#include "GUI/Sites/SModelType.h"

class SLabelModelType : public SModelType {
public:
    SLabelModelType(OSType fileType, UInt16 mask, SInt16 margin, SPanel::BlankPanelCode panelCode,
                    UInt16 printingFlags)
        : SModelType(fileType, mask, margin, panelCode, printingFlags, false, 2) {}

    bool CanStretch() const override { return false; }
    bool UsesLabelInfo() const override { return true; }
    bool UsesPrintMargins() const override { return false; }
    // Makes the labels engine whatever the card type; the start face is passed on to it unchanged.
    SPrintingPane* MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* pane, SPrintSpec* spec,
                                    GrafPtr port, bool printing, CardType cardType,
                                    unsigned startFace) const override;
};
