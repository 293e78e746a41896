/*
 * Looks up a picture by id each time its size or its drawing is needed, keeping just the id
 * between calls, so a picture that can't be found leaves the image size as it was and draws
 * nothing.
 */
#include "Platform/Framework/Panes/LPicture.h"

#include "Platform/Framework/LStream.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Resources/MacResources.h"

namespace {

PicHandle PictureOf(ResIDT id) {
    if (id == LPicture::kNoPicture) return nullptr;
    return reinterpret_cast<PicHandle>(GetResource(FourCC("PICT"), id));
}

} // namespace

LPicture::LPicture(ResIDT pictureID) : mPictureID(pictureID) {
    AdaptImageToPicture();
}

LPicture::LPicture(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, ResIDT pictureID)
    : LView(paneInfo, viewInfo), mPictureID(pictureID) {
    AdaptImageToPicture();
}

LPicture::LPicture(LStream* stream) : LView(stream) {
    *stream >> mPictureID;
    AdaptImageToPicture();
}

void LPicture::SetPictureID(ResIDT pictureID) {
    mPictureID = pictureID;
    AdaptImageToPicture();
    Refresh();
}

void LPicture::AdaptImageToPicture() {
    PicHandle picture = PictureOf(mPictureID);
    if (picture == nullptr) return;
    Rect bounds;
    QDGetPictureBounds(picture, &bounds);
    if (!EmptyRect(&bounds))
        ResizeImageTo(bounds.right - bounds.left, bounds.bottom - bounds.top, false);
}

void LPicture::DrawSelf() {
    PicHandle picture = PictureOf(mPictureID);
    if (picture == nullptr) return;
    Rect bounds;
    QDGetPictureBounds(picture, &bounds);
    // Moves the bounds to (0, 0) without scaling: left 20, top 10, right 220, bottom 110 becomes a
    // rectangle 200 wide and 100 high at the image's origin.
    OffsetRect(&bounds, SInt16(-bounds.left), SInt16(-bounds.top));
    DrawPicture(picture, &bounds);
}
