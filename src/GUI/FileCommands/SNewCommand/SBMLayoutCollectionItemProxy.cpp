/*
 * Answers the chooser's questions about one layout from its catalogue node. Thumbnails and URLs
 * are worked out afresh on request and nothing is cached. Problems come back as null and are not
 * logged, so the chooser can still list a layout it cannot picture.
 */
#include "GUI/FileCommands/SNewCommand/SBMLayoutCollectionItemProxy.h"

#include "GUI/FileCommands/SNewCommand/NodeText.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutNode.h"
#include "GUI/GraphicsTable/SLayoutCollection.h"
#include "GUI/Serialization/svr_Thumbnail.h"
#include "Platform/Files/Files.h"
#include "Toolbox/MAERecord.h"

#include <vector>

namespace {

constexpr UInt32 kMaxPath = 4096;

} // namespace

CGImage* SBMLayoutCollectionItemProxy::GetThumbnail(unsigned int size) {
    if (mNode == nullptr) return nullptr;
    try {
        MAERecord reference(nullptr, 0);
        mNode->MakeReference(reference);
        // The requested size doubles as the item id: asking for 128 looks for the thumbnail item
        // with id 128, and no other size is scaled to fit.
        const HORef<SHGlobal> block = SLayoutCollection::SResolveReference(
            reference, SVexResourceModelData::kCompressedThumbnailTag, UInt32(size));
        return block == nullptr ? nullptr : svr_Thumbnail::ExtractThumbnail(*block);
    } catch (...) {
        return nullptr; // an unreadable file has no thumbnail to show
    }
}

CFURLRef SBMLayoutCollectionItemProxy::GetLayoutUrl() {
    if (mNode == nullptr || mNode->GetFile() == nullptr) return nullptr;
    FSRef ref;
    // The spec is turned into an FSRef first because only an FSRef can give the full path that the
    // URL needs.
    if (FSpMakeFSRef(static_cast<MFileSpec*>(mNode->GetFile()), &ref) != noErr) return nullptr;
    std::vector<UInt8> path(kMaxPath);
    if (FSRefMakePath(&ref, path.data(), kMaxPath) != noErr) return nullptr;
    return CFURLCreateFromFileSystemPath(nullptr, reinterpret_cast<const char*>(path.data()),
                                         false);
}

CFStringRef SBMLayoutCollectionItemProxy::GetDescription() {
    return NodeText::CopyDescription(mNode);
}
