#pragma once
// Sets the drawing library's fill style for a block; the style found comes back at the end.

#include "Platform/Core/MacTypes.h"

// The drawing library's fill style (its settings name the values).
using FillStyle = SInt32;

class StFillStyle {
public:
    explicit StFillStyle(FillStyle style);
    virtual ~StFillStyle();
    StFillStyle(const StFillStyle&) = delete;
    StFillStyle& operator=(const StFillStyle&) = delete;

private:
    FillStyle m_saved;
};
