#pragma once
// The base of the Insert menu's commands that put one new site built by the command into the
// current panel: always enabled; the site goes in through an insertion action, posted to the
// pane when its pass changed something and deleted otherwise.

#include "GUI/Attachments/SCommandAttachment.h"
#include "GUI/Document/Actions/SEditSitesAction.h"

#include "Toolbox/Includes/HORef.h"

#include <memory>

class SSite;

class SInsertSiteCommandAttachment : public SCommandAttachment {
public:
    using InvalidateType = SEditLayoutAction::InvalidateType;

    SInsertSiteCommandAttachment(SQuilloryPane* pane, CommandT command);

    // Enabled whenever the pane is in the command chain.
    void FindCommandStatus(SCommandStatus& status) override;

protected:
    // The action that puts the site in (here an SInsertSiteAction with the redraw kind).
    virtual std::unique_ptr<SEditSitesAction> MakeAction(const HORef<SSite>& site,
                                                         InvalidateType redraw);
    // Makes the action, runs its pass and posts it, or deletes it when nothing changed.
    void Insert(const HORef<SSite>& site, InvalidateType redraw);

    // The insert size with both sides the smaller of its width and height.
    APoint SquareInsertSize() const;
    // Gives the site the current panel's layout width and height, pivoted at the centre of
    // the panel's map.
    void FillPanel(SSite& site) const;
};
