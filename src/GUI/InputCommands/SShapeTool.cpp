/*
 * Turns a press on the canvas into a new symbol site: the tracked place gives its pivot and size,
 * the shapes browser works on it, and insertion comes last, so a cancelled browser leaves the
 * panel untouched.
 */
#include "GUI/InputCommands/SShapeTool.h"

#include "GUI/InputCommands/CreationToolSteps.h"
#include "GUI/InsertCommands/GraphicCommands/ChooseGraphic.h"
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseShapesDialog.h"

#include "Toolbox/MCursor.h"

#include "Platform/Framework/Panes/LPane.h"

bool SShapeTool::DoAdjustCursor(const EventRecord&) {
    MCursor(curs_ShapeTool).Use();
    return false;
}

bool SShapeTool::DoClick(SMouseDownEvent& event) {
    const CreationTool::Place place = CreationTool::TrackPlace(*mPane, event.whereLocal);
    HORef<SSite> site = new SSite(kSymbolSite, kSiteBasic, place.pivot, UInt16(place.size.x),
                                  UInt16(place.size.y), 0, nullptr);
    // Set before the browser runs, because the browser receives this site.
    site->SetMiscGraphicCategory(kBasicShapesCategory);
    if (!ChooseGraphic<SBrowseShapesDialog>(*mPane, *site)) return false;
    CreationTool::InsertSite(*mPane, mStringList, site);
    return false;
}
