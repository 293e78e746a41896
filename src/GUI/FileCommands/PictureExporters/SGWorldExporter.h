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

protected:
    SExportDrawer& mDrawer;
    // Null when the world could not be made.
    HORef<LGWorld> mWorld;
};

// The source name under which the exporters log their failures.
extern const char PictureExporterLogSource[];
