/*
 * Passes the region being drawn, shifted from the pane's local to port coordinates, to each ruler
 * in turn while it draws its guides on the canvas.
 */
#include "GUI/Attachments/Rulers/SDrawRulesAttachment.h"

#include "GUI/Attachments/Rulers/SRulerAttachment.h"

#include "Toolbox/MNewRegion.h"

#include "Platform/Framework/Panes/LPane.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRegions.h"

SDrawRulesAttachment::SDrawRulesAttachment(LPane* pane, SRulerAttachment* horizontal,
                                           SRulerAttachment* vertical)
    : LAttachment(msg_DrawOrPrint, true), mPane(pane), mHorizontal(horizontal),
      mVertical(vertical) {
    if (mPane != nullptr) mPane->AddAttachment(this, nullptr, true);
}

void SDrawRulesAttachment::ExecuteSelf(MessageT, void*) {
    SetExecuteHost(true);
    // The pane is focused on the area being drawn: its clip, in port coordinates.
    MNewRegion drawing(NewRgn());
    GetClip(drawing);
    Point origin = {0, 0};
    if (mPane != nullptr) mPane->LocalToPortPoint(origin);
    // With the pane's local origin at port h 40, v 20, the clip moves 40 right and 20 down.
    OffsetRgn(drawing, origin.h, origin.v);
    for (SRulerAttachment* ruler : {mHorizontal, mVertical}) {
        if (ruler == nullptr) continue;
        ruler->SetCanvasDrawingRgn(drawing);
        ruler->DrawAllRules(false, true);
        // The ruler holds just the handle, so it is taken back before the region leaves scope.
        ruler->SetCanvasDrawingRgn(nullptr);
    }
    if (mPane != nullptr) mPane->FocusDraw();
}
