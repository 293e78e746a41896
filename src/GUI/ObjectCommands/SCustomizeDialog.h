#pragma once
// The Customize dialog, where a site's effect, shape, colours and gallery are edited. What it
// keeps for the whole run: the resource file of the effects the user saved in its gallery,
// which start-up opens and hands over.

#include "Platform/Core/MacTypes.h"

class SCustomizeDialog {
public:
    // The effects file's resource reference number (-1 until start-up sets it).
    static void SetEffectsFile(SInt16 refNum) { sEffectsFile = refNum; }
    static SInt16 GetEffectsFile() { return sEffectsFile; }

private:
    static inline SInt16 sEffectsFile = -1;
};
