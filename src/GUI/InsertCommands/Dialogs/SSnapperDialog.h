#pragma once
// A dialog box whose size snaps to whole steps: above the window's minimum size its width and
// height are rounded to the nearest multiple of a horizontal and a vertical step (a remainder
// of exactly half a step rounds down), for every size the program gives it, while the frame on
// the screen offers the user only such sizes. The top left never moves. A step of 0 or less
// leaves that direction free; both start at 0.
//
// From a layout (class 'SDlg'): the dialog box's data.

#include "Platform/Framework/Panes/LDialogBox.h"

class SSnapperDialog : public LDialogBox {
public:
    static constexpr ClassIDT class_ID = FourCC("SDlg");

    explicit SSnapperDialog(LStream* stream);
    ~SSnapperDialog() override;

    void SetIncrements(SInt16 horizontal, SInt16 vertical);
    SInt16 GetHorizontalIncrement() const { return mHorizontalStep; }
    SInt16 GetVerticalIncrement() const { return mVerticalStep; }

    // Snaps the size of the bounds, then sets them.
    void DoSetBounds(const Rect& bounds) override;

private:
    SInt16 mHorizontalStep = 0;
    SInt16 mVerticalStep = 0;
};
