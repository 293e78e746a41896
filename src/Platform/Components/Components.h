#pragma once
// The Component Manager: components registered by their description (type, subtype,
// manufacturer), opened as instances and called through one routine with a selector. The
// system itself brings no component; what is registered comes from the program (or its tests).
//
// A component's routine is called with the open selector when an instance is made (a failure
// there refuses the instance), the close selector when it goes, and the selectors of its own
// calls, each with the address of that call's argument record.

#include "Platform/Core/MacTypes.h"

struct ComponentRecord;
struct ComponentInstanceRecord;
using Component = ComponentRecord*;
using ComponentInstance = ComponentInstanceRecord*;
using ComponentResult = SInt32;

struct ComponentDescription {
    OSType componentType;
    OSType componentSubType;
    OSType componentManufacturer;
    UInt32 componentFlags;
    UInt32 componentFlagsMask;
};

enum : SInt16 {
    kComponentOpenSelect = -1,
    kComponentCloseSelect = -2,
};

enum : ComponentResult {
    invalidComponentID = -3000,
    badComponentInstance = SInt32(0x80008001),
    badComponentSelector = SInt32(0x80008002),
};

struct ComponentParameters {
    SInt16 what;
    // The call's argument record; null for the open and close selectors.
    void* arguments;
};

using ComponentRoutineUPP = ComponentResult (*)(ComponentParameters* params,
                                                ComponentInstance self);

// A description field of 0 matches any. The routine must not be null.
Component RegisterComponent(const ComponentDescription* description, ComponentRoutineUPP routine,
                            SInt16 global, Handle name, Handle info, Handle icon);
// invalidComponentID for a component not registered (or already unregistered). Instances still
// open keep working until they are closed.
OSErr UnregisterComponent(Component component);

// An instance of the registered component; null when it is not registered (or no longer) or
// its open call fails.
ComponentInstance OpenComponent(Component component);
// An instance of the first registered component of the type and subtype (any manufacturer);
// null when none is registered or its open call fails.
ComponentInstance OpenDefaultComponent(OSType componentType, OSType componentSubType);
// Calls the close selector and frees the instance: badComponentInstance for one not open.
ComponentResult CloseComponent(ComponentInstance instance);

// Calls the instance's routine with the selector and arguments: badComponentInstance for an
// instance not open.
ComponentResult CallComponent(ComponentInstance instance, SInt16 selector, void* arguments);
