#pragma once
// Key filters of edit fields: a filter looks at each key the field is given, before the field
// edits with it, and says what becomes of it.

#include "Platform/Events/Events.h"

enum EKeyStatus {
    keyStatus_Input,     // a character typed into the field
    keyStatus_TEDelete,  // a delete key
    keyStatus_TECursor,  // a cursor key
    keyStatus_ExtraEdit, // another editing key (home, end)
    keyStatus_Reject,    // refused: the field beeps and ignores it
    keyStatus_PassUp     // not the field's: it goes up the commander chain
};

using KeyFilterFunc = EKeyStatus (*)(const EventRecord& keyEvent);

namespace UKeyFilters {
// The key's editing class regardless of what it types: delete, cursor and other editing keys,
// control characters passed up, printing characters input.
EKeyStatus EditingKey(const EventRecord& keyEvent);
// Whole numbers: editing keys pass, digits are input, other printing characters rejected.
EKeyStatus IntegerField(const EventRecord& keyEvent);
// Whether the character code is one of the keys that move a selection: Home, End, Page Up,
// Page Down and the four arrows.
bool IsNavigationKey(UInt16 charCode);
} // namespace UKeyFilters
