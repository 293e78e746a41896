/*
 * Takes the specification's resolution in the constructor and hands it back through SPrintRegistry
 * in the destructor, so whatever SetBest sets lasts only as long as the object.
 */
#include "GUI/Printing/StPrintResolution.h"

#include "GUI/Printing/SPrintRegistry.h"
#include "GUI/Printing/SPrintSpec.h"

StPrintResolution::StPrintResolution(SPrintSpec* spec)
    : mSpec(spec), mSavedH(spec->HRes()), mSavedV(spec->VRes()) {}

StPrintResolution::~StPrintResolution() {
    SPrintRegistry::SetResolution(mSpec, mSavedH, mSavedV);
}

SInt16 StPrintResolution::SetBest(short& horizontal, short& vertical) {
    horizontal = 0;
    vertical = 0;
    if (!SPrintRegistry::HasVariableResolution(mSpec)) return 0;
    // The walk starts from the saved pair, so when it finds nothing greater the saved resolution
    // is simply set again.
    short bestH = mSavedH;
    short bestV = mSavedV;
    short unusedH = 0, unusedV = 0;
    SPrintRegistry::WalkResolutions(mSpec, unusedH, unusedV, bestH, bestV);
    const SInt16 result = SPrintRegistry::SetResolution(mSpec, bestH, bestV);
    if (result == 0) {
        horizontal = bestH;
        vertical = bestV;
    }
    return result;
}
