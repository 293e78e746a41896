#pragma once
// A layout catalogue as the program hands it to the chooser, built by the tests: named
// categories of any depth, each with its own layouts (a name, a file path and thumbnails of two
// colours, the top half one and the bottom half the other). The objects count what they are
// asked, and the catalogue counts the objects alive, so a test sees every reference returned.

#include "Platform/CoreFoundation/Bundles/CFURL.h"
#include "Platform/CoreFoundation/CFString.h"
#include "Platform/Quartz/CGDataProvider.h"
#include "Platform/Quartz/CGImage.h"
#include "Toolbox/Includes/TRefcountImpl.h"
#include "Toolbox/Includes/cp_IApplication.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test_catalogue {

struct Layout {
    std::string name;
    std::string path;
    uint32_t top = 0xFFCC0000;    // ARGB of the thumbnail's upper half
    uint32_t bottom = 0xFF0000CC; // and of its lower half
    bool hasThumbnails = true;
};

struct Category {
    std::string name;
    std::vector<Category> children;
    std::vector<Layout> layouts;
};

// What the objects were asked, and how many are alive.
struct Record {
    int living = 0;
    int layoutItemsMade = 0;
    std::vector<unsigned int> thumbnailSizes;
    std::vector<std::string> instantiated; // the paths of the URLs handed back
    std::vector<int> helpIds;
};

inline CFStringRef MakeString(const std::string& text) {
    return CFStringCreateWithCString(kCFAllocatorDefault, text.c_str(), kCFStringEncodingUTF8);
}

// A thumbnail of the dimension's width and three quarters of it high, in 32-bit ARGB words.
inline CGImageRef MakeThumbnail(unsigned int dimension, uint32_t top, uint32_t bottom) {
    const size_t width = dimension, height = dimension * 3 / 4;
    auto* pixels = new std::vector<uint32_t>(width * height);
    for (size_t y = 0; y < height; ++y)
        for (size_t x = 0; x < width; ++x)
            (*pixels)[y * width + x] = y < height / 2 ? top : bottom;
    CGDataProviderRef provider = CGDataProviderCreateWithData(
        pixels, pixels->data(), pixels->size() * 4,
        [](void* info, const void*, size_t) { delete static_cast<std::vector<uint32_t>*>(info); });
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGImageRef image = CGImageCreate(width, height, 8, 32, width * 4, space,
                                     kCGImageAlphaPremultipliedFirst | kCGBitmapByteOrder32Host,
                                     provider, nullptr, true, kCGRenderingIntentDefault);
    CGColorSpaceRelease(space);
    CGDataProviderRelease(provider);
    return image;
}

template <class I> class Counted : public TRefcountImpl<I> {
public:
    explicit Counted(Record& record) : mRecord(record) { ++mRecord.living; }
    ~Counted() override { --mRecord.living; }
    uint32_t References() const { return this->m_refCount; }

protected:
    Record& mRecord;
};

class LayoutItem : public Counted<cp_IBMLayoutCollectionItem> {
public:
    LayoutItem(Record& record, const Layout& layout) : Counted(record), mLayout(layout) {
        ++record.layoutItemsMade;
    }
    CGImage* GetThumbnail(unsigned int size) override {
        mRecord.thumbnailSizes.push_back(size);
        return mLayout.hasThumbnails ? MakeThumbnail(size, mLayout.top, mLayout.bottom) : nullptr;
    }
    CFURLRef GetLayoutUrl() override {
        return CFURLCreateFromFileSystemPath(kCFAllocatorDefault, mLayout.path, false);
    }
    CFStringRef GetDescription() override { return MakeString(mLayout.name); }

private:
    const Layout& mLayout;
};

class LayoutCollection : public Counted<cp_IBMLayoutCollection> {
public:
    LayoutCollection(Record& record, const Category& category)
        : Counted(record), mCategory(category) {}
    unsigned int GetNumberOfLayouts() override { return unsigned(mCategory.layouts.size()); }
    cp_IBMLayoutCollectionItem* GetLayoutItem(unsigned int index) override {
        if (index >= mCategory.layouts.size()) return nullptr;
        return new LayoutItem(mRecord, mCategory.layouts[index]);
    }

private:
    const Category& mCategory;
};

class CategoryObject : public Counted<cp_IBMCategory> {
public:
    // The chain of categories from the root down to this one.
    CategoryObject(Record& record, std::vector<const Category*> chain)
        : Counted(record), mChain(std::move(chain)) {}
    cp_IBMCategory* GetParentCategory() override {
        if (mChain.size() < 2) return nullptr;
        return new CategoryObject(mRecord, {mChain.begin(), mChain.end() - 1});
    }
    CFStringRef GetDescription() override { return MakeString(mChain.back()->name); }
    unsigned int GetNumberOfSubcategories() override {
        return unsigned(mChain.back()->children.size());
    }
    cp_IBMCategory* GetSubcategory(unsigned int index) override {
        if (index >= mChain.back()->children.size()) return nullptr;
        auto chain = mChain;
        chain.push_back(&mChain.back()->children[index]);
        return new CategoryObject(mRecord, chain);
    }
    cp_IBMLayoutCollection* GetLayoutCollection() override {
        return new LayoutCollection(mRecord, *mChain.back());
    }

private:
    std::vector<const Category*> mChain;
};

class Application : public Counted<cp_IApplication> {
public:
    Application(Record& record, const Category& root, const std::string& title = "")
        : Counted(record), mRoot(root), mTitle(title.empty() ? nullptr : MakeString(title)) {}
    ~Application() override { CFRelease(mTitle); }
    CFStringRef GetDialogTitle() override { return mTitle; }
    cp_IBMCategory* GetRootCategory() override {
        return mGivesRoot ? new CategoryObject(mRecord, {&mRoot}) : nullptr;
    }
    void InstantiateDocument(CFURLRef url) override {
        mRecord.instantiated.push_back(CFURLToPath(url));
        if (whenInstantiating) whenInstantiating();
    }
    void ShowHelp(int helpIndex) override { mRecord.helpIds.push_back(helpIndex); }

    bool mGivesRoot = true;
    std::function<void()> whenInstantiating;

private:
    const Category& mRoot;
    CFStringRef mTitle;
};

// The catalogue of the chooser's tests: two top-level categories, the first with two
// sub-categories, two levels down.
inline Category SampleCatalogue(const std::string& rootName = "Blanks") {
    auto layouts = [](const std::string& prefix, int count) {
        std::vector<Layout> made;
        for (int i = 0; i < count; ++i)
            made.push_back({prefix + " " + std::to_string(i + 1),
                            "/layouts/" + prefix + "/" + std::to_string(i + 1) + ".bml",
                            0xFF000000u | (0x30u * uint32_t(i + 1)) << 16 | 0x4000u, 0xFF2060A0u,
                            true});
        return made;
    };
    return {rootName,
            {{"Cards",
              {{"Greeting Cards", {}, layouts("Greeting", 5)},
               {"Postcards", {}, layouts("Postcard", 2)}},
              layouts("Card", 7)},
             {"Calendars", {}, layouts("Calendar", 3)}},
            {}};
}

} // namespace test_catalogue
