/*
 * Turns the layout's range fields into a menu and a title width, then keeps the value as an item
 * number of that menu. A click runs from FindHotSpot to TrackHotSpot, and both take the button's
 * place from the same ButtonRect call.
 */
#include "Platform/Framework/Controls/LStdPopupMenu.h"

#include "Platform/Framework/Panes/UTextTraits.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include "Platform/Framework/Controls/PopupMenuChoice.h"

#include <algorithm>

LStdPopupMenu::LStdPopupMenu(LStream* stream) : LStdControl(stream) {
    // The id and width must be read out before the two fields are overwritten below.
    mMenuID = SInt16(mMinValue);
    mTitleWidth = SInt16(std::clamp<SInt32>(mMaxValue, 0, mFrameSize.width));
    mMenu = PopupMenuChoice::Load(mMenuID);
    mMinValue = 1;
    mMaxValue = GetMaxValue();
    // An empty menu has maximum 0, and std::clamp needs a high bound not below the low one, hence
    // the 1.
    mValue = std::clamp(mValue, 1, std::max<SInt32>(1, mMaxValue));
}

SInt32 LStdPopupMenu::GetMaxValue() const {
    return mMenu == nullptr ? 0 : CountMenuItems(mMenu);
}

SInt16 LStdPopupMenu::FindHotSpot(Point inPoint) const {
    const Rect button = PopupMenuChoice::ButtonRect(*this, mTitleWidth);
    return PtInRect(inPoint, &button) ? 1 : 0;
}

Boolean LStdPopupMenu::TrackHotSpot(SInt16, Point, SInt16) {
    SetPressed(true);
    const SInt16 item = PopupMenuChoice::Choose(
        *this, mMenu, PopupMenuChoice::ButtonRect(*this, mTitleWidth), SInt16(mValue));
    SetPressed(false);
    // No item was chosen, so the value stays.
    if (item <= 0) return false;
    SetValue(item);
    return true;
}

void LStdPopupMenu::DrawSelf() {
    PopupMenuChoice::Draw(*this, mTitle, mTextTraitsID, mTitleWidth, mMenu, SInt16(mValue),
                          mPressed);
}
