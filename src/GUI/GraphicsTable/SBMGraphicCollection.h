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

private:
    SGraphicCollectionView* mView; // a sub node, owned by the node tree
    CollectionTable mTable;
};
