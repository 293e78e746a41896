#pragma once
// A placeholder: a view that lends its place to another pane for a while (a printout puts the
// pane it prints there). The occupant moves inside the placeholder, aligned as asked, and goes
// back to its own superview, frame and place when it is removed or the placeholder dies.
//
// Alignment: kAlignNone (0) gives the occupant the placeholder's frame; kAlignCenter centres
// it; any other keeps its size at the placeholder's top left. From a layout (class 'plcd'):
// the pane and view records, then the alignment (16-bit).

#include "Platform/Framework/Panes/LView.h"

class LPlaceHolder : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("plcd");
    static constexpr SInt16 kAlignNone = 0;
    static constexpr SInt16 kAlignCenter = 5;
    // InstallOccupant's alignment that means the placeholder's own.
    static constexpr SInt16 kUseOwnAlignment = -1;

    LPlaceHolder(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, SInt16 alignment);
    explicit LPlaceHolder(LStream* stream);
    // Gives the occupant back first.
    ~LPlaceHolder() override;

    // Replaces any occupant there is (giving it back) with this one.
    virtual void InstallOccupant(LPane* occupant, SInt16 alignment = kUseOwnAlignment);
    // Gives the occupant back and answers it (null when there is none).
    virtual LPane* RemoveOccupant();
    LPane* GetOccupant() const { return mOccupant; }

    void RemoveSubPane(LPane* sub) override;

protected:
    SInt16 mAlignment = kAlignNone;
    LPane* mOccupant = nullptr;
    LView* mOccupantHome = nullptr;
    SDimension16 mOccupantSize{0, 0};
    SPoint32 mOccupantPlace{0, 0};
};
