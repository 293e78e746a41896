#pragma once
// The effect hooks: every step of the message engine that depends on the message's effect goes
// through the hooks of its effect type (types 9 and above share one row). A row's empty hook
// does nothing: no bounds to add, no set-up before drawing; an effect whose do-level or
// parameters are not given redoes everything and takes the plain effect's parameters, and
// kerning and drawing a letter fall back on the plain effect's.

#include "Drawlib/v_chart.h"

struct DrawingData;
struct KernData;
struct Typemessage;

struct EffectHooks {
    // How much must be redrawn against the old message.
    UInt16 (*doLevel)(const Typemessage* old);
    // The outline diameter of the effect.
    UInt16 (*parameters)();
    // Widens the rectangle; non-zero when it did.
    UInt16 (*bounds)(Rect* rect);
    // Sets up the passes of a draw.
    UInt16 (*preDraw)();
    // Draws one letter in the current pass.
    UInt16 (*cell)(DrawingData* data);
    // Places letter i of the row after the one before it.
    UInt16 (*kern)(SInt16 letter, Chartcell* cell, KernData* kernData, UInt16 options);
};

// The hooks of the open message's effect type.
const EffectHooks& MessageEffectHooks();

UInt16 EffectDoLevel(const Typemessage* old);
UInt16 EffectParameters();
UInt16 EffectBounds(Rect* rect);
// Nothing for an effect without a pre-draw step.
UInt16 EffectPreDraw();
// An effect without a cell step draws its letters as the plain effect does.
UInt16 EffectCell(DrawingData* data);
UInt16 EffectKern(SInt16 letter, Chartcell* cell, KernData* kernData, UInt16 options);
