/*
 * Helpers for the colour and layer commands: two test what a site holds before a command is
 * offered, and one runs a finished action.
 */
#include "GUI/ObjectCommands/ColorCommands/ColorCommandRules.h"

#include "GUI/Sites/SSite.h"

#include "Drawlib/d_colorset.h"

#include "Platform/Core/LException.h"

namespace ColorCommands {

bool IsUncoloredCategory(UInt16 category) {
    return (category >= 238 && category <= 244) || category == 246;
}

// The colour list and class are scratch here. When the read throws, word keeps the caller's value.
bool OwnColorSet(SSite& site, UInt16& word) {
    UInt8 colors[kSiteColorCount] = {};
    SInt16 colorClass = kNoCustomColorset;
    try {
        word = site.GetColorSet(colors, colorClass, nullptr);
        return true;
    } catch (const LException&) {
        return false;
    }
}

bool PostIfChanged(SQuilloryPane& pane, std::unique_ptr<SEditSitesAction> action) {
    if (!action->EditSitesAndUpdate()) return false;
    // Ownership passes to the pane only after the edit has succeeded.
    pane.PostAction(action.release());
    return true;
}

} // namespace ColorCommands
