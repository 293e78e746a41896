#pragma once
// The short-lived bridge between one site and the drawing library: for each operation that
// needs the library (bound, map, draw, update after an edit) a site builds a drawing structure
// of its kind, calls one operation on it and lets it go. Each kind (symbols and shapes, texts,
// graphics and groups) has a built-in maker; an installed maker takes its place (tests use this
// to stand in for the library), and a kind without either builds no structure.

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Sites/Site.h"

#include "Drawlib/d_abort.h"
#include "Drawlib/d_dispatch.h"

#include "Platform/Quartz/CGGeometry.h"

#include "Toolbox/Includes/HORef.h"

class SVexStruct {
public:
    using Maker = SVexStruct* (*)(Site* site, const MergeFieldList* fields, UInt16 drawOptions,
                                  VexoutType outputType, const CGImageAutoRef& image,
                                  Handle graphicData);
    // The maker of the structures of a site kind (0x080, 0x100, 0x200, 0x400 or 0x800) in place
    // of the built-in one; null removes it, so the built-in maker serves the kind again.
    static void InstallMaker(UInt16 siteKind, Maker maker);

    // The graphic registry's lookups; the registry lives above the document model and installs
    // them. Without them no graphic is found.
    struct GraphicLookup {
        Handle (*findGraphic)(Site* site);
        CGImageAutoRef (*findCGGraphic)(Site* site);
        bool (*releaseGraphic)(Handle data, const Site* site);
        // Null in a lookup that caches no Quartz images: nothing to give back.
        bool (*releaseCGGraphic)(CGImageRef image, const Site* site);
        bool (*releaseCGGraphicAlone)(CGImageRef image);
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
    // The do-level a library record starts from: -1 (everything) with draw option 0x2000, -4
    // (the passes) with 0x4000, else the site's own.
    static SInt16 RecordDoLevel(UInt16 drawOptions, const Site* site);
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
    // True when the registry took the image back or the image is null.
    static bool ReleaseCGGraphic(CGImageRef image, const Site* site);
    static bool ReleaseCGGraphic(CGImageRef image);

    // The crop taken from each side of the frame (rounded 0.16 fractions of its sides).
    static void ExpandCropRect(Rect& result, const Rect& frame, const Unrectangle& crop);
    // The crop that leaves the part of the frame inside the visible rectangle; nothing is cut
    // from a side of a frame that has no extent across it.
    static void MakeCropRect(Unrectangle& crop, const Rect& frame, const Rect& visible);

    // The abort function of every library record. It asks the installed abort procedure, when
    // there is one, and keeps a true answer until the next structure is built.
    static UInt8 CheckAbortDrawing();
    using AbortProc = DrawAbortProc;
    static AbortProc GetAbortProc() { return sAbortProc; }
    static void SetAbortProc(AbortProc procedure) { sAbortProc = procedure; }

    // Installs an abort procedure for its life, then the one installed before.
    class StAbortProc {
    public:
        explicit StAbortProc(AbortProc procedure) : mSaved(GetAbortProc()) {
            SetAbortProc(procedure);
        }
        ~StAbortProc() { SetAbortProc(mSaved); }
        StAbortProc(const StAbortProc&) = delete;
        StAbortProc& operator=(const StAbortProc&) = delete;

    private:
        AbortProc mSaved;
    };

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

    // The device rectangle of the visible part of the structure's mapped placement: the bounds
    // less the site's crop, its sides turned with the mapping.
    void GetCropRect(Rect& result, const Mapping& mapping);
    static CGRect GetCGCropRect(Rect crop);

protected:
    SVexStruct(Site* site, UInt16 drawOptions, VexoutType outputType);

    static UInt8 sAbortDrawing;
    static AbortProc sAbortProc;

    UInt16 mDrawStatus = 0;
    HARef<UInt32> mColorTable; // the site's colours for the output type
    Site* mSite;
    UInt16 mDrawOptions;
    VexoutType mOutputType; // -1: bounding only
};
