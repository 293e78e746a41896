/*
 * Draws each letter in one pass, its fill taken in turn from the effect's colours and its frame
 * from the entry after them. DrawFace is also the last step of the layer and outlines cells and of
 * the perspective face.
 */
#include "Drawlib/v_effect_plain.h"

#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_draw.h"
#include "Drawlib/v_message_letter.h"
#include "Drawlib/v_message_state.h"

UInt16 PlainDoLevelFunction(const Typemessage* old) {
    const UInt16 a = theTypemessage.effect.effectCount;
    if (old->effect.effectCount != a) return 0xFFFF;
    return NewColorsDoLevel(old->colorTable, 1, SInt16(a + 3), 0, SInt16(a + 1), SInt16(a + 2), 1,
                            1);
}

UInt16 SetPlainParameters() {
    const UInt16 outlineColor = UInt16(theTypemessage.effect.effectCount + 2);
    return MessageColor(theTypemessage.colorTable, outlineColor) != 0
               ? theTypemessage.outlineDiameter
               : 0;
}

UInt16 DrawFace(DrawingData* data, const ColorPair* colours, UInt32 brush) {
    // A letter turned down here returns 0, the same as a drawn one, so the caller carries on.
    if (!PreDoChar(&data->mapping, brush)) return 0;
    return DoChar(data, colours, brush);
}

UInt16 DrawPlainCell(DrawingData* data) {
    const UInt16 a = theTypemessage.effect.effectCount != 0 ? theTypemessage.effect.effectCount : 1;
    const UInt32* colours = theTypemessage.colorTable;
    // With three colours, cells 0 to 3 take entries 2, 3, 4 and 2 again.
    const ColorPair pair = {MessageColor(colours, 2 + drawnCellCount % a),
                            MessageColor(colours, a + 2)};
    return DrawFace(data, &pair, drawingOutlineBrush);
}
