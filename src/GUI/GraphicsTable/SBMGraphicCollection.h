#pragma once
// The program's graphics collection: what every registered collection derives from. It keeps
// its category view as a sub node, the collection table that gives numeric ids to collection
// folders, and the files it has resolved for reference keys. Finding a site's graphic data or
// images goes through the caches of the collections that hold graphics; without them it finds
// nothing.

#include "GUI/GraphicsTable/SGraphicCollection.h"
#include "GUI/GraphicsTable/SGraphicCollectionView.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

#include <map>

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

    // The view, when given, becomes a sub node of the collection (which then owns it).
    SBMGraphicCollection(bool permanent, SGraphicCollectionView* view);

    SGraphicCollectionView* GetCategoryView() const { return mView; }
    // The view's name; empty without a view.
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;

    Handle FindGraphic(Site* site) const override;
    bool ReleaseGraphic(Handle data, const Site* site) const override;
    CGImageAutoRef FindCGGraphic(Site* site) const override;
    bool ReleaseCGGraphic(CGImageRef image, const Site* site) const override;
    bool ReleaseCGGraphic(CGImageRef image) const override;
    CGImageAutoRef FindCGGraphicThumb(Site* site) const override;
    bool CompactCGThumbnailCache() override;

    // Adds the lines of the table file ("id=folder", the folder relative to the table's own
    // folder) to the collection table, a later id replacing an earlier; a missing file adds
    // nothing, and everything from a malformed line on is ignored. A line naming a folder
    // outside the table's folder (a full path, one that steps up, or one through a folder that
    // is not there) is logged and passed over.
    virtual void ParseCollectionTable(const FSSpec& table);
    const CollectionTable& GetCollectionTable() const { return mTable; }

    // The existing file the key names, the files resolved before looked at first; empty for an
    // empty key, an unknown collection id, a malformed text or a file that is not there.
    virtual HORef<MFileSpec> FindFileRef(const GraphicFileKey& key) const;

protected:
    ResolvedFiles& GetResolvedFiles() const { return mResolved; }

private:
    SGraphicCollectionView* mView; // a sub node, owned by the node tree
    CollectionTable mTable;
    mutable ResolvedFiles mResolved;
};
