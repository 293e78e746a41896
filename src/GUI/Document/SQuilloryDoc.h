#pragma once
// The project document. Only the parts that the foundation classes, the canvas pane and the
// undoer use exist so far.

#include "Drawlib/d_types.h"
#include "GUI/FileCommands/MultipleUndoer/SToolbarDocument.h"
#include "Platform/Core/MacTypes.h"
#include "Platform/Quartz/CGGeometry.h"
#include "Platform/QuickDraw/QDPorts.h"
#include "Toolbox/MAEDescOperators.h"
#include "Toolbox/MRect.h"

class SQuilloryDoc : public SToolbarDocument {
public:
    // The card fold as scripting exchanges it (a four-character code).
    enum AECardFold : UInt32 {};

    SQuilloryDoc() = default;
    virtual ~SQuilloryDoc() = default;
    SQuilloryDoc(const SQuilloryDoc&) = delete;
    SQuilloryDoc& operator=(const SQuilloryDoc&) = delete;

    // The Quartz rectangle (y upward) of a rectangle r of a port whose bounds are portBounds.
    static void MRectToCGRect(MRect r, CGRect& out, Rect portBounds);

    // What the canvas pane asks of the document's window: its transparent overlay (its port and
    // bounds; none until the window has made one), the disc guide drawn in it, and the page
    // drawer, which hears of the pane activating, drawing and deactivating when there is one.
    CGrafPtr GetOverlayPort() const { return mOverlayPort; }
    Rect GetOverlayBounds() const { return mOverlayBounds; }
    bool HasCDGuide() const { return mHasCDGuide; }
    // Draws the guide's circles into the overlay; true when there is nothing to draw.
    virtual bool DrawCDCircles() { return true; }
    // The canvas zoomed by the factor, its centre moved by the offset: the guide follows.
    virtual void ZoomOverlay(double, APoint) {}
    virtual void ActivatePageDrawer() {}
    virtual void UpdatePageDrawer() {}
    virtual void DeactivatePageDrawer() {}
    // Sets the command's item of the window's main toolbar when the window has one. No window
    // has a toolbar yet, so for now it does nothing.
    void UpdateToolbar(long, bool) override {}

protected:
    CGrafPtr mOverlayPort = nullptr;
    Rect mOverlayBounds = {0, 0, 0, 0};
    bool mHasCDGuide = false;
};

template <>
struct AEValue<SQuilloryDoc::AECardFold> : AEEnumeratedValue<SQuilloryDoc::AECardFold, true, true> {
};
