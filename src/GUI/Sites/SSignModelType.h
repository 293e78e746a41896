#pragma once
// Signs, letterheads, certificates, banners, crafts, fax covers and matching sets, and the base
// of the kinds that print as signs.

#include "GUI/Sites/SModelType.h"

class SSignModelType : public SModelType {
public:
    SSignModelType(OSType fileType, UInt16 mask, SInt16 margin, SPanel::BlankPanelCode panelCode,
                   UInt16 printingFlags, bool canOverlap)
        : SModelType(fileType, mask, margin, panelCode, printingFlags, canOverlap, 2) {}
    SPrintingPane* MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* pane, SPrintSpec* spec,
                                    GrafPtr port, bool printing, CardType cardType,
                                    unsigned startFace) const override;
};
