/*
 * Both actions do their work in EditSite, once for each site handed to them, and start the base
 * action with the same settings. One writes values fixed at construction; the other reads each
 * site's word, flips bits in it and writes it back.
 */
#include "GUI/ObjectCommands/ColorCommands/SColorActions.h"

#include "GUI/ObjectCommands/ColorCommands/ColorCommandRules.h"
#include "GUI/Sites/SSite.h"

#include "Drawlib/d_colorset.h"

#include <cstring>

SEditColorAction::SEditColorAction(SInt16 resID, SQuilloryPane* pane, UInt16 colorSet,
                                   const UInt8* colors, SInt16 colorClass)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, 1, true), mColorSet(colorSet),
      mClass(colorClass) {
    // The layer colour command passes an array on its stack, and a posted action outlives that
    // call.
    std::memcpy(mColors, colors, kSiteColorCount);
}

void SEditColorAction::EditSite(SSite& site) {
    site.SetGradientStyle(kSolidFill);
    site.SetColorSet(mColorSet, mColors, mClass, nullptr);
}

// The list and class are held by pointer and reference, so they must outlive the action.
SToggleColorModifierAction::SToggleColorModifierAction(SInt16 resID, SQuilloryPane* pane,
                                                       UInt16 bits, UInt8* colors,
                                                       SInt16& colorClass)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, 1, true), mBits(bits),
      mColors(colors), mClass(colorClass) {}

void SToggleColorModifierAction::EditSite(SSite& site) {
    // This overwrites the shared list and class with the site's own, which SetColorSet then hands
    // back below.
    UInt16 word = site.GetColorSet(mColors, mClass, nullptr);
    // A graphic in its own colours keeps its modifiers in its graphic colour word; both are
    // carried over, beside its own-colours mode, so that the toggled word still names them.
    if (site.SiteType() == kGraphicSite && word == ColorCommands::kOwnGraphicColors) {
        if ((site.MiscGraphicColor() & ColorCommands::kGraphicLightened) != 0)
            word |= kColorsetLightened;
        if ((site.MiscGraphicColor() & ColorCommands::kGraphicReversed) != 0)
            word |= kColorsetReversed;
    }
    // Exclusive or turns only mBits over: 0xF000 with the lightened bit returns to 0xF000 when
    // lightened is toggled, and keeps it when reversed is toggled.
    site.SetColorSet(UInt16(word ^ mBits), mColors, mClass, nullptr);
}
