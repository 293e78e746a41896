#pragma once
// Keeps the drawing library's monochrome setting and the print registry's monochrome flag for
// the length of a block (a printed panel) and puts both back at its end, the library's first.

#include "Platform/Core/MacTypes.h"

class StMonoState {
public:
    StMonoState();
    ~StMonoState();
    StMonoState(const StMonoState&) = delete;
    StMonoState& operator=(const StMonoState&) = delete;

private:
    UInt8 mSavedDrawing;
    bool mSavedRegistry;
};
