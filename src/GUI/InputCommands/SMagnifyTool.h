#pragma once
// The magnify tool of the canvas: a click makes the clicked point the centre of the view and
// zooms in one step, an Option-click (Alt) zooms out one step. The steps and their limits are
// the zoom commands'; the tool runs them through the target commander.

#include "GUI/InputCommands/SMouseTool.h"

#include "Platform/Framework/FrameworkTypes.h"

class SQuilloryPane;

class SMagnifyTool : public SMouseTool {
public:
    // The cursors (cursor resource ids).
    enum : SInt16 {
        curs_ZoomInTool = 2303,
        curs_ZoomOutTool = 2353,
    };

    SMagnifyTool(SQuilloryPane* pane, CommandT zoomIn, CommandT zoomOut)
        : mPane(pane), mZoomIn(zoomIn), mZoomOut(zoomOut) {}
    ~SMagnifyTool() override = default;

    // The zoom-out cursor while Option is held, else the zoom-in cursor.
    bool DoAdjustCursor(const EventRecord& event) override;
    // Centres the view on the click, then runs the zoom command; the pane does nothing more.
    bool DoClick(SMouseDownEvent& event) override;

    SQuilloryPane* GetPane() const { return mPane; }

private:
    SQuilloryPane* mPane;
    CommandT mZoomIn;
    CommandT mZoomOut;
};
