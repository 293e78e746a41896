/*
 * Turns the registry's shared printing flag on and restores the earlier value on destruction.
 */
#include "GUI/Printing/StPrintingState.h"

#include "GUI/Printing/SPrintRegistry.h"

StPrintingState::StPrintingState() : mSaved(SPrintRegistry::Printing()) {
    SPrintRegistry::SetPrinting(true);
}

StPrintingState::~StPrintingState() {
    SPrintRegistry::SetPrinting(mSaved);
}
