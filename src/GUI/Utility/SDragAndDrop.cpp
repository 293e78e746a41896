#include "GUI/Utility/SDragAndDrop.h"

#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"

namespace {

// The ring of the highlight: 2 pixels wide, 1 pixel inside the pane's frame, in local
// coordinates. False when the pane has no frame to show it in.
bool RingRects(LPane* pane, Rect& outer, Rect& inner) {
    if (pane == nullptr || !pane->CalcLocalFrameRect(outer)) return false;
    InsetRect(&outer, 1, 1);
    inner = outer;
    InsetRect(&inner, 2, 2);
    return !EmptyRect(&outer);
}

} // namespace

// The ring is erased and drawn with the highlight; the pane draws its own pixels there again
// when the highlight goes (UnhiliteDropArea), not while the drag is over it, so the highlight
// stays while the toolkit runs updates during the drag.
void SDragAndDrop::HiliteDropArea(DragReference) {
    LPane* pane = GetDragPane();
    Rect outer, inner;
    if (!RingRects(pane, outer, inner) || !pane->FocusDraw()) return;
    RgnHandle ring = NewRgn();
    RgnHandle hole = NewRgn();
    if (ring != nullptr && hole != nullptr) {
        RectRgn(ring, &outer);
        RectRgn(hole, &inner);
        DiffRgn(ring, hole, ring);
        EraseRgn(ring);
        PaintRgn(ring);
    }
    if (ring != nullptr) DisposeRgn(ring);
    if (hole != nullptr) DisposeRgn(hole);
}

void SDragAndDrop::UnhiliteDropArea(DragReference) {
    LPane* pane = GetDragPane();
    Rect outer, inner;
    if (!RingRects(pane, outer, inner)) return;
    Rect port = outer;
    Point topLeft{port.top, port.left}, botRight{port.bottom, port.right};
    pane->LocalToPortPoint(topLeft);
    pane->LocalToPortPoint(botRight);
    port = {topLeft.v, topLeft.h, botRight.v, botRight.h};
    pane->InvalPortRect(&port);
    if (LWindow* window = LWindow::FetchWindowObject(GetDragWindow())) window->UpdatePort();
}

Boolean SDragAndDrop::ItemIsAcceptable(DragReference drag, ItemReference item) {
    Boolean acceptable = false;
    SDropAttachment::DragData data{&acceptable, drag, 0, item, nullptr};
    if (ExecuteAttachments(msg_DragItemAcceptable, &data)) ItemIsAcceptableSelf(data);
    return acceptable;
}

void SDragAndDrop::ReceiveDragItem(DragReference drag, DragAttributes attributes,
                                   ItemReference item, Rect& itemBounds) {
    SDropAttachment::DragData data{nullptr, drag, attributes, item, &itemBounds};
    if (ExecuteAttachments(msg_RecieveDragItem, &data)) ReceiveDragItemSelf(data);
}

void SDragAndDrop::ReceiveDragItemSelf(SDropAttachment::DragData&) {}

void SDragAndDrop::ItemIsAcceptableSelf(SDropAttachment::DragData&) {}
