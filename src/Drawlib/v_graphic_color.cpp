#include "Drawlib/v_graphic_color.h"

#include "Drawlib/d_colormatch.h"
#include "Drawlib/d_colorset.h"
#include "Drawlib/v_color.h"
#include "Drawlib/v_typefunctions.h"
#include "Drawlib/v_typegraphic.h"
#include "Drawlib/v_vexgraphic.h"

UInt16 wPresetColorIndex = 0;
VexoutType drawingVexoutType = 0;

namespace {

enum : UInt16 {
    kPresetColors = 0x0800,
    kRecordColors = 0x1000,
    kInvertColors = 0x2000,
    kLightenColors = 0x4000,
    kTransformColors = 0x8000,
};

// The preset table is a colour table of 23 four-byte entries; a graphic of more items than it
// has positions for draws the rest in their own colours and records nothing for them.
constexpr UInt16 kPresetBytes = kColorListSize * 4;

bool PresetInTable() {
    return graphicPresetColors != nullptr && wPresetColorIndex < kPresetBytes;
}

} // namespace

UInt32 GraphicColorFunction(UInt8 color) {
    if ((graphicColorSpecial & kPresetColors) && PresetInTable())
        color = reinterpret_cast<const UInt8*>(graphicPresetColors)[wPresetColorIndex];
    if ((graphicColorSpecial & kRecordColors) && PresetInTable()) {
        // The caller hands in a table of its own to be written when it asks for the record.
        UInt32* table = const_cast<UInt32*>(graphicPresetColors);
        reinterpret_cast<UInt8*>(table)[wPresetColorIndex] = color;
    }
    if (color != 0) {
        if (graphicColorSpecial & kTransformColors) {
            const UInt16 k = GraphicColorClass(UInt8(MonoviewVexcolor(color)));
            if (graphicTransformColors != nullptr && k >= 1 && k <= kColorListSize)
                color = UInt8(graphicTransformColors[k - 1] & 0xFF);
        } else {
            if (graphicColorSpecial & kInvertColors) color = UInt8(InvertVexcolor(color));
            if (graphicColorSpecial & kLightenColors) color = UInt8(LightviewVexcolor(color));
        }
    }
    return VextypeCOLORREF(color, drawingVexoutType);
}

void InstallGraphicFunctions() {
    installedTypeObjectFunctions.vexStudio = &VexStudioFunction;
    installedTypeObjectFunctions.graphicColor = &GraphicColorFunction;
}
