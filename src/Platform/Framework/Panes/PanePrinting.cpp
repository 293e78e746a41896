// How panes and views print a sheet: the counting of sheets, the scrolling to one and the
// drawing of the pane tree into the sheet's port.

#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/QuickDraw/QDRectangles.h"

#include <algorithm>

namespace {

SInt16 Clamp16(SInt32 value) {
    return SInt16(std::clamp<SInt32>(value, -32768, 32767));
}

// The sheets a length of image takes at a frame's length: at least one, so that an empty frame
// or image still prints once.
UInt32 SheetsFor(SInt32 imageLength, SInt32 frameLength) {
    if (frameLength <= 0 || imageLength <= frameLength) return 1;
    return UInt32((SInt64(imageLength) + frameLength - 1) / frameLength);
}

bool Within(const PanelSpec& panel, UInt32 across, UInt32 down) {
    return panel.horizIndex >= 1 && panel.vertIndex >= 1 && panel.horizIndex <= across &&
           panel.vertIndex <= down;
}

// Narrows the current port's clip to the region (port coordinates) for a focus whose local
// origin lies at origin in port coordinates.
void ClipToPortRegion(RgnHandle portRgn, const SPoint32& origin) {
    if (portRgn == nullptr) return;
    RgnHandle clip = NewRgn();
    RgnHandle local = NewRgn();
    if (clip != nullptr && local != nullptr) {
        GetClip(clip);
        CopyRgn(portRgn, local);
        OffsetRgn(local, Clamp16(-origin.h), Clamp16(-origin.v));
        SectRgn(clip, local, clip);
        SetClip(clip);
    }
    if (clip != nullptr) DisposeRgn(clip);
    if (local != nullptr) DisposeRgn(local);
}

} // namespace

void LPane::CountPanels(UInt32& outHoriz, UInt32& outVert) {
    outHoriz = 1;
    outVert = 1;
}

Boolean LPane::ScrollToPanel(const PanelSpec& panel) {
    UInt32 across = 1, down = 1;
    CountPanels(across, down);
    return Within(panel, across, down);
}

void LPane::PrintPanel(const PanelSpec& panel, RgnHandle inSuperPrintRgnH) {
    if (ScrollToPanel(panel)) SuperPrintPanel(panel, inSuperPrintRgnH);
}

void LPane::SuperPrintPanel(const PanelSpec& panel, RgnHandle inSuperPrintRgnH) {
    Rect frame;
    if (!IsVisible() || !CalcPortFrameRect(frame) || EmptyRect(&frame)) return;
    if (inSuperPrintRgnH != nullptr && !RectInRgn(&frame, inSuperPrintRgnH)) return;
    if (!FocusDraw()) return;
    ClipToPortRegion(inSuperPrintRgnH, LocalOriginInPort());
    Rect localFrame;
    CalcLocalFrameRect(localFrame);
    if (ExecuteAttachments(msg_DrawOrPrint, &localFrame)) PrintPanelSelf(panel);
}

void LPane::PrintPanelSelf(const PanelSpec& panel) {
    mPrintPanel = panel;
    DrawSelf();
}

void LView::CountPanels(UInt32& outHoriz, UInt32& outVert) {
    outHoriz = SheetsFor(mImageSize.width, mFrameSize.width);
    outVert = SheetsFor(mImageSize.height, mFrameSize.height);
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i) {
        UInt32 across = 1, down = 1;
        mSubPanes[i]->CountPanels(across, down);
        outHoriz = std::max(outHoriz, across);
        outVert = std::max(outVert, down);
    }
}

Boolean LView::ScrollToPanel(const PanelSpec& panel) {
    const UInt32 across = SheetsFor(mImageSize.width, mFrameSize.width);
    const UInt32 down = SheetsFor(mImageSize.height, mFrameSize.height);
    Boolean has = Within(panel, across, down);
    if (has)
        ScrollImageTo(SInt32(SInt64(panel.horizIndex - 1) * mFrameSize.width),
                      SInt32(SInt64(panel.vertIndex - 1) * mFrameSize.height), false);
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i)
        if (mSubPanes[i]->ScrollToPanel(panel)) has = true;
    return has;
}

void LView::SuperPrintPanel(const PanelSpec& panel, RgnHandle inSuperPrintRgnH) {
    Rect revealed;
    CalcRevealedRect(revealed);
    if (!IsVisible() || EmptyRect(&revealed)) return;
    if (inSuperPrintRgnH != nullptr && !RectInRgn(&revealed, inSuperPrintRgnH)) return;
    RgnHandle printRgn = NewRgn();
    if (printRgn == nullptr) return;
    RectRgn(printRgn, &revealed);
    if (inSuperPrintRgnH != nullptr) SectRgn(printRgn, inSuperPrintRgnH, printRgn);
    // The region goes whatever a pane throws while it prints.
    struct RegionScope {
        RgnHandle rgn;
        ~RegionScope() { DisposeRgn(rgn); }
    } scope{printRgn};
    LPane::SuperPrintPanel(panel, printRgn);
    for (ArrayIndexT i = 1; i <= ArrayIndexT(mSubPanes.GetCount()); ++i)
        mSubPanes[i]->SuperPrintPanel(panel, printRgn);
}
