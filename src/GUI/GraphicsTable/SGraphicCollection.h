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

class SGraphicCollectionView;
class SSite;

class SGraphicCollection : public SCollectionNode {
public:
    explicit SGraphicCollection(bool permanent) : mPermanent(permanent) {}

    bool IsPermanent() const { return mPermanent; }

    // The root of the categories the browser shows, or null.
    virtual SGraphicCollectionView* GetCategoryView() const = 0;
    // Points the site at the graphic the reference record names.
    virtual void ResolveReference(SSite& site, const AEDesc& reference) const = 0;
    // Writes a length-byte description of the referenced graphic and returns the buffer.
    virtual unsigned char* GetStatusDescriptor(unsigned char* text,
                                               const AEDesc& reference) const = 0;
    // The site's graphic data as a block kept in memory until it is given back, or null.
    virtual Handle FindGraphic(Site* site) const = 0;
    // True when this collection gave the block and takes it back.
    virtual bool ReleaseGraphic(Handle data, const Site* site) const = 0;
    // Makes the picture file the site's graphic, kept by this collection under the name.
    // Failures are thrown; a collection that cannot import throws unimpErr.
    virtual void ImportGraphic(SSite& site, const FSSpec& file, const char* name);
    // Hands the referenced graphic to the target's ImportGraphic; failures are thrown.
    virtual void ExportGraphic(SSite& site, SGraphicCollection* target,
                               const AEDesc& reference) const = 0;
    // Whether the referenced graphic may be deleted, and its deletion.
    virtual bool IsReferenceDeletable(const AEDesc& reference) const = 0;
    virtual void DeleteReference(const AEDesc& reference) = 0;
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
