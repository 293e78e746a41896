#pragma once
// Greeting cards, invitations and photo cards: four faces folded by card type. Card types 0
// and 1 are tall quarter folds, 2 and 3 wide quarter folds, 4 a tall half fold, 5 a wide one.

#include "GUI/Sites/SModelType.h"

class SGreetingModelType : public SModelType {
public:
    SGreetingModelType(OSType fileType, UInt16 mask)
        : SModelType(fileType, mask, 0, SPanel::BlankPanelCode(7008), 0x0080, false, 2) {}

    bool CanStretch() const override { return false; }
    // The index is chosen by card type.
    SPanel::BlankPanelCode GetPanelType(UInt32 index, CardType cardType) const override;
    // A face's width over its height, plus 0.05, on a paper of the two sides in either order.
    double GetCardRatio(UInt16 width, UInt16 height, CardType cardType) const override;
    // Whether a layout of the size fits the paper folded by the card type.
    bool ValidAspectRatio(UInt16 width, UInt16 height, double layoutWidth, double layoutHeight,
                          CardType cardType) const override;
    SInt32 GetLayoutScale(CardType cardType) const override;
    UInt32 GetFaceCount() const override { return 4; }
    bool HasSentiments() const override { return true; }
    bool UsesPrintMargins() const override { return false; }
    SPrintingPane* MakePrintingPane(SQuilloryDoc* doc, SQuilloryPane* pane, SPrintSpec* spec,
                                    GrafPtr port, bool printing, CardType cardType,
                                    unsigned startFace) const override;
};
