/*
 * Runs the message dialog on a duplicate of a new text site and, after OK, copies the result back
 * into the first site. ExecuteCommand makes both sites, runs the dialog, calls CarryEdits and
 * gives the first site to an insert action. A cancelled dialog therefore inserts nothing, and the
 * duplicate itself never becomes part of the action.
 */
#include "GUI/InsertCommands/MessageDialog/SMessageCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SInsertSiteAction.h"
#include "GUI/InsertCommands/MessageDialog/ProjectMessageDialog.h"
#include "GUI/Serialization/SDuplicateSite.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include <memory>

namespace {

// The custom colour class of canned colour sets.
constexpr SInt16 kCannedClass = -99;

} // namespace

SMessageCommandAttachment::SMessageCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SMessageCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
}

void SMessageCommandAttachment::CarryEdits(SSite& site, SSite& copy, UInt8* customColors,
                                           SInt16& customClass) {
    site.SetAllLabels(copy.GetAllLabels());
    site.SetMiscMessage(copy.MiscMessage());
    site.SetMiscFontName(copy.MiscFontName());
    // Clearing comes first, or a style switched off in the dialog would survive on the site. With
    // the site at 0x0011 and the copy at 0x0020 the result is 0x0021.
    site.ClearModifier(UInt16(~0x0001));
    site.SetModifier(UInt16(copy.GetSite().modifier & ~0x0001));
    site.SetAlignment(0xFF, copy.Alignment(0xFF));
    site.ChangeEffectCode(copy.EffectCode(), customColors, customClass);
    UInt8 colors[kSiteColorCount] = {};
    // A local copy, so that reading the set does not change the class behind the reference.
    SInt16 colorClass = customClass;
    const UInt16 number = copy.GetColorSet(colors, colorClass, nullptr);
    if (number != 0) {
        site.SetupCustomColors();
        site.SetColorSet(0, site.GetMonoSetColors(), 0, nullptr);
        site.SetColorSet(number, site.GetMonoSetColors(), kCannedClass, nullptr);
    } else {
        site.SetColorSet(0, colors, 0, nullptr);
    }
    site.SetForeShape(copy.ForeShape());
    site.SetGradientStyle(copy.GradientStyle());
    site.SetGradientData(&copy.GetGradientData());
}

void SMessageCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane* pane = GetPane();
    SQuilloryModel* model = pane->Model();
    const APoint pivot = pane->GetInsertPivot();
    const APoint size = pane->GetInsertSize();
    HORef<SSite> site =
        new SSite(kTextSite, 0, pivot, UInt16(size.x), UInt16(size.y), 0, model->GetCurrentFont());
    HORef<SSite> copy = new SDuplicateSite(*site, false);
    // Set before the dialog is made, because the dialog receives this class by reference.
    model->CustomClass() = kCannedClass;
    UInt16 label = 0;
    {
        // The label is read out before the block ends, since the dialog is destroyed there, ahead
        // of the change to the document.
        const std::unique_ptr<SMessageDialog> dialog = MakeProjectMessageDialog(*pane, copy);
        if (!dialog->Run()) return;
        label = dialog->GetCurrentLabel();
    }
    CarryEdits(*site, *copy, model->CustomColors(), model->CustomClass());
    auto action = std::make_unique<SInsertSiteAction>(GetResID(), pane, site,
                                                      SInsertSiteAction::kInvalidateAddedOrRemoved);
    pane->ChangeCurrentLabel(label);
    if (action->EditSitesAndUpdate()) pane->PostAction(action.release());
}
