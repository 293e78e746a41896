#pragma once
// Drawing a graphic item by item through its studio function, in its placement, and its update
// and bounds.
//
// Items are numbered from the item count down to 1 in the order they are stored; drawing draws
// the items whose number is at most the working form's do level and leaves the do level at 0,
// or at the number of the item where drawing stopped.

#include "Drawlib/d_polylist_map.h"
#include "Drawlib/v_graphic.h"
#include "Drawlib/v_typegraphic.h"

// 17 without data or with an empty placement; the studio function's or the device's code.
UInt16 DrawGraphic(Typegraphic* graphic);
// Raises the fresh form's do level by what changed against the previous one: 0xFFFE a new
// drawing, 0xFFFC colours only, 0 nothing. Always 0.
UInt16 UpdateGraphic(Typegraphic* fresh, const Typegraphic* previous);
// The placement's bounds; grew is 0.
UInt16 BoundGraphic(int* grew, Rect* rect, const Typegraphic* graphic);

// Sets vectorSource so that the drawing keeps its proportions in the placement: 256 along the
// side it fills and more along the side with room to spare.
void SetGraphicMappingSource(UInt16 width, UInt16 height, const Placement* placement);
// The cell of the drawing within the source by the alignment byte (high nibble across, low
// nibble down: 0 the start, 2 the end, 1 and 3 centred; 0x50 and above across and 4 and above
// down stretch the drawing to the placement's side).
void PositionGraphicCell(MappingData* mapping, UInt8 alignment);
// Draws the item whose path is in the path outline.
UInt16 DoGraphicItem(Typegraphic* graphic, const MappingData* mapping, const GraphicData* data,
                     const GraphicItemData* item);
