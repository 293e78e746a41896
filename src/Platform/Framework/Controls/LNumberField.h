#pragma once
// An edit field of a whole number within a range: it takes only digits, and its range is its
// control's minimum and maximum. A typed number outside the range stays as typed; its users
// clamp it into the range.
//
// From a layout: as an edit field, then the minimum and maximum (32-bit each).

#include "Platform/Framework/Controls/LEditText.h"

class LNumberField : public LEditText {
public:
    static constexpr ClassIDT class_ID = FourCC("nmft");

    explicit LNumberField(LStream* stream);
};
