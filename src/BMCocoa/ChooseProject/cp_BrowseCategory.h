#pragma once
// What every category of the chooser's outline answers, and what the layout collection shown
// for a category answers.

#include <memory>
#include <optional>
#include <string>

class cp_BrowseLayoutItem;
class cp_LayoutCollection;

class cp_BrowseCategory {
public:
    virtual ~cp_BrowseCategory() = default;

    // The display name; none when the category has none.
    virtual std::optional<std::string> name() = 0;
    // The folder of a folder-based category; none for the program's categories.
    virtual std::optional<std::string> path() = 0;
    virtual std::shared_ptr<cp_BrowseCategory> parent() = 0;
    virtual unsigned int numberOfSubcategories() = 0;
    // The child at the index (the same object while the children stay loaded); none past the
    // end.
    virtual std::shared_ptr<cp_BrowseCategory> subcategoryAtIndex(unsigned int index) = 0;
    virtual void load() = 0;
    virtual void unload() = 0;
    virtual std::shared_ptr<cp_LayoutCollection> layoutCollection() = 0;
};

class cp_LayoutCollection {
public:
    virtual ~cp_LayoutCollection() = default;

    virtual void load() = 0;
    virtual void unload() = 0;
    virtual unsigned int numberOfItems() = 0;
    // The layout at the index; none when it is missing.
    virtual std::shared_ptr<cp_BrowseLayoutItem> itemAtIndex(unsigned int index) = 0;
    virtual std::shared_ptr<cp_BrowseCategory> category() = 0;
};
