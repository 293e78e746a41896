/*
 * Translates between effect indexes, items of the effect menu and synthetic commands by adding or
 * taking off one fixed offset, and reads names and counts from the menu in the current bar. The
 * custom effect names need no menu: they come from ranges of one string list.
 */
#include "GUI/ObjectCommands/SEffectRegistry.h"

#include "GUI/ObjectCommands/RegistryMenu.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Resources/MacResources.h"

#include <array>

SEffectRegistry* SEffectRegistry::sRegistry = nullptr;

namespace {

constexpr SInt16 strn_CustomEffectNames = 10700;
constexpr size_t kListCount = 16;

// The items of string list 10700 that each list occupies.
constexpr std::array<UInt16, kListCount> sStartIndexTable = {1,  27, 31, 34, 42, 44, 46, 50,
                                                             58, 62, 66, 76, 80, 66, 66, 84};
// Both ends are included, so list 1 has 30 - 27 + 1 = 4 names. Lists 10, 13 and 14 all start at
// item 66 and differ in length, so changing those strings affects all three.
constexpr std::array<UInt16, kListCount> sEndIndexTable = {26, 30, 33, 41, 43, 45, 49, 57,
                                                           61, 65, 73, 79, 83, 74, 75, 87};

} // namespace

SEffectRegistry::SEffectRegistry(SInt16 menuID) : mMenuID(menuID) {
    sRegistry = this;
}

SEffectRegistry::~SEffectRegistry() {
    if (sRegistry == this) sRegistry = nullptr;
}

SEffectRegistry* SEffectRegistry::Registry() {
    return sRegistry;
}

LMenu* SEffectRegistry::EffectMenu() const {
    return CurrentBarMenu(mMenuID);
}

UInt16 SEffectRegistry::CountEffects() const {
    const LMenu* menu = EffectMenu();
    return menu == nullptr ? 0 : UInt16(menu->CountItems() - mFirstItemOffset);
}

StringPtr SEffectRegistry::GetEffectName(SInt16 index, Str255 name) const {
    name[0] = 0;
    if (const LMenu* menu = EffectMenu())
        GetMenuItemText(menu->GetMacMenuH(), MenuItemIndex(index + mFirstItemOffset), name);
    return name;
}

CommandT SEffectRegistry::GetEffectCommand(SInt16 index) const {
    return LCommander::SyntheticCommandForMenuItem(mMenuID, SInt16(index + mFirstItemOffset));
}

bool SEffectRegistry::IsEffectCommand(CommandT command) const {
    return MenuItemOfCommand(mMenuID, command) > mFirstItemOffset;
}

SInt16 SEffectRegistry::IndexFromCommand(CommandT command) const {
    const SInt16 index = SInt16(MenuItemOfCommand(mMenuID, command) - mFirstItemOffset);
    // Effects count from 1, which leaves 0 to mean that the command is no effect.
    return index < 0 ? 0 : index;
}

void SEffectRegistry::UseSite(UInt16 effectCode) {
    // Listeners receive the address of the parameter, which is gone once this call returns, so
    // they must copy the code.
    BroadcastMessage(msg_UseSite, &effectCode);
}

UInt16 SEffectRegistry::GetCustomEffectCodeCount(CusEffectCode code) {
    if (code >= kListCount) return 0;
    return UInt16(sEndIndexTable[code] - sStartIndexTable[code] + 1);
}

StringPtr SEffectRegistry::GetCustomEffectCodeName(Str255 name, CusEffectCode code, UInt16 n) {
    name[0] = 0;
    // n counts from 0: for list 1, n = 3 reads item 30 and n = 4 leaves the name empty.
    if (code >= kListCount || n >= GetCustomEffectCodeCount(code)) return name;
    GetIndString(name, strn_CustomEffectNames, SInt16(sStartIndexTable[code] + n));
    return name;
}
