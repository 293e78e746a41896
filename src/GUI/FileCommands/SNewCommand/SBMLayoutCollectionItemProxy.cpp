#include "GUI/FileCommands/SNewCommand/SBMLayoutCollectionItemProxy.h"

#include "GUI/FileCommands/SNewCommand/NodeText.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutNode.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Utility/SBufferedFile.h"
#include "Platform/Files/Files.h"

#include <cstring>
#include <vector>

namespace {

constexpr SInt32 kPageSize = 4096;
constexpr UInt32 kMaxPath = 4096;

// The thumbnail of the same-named entry of the layout's file, read with its tagged items.
CGImage* ThumbnailFromFile(const MFileSpec& file, const char* name, SInt32 id) {
    SBufferedFile buffered(file, fsRdPerm, kPageSize);
    SVexResParser parser(buffered);
    std::vector<HORef<SVexResourceModelData>> entries;
    parser.Parse(entries, false, true);
    for (const HORef<SVexResourceModelData>& entry : entries)
        if (std::strcmp(entry->Name(), name) == 0) return entry->GetCGThumbnail(id);
    return nullptr;
}

} // namespace

CGImage* SBMLayoutCollectionItemProxy::GetThumbnail(unsigned int size) {
    if (mNode == nullptr || mNode->GetEntry() == nullptr) return nullptr;
    const SInt32 id = SInt32(size);
    if (mNode->GetEntry()->ExtraData().DataHandle(SVexResourceModelData::kCompressedThumbnailTag,
                                                  id) != nullptr)
        return mNode->GetEntry()->GetCGThumbnail(id);
    if (mNode->GetFile() == nullptr) return nullptr;
    try {
        return ThumbnailFromFile(*mNode->GetFile(), mNode->GetEntry()->Name(), id);
    } catch (...) {
        return nullptr; // an unreadable file has no thumbnail to show
    }
}

CFURLRef SBMLayoutCollectionItemProxy::GetLayoutUrl() {
    if (mNode == nullptr || mNode->GetFile() == nullptr) return nullptr;
    FSRef ref;
    if (FSpMakeFSRef(static_cast<MFileSpec*>(mNode->GetFile()), &ref) != noErr) return nullptr;
    std::vector<UInt8> path(kMaxPath);
    if (FSRefMakePath(&ref, path.data(), kMaxPath) != noErr) return nullptr;
    return CFURLCreateFromFileSystemPath(nullptr, reinterpret_cast<const char*>(path.data()),
                                         false);
}

CFStringRef SBMLayoutCollectionItemProxy::GetDescription() {
    return NodeText::CopyDescription(mNode);
}
