#pragma once
// The short-lived bridge between one site and the drawing library: for each operation that
// needs the library (bound, map, draw, update after an edit) a site builds a drawing structure
// of its kind, calls one operation on it and lets it go. The structures of each kind (symbols
// and shapes, texts, graphics and groups) install their makers here; a kind without one builds
// no structure.

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Sites/Site.h"

#include "Drawlib/d_dispatch.h"

#include "Toolbox/Includes/HORef.h"

class SVexStruct {
public:
    using Maker = SVexStruct* (*)(Site* site, const MergeFieldList* fields, UInt16 drawOptions,
                                  VexoutType outputType, const CGImageAutoRef& image,
                                  Handle graphicData);
    // The maker of the structures of a site kind (0x080, 0x100, 0x200, 0x400 or 0x800); null
    // removes it.
    static void InstallMaker(UInt16 siteKind, Maker maker);

    // The graphic registry's lookups; the registry lives above the document model and installs
    // them. Without them no graphic is found.
    struct GraphicLookup {
        Handle (*findGraphic)(Site* site);
        CGImageAutoRef (*findCGGraphic)(Site* site);
        bool (*releaseGraphic)(Handle data, const Site* site);
    };
    static void InstallGraphicLookup(const GraphicLookup* lookup);

    // A new structure of the site's kind, or null (with a line in the error log) when the kind
    // has none. A group's structure is a graphic structure with the draw options 0x2000.
    static SVexStruct* BuildVexStructure(Site* site, const MergeFieldList* fields,
                                         UInt16 drawOptions, VexoutType outputType,
                                         const CGImageAutoRef& image, Handle graphicData);

    // The object class of a site kind: 2 shape, 0 text, 3 graphic, 1 symbol, 0 otherwise.
    static SInt16 EffectFor(UInt16 statusFlags);
    static SInt16 EffectFor(const Site* site) { return EffectFor(site->status); }
    // The canned default alignment, with each nibble of the site's own alignment that is not
    // 0xF in its place.
    static void GetDefaultAlignment(UInt8& alignment, const Site* site);
    // The placement mapped through the panel's map; length and breadth at least 4.
    static void RotangleMapPlacement(Placement& placement, const Rect& source,
                                     const Rotangle& rotangle);

    static Handle FindGraphic(Site* site, UInt16 options);
    static CGImageAutoRef FindCGGraphic(Site* site);
    // True when the registry took the data back or the data is null.
    static bool ReleaseGraphic(Handle data, const Site* site);

    static UInt8 CheckAbortDrawing() { return sAbortDrawing; }

    SVexStruct(const SVexStruct&) = delete;
    SVexStruct& operator=(const SVexStruct&) = delete;
    virtual ~SVexStruct() = default;

    virtual void GetBoundingRect(Rect& bounds) = 0;
    virtual void MapBoundingRect(Rect& bounds, const Mapping& mapping) = 0;
    virtual void Draw(Handle output, const Mapping& mapping) = 0;
    // Builds the site's new structure, lets the library compare it with this one and stores
    // the resulting do-level in the site.
    virtual void Update(const MergeFieldList* fields) = 0;

    // The site has nothing to draw.
    bool DontDraw() const { return (mDrawStatus & 0x64) != 0; }

protected:
    SVexStruct(Site* site, UInt16 drawOptions, VexoutType outputType);

    static UInt8 sAbortDrawing;

    UInt16 mDrawStatus = 0;
    HARef<unsigned long> mColorTable; // the site's colours for the output type
    Site* mSite;
    UInt16 mDrawOptions;
    VexoutType mOutputType; // -1: bounding only
};
