/*
 * Opens, closes, plays and measures pictures for the current port, leaving the opcodes to the
 * recorder and the player. Opening hides the pen only once a recording has started, and closing
 * shows it only if the current port is recording, so the two pen calls stay paired. Playing goes
 * through the same bytes twice, first as a check without a port and then to draw.
 */
#include "Platform/QuickDraw/QDPictures.h"

#include "Platform/Core/BigEndian.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPictOpcodes.h"
#include "Platform/QuickDraw/QDPictPlayer.h"
#include "Platform/QuickDraw/QDPictRecorder.h"
#include "Platform/QuickDraw/QDRegionPixels.h"

namespace {

Handle AsHandle(PicHandle pic) {
    return reinterpret_cast<Handle>(pic);
}

PicHandle Begin(const Rect& frame, Fixed hRes, Fixed vRes) {
    CGrafPtr port = QDPortRecord::Current();
    Handle h = QDPictRecord::Begin(port, frame, hRes, vRes);
    // A failed start leaves the pen as it was, because no ClosePicture will pair with it.
    if (h != nullptr) HidePen();
    return reinterpret_cast<PicHandle>(h);
}

} // namespace

PicHandle OpenPicture(const Rect* picFrame) {
    return Begin(*picFrame, kPict72dpi, kPict72dpi);
}

PicHandle OpenCPicture(const OpenCPicParams* newHeader) {
    return Begin(newHeader->srcRect, newHeader->hRes, newHeader->vRes);
}

void ClosePicture() {
    CGrafPtr port = QDPortRecord::Current();
    // The port that records must be current again by now; with another one current, nothing ends
    // and the pen stays hidden.
    if (!QDPictRecord::Active(port)) return;
    QDPictRecord::End();
    ShowPen();
}

void KillPicture(PicHandle myPicture) {
    if (myPicture != nullptr) DisposeHandle(AsHandle(myPicture));
}

void DrawPicture(PicHandle myPicture, const Rect* dstRect) {
    CGrafPtr port = QDPortRecord::Current();
    if (myPicture == nullptr || *myPicture == nullptr || dstRect == nullptr) {
        QDRegionPixels::SetError(nilHandleErr);
        return;
    }
    const auto* data = reinterpret_cast<const UInt8*>(*myPicture);
    // The length comes from the handle, since the picture's own size field wraps: a picture of
    // 70000 bytes says 4464 there.
    const size_t size = size_t(GetHandleSize(AsHandle(myPicture)));
    // Checked whole before anything is drawn, so that a malformed picture draws nothing.
    if (!QDPictPlayer::Play(data, size, nullptr, nullptr)) {
        QDRegionPixels::SetError(pictureDataErr);
        return;
    }
    QDRegionPixels::SetError(noErr);
    // Without a current port a well-formed picture still reports noErr and simply draws nothing.
    if (port != nullptr) QDPictPlayer::Play(data, size, port, dstRect);
}

Rect* QDGetPictureBounds(PicHandle picH, Rect* outRect) {
    *outRect = {0, 0, 0, 0};
    // Ten bytes are the 2-byte size and the four 2-byte sides of the frame.
    if (picH == nullptr || *picH == nullptr || GetHandleSize(AsHandle(picH)) < 10) return outRect;
    const auto* p = reinterpret_cast<const UInt8*>(*picH);
    *outRect = {SInt16(ReadBE16(p + 2)), SInt16(ReadBE16(p + 4)), SInt16(ReadBE16(p + 6)),
                SInt16(ReadBE16(p + 8))};
    return outRect;
}
