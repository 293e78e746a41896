// The data-handle cache, the image cache and the thumbnail list of a graphics collection.
#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/GlobalMemory/SNewHGlobal.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMCollectionGraphic.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SBMFolderGraphicCategory.h"
#include "GUI/GraphicsTable/GraphicCatalogue/SiteThumbnailDrawing.h"

#include "Platform/CoreFoundation/CFBase.h"
#include "Platform/GraphicsImport/CGImageDecoding.h"
#include "Platform/Memory/MacMemory.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr const char* kLogSource = "GUI/Graphics Table/SBMGraphicCollectionCaches";
// The failing steps, as the log names them.
enum : int {
    // Passed to ReportError in the place where a source line number can go, but these are fixed
    // labels, so they stay the same when the code moves.
    kFindGraphicLine = 40,
    kNoURLLine = 60,
    kNoProviderLine = 61,
    kNoHeaderLine = 62,
    kTooManyPixelsLine = 63,
    kNoImageLine = 64,
    kConvertLine = 65,
    kFindImageLine = 80,
    kStillHeldLine = 90,
    kOtherImageLine = 91,
    kThumbnailLine = 100,
    kCacheThumbnailLine = 110,
};

// Pictures of more pixels are refused before anything is decoded.
constexpr std::uint64_t kMostPixels = std::uint64_t(1) << 28;
// The images of the Quartz layer hold 4 bytes a pixel.
constexpr std::uint64_t kBytesPerPixel = 4;

constexpr int kFirstVectorCategory = 256, kLastVectorCategory = 16383;
constexpr int kOldVectorCategory = 100;

// The three values are the reference types that Resolve understands: 1 a path, 2 a volume and
// folder number, 3 a collection number.
bool IsRefType(GraphicReferenceType type) {
    return type >= 1 && type <= 3;
}

// The graphic name at the front of the name-and-file area and the file text after its NUL,
// both within the area.
std::string_view NameOf(const Site& site) {
    // The length is bounded by the area because a name that fills it has no closing NUL.
    const char* area = site.kind.miscGraphicName;
    return std::string_view(area, strnlen(area, kSiteKindAreaSize));
}

std::string_view FileTextOf(const Site& site) {
    // With a 5-character name the NUL is at offset 5 and the file text starts at offset 6. A name
    // that ends at or next to the end of the area leaves no room for a file text, which then
    // counts as empty.
    const std::size_t name = NameOf(site).size();
    if (name + 1 >= std::size_t(kSiteKindAreaSize)) return {};
    const char* file = site.kind.miscGraphicName + name + 1;
    return std::string_view(file, strnlen(file, kSiteKindAreaSize - name - 1));
}

bool IsTextSite(const Site& site) {
    return (site.status & kTextSite) != 0;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

} // namespace

// What LoadGraphic found. Both members are null when the key names no file; the node alone is null
// when no graphic could be made from the file.
struct SBMGraphicCollection::LoadedGraphic {
    HORef<MFileSpec> file{nullptr};
    std::unique_ptr<SBMCollectionGraphic> node;
};

// Makes the key of the data cache and of the thumbnail list, with the file text brought to its
// present form. The image cache does not use it: its keys hold the file text exactly as the site
// has it, so the two kinds of key can differ for one site.
SBMGraphicCollection::GraphicResourceKey
SBMGraphicCollection::MakeLookupKey(const Site& site) const {
    std::string file(FileTextOf(site));
    const UInt16 category = site.miscGraphicCategory;
    // The category decides whether the extension is added, so a key depends on the category the
    // site has at the time. With category 300, ":Arrows" becomes ":Arrows.gfx", while
    // ":Arrows.gfx" stays as it is.
    const bool vector = category == kOldVectorCategory ||
                        (category >= kFirstVectorCategory && category <= kLastVectorCategory);
    // Graphics containers are named without their extension by older projects.
    if ((site.internalStatus & kSiteBitmap) == 0 && (site.status & kGraphicSite) != 0 && vector &&
        !EndsWith(file, "gfx"))
        file += ".gfx";
    // Every basic shape lives in the one container of the collection folder.
    if (file.size() > 12 && file.compare(0, 13, ":Basic Shapes") == 0) file = ":Basic Shapes.gfx";
    // The key copies both texts, so the temporary strings may end with this statement.
    return GraphicResourceKey(site.miscGraphicRefType, file.c_str(),
                              std::string(NameOf(site)).c_str());
}

// Resolves the key to a file and makes the graphic node for the name in it. As a side effect it
// writes the category found in the file into the site, so callers that choose by category must
// read it after this call, and callers that derive their key from the category must make the key
// before it.
SBMGraphicCollection::LoadedGraphic SBMGraphicCollection::LoadGraphic(const GraphicResourceKey& key,
                                                                      Site& site) const {
    LoadedGraphic loaded;
    loaded.file = FindFileRef(key);
    if (loaded.file == nullptr) return loaded;
    loaded.node.reset(SBMFolderGraphicCategory::MakeGraphicNode(loaded.file, key.name));
    if (loaded.node != nullptr && loaded.node->GetData() != nullptr)
        site.miscGraphicCategory = loaded.node->GetData()->Category();
    return loaded;
}

// Gives the data block of a graphic that is not a JPEG or PNG picture, from the cache or freshly
// loaded. The block comes back unpurgeable and stays so until ReleaseGraphic. Null stands for a
// site without such a graphic as well as for a failure; only an exception is logged.
Handle SBMGraphicCollection::FindGraphic(Site* site) const {
    if (site == nullptr || IsTextSite(*site) || NameOf(*site).empty() ||
        site->miscGraphicCategory == kJPEGCategory || site->miscGraphicCategory == kPNGCategory ||
        !IsRefType(site->miscGraphicRefType))
        return nullptr;
    try {
        const GraphicResourceKey key = MakeLookupKey(*site);
        // A cached handle may have lost its block, because released blocks are purgeable. The
        // handle then still exists but its master pointer is null, so both levels are tested.
        if (const auto found = mDataCache.find(key); found != mDataCache.end()) {
            Handle data = *found->second;
            if (data != nullptr && *data != nullptr) {
                // ReleaseGraphic may have left the block purgeable; without this the memory
                // manager could empty it while the caller reads it.
                HNoPurge(data);
                return data;
            }
            // Purged since it was last used: loaded again below.
            mDataCache.erase(found);
        }
        const LoadedGraphic loaded = LoadGraphic(key, *site);
        if (loaded.node == nullptr) return nullptr;
        Handle data = loaded.node->GetResource();
        if (data == nullptr) return nullptr;
        // The emplace would leave an existing entry alone, which is why a purged one has to be
        // erased before the graphic is loaded again.
        mDataCache.emplace(key, std::make_shared<SNewHGlobal>(data));
        HNoPurge(data);
        return data;
    } catch (...) {
        CReportError::ReportError(kLogSource, kFindGraphicLine);
        return nullptr;
    }
}

// Ends the use begun by FindGraphic. The block stays in the cache and is only marked purgeable, so
// the next find is quick unless memory ran short meanwhile. The mark is not a count: one release
// ends the hold of all earlier finds. A null handle needs no release and counts as success.
bool SBMGraphicCollection::ReleaseGraphic(Handle data, const Site* site) const {
    if (data == nullptr) return true;
    if (site == nullptr || IsTextSite(*site) || NameOf(*site).empty() ||
        !IsRefType(site->miscGraphicRefType))
        return false;
    HPurge(data);
    return true;
}

// Counts whole rows, padding included: 50 rows of 400 bytes make 20000. The thumbnail total is
// added to and reduced by this same measure, which keeps the two in step.
SInt32 SBMGraphicCollection::CalcImageSize(CGImageRef image) {
    return SInt32(CGImageGetBytesPerRow(image) * CGImageGetHeight(image));
}

// Decodes a JPEG or PNG file into an image of at most about budget bytes. The steps form one
// else-if chain, so the first that fails records its label and skips the rest, and all outcomes
// meet at the release below. A null file or another category gives an empty result without a log
// entry.
CGImageAutoRef SBMGraphicCollection::ConvertToCGImage(const HORef<MFileSpec>& file, UInt16 category,
                                                      size_t budget) {
    const bool png = category == kPNGCategory;
    if (file == nullptr || (!png && category != kJPEGCategory)) return {};
    // Declared outside the try block so that the release after it sees whatever was created before
    // an exception.
    CFURLRef url = nullptr;
    CGDataProviderRef provider = nullptr;
    CGImageRef image = nullptr;
    try {
        int failed = 0;
        size_t width = 0, height = 0;
        if ((url = file->MakeCFURL()) == nullptr) {
            failed = kNoURLLine;
        } else if ((provider = CGDataProviderCreateWithURL(url)) == nullptr) {
            failed = kNoProviderLine;
        } else if (!(png ? CGImageGetPNGDataProviderSize
                         : CGImageGetJPEGDataProviderSize)(provider, &width, &height)) {
            failed = kNoHeaderLine;
        } else if (std::uint64_t(width) * height > kMostPixels) {
            // The product is taken in 64 bits so that large sides cannot wrap around. A picture of
            // 16384 by 16384 has exactly 2^28 pixels and passes; 20000 by 20000 is refused.
            failed = kTooManyPixelsLine;
        } else if (const std::uint64_t size = kBytesPerPixel * width * height; size <= budget) {
            image = (png ? CGImageCreateWithPNGDataProvider : CGImageCreateWithJPEGDataProvider)(
                provider, nullptr, false, kCGRenderingIntentDefault);
        } else {
            // Decoded straight at the scaled size: a picture larger than its budget is never
            // held whole.
            const double scale = std::sqrt(double(budget) / double(size));
            // The root is taken because the scale applies to both sides. A 4000 by 3000 picture
            // needs 48000000 bytes; with a budget of 12000000 the scale is 0.5 and the result 2000
            // by 1500, which is just 12000000 bytes. Fractions are cut off, so rounding does not
            // push the size over the budget.
            const auto scaledWidth = size_t(double(width) * scale);
            const auto scaledHeight = size_t(double(height) * scale);
            image = (png ? CGImageCreateWithPNGDataProviderAtSize
                         : CGImageCreateWithJPEGDataProviderAtSize)(
                provider, scaledWidth, scaledHeight, nullptr, false, kCGRenderingIntentDefault);
        }
        // Set only when no earlier step failed, so that the log names the first cause.
        if (failed == 0 && image == nullptr) failed = kNoImageLine;
        if (failed != 0) CReportError::ReportError(kLogSource, failed);
    } catch (...) {
        CReportError::ReportError(kLogSource, kConvertLine);
    }
    // CGDataProviderRelease accepts null, CFRelease does not, hence the test for the URL alone.
    CGDataProviderRelease(provider);
    if (url != nullptr) CFRelease(url);
    return CGImageAutoRef(image, false);
}

// Gives the full image of a JPEG or PNG site and leaves a holder of it in the site as well. Sites
// marked as thumbnails go to the thumbnail list instead. An image that could not be made is not
// cached, so the next call tries again.
CGImageAutoRef SBMGraphicCollection::FindCGGraphic(Site* site) const {
    if (site == nullptr || NameOf(*site).empty()) return {};
    if (site->isThumbnail != 0) return FindCGGraphicThumb(site);
    if (!IsRefType(site->miscGraphicRefType)) return {};
    try {
        // The file text goes in unchanged. ReleaseCGGraphic, EraseCGGraphicEntry and
        // ForgetSiteGraphic build the same key and would miss the entry if this one were made
        // differently.
        const GraphicResourceKey key(site->miscGraphicRefType,
                                     std::string(FileTextOf(*site)).c_str(),
                                     std::string(NameOf(*site)).c_str());
        auto found = mImageCache.find(key);
        if (found == mImageCache.end()) {
            const LoadedGraphic loaded = LoadGraphic(key, *site);
            if (loaded.node == nullptr) return {};
            // The category is the one LoadGraphic has just written into the site, not the one the
            // site came with.
            CGImageAutoRef image =
                ConvertToCGImage(loaded.file, site->miscGraphicCategory, kFullImageBudget);
            if (image.Get() == nullptr) return {};
            found = mImageCache.emplace(key, image).first;
        }
        // The cache's own holder stays unmarked: the holders it hands out tell it when they
        // are the last ones.
        CGImageAutoRef shared = found->second;
        shared.SetIsCached(true);
        // EraseCGGraphicEntry compares this holder with the cached image before it clears it.
        site->cgImage = shared;
        return shared;
    } catch (...) {
        CReportError::ReportError(kLogSource, kFindImageLine);
        return {};
    }
}

// True means that the image is the one cached under the site's key, not that it has left the
// cache: while others hold it, the entry stays and the fact is logged. A retain count of 1 is the
// cache's own.
bool SBMGraphicCollection::ReleaseCGGraphic(CGImageRef image, const Site* site) const {
    if (site == nullptr || NameOf(*site).empty()) return false;
    const GraphicResourceKey key(site->miscGraphicRefType, std::string(FileTextOf(*site)).c_str(),
                                 std::string(NameOf(*site)).c_str());
    const auto found = mImageCache.find(key);
    if (found == mImageCache.end() || found->second.Get() != image) return false;
    if (CFGetRetainCount(image) > 1) {
        CReportError::ReportError(kLogSource, kStillHeldLine);
        return true;
    }
    // The cast is needed because the erasing method resets the image holder in the site.
    EraseCGGraphicEntry(const_cast<Site*>(site));
    return true;
}

// For callers without a site: the image is looked for by its address through the whole cache.
bool SBMGraphicCollection::ReleaseCGGraphic(CGImageRef image) const {
    bool held = false;
    for (const auto& [key, cached] : mImageCache)
        if (cached.Get() == image) held = true;
    // The erase waits until the loop is over, since removing the entry inside it would invalidate
    // the iterator.
    if (!held) return false;
    if (CFGetRetainCount(image) > 1)
        CReportError::ReportError(kLogSource, kStillHeldLine);
    else
        EraseCGGraphicEntry(image);
    return true;
}

// Takes the site's entry out of the cache and clears the site's holder. Once found, the entry goes
// whatever the result; true means that nothing else held the image.
bool SBMGraphicCollection::EraseCGGraphicEntry(Site* site) const {
    if (site == nullptr || NameOf(*site).empty()) return false;
    const GraphicResourceKey key(site->miscGraphicRefType, std::string(FileTextOf(*site)).c_str(),
                                 std::string(NameOf(*site)).c_str());
    const auto found = mImageCache.find(key);
    if (found == mImageCache.end()) return false;
    // This copy keeps the image alive past the erase, so that it can still be compared and
    // counted.
    CGImageAutoRef image = found->second;
    mImageCache.erase(found);
    if (site->cgImage.Get() != image.Get()) {
        CReportError::ReportError(kLogSource, kOtherImageLine);
        return false;
    }
    // The mark goes first, so that the holder is no longer one that reports to the cache when it
    // lets go.
    site->cgImage.SetIsCached(false);
    site->cgImage.Reset(nullptr, false);
    // One reference is the local copy; more than one means a holder elsewhere.
    if (image.GetRefCount() > 1) {
        CReportError::ReportError(kLogSource, kStillHeldLine);
        return false;
    }
    return true;
}

// Drops what both caches hold for the site, without asking whether others still use the image.
// True when either cache had an entry.
bool SBMGraphicCollection::ForgetSiteGraphic(Site* site) const {
    if (site == nullptr || NameOf(*site).empty() || !IsRefType(site->miscGraphicRefType))
        return false;
    bool forgot = false;
    try {
        // The two caches need different keys: a vector site with the file text ":Arrows" has its
        // data under ":Arrows.gfx", whereas the image key below keeps ":Arrows".
        forgot = mDataCache.erase(MakeLookupKey(*site)) != 0;
    } catch (...) {
        // A site whose key cannot be made has no data block cached.
    }
    const GraphicResourceKey key(site->miscGraphicRefType, std::string(FileTextOf(*site)).c_str(),
                                 std::string(NameOf(*site)).c_str());
    const auto found = mImageCache.find(key);
    if (found == mImageCache.end()) return forgot;
    // The site may hold another image than the cached one; that one is left to it.
    if (site->cgImage.Get() == found->second.Get()) {
        site->cgImage.SetIsCached(false);
        site->cgImage.Reset(nullptr, false);
    }
    mImageCache.erase(found);
    return true;
}

// Removes the first entry with this image, held elsewhere or not, and tells whether the cache was
// its last holder.
bool SBMGraphicCollection::EraseCGGraphicEntry(CGImageRef image) const {
    if (image == nullptr) return true;
    for (auto entry = mImageCache.begin(); entry != mImageCache.end(); ++entry) {
        if (entry->second.Get() != image) continue;
        // Counted before the erase, which gives up the cache's reference and may free the image.
        const bool alone = CFGetRetainCount(image) == 1;
        mImageCache.erase(entry);
        if (!alone) CReportError::ReportError(kLogSource, kStillHeldLine);
        return alone;
    }
    return false;
}

// Images still in use are logged and dropped all the same; their holders keep them alive.
bool SBMGraphicCollection::ClearCGGraphicCache() const {
    for (const auto& [key, image] : mImageCache)
        if (image.GetRefCount() > 1) CReportError::ReportError(kLogSource, kStillHeldLine);
    mImageCache.clear();
    return true;
}

// Appends at the back, so the oldest thumbnail is at the front, where CompactThumbnails starts.
// The budget is not checked here: callers compact before they add, and the total may exceed it by
// the newest images until the next compaction. An image that could not be made is not listed.
CGImageAutoRef SBMGraphicCollection::AddThumbnail(const GraphicResourceKey& key,
                                                  const CGImageAutoRef& image) const {
    if (image.Get() == nullptr) return {};
    mThumbnails.push_back({key.name, key.text, image});
    mThumbnailBytes += CalcImageSize(image.Get());
    return image;
}

// Searches the list by file text and graphic name, and on a miss makes a small image for a JPEG or
// PNG file only. Thumbnails of other graphics get into the list through CacheCGGraphicThumb and
// are then found here.
CGImageAutoRef SBMGraphicCollection::FindCGGraphicThumb(Site* site) const {
    if (site == nullptr || NameOf(*site).empty() || !IsRefType(site->miscGraphicRefType)) return {};
    try {
        const GraphicResourceKey key = MakeLookupKey(*site);
        for (const CGGraphicThumbnail& thumbnail : mThumbnails)
            if (std::strcmp(thumbnail.file, key.text) == 0 &&
                std::strcmp(thumbnail.name, key.name) == 0)
                return thumbnail.image;
        CompactThumbnails();
        const LoadedGraphic loaded = LoadGraphic(key, *site);
        const UInt16 category = site->miscGraphicCategory;
        if (loaded.node == nullptr || (category != kJPEGCategory && category != kPNGCategory))
            return {};
        return AddThumbnail(key, ConvertToCGImage(loaded.file, category, kThumbnailImageBudget));
    } catch (...) {
        CReportError::ReportError(kLogSource, kThumbnailLine);
        return {};
    }
}

// Makes a thumbnail for any category and appends it without searching the list; the search is left
// to FindCGGraphicThumb. Pictures are decoded from their file, other graphics are drawn from the
// site with the given mapping.
CGImageAutoRef SBMGraphicCollection::CacheCGGraphicThumb(SSite& site, Mapping mapping) const {
    Site& record = site.GetSite();
    if (NameOf(record).empty() || !IsRefType(record.miscGraphicRefType)) return {};
    try {
        const GraphicResourceKey key = MakeLookupKey(record);
        CompactThumbnails();
        const LoadedGraphic loaded = LoadGraphic(key, record);
        if (loaded.node == nullptr) return {};
        const UInt16 category = record.miscGraphicCategory;
        if (category == kJPEGCategory || category == kPNGCategory)
            return AddThumbnail(key,
                                ConvertToCGImage(loaded.file, category, kThumbnailImageBudget));
        // Drawing goes through a function pointer; while none is set, only pictures get
        // thumbnails.
        if (SiteThumbnailDrawing::sDraw == nullptr) return {};
        return AddThumbnail(
            key,
            CGImageAutoRef(SiteThumbnailDrawing::sDraw(site, mapping, kThumbnailDepth), false));
    } catch (...) {
        CReportError::ReportError(kLogSource, kCacheThumbnailLine);
        return {};
    }
}

// Drops the oldest thumbnails until the total fits. With a budget of 100 and sizes of 60, 30 and
// 40, the 60 goes and the remaining 70 stay. A total equal to the budget is kept.
bool SBMGraphicCollection::CompactThumbnails() const {
    while (!mThumbnails.empty() && mThumbnailBytes > mThumbnailBudget) {
        // The size must be taken off before pop_front, which lets go of the image it is read from.
        mThumbnailBytes -= CalcImageSize(mThumbnails.front().image.Get());
        mThumbnails.pop_front();
    }
    return true;
}

bool SBMGraphicCollection::CompactCGThumbnailCache() {
    return CompactThumbnails();
}

bool SBMGraphicCollection::ClearCGThumbnailCache() const {
    mThumbnails.clear();
    // The total has to follow the list, or later compactions would drop thumbnails too early.
    mThumbnailBytes = 0;
    return true;
}
