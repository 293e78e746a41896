/*
 * Lookups read the graphic name from the site and search the map that the matching Add method
 * fills; an unknown name gives a null handle or an empty image reference. Releasing frees nothing:
 * the collection recognises its own handle or image by identity, records it and answers true, and
 * answers false for one it does not hold. The editing, importing and reference overrides are
 * inert.
 */
#pragma once
// A graphics collection that tests fill: graphic data blocks and Quartz images registered under
// a graphic name, found for the sites of that name. It counts what it is asked and given back.

#include "GUI/GraphicsTable/SGraphicCollection.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Memory/MacMemory.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace GraphicsTest {

class TestGraphicCollection : public SGraphicCollection {
public:
    explicit TestGraphicCollection(std::string name = "test", bool permanent = true)
        : SGraphicCollection(permanent), mName(std::move(name)) {}
    ~TestGraphicCollection() override {
        // Handles given out by FindGraphic still belong to the collection and die here, so callers
        // must not dispose of them or keep them longer. Register a handle under one name only, as
        // every entry is disposed of.
        for (auto& entry : mData)
            DisposeHandle(entry.second);
    }

    // The collection owns the block from now on.
    void AddGraphic(const std::string& graphicName, Handle data) { mData[graphicName] = data; }
    // The collection keeps its own reference to the image.
    void AddImage(const std::string& graphicName, const CGImageAutoRef& image) {
        mImages[graphicName] = image;
    }

    SGraphicCollectionView* GetCategoryView() const override { return nullptr; }
    SGraphicCollectionView* GetKeywordView() const override { return nullptr; }
    SGraphicCollectionView* MakeTextItemsView(const SPanel&) const override { return nullptr; }
    bool CanImportGraphicType(OSType, const HORef<MFileSpec>&) const override { return false; }
    Handle LoadImportGraphic(SSite&, const FSSpec&, const char*) const override { return nullptr; }
    bool CanTouchUpGraphic(const SSite&) const override { return false; }
    void TouchUpGraphic(SSite&, const AEDesc&) override {}
    bool SiteUsesFile(const SSite&, const FSSpec&) const override { return false; }
    void ResolveReference(SSite&, const AEDesc&) const override {}
    unsigned char* GetStatusDescriptor(unsigned char* text, const AEDesc&) const override {
        // A zero length byte makes an empty Pascal string.
        text[0] = 0;
        return text;
    }
    void ExportGraphic(SSite&, SGraphicCollection*, const AEDesc&) const override {}
    bool IsReferenceDeletable(const AEDesc&) const override { return false; }
    void DeleteReference(const AEDesc&) override {}
    Handle FindGraphic(Site* site) const override {
        // Counted before the search, so misses count too.
        ++finds;
        const auto found = mData.find(site->kind.miscGraphicName);
        return found != mData.end() ? found->second : nullptr;
    }
    bool ReleaseGraphic(Handle data, const Site*) const override {
        for (const auto& entry : mData) {
            // Compares the handle itself, not the bytes it leads to. The entry stays in the map,
            // so the same block can be found and released again, and each release adds another
            // record.
            if (entry.second == data) {
                released.push_back(data);
                return true;
            }
        }
        return false;
    }
    CGImageAutoRef FindCGGraphic(Site* site) const override {
        const auto found = mImages.find(site->kind.miscGraphicName);
        return found != mImages.end() ? found->second : CGImageAutoRef();
    }
    bool ReleaseCGGraphic(CGImageRef image, const Site*) const override {
        // The site plays no part in the match; both overloads record in the same list.
        return ReleaseCGGraphic(image);
    }
    bool ReleaseCGGraphic(CGImageRef image) const override {
        for (const auto& entry : mImages) {
            // Only images from AddImage are searched; a thumbnail is not recognised unless the
            // same image was added there as well.
            if (entry.second.Get() == image) {
                releasedImages.push_back(image);
                return true;
            }
        }
        return false;
    }
    CGImageAutoRef FindCGGraphicThumb(Site* site) const override {
        const auto found = mThumbs.find(site->kind.miscGraphicName);
        return found != mThumbs.end() ? found->second : CGImageAutoRef();
    }
    // Answers the thumbnail registered for the site's graphic name, noting the mapping asked.
    CGImageAutoRef CacheCGGraphicThumb(SSite& site, Mapping mapping) const override {
        // Noted before the lookup, so a request that finds no thumbnail is recorded too.
        cachedMappings.push_back(mapping);
        const auto found = mCachedThumbs.find(site.MiscGraphicName());
        return found != mCachedThumbs.end() ? found->second : CGImageAutoRef();
    }
    void AddCachedThumb(const std::string& graphicName, const CGImageAutoRef& image) {
        mCachedThumbs[graphicName] = image;
    }
    bool CompactCGThumbnailCache() override {
        ++compactions;
        // Nothing is dropped from the maps; a test sets compacts to false to play a collection
        // with nothing to compact.
        return compacts;
    }
    void AddThumb(const std::string& graphicName, const CGImageAutoRef& image) {
        mThumbs[graphicName] = image;
    }
    unsigned char* GetDescriptor(unsigned char* descriptor) const override {
        // Writes a Pascal string: a length byte, then the characters with no terminator. "test"
        // gives the byte 4 and four characters, so the buffer needs one byte more than the name,
        // and the name must fit in 255 bytes.
        descriptor[0] = UInt8(mName.size());
        std::memcpy(descriptor + 1, mName.data(), mName.size());
        return descriptor;
    }

    // Mutable because the const overrides write these records.
    mutable int finds = 0;
    mutable std::vector<Handle> released;
    // Bare pointers without a reference of their own, meant for comparing with images that are
    // still held elsewhere.
    mutable std::vector<CGImageRef> releasedImages;
    mutable std::vector<Mapping> cachedMappings;
    int compactions = 0;
    bool compacts = true; // what the compaction answers

private:
    std::string mName;
    std::map<std::string, Handle> mData;
    std::map<std::string, CGImageAutoRef> mImages;
    std::map<std::string, CGImageAutoRef> mThumbs;
    // Kept apart from mThumbs, so a thumbnail from AddThumb is not found by CacheCGGraphicThumb,
    // nor one from AddCachedThumb by FindCGGraphicThumb.
    std::map<std::string, CGImageAutoRef> mCachedThumbs;
};

} // namespace GraphicsTest
