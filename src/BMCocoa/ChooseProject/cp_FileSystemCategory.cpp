/*
 * Reads the file system to feed the category tree and the layout grid. A category lists its direct
 * subfolders on first request, while layoutCollection makes a new collection each time, which
 * walks the whole tree below the folder when first counted or indexed. Both keep their lists until
 * unload, after which the next request reads the disk again. A collection holds its category
 * strongly, so the category outlives its use there.
 */
#include "BMCocoa/ChooseProject/cp_FileSystemCategory.h"

#include "BMCocoa/ChooseProject/cp_BrowseLayoutItem.h"

#include <glib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

cp_FileSystemCategory::cp_FileSystemCategory() : mName("Root"), mPath("/") {}

cp_FileSystemCategory::cp_FileSystemCategory(std::string path, std::string name,
                                             std::weak_ptr<cp_FileSystemCategory> parent)
    : mName(std::move(name)), mPath(std::move(path)), mParent(std::move(parent)) {}

std::shared_ptr<cp_FileSystemCategory>
cp_FileSystemCategory::createCategoryFrom(const std::string& path, const std::string& name,
                                          std::weak_ptr<cp_FileSystemCategory> parent) {
    return std::make_shared<cp_FileSystemCategory>(path, name, std::move(parent));
}

unsigned int cp_FileSystemCategory::numberOfSubcategories() {
    if (!mIsLoaded) load();
    return unsigned(mSubcategories.size());
}

std::shared_ptr<cp_BrowseCategory> cp_FileSystemCategory::subcategoryAtIndex(unsigned int index) {
    if (!mIsLoaded) load();
    return index < mSubcategories.size() ? mSubcategories[index] : nullptr;
}

void cp_FileSystemCategory::load() {
    if (mIsLoaded) return;
    mSubcategories.clear();
    std::error_code error;
    // A folder that cannot be opened, or a failure part way, ends the loop without throwing; the
    // category still counts as loaded, with the children found so far.
    for (fs::directory_iterator entry(mPath, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The root already ends in a slash: "/" gives "/usr", and "/usr" gives "/usr/lib".
        const std::string path = mPath == "/" ? "/" + name : mPath + "/" + name;
        std::error_code status;
        if (!fs::is_directory(path, status)) continue;
        gchar* display = g_filename_display_basename(path.c_str());
        // The path keeps the real file name; the display name is UTF-8 for showing and may differ
        // from it.
        mSubcategories.push_back(createCategoryFrom(path, display, weak_from_this()));
        g_free(display);
    }
    mIsLoaded = true;
}

void cp_FileSystemCategory::unload() {
    if (!mIsLoaded && !mSubcategories.empty()) g_message("Inconsistent loading flag");
    mSubcategories.clear();
    mIsLoaded = false;
}

std::shared_ptr<cp_LayoutCollection> cp_FileSystemCategory::layoutCollection() {
    // shared_from_this throws std::bad_weak_ptr when no shared pointer owns the category.
    return std::make_shared<cp_FileSystemLayoutCollection>(shared_from_this());
}

unsigned int cp_FileSystemLayoutCollection::numberOfItems() {
    if (!mIsLoaded) load();
    return unsigned(mItems.size());
}

std::shared_ptr<cp_BrowseLayoutItem>
cp_FileSystemLayoutCollection::itemAtIndex(unsigned int index) {
    return index < numberOfItems() ? mItems[index] : nullptr;
}

void cp_FileSystemLayoutCollection::load() {
    const auto name = mCategory ? mCategory->name() : std::nullopt;
    g_message("Loading layouts for category %s", name ? name->c_str() : "(null)");
    // Starting from an empty list lets a repeated load read the folder afresh instead of adding
    // duplicates.
    unload();
    const auto folder = mCategory ? mCategory->path() : std::nullopt;
    if (folder) {
        std::error_code error;
        // The recursive walk does not follow links to folders unless told to.
        for (fs::recursive_directory_iterator
                 entry(*folder, fs::directory_options::skip_permission_denied, error),
             end;
             !error && entry != end; entry.increment(error)) {
            std::string extension = entry->path().extension().string();
            if (extension.empty()) continue;
            // Drops the dot that extension() keeps, so ".png" and ".Png" both end up as "PNG".
            extension.erase(0, 1);
            std::transform(extension.begin(), extension.end(), extension.begin(),
                           [](unsigned char c) { return char(std::toupper(c)); });
            std::error_code status;
            // A folder named like "a.png" is no layout, but the walk still goes into it.
            if (extension != "PNG" || entry->is_directory(status)) continue;
            CFURLRef url =
                CFURLCreateFromFileSystemPath(kCFAllocatorDefault, entry->path().string(), false);
            if (url == nullptr) continue;
            mItems.push_back(std::make_shared<cp_BrowseLayoutItem>(url));
            CFRelease(url);
        }
    }
    mIsLoaded = true;
}

void cp_FileSystemLayoutCollection::unload() {
    mItems.clear();
    mIsLoaded = false;
}
