/*
 * Holds the table of display callbacks and the hook run before a menu opens, both replaceable at
 * run time. It starts with the headless table, whose popups record what they were asked and take
 * their answers from a queue, so a test queues its choices before the code under test opens a
 * popup.
 */
#include "Platform/Menus/MenuBackend.h"

#include "Platform/Menus/MenuState.h"

#include <deque>

namespace {

std::deque<MenuItemIndex> sPopUpChoices;
MenusHeadless::PopUpCall sLastPopUp;

void Nothing() {}

SInt32 HeadlessPopUp(MenuRef menu, Point topLeft, SInt16 item) {
    // Recorded before the queue is looked at, so a popup that gets no answer still shows in
    // LastPopUp.
    sLastPopUp = {menu->menuID, topLeft, item};
    if (sPopUpChoices.empty()) return 0;
    MenuItemIndex chosen = sPopUpChoices.front();
    sPopUpChoices.pop_front();
    if (chosen == 0) return 0;
    // The menu id fills the high 16 bits and the item the low 16: menu 128, item 3 gives
    // 0x00800003.
    return SInt32(UInt32(UInt16(menu->menuID)) << 16 | chosen);
}

constexpr MenuBackend kHeadless = {Nothing, Nothing, HeadlessPopUp};

MenuBackend sBackend = kHeadless;
MenuOpeningHook sOpeningHook = nullptr;

} // namespace

void InstallMenuBackend(const MenuBackend& backend) {
    sBackend = backend;
}

const MenuBackend& CurrentMenuBackend() {
    return sBackend;
}

void InstallHeadlessMenuBackend() {
    sBackend = kHeadless;
}

void SetMenuOpeningHook(MenuOpeningHook hook) {
    sOpeningHook = hook;
}

MenuOpeningHook GetMenuOpeningHook() {
    return sOpeningHook;
}

void RunMenuOpeningHook() {
    if (sOpeningHook == nullptr) return;
    try {
        sOpeningHook();
    } catch (...) {
        // Nothing may cross the toolkit's callback.
    }
}

namespace MenusHeadless {

void QueuePopUpChoice(MenuItemIndex item) {
    sPopUpChoices.push_back(item);
}

// The installed backend and opening hook stay in place.
void Reset() {
    sPopUpChoices.clear();
    sLastPopUp = {};
    MenuState::ResetAll();
}

PopUpCall LastPopUp() {
    return sLastPopUp;
}

} // namespace MenusHeadless
