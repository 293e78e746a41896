/*
 * Copies a caller's message into the engine's state, prepares its frame, font and colours, and
 * derives the layout parameters from the chart and the font metrics. A non-zero fontStretchY marks
 * the message as open, so it is set last on opening and cleared first on closing. SetTheParameters
 * relies on that state and on a loaded chart, since its scale functions read the chart's text
 * height and the font stretch.
 */
#include "Drawlib/v_message_open.h"

#include "Drawlib/d_debugger.h"
#include "Drawlib/d_fixed.h"
#include "Drawlib/v_canned.h"
#include "Drawlib/v_effect_hooks.h"
#include "Drawlib/v_forge.h"
#include "Drawlib/v_message_colors.h"
#include "Drawlib/v_message_frame.h"
#include "Drawlib/v_message_state.h"
#include "Drawlib/v_modifiers.h"

namespace {

constexpr UInt16 kUnitStretch = 1024;
constexpr UInt16 kTiltAngle = 3276;
constexpr SInt16 kSpacevalFraction = 2560;
constexpr SInt16 kMarginFraction = 2048;

} // namespace

UInt16 OpenTheTypemessage(const Typemessage* message, int openFont) {
    if (fontStretchY != 0) return TypesetDebuggerBreak(kMessageAlreadyOpen);
    theTypemessage = *message;
    // Folding works on the engine's copy. The modifier bits stay set, so folding the same message
    // twice would add the amounts twice.
    ApplyRedundantModifiers(&theTypemessage);
    const Placement& placement = theTypemessage.placement;
    if (placement.length == 0 || placement.breadth == 0 || theTypemessage.textLength == 0)
        return kNothingToLayOut;
    recipePlacement = placement;
    if (theTypemessage.modifiers & kModifierConstrainFrame) ConstrainRecipePlacement();
    // Tested again because constraining can shrink a frame that was not empty to nothing.
    if (recipePlacement.length == 0 || recipePlacement.breadth == 0) return kNothingToLayOut;
    if (openFont)
        if (UInt16 err = OpenTheFont()) return err;
    // The balloon effect's step is bit 0; setting it must not carry into the next modifier.
    if (theTypemessage.effect.effectType == kBalloonEffect &&
        (theTypemessage.modifiers & kModifierStaggered))
        theTypemessage.modifiers =
            UInt16((theTypemessage.modifiers & ~kModifierStaggered) | kModifierUpsideDown);
    const UInt32* colours = theTypemessage.colorTable;
    recipeColors[0] = MessageColor(colours, 2);
    recipeColors[1] = MessageColor(colours, 3);
    recipeColors[2] = recipeColors[3] = 0;
    fontStretchX = theTypemessage.fontStretch != 0 ? theTypemessage.fontStretch : kUnitStretch;
    fontStretchY = kUnitStretch;
    return 0;
}

UInt16 CloseTheTypemessage(Typemessage* message, int closeFont) {
    // The message counts as closed even if closing the font fails.
    fontStretchY = 0;
    message->doLevel = theTypemessage.doLevel;
    message->chart = theTypemessage.chart;
    return closeFont ? Forge(kFoundryClose, nullptr, 0, 0) : 0;
}

void ApplyRedundantModifiers(Typemessage* message) {
    const UInt16 m = message->modifiers;
    if (m & kModifierTilted) message->characterAngle = UInt16(message->characterAngle + kTiltAngle);
    // Scales count 1024 as 1.0, so the two gap bits add a quarter and a half of the space width,
    // and together three quarters.
    if (m & kModifierWiderGap) message->gapScale = SInt16(message->gapScale + 256);
    if (m & kModifierWidestGap) message->gapScale = SInt16(message->gapScale + 512);
    if (m & kModifierWiderRows) message->rowScale = UInt16(message->rowScale + 512);
    message->outlineDiameter = ModifyOutlineDiameter(message->outlineDiameter, m);
}

SInt16 TypesetYScale(SInt16 v) {
    // Both end rows are counted, hence the + 1. A fraction of 2048 (one eighth) with a text height
    // of 256 gives 32 units.
    const SInt16 textHeight = SInt16(theChart.rowBottom - theChart.inkTop + 1);
    return ScaleSignedRounded(v, textHeight, 16384);
}

SInt16 DivideByFontStretch(SInt16 v) {
    // The letters are widened by X/Y when mapped, so a horizontal distance is divided by it
    // beforehand: with X 2048 and Y 1024, 32 becomes 16 and keeps its drawn size.
    return ScaleSignedRounded(v, SInt16(fontStretchY), fontStretchX);
}

SInt16 TypesetXScale(SInt16 v) {
    return DivideByFontStretch(TypesetYScale(v));
}

bool IgnoreScenders() {
    return theTypemessage.effect.effectType == kBalloonEffect || ModifiersNeedRawYs();
}

void SetTheParameters() {
    rowHeight = UInt16(theChart.rowBottom + 1);
    pointsizeHeight = IgnoreScenders()
                          ? rowHeight
                          : UInt16(theGlobalMetrics.descentLine - theGlobalMetrics.ascentLine);
    rowDy = ScaleUnsignedRounded(pointsizeHeight, theTypemessage.rowScale, 1024);
    // Keeps a small row scale from making the rows overlap.
    if (rowDy < rowHeight) rowDy = rowHeight;
    alignmentDy = 0;
    spacevalDx = TypesetYScale(kSpacevalFraction);
    const SInt16 space = SInt16(theGlobalMetrics.spaceWidth);
    gapDx = ScaleSignedRounded(space, theTypemessage.gapScale, 1024);
    spaceDx = SInt16(ScaleSignedRounded(space, theTypemessage.spaceScale, 1024) - 1);
    theMargins = {};
    if (BackgroundVisible(theTypemessage.colorTable)) {
        theMargins.left = theMargins.right = UInt16(TypesetXScale(kMarginFraction));
        theMargins.top = theMargins.bottom = UInt16(TypesetYScale(kMarginFraction));
    }
    // The diameter is a fraction of the text height and must be known before either radius is
    // computed.
    theOutlineDiameter = EffectParameters();
    outlineRadius.x = UInt16(UInt16(TypesetXScale(SInt16(theOutlineDiameter))) / 2);
    // The outline's room is added after the row pitch was clamped, so it always widens the pitch.
    // A pitch of 120 with a vertical radius of 4 becomes 128. Odd diameters round down: 9 gives
    // radius 4 and adds 8.
    gapDx = SInt16(gapDx + 2 * outlineRadius.x);
    outlineRadius.y = UInt16(UInt16(TypesetYScale(SInt16(theOutlineDiameter))) / 2);
    rowHeight = UInt16(rowHeight + 2 * outlineRadius.y);
    rowDy = UInt16(rowDy + 2 * outlineRadius.y);
}
