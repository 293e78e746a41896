#pragma once
// The canvas pane of a project window on the display, 1200 by 900 pixels of content that the
// pane fills, showing a greeting card whose front is the reference panel of the panel tests,
// drawn straight into the window or through the offscreen backing store.

#include "CanvasSession.h"

#include "GUI/Document/SQuilloryPane.h"

#include "Platform/Framework/Panes/LWindow.h"

#include <memory>
#include <string>
#include <vector>

class CardCanvas {
public:
    static constexpr SInt16 kWidth = 1200;
    static constexpr SInt16 kHeight = 900;

    // The card at the zoom in percent (100 or 400), drawn once; with the backing store or
    // without.
    CardCanvas(CanvasSession& session, bool backingStore, int zoomPercent);
    // The classes the backing store's layout names, registered once before any canvas.
    static void RegisterLayoutClasses();
    ~CardCanvas();
    CardCanvas(const CardCanvas&) = delete;
    CardCanvas& operator=(const CardCanvas&) = delete;

    // Why the canvas cannot be measured as asked (no backing store made, or a world that is not
    // 32 bits deep), or empty.
    const std::string& Problem() const { return mProblem; }

    // One redraw as an invalidation of every site brings it: the window's update, and with the
    // backing store the store's offscreen drawing and its copy into the window before it.
    void Redraw();
    // Empty when a redraw with every site marked leaves every site drawn, each site wholly in
    // view seen on the paper and no pixel of the pane unpainted, and a redraw with no site
    // marked beforehand, over pixels painted a colour the card never shows, paints every pixel
    // as that one did; else what went wrong.
    std::string CheckRedrawDrawsEverything();

    // The parts of a redraw, each as the update runs it, in the port the redraw draws in:
    // the workspace's and the paper's fills (Quartz), the paper's border (QuickDraw), the
    // sites marked and drawn, the offscreen view's erasing of its world (QuickDraw) and the
    // store's copy into the window (QuickDraw's CopyBits).
    void DrawBackgrounds();
    void DrawBorder();
    void DrawSites();
    void EraseWorld();
    void CopyStore();

    SQuilloryPane& Pane() { return *mPane; }
    // The port the pane draws into: the window's, or the store's world.
    CGrafPtr DrawingPort() const;
    CGrafPtr WindowPort() const;
    // The pane's frame, and the rectangle the paper's border frames, in port coordinates.
    Rect PortFrame() const;
    Rect PortBorder() const;
    // The pixels (0xRRGGBB) of the pane's frame in the port, row by row.
    std::vector<UInt32> Pixels(CGrafPtr port) const;

private:
    // Why a site wholly in view on the paper is not seen in the window after a redraw (its
    // place all paper), or empty.
    std::string BlankSite() const;
    void Zoom(int percent);
    void MarkEverySite(UInt16 doLevel);
    bool EverySiteDrawn();
    LPane& DrawingPane();

    std::unique_ptr<LWindow> mWindow;
    SQuilloryPane* mPane = nullptr;
    std::string mProblem;
};
