#pragma once
// Keeps a print specification's resolution for the length of a block: the resolution found is
// set again at the end (its result ignored). SetBest prints the block at the printer's best
// square resolution.

#include "Platform/Core/MacTypes.h"

class SPrintSpec;

class StPrintResolution {
public:
    // Saves the specification's resolution; a Printing Manager failure there is thrown.
    explicit StPrintResolution(SPrintSpec* spec);
    ~StPrintResolution();
    StPrintResolution(const StPrintResolution&) = delete;
    StPrintResolution& operator=(const StPrintResolution&) = delete;

    // Sets the greatest square resolution of the printer that is above the saved one (or the
    // saved one again): the result of setting it, and the resolution set when that succeeded.
    // A printer without resolutions: 0, both outputs 0, nothing set.
    SInt16 SetBest(short& horizontal, short& vertical);

private:
    SPrintSpec* mSpec;
    short mSavedH;
    short mSavedV;
};
