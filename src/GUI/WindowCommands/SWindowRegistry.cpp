#include "GUI/WindowCommands/SWindowRegistry.h"

#include "GUI/ObjectCommands/RegistryMenu.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Toolbox/MMenu.h"

SWindowRegistry* SWindowRegistry::sRegistry = nullptr;

namespace {

const UInt8 kSeparator[] = {2, '(', '-'};

} // namespace

SWindowRegistry::SWindowRegistry(SInt16 menuID) : mMenuID(menuID), mFirstFreeItem(1) {
    if (LMenu* menu = WindowMenu()) mFirstFreeItem = SInt16(menu->CountItems() + 1);
    sRegistry = this;
}

SWindowRegistry::~SWindowRegistry() {
    if (sRegistry == this) sRegistry = nullptr;
}

SWindowRegistry* SWindowRegistry::Registry() {
    return sRegistry;
}

LMenu* SWindowRegistry::WindowMenu() const {
    return CurrentBarMenu(mMenuID);
}

void SWindowRegistry::RegisterWindow(LWindow* window) {
    LMenu* menu = WindowMenu();
    if (menu != nullptr && mWindows.GetCount() == 0)
        menu->InsertCommand(kSeparator, cmd_Nothing, SInt16(mFirstFreeItem - 1));
    const ArrayIndexT position = mWindows.AddItem(window);
    if (menu != nullptr)
        menu->InsertCommand(MMenu::sEmptyItem, cmd_UseMenuItem,
                            SInt16(mFirstFreeItem + position - 1));
}

void SWindowRegistry::UnregisterWindow(LWindow* window) {
    const CommandT command = CommandFromWindow(window);
    LMenu* menu = WindowMenu();
    if (command == 0 || menu == nullptr) {
        mWindows.Remove(window);
        return;
    }
    menu->RemoveCommand(command);
    mWindows.Remove(window);
    if (mWindows.GetCount() == 0) menu->RemoveItem(mFirstFreeItem);
}

bool SWindowRegistry::IsWindowCommand(CommandT command) const {
    return MenuItemOfCommand(mMenuID, command) > mFirstFreeItem;
}

LWindow* SWindowRegistry::WindowFromCommand(CommandT command) const {
    const SInt16 position = SInt16(MenuItemOfCommand(mMenuID, command) - mFirstFreeItem);
    if (position <= 0 || UInt32(position) > mWindows.GetCount()) return nullptr;
    return mWindows[ArrayIndexT(position)];
}

CommandT SWindowRegistry::CommandFromWindow(LWindow* window) const {
    const LMenu* menu = WindowMenu();
    const ArrayIndexT position = mWindows.FetchIndexOf(window);
    if (menu == nullptr || position == index_Bad) return 0;
    return menu->CommandFromIndex(SInt16(mFirstFreeItem + position));
}
