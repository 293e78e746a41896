#pragma once
// Sets the units of new projects for the length of a block and puts the units in force before
// it back afterwards, each time telling the units' listeners; also when the block is left by
// an exception. What a listener throws on hearing the units put back is logged, not passed on.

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
