/*
 * Owns the LMenu objects of the bar, while the Menu Manager's own lists decide the order in which
 * they are shown and searched. A mouse click or Command key goes to the Menu Manager, which
 * answers with a packed menu choice, and FindCommand turns that into a command. The constructor
 * makes its bar the current one and sets a hook through which an opening menu has its command
 * status refreshed. Installing a menu passes its ownership to the bar, and removing it passes the
 * ownership back.
 */
#include "Platform/Framework/Application/LMenuBar.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Framework/Application/LApplication.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Menus/HelpMenu.h"
#include "Platform/Menus/MenuBackend.h"
#include "Platform/Menus/MenuResource.h"
#include "Platform/Menus/MenusGtk.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>

LMenuBar* LMenuBar::sMenuBar = nullptr;

namespace {

std::vector<MenuID> ReadMenuBarIDs(ResIDT mbarID) {
    Handle h = GetResource(FourCC("MBAR"), mbarID);
    if (h == nullptr) LException::Throw(resNotFound, "no such menu bar");
    std::vector<MenuID> ids;
    const bool read =
        ReadMenuBarResource(reinterpret_cast<const UInt8*>(*h), size_t(GetHandleSize(h)), ids);
    // The ids are in the vector by now, so the resource is released before the throw and both
    // outcomes free it.
    ReleaseResource(h);
    if (!read) LException::Throw(mapReadErr, "menu bar shorter than its count");
    return ids;
}

// A menu of the bar is opening on the display: the commands' status through the commander
// chain of the dispatcher handling events now (a modal dialog's handler disables what it must).
void RefreshCommandStatus() {
    // Exceptions are reported here and go no further, so none passes through the menu code that
    // calls the hook.
    try {
        if (LEventDispatcher* dispatcher = LEventDispatcher::GetCurrentEventDispatcher())
            dispatcher->UpdateMenus();
    } catch (...) {
        LApplication::ReportCurrentFailure();
    }
}

} // namespace

LMenuBar::LMenuBar(ResIDT mbarID) {
    // All menus are loaded before the shown bar is touched: if the third one throws, the first two
    // are deleted with this vector and the current bar stays as it was.
    std::vector<std::unique_ptr<LMenu>> menus;
    for (MenuID id : ReadMenuBarIDs(mbarID))
        menus.push_back(std::make_unique<LMenu>(ResIDT(id)));
    ClearMenuBar();
    sMenuBar = this;
    for (auto& menu : menus)
        InstallMenu(menu.release(), 0);
    InvalMenuBar();
    SetMenuOpeningHook(RefreshCommandStatus);
}

LMenuBar::~LMenuBar() {
    // A bar made later uses the same hook function, so an older bar that is deleted after it must
    // leave the hook in place.
    if (sMenuBar == this && GetMenuOpeningHook() == RefreshCommandStatus)
        SetMenuOpeningHook(nullptr);
    mMenus.clear();
    ClearMenuBar();
    if (sMenuBar == this) sMenuBar = nullptr;
}

void LMenuBar::InstallMenu(LMenu* menu, ResIDT beforeID) {
    if (menu == nullptr) return;
    // A second unique_ptr to the same menu would delete it twice, so a menu already owned is not
    // added again.
    if (std::none_of(mMenus.begin(), mMenus.end(), [&](auto& m) { return m.get() == menu; }))
        mMenus.emplace_back(menu);
    InsertMenu(menu->GetMacMenuH(), MenuID(beforeID));
    menu->SetInstalled(true);
    InvalMenuBar();
}

void LMenuBar::RemoveMenu(LMenu* menu) {
    auto it = std::find_if(mMenus.begin(), mMenus.end(), [&](auto& m) { return m.get() == menu; });
    if (it == mMenus.end()) return;
    // Ownership is given up before the erase, which would otherwise delete the menu the caller is
    // to get back.
    it->release();
    mMenus.erase(it);
    DeleteMenu(GetMenuID(menu->GetMacMenuH()));
    menu->SetInstalled(false);
    InvalMenuBar();
}

LMenu* LMenuBar::FetchMenu(ResIDT menuID) const {
    for (const auto& menu : mMenus)
        if (menu->GetMenuID() == menuID) return menu.get();
    return nullptr;
}

// The order comes from the Menu Manager's lists, as mMenus only records the order of installation.
// A menu there that has no LMenu is left out.
std::vector<LMenu*> LMenuBar::Menus() const {
    std::vector<LMenu*> out;
    auto add = [&](const std::vector<MenuRef>& list) {
        for (MenuRef ref : list)
            for (const auto& menu : mMenus)
                if (menu->GetMacMenuH() == ref) out.push_back(menu.get());
    };
    add(MenuBarMenus());
    add(HierarchicalMenus());
    return out;
}

CommandT LMenuBar::FindCommand(SInt32 menuChoice) const {
    // A choice of 0x00810002 is item 2 of menu 129.
    const ResIDT menuID = ResIDT(UInt32(menuChoice) >> 16);
    const SInt16 item = SInt16(menuChoice & 0xFFFF);
    if (menuID == 0 || item <= 0) return cmd_Nothing;
    if (LMenu* menu = FetchMenu(menuID)) return menu->CommandFromIndex(item);
    // A menu with no LMenu here, such as the system's Help menu, still yields a command, the same
    // one FindMenuItem compares for its items.
    return LCommander::SyntheticCommandForMenuItem(menuID, item);
}

CommandT LMenuBar::MenuCommandSelection(const EventRecord& mouseEvent,
                                        SInt32& outMenuChoice) const {
    outMenuChoice = MenuSelect(mouseEvent.where);
    return FindCommand(outMenuChoice);
}

CommandT LMenuBar::FindKeyCommand(const EventRecord& keyEvent, SInt32& outMenuChoice) const {
    // Cleared first, so that the early return leaves no old choice with the caller.
    outMenuChoice = 0;
    if ((keyEvent.modifiers & cmdKey) == 0) return cmd_Nothing;
    outMenuChoice = MenuEvent(&keyEvent);
    return FindCommand(outMenuChoice);
}

bool LMenuBar::FindMenuItem(CommandT command, ResIDT& outMenuID, MenuRef& outMenu,
                            SInt16& outItem) const {
    // The first match wins, so a command found in both a bar menu and a hierarchical one is
    // reported in the bar menu.
    for (LMenu* menu : Menus())
        if (SInt16 item = menu->IndexFromCommand(command)) {
            outMenuID = menu->GetMenuID();
            outMenu = menu->GetMacMenuH();
            outItem = item;
            return true;
        }
    // The program's items of the system's Help menu, by their synthetic commands.
    if (MenuRef help = GetMenuHandle(kHMHelpMenuID); help != nullptr && !FetchMenu(kHMHelpMenuID)) {
        // Items before the first one open to the program are the system's, so the search starts
        // after them.
        MenuItemIndex first = 0;
        HMGetHelpMenu(nullptr, &first);
        for (SInt16 item = SInt16(first), n = CountMenuItems(help); item <= n; ++item)
            if (LCommander::SyntheticCommandForMenuItem(kHMHelpMenuID, item) == command) {
                outMenuID = kHMHelpMenuID;
                outMenu = help;
                outItem = item;
                return true;
            }
    }
    outMenuID = 0;
    outMenu = nullptr;
    outItem = 0;
    return false;
}

void LMenuBar::AttachToWindow(WindowRef window) {
    if (window != nullptr) MenusAttachMenuBar(window);
}

void LMenuBar::DetachFromWindow(WindowRef window) {
    if (window != nullptr) MenusDetachMenuBar(window);
}
