/*
 * Presents the desktop as a view with a single category, an SBMDesktopRoot, which is made on the
 * first load and does the listing itself. A search for a folder's category climbs from the folder
 * towards the desktop by recursion, then comes back down, loading each category on the way and
 * looking up the next name in it.
 */
#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopCategoryView.h"

#include "GUI/GraphicsTable/GraphicCatalogue/SBMDesktopRoot.h"
#include "GUI/GraphicsTable/SCollectionNodeLock.h"

#include "Platform/Files/Folders.h"

namespace {

constexpr SInt32 kRootParentID = 1;

} // namespace

unsigned char* SBMDesktopCategoryView::GetDescriptor(unsigned char* descriptor) const {
    return SBMDesktopRoot().GetDescriptor(descriptor);
}

void SBMDesktopCategoryView::LoadSubNodes() {
    if (IsLoaded()) return;
    (new SBMDesktopRoot)->SetSuperNode(this);
    SetLoaded(true);
}

SBMDesktopCategoryView::NodeList::const_iterator
SBMDesktopCategoryView::GetSiteSpecialCategory(const SSite&) {
    const SCollectionNodeLock lock(this);
    return NotFound();
}

SBMDesktopCategoryView::NodeList::const_iterator
SBMDesktopCategoryView::FindCategory(const MFileSpec& spec) {
    try {
        SInt16 volume = 0;
        SInt32 desktop = 0;
        if (FindFolder(spec.Volume(), kDesktopFolderType, kDontCreateFolder, &volume, &desktop) !=
            noErr)
            return NotFound();
        SCollectionCategory* category = nullptr;
        NodeList::const_iterator position;
        // The view stays locked while the desktop root it holds is searched.
        SCollectionNodeLock viewLock;
        // The recursion ends here for an item that lies directly on the desktop: the list to
        // search is that of the root category, the view's first node.
        if (volume == spec.Volume() && spec.Directory() == desktop) {
            viewLock = this;
            LoadSubNodes();
            if (GetSubCategories()->empty()) return NotFound();
            category = dynamic_cast<SCollectionCategory*>(GetSubCategories()->front());
        } else {
            // Directory 1 is the parent of a volume's root, so the climb has passed the top
            // without meeting the desktop.
            if (spec.Directory() == kRootParentID) return NotFound();
            position = FindCategory(MFileSpec(nullptr, spec.Directory(), spec.Volume()));
            if (position == NotFound()) return NotFound();
            category = dynamic_cast<SCollectionCategory*>(*position);
        }
        if (category == nullptr) return NotFound();
        const SCollectionNodeLock lock(category);
        category->LoadSubNodes();
        const auto found = category->GetNamedSubCategory(spec.Name());
        // The end of the category's own list is turned into NotFound(), the value the recursive
        // call above is compared with.
        return found != category->GetSubCategories()->end() ? found : NotFound();
    } catch (...) {
        return NotFound();
    }
}
