/*
 * Builds pictures and Quartz images of a graphic by way of a temporary preview site. Both build
 * methods call MakeSite, which turns the node into a reference and has a collection resolve it
 * into the site; SSitePreviewAttachment then draws that site at the thumbnail's size. The
 * collection is looked up once, at construction.
 */
#include "GUI/FileCommands/PreviewTable/SGraphicThumbnailProperty.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/Previews/SSitePreviewAttachment.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Serialization/SPreviewSite.h"

#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MAERecord.h"

#include "GUI/GlobalMemory/SNewHGlobal.h"

namespace {

constexpr const char* kLogSource = "GUI/File Commands/SGraphicThumbnailProperty";
constexpr int kUnresolvedLine = 40;
constexpr SInt16 kDepth = 32;

// The search starts at the node itself and climbs through its super nodes; null when no graphics
// collection is among them.
SGraphicCollection* CollectionOf(SCollectionNode* node) {
    for (; node != nullptr; node = node->GetSuperNode())
        if (auto* collection = dynamic_cast<SGraphicCollection*>(node)) return collection;
    return nullptr;
}

} // namespace

SGraphicThumbnailProperty::SGraphicThumbnailProperty(SCollectionNode* node, ThumbCode code)
    : SThumbnailProperty(node, code), mCollection(CollectionOf(node)) {}

HORef<SSite> SGraphicThumbnailProperty::MakeSite() const {
    try {
        MAERecord reference(nullptr, 0);
        mNode->MakeReference(reference);
        const SInt16 size = GetSize();
        const SSite site(kGraphicSite, 0, APoint{0, 0}, UInt16(size), UInt16(size), 1, nullptr);
        HORef<SSite> preview(new SPreviewSite(site, false));
        // The registry is asked at each build, not at construction, when the node has no
        // collection above it. If that gives none either, the site is returned unresolved.
        SGraphicCollection* collection =
            mCollection != nullptr ? mCollection : SGraphicRegistry::TheGraphicCollection();
        if (collection != nullptr) collection->ResolveReference(*preview, reference);
        return preview;
    } catch (...) {
        // A graphic its collection cannot put into a site has no thumbnail.
        CReportError::ReportError(kLogSource, kUnresolvedLine);
        return HORef<SSite>(nullptr);
    }
}

HORef<SHGlobal> SGraphicThumbnailProperty::BuildThumbnail() {
    // Cleared first, so a failed build returns null and not the earlier picture.
    mPicture = HORef<SHGlobal>(nullptr);
    HORef<SSite> site = MakeSite();
    if (site == nullptr) return mPicture;
    PicHandle picture = SSitePreviewAttachment::BuildThumbnail(GetSize(), site, kDepth);
    if (picture != nullptr) {
        // Purgeable: the Memory Manager may discard the picture's data when memory is short, so a
        // user must be ready for an emptied handle.
        HPurge(reinterpret_cast<Handle>(picture));
        mPicture = HORef<SHGlobal>(new SNewHGlobal(reinterpret_cast<char**>(picture)));
    }
    return mPicture;
}

CGImageAutoRef SGraphicThumbnailProperty::BuildCGThumbnail(HORef<SHGlobal>& picture) {
    // The Quartz path yields no QuickDraw picture, so the caller's reference is emptied. Without a
    // site, mImage is returned as it was.
    picture = HORef<SHGlobal>(nullptr);
    HORef<SSite> site = MakeSite();
    if (site == nullptr) return mImage;
    mImage = SSitePreviewAttachment::BuildCGThumbnail(GetSize(), site, kDepth);
    return mImage;
}
