/*
 * Runs a click in three stages: track the place, obtain a site from the virtual GetGraphic, insert
 * it. Subclasses change only where the site comes from.
 */
#include "GUI/InputCommands/SGraphicTool.h"

#include "GUI/InputCommands/CreationToolSteps.h"
#include "GUI/InputCommands/SMouseToolCommandAttachment.h"
#include "GUI/InsertCommands/GraphicCommands/ChooseGraphic.h"
#include "GUI/InsertCommands/GraphicsDialogs/SGraphicsDialog.h"

#include "Toolbox/MCursor.h"

#include "Platform/Framework/Panes/LPane.h"

bool SGraphicTool::DoAdjustCursor(const EventRecord&) {
    MCursor(curs_GraphicTool).Use();
    return false;
}

bool SGraphicTool::DoClick(SMouseDownEvent& event) {
    const CreationTool::Place place = CreationTool::TrackPlace(*mPane, event.whereLocal);
    HORef<SSite> site = GetGraphic(place.pivot, place.size);
    if (site == nullptr) {
        // InsertSite switches the tool itself when it succeeds, so only this path without a site
        // has to do it here.
        SMouseToolCommandAttachment::ReturnToPointerTool();
        return false;
    }
    CreationTool::InsertSite(*mPane, mStringList, site);
    return false;
}

HORef<SSite> SGraphicTool::GetGraphic(const APoint& pivot, const APoint& size) {
    HORef<SSite> site =
        new SSite(kGraphicSite, 0, pivot, UInt16(size.x), UInt16(size.y), 0, nullptr);
    // The chooser works on the new site directly; when it answers false, that site is dropped
    // before any panel has it.
    if (!ChooseGraphic<SGraphicsDialog>(*mPane, *site)) return nullptr;
    return site;
}
