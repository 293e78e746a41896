/*
 * Narrows the sign type for envelopes: stretching and print margins are refused, overlap is fixed
 * at false, and a separate print engine is chosen.
 */
#pragma once
// Envelopes: printed at their own size with the printer's margins.

#include "GUI/Sites/SSignModelType.h"

class SEnvelopeModelType : public SSignModelType {
public:
    SEnvelopeModelType(OSType fileType, UInt16 mask, SInt16 margin,
                       SPanel::BlankPanelCode panelCode, UInt16 printingFlags)
        : SSignModelType(fileType, mask, margin, panelCode, printingFlags, false) {}

    bool CanStretch() const override { return false; }
    bool UsesPrintMargins() const override { return false; }
    // Replaces the sign engine with the envelope one; the result is null until an engine maker is
    // installed.
    SPrintingPane* MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* pane, SPrintSpec* spec,
                                    GrafPtr port, bool printing, CardType cardType,
                                    unsigned startFace) const override;
};
