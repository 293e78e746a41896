#pragma once
// The one table between the desktop's key values (GDK keyval numbers) and the old virtual key
// codes the program tests, with the character codes of the keys that have no character of
// their own (Return, arrows, function keys). Ctrl is the Command key, Alt is Option, Super is
// Control.

#include "Platform/Core/MacTypes.h"

struct KeyCodeEntry {
    UInt32 keyval;
    UInt16 keyCode;
    // The character code the key gives, or -1 when it gives the character of its key value.
    SInt16 charCode;
};

// The entry of a key value (letters in either case), or null when the table lacks it.
const KeyCodeEntry* KeyCodeForKeyval(UInt32 keyval);
// The key value of a virtual key code (the first entry with it), or 0.
UInt32 KeyvalForKeyCode(UInt16 keyCode);

// Virtual key codes of the modifier keys, as the key map marks them.
enum : UInt16 {
    kVirtualCommandKey = 55,
    kVirtualShiftKey = 56,
    kVirtualCapsLockKey = 57,
    kVirtualOptionKey = 58,
    kVirtualControlKey = 59,
    kVirtualRightShiftKey = 60,
    kVirtualRightOptionKey = 61,
    kVirtualRightControlKey = 62,
    kVirtualRightCommandKey = 54,
};
