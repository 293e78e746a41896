#include "GUI/ObjectCommands/SShapeRegistry.h"

#include "GUI/ObjectCommands/RegistryMenu.h"
#include "Platform/Framework/LCommander.h"

SShapeRegistry* SShapeRegistry::sRegistry = nullptr;

SShapeRegistry::SShapeRegistry(SInt16 menuID) : mMenuID(menuID) {
    sRegistry = this;
}

SShapeRegistry::~SShapeRegistry() {
    if (sRegistry == this) sRegistry = nullptr;
}

SShapeRegistry* SShapeRegistry::Registry() {
    return sRegistry;
}

LMenu* SShapeRegistry::ShapeMenu() const {
    return CurrentBarMenu(mMenuID);
}

UInt16 SShapeRegistry::CountShapes() const {
    const LMenu* menu = ShapeMenu();
    return menu == nullptr ? 0 : UInt16(menu->CountItems() - mFirstItemOffset);
}

StringPtr SShapeRegistry::GetShapeName(SInt16 index, Str255 name) const {
    name[0] = 0;
    if (const LMenu* menu = ShapeMenu())
        GetMenuItemText(menu->GetMacMenuH(), MenuItemIndex(index + mFirstItemOffset), name);
    return name;
}

SInt16 SShapeRegistry::GetShapeIcon(SInt16 index) const {
    SInt16 icon = 0;
    if (const LMenu* menu = ShapeMenu())
        GetItemIcon(menu->GetMacMenuH(), MenuItemIndex(index + mFirstItemOffset), &icon);
    return icon;
}

CommandT SShapeRegistry::GetShapeCommand(SInt16 index) const {
    return LCommander::SyntheticCommandForMenuItem(mMenuID, SInt16(index + mFirstItemOffset));
}

bool SShapeRegistry::IsShapeCommand(CommandT command) const {
    return MenuItemOfCommand(mMenuID, command) > mFirstItemOffset;
}

SInt16 SShapeRegistry::ShapeFromCommand(CommandT command) const {
    const SInt16 index = SInt16(MenuItemOfCommand(mMenuID, command) - mFirstItemOffset);
    return index < 0 ? 0 : index;
}
