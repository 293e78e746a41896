#pragma once
// The Menu Manager's own state, shared by its sources: the menus alive, and the notice of a
// change to a menu.

#include "Platform/Menus/MenuRecord.h"

namespace MenuState {

// Whether the reference is a menu made here and not yet disposed of.
bool Live(MenuRef menu);
void Add(MenuRef menu);
void Remove(MenuRef menu);
// Empties both lists and the queued choices, forgets the handler and disposes of every menu.
void ResetAll();

// A menu's record changed: its generation moves on and the backend hears of it when the menu
// is in one of the lists.
void Changed(MenuRef menu);

} // namespace MenuState
