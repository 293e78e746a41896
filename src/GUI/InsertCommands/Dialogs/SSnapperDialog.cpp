#include "GUI/InsertCommands/Dialogs/SSnapperDialog.h"

#include "Platform/Windows/Windows.h"

namespace {

// The far edge moved so that the extent above the minimum is a whole number of steps, the
// nearest one; an extent below the minimum has a negative remainder and so grows to the step
// boundary at or above it.
SInt16 Snapped(SInt16 nearEdge, SInt16 farEdge, SInt16 minimum, SInt16 step) {
    if (step <= 0) return farEdge;
    const int extra = (int(farEdge) - nearEdge - minimum) % step;
    return SInt16(extra > step / 2 ? farEdge + (step - extra) : farEdge - extra);
}

} // namespace

SSnapperDialog::SSnapperDialog(LStream* stream) : LDialogBox(stream) {}

SSnapperDialog::~SSnapperDialog() = default;

void SSnapperDialog::SetIncrements(SInt16 horizontal, SInt16 vertical) {
    mHorizontalStep = horizontal;
    mVerticalStep = vertical;
    SetWindowResizeIncrements(GetMacWindow(), horizontal, vertical);
}

void SSnapperDialog::DoSetBounds(const Rect& bounds) {
    Rect minMax;
    GetMinMaxSize(minMax);
    Rect r = bounds;
    r.right = Snapped(r.left, r.right, minMax.left, mHorizontalStep);
    r.bottom = Snapped(r.top, r.bottom, minMax.top, mVerticalStep);
    LDialogBox::DoSetBounds(r);
}
