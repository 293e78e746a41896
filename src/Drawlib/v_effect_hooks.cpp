/*
 * Sends each effect-dependent step of the open message to the renderer of its effect type, through
 * constant rows of function pointers. MessageEffectHooks picks the row from the type held in
 * theTypemessage, and the wrappers below it call the matching entry or supply a fallback where the
 * entry is null. No row is remembered between calls, so a changed effect type counts from the next
 * step on. The steps of one draw hand state to each other through globals, so the type has to stay
 * the same from parameters to the last cell.
 */
#include "Drawlib/v_effect_hooks.h"

#include "Drawlib/v_effect_anchored_shadow.h"
#include "Drawlib/v_effect_balloon.h"
#include "Drawlib/v_effect_block.h"
#include "Drawlib/v_effect_floating_shadow.h"
#include "Drawlib/v_effect_layer.h"
#include "Drawlib/v_effect_outlines.h"
#include "Drawlib/v_effect_perspective.h"
#include "Drawlib/v_effect_plain.h"
#include "Drawlib/v_effect_strata.h"
#include "Drawlib/v_kern.h"
#include "Drawlib/v_message_state.h"

namespace {

constexpr UInt16 kEverythingNew = 0xFFFF;

// One row an effect; each effect's renderer fills its own row.
constexpr EffectHooks kPlainHooks = {&PlainDoLevelFunction, &SetPlainParameters, nullptr, nullptr,
                                     &DrawPlainCell,        &PlainKernFunction};

// Strata differs from plain in its do-level and its cell step; diameter and kerning are plain's,
// so a change to those reaches it too.
constexpr EffectHooks kStrataHooks = {&StrataDoLevelFunction, &SetPlainParameters, nullptr, nullptr,
                                      &DrawStrataCell,        &PlainKernFunction};

constexpr EffectHooks kOutlinesHooks = {&OutlinesDoLevelFunction, &SetOutlinesParameters,
                                        &OutlinesBoundsFunction,  &PreDrawOutlines,
                                        &DrawOutlinesCell,        &PlainKernFunction};

// The one row with a kerning step of its own. Without a bounds entry, EffectBounds leaves the
// rectangle as it is.
constexpr EffectHooks kBalloonHooks = {
    &BalloonDoLevelFunction, &SetBalloonParameters, nullptr,
    &PreDrawBalloon,         &DrawBalloonCell,      &BalloonKernFunction};

constexpr EffectHooks kAnchoredShadowHooks = {
    &AnchoredShadowDoLevelFunction, &SetAnchoredShadowParameters, nullptr,
    &PreDrawAnchoredShadow,         &DrawAnchoredShadowCell,      &PlainKernFunction};

constexpr EffectHooks kFloatingShadowHooks = {
    &FloatingShadowDoLevelFunction, &SetFloatingShadowParameters, &FloatingShadowBoundsFunction,
    &PreDrawFloatingShadow,         &DrawFloatingShadowCell,      &PlainKernFunction};

constexpr EffectHooks kLayerHooks = {&LayerDoLevelFunction, &SetLayerParameters,
                                     &LayerBoundsFunction,  &PreDrawLayer,
                                     &DrawLayerCell,        &PlainKernFunction};

// Block borrows the layer's bounds function, so a change to the layer offset also moves the
// block's bounds.
constexpr EffectHooks kBlockHooks = {&BlockDoLevelFunction, &SetBlockParameters,
                                     &LayerBoundsFunction,  &PreDrawBlock,
                                     &DrawBlockCell,        &PlainKernFunction};

constexpr EffectHooks kPerspectiveHooks = {&PerspectiveDoLevelFunction, &SetPerspectiveParameters,
                                           &PerspectiveBoundsFunction,  &PreDrawPerspective,
                                           &DrawPerspectiveCell,        &PlainKernFunction};

// The null do-level makes EffectDoLevel answer kEverythingNew for these types.
constexpr EffectHooks kHigherHooks = {nullptr, &SetPlainParameters, nullptr,
                                      nullptr, &DrawPlainCell,      &PlainKernFunction};

// By effect type: Plain, Strata, Outlines, Balloon, the two shadows, Layer, Block, Perspective,
// then every higher type.
constexpr const EffectHooks* kHooks[] = {
    &kPlainHooks,          &kStrataHooks,         &kOutlinesHooks, &kBalloonHooks,
    &kAnchoredShadowHooks, &kFloatingShadowHooks, &kLayerHooks,    &kBlockHooks,
    &kPerspectiveHooks,    &kHigherHooks};
// The index of the last row: ten entries give 9. A new effect's row goes in before the last one,
// at the index equal to its type.
constexpr UInt8 kHigherType = sizeof kHooks / sizeof kHooks[0] - 1;

} // namespace

const EffectHooks& MessageEffectHooks() {
    const UInt8 type = theTypemessage.effect.effectType;
    // Type 5 picks the floating shadow row, while 9 and 200 both land on row 9, so the index stays
    // inside the table.
    return *kHooks[type < kHigherType ? type : kHigherType];
}

UInt16 EffectDoLevel(const Typemessage* old) {
    const EffectHooks& hooks = MessageEffectHooks();
    return hooks.doLevel != nullptr ? hooks.doLevel(old) : kEverythingNew;
}

UInt16 EffectParameters() {
    const EffectHooks& hooks = MessageEffectHooks();
    // The fallback is plain's calculation and not 0, because 0 is the answer for an outline that
    // does not show.
    return hooks.parameters != nullptr ? hooks.parameters() : SetPlainParameters();
}

UInt16 EffectBounds(Rect* rect) {
    const EffectHooks& hooks = MessageEffectHooks();
    return hooks.bounds != nullptr ? hooks.bounds(rect) : 0;
}

UInt16 EffectKern(SInt16 letter, Chartcell* cell, KernData* kernData, UInt16 options) {
    const EffectHooks& hooks = MessageEffectHooks();
    return hooks.kern != nullptr ? hooks.kern(letter, cell, kernData, options)
                                 : PlainKernFunction(letter, cell, kernData, options);
}

UInt16 EffectPreDraw() {
    const EffectHooks& hooks = MessageEffectHooks();
    return hooks.preDraw != nullptr ? hooks.preDraw() : 0;
}

UInt16 EffectCell(DrawingData* data) {
    const EffectHooks& hooks = MessageEffectHooks();
    return hooks.cell != nullptr ? hooks.cell(data) : DrawPlainCell(data);
}
