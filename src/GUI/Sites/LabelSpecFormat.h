#pragma once
// The label sheet specification that a label panel carries. Lengths in layout units, 256 to the
// inch. Projects store its first 82 bytes; the panel copies all 88.

#include "Platform/Core/MacTypes.h"

#include <cstddef>

struct LabelSpecFormat {
    static constexpr std::size_t kStreamSize = 82;
    UInt16 first;
    UInt8 sheet[64];
    UInt16 columns;
    UInt16 rows;
    UInt16 topMargin;
    UInt16 bottomMargin;
    UInt16 leftMargin;
    UInt16 rightMargin;
    UInt16 horizontalGap;
    UInt16 verticalGap;
    UInt8 notStored[6];
};

static_assert(sizeof(LabelSpecFormat) == 88);
static_assert(offsetof(LabelSpecFormat, columns) == 66);
static_assert(offsetof(LabelSpecFormat, verticalGap) == 80);
