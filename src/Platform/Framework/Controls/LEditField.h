#pragma once
// The older edit field class of layouts: a single-line edit text under its own class id,
// reading the same layout data as LEditText.

#include "Platform/Framework/Controls/LEditText.h"

class LEditField : public LEditText {
public:
    static constexpr ClassIDT class_ID = FourCC("edit");

    explicit LEditField(LStream* stream) : LEditText(stream) {}
};
