#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"
#include "GUI/GraphicsTable/GraphicCatalogue/TableFiles.h"

#include "GUI/Application/ReportError/CReportError.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kLongestName = 255;
constexpr const char* kLogSource = "GUI/Graphics Table/SBMGraphicCollection";
constexpr int kOutsideLine = 120;
constexpr OSType kTextFileType = FourCC("TEXT");

// A folder below the table's own: a name, or a partial path from the table's folder down. A
// full path (a volume name before the first colon) or a step up ("::") would let a table on a
// disc name any folder of the computer.
bool StaysInside(const std::string& name) {
    if (name.find(MFileSpec::sPathSeperator) == std::string::npos) return true;
    return name.front() == MFileSpec::sPathSeperator && name.find("::") == std::string::npos;
}

// Whether the folder lies in the table's folder or below it: its parent folders, walked up,
// reach the table's folder. A path through a folder that is not there names no folder at all.
bool Below(const FSSpec& folder, const FSSpec& table) {
    FSSpec walk = folder;
    for (int depth = 0; depth < 256; ++depth) {
        if (walk.vRefNum != table.vRefNum) return false;
        if (walk.parID == table.parID) return true;
        FSSpec parent;
        if (walk.parID <= 2 || FSMakeFSSpec(walk.vRefNum, walk.parID, nullptr, &parent) != noErr)
            return false;
        walk = parent;
    }
    return false;
}

} // namespace

SBMGraphicCollection::SBMGraphicCollection(bool permanent, SGraphicCollectionView* view)
    : SGraphicCollection(permanent), mView(view) {
    if (view != nullptr) view->SetSuperNode(this);
}

SBMGraphicCollection::~SBMGraphicCollection() {
    ClearCGThumbnailCache();
    ClearCGGraphicCache();
}

unsigned char* SBMGraphicCollection::GetDescriptor(unsigned char* descriptor) const {
    if (mView != nullptr) return mView->GetDescriptor(descriptor);
    descriptor[0] = 0;
    return descriptor;
}

void SBMGraphicCollection::ParseCollectionTable(const FSSpec& table) {
    const MFileSpec spec(table);
    if (!spec.Exists()) return;
    ReadTableFile(spec, [&](SInt32 id, const std::string& name) {
        if (!StaysInside(name)) {
            CReportError::ReportError(kLogSource, kOutsideLine);
            return;
        }
        unsigned char folderName[kLongestName + 1];
        folderName[0] = UInt8(std::min(name.size(), kLongestName));
        std::memcpy(folderName + 1, name.data(), folderName[0]);
        HORef<MFileSpec> folder(new MFileSpec(folderName, spec.Directory(), spec.Volume()));
        if (!Below(*folder, spec)) {
            CReportError::ReportError(kLogSource, kOutsideLine);
            return;
        }
        mTable.insert_or_assign(id, folder);
    });
}

void SBMGraphicCollection::FormatCollectionTable(const FSSpec& table) const {
    MFileSpec spec(table);
    if (mTable.empty()) {
        if (spec.Exists()) LException::ThrowIfOSErr(FSpDelete(&spec));
        return;
    }
    const HORef<MFileSpec> base(new MFileSpec(nullptr, table.parID, table.vRefNum));
    std::string text;
    for (const auto& [id, entry] : mTable) {
        GraphicFileKey key;
        bool inside = false;
        try {
            inside = MakeFilePathRefKey(key, entry, base);
        } catch (...) {
            // A folder that cannot be walked up is left out.
        }
        if (inside) text += std::to_string(id) + '=' + static_cast<const char*>(key.text) + '\n';
    }
    ReplaceTableFile(table, 0, kTextFileType, text);
}
