/*
 * Appends each matching profile to the menu and its location to the array in step, so that a menu
 * item's number is also its location's one-based position.
 */
#include "GUI/Printing/SProfileMenuBuilder.h"

#include "GUI/Printing/MCMProfileRef.h"

#include "Platform/Framework/Controls/LMenuController.h"

#include <cstring>

SProfileMenuBuilder::SProfileMenuBuilder(LMenuController& menu,
                                         TArray<CMProfileLocation>& locations,
                                         const MCMProfileRef* current, OSType profileClass)
    : mMenu(menu), mLocations(locations), mCurrent(current), mProfileClass(profileClass) {
    const CMProfileLocation empty{};
    const SInt16 items = menu.GetMacMenuH() != nullptr ? CountMenuItems(menu.GetMacMenuH()) : 0;
    // Items already in the menu have no profile; without padding, three of them would shift every
    // later location by three.
    while (mLocations.GetCount() < UInt32(items > 0 ? items : 0))
        mLocations.AddItem(empty);
    if (mCurrent != nullptr) mCurrent->GetDescription(mCurrentName, mCurrentScript);
}

OSErr SProfileMenuBuilder::OnProfileIterate(CMProfileIterateData& data) {
    // A skipped profile adds neither item nor location, which keeps the two in step.
    if (mProfileClass != 0 && mProfileClass != data.header.profileClass) return noErr;
    mMenu.AppendMenuItemText(data.name);
    mLocations.AddItem(data.location);
    // Case and diacritics count: the names are compared byte by byte.
    if (mCurrent != nullptr && std::memcmp(mCurrentName, data.name, size_t(data.name[0]) + 1) == 0)
        mMenu.SetCurrentMenuItem(CountMenuItems(mMenu.GetMacMenuH()));
    return noErr;
}
