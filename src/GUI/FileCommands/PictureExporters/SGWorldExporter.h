#pragma once
// The base of the picture exporters: an export drawer rendered, when the exporter is made, into
// an offscreen world of the drawer's bounds, depth and colour table, cleared to a background
// first. Each exporter turns that world into its own form of picture.
//
// A 32-bit world holds one 32-bit word a pixel, 0xAARRGGBB in the host's byte order: cleared,
// the alpha is 0xFF with a background colour and 0 (transparent black) without one; drawing
// composites over it.

#include "GUI/FileCommands/ExportDrawers/SExportDrawer.h"
#include "GUI/Serialization/SExporter.h"

#include "Platform/UtilityClasses/LGWorld.h"
#include "Toolbox/Includes/HORef.h"

class SGWorldExporter : public SExporter {
public:
    // The drawer must outlive the exporter.
    SGWorldExporter(SExportDrawer& drawer, const RGBColor* background);

    // A new world, the caller's, holding the drawer's picture on the background (transparent
    // when null); null when it cannot be made or drawn, the failure written to the error log
    // with its own code (82 for a world that cannot be drawn into, 132 for a failure without a
    // code).
    static LGWorld* CreateWorld(SExportDrawer& drawer, const RGBColor* background);
    // The depth of a world made for a drawer's depth: offscreen worlds are 8 or 32 bits deep,
    // so 16 and 24 bits a pixel (the PICT save's) are held in 32.
    static SInt16 WorldDepth(SInt16 depth);

    // With failures thrown (off until set), a failure of Write is still logged as always and
    // then thrown, as the error number it had (an encoder's or the file system's result, a full
    // disk as dskFulErr), and a world that could not be made fails Write with its failure; a
    // save then leaves no file of its own behind. Saves whose failures the user must see set it;
    // thumbnails, clipboard and drag pictures keep the log-and-continue behaviour.
    void SetFailuresThrown(bool thrown) { mFailuresThrown = thrown; }
    bool FailuresThrown() const { return mFailuresThrown; }

protected:
    // For Write: when failures are thrown, throws the failure the world met when it could not
    // be made; otherwise does nothing.
    void CheckWorld() const;
    // For Write, inside a catch block: logs the caught failure with its code or otherCode; when
    // failures are thrown, then throws it on, an encoder step's failure as its result.
    void FailWrite(int otherCode) const;

    SExportDrawer& mDrawer;
    // Null when the world could not be made.
    HORef<LGWorld> mWorld;

private:
    static LGWorld* CreateWorld(SExportDrawer& drawer, const RGBColor* background, OSErr& failure);

    // What the world met when it could not be made, else noErr.
    OSErr mWorldFailure = noErr;
    bool mFailuresThrown = false;
};

// The source name under which the exporters log their failures.
extern const char PictureExporterLogSource[];
