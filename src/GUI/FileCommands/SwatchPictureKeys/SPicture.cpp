/*
 * Scales a picture resource into its pane and clips the drawing to an optional region. The
 * geometry is built in steps: first the picture's own size, then the fitted and centred frame that
 * both the clip mapping and the drawing use. The frame is computed anew at each call, while the
 * clip shape stays as it was mapped when it was set.
 */
#include "GUI/FileCommands/SwatchPictureKeys/SPicture.h"

#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "Platform/Framework/Panes/StColorPenState.h"
#include "Platform/Framework/StClipRgnState.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Resources/MacResources.h"

namespace {

PicHandle PictureOf(ResIDT id) {
    if (id == LPicture::kNoPicture) return nullptr;
    return reinterpret_cast<PicHandle>(GetResource(FourCC("PICT"), id));
}

} // namespace

SPicture::SPicture(LStream* stream) : LPicture(stream), mClipShape(new MNewRegion(NewRgn())) {}

SPicture::SPicture(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, ResIDT pictureID)
    : LPicture(paneInfo, viewInfo, pictureID), mClipShape(new MNewRegion(NewRgn())) {}

SPicture::SPicture(ResIDT pictureID) : LPicture(pictureID), mClipShape(new MNewRegion(NewRgn())) {}

Boolean SPicture::GetPictFrame(MRect& outFrame) const {
    PicHandle picture = PictureOf(mPictureID);
    if (picture == nullptr) return false;
    Rect bounds;
    QDGetPictureBounds(picture, &bounds);
    // Bounds of 10 to 110 across and 20 to 70 down become 0 to 100 and 0 to 50.
    OffsetRect(&bounds, SInt16(-bounds.left), SInt16(-bounds.top));
    outFrame = bounds;
    return true;
}

Boolean SPicture::GetScaledPictFrame(MRect& outFrame) const {
    MRect picture;
    if (!GetPictFrame(picture)) return false;
    Rect frame;
    CalcLocalFrameRect(frame);
    SInt32 width = 0, height = 0;
    SPanelPreviewAttachment::CalcMaxRect(width, height, frame, picture);
    // Half the spare space goes before the picture: a frame from 10 to 210 and a width of 100 give
    // 10 + (200 - 100) / 2 = 60.
    const SInt32 left = frame.left + (SInt32(frame.right) - frame.left - width) / 2;
    const SInt32 top = frame.top + (SInt32(frame.bottom) - frame.top - height) / 2;
    outFrame = MRect(SInt16(top), SInt16(left), SInt16(top + height), SInt16(left + width));
    return true;
}

void SPicture::SetClipRgnShape(RgnHandle region) {
    HORef<MNewRegion> shape(new MNewRegion(NewRgn()));
    if (region != nullptr) CopyRgn(region, *shape);
    MRect scaled;
    // An empty shape has no bounds to map from, and without a picture there is no target, so the
    // copy then keeps its own coordinates.
    if (!shape->Empty() && GetScaledPictFrame(scaled)) {
        const Rect bounds = shape->Bounds();
        MapRgn(*shape, &bounds, &scaled);
    }
    mClipShape = shape;
}

void SPicture::DrawSelf() {
    MRect scaled;
    if (!GetScaledPictFrame(scaled)) return;
    StColorPenState pen;
    StColorPenState::Normalize();
    Rect frame;
    CalcLocalFrameRect(frame);
    EraseRect(&frame);
    // Declared outside the test so that the narrowed clip lasts until DrawPicture is done and is
    // restored on return.
    StClipRgnState savedClip;
    if (!mClipShape->Empty()) {
        MNewRegion clip(NewRgn());
        GetClip(clip);
        // Intersecting, rather than replacing, keeps the drawing inside the clip already in force.
        SectRgn(clip, *mClipShape, clip);
        SetClip(clip);
    }
    DrawPicture(PictureOf(mPictureID), &scaled);
}
