#include "GUI/InsertCommands/GraphicCommands/SInsertSiteCommandAttachment.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/EditCommands/Actions/SInsertSiteAction.h"
#include "GUI/Sites/SPanel.h"
#include "GUI/Sites/SQuilloryModel.h"

#include <algorithm>

SInsertSiteCommandAttachment::SInsertSiteCommandAttachment(SQuilloryPane* pane, CommandT command)
    : SCommandAttachment(pane, command) {}

void SInsertSiteCommandAttachment::FindCommandStatus(SCommandStatus& status) {
    *status.enabled = true;
}

std::unique_ptr<SEditSitesAction> SInsertSiteCommandAttachment::MakeAction(const HORef<SSite>& site,
                                                                           InvalidateType redraw) {
    return std::make_unique<SInsertSiteAction>(GetResID(), GetPane(), site, redraw);
}

void SInsertSiteCommandAttachment::Insert(const HORef<SSite>& site, InvalidateType redraw) {
    std::unique_ptr<SEditSitesAction> action = MakeAction(site, redraw);
    if (action->EditSitesAndUpdate()) GetPane()->PostAction(action.release());
}

APoint SInsertSiteCommandAttachment::SquareInsertSize() const {
    const APoint size = GetPane()->GetInsertSize();
    const SInt16 side = std::min(size.x, size.y);
    return {side, side};
}

void SInsertSiteCommandAttachment::FillPanel(SSite& site) const {
    HORef<SPanel> panel = GetPane()->Model()->Panel();
    if (panel == nullptr) return;
    Rect source;
    Rotangle rotangle;
    panel->GetRotangleMap(source, rotangle);
    site.SetLength(panel->LayoutWidth());
    site.SetBreadth(panel->LayoutHeight());
    site.SetPivot({SInt16((SInt32(source.left) + source.right) / 2),
                   SInt16((SInt32(source.top) + source.bottom) / 2)});
}
