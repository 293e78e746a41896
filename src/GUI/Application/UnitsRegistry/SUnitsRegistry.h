#pragma once
// The measuring units of new projects and the listeners to their changes (rulers, position
// displays, project models). The units value itself is the project model's units of new
// documents: the model lives above this registry and installs the accessors of its value here.

#include "Platform/Framework/LBroadcaster.h"

// The message of a change of units; its parameter points to the new units.
constexpr MessageT msg_UnitsChanged = 2210;

class SUnitsRegistry {
public:
    // The units: 0 inches, 1 centimetres (the model's units enumeration).
    using Units = UInt32;
    using GetUnitsFunction = Units (*)();
    using SetUnitsFunction = void (*)(Units);

    // The model installs the accessors of its units of new documents.
    static void InstallUnitsValue(GetUnitsFunction get, SetUnitsFunction set);

    // Inches (0) while no value is installed.
    static Units GetUnits();
    // Stores the units, then tells every client with a pointer to them.
    static void SetUnits(Units units);

    static void RegisterClient(LListener* client);
    static void UnregisterClient(LListener* client);

private:
    static LBroadcaster& Clients();
};
