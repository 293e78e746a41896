#pragma once
// The program's graphics collection: what every registered collection derives from. It keeps
// its category view as a sub node, the collection table that gives numeric ids to collection
// folders, and the files it has resolved for reference keys. A site's graphic is loaded once
// while it is in use: its data blocks are shared by key and purgeable between uses, its Quartz
// images (JPEG and PNG pictures, scaled down to a byte budget) shared by key while a site holds
// them, and its thumbnails kept in a list bounded by a byte budget and emptied oldest first. A
// graphic named by its node's reference record is put into a site by the record's name and a
// reference key of its file.

#include "GUI/GlobalMemory/SHGlobal.h"
#include "GUI/GraphicsTable/SGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicCollectionView.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

#include <list>
#include <map>
#include <memory>

class SBMGraphicCollection : public SGraphicCollection {
public:
    using CollectionTable = std::map<SInt32, HORef<MFileSpec>>;

    // How a site names its graphic's file: a reference type (1 a colon path, 2 the volume,
    // folder number and name, 3 a collection id and the colon path inside its folder) and the
    // reference text. Copies share the text.
    struct GraphicFileKey {
        explicit GraphicFileKey(SInt32 type = 0, const char* text = nullptr);
        SInt32 type;
        HARef<char> text; // NUL-terminated, or null for none
        // By type, then by text byte for byte (no text before any text).
        bool operator<(const GraphicFileKey& other) const;
    };
    using ResolvedFiles = std::map<GraphicFileKey, HORef<MFileSpec>>;

    // One graphic of a file: the file's key and the graphic's name (shared on copy).
    struct GraphicResourceKey : GraphicFileKey {
        explicit GraphicResourceKey(SInt32 type = 0, const char* text = nullptr,
                                    const char* graphicName = nullptr);
        HARef<char> name; // NUL-terminated, or null for none
        // By type, then file text, then name, each text byte for byte (no text before any).
        bool operator<(const GraphicResourceKey& other) const;
    };

    // One thumbnail of the list: the graphic's name and file text (shared on copy) and its
    // image.
    struct CGGraphicThumbnail {
        HARef<char> name;
        HARef<char> file;
        CGImageAutoRef image;
    };

    static constexpr SInt32 kThumbnailCacheBudget = 100000000;
    // 1280 by 960 pixels of 4 bytes.
    static constexpr size_t kFullImageBudget = 0x4B0000;
    static constexpr size_t kThumbnailImageBudget = 0x10000;
    static constexpr UInt16 kJPEGCategory = 242;
    static constexpr UInt16 kPNGCategory = 246;
    static constexpr SInt16 kThumbnailDepth = 32;

    // The view, when given, becomes a sub node of the collection (which then owns it).
    SBMGraphicCollection(bool permanent, SGraphicCollectionView* view);
    // Empties the thumbnail list and the image cache.
    ~SBMGraphicCollection() override;

    SGraphicCollectionView* GetCategoryView() const override { return mView; }
    // No keyword or text-item views here.
    SGraphicCollectionView* GetKeywordView() const override { return nullptr; }
    SGraphicCollectionView* MakeTextItemsView(const SPanel&) const override { return nullptr; }
    // The view's name; empty without a view.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;

    // The site takes the graphic's name and its file's key; a graphic of category 255 only
    // marks the site for redrawing, others set its category and make it a bitmap graphic (a
    // mask bit of 0x6000), a symbol (a basic shape) or a graphic site. A record without a file
    // is thrown as fnfErr, the site unchanged.
    void ResolveReference(SSite& site, const AEDesc& reference) const override;
    // The item of 'STR#' 1004 that describes the graphic's file by its type or extension; the
    // unknown format's when the file cannot be read.
    unsigned char* GetStatusDescriptor(unsigned char* text, const AEDesc& reference) const override;
    // The site's graphic data from the data-handle cache, loaded on a miss, made unpurgeable
    // until it is given back; null for a text site, an empty name, a JPEG or PNG picture
    // (served only as images), a reference type other than 1 to 3, or a graphic not found.
    Handle FindGraphic(Site* site) const override;
    // Makes the block purgeable again. True for a null block; false for a text site, an empty
    // name or a reference type other than 1 to 3.
    bool ReleaseGraphic(Handle data, const Site* site) const override;
    // Whether the file is of a kind the format table describes (a graphics container too).
    bool CanImportGraphicType(OSType fileType, const HORef<MFileSpec>& file) const override;
    // The data of the file's graphic of that name (a container's first without a name), the
    // site made a bitmap graphic of it with the graphic's name and category and a path
    // reference; its file text is left as it was. Null with the site unchanged when the file
    // gives no graphic.
    Handle LoadImportGraphic(SSite& site, const FSSpec& file, const char* name) const override;
    // The target's ImportGraphic with the graphic's file and name; no target is thrown as
    // paramErr and a record without a file as fnfErr.
    void ExportGraphic(SSite& site, SGraphicCollection* target,
                       const AEDesc& reference) const override;
    // Graphics are not edited outside, nor tied to files, nor deleted here.
    bool CanTouchUpGraphic(const SSite&) const override { return false; }
    void TouchUpGraphic(SSite&, const AEDesc&) override {}
    bool SiteUsesFile(const SSite&, const FSSpec&) const override { return false; }
    bool IsReferenceDeletable(const AEDesc&) const override { return false; }
    void DeleteReference(const AEDesc&) override {}
    // The site's full image from the image cache (the thumbnail for a site that is one),
    // loaded and scaled to kFullImageBudget on a miss; stored as the site's image and marked
    // cached, so that the cache lets it go with the last site that holds it.
    CGImageAutoRef FindCGGraphic(Site* site) const override;
    // Take back an image only the cache still holds: its entry is erased. An image something
    // else still holds is logged and stays. True when this collection's cache held the image
    // (other collections are asked then); false for an empty name.
    bool ReleaseCGGraphic(CGImageRef image, const Site* site) const override;
    bool ReleaseCGGraphic(CGImageRef image) const override;
    // Makes the site's thumbnail, appends it to the list and answers it: a JPEG or PNG picture
    // scaled to kThumbnailImageBudget, any other graphic the site drawn under the mapping. The
    // list is compacted first. Empty for an empty name, a reference type other than 1 to 3, or
    // a graphic not found.
    CGImageAutoRef CacheCGGraphicThumb(SSite& site, Mapping mapping) const override;
    // The first thumbnail of the list with the site's file text and name; on a miss a JPEG or
    // PNG picture's is made and appended, others are left to CacheCGGraphicThumb (empty).
    CGImageAutoRef FindCGGraphicThumb(Site* site) const override;
    // Removes the oldest thumbnails while their bytes exceed the budget. True.
    bool CompactCGThumbnailCache() override;

    // An image's bytes per row times its height; 0 for none.
    static SInt32 CalcImageSize(CGImageRef image);
    // A JPEG (category 242) or PNG (246) picture file as an image of at most budget bytes: a
    // larger one is decoded straight at its size times the square root of budget over its
    // size, truncated. Empty for another category; a picture of more than 2^28 pixels and
    // every failure are logged and give an empty result.
    static CGImageAutoRef ConvertToCGImage(const HORef<MFileSpec>& file, UInt16 category,
                                           size_t budget);
    // Erases the image cache's entry of the site's key (as stored), and the site's image. False,
    // and logged, when the site held another image or something else still holds it; false
    // without an entry.
    bool EraseCGGraphicEntry(Site* site) const;
    // Erases the first entry holding the image. True for null; false, and logged, when
    // something else still holds it; false without an entry.
    bool EraseCGGraphicEntry(CGImageRef image) const;
    // Drops what the caches hold of the site's graphic, its data block and its image (the
    // site's own copy of that image too), so that the next drawing loads its file anew. False
    // when neither cache held it.
    bool ForgetSiteGraphic(Site* site) const;
    // Empties the image cache, logging each image something else still holds. True.
    bool ClearCGGraphicCache() const;
    // Empties the thumbnail list. True.
    bool ClearCGThumbnailCache() const;
    SInt32 GetThumbnailBytes() const { return mThumbnailBytes; }
    // Lowers (or raises) the thumbnail budget of this collection, for tests.
    void SetThumbnailBudget(SInt32 bytes) { mThumbnailBudget = bytes; }

    // Adds the lines of the table file ("id=folder", the folder relative to the table's own
    // folder) to the collection table, a later id replacing an earlier; a missing file adds
    // nothing, and everything from a malformed line on is ignored. A line naming a folder
    // outside the table's folder (a full path, one that steps up, or one through a folder that
    // is not there) is logged and passed over.
    virtual void ParseCollectionTable(const FSSpec& table);
    // Writes the table's entries in id order as "id=:path" lines, each folder's colon path from
    // the table's folder (a folder on another volume or outside it left out), through a file in
    // the temporary-items folder of the table's volume that is then exchanged with the table
    // (the old table staying behind there) or moved into its place. An empty table deletes the
    // file. A failure to delete, exchange or move is thrown.
    virtual void FormatCollectionTable(const FSSpec& table) const;
    const CollectionTable& GetCollectionTable() const { return mTable; }

    // Reference keys of a file. A path key (type 1): the file's full path without a base,
    // else its colon path from the base folder down (":Animals:Cat.gfx"), false when the file
    // lies on another volume or outside the base. A file-specification key (type 2): volume,
    // folder number and name ("-100:345:File.gfx"), always made. A collection-id key (type 3):
    // the first collection folder of the table (by id) that holds the file, its id before the
    // colon path ("12:Animals:Cat.gfx"), false when none holds it. A file key: the
    // collection-id key, else the file-specification key.
    virtual bool MakeFilePathRefKey(GraphicFileKey& key, const HORef<MFileSpec>& file,
                                    const HORef<MFileSpec>& base) const;
    virtual bool MakeFileSpecRefKey(GraphicFileKey& key, const HORef<MFileSpec>& file) const;
    virtual bool MakeCollectionIDRefKey(GraphicFileKey& key, const HORef<MFileSpec>& file) const;
    virtual bool MakeFileRefKey(GraphicFileKey& key, const HORef<MFileSpec>& file) const;
    // The key of the site's graphic: its reference type, file text and graphic name.
    virtual void MakeSiteKey(GraphicResourceKey& key, const SSite& site) const;

    // The existing file the key names, the files resolved before looked at first; empty for an
    // empty key, an unknown collection id, a malformed text or a file that is not there.
    virtual HORef<MFileSpec> FindFileRef(const GraphicFileKey& key) const;
    // The existing file a reference text of that type names, without the files resolved
    // before; empty, and the failure logged, when it names none.
    virtual HORef<MFileSpec> FindFilenameRef(HARef<char> text, GraphicReferenceType type) const;

    // Whether the site's name-and-file area holds "Basic Shapes.gfx" (an area whose last byte
    // that is not 0 stands before offset 16 never does).
    bool IsABasicShape(SSite& site, const AEDesc& reference) const;

protected:
    ResolvedFiles& GetResolvedFiles() const { return mResolved; }
    void SetCollectionFolder(SInt32 id, const HORef<MFileSpec>& folder) {
        mTable.insert_or_assign(id, folder);
    }

private:
    using DataCache = std::map<GraphicResourceKey, std::shared_ptr<SHGlobal>>;
    using ImageCache = std::map<GraphicResourceKey, CGImageAutoRef>;
    using ThumbnailList = std::list<CGGraphicThumbnail>;
    struct LoadedGraphic;

    // The existing file the text of that type names, or null; malformed texts give null and
    // failures of the file system are thrown.
    HORef<MFileSpec> Resolve(SInt32 type, const char* text) const;
    // The key the data and thumbnail caches know the site's graphic by.
    GraphicResourceKey MakeLookupKey(const Site& site) const;
    // The key's file and graphic node, the node's category written into the site; no node
    // when the file or the graphic is not there.
    LoadedGraphic LoadGraphic(const GraphicResourceKey& key, Site& site) const;
    CGImageAutoRef AddThumbnail(const GraphicResourceKey& key, const CGImageAutoRef& image) const;
    bool CompactThumbnails() const;

    SGraphicCollectionView* mView; // a sub node, owned by the node tree
    CollectionTable mTable;
    mutable ResolvedFiles mResolved;
    mutable DataCache mDataCache;
    mutable ImageCache mImageCache;
    mutable ThumbnailList mThumbnails; // oldest first
    mutable SInt32 mThumbnailBytes = 0;
    SInt32 mThumbnailBudget = kThumbnailCacheBudget;
};
