#pragma once
// Modifier keys and hand-made event records: the modifiers come from the button and the key
// map, as the old Event Manager reported them.

#include "Platform/Core/MacEvents.h"
#include "Platform/Keyboard/KeyMap.h"

class UEventUtils {
public:
    // Whether the key's bit of the map is set (bit code mod 8 of byte code / 8). A code past
    // the map's 128 keys is never down.
    static bool KeyDownInMap(UInt16 keyCode, const KeyMap keyMap);
    // 0x0080 with the button down, then Command (key 55), Shift (56), Caps Lock (57), Option
    // (58) and Control (59) from the key map.
    static EventModifiers GetModifiers();
    // Completes a record made by hand: mouse events (kinds 0 to 5) get the mouse (except mouse
    // down and up, which keep theirs), the modifiers now and the button bit (set for a mouse
    // down, clear for a mouse up, else as buttonDown says). A mouse-moved event becomes a null
    // event first; other kinds are left as they are. A null record throws 'nilP'.
    static void FleshOutEvent(bool buttonDown, EventRecord* event);
};
