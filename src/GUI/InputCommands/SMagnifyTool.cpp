/*
 * Picks a zoom cursor and turns a click into a recentred view followed by a zoom command; both
 * read Option from the event, so cursor and command agree.
 */
#include "GUI/InputCommands/SMagnifyTool.h"

#include "GUI/Document/SQuilloryPane.h"
#include "GUI/InputCommands/SMouseToolCommandAttachment.h"

#include "Toolbox/MCursor.h"

#include "Platform/Events/Events.h"
#include "Platform/Framework/Panes/LPane.h"

bool SMagnifyTool::DoAdjustCursor(const EventRecord& event) {
    MCursor((event.modifiers & optionKey) != 0 ? curs_ZoomOutTool : curs_ZoomInTool).Use();
    return false;
}

bool SMagnifyTool::DoClick(SMouseDownEvent& event) {
    // The view centre is measured from the document's top left.
    const MRect& doc = mPane->GetDocRect();
    // Centring comes first, so the zoom command runs with the new centre already set.
    mPane->SetViewCenter(
        {SInt16(event.whereLocal.h - doc.left), SInt16(event.whereLocal.v - doc.top)});
    SMouseToolCommandAttachment::ProcessTargetCommand(
        (event.macEvent.modifiers & optionKey) != 0 ? mZoomOut : mZoomIn);
    return false;
}
