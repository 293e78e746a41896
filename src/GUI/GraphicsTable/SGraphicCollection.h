#pragma once
// A collection of clip-art graphics: the program's own graphics folder, a disc, the desktop.
// The graphic registry asks its collections in turn for a site's graphic and offers what it
// was given back to them. A permanent collection holds the program's own graphics; one that is
// not may disappear. The graphics browser hands a collection its graphics as reference records
// that its graphic nodes made.

#include "GUI/GraphicsTable/SCollectionNode.h"
#include "GUI/Sites/Site.h"

#include "Platform/AppleEvents/AEDataModel.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/Quartz/CGImage.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MFileSpec.h"

class SGraphicCollectionView;
class SPanel;
class SSite;

class SGraphicCollection : public SCollectionNode {
public:
    explicit SGraphicCollection(bool permanent) : mPermanent(permanent) {}

    bool IsPermanent() const { return mPermanent; }

    // The operations every collection answers, in their slot order.

    // The root of the categories the browser shows, or null.
    virtual SGraphicCollectionView* GetCategoryView() const = 0;
    // A view of the collection's graphics by keyword, or null.
    virtual SGraphicCollectionView* GetKeywordView() const = 0;
    // A view of the panel's text items, or null; the caller owns it.
    virtual SGraphicCollectionView* MakeTextItemsView(const SPanel& panel) const = 0;
    // Points the site at the graphic the reference record names.
    virtual void ResolveReference(SSite& site, const AEDesc& reference) const = 0;
    // Writes a length-byte description of the referenced graphic and returns the buffer.
    virtual unsigned char* GetStatusDescriptor(unsigned char* text,
                                               const AEDesc& reference) const = 0;
    // The site's graphic data as a block kept in memory until it is given back, or null.
    virtual Handle FindGraphic(Site* site) const = 0;
    // True when this collection gave the block and takes it back.
    virtual bool ReleaseGraphic(Handle data, const Site* site) const = 0;
    // Whether the file (of that Finder type) is a picture this collection can import.
    virtual bool CanImportGraphicType(OSType fileType, const HORef<MFileSpec>& file) const = 0;
    // Loads the picture file into the site for a preview and returns its data, or null with
    // the site unchanged.
    virtual Handle LoadImportGraphic(SSite& site, const FSSpec& file, const char* name) const = 0;
    // Makes the picture file the site's graphic, kept by this collection under the name.
    // Failures are thrown; a collection that cannot import throws unimpErr.
    virtual void ImportGraphic(SSite& site, const FSSpec& file, const char* name);
    // Hands the referenced graphic to the target's ImportGraphic; failures are thrown.
    virtual void ExportGraphic(SSite& site, SGraphicCollection* target,
                               const AEDesc& reference) const = 0;
    // Whether the site's graphic can be edited in an outside image editor, and that edit.
    virtual bool CanTouchUpGraphic(const SSite& site) const = 0;
    virtual void TouchUpGraphic(SSite& site, const AEDesc& reference) = 0;
    // Whether the site's graphic lives in the file.
    virtual bool SiteUsesFile(const SSite& site, const FSSpec& file) const = 0;
    // Whether the referenced graphic may be deleted, and its deletion.
    virtual bool IsReferenceDeletable(const AEDesc& reference) const = 0;
    virtual void DeleteReference(const AEDesc& reference) = 0;
    // Draws the site's thumbnail under the mapping, caches and answers it; empty on failure.
    virtual CGImageAutoRef CacheCGGraphicThumb(SSite& site, Mapping mapping) const = 0;
    // The site's cached thumbnail, built where the collection can; empty when not found.
    virtual CGImageAutoRef FindCGGraphicThumb(Site* site) const = 0;
    // Shrinks the thumbnail cache to its limit; true on success.
    virtual bool CompactCGThumbnailCache() = 0;
    // The site's full Quartz image, empty when the collection has none.
    virtual CGImageAutoRef FindCGGraphic(Site* site) const = 0;
    // True when this collection takes the image back.
    virtual bool ReleaseCGGraphic(CGImageRef image, const Site* site) const = 0;
    virtual bool ReleaseCGGraphic(CGImageRef image) const = 0;

private:
    bool mPermanent;
};
