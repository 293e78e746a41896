#pragma once
// A picture pane that fits its picture into the frame: the largest size of the picture's
// proportions that fits, centred, on a white ground; optionally clipped to a shape mapped onto
// the drawn picture. The id kNoPicture (or a picture that is not there) draws nothing at all.
//
// From a layout (class 'Spct'): the picture pane's data.

#include "Platform/Framework/Panes/LPicture.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MNewRegion.h"
#include "Toolbox/MRect.h"

class SPicture : public LPicture {
public:
    static constexpr ClassIDT class_ID = FourCC("Spct");

    explicit SPicture(LStream* stream);
    SPicture(const SPaneInfo& paneInfo, const SViewInfo& viewInfo, ResIDT pictureID);
    explicit SPicture(ResIDT pictureID);

    // The picture's frame with its top left at (0, 0); false without a picture.
    Boolean GetPictFrame(MRect& outFrame) const;
    // The picture's frame fitted into the pane's frame and centred in it (local coordinates);
    // false without a picture.
    Boolean GetScaledPictFrame(MRect& outFrame) const;
    // The drawing is clipped from now on to a copy of the region, mapped from its own bounds
    // onto the scaled frame (as the frame is now). An empty region clips nothing.
    void SetClipRgnShape(RgnHandle region);

    void DrawSelf() override;

private:
    HORef<MNewRegion> mClipShape;
};
