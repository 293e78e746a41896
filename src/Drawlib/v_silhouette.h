#pragma once
// Optical kerning by silhouettes: each letter's ink profile from the left and from the right,
// 64 rows down the em and 256 columns across it from the letter's left edge, and the kern and
// space values of a pair of letters from them.

#include "Drawlib/v_chart.h"

constexpr UInt16 kSilhouetteRows = 64;

struct KernData {
    UInt8 leftRight[kSilhouetteRows];  // right profile of the left letter: largest x, 0 no ink
    UInt8 rightLeft[kSilhouetteRows];  // left profile of the right letter: smallest x, 255 no ink
    UInt8 rightRight[kSilhouetteRows]; // right profile of the right letter
    SInt16 leftIndex;                  // -1: none
    SInt16 rightIndex;                 // -1: none
};

static_assert(sizeof(KernData) == 196);

// Builds letter i's profiles as the right letter's.
UInt16 BuildChartcellSilhouettes(KernData* kernData, SInt16 letter, const Chartcell* cell);
// The right letter's profiles from the polylist and its wrap table.
void BuildPolylistSilhouettes(KernData* kernData);
// How far the right letter may move left towards the left one.
UInt16 CalcKernval(const KernData* kernData);
// The share of the space allowance that the pair's gaps ask for.
SInt16 CalcSpaceval(const KernData* kernData, UInt16 kern);
