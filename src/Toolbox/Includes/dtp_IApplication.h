#pragma once
// What the dialog bundle's document thumbnail viewer asks of the main program: the thumbnail
// settings of saved projects, read and changed, and the front project's thumbnail as it would
// be stored at each level. The object belongs to the main program; the bundle retains and
// releases it. Level i is base >> i pixels square.

#include "Platform/QuickDraw/QDDrawingTypes.h"

#include <cstdint>

struct CGImage;

class dtp_IApplication {
public:
    dtp_IApplication() = default;
    virtual ~dtp_IApplication() = default;

    virtual void Retain() = 0;
    virtual void Release() = 0;
    // The edge in pixels of level 0.
    virtual uint32_t GetDimensions() = 0;
    virtual uint32_t GetNumberOfMipLevels() = 0;
    // 'JPEG' or 'PNGf'.
    virtual uint32_t GetFormat() = 0;
    // The JPEG codec quality (0 to 1024).
    virtual uint32_t GetQuality() = 0;
    virtual RGBColor GetBlankColor() = 0;
    virtual void SetDimensions(unsigned long dimensions) = 0;
    virtual void SetNumberOfMipLevels(unsigned long levels) = 0;
    virtual void SetFormat(unsigned long format) = 0;
    virtual void SetQuality(unsigned long quality) = 0;
    virtual void SetBlankColor(RGBColor color) = 0;
    // The thumbnail of that level (one reference, the caller's), or null when there is none.
    virtual CGImage* GetThumbnailForMipLevel(unsigned long level) = 0;
    // The stored byte size of that level, or 0 when there is none.
    virtual uint32_t GetThumbnailSizeForMipLevel(unsigned long level) = 0;
};
