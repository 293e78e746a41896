/*
 * Puts a pane view in the place of a dialog's user item and ties the two together. The constructor
 * takes over the item's box and sets its handle aside, and the destructor restores it. In between,
 * the dialog's drawing callback finds the view through the list of live views, by dialog and item
 * number.
 */
#include "GUI/FileCommands/SmallCommands/SUserItemView.h"

#include <algorithm>

// Holds the live views without owning them; the constructor adds each one and the destructor takes
// it out.
std::vector<SUserItemView*> SUserItemView::sList;
// Carries the item number to the constructor, which is given only the stream. It has to be set
// before the view is built.
SInt16 SUserItemView::sCurrentItemNo = 0;
const UserItemUPP SUserItemView::sUserItemProc = SUserItemView::UserItemProc;

SUserItemView::SUserItemView(LStream* stream) : LGrafPortView(stream), mItemNo(sCurrentItemNo) {
    WindowRef window = GetMacWindow();
    mDialog = window != nullptr ? GetDialogFromWindow(window) : nullptr;
    // Outside a dialog, or with a number not in its item list, the view keeps the frame from its
    // layout and no item is touched.
    if (mDialog != nullptr && mItemNo > 0 && mItemNo <= CountDITL(mDialog)) {
        DialogItemType type = 0;
        Handle handle = nullptr;
        Rect box = {};
        GetDialogItem(mDialog, mItemNo, &type, &handle, &box);
        mItemHandle = handle;
        SetDialogItem(mDialog, mItemNo, type, nullptr, &box);
        // The image moves by the same distance as the frame, so the contents keep their place in
        // the view. With the frame at 10, 10 and the item's box at left 30, top 50, both move by
        // 20 and 40.
        const SInt32 dh = box.left - mFrameLocation.h, dv = box.top - mFrameLocation.v;
        mFrameLocation = {box.left, box.top};
        mImageLocation = {mImageLocation.h + dh, mImageLocation.v + dv};
        ResizeFrameTo(SInt16(box.right - box.left), SInt16(box.bottom - box.top), false);
    }
    sList.push_back(this);
}

SUserItemView::~SUserItemView() {
    // Leaving the list first means the drawing callback can no longer find a view that is going
    // away.
    sList.erase(std::remove(sList.begin(), sList.end(), this), sList.end());
    if (mItemHandle != nullptr && mDialog != nullptr) {
        DialogItemType type = 0;
        Handle handle = nullptr;
        Rect box = {};
        // Type and box are read afresh, so that only the handle goes back to its old value and
        // later changes, such as a disabled item, are kept.
        GetDialogItem(mDialog, mItemNo, &type, &handle, &box);
        SetDialogItem(mDialog, mItemNo, type, mItemHandle, &box);
    }
}

LGrafPortView* SUserItemView::CreateUserItem(ResIDT layoutID, LCommander* super, SInt16 itemNo) {
    sCurrentItemNo = itemNo;
    LPane::SetDefaultView(nullptr);
    return LGrafPortView::CreateGrafPortView(layoutID, super);
}

SUserItemView* SUserItemView::LookupRef(DialogRef dialog, SInt16 itemNo) {
    for (SUserItemView* view : sList)
        if (view->mDialog == dialog && view->mItemNo == itemNo) return view;
    return nullptr;
}

void SUserItemView::UserItemProc(DialogRef dialog, DialogItemIndex itemNo) {
    SUserItemView* view = LookupRef(dialog, itemNo);
    if (view == nullptr) return;
    try {
        view->Draw(nullptr);
    } catch (...) {
    }
}

DialogRef SUserItemView::GetDialog() const {
    WindowRef window = GetMacWindow();
    return window != nullptr ? GetDialogFromWindow(window) : nullptr;
}

void SUserItemView::ShowSelf() {
    if (mDialog != nullptr) ShowDialogItem(mDialog, mItemNo);
}

void SUserItemView::HideSelf() {
    if (mDialog != nullptr) HideDialogItem(mDialog, mItemNo);
}

void SUserItemView::EnableSelf() {
    SetItemDisabled(false);
}

void SUserItemView::DisableSelf() {
    SetItemDisabled(true);
}

// The disabled state is one bit of the item's type, so the other bits, the handle and the box are
// written back as they were read. An item already in the state asked for is not written at all.
void SUserItemView::SetItemDisabled(bool disabled) {
    if (mDialog == nullptr || mItemNo <= 0 || mItemNo > CountDITL(mDialog)) return;
    DialogItemType type = 0;
    Handle handle = nullptr;
    Rect box = {};
    GetDialogItem(mDialog, mItemNo, &type, &handle, &box);
    const DialogItemType changed =
        disabled ? DialogItemType(type | itemDisable) : DialogItemType(type & ~itemDisable);
    if (changed != type) SetDialogItem(mDialog, mItemNo, changed, handle, &box);
}
