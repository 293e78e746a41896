#pragma once
// A picture pane: a view whose image is a 'PICT' resource, drawn at the image's top left.
// The id kNoPicture shows nothing.
//
// From a layout (class 'pict'): the pane and view records, then the picture's id (16-bit).
// The image takes the picture's size when the picture is there.

#include "Platform/Framework/Panes/LView.h"

class LPicture : public LView {
public:
    static constexpr ClassIDT class_ID = FourCC("pict");
    static constexpr ResIDT kNoPicture = 0x7FFF;

    explicit LPicture(ResIDT pictureID = kNoPicture);
    LPicture(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, ResIDT pictureID);
    explicit LPicture(LStream* stream);

    ResIDT GetPictureID() const { return mPictureID; }
    // Shows another picture, fitting the image to it.
    virtual void SetPictureID(ResIDT pictureID);

    void DrawSelf() override;

protected:
    void AdaptImageToPicture();

    ResIDT mPictureID = kNoPicture;
};
