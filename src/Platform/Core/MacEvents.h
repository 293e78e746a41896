#pragma once
// The Event Manager's event record and the values of its fields, shared by the event layer and
// the application framework: what happened, a message whose meaning depends on the kind, the
// time in ticks (1/60 s), where the mouse was in global coordinates and the modifier keys.

#include "Platform/Core/MacTypes.h"

using EventKind = UInt16;
using EventModifiers = UInt16;
// Pointer-wide, so that an update or activate event carries its window whole on a 64-bit
// build; key events keep the character and key codes in the low 16 bits.
using EventMessage = uintptr_t;

enum : EventKind {
    nullEvent = 0,
    mouseDown = 1,
    mouseUp = 2,
    keyDown = 3,
    keyUp = 4,
    autoKey = 5,
    updateEvt = 6,
    diskEvt = 7,
    activateEvt = 8,
    osEvt = 15,
    kHighLevelEvent = 23,
};

struct EventRecord {
    EventKind what;
    EventMessage message;
    UInt32 when;
    Point where;
    EventModifiers modifiers;
};
