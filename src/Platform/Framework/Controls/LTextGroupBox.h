#pragma once
// A group box whose caption's text traits can change while it is shown (a caption greyed while
// the box holds nothing, say).
//
// From a layout: as a group box.

#include "Platform/Framework/Controls/LGroupBox.h"

class LTextGroupBox : public LGroupBox {
public:
    static constexpr ClassIDT class_ID = FourCC("tgbx");

    explicit LTextGroupBox(LStream* stream) : LGroupBox(stream) {}

    SInt16 GetTextTraitsID() const { return mTextTraitsID; }
    // The caption in the traits of the id, redrawn when they change.
    void SetTextTraitsID(SInt16 traitsID);
};
