#pragma once
// A category of the program's layout catalogue, over the interface the program hands the
// bundle. Its children are loaded when first asked for and stay the same objects until it is
// unloaded. Made with std::make_shared (its collections hold on to it).

#include "BMCocoa/ChooseProject/cp_BrowseCategory.h"
#include "BMCocoa/TInterfaceRef.h"
#include "Toolbox/Includes/cp_IBMCategory.h"

#include <vector>

class cp_BMCategoryProxy : public cp_BrowseCategory,
                           public std::enable_shared_from_this<cp_BMCategoryProxy> {
public:
    cp_BMCategoryProxy() = default;
    // Retains the interface.
    explicit cp_BMCategoryProxy(cp_IBMCategory* category);
    ~cp_BMCategoryProxy() override;

    // Unloads, then holds the new interface (retained) in place of the old.
    void setCategoryInterface(cp_IBMCategory* category);
    cp_IBMCategory* categoryInterface() const { return mCategory.Get(); }

    std::optional<std::string> name() override;
    std::optional<std::string> path() override { return std::nullopt; }
    // A new proxy over the parent each time; none at the root.
    std::shared_ptr<cp_BrowseCategory> parent() override;
    unsigned int numberOfSubcategories() override;
    std::shared_ptr<cp_BrowseCategory> subcategoryAtIndex(unsigned int index) override;
    void load() override;
    void unload() override;
    // A new collection proxy (one without items when the program gives no collection).
    std::shared_ptr<cp_LayoutCollection> layoutCollection() override;

private:
    TInterfaceRef<cp_IBMCategory> mCategory;
    std::vector<std::shared_ptr<cp_BMCategoryProxy>> mSubcategories;
    bool mIsLoaded = false;
};
