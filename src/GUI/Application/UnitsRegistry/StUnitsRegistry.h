#pragma once
// Sets the units of new projects for the length of a block and puts the units in force before
// it back afterwards, each time telling the units' listeners.

#include "GUI/Application/UnitsRegistry/SUnitsRegistry.h"

class StUnitsRegistry {
public:
    explicit StUnitsRegistry(SUnitsRegistry::Units units);
    StUnitsRegistry(const StUnitsRegistry&) = delete;
    StUnitsRegistry& operator=(const StUnitsRegistry&) = delete;
    virtual ~StUnitsRegistry();

private:
    SUnitsRegistry::Units mSavedUnits;
};
