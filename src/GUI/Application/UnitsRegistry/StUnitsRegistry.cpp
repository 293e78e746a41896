#include "GUI/Application/UnitsRegistry/StUnitsRegistry.h"

StUnitsRegistry::StUnitsRegistry(SUnitsRegistry::Units units)
    : mSavedUnits(SUnitsRegistry::GetUnits()) {
    SUnitsRegistry::SetUnits(units);
}

StUnitsRegistry::~StUnitsRegistry() {
    SUnitsRegistry::SetUnits(mSavedUnits);
}
