#pragma once
// A pane showing the icon family of an id, centred in its frame.
//
// From a layout: the pane record, then the icon id (16-bit).

#include "Platform/Framework/Panes/LPane.h"

class LIconPane : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("icnp");

    explicit LIconPane(LStream* stream);

    SInt16 GetIconID() const { return mIconID; }
    void SetIconID(SInt16 iconID);
    void DrawSelf() override;

private:
    SInt16 mIconID = 0;
};
