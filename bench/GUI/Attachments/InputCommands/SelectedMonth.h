#pragma once
// A project window on the display, a document of a new calendar project whose canvas shows one
// month of the benchmarks' calendar (40 sites: the frame and the name, 31 day numbers, seven
// pictures and symbols) in the middle of the panel, every site selected and the last one
// current, the highlights drawn into the window's overlay, the arrow keys' attachment on the
// canvas as the document's command table puts it there. What the overlay shows is also given as
// shapes for drawing it without the program.

#include "CairoOverlay.h"

#include "Drawlib/d_types.h"
#include "Toolbox/Includes/HORef.h"

#include <string>
#include <vector>

class LCommander;
class SArrowCommandAttachment;
class SQuilloryDoc;
class SQuilloryPane;
class SSite;

class SelectedMonth {
public:
    static constexpr int kSites = 40;

    // The classes of the document window's layout, registered once before any month.
    static void RegisterWindowClasses();
    // The document belongs to the application commander.
    explicit SelectedMonth(LCommander& application);
    ~SelectedMonth();
    SelectedMonth(const SelectedMonth&) = delete;
    SelectedMonth& operator=(const SelectedMonth&) = delete;

    // Why the month cannot be measured (no overlay, a site outside the window), or empty.
    const std::string& Problem() const { return mProblem; }

    SQuilloryPane& Pane() const;
    SArrowCommandAttachment& ArrowKeys() const { return *mArrowKeys; }
    // The current site, which carries the handles.
    HORef<SSite> Current() const;
    // Where the handle of the current site stands on the canvas (the pane's local points).
    APoint CanvasHandle(SInt16 grab) const;
    // The overlay's size in pixels.
    int OverlayWidth() const;
    int OverlayHeight() const;
    // The overlay's pixels that are not clear.
    size_t OverlayPixelsDrawn() const;

    // What the highlights of one step show once the selection was edited from before to after:
    // every selected site's outline, and with handles the current one's again with its
    // handles, in the overlay's pixels.
    std::vector<HighlightShape> Shapes(const Placement& before, const Placement& after,
                                       bool handles) const;

private:
    HighlightShape Shape(const Placement& placement, UInt16 showMask) const;

    SQuilloryDoc* mDoc = nullptr;
    SArrowCommandAttachment* mArrowKeys = nullptr;
    std::string mProblem;
};
