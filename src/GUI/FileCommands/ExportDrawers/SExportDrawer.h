#pragma once
// The source of a picture made from the program's own drawing: it tells the picture's depth,
// bounds, colour table and colour profile, and draws the picture into the current port, which
// an exporter has made an offscreen world of those answers.

#include "GUI/Printing/MCMProfileRef.h"

#include "Platform/QuickDraw/QDColorTables.h"
#include "Toolbox/Includes/HORef.h"

class SExportDrawer {
public:
    SExportDrawer() = default;
    SExportDrawer(const SExportDrawer&) = delete;
    SExportDrawer& operator=(const SExportDrawer&) = delete;
    virtual ~SExportDrawer() = default;

    // Bits per pixel.
    virtual SInt16 GetDepth() const = 0;
    // A new table the caller disposes of, or null.
    virtual CTabHandle GetColorTable() const = 0;
    virtual void GetBounds(Rect& bounds) const = 0;
    // Empty when the picture has no profile.
    virtual HORef<MCMProfileRef> GetProfile() const = 0;
    virtual void Draw() = 0;
};
