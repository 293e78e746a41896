/*
 * Turns a press in the ruler corner into a new origin for one or both rulers. ExecuteSelf takes
 * over drawing, clicks and the cursor from the corner pane; DoClick then feeds each mouse position
 * to both rulers' TrackRule and, after the release, hands the results to SetOrigin. The coordinate
 * and visible flag of each ruler live in DoClick between calls, since TrackRule needs them to
 * remove its previous line.
 */
#include "GUI/Attachments/Rulers/SRulerSetAttachment.h"

#include "GUI/Attachments/Rulers/SRulerAttachment.h"
#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Events/Events.h"

#include <tuple>

SRulerSetAttachment::SRulerSetAttachment(LPane* corner, SInt16 cursorID,
                                         SRulerAttachment* horizontal, SRulerAttachment* vertical)
    : LAttachment(msg_AnyMessage, true), mCorner(corner), mHorizontal(horizontal),
      mVertical(vertical) {
    if (CursHandle cursor = GetCursor(cursorID); cursor != nullptr && *cursor != nullptr) {
        // The cursor is copied out of its handle, so later use does not depend on the resource
        // staying loaded.
        mCursor = **cursor;
        mHasCursor = true;
    }
    if (mCorner != nullptr) mCorner->AddAttachment(this, nullptr, true);
}

void SRulerSetAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    switch (message) {
    case msg_DrawOrPrint:
        SetExecuteHost(false);
        break;
    case msg_Click:
        SetExecuteHost(false);
        if (ioParam != nullptr) DoClick(*static_cast<const SMouseDownEvent*>(ioParam));
        break;
    case msg_AdjustCursor:
        SetExecuteHost(false);
        if (mHasCursor) SetCursor(&mCursor);
        break;
    default:
        // Set on each path, so a false left by an earlier message does not hold back the host for
        // this one.
        SetExecuteHost(true);
        break;
    }
}

void SRulerSetAttachment::DoClick(const SMouseDownEvent&) {
    SRulerAttachment* any = mHorizontal != nullptr ? mHorizontal : mVertical;
    SQuilloryPane* canvas = any != nullptr ? any->GetCanvas() : nullptr;
    if (canvas == nullptr || !canvas->FocusDraw()) return;
    SInt16 hCoordinate = 0, vCoordinate = 0;
    bool hVisible = false, vVisible = false, dragged = false;
    // An extreme start value makes the first reading count as movement, so the lines follow at
    // once, unlike in DragRule, which waits for a move.
    Point last = {-32768, -32768};
    while (StillDown()) {
        if (!canvas->FocusDraw()) break;
        Point mouse;
        GetMouse(&mouse);
        canvas->LocalToPortPoint(mouse);
        canvas->PortToGlobalPoint(mouse);
        if (mouse.h == last.h && mouse.v == last.v) continue;
        last = mouse;
        if (mHorizontal != nullptr) mHorizontal->TrackRule(hCoordinate, hVisible, mouse);
        if (mVertical != nullptr) mVertical->TrackRule(vCoordinate, vVisible, mouse);
        // Once set, this stays set: a drag onto the canvas and off again is no plain click, and it
        // leaves the origins alone.
        dragged = dragged || hVisible || vVisible;
    }
    for (auto [ruler, coordinate, visible] : {std::tuple{mHorizontal, hCoordinate, hVisible},
                                              std::tuple{mVertical, vCoordinate, vVisible}}) {
        Mapping mapping;
        if (ruler == nullptr || !ruler->CalcMap(mapping)) continue;
        if (!dragged) {
            // SetOrigin takes away the line a drag left, drawing it once more; with no drag
            // there is none, so it is drawn here first and the pixels stay as they were.
            const SInt16 corner = ruler->IsVertical() ? mapping.source.top : mapping.source.left;
            ruler->DrawRule(corner, mapping, true, true);
            ruler->SetOrigin(corner, mapping);
        } else if (visible) {
            // The line is still on screen at this coordinate, and SetOrigin's own drawing removes
            // it.
            ruler->SetOrigin(coordinate, mapping);
        }
    }
}
