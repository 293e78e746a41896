/*
 * Does its work in the constructor: it finds the category, lists it, selects a row and calls
 * OnGraphicChanged once so that preview and buttons match that row. The message loop and the
 * accepting of a shape are inherited.
 */
#include "GUI/InsertCommands/GraphicsDialogs/SBrowseShapesDialog.h"

#include "GUI/GraphicsTable/SCollectionNodeLock.h"
#include "GUI/GraphicsTable/SGraphicRegistry.h"
#include "GUI/Panes/CategoryListBox/SCategoryListBox.h"
#include "GUI/Sites/SSite.h"

#include <cstring>

SBrowseShapesDialog::SBrowseShapesDialog(LCommander* commander, const HORef<SSite>& site,
                                         const HORef<MCMProfileRef>& profile)
    : SBrowseGraphicsDialog(kLayoutID, commander, site, profile) {
    mCollection = SGraphicRegistry::TheGraphicCollection();
    mCategoryView = ViewOf(mCollection);
    if (mCategoryView == nullptr) LException::Throw(kNoCategory);
    const auto special = mCategoryView->GetSiteSpecialCategory(*mSite);
    const SCollectionCategory::NodeList* categories = mCategoryView->GetSubCategories();
    // The end position is ruled out before it is dereferenced; a missing list, an end position and
    // a node that is no category all lead to the one throw below.
    auto* category = categories != nullptr && special != categories->end()
                         ? dynamic_cast<SCollectionCategory*>(*special)
                         : nullptr;
    if (category == nullptr) LException::Throw(kNoCategory);

    // Held until the constructor returns, so it covers both the listing and the search by name.
    const SCollectionNodeLock lock(category);
    ListGraphics(category);
    if (mGraphicsList != nullptr) {
        unsigned char name[256];
        const char* graphic = mSite->MiscGraphicName();
        name[0] = UInt8(::strnlen(graphic, 255));
        std::memcpy(name + 1, graphic, name[0]);
        const SCollectionCategory::NodeList* shapes = category->GetSubResources();
        // An unknown name falls back to the first shape; an empty category leaves nothing
        // selected, and OnGraphicChanged then disables the buttons.
        if (shapes != nullptr && !mGraphicsList->SelectItem(category->GetNamedSubResource(name)) &&
            !shapes->empty())
            mGraphicsList->SelectItem(shapes->begin());
    }
    OnGraphicChanged();
    RestorePosition(true);
    InstallMouseWheelSupport();
}

SBrowseShapesDialog::~SBrowseShapesDialog() = default;
