/*
 * Keeps a layer popup and a swatch grid in step with the status of commands, and turns choices
 * made in them back into commands. UpdateCommands reads the statuses and adjusts the panes;
 * ListenToMessage adds the chosen item or colour to a base number and issues the result. Both
 * directions must use the same numbering. The flag mUpdating keeps them apart, so a swatch
 * selected during an update is not taken for a user's choice.
 */
#include "GUI/ObjectCommands/ColorPalette/SColorPalette.h"

#include "GUI/ObjectCommands/ColorLists/SPaletteListBox.h"
#include "GUI/ObjectCommands/SColorRegistry.h"

#include "Platform/Framework/Controls/LPopupButton.h"
#include "Platform/Menus/Menus.h"

#include <cstring>

namespace {

// The defaults describe a disabled, unmarked command with an empty name, which is what remains of
// any field the status call leaves alone.
struct Status {
    Boolean enabled = false;
    Boolean usesMark = false;
    UInt16 mark = 0;
    Str255 name{};
};

Status StatusOf(CommandT command) {
    Status status;
    SPseudoMenu::GetCommandStatus(command, status.enabled, status.usesMark, status.mark,
                                  status.name);
    return status;
}

bool IsChosen(const Status& status) {
    return status.enabled && status.usesMark && status.mark != 0;
}

// Compares the length bytes first, then just that many characters; upper and lower case differ.
bool SameText(ConstStr255Param a, ConstStr255Param b) {
    return a[0] == b[0] && std::memcmp(a + 1, b + 1, a[0]) == 0;
}

// Keeps the flag set for a block, as it was before after it.
class StFlag {
public:
    // The earlier value is put back rather than false, so such blocks can be nested.
    explicit StFlag(bool& flag) : mFlag(flag), mBefore(flag) { mFlag = true; }
    ~StFlag() { mFlag = mBefore; }
    StFlag(const StFlag&) = delete;
    StFlag& operator=(const StFlag&) = delete;

private:
    bool& mFlag;
    bool mBefore;
};

} // namespace

SColorPalette::SColorPalette(LStream* stream) : SDialogMenu(stream) {}

// A pane that is absent or of another class gives null from the cast, and the other methods then
// skip that part.
void SColorPalette::FinishCreateSelf() {
    SDialogMenu::FinishCreateSelf();
    mLayerPopup = dynamic_cast<LPopupButton*>(FindPaneByID(kLayerPopupID));
    if (mLayerPopup != nullptr) {
        // The palette fills the popup itself, so the base does not set its state.
        UnlistControl(mLayerPopup);
        // UpdateLayersMenu counts and reads items through this handle, so a popup without a menu
        // is given an empty one.
        if (mLayerPopup->GetMacMenuH() == nullptr) {
            const Str255 untitled{};
            mLayerPopup->SetMacMenuH(NewMenu(MenuID(GetPaneID()), untitled), true);
        }
    }
    mSwatchGrid = dynamic_cast<SPaletteListBox*>(FindPaneByID(kSwatchGridID));
    if (mSwatchGrid != nullptr) mSwatchGrid->AddListener(this);
    // The default dock applies only when no position was saved.
    if (!HasSavedPosition() && IsDockable()) SetDockState(GetDockType());
    RestorePosition();
}

void SColorPalette::ListenToMessage(MessageT message, void* ioParam) {
    if (mSwatchGrid != nullptr && message == mSwatchGrid->GetSelectionMsg()) {
        // Neither the palette's own updates nor a selection taken away choose a colour.
        if (mUpdating || mSwatchGrid->GetValue() < 0) return;
        const SColorRegistry* registry = SColorRegistry::Registry();
        const UInt32 color =
            registry == nullptr
                ? 0
                : registry->ColorCodeToSwatchIndex(mSwatchGrid->GetSelectedColorCode());
        // The extra 1 keeps colour 0 apart from the base, which carries the status: with a base of
        // 5000, colour 0 issues 5001 and colour 35 issues 5036.
        IssueCommand(long(message + color + 1), nullptr);
    } else if (mLayerPopup != nullptr && message == mLayerPopup->GetValueMessage()) {
        if (mUpdating) return;
        IssueCommand(long(message + mLayerPopup->GetValue()), nullptr);
    } else {
        SDialogMenu::ListenToMessage(message, ioParam);
    }
}

void SColorPalette::UpdateCommands() {
    SDialogMenu::UpdateCommands();
    // The flag covers both updates and is put back on leaving the method, even by an exception.
    const StFlag updating(mUpdating);
    if (mLayerPopup != nullptr) UpdateLayersMenu();
    if (mSwatchGrid != nullptr) UpdateColorsSwatch();
}

// Compares the menu with the command statuses item by item and writes only the differences, so a
// popup that is already right is not refreshed. A base mark of 3 means items base + 1 to base + 3;
// a mark of 0 empties the menu.
void SColorPalette::UpdateLayersMenu() {
    if (mLayerPopup == nullptr) return;
    const CommandT base = CommandT(mLayerPopup->GetValueMessage());
    const Status layers = StatusOf(base);
    if (layers.enabled) {
        mLayerPopup->Enable();
    } else {
        mLayerPopup->Disable();
    }
    const SInt32 count = layers.mark;
    MenuRef menu = mLayerPopup->GetMacMenuH();
    bool changed = false;
    SInt16 chosen = 0;
    for (SInt32 i = 1; i <= count; ++i) {
        const Status item = StatusOf(CommandT(base + i));
        const MenuItemIndex index = MenuItemIndex(i);
        // A missing item is added as a single space, then gets its text, state and mark from the
        // comparisons below. The handle is read again so that these look at the popup's present
        // menu.
        if (CountMenuItems(menu) < i) {
            const unsigned char blank[] = {1, ' '};
            mLayerPopup->AppendMenuItemText(blank);
            menu = mLayerPopup->GetMacMenuH();
            changed = true;
        }
        Str255 text{};
        GetMenuItemText(menu, index, text);
        if (!SameText(text, item.name)) {
            mLayerPopup->SetMenuItemText(index, item.name);
            changed = true;
        }
        // Both sides are reduced to bool, since two Boolean values can both be true and still
        // differ as numbers.
        if (bool(IsMenuItemEnabled(menu, index)) != bool(item.enabled)) {
            mLayerPopup->SetMenuItemEnabled(index, item.enabled);
            changed = true;
        }
        SInt16 mark = 0;
        GetItemMark(menu, index, &mark);
        const SInt16 wanted = item.usesMark ? SInt16(item.mark) : 0;
        if (mark != wanted) {
            mLayerPopup->SetMenuItemMark(index, wanted);
            changed = true;
        }
        // If several items are marked the last one wins; with none the value stays 0.
        if (item.usesMark && item.mark != 0) chosen = SInt16(i);
    }
    // Going from the end keeps the numbers of the items still to be deleted: 5 items for 3 layers
    // removes 5, then 4.
    for (SInt32 i = CountMenuItems(menu); i > count; --i) {
        mLayerPopup->DeleteMenuItem(MenuItemIndex(i));
        changed = true;
    }
    // The range must fit the new number of items before the value is set, because a control holds
    // its value between its minimum and maximum.
    if (changed) mLayerPopup->SetMenuMinMax();
    mLayerPopup->SetValue(chosen);
    if (changed) mLayerPopup->Refresh();
}

void SColorPalette::UpdateColorsSwatch() {
    if (mSwatchGrid == nullptr) return;
    SInt32 gradient = 0;
    // Should both commands be marked, the later test wins and the type is 2.
    if (IsChosen(StatusOf(cmd_LinearGradiant))) gradient = 1;
    if (IsChosen(StatusOf(cmd_RadialGradiant))) gradient = 2;
    mSwatchGrid->SetGradientType(gradient);
    const Status colors = StatusOf(CommandT(mSwatchGrid->GetSelectionMsg()));
    if (colors.enabled) {
        mSwatchGrid->Enable();
    } else {
        mSwatchGrid->Disable();
    }
    // The mark is not tested for zero as in IsChosen, because here 0 is a real answer: the swatch
    // of no colour.
    if (!colors.usesMark) {
        mSwatchGrid->UnselectAllCells();
        return;
    }
    mSwatchGrid->SelectSwatchIndex(colors.mark);
}
