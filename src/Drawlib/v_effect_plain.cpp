#include "Drawlib/v_effect_plain.h"

#include "Drawlib/v_message_colors.h"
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
