#pragma once
// The settings of the thumbnails stored with every saved project and layout: their image
// format, compression quality, the edge of the largest level and the number of levels (each
// half the edge of the one before), and the background of an empty front face. One instance
// per process, in memory only.

#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"

class SDocThumbPreferences {
public:
    SDocThumbPreferences(const SDocThumbPreferences&) = delete;
    SDocThumbPreferences& operator=(const SDocThumbPreferences&) = delete;

    // Made with the initial settings on first use; it goes at the program's exit.
    static SDocThumbPreferences& GetInstance();

    // 'JPEG' or 'PNGf'.
    UInt32 GetFormat() const { return mFormat; }
    // The compressor's quality (0 to 0x400), for JPEG only.
    UInt32 GetQuality() const { return mQuality; }
    // The edge in pixels of level 0.
    UInt32 GetDimensions() const { return mDimensions; }
    UInt32 GetNumberOfMipLevels() const { return mMipLevels; }
    const RGBColor& GetBlankColor() const { return mBlankColor; }

    // Stored as they come.
    void SetFormat(UInt32 format) { mFormat = format; }
    void SetQuality(UInt32 quality) { mQuality = quality; }
    void SetBlankColor(const RGBColor& color) { mBlankColor = color; }
    // Moves the edge one power of two towards the request (up for an equal one), within 64 to
    // 1024, and lowers the number of levels so that the smallest stays at least 64 pixels.
    void SetDimensions(UInt32 request);
    // 1 to 5 levels; an edge too small for them is stepped up once through SetDimensions.
    void SetNumberOfMipLevels(UInt32 request);

private:
    SDocThumbPreferences() = default;

    UInt32 mFormat = FourCC("JPEG");
    UInt32 mQuality = 512;
    UInt32 mDimensions = 512;
    UInt32 mMipLevels = 3;
    RGBColor mBlankColor = {0xFAFA, 0xFAFA, 0xEBEB};
    UInt32 mMinDimension = 64;
    UInt32 mMaxDimension = 1024;
};
