#pragma once
// The drawing structure of graphic and group sites: the library's graphic record filled from
// the site, with the graphic's stored data or its Quartz image borrowed from the graphic
// registry for the structure's life. Vector graphics are drawn by the library; bitmaps are
// drawn as the site's Quartz image straight into the library's Quartz context, cut by the
// site's crop, turned by the placement's angle and, while the site is being replaced, fitted
// into its frame with the image's proportions.

#include "GUI/Sites/SVexStruct.h"

#include "Drawlib/v_records.h"

#include "Platform/Quartz/CGAffineTransform.h"
#include "Platform/Quartz/CGContext.h"
#include "Platform/QuickDraw/QDRegions.h"

// The crop of the graphic being drawn, in Quartz coordinates: set by Draw, read when the
// site's image is cut.
extern CGRect gCGCrop;

class SVexGraphic : public SVexStruct {
public:
    // The image argument is not read: the structure takes the site's image from the registry.
    // A graphic data handle given is used as it is and stays the caller's.
    SVexGraphic(Site* site, UInt16 drawOptions, VexoutType outputType, const CGImageAutoRef& image,
                Handle graphicData);
    // Writes the record's do-level into the site and gives a borrowed graphic back.
    ~SVexGraphic() override;

    void GetBoundingRect(Rect& bounds) override;
    void MapBoundingRect(Rect& bounds, const Mapping& mapping) override;
    void Draw(Handle output, const Mapping& mapping) override;
    void Update(const MergeFieldList* fields) override;

    // Bitmap formats (226 to 252) still to draw go through the Quartz path; true when drawn.
    bool DrawBitmapGraphic(VexGraphic* graphic, RgnHandle clip);
    // Draws the record's image into the library's Quartz context; false (with a log line) when
    // it cannot.
    bool DrawCGImage(VexGraphic* graphic, RgnHandle clip);
    // The site's image cut down to the visible part of the frame, made once and kept in the
    // site; null when it cannot be made.
    CGImageRef GetCroppedImage(VexGraphic* graphic, CGRect frame);

    // A new image of the pixel rectangle of the image (pixels from the top left), the
    // rectangle first cut to the image; null (with a log line) when nothing of it is left or
    // the image cannot be made.
    static CGImageRef GetCroppedImagePreTiger(CGImageRef image, CGRect pixels);
    // The turn by the angle (radians) about the rectangle's centre.
    static CGAffineTransform GetRotationTransform(CGRect r, float angle);
    static OSStatus RotateContext(CGContextRef context, CGRect r, float angle);

    const VexGraphic& Record() const { return mRecord; }

private:
    void GiveBackGraphic();

    VexGraphic mRecord{};
    CGImageAutoRef mImage;  // the record's image
    UInt16 mSavedFlags = 0; // the borrowed graphic's handle flags
    bool mBorrowed = false; // the record's graphic data came from the registry
};
