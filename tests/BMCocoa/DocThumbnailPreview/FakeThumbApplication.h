#pragma once
// The program as the thumbnail viewer sees it, for the viewer's tests: settings stored as they
// come, levels of pictures red above blue (or none for the levels named missing), fixed byte
// sizes per level, and counts of every setter call and of the references held.

#include "Toolbox/Includes/dtp_IApplication.h"

#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGDataProvider.h"
#include "Platform/Quartz/CGImage.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class FakeThumbApplication : public dtp_IApplication {
public:
    FakeThumbApplication(uint32_t base, uint32_t levels) : dimensions(base), mipLevels(levels) {}

    void Retain() override { ++references; }
    void Release() override { --references; }
    uint32_t GetDimensions() override { return dimensions; }
    uint32_t GetNumberOfMipLevels() override { return mipLevels; }
    uint32_t GetFormat() override { return format; }
    uint32_t GetQuality() override { return quality; }
    RGBColor GetBlankColor() override { return blank; }
    void SetDimensions(unsigned long value) override {
        ++calls["dimensions"];
        dimensions = uint32_t(value);
    }
    void SetNumberOfMipLevels(unsigned long value) override {
        ++calls["levels"];
        mipLevels = uint32_t(value);
    }
    void SetFormat(unsigned long value) override {
        ++calls["format"];
        format = uint32_t(value);
    }
    void SetQuality(unsigned long value) override {
        ++calls["quality"];
        quality = uint32_t(value);
    }
    void SetBlankColor(RGBColor value) override {
        ++calls["colour"];
        blank = value;
    }
    CGImage* GetThumbnailForMipLevel(unsigned long level) override {
        if (level >= mipLevels || missing.count(level) != 0) return nullptr;
        return RedOverBlue(dimensions >> level);
    }
    uint32_t GetThumbnailSizeForMipLevel(unsigned long level) override {
        return level < sizes.size() ? sizes[level] : 0;
    }

    // A square picture of the side, its upper half red and its lower half blue.
    static CGImageRef RedOverBlue(uint32_t side) {
        std::vector<uint8_t> pixels(size_t(side) * side * 4);
        for (uint32_t y = 0; y < side; ++y)
            for (uint32_t x = 0; x < side; ++x) {
                uint8_t* p = pixels.data() + (size_t(y) * side + x) * 4;
                p[0] = 0xFF; // alpha first, then red, green, blue
                p[1] = y < side / 2 ? 0xFF : 0;
                p[3] = y < side / 2 ? 0 : 0xFF;
            }
        // The image reads the pixels at once.
        CGDataProviderRef provider =
            CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
        CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
        CGImageRef image = CGImageCreate(side, side, 8, 32, side * 4, rgb, kCGImageAlphaFirst,
                                         provider, nullptr, false, kCGRenderingIntentDefault);
        CGColorSpaceRelease(rgb);
        CGDataProviderRelease(provider);
        return image;
    }

    uint32_t dimensions, mipLevels;
    uint32_t format = 0x4A504547; // JPEG
    uint32_t quality = 512;
    RGBColor blank = {0xFAFA, 0xFAFA, 0xEBEB};
    std::vector<uint32_t> sizes;
    std::set<unsigned long> missing;
    std::map<std::string, int> calls;
    int references = 1; // the creator's
};
