/*
 * Draws a decoded picture in a scrolling view and lets the mouse drag it about. The constructor
 * hooks into the view and gives its image the picture's size; after that the view's messages
 * arrive in ExecuteSelf, which passes them on to drawing, dragging or setting the cursor.
 */
#include "GUI/FileCommands/JPEGDialog/SJPEGAttachment.h"

#include "GUI/FileCommands/JPEGDialog/SJPEGDialog.h"
#include "Platform/Cursors/Cursors.h"
#include "Platform/Events/Events.h"
#include "Platform/Fonts/PortText.h"
#include "Platform/Framework/FrameworkMessages.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/Resources/MacResources.h"

namespace {

constexpr SInt16 kNoPreviewText = 10;

void SetGlove() {
    if (CursHandle glove = GetCursor(SJPEGAttachment::kGloveCursorID)) SetCursor(*glove);
}

} // namespace

SJPEGAttachment::SJPEGAttachment(LView* view, MFileSpec& file)
    : LAttachment(msg_AnyMessage, true), mView(view), mFile(file, true) {
    mView->AddAttachment(this, nullptr, false);
    mView->ResizeImageTo(mFile.Width(), mFile.Height(), true);
}

void SJPEGAttachment::ExecuteSelf(MessageT message, void* ioParam) {
    // The host acts too, except on the cursor, which is the attachment's.
    SetExecuteHost(true);
    switch (message) {
    case msg_DrawOrPrint:
        Draw();
        break;
    case msg_Click:
        if (ioParam != nullptr) Click(*static_cast<const SMouseDownEvent*>(ioParam));
        break;
    case msg_AdjustCursor:
        AdjustCursor();
        break;
    default:
        break;
    }
}

void SJPEGAttachment::Draw() {
    // Puts the port's pen and colours back on leaving, including by the early return below.
    StColorPenState saved;
    StColorPenState::Normalize();
    SDimension32 size;
    mView->GetImageSize(size);
    Point topLeft;
    // The image's origin in local coordinates moves as the view scrolls, so the picture follows
    // the scroll position.
    mView->ImageToLocalPoint(SPoint32{0, 0}, topLeft);
    const Rect image{topLeft.v, topLeft.h, SInt16(topLeft.v + size.height),
                     SInt16(topLeft.h + size.width)};
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBBackColor(&white);
    EraseRect(&image);
    if (LGWorld* world = mFile.GetOffscreen()) {
        world->CopyImage(mView->GetMacPort(), image);
        return;
    }
    Str255 text;
    GetIndString(text, SJPEGDialog::kStringListID, kNoPreviewText);
    MoveTo(8, 20);
    DrawString(text);
}

void SJPEGAttachment::Click(const SMouseDownEvent& mouseDown) {
    SetGlove();
    Point last = mouseDown.whereLocal;
    while (StillDown()) {
        Point now;
        GetMouse(&now);
        // Skips the scroll and redraw while the mouse rests.
        if (now.h == last.h && now.v == last.v) continue;
        // Old minus new position makes the picture follow the hand: dragging from 100 to 90
        // scrolls by 10.
        mView->ScrollPinnedImageBy(last.h - now.h, last.v - now.v, true);
        // Redraws at once, since this loop keeps control until the button is released.
        mView->UpdatePort();
        last = now;
    }
}

void SJPEGAttachment::AdjustCursor() {
    SetGlove();
    SetExecuteHost(false);
}
