/*
 * Sorts the items of a layout folder into catalogue nodes and reads layout files into entry lists.
 * WalkFolder is the entry point: a category passes itself and its folder, gets nodes for sub
 * folders and layout sets, and receives the other files through a callback. That callback
 * typically tests the file with the type and extension helpers, then joins ReadEntries to
 * AttachLayouts. Folder checks turn failures into false, while reading failures go on to the
 * caller.
 */
#include "GUI/GraphicsTable/LayoutCatalogue/LayoutFiles.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMFolderLayoutCategory.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutNode.h"
#include "GUI/Serialization/SVexResParser.h"
#include "GUI/Sites/SModelTypeRegistry.h"
#include "GUI/Utility/SBufferedFile.h"

#include "Platform/Files/FileRecords.h"

namespace LayoutFiles {

namespace {

constexpr SInt32 kBufferSize = 4096;

// Sets the class-wide layout-sort mode for the length of a block, off again in every case.
class StLayoutSort {
public:
    // The end sets the mode to false and does not bring back an earlier value, so these blocks
    // must not be nested: the inner one would switch the mode off for the outer.
    StLayoutSort() { SCollectionNode::m_bLayoutSort = true; }
    ~StLayoutSort() { SCollectionNode::m_bLayoutSort = false; }
    StLayoutSort(const StLayoutSort&) = delete;
    StLayoutSort& operator=(const StLayoutSort&) = delete;
};

} // namespace

bool MakeFolder(const MFileSpec& folder) {
    try {
        // A file of that name is no folder: its number is no folder's ID.
        if (folder.Exists()) {
            if (folder.IsFolder()) return true;
            CReportError::ReportError(kLogSource, kFolderNotMadeLine);
            return false;
        }
        SInt32 created = 0;
        // CreateDir is called on a copy because the folder is const here. The new ID it hands back
        // is not needed.
        MFileSpec(folder).CreateDir(created, -1);
        return true;
    } catch (...) {
        CReportError::ReportError(kLogSource, kFolderNotMadeLine);
        return false;
    }
}

// A folder that cannot be examined counts as absent, and nothing is logged. WalkFolder relies on
// this to list nothing for it.
bool IsFolder(const MFileSpec& folder) {
    try {
        return folder.Exists() && folder.IsFolder();
    } catch (...) {
        return false;
    }
}

bool IsLayoutSetType(OSType fileType) {
    return fileType == FourCC("LAYS") || fileType == FourCC("LAYC");
}

const SModelType* TypeOfFileType(OSType fileType) {
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    // A file type of 0 means no type and is answered without asking the registry.
    return registry == nullptr || fileType == 0 ? nullptr : registry->GetModelType(fileType);
}

const SModelType* TypeOfExtension(const MFileSpec& file) {
    char buffer[64];
    const char* extension = file.Extension(buffer);
    SModelTypeRegistry* registry = SModelTypeRegistry::TheRegistry();
    return registry == nullptr || extension == nullptr
               ? nullptr
               : registry->GetDocTypefromExtension(extension);
}

bool HasExtension(const MFileSpec& file) {
    char buffer[64];
    return file.Extension(buffer) != nullptr;
}

OSType FinderTypeOf(MFolderIterator& item) {
    return item->hFileInfo.ioFlFndrInfo.fdType;
}

HORef<MFileSpec> SpecOf(const MFolderIterator& item) {
    return HORef<MFileSpec>(new MFileSpec(item.Name(), item.Directory(), item.Volume()));
}

std::vector<HORef<SVexResourceModelData>> ReadEntries(const MFileSpec& file, const char* name) {
    std::vector<HORef<SVexResourceModelData>> entries;
    SBufferedFile buffered(file, fsRdPerm, kBufferSize);
    SVexResParser parser(buffered);
    // The entries read before damage are listed; the rest of the file is not.
    parser.Parse(entries, false, false, name);
    return entries;
}

// The sort mode must cover the SetSuperNode calls, since it is there that the nodes join the
// category. The nodes share the one file reference.
void AttachLayouts(SCollectionCategory& category,
                   const std::vector<HORef<SVexResourceModelData>>& entries,
                   const HORef<MFileSpec>& file) {
    StLayoutSort sort;
    for (const HORef<SVexResourceModelData>& entry : entries)
        (new SBMLayoutNode(entry, file))->SetSuperNode(&category);
}

void WalkFolder(SCollectionCategory& category, const MFileSpec& folder,
                const std::function<void(MFolderIterator& item)>& otherFile) {
    if (!IsFolder(folder)) return;
    MFolderIterator end(folder.Volume(), folder.GetDirID());
    // The iterator starts at the end position and is moved before each test, so the first step
    // reaches the first item and an empty folder ends the loop at once. Sub folders are not
    // entered here; their categories walk them when they are loaded.
    for (MFolderIterator item = end; ++item != end;) {
        if (item.IsFolder())
            (new SBMFolderLayoutCategory(item))->SetSuperNode(&category);
        else if (IsLayoutSetType(FinderTypeOf(item)))
            (new SBMLayoutCategory(item, false))->SetSuperNode(&category);
        else
            otherFile(item);
    }
}

} // namespace LayoutFiles
