#include "GUI/InsertCommands/GraphicCommands/SDoubleArcCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/InsertCommands/GraphicCommands/SInsertDoubleArcAction.h"
#include "GUI/InsertCommands/MessageDialog/ProjectMessageDialog.h"
#include "GUI/Serialization/SDuplicateSite.h"
#include "GUI/Sites/SModelType.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include <algorithm>

namespace {

// The custom colour class of canned colour sets.
constexpr SInt16 kCannedClass = -99;

// The dialog's text and look carried from the working copy to the new site.
void CarryEdits(SSite& site, const SMessageDialog& dialog, SSite& copy, SQuilloryModel& model) {
    site.SetAllLabels(dialog.GetAllLabels());
    site.SetMiscMessage(dialog.GetText());
    site.SetMiscFontName(copy.MiscFontName());
    site.ClearModifier(UInt16(~0x0001));
    site.SetModifier(UInt16(copy.GetSite().modifier & ~0x0001));
    site.SetAlignment(0xFF, copy.Alignment(0xFF));
    site.ChangeEffectCode(copy.EffectCode(), model.CustomColors(), model.CustomClass());
    site.SetColorSet(0, copy.GetColorSetColors(), -1, nullptr);
    site.SetForeShape(copy.ForeShape());
    site.ChangePlacementType(WiddershinsArc);
}

} // namespace

SDoubleArcCommandAttachment::SDoubleArcCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SInsertSiteCommandAttachment(pane, command) {}

SDoubleArcCommandAttachment::~SDoubleArcCommandAttachment() = default;

std::unique_ptr<SEditSitesAction> SDoubleArcCommandAttachment::MakeAction(const HORef<SSite>& site,
                                                                          InvalidateType) {
    return std::make_unique<SInsertDoubleArcAction>(this, site);
}

void SDoubleArcCommandAttachment::ExecuteCommand(SInt32) {
    SQuilloryPane* pane = GetPane();
    SQuilloryModel* model = pane->Model();
    const SInt16 width = pane->GetInsertSize().x;
    // A narrow view (a small visible area at a high zoom) would give a negative height, which
    // as the site's unsigned breadth would make it tens of thousands of units tall.
    const SInt16 height = std::max<SInt16>(SInt16(width / 2 - kHeightMargin), 0);
    APoint pivot = pane->GetInsertPivot();
    pivot.y = SInt16(pivot.y + height / 2);
    HORef<SSite> site =
        new SSite(kTextSite, 0, pivot, UInt16(width), UInt16(height), 0, model->GetCurrentFont());
    HORef<SSite> copy = new SDuplicateSite(*site, false);
    model->CustomClass() = kCannedClass;
    UInt16 label = 0;
    {
        const std::unique_ptr<SMessageDialog> dialog = MakeProjectMessageDialog(*pane, copy);
        if (!dialog->Run()) return;
        label = dialog->GetCurrentLabel();
        CarryEdits(*site, *dialog, *copy, *model);
    }
    std::unique_ptr<SEditSitesAction> action =
        MakeAction(site, SEditLayoutAction::kInvalidateAddedOrRemoved);
    pane->ChangeCurrentLabel(label);
    if (action->EditSitesAndUpdate()) pane->PostAction(action.release());
}
