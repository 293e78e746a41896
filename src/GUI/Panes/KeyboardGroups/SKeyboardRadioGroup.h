#pragma once
// A radio group view that the keyboard moves through: Tab turns on the next button (Shift-Tab
// the one before), and, when the group has columns, the arrow keys move the button that is on
// through a grid of that many columns, the buttons taken row by row in the order the view holds
// them. Buttons past the last full row are reached by Tab alone.
//
// From a layout: the radio group view's data (LRadioGroupView), then the number of columns
// (signed 32-bit; 0, or a count below 0, leaves the arrow keys to the commander chain).

#include "Platform/Framework/Controls/LRadioGroupView.h"
#include "Platform/Framework/LCommander.h"

class SKeyboardRadioGroup : public LRadioGroupView, public LCommander {
public:
    static constexpr ClassIDT class_ID = FourCC("krgv");

    explicit SKeyboardRadioGroup(LStream* stream);

    SInt32 GetColumns() const { return mColumns; }

    Boolean HandleKeyPress(const EventRecord& keyEvent) override;
    // Turns on the button after the current one (backward: before it), going round; without
    // a current button the first (backward: the last). One button alone stays as it is.
    virtual void RotateCurrent(bool backward);
    // Turns on the button the deltas of rows and columns lead to from the current one, going
    // round within the full rows; without a current button, a corner of them. Nothing without
    // a full row.
    virtual void MoveCurrent(SInt32 rowDelta, SInt32 columnDelta);

private:
    SInt32 mColumns = 0;
};
