/*
 * Adds one stored value to the base model type, the preview background, and supplies its own
 * printing pane.
 */
#pragma once
// T-shirt transfers: previewed over a picture of a shirt.

#include "GUI/Sites/SModelType.h"

class SShirtModelType : public SModelType {
public:
    SShirtModelType(OSType fileType, UInt16 mask, SInt16 margin, SPanel::BlankPanelCode panelCode,
                    UInt16 printingFlags, bool canOverlap, SInt16 previewBackground)
        : SModelType(fileType, mask, margin, panelCode, printingFlags, canOverlap, 2),
          mPreviewBackground(previewBackground) {}

    // Returns the constructor's value unchanged; nothing in the class alters it later.
    SInt16 GetPreviewBackground() const override { return mPreviewBackground; }
    SPrintingPane* MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* pane, SPrintSpec* spec,
                                    GrafPtr port, bool printing, CardType cardType,
                                    unsigned startFace) const override;
    // Answers true regardless of the document, as it reads no state.
    bool WarnIfMultiplePages() const override { return true; }

private:
    SInt16 mPreviewBackground;
};
