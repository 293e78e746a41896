/*
 * Shows a collection's folder as a tree of categories, filled on the first load by the folder
 * category's loader. FindCategory climbs from a file or folder to the collection folder by
 * recursion and then looks the names up on the way down. GetSiteSpecialCategory picks a container
 * by the site's kind, creates it if need be and finds its category through the same search. Nodes
 * are locked while their lists are in use.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderCategoryView.h"

#include "GUI/GraphicsTable/GraphicCatalogue/GraphicFormats.h"
#include "GUI/GraphicsTable/GraphicCatalogue/GraphicNames.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMVexResGraphicCategory.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/Serialization/SVexResFormatter.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Resources/MacResources.h"
#include "Platform/Text/IntlResources.h"

#include <cstring>
#include <fstream>
#include <memory>
#include <string_view>
#include <strings.h>

namespace {

constexpr SInt32 kRootParentID = 1;
constexpr OSType kApplicationCreator = FourCC("BMrk");

// The case of letters counts, and a text shorter than the prefix does not match.
bool BeginsWith(const unsigned char* text, const char* prefix) {
    const std::size_t length = std::strlen(prefix);
    return text[0] >= length && std::memcmp(text + 1, prefix, length) == 0;
}

// The name a container inside the collection folder is listed under: without ".gfx" (the
// letters in either case) unless it is the basic shapes' container.
void ListedName(const unsigned char* name, Str255 listed) {
    std::memcpy(listed, name, std::size_t(name[0]) + 1);
    const std::size_t length = name[0];
    const char* text = reinterpret_cast<const char*>(name + 1);
    if (std::string_view(text, length) == GraphicNames::kBasicShapesFile) return;
    // "Stars.gfx" has 9 letters, so the length byte becomes 5 and the name reads "Stars". A file
    // called just ".gfx" keeps its name, as nothing would be left of it.
    if (length > 4 && text[length - 4] == '.' && ::strncasecmp(text + length - 3, "gfx", 3) == 0)
        listed[0] = UInt8(length - 4);
}

// Makes the file an empty container of graphics; false when it cannot be written.
bool MakeEmptyContainer(MFileSpec& file) {
    // Creating the file gives it its type and creator; formatting an empty list then writes a
    // container without entries, so that the file can be parsed later.
    file.Create(kGraphicsContainerType, kApplicationCreator, smSystemScript);
    const std::unique_ptr<char[]> path(file.MakePath());
    if (path == nullptr) return false;
    std::ofstream out(path.get(), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    return SVexResFormatter(out).Format({}) == 0;
}

} // namespace

SBMFolderCategoryView::SBMFolderCategoryView(const HORef<MFileSpec>& folder) : mFolder(folder) {}

unsigned char* SBMFolderCategoryView::GetDescriptor(unsigned char* descriptor) const {
    std::memcpy(descriptor, mFolder->Name(), std::size_t(mFolder->Name()[0]) + 1);
    return descriptor;
}

void SBMFolderCategoryView::LoadSubNodes() {
    if (IsLoaded()) return;
    SBMFolderGraphicCategory::LoadFolder(*this, mFolder->Volume(), mFolder->GetDirID());
    SetLoaded(true);
}

SBMFolderCategoryView::NodeList::const_iterator
SBMFolderCategoryView::FindCategory(const MFileSpec& spec) {
    if (spec.Volume() != mFolder->Volume()) return NotFound();
    // The recursion ends at the collection folder itself. Names are looked up here as they are
    // listed, so a container's extension is dropped first.
    if (spec.Directory() == mFolder->GetDirID()) {
        const SCollectionNodeLock lock(this);
        LoadSubNodes();
        Str255 name;
        ListedName(spec.Name(), name);
        return GetNamedSubCategory(name);
    }
    // The top of the volume was passed without meeting the collection folder, so the item lies
    // outside it.
    if (spec.Directory() == kRootParentID) return NotFound();
    // A specification without a name stands for the directory itself. For an item in folder B,
    // inside A, inside the collection folder, the calls look for B, then for A, which the branch
    // above finds.
    const auto parent = FindCategory(MFileSpec(nullptr, spec.Directory(), spec.Volume()));
    if (parent == NotFound()) return NotFound();
    auto* category = dynamic_cast<SCollectionCategory*>(*parent);
    if (category == nullptr) return NotFound();
    const SCollectionNodeLock lock(category);
    category->LoadSubNodes();
    unsigned char name[256];
    // Below the top level the name is looked up without its extension, whatever that is.
    spec.NameWithOutExtension(name);
    const auto found = category->GetNamedSubCategory(name);
    return found != category->GetSubCategories()->end() ? found : NotFound();
}

SBMFolderCategoryView::NodeList::const_iterator
SBMFolderCategoryView::GetSiteSpecialCategory(const SSite& site) {
    const SCollectionNodeLock lock(this);
    LoadSubNodes();
    // The first kind that holds decides: a site that is both border and background gets the
    // borders. A site of none of the three has no special category.
    const SInt16 item = site.Border()       ? kBordersItem
                        : site.Background() ? kBackgroundsItem
                        : site.Basic()      ? kBasicShapesItem
                                            : 0;
    if (item == 0) return NotFound();
    Str255 text;
    GetIndString(text, kGraphicsStringsID, item);
    Str255 name;
    // The string chooses the file: one that begins with either of these English names leads to the
    // fixed file name, and any other is used as the file name itself.
    const char* fixed = BeginsWith(text, "Basic Shapes") ? GraphicNames::kBasicShapesFile
                        : BeginsWith(text, "Borders")    ? GraphicNames::kBordersFile
                                                         : nullptr;
    if (fixed != nullptr) {
        name[0] = UInt8(std::strlen(fixed));
        std::memcpy(name + 1, fixed, name[0]);
    } else {
        std::memcpy(name, text, std::size_t(text[0]) + 1);
    }
    if (name[0] == 0) return NotFound();
    const HORef<MFileSpec> file(new MFileSpec(name, mFolder->GetDirID(), mFolder->Volume()));
    if (!file->Exists()) {
        // The folder was loaded above, before this file existed, and will not be listed again, so
        // the new container's node is attached by hand. Without it the search below would find
        // nothing.
        if (!MakeEmptyContainer(*file)) return NotFound();
        (new SBMVexResGraphicCategory(file))->SetSuperNode(this);
    }
    return FindCategory(*file);
}
