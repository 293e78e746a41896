#pragma once
// Sets the drawing library's preview flag for a block; the value found comes back at the end.

#include "Platform/Core/MacTypes.h"

class StPrintPreviewState {
public:
    explicit StPrintPreviewState(UInt8 on);
    virtual ~StPrintPreviewState();
    StPrintPreviewState(const StPrintPreviewState&) = delete;
    StPrintPreviewState& operator=(const StPrintPreviewState&) = delete;

private:
    UInt8 m_saved;
};
