#pragma once
// A view of framework panes inside a classic dialog's user item: built from a layout (class
// 'duiv') over the dialog's port, it takes the place and size of its item and stands in for it:
// showing, hiding, enabling and disabling the view do the same to the item, and the dialog's
// drawing of the item draws the view (UserItemProc). While the view lives the item's handle is
// cleared; the view puts it back when it goes, which must be before its dialog goes.

#include "Platform/Dialogs/Dialogs.h"
#include "Platform/Framework/Panes/LGrafPortView.h"

#include <vector>

class SUserItemView : public LGrafPortView {
public:
    static constexpr ClassIDT class_ID = FourCC("duiv");

    // Takes the item number set last (SetCurrentItem or CreateUserItem) in the dialog of the
    // current port.
    explicit SUserItemView(LStream* stream);
    ~SUserItemView() override;

    // The views of the layout over the current dialog port, the top one for the item: with no
    // default view, so the layout's top view is not put into another.
    static LGrafPortView* CreateUserItem(ResIDT layoutID, LCommander* super, SInt16 itemNo);
    // The live view of the dialog's item, or null.
    static SUserItemView* LookupRef(DialogRef dialog, SInt16 itemNo);
    // The dialog's drawing procedure for the item: draws its view; a failure while drawing is
    // swallowed, as the Dialog Manager can't take it.
    static void UserItemProc(DialogRef dialog, DialogItemIndex itemNo);
    static void SetCurrentItem(SInt16 itemNo) { sCurrentItemNo = itemNo; }

    // The dialog of the view's window, or null.
    DialogRef GetDialog() const;
    SInt16 GetItemNumber() const { return mItemNo; }

    // The procedure to give user items that their views draw.
    static const UserItemUPP sUserItemProc;

protected:
    void ShowSelf() override;
    void HideSelf() override;
    void EnableSelf() override;
    void DisableSelf() override;

private:
    void SetItemDisabled(bool disabled);

    SInt16 mItemNo;
    Handle mItemHandle = nullptr; // the item's handle before the view took its place
    DialogRef mDialog = nullptr;

    static std::vector<SUserItemView*> sList;
    static SInt16 sCurrentItemNo;
};
