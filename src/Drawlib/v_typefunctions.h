#pragma once
// The functions that the working forms of messages, graphics and symbols point at but that live
// in other parts of the library or above it: the foundry of messages, the TrueType fonts'
// foundry, the readers of the two vector graphic formats, the colour function of graphics and
// the drawers of the graphics the library cannot read itself (EPS pictures and bitmaps). The
// code that has one installs it in its slot. A form always gets a function it can call: while a
// slot is empty, a stand-in that answers as a function that cannot serve (16 for a foundry
// command, 7 for graphic data or a graphic drawing, no colour).

#include "Drawlib/v_foundry.h"

#include "Platform/QuickDraw/QDRegions.h"

struct GraphicData;
struct GraphicItemData;
struct Outline;
struct Typegraphic;
struct VexGraphic;

// Reads a graphic's header (data), one item (item, into the outline when one is given), or all
// items' paths (outline only) for the colour set; scan asks for the colour scan of the header.
// The graphic's bytes come with their length, and nothing past them is read.
using StudioFunction = UInt16 (*)(GraphicData* data, GraphicItemData* item, Outline* outline,
                                  const void* graphic, UInt32 graphicSize, SInt16 colorSet,
                                  int scan);
// The output colour of a graphic's colour byte.
using GraphicColorProc = UInt32 (*)(UInt8 color);
// Draws the open graphic (its data locked in the working form) from its record into the current
// device within the caller's clip region; the drawing's result code. It sets the form's do level
// when the graphic is done.
using GraphicDrawer = UInt16 (*)(Typegraphic* graphic, VexGraphic* record, RgnHandle clip);

struct TypeObjectFunctions {
    MessageFunction messageFunction = nullptr; // of text messages
    FoundryFunction trueTypeFoundry = nullptr; // of TrueType fonts
    StudioFunction vexStudio = nullptr;        // the library's own vector format
    StudioFunction psdStudio = nullptr;        // the second vector format (210 to 225)
    GraphicColorProc graphicColor = nullptr;
    GraphicDrawer epsDrawer = nullptr;    // EPS pictures (200)
    GraphicDrawer bitmapDrawer = nullptr; // bitmaps (226 to 252)
};

// The installed functions; each installer sets its own slot and clears it with null.
extern TypeObjectFunctions installedTypeObjectFunctions;

// The installed function of each slot, or its stand-in.
MessageFunction TypeMessageFunction();
FoundryFunction TypeTrueTypeFoundry();
StudioFunction TypeVexStudioFunction();
StudioFunction TypePsdStudioFunction();
GraphicColorProc TypeGraphicColorFunction();
GraphicDrawer TypeEPSGraphicDrawer();
GraphicDrawer TypeBitmapGraphicDrawer();
