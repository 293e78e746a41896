/*
 * Copies a layout collection into a new folder beside the target file. The work goes down the
 * tree: the collection gives the folder, each project type a folder within it, each category below
 * a type one layout-set file, and each layout an entry in that file. At each of the upper levels
 * the node is locked, loaded, walked and then unloaded, so that only the branch being copied need
 * stay loaded. Something already there under the same name is left alone together with its whole
 * branch.
 */
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutImporter.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/GraphicsTable/LayoutCatalogue/SBMLayoutCollection.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/Serialization/SVexResFormatter.h"

#include "Platform/Core/LException.h"
#include "Platform/Core/MacErrors.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

#include <cstring>
#include <fstream>
#include <memory>

namespace {

constexpr const char* kLogSource = "GUI/Graphics Table/SBMLayoutImporter";
// A layout left out: its data could not be read.
constexpr int kNoDataLine = 120;
// A folder or file name that would name a place outside its folder.
constexpr int kColonNameLine = 140;
constexpr OSType kLayoutSetType = FourCC("LAYS");
constexpr OSType kCreator = FourCC("HVBM");
constexpr UInt16 kSingleFaceEntry = 4;
constexpr UInt16 kFoldedEntry = 8;

// The item of the node's descriptor in the folder, or nothing (logged) for a name with a colon,
// which the file layer would read as a path. An empty name would stand for the folder itself,
// which is there, so its branch is passed over.
std::unique_ptr<MFileSpec> ItemNamed(const SCollectionNode& node, SInt32 folderID, SInt16 volume) {
    unsigned char name[256];
    node.GetDescriptor(name);
    // Looks at just the name[0] characters after the length byte, as a Pascal string has no
    // terminator.
    if (std::memchr(name + 1, ':', name[0]) != nullptr) {
        CReportError::ReportError(kLogSource, kColonNameLine);
        return nullptr;
    }
    return std::make_unique<MFileSpec>(name, folderID, volume);
}

// The folder made for the import, or null when something of its name is there already.
std::unique_ptr<MFileSpec> NewFolder(std::unique_ptr<MFileSpec> folder) {
    // A null from ItemNamed passes straight through, so callers need one test for both a refused
    // name and a name already taken.
    if (folder == nullptr || folder->Exists()) return nullptr;
    SInt32 made = 0;
    folder->CreateDir(made, smSystemScript);
    return folder;
}

} // namespace

// The answer is true even when nothing is imported, as when the folder already exists. Failures
// are raised as exceptions.
bool SBMLayoutImporter::ImportCollection(SLayoutCollection* collection, const MFileSpec& target) {
    StringHandle name = GetString(SBMLayoutCollection::kLayoutsFolderNameID);
    if (name == nullptr || *name == nullptr) LException::Throw(resNotFound);
    std::unique_ptr<MFileSpec> folder =
        NewFolder(std::make_unique<MFileSpec>(*name, target.Directory(), target.Volume()));
    if (folder == nullptr || collection == nullptr) return true;
    const SInt32 folderID = folder->GetDirID();
    {
        const SCollectionNodeLock lock(collection);
        collection->LoadSubNodes();
        if (const SCollectionCategory::NodeList* categories = collection->GetSubCategories())
            for (SCollectionNode* node : *categories)
                ImportDocTypeCategory(dynamic_cast<SDocTypeCategory*>(node), folderID,
                                      folder->Volume());
    }
    // The lock has ended with the block above. The node pointers from the list must not be used
    // past this point.
    collection->UnloadSubNodes();
    return true;
}

void SBMLayoutImporter::ImportDocTypeCategory(SDocTypeCategory* category, SInt32 folderID,
                                              SInt16 volume) {
    // The callers pass the result of a dynamic_cast, so a node of another class arrives as null
    // and is skipped.
    if (category == nullptr) return;
    std::unique_ptr<MFileSpec> folder = NewFolder(ItemNamed(*category, folderID, volume));
    if (folder == nullptr) return;
    const SInt32 madeID = folder->GetDirID();
    {
        const SCollectionNodeLock lock(category);
        category->LoadSubNodes();
        // Only the sub categories are copied; layouts attached directly to the type's category are
        // not visited.
        if (const SCollectionCategory::NodeList* categories = category->GetSubCategories())
            for (SCollectionNode* node : *categories)
                ImportLayoutCategory(dynamic_cast<SCollectionCategory*>(node),
                                     category->GetDocType(), madeID, folder->Volume());
    }
    category->UnloadSubNodes();
}

void SBMLayoutImporter::ImportLayoutCategory(SCollectionCategory* category, const SModelType* type,
                                             SInt32 folderID, SInt16 volume) {
    if (category == nullptr) return;
    std::unique_ptr<MFileSpec> file = ItemNamed(*category, folderID, volume);
    if (file == nullptr || file->Exists()) return;
    // Created through the file layer first, because the stream below cannot set a Finder type.
    // With this type LayoutFiles::WalkFolder recognises the file as a layout set. Opening it then
    // replaces the contents only.
    file->Create(kLayoutSetType, kCreator, smSystemScript);
    {
        const SCollectionNodeLock lock(category);
        category->LoadSubNodes();
        std::vector<HORef<SVexResourceModelData>> entries;
        if (const SCollectionCategory::NodeList* layouts = category->GetSubResources())
            for (SCollectionNode* node : *layouts)
                ImportLayout(dynamic_cast<SCollectionLayout*>(node), type, entries);
        const std::unique_ptr<char[]> path(file->MakePath());
        std::ofstream out;
        if (path != nullptr) out.open(path.get(), std::ios::binary | std::ios::trunc);
        if (!out.is_open()) LException::Throw(paramErr);
        // The formatter reports failure as a number other than 0, which is raised as a UInt16, as
        // LayoutReference::Read does for a damaged container. The stream closes at the end of this
        // block, before the category is unloaded.
        if (const SInt32 result = SVexResFormatter(out).Format(entries)) throw UInt16(result);
    }
    category->UnloadSubNodes();
}

void SBMLayoutImporter::ImportLayout(SCollectionLayout* layout, const SModelType* type,
                                     std::vector<HORef<SVexResourceModelData>>& entries) {
    if (layout == nullptr || type == nullptr) return;
    Handle data = layout->GetResource();
    // A layout without data is logged and left out, and the others still reach the file.
    if (data == nullptr) {
        CReportError::ReportError(kLogSource, kNoDataLine);
        return;
    }
    // Must come before the allocations below, since the Memory Manager may empty a purgeable
    // handle to make room.
    HNoPurge(data);
    HORef<SVexResourceModelData> entry(new SVexResourceModelData);
    entry->SetData(HORef<SHGlobal>(new SNewHGlobal(data)));
    // A type with 0 or 1 faces gives entry type 4, one with 2 or more gives 8.
    entry->SetType(type->GetFaceCount() < 2 ? kSingleFaceEntry : kFoldedEntry);
    entry->SetMask(type->GetMask());
    unsigned char descriptor[256];
    layout->GetDescriptor(descriptor);
    // Turns the Pascal string into a C string: "Card" has length 4 and needs 5 characters with its
    // terminator.
    HARef<char> name(new char[std::size_t(descriptor[0]) + 1]);
    std::memcpy(name, descriptor + 1, descriptor[0]);
    name[descriptor[0]] = '\0';
    entry->SetName(name);
    entries.push_back(entry);
}
