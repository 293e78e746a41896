/*
 * Marks Control-clicks as they pass through the dispatcher and runs a contextual menu as a pop-up.
 * DoClick installs the menu, has the menus updated, lets Select show it and turns the answer into
 * a command while the menu is still installed. Only after removing the menu does it send the
 * command or open help. Select adds rows of its own for the time of the call and takes them out
 * again, so the item numbers it answers are those of the menu as it was given.
 */
#include "GUI/Attachments/Mouse/SContextualMenuAttachment.h"

#include "GUI/Utility/SDialogHandler.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Cursors/Cursors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Application/LEventDispatcher.h"
#include "Platform/Framework/Application/LMenuBar.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Keyboard/KeyCodes.h"
#include "Toolbox/MKeyMap.h"

#include <memory>

Boolean SContextualMenuAttachment::sInContextMenuEvent = false;
Boolean SContextualMenuAttachment::sCMMInstalled = false;
const unsigned char SContextualMenuAttachment::sDefaultHelpText[] = "\x04"
                                                                    "Help";

namespace {

// The right Control key's modifier bit, which some keyboards report apart from Control.
constexpr EventModifiers kRightControlKey = 0x8000;
constexpr unsigned char kPlaceholderItem[] = "\x01x";
// InsertMenuItem reads the metacharacters (- as a dividing line that cannot be chosen.
constexpr unsigned char kDividerItem[] = "\x02(-";
// The literal is split after its length byte because C is a hex digit and would be read as part of
// the escape.
constexpr unsigned char kContextualMenuTitle[] = "\x0E"
                                                 "ContextualMenu";

// Counts up from 128 past the ids in use: with 128 and 129 taken the answer is 130. The upper
// bound keeps the signed 16-bit id from overflowing.
MenuID UnusedMenuID() {
    MenuID id = SContextualMenuAttachment::kFirstContextualMenuID;
    while (GetMenuHandle(id) != nullptr && id < 0x7FFF)
        ++id;
    return id;
}

// The menu of a contextual click, in the current menu bar (or the Menu Manager's list of
// hierarchical menus when there is no bar) while the click lasts, and destroyed at its end.
class InstalledMenu {
public:
    explicit InstalledMenu(ResIDT menuID) : mMenu(std::make_unique<LMenu>(menuID)) {
        // The bar is remembered so that Remove uses the same one even if the current bar has
        // changed meanwhile. Inserting with hierMenu puts the menu among the submenus and pop-ups,
        // where it can be tracked without a title in the bar.
        mBar = LMenuBar::GetCurrentMenuBar();
        if (mBar != nullptr)
            mBar->InstallMenu(mMenu.get(), hierMenu);
        else
            InsertMenu(mMenu->GetMacMenuH(), hierMenu);
    }
    InstalledMenu(const InstalledMenu&) = delete;
    InstalledMenu& operator=(const InstalledMenu&) = delete;
    ~InstalledMenu() { Remove(); }

    LMenu& Menu() const { return *mMenu; }

    CommandT CommandOf(MenuID menuID, MenuItemIndex item) const {
        const SInt32 choice = SInt32((UInt32(UInt16(menuID)) << 16) | item);
        if (mBar != nullptr) return mBar->FindCommand(choice);
        if (menuID == mMenu->GetMenuID()) return mMenu->CommandFromIndex(SInt16(item));
        return LCommander::SyntheticCommandForMenuItem(menuID, SInt16(item));
    }

    // DoClick calls this before it sends the command, and the destructor calls it again, which
    // also covers leaving by an exception. The flag makes the second call do nothing. The menu
    // must be out of the list before mMenu is destroyed, or the list would keep a dead menu.
    void Remove() {
        if (mRemoved) return;
        mRemoved = true;
        if (mBar != nullptr)
            mBar->RemoveMenu(mMenu.get());
        else
            DeleteMenu(mMenu->GetMenuID());
    }

private:
    std::unique_ptr<LMenu> mMenu;
    LMenuBar* mBar = nullptr;
    bool mRemoved = false;
};

} // namespace

SContextualMenuAttachment::SContextualMenuAttachment(LEventDispatcher* dispatcher)
    : LAttachment(msg_Event, true) {
    CheckEnvironment();
    if (dispatcher != nullptr) dispatcher->AddAttachment(this, nullptr, true);
}

SContextualMenuAttachment::SContextualMenuAttachment(LStream* stream) : LAttachment(stream) {
    CheckEnvironment();
}

Boolean SContextualMenuAttachment::CheckEnvironment() {
    // No desktop offers the old contextual-menu service: the pop-up stands in for it.
    sCMMInstalled = false;
    return sCMMInstalled;
}

void SContextualMenuAttachment::ExecuteSelf(MessageT, void* ioParam) {
    SetExecuteHost(true);
    // Cleared for each event before that event is judged, so the mark of one click ends when the
    // next event comes through.
    sInContextMenuEvent = false;
    if (ioParam == nullptr) return;
    const auto& event = *static_cast<const EventRecord*>(ioParam);
    if (event.what == mouseDown || event.what == mouseUp)
        sInContextMenuEvent = event.what == mouseDown && (event.modifiers & controlKey) != 0;
}

Boolean SContextualMenuAttachment::CheckDisplayCursor() {
    // The two Control keys have separate virtual key codes, so both are looked up.
    const MKeyMap keys;
    return keys.ScanPressed(kVirtualControlKey) || keys.ScanPressed(kVirtualRightControlKey);
}

Boolean SContextualMenuAttachment::CheckDisplayCursor(const EventRecord& event) {
    return (event.modifiers & (controlKey | kRightControlKey)) != 0;
}

OSStatus SContextualMenuAttachment::Select(UInt32& outKind, MenuID& outMenuID,
                                           MenuItemIndex& outItem, Point where, MenuRef menu,
                                           ConstStr255Param helpText, UInt32 helpType,
                                           const AEDesc*) {
    // Set before anything can fail, so the caller reads nothing selected after memFullErr or a
    // cancel.
    outKind = kCMNothingSelected;
    outMenuID = 0;
    outItem = 0;
    InitCursor();

    const bool given = menu != nullptr;
    if (!given) {
        menu = NewMenu(UnusedMenuID(), kContextualMenuTitle);
        if (menu == nullptr) return memFullErr;
    }
    // The help item's text is set as it stands, so no character of it is read as a
    // metacharacter of menu texts.
    InsertMenuItem(menu, kPlaceholderItem, 0);
    const bool otherHelp =
        helpType == kCMHelpItemOtherHelp && helpText != nullptr && helpText[0] > 0;
    SetMenuItemText(menu, 1, otherHelp ? helpText : sDefaultHelpText);
    if (helpType == kCMHelpItemNoHelp)
        DisableMenuItem(menu, 1);
    else
        EnableMenuItem(menu, 1);
    // A given menu must already be in the menu list, as DoClick arranges. One made here is
    // inserted now, because PopUpMenuSelect works only on a menu in the list, and it needs no
    // divider since the help item is its only row.
    if (given)
        InsertMenuItem(menu, kDividerItem, 1);
    else
        InsertMenu(menu, hierMenu);

    const MenuID shownID = GetMenuID(menu);
    // The last argument places item 1, the help item, at the given spot, one pixel below the
    // click.
    const SInt32 choice = PopUpMenuSelect(menu, SInt16(where.v + 1), where.h, 1);
    // Taken out of the list before DisposeMenu below frees it, or the list would hold a dead
    // handle.
    if (!given) DeleteMenu(shownID);

    OSStatus result = noErr;
    // The high word is the menu id and the low word the item: 0x00800005 is item 5 of menu 128,
    // answered as item 3 when 128 is the menu shown. A menu id of 0 means nothing was chosen.
    const MenuID chosenMenu = MenuID(UInt32(choice) >> 16);
    const MenuItemIndex chosenItem = MenuItemIndex(choice & 0xFFFF);
    if (chosenMenu == 0) {
        result = userCanceledErr;
    } else if (chosenMenu == shownID && chosenItem == 1) {
        outKind = kCMShowHelpSelected;
    } else {
        outKind = kCMMenuItemSelected;
        outMenuID = chosenMenu;
        // Items of the shown menu come after the help item and the divider; an item of one of
        // its submenus keeps its own number.
        outItem = chosenMenu == shownID ? MenuItemIndex(chosenItem - 2) : chosenItem;
    }

    // Once the help item is gone the divider has moved up to item 1, so the same call removes it
    // and the given menu goes back as it came.
    DeleteMenuItem(menu, 1);
    if (given)
        DeleteMenuItem(menu, 1);
    else
        DisposeMenu(menu);
    return result;
}

void SContextualMenuAttachment::DoClick(Point where, ResIDT menuID, SInt16 helpTopic) {
    InstalledMenu installed(menuID);
    // This comes after the installation so that the update reaches the new menu's items as well.
    if (LEventDispatcher* dispatcher = LEventDispatcher::GetCurrentEventDispatcher())
        dispatcher->UpdateMenus();

    UInt32 kind = kCMNothingSelected;
    MenuID chosenMenu = 0;
    MenuItemIndex chosenItem = 0;
    Select(kind, chosenMenu, chosenItem, where, installed.Menu().GetMacMenuH(), nullptr,
           helpTopic != 0 ? kCMHelpItemDefaultHelp : kCMHelpItemNoHelp, nullptr);
    CommandT command = cmd_Nothing;
    // CommandOf asks the menu bar, so it has to run before Remove takes the menu out.
    if (kind == kCMMenuItemSelected) command = installed.CommandOf(chosenMenu, chosenItem);
    installed.Remove();

    if (kind == kCMMenuItemSelected && command != cmd_Nothing) {
        if (LCommander* target = LCommander::GetTarget()) {
            LCommander::SetUpdateCommandStatus(true);
            target->ProcessCommand(command, nullptr);
        }
    } else if (kind == kCMShowHelpSelected) {
        SDialogHandler::ShowHelp(helpTopic);
    }
}
