#pragma once
// A collection of clip-art graphics: the program's own graphics folder, a disc, the desktop.
// The graphic registry asks its collections in turn for a site's graphic and offers what it
// was given back to them. A permanent collection holds the program's own graphics; one that is
// not may disappear.

#include "GUI/GraphicsTable/SCollectionNode.h"
#include "GUI/Sites/Site.h"

#include "Platform/Files/FileRecords.h"
#include "Platform/Quartz/CGImage.h"

class SSite;

class SGraphicCollection : public SCollectionNode {
public:
    explicit SGraphicCollection(bool permanent) : mPermanent(permanent) {}

    bool IsPermanent() const { return mPermanent; }

    // The site's graphic data as a block kept in memory until it is given back, or null.
    virtual Handle FindGraphic(Site* site) const = 0;
    // True when this collection gave the block and takes it back.
    virtual bool ReleaseGraphic(Handle data, const Site* site) const = 0;
    // Makes the picture file the site's graphic, kept by this collection under the name.
    // Failures are thrown; a collection that cannot import throws unimpErr.
    virtual void ImportGraphic(SSite& site, const FSSpec& file, const char* name);
    // The site's full Quartz image, empty when the collection has none.
    virtual CGImageAutoRef FindCGGraphic(Site* site) const = 0;
    // True when this collection takes the image back.
    virtual bool ReleaseCGGraphic(CGImageRef image, const Site* site) const = 0;
    virtual bool ReleaseCGGraphic(CGImageRef image) const = 0;
    // The site's cached thumbnail, built where the collection can; empty when not found.
    virtual CGImageAutoRef FindCGGraphicThumb(Site* site) const = 0;
    // Shrinks the thumbnail cache to its limit; true on success.
    virtual bool CompactCGThumbnailCache() = 0;

private:
    bool mPermanent;
};
