#pragma once
// Categories over a folder tree instead of the program's catalogue: each category is a folder,
// its children the folders in it (by their display names), and its layouts every PNG picture
// anywhere below it. Children are listed when first asked for. Made with std::make_shared (its
// children and collections hold on to it; a child does not keep its parent alive).

#include "BMCocoa/ChooseProject/cp_BrowseCategory.h"

#include <vector>

class cp_FileSystemCategory : public cp_BrowseCategory,
                              public std::enable_shared_from_this<cp_FileSystemCategory> {
public:
    // The root: "Root" over "/".
    cp_FileSystemCategory();
    cp_FileSystemCategory(std::string path, std::string name,
                          std::weak_ptr<cp_FileSystemCategory> parent);

    static std::shared_ptr<cp_FileSystemCategory>
    createCategoryFrom(const std::string& path, const std::string& name,
                       std::weak_ptr<cp_FileSystemCategory> parent);

    void setName(const std::string& name) { mName = name; }
    void setPath(const std::string& path) { mPath = path; }

    std::optional<std::string> name() override { return mName; }
    std::optional<std::string> path() override { return mPath; }
    std::shared_ptr<cp_BrowseCategory> parent() override { return mParent.lock(); }
    unsigned int numberOfSubcategories() override;
    std::shared_ptr<cp_BrowseCategory> subcategoryAtIndex(unsigned int index) override;
    // Lists the folders directly in this one (a link to a folder counts as a folder).
    void load() override;
    void unload() override;
    std::shared_ptr<cp_LayoutCollection> layoutCollection() override;

private:
    std::string mName;
    std::string mPath;
    std::weak_ptr<cp_FileSystemCategory> mParent;
    std::vector<std::shared_ptr<cp_FileSystemCategory>> mSubcategories;
    bool mIsLoaded = false;
};

// The PNG pictures in a category's folder and every folder below it, found when first asked
// for. Links to folders are not followed, so a link back up the tree cannot make the walk
// endless.
class cp_FileSystemLayoutCollection : public cp_LayoutCollection {
public:
    cp_FileSystemLayoutCollection() = default;
    explicit cp_FileSystemLayoutCollection(std::shared_ptr<cp_BrowseCategory> category)
        : mCategory(std::move(category)) {}

    std::shared_ptr<cp_BrowseCategory> category() override { return mCategory; }
    unsigned int numberOfItems() override;
    std::shared_ptr<cp_BrowseLayoutItem> itemAtIndex(unsigned int index) override;
    void load() override;
    void unload() override;

private:
    std::shared_ptr<cp_BrowseCategory> mCategory;
    std::vector<std::shared_ptr<cp_BrowseLayoutItem>> mItems;
    bool mIsLoaded = false;
};
