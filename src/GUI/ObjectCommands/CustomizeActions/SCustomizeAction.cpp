/*
 * Carries the settings of one edited copy of a site over to other sites. The constructors read
 * shape, effect and colours from the copy, and for text also alignment, modifiers and font;
 * EditSite then writes them to the site it is given. The text itself takes another path: CarryText
 * puts it into the panel's sites while the action is still being constructed.
 */
#include "GUI/ObjectCommands/CustomizeActions/SCustomizeAction.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/Sites/SPanel.h"

#include <cstring>

namespace {

// The graphic colour word's bits that pick a default colour variant, and what each adds to
// the default colour-set word.
constexpr UInt16 kGraphicColorVariant4 = 0x4000;
constexpr UInt16 kGraphicColorVariant2 = 0x2000;

// Two null handles count as equal, and one null as different. Otherwise both must hold text ending
// in a zero byte, since strcmp reads up to it.
bool SameMessage(Handle a, Handle b) {
    if (a == nullptr || b == nullptr) return a == b;
    return std::strcmp(*a, *b) == 0;
}

} // namespace

SCustomizeAction::SCustomizeAction(SInt16 resID, SQuilloryPane* pane, SSite& copy,
                                   UInt8* customColors, SInt16& customClass, FillStyle fillStyle,
                                   const GradientSiteData* gradient)
    : SEditSitesAction(resID, pane, kInvalidateTargetIndexes, true, kStringIndex, true),
      mForeShape(copy.ForeShape()), mEffectCode(copy.EffectCode()), mCustomColors(customColors),
      mCustomClass(customClass), mColorSet(0), mFillStyle(fillStyle),
      mGraphicColor(copy.MiscGraphicColor()) {
    SInt16 effectClass = SInt16(copy.GetClass(nullptr));
    mColorSet = copy.GetColorSet(mColors, effectClass, nullptr);
    // The gradient data is copied, so the caller's pointer need not outlive the constructor. With
    // null, EditSite leaves each site's gradient data alone.
    if (gradient != nullptr) mGradient = *gradient;
}

void SCustomizeAction::EditSite(SSite& site) {
    site.SetForeShape(mForeShape);
    // ChangeEffectCode gets a local copy, so mCustomClass is unchanged for SetColorSet below and
    // for the next site.
    SInt16 customClass = mCustomClass;
    site.ChangeEffectCode(mEffectCode, mCustomColors, customClass);
    // The variant is added to a local copy: if mColorSet itself changed, the next site would no
    // longer match the default and would miss this branch. With both bits set, 0x6000, the word
    // grows by 4 + 2 = 6.
    UInt16 colorSet = mColorSet;
    if (colorSet == kDefaultColorSet) {
        if ((mGraphicColor & kGraphicColorVariant4) != 0) colorSet = UInt16(colorSet + 4);
        if ((mGraphicColor & kGraphicColorVariant2) != 0) colorSet = UInt16(colorSet + 2);
        site.SetDefaultColor();
    }
    site.SetGradientStyle(mFillStyle);
    site.SetColorSet(colorSet, mColors, mCustomClass, nullptr);
    if (mGradient) site.SetGradientData(&*mGradient);
}

SCustomizeMessageAction::SCustomizeMessageAction(SInt16 resID, SQuilloryPane* pane, SSite& copy,
                                                 UInt8* customColors, SInt16& customClass,
                                                 FillStyle fillStyle,
                                                 const GradientSiteData* gradient)
    : SCustomizeAction(resID, pane, copy, customColors, customClass, fillStyle, gradient),
      mAlignment(copy.Alignment(0xFF)), mModifiers(UInt16(copy.GetSite().modifier & 0xFFFE)) {
    // A copy of the name, so the action never reads the edited copy after it goes.
    std::strncpy(mFontName.data(), copy.MiscFontName(), mFontName.size() - 1);
    CarryText(copy);
}

// Works on the text sites that are selected or current, skipping those whose text and label
// setting already match. When the copy's label setting is 0, its record count and current record
// also go to the model, and the record to each changed site.
void SCustomizeMessageAction::CarryText(const SSite& copy) {
    SQuilloryPane& pane = *GetPane();
    HORef<SQuilloryModel> model = pane.Model();
    HORef<SPanel> panel = model->Panel();
    if (panel == nullptr) return;
    Handle text = copy.MiscMessage();
    const UInt8 allLabels = copy.GetAllLabels();
    const UInt16 record = copy.GetCurrentRecord();
    if (allLabels == 0) {
        model->SetLabelCount(copy.GetNumRecords());
        model->SetCurrentLabel(record);
    }
    for (SiteList::iterator it = panel->begin(); it != panel->end(); ++it) {
        SSite& site = **it;
        if (site.SiteType() != kTextSite || (!site.Selected() && !site.Current())) continue;
        if (site.GetAllLabels() == allLabels && SameMessage(site.MiscMessage(), text)) continue;
        // Invalidated before and after the change, because the old and the new text may cover
        // different areas.
        pane.InvalidateSite(panel, it, true, nullptr);
        site.SetAllLabels(allLabels);
        site.SetMiscMessage(text);
        if (allLabels == 0) site.SetCurrentRecord(record);
        pane.InvalidateSite(panel, it, true, nullptr);
    }
    pane.ChangeCurrentLabel(record);
    pane.ReportDescription();
}

void SCustomizeMessageAction::EditSite(SSite& site) {
    SCustomizeAction::EditSite(site);
    site.SetAlignment(0xFF, mAlignment);
    // The mask matches the one used on the copy's modifiers in the constructor, so bit 0 is
    // neither cleared nor carried over.
    site.ClearModifier(0xFFFE);
    site.SetModifier(mModifiers);
    site.SetMiscFontName(mFontName.data());
}

bool SCustomizeMessageAction::EditSitesAndUpdate() {
    SQuilloryPane& pane = *GetPane();
    // Read once, so that the two HiliteGrabs calls around the edit are either both made or both
    // left out, even if the edit changes whether the pane is active.
    const bool active = pane.IsActive();
    if (active) pane.HiliteGrabs();
    const bool changed = SCustomizeAction::EditSitesAndUpdate();
    if (active) pane.HiliteGrabs();
    return changed;
}
