#pragma once
// The record behind a DialogRef, for the Dialog Manager's own sources and its widgets.

#include "Platform/Dialogs/Dialogs.h"

#include <string>
#include <vector>

struct DialogItem {
    DialogItemType type = 0; // with the disabled bit
    Rect rect{};
    // What GetDialogItem hands out: the text handle, the control, the procedure or the
    // resource, as a handle.
    Handle handle = nullptr;
    ControlRef control = nullptr; // control items: the control the dialog made
    Handle text = nullptr;        // text items: the handle the dialog made
    UserItemUPP proc = nullptr;   // user items
    bool hidden = false;
};

struct DialogView;

struct OpaqueDialogPtr {
    WindowRef window = nullptr;
    std::vector<DialogItem> items;
    DialogItemIndex defaultItem = kStdOkItemIndex;
    DialogItemIndex cancelItem = 0;
    DialogItemIndex focusItem = -1; // counted from 0
    TERec te;
    TERec* teMaster = &te;
    SInt16 alertIcon = -1;
    DialogView* view = nullptr;
    // Where the items stand in a dialog of the toolkit's own: what clicks and typing call.
    Dialogs::ItemHitProc itemHit = nullptr;
};

// The widgets of a dialog's items where its window has a display.
struct DialogView {
    virtual ~DialogView() = default;
    // The item (counted from 0) changed: its text, rectangle, visibility or state.
    virtual void ItemChanged(const OpaqueDialogPtr& dialog, size_t index) = 0;
    // The edit item is current, its selection in the record's edit-text record.
    // (Typing into an edit item's widget writes the item's text handle as it goes.)
    virtual void Focus(const OpaqueDialogPtr& dialog, size_t index) = 0;
};

namespace DialogsGtk {

// The widgets of the dialog's items, when its window has a display; null otherwise.
DialogView* MakeView(OpaqueDialogPtr& dialog);

} // namespace DialogsGtk
