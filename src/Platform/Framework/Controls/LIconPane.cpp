/*
 * Draws an icon by its id through ControlGraphic in the pane's local frame, and calls for a redraw
 * whenever the id is set.
 */
#include "Platform/Framework/Controls/LIconPane.h"

#include "Platform/Framework/Controls/ControlGraphic.h"
#include "Platform/Framework/LStream.h"

LIconPane::LIconPane(LStream* stream) : LPane(stream) {
    *stream >> mIconID;
}

void LIconPane::SetIconID(SInt16 iconID) {
    mIconID = iconID;
    Refresh();
}

void LIconPane::DrawSelf() {
    Rect frame;
    if (CalcLocalFrameRect(frame))
        ControlGraphic::Draw(ControlGraphic::kIconGraphic, mIconID, frame);
}
