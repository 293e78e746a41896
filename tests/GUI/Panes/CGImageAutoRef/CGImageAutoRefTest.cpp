#include "GUI/Panes/CGImageAutoRef/CGImageAutoRef.h"

#include "Platform/Quartz/CGColorSpace.h"
#include "Platform/Quartz/CGDataProvider.h"
#include "Platform/Quartz/OnePixelImage.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

std::vector<CGImageRef> sReleasedToCache;

class ImageHolders : public testing::Test {
protected:
    ImageHolders() {
        sReleasedToCache.clear();
        CGImageAutoRef::SetCacheRelease([](CGImageRef image) {
            sReleasedToCache.push_back(image);
            CGImageRelease(image); // as the cache lets its own reference go
        });
    }
    ~ImageHolders() override { CGImageAutoRef::SetCacheRelease(nullptr); }
};

TEST_F(ImageHolders, TakeTheCallersReferenceAndShareByCopying) {
    CGImageAutoRef holder(NewOnePixelImage(), false);
    EXPECT_EQ(holder.GetRefCount(), 1);
    {
        CGImageAutoRef copy = holder;
        EXPECT_EQ(holder.GetRefCount(), 2);
        EXPECT_TRUE(copy == holder);
        copy = copy;
        EXPECT_EQ(holder.GetRefCount(), 2);
    }
    EXPECT_EQ(holder.GetRefCount(), 1);
    holder.Reset(holder.Get(), false); // its own image again
    EXPECT_EQ(holder.GetRefCount(), 1);
    EXPECT_EQ(CGImageAutoRef().GetRefCount(), 0);
    EXPECT_TRUE(sReleasedToCache.empty());
}

TEST_F(ImageHolders, TellTheCacheWhenOnlyItHoldsAnImage) {
    CGImageRef image = NewOnePixelImage();
    CGImageRetain(image); // the cache's own reference
    {
        CGImageAutoRef cached(image, true);
        CGImageAutoRef other(image, false);
        CGImageRetain(image); // other's
        CGImageAutoRef plain = other;
        EXPECT_TRUE(plain == cached);
        cached.Reset(nullptr, false); // three references left: not told
        EXPECT_TRUE(sReleasedToCache.empty());
        CGImageAutoRef lastOutside(image, true);
        CGImageRetain(image);
        other.Reset(nullptr, false);
        plain.Reset(nullptr, false);
    } // lastOutside goes with the cache's reference left: told
    ASSERT_EQ(sReleasedToCache.size(), 1u);
    EXPECT_EQ(sReleasedToCache[0], image);
}

// An image whose provider counts its release: the image lets its provider go when it is freed.
int sProviderReleases = 0;

CGImageRef NewCountedImage() {
    static const UInt8 pixel[] = {0xFF, 0x10, 0x20, 0x30};
    CGDataProviderRef provider = CGDataProviderCreateWithData(
        nullptr, pixel, 4, [](void*, const void*, size_t) { ++sProviderReleases; });
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(1, 1, 8, 32, 4, rgb, kCGImageAlphaFirst, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    CGColorSpaceRelease(rgb);
    CGDataProviderRelease(provider);
    return image;
}

// The holder of a fresh image takes no reference of its own: the image goes with the last
// holder, and not before.
TEST_F(ImageHolders, FreeTheImageWithTheLastHolder) {
    sProviderReleases = 0;
    {
        CGImageAutoRef holder(NewCountedImage(), false);
        {
            CGImageAutoRef copy(holder);
            EXPECT_FALSE(copy != holder);
            EXPECT_TRUE(copy != CGImageAutoRef());
        }
        EXPECT_EQ(sProviderReleases, 0);
    }
    EXPECT_EQ(sProviderReleases, 1);
    {
        // Reset to another image lets the first one go at once.
        CGImageAutoRef holder(NewCountedImage(), true);
        holder.Reset(nullptr, false);
        EXPECT_EQ(sProviderReleases, 2);
        EXPECT_EQ(holder.Get(), nullptr);
    }
    EXPECT_TRUE(sReleasedToCache.empty());
}

TEST_F(ImageHolders, DumpTheirImage) {
    CGImageAutoRef holder(NewOnePixelImage(), false);
    std::ostringstream out;
    holder.Dump(out, "site", 3);
    EXPECT_EQ(out.str().substr(0, 9), "site @ 3\n");
    EXPECT_NE(out.str().find(") #1\n"), std::string::npos);
    // Without a label, the image's line alone.
    std::ostringstream bare;
    CGImageAutoRef().Dump(bare, nullptr, 3);
    EXPECT_EQ(bare.str(), "CGImageRef(0) #0\n");
}

} // namespace
