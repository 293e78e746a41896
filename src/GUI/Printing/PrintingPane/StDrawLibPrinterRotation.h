#pragma once
// Keeps the drawing library's printing rotation (degrees, which it adds to every gradient's
// angle) for a block, optionally setting it meanwhile, and puts it back when the block ends.

#include "Platform/Core/MacTypes.h"

class StDrawLibPrinterRotation {
public:
    StDrawLibPrinterRotation();
    explicit StDrawLibPrinterRotation(SInt16 degrees);
    ~StDrawLibPrinterRotation();
    StDrawLibPrinterRotation(const StDrawLibPrinterRotation&) = delete;
    StDrawLibPrinterRotation& operator=(const StDrawLibPrinterRotation&) = delete;

private:
    SInt16 mSaved;
};
