/*
 * Serves a node's thumbnail through builders that subclasses supply, sharing one picture member
 * between both kinds of request.
 */
#include "GUI/GraphicsTable/SThumbnailProperty.h"

SThumbnailProperty::SThumbnailProperty(SCollectionNode* node, ThumbCode code)
    : mNode(node), mCode(code) {
    node->SetProperty(code, HORef<SCollectionNodeProperty>(this));
}

SInt16 SThumbnailProperty::GetSize() const {
    if (mCode == kLargeThumb) return 128;
    if (mCode == kSmallThumb) return 64;
    return 0;
}

CGImageAutoRef SThumbnailProperty::GetCGThumb(HORef<SHGlobal>& picture) {
    mImage = BuildCGThumbnail(mPicture);
    picture = mPicture;
    return mImage;
}

HORef<SHGlobal> SThumbnailProperty::GetThumb() {
    if (mPicture != nullptr) {
        // A purged block leaves its handle valid but its master pointer null, so both levels are
        // tested before the picture is reused.
        char** handle = *mPicture;
        if (handle == nullptr || *handle == nullptr) mPicture = HORef<SHGlobal>(nullptr);
    }
    if (mPicture == nullptr) BuildThumbnail();
    return mPicture;
}
