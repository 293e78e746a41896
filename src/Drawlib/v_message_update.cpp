/*
 * Rates how much of an edited message must be redrawn by opening it into theTypemessage and
 * comparing that working form with a copy of the old record. A chart that cannot be kept gives the
 * highest level; otherwise changed data and EffectDoLevel decide. Levels compare as unsigned
 * numbers, so -1 (0xFFFF) outranks -2 (0xFFFE).
 */
#include "Drawlib/v_message_update.h"

#include "Drawlib/d_fixed.h"
#include "Drawlib/v_effect_hooks.h"
#include "Drawlib/v_message_frame.h"
#include "Drawlib/v_message_open.h"
#include "Drawlib/v_message_state.h"

#include <cstring>

namespace {

constexpr UInt16 kEverythingNew = 0xFFFF;
constexpr UInt16 kDataChanged = 0xFFFE;

template <typename T> bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

UInt32 Aspect(const Placement& p) {
    // A 16.16 quotient: 300 by 200 gives 0x18000, and so does 600 by 400.
    return DivideUnsignedLong(UInt32(p.length) << 16, p.breadth);
}

// True when the new message keeps the old one's chart.
bool ChartStays(const Typemessage& now, const Typemessage& old) {
    // An old breadth of 0 is refused before Aspect divides by it.
    if (now.textLength != old.textLength || old.placement.breadth == 0) return false;
    if (Aspect(now.placement) != Aspect(old.placement)) return false;
    // With point size 0 a proportional resize can keep the chart; a set point size needs both
    // sides unchanged.
    if (now.pointSize != 0 && (now.placement.length != old.placement.length ||
                               now.placement.breadth != old.placement.breadth))
        return false;
    return now.pointSize == old.pointSize && now.rowScale == old.rowScale &&
           now.gapScale == old.gapScale && now.spaceScale == old.spaceScale &&
           now.fontStretch == old.fontStretch && now.characterAngle == old.characterAngle &&
           now.modifiers == old.modifiers && now.outlineDiameter == old.outlineDiameter &&
           now.effect.effectType == old.effect.effectType && SameBytes(now.shape, old.shape) &&
           BackgroundVisible(now.colorTable) == BackgroundVisible(old.colorTable);
}

} // namespace

UInt16 UpdateMessage(Typemessage* newMessage, const Typemessage* oldMessage) {
    if (UInt16(newMessage->doLevel) == kEverythingNew) return 0;
    if (UInt16 err = OpenTheTypemessage(newMessage, 0)) {
        // Set directly in the caller's record, because this path returns without the close.
        if (err == kNothingToLayOut) newMessage->doLevel = SInt16(kEverythingNew);
        return err;
    }
    Typemessage old = *oldMessage;
    ApplyRedundantModifiers(&old);
    UInt16 level = kEverythingNew;
    if (ChartStays(theTypemessage, old)) {
        if (theTypemessage.alignment != old.alignment ||
            !SameBytes(theTypemessage.backgroundShape, old.backgroundShape) ||
            !SameBytes(theTypemessage.placement, old.placement))
            theTypemessage.doLevel = SInt16(kDataChanged);
        level = EffectDoLevel(&old);
    }
    // The level is only ever raised here, so a higher one already in the working form survives.
    if (level > UInt16(theTypemessage.doLevel)) theTypemessage.doLevel = SInt16(level);
    return CloseTheTypemessage(newMessage, 0);
}
