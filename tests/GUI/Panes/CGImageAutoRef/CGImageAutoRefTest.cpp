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

TEST_F(ImageHolders, DumpTheirImage) {
    CGImageAutoRef holder(NewOnePixelImage(), false);
    std::ostringstream out;
    holder.Dump(out, "site", 3);
    EXPECT_EQ(out.str().substr(0, 9), "site @ 3\n");
    EXPECT_NE(out.str().find(") #1\n"), std::string::npos);
}

} // namespace
