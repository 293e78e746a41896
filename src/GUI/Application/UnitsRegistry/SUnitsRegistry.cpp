/*
 * Gives access to a units value kept elsewhere, through two installed functions, and tells
 * registered listeners when it is set. Until a getter is installed the units read as 0.
 */
#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"

namespace {

SUnitsRegistry::GetUnitsFunction sGetUnits = nullptr;
SUnitsRegistry::SetUnitsFunction sSetUnits = nullptr;

} // namespace

void SUnitsRegistry::InstallUnitsValue(GetUnitsFunction get, SetUnitsFunction set) {
    sGetUnits = get;
    sSetUnits = set;
}

SUnitsRegistry::Units SUnitsRegistry::GetUnits() {
    return sGetUnits != nullptr ? sGetUnits() : 0;
}

// The value is stored before the broadcast, so a listener that calls GetUnits sees the new one.
// The message goes out even when the value is unchanged.
void SUnitsRegistry::SetUnits(Units units) {
    if (sSetUnits != nullptr) sSetUnits(units);
    Clients().BroadcastMessage(msg_UnitsChanged, &units);
}

void SUnitsRegistry::RegisterClient(LListener* client) {
    Clients().AddListener(client);
}

void SUnitsRegistry::UnregisterClient(LListener* client) {
    Clients().RemoveListener(client);
}

LBroadcaster& SUnitsRegistry::Clients() {
    // Made on first use and never destroyed, so that listeners destroyed at exit still find it.
    static LBroadcaster* clients = new LBroadcaster;
    return *clients;
}
