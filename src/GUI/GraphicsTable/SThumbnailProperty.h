#pragma once
// A node's thumbnail of one size, built when first asked for: "lthl" 128 pixels square, "lths"
// 64 (its code is also its key). The QuickDraw picture is kept, purgeable, until memory runs
// short; the Quartz image is built again on every request. Made with its node, which keeps it.

#include "GUI/GlobalMemory/SHGlobal.h"
#include "GUI/GraphicsTable/SCollectionNode.h"
#include "GUI/Panes/CGImageAutoRef/CGImageAutoRef.h"

class SThumbnailProperty : public SCollectionNodeProperty {
public:
    using ThumbCode = UInt32;
    static constexpr ThumbCode kLargeThumb = FourCC("lthl");
    static constexpr ThumbCode kSmallThumb = FourCC("lths");

    // Stores itself in the node under the code.
    SThumbnailProperty(SCollectionNode* node, ThumbCode code);

    // Builds the Quartz thumbnail (both builders empty the picture first) and keeps it; the
    // caller's picture takes the picture that is left.
    virtual CGImageAutoRef BuildCGThumbnail(HORef<SHGlobal>& picture) = 0;
    virtual CGImageAutoRef GetCGThumb(HORef<SHGlobal>& picture);
    // Builds the QuickDraw picture and keeps it as the picture.
    virtual HORef<SHGlobal> BuildThumbnail() = 0;
    // The picture, built again when there is none or its block was purged; empty when building
    // failed.
    virtual HORef<SHGlobal> GetThumb();

    SCollectionNode* GetNode() const { return mNode; }
    ThumbCode GetCode() const { return mCode; }
    // 128 for "lthl", 64 for "lths", 0 for other codes.
    SInt16 GetSize() const;

protected:
    SCollectionNode* mNode; // not owned: the node owns the property
    ThumbCode mCode;
    CGImageAutoRef mImage;
    HORef<SHGlobal> mPicture{nullptr};
};
