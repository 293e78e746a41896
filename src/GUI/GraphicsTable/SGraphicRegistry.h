#pragma once
// The single list of graphics collections. Everything that needs a site's graphic asks the
// registry, and the registry asks its collections in the order they joined, the default
// collection first. Listeners hear when collections come and go. While it exists the registry
// is the graphic lookup of the drawing structures and the release of cached Quartz images.

#include "GUI/GraphicsTable/SGraphicCollection.h"

#include "Platform/Framework/LBroadcaster.h"

constexpr MessageT msg_GraphicCollectionRegistered = 21001;
constexpr MessageT msg_GraphicCollectionUnregistered = 21002;
constexpr MessageT msg_GraphicCollectionModified = 21003;
// A graphic file changed on disk; the parameter is its FSSpec*.
constexpr MessageT msg_GraphicFileModified = 21004;

class SGraphicRegistry : public SCollectionNode, public LBroadcaster {
public:
    // The registry made last, null before one is made and after it goes.
    static SGraphicRegistry* TheGraphicRegistry() { return sGraphicRegistry; }
    static SGraphicCollection* TheGraphicCollection();

    // Takes the default collection as its first sub node; the registry owns its collections.
    explicit SGraphicRegistry(SGraphicCollection* defaultCollection);
    ~SGraphicRegistry() override;

    SGraphicCollection* GetDefaultCollection() const { return mDefaultCollection; }

    // A collection added is announced after it joined, one removed before it leaves; other
    // nodes come and go silently.
    void AddSubNode(SCollectionNode* node) override;
    void RemoveSubNode(SCollectionNode* node) override;
    unsigned char* GetDescriptor(unsigned char* descriptor) const override;

    virtual void ReportCollectionChanged(SGraphicCollection* collection);

    // The first answer of the collections in turn: null or empty when none has it.
    virtual Handle FindGraphic(Site* site) const;
    virtual CGImageAutoRef FindCGGraphic(Site* site) const;
    virtual CGImageAutoRef FindCGGraphicThumb(Site* site) const;
    // The first thumbnail a collection draws and caches for the site under the mapping.
    virtual CGImageAutoRef CacheCGGraphicThumb(SSite& site, Mapping mapping) const;
    // True when a collection took it back, or when there is nothing to give back.
    virtual bool ReleaseGraphic(Handle data, const Site* site) const;
    virtual bool ReleaseCGGraphic(CGImageRef image, const Site* site) const;
    virtual bool ReleaseCGGraphic(CGImageRef image) const;
    // The first collection that knows the site's graphic (the data it gave is given back at
    // once), or null.
    virtual SGraphicCollection* FindGraphicCollection(Site* site) const;
    // Compacts the collections' thumbnail caches until one succeeds; false when none does.
    bool CompactCGGraphicCache();

private:
    static SGraphicRegistry* sGraphicRegistry;

    SGraphicCollection* mDefaultCollection;
};
