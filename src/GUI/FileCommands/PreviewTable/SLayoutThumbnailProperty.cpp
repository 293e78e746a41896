/*
 * Builds pictures and Quartz images of a layout from its first panel. Both build methods resolve
 * the node's reference through SLayoutCollection and let SPanelPreviewAttachment draw the panel;
 * BuildThumbnail first looks for a ready picture and reads the model only without one. Failures
 * end inside these methods, so callers see a null or unchanged result and no exception.
 */
#include "GUI/FileCommands/PreviewTable/SLayoutThumbnailProperty.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/Attachments/Previews/SPanelPreviewAttachment.h"
#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/GraphicsTable/SLayoutCollection.h"

#include "Platform/Core/LException.h"
#include "Platform/Memory/MacMemory.h"
#include "Toolbox/MAERecord.h"

namespace {

constexpr const char* kLogSource = "GUI/File Commands/SPreviewTable";
constexpr int kCGThumbnailFailedLine = 496;
constexpr SInt16 kDepth = 32;

// The node's layout read into a model; throws when there is none or it has no panel.
HORef<SQuilloryModel> ModelOf(const SCollectionNode& node) {
    MAERecord reference(nullptr, 0);
    node.MakeReference(reference);
    HORef<SQuilloryModel> model = SLayoutCollection::SResolveReference(reference, nullptr);
    if (model == nullptr || model->Panels().empty()) LException::Throw(err_NilPointer);
    return model;
}

} // namespace

SLayoutThumbnailProperty::SLayoutThumbnailProperty(SCollectionNode* node, ThumbCode code)
    : SThumbnailProperty(node, code) {}

HORef<SHGlobal> SLayoutThumbnailProperty::BuildThumbnail() {
    mPicture = HORef<SHGlobal>(nullptr);
    const SInt16 size = GetSize();
    try {
        MAERecord reference(nullptr, 0);
        mNode->MakeReference(reference);
        // The size serves as the picture's ID within its type: a thumbnail size of 64 asks for
        // 'PICT' 64.
        HORef<SHGlobal> stored =
            SLayoutCollection::SResolveReference(reference, kStoredPictureType, UInt32(size));
        // A resolved object may still hold a null handle; that too leads to drawing the panel.
        if (stored != nullptr && Handle(*stored) != nullptr) {
            mPicture = stored;
            return mPicture;
        }
        HORef<SQuilloryModel> model = ModelOf(*mNode);
        HORef<SPanel> panel = model->Panels().front();
        PicHandle picture =
            SPanelPreviewAttachment::BuildThumbnail(size, panel, model->MergeInfo(), kDepth);
        if (picture != nullptr) {
            // The drawn picture may be purged when memory is short.
            HPurge(reinterpret_cast<Handle>(picture));
            mPicture = HORef<SHGlobal>(new SNewHGlobal(reinterpret_cast<char**>(picture)));
        }
    } catch (...) {
        // A layout that cannot be read has no picture.
        mPicture = HORef<SHGlobal>(nullptr);
    }
    return mPicture;
}

CGImageAutoRef SLayoutThumbnailProperty::BuildCGThumbnail(HORef<SHGlobal>& picture) {
    picture = HORef<SHGlobal>(nullptr);
    try {
        HORef<SQuilloryModel> model = ModelOf(*mNode);
        // mImage is assigned only after the model was read and the panel drawn, so an exception
        // leaves the earlier image in place.
        mImage = SPanelPreviewAttachment::BuildCGThumbnail(GetSize(), model->Panels().front(),
                                                           model->MergeInfo(), kDepth, nullptr);
    } catch (...) {
        CReportError::ReportError(kLogSource, kCGThumbnailFailedLine);
    }
    return mImage;
}
