#pragma once
// Mapping outlines from the design square into device space: through the current warp shape,
// then through the part of vectorPlacement that the object's cell covers.

#include "Drawlib/d_outline.h"
#include "Drawlib/d_types.h"

// The object's cell in source units (vectorSource gives the whole source area) and the extent
// that the outline's range 0..0xFFFF stands for.
struct MappingData {
    UInt16 xStart;
    UInt16 yStart;
    UInt16 cellWidth;
    UInt16 cellHeight;
    UInt16 outlineWidth;
    UInt16 outlineHeight;
};
static_assert(sizeof(MappingData) == 12);

// Places the cell's sub-placement in the placement and sets the vector scales from its size.
void CalculateVectorScale(Placement* placement, const MappingData* data);
// Maps the outline in place into device coordinates (each stored in the same 16 bits) and, with a
// placement, writes the sub-placement of the cell there. An outline that overhangs the source is
// moved back inside it, or squeezed into the cell when it is wider than the room left.
void MapOutline(Placement* placement, Outline* outline, const MappingData* data);
// The same for a ready range of the source, which the warp shape may change.
void MapOutlineWithRange(Placement* placement, Outline* outline, MappingRange* range);
void MapThePolylist(const MappingData* data);
// Nonzero when the current shape and placement bend straight lines.
UInt16 MappingCurvy();
