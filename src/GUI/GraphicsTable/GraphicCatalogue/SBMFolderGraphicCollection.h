#pragma once
// The graphics collections that rest on the file system: a folder of graphics shown through
// its category view, with its collection table (item 8 of 'STR#' 1004 in the folder), and its
// special cases, the program's own graphics folder beside the application and the root of a
// mounted volume. A folder collection takes copies of graphics from passing sources (a disc,
// the desktop): into its own folder tree for a numbered collection of the source, else into the
// favourite graphics in the preferences folder; touch-up hands such a copy to an outside editor.

#include "GUI/GraphicsTable/GraphicCatalogue/SBMGraphicCollection.h"

class SBMCollectionGraphic;

class SBMFolderGraphicCollection : public SBMGraphicCollection {
public:
    static constexpr SInt16 kStringsID = 1004;
    static constexpr SInt16 kTableNameIndex = 8;
    // Items of 'STR#' 1004: the favourite folders' and containers' names ("^0" the number).
    static constexpr SInt16 kFavoriteFolderIndex = 5;
    static constexpr SInt16 kFavoriteContainerIndex = 6;
    // The graphics a favourite folder or container holds: 'shor' 1004, else this.
    static constexpr SInt16 kCapacityID = 1004;
    static constexpr SInt16 kDefaultCapacity = 100;
    // The file types that can be touched up, 'FTP#' 1004.
    static constexpr SInt16 kTouchUpTypesID = 1004;

    // Reads the folder's collection table; a table that cannot be read leaves the collection
    // without ids.
    SBMFolderGraphicCollection(unsigned char permanent, const HORef<MFileSpec>& folder,
                               unsigned char relativePaths);

    const HORef<MFileSpec>& GetFolder() const { return mFolder; }
    bool UsesRelativePaths() const { return mRelativePaths; }

    // The collection-id key, else with relative paths the colon path from the folder (whose
    // success is the answer), else the file-specification key.
    bool MakeFileRefKey(GraphicFileKey& key, const HORef<MFileSpec>& file) const override;
    // With relative paths a path key is a colon path inside the folder (a full path names its
    // volume), its file remembered under the key; one naming a folder or nothing gives none.
    // Other keys as every collection resolves them.
    HORef<MFileSpec> FindFileRef(const GraphicFileKey& key) const override;

    // The site refers to a copy among the favourites (none made of a file that lies there
    // already) by its file-specification key; unchanged when no graphic results.
    void ImportGraphic(SSite& site, const FSSpec& file, const char* name) override;
    // To a folder collection, a graphic of one of this collection's numbered folders goes by
    // its collection id; any other as every collection hands it on.
    void ExportGraphic(SSite& site, SGraphicCollection* target,
                       const AEDesc& reference) const override;
    // Whether the site's graphic file is of a type 'FTP#' 1004 lists.
    bool CanTouchUpGraphic(const SSite& site) const override;
    // The site's graphic copied into the favourites, the site pointed at the copy and the copy
    // sent to the editor at the address in an open-documents event (no reply awaited).
    void TouchUpGraphic(SSite& site, const AEDesc& editor) override;
    bool SiteUsesFile(const SSite& site, const FSSpec& file) const override;

    // The graphic's node in the favourite store, copied there unless an equal one is there;
    // null when a container lacks the entry or the store cannot be written.
    virtual HORef<SBMCollectionGraphic> AddFavoriteGraphic(const FSSpec& file, const char* name);
    // Copies the graphic of a numbered collection of another source (its key "id:path") into
    // the folder of that id here, made as the folder name and recorded in the table when the id
    // is new, and makes the site refer to the copy.
    virtual void ImportCollectionIDGraphic(SSite& site, const GraphicFileKey& key,
                                           const unsigned char* folderName, const FSSpec& file,
                                           const char* name);

    // The folder of the favourite graphics in the preferences folder, made when missing.
    static MFileSpec FavoritesFolder();

protected:
    // Drops what the category views among the sub nodes listed, so they list the folder anew.
    void UnloadCategoryViews();

private:
    // The graphic added with relative paths off, then the site resolved against it.
    void ResolveAgainst(SSite& site, const HORef<SBMCollectionGraphic>& graphic);

    HORef<MFileSpec> mFolder;
    bool mRelativePaths;
};
