/*
 * Draws a vector graphic by asking its studio function for one item after another and painting
 * each path into the placement. The header's proportions set vectorSource, the alignment then
 * picks the cell inside it, and the vector scale is worked out from both, so these steps must keep
 * their order. The do level links the functions: UpdateGraphic raises it by what changed, and
 * DrawGraphic paints the items numbered up to it.
 */
#include "Drawlib/v_graphic_draw.h"

#include "Drawlib/d_bounds.h"
#include "Drawlib/d_drawpath.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/d_placement.h"
#include "Drawlib/d_polylist.h"
#include "Drawlib/d_shape.h"
#include "Drawlib/d_vertex.h"
#include "Drawlib/v_graphic_color.h"
#include "Drawlib/v_vexgraphic.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UInt16 kNothingToDraw = 17;
constexpr UInt16 kUnit = 256; // 1.0 in 8.8
constexpr UInt16 kNewDrawing = 0xFFFE;
constexpr UInt16 kColorsOnly = 0xFFFC;

enum : UInt16 { kMirrorAcross = 0x0200, kMirrorDown = 0x0001 };

// Read as unsigned, the negative levels become the largest: -2 is 0xFFFE, above any item number.
UInt16 Level(SInt16 doLevel) {
    return UInt16(doLevel);
}

// Leaves the colour set out, since UpdateGraphic handles a change of it separately. The data is
// compared by address, not by content.
bool SameDrawing(const Typegraphic& a, const Typegraphic& b) {
    return std::memcmp(&a.placement, &b.placement, sizeof a.placement) == 0 &&
           a.graphicData == b.graphicData && a.modifiers == b.modifiers &&
           std::memcmp(&a.shape, &b.shape, sizeof a.shape) == 0 && a.alignment == b.alignment;
}

// The colour scan of the form's colour set; false when it cannot be read.
bool ScanColors(const Typegraphic& g, GraphicData* data) {
    return g.studioFunction(data, nullptr, nullptr, g.graphicData, g.graphicSize, g.colorSet, 1) ==
           0;
}

// Whether the colour set's items use colour class 0 (no colour).
bool UsesNoColor(const GraphicData& data) {
    return (data.colorUse & 1) != 0;
}

// The offset of the cell along one side by the alignment's choice, or the side stretched.
UInt16 AlignCell(UInt16* source, int choice) {
    const UInt16 spare = UInt16(*source - kUnit);
    switch (choice) {
    case 0:
        return 0;
    case 2:
        return spare;
    case 4:
        *source = kUnit;
        return 0;
    default:
        return UInt16(spare / 2);
    }
}

int AcrossChoice(UInt8 alignment) {
    if (alignment <= 0x0F) return 0;
    if (alignment >= 0x20 && alignment <= 0x2F) return 2;
    if (alignment >= 0x50) return 4;
    return 1;
}

int DownChoice(UInt8 alignment) {
    const int nibble = alignment & 0x0F;
    return nibble >= 4 ? 4 : nibble;
}

} // namespace

void SetGraphicMappingSource(UInt16 width, UInt16 height, const Placement* placement) {
    vectorSource.width = kUnit;
    vectorSource.height = kUnit;
    const UInt32 across = width != 0 ? width : 1;
    // The height the drawing would take at the placement's full length, at least 1 as it is a
    // divisor below. A graphic of 100 by 50 in a placement of 400 by 400 gives 200, so the source
    // height becomes 400 * 256 / 200 = 512. The breadth must not be 0; DrawGraphic turns such
    // placements away.
    const UInt32 h = std::max<UInt32>(UInt32(placement->length) * height / across, 1);
    if (h < placement->breadth)
        vectorSource.height =
            UInt16(std::min<UInt32>(UInt32(placement->breadth) * kUnit / h, 0xFFFF));
    else
        vectorSource.width = UInt16(std::min<UInt32>(h * kUnit / placement->breadth, 0xFFFF));
}

void PositionGraphicCell(MappingData* mapping, UInt8 alignment) {
    mapping->cellWidth = mapping->cellHeight = kUnit;
    mapping->outlineWidth = mapping->outlineHeight = kUnit;
    mapping->xStart = AlignCell(&vectorSource.width, AcrossChoice(alignment));
    // With a source height of 512, a low nibble of 2 starts the drawing at 256, 1 or 3 at 128, and
    // 4 puts the height back to 256.
    mapping->yStart = AlignCell(&vectorSource.height, DownChoice(alignment));
}

UInt16 DoGraphicItem(Typegraphic* graphic, const MappingData* mapping, const GraphicData* data,
                     const GraphicItemData* item) {
    Outline& outline = ThePathOutline();
    const UInt16 n = StoredVertices(outline);
    if (graphic->modifiers & kMirrorAcross) InvertUncoordinates(outline.xs, n);
    if (graphic->modifiers & kMirrorDown) InvertUncoordinates(outline.ys, n);

    ColorPair colors = {0, 0};
    if (item->itemFlags & kGraphicItemFilled) colors.fill = graphic->colorFunction(item->fillColor);
    // Steps on even for an item without fill, so that the frame colour keeps the second position
    // of the pair.
    ++wPresetColorIndex;
    UInt32 brush = BrushSizeFromDimensions(1, 1);
    if (item->itemFlags & kGraphicItemFramed) {
        const UInt16 w = UInt16(item->frameWidth);
        // The width is a fraction of 65536, worked out along both sides, and the smaller result
        // gives the brush. A w of 640 on a breadth of 1000 gives 640000 >> 16 = 9.
        const UInt16 a = ScaleUnsignedRounded(w, data->height, data->width);
        const UInt16 x = UInt16(MultiplyUnsigned(a, graphic->placement.length) >> 16);
        const UInt16 y = UInt16(MultiplyUnsigned(w, graphic->placement.breadth) >> 16);
        brush = BuildBrushSize(std::min(x, y));
        colors.frame = graphic->colorFunction(item->frameColor);
    }
    ++wPresetColorIndex;
    return UInt16(DoThePath(mapping, &colors, brush));
}

UInt16 DrawGraphic(Typegraphic* graphic) {
    if (graphic->graphicData == nullptr || graphic->placement.length == 0 ||
        graphic->placement.breadth == 0)
        return kNothingToDraw;
    GraphicData data;
    if (UInt16 err = graphic->studioFunction(&data, nullptr, nullptr, graphic->graphicData,
                                             graphic->graphicSize, -1, 0))
        return err;
    SetGraphicMappingSource(data.width, data.height, &graphic->placement);
    MappingData mapping;
    PositionGraphicCell(&mapping, graphic->alignment);
    vectorUseRunArray = 1;
    SetVectorShape(&graphic->shape);
    vectorPlacement = &graphic->placement;
    Placement cell;
    CalculateVectorScale(&cell, &mapping);

    UInt16 err = 0;
    GraphicItemData item{};
    UInt16 n = data.itemCount > 0 ? UInt16(data.itemCount) : 0;
    while (n != 0) {
        const bool drawn = Level(graphic->doLevel) >= n;
        // Items above the level are still read, without an outline, because reading one is what
        // leads to the next. With 5 items and a level of 2, items 5, 4 and 3 are passed over and 2
        // and 1 drawn.
        err = graphic->studioFunction(nullptr, &item, drawn ? &ThePathOutline() : nullptr,
                                      graphic->graphicData, graphic->graphicSize, graphic->colorSet,
                                      0);
        if (err != 0) break;
        if (item.nextItem == nullptr) {
            n = 0;
            break;
        }
        if (drawn) {
            err = DoGraphicItem(graphic, &mapping, &data, &item);
            if (err != 0) break;
        }
        --n;
    }
    // After an error n is the item that failed, so a later call with the same form takes up there.
    graphic->doLevel = SInt16(n);
    return err;
}

UInt16 UpdateGraphic(Typegraphic* fresh, const Typegraphic* previous) {
    UInt16 level = kNewDrawing;
    if (SameDrawing(*fresh, *previous)) {
        if (fresh->colorSet == previous->colorSet) {
            level = 0;
        } else {
            GraphicData now, before;
            // Colours alone are enough only when both scans succeed and the new set does not bring
            // in class 0, as painting over the old drawing cannot remove what now has no colour.
            if (ScanColors(*fresh, &now) && ScanColors(*previous, &before) &&
                !(UsesNoColor(now) && !UsesNoColor(before)))
                level = kColorsOnly;
        }
    }
    // The larger level wins, so items left by a drawing that stopped stay due when nothing
    // changed.
    fresh->doLevel = SInt16(std::max(Level(fresh->doLevel), level));
    return 0;
}

UInt16 BoundGraphic(int* grew, Rect* rect, const Typegraphic* graphic) {
    *grew = 0;
    BoundPlacement(rect, graphic->placement);
    return 0;
}
