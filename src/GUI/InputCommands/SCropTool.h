#pragma once
// The crop tool of the canvas: a press inside the selected site and a drag span the part of it
// to keep, the rest dimmed in the window's overlay while the mouse moves (turned with the site,
// the crop taken in the site's upright frame); the release crops the current site by one
// undoable step and hands the canvas back to the pointer tool. A double click inside the
// selected site runs Remove Crop instead. Every click is the tool's: the pane never sees one.

#include "GUI/InputCommands/SMouseTool.h"

#include "Platform/Framework/FrameworkTypes.h"

class SQuilloryPane;

class SCropTool : public SMouseTool {
public:
    // The cursor over the selected site (cursor resource id).
    static constexpr SInt16 curs_CropTool = 2304;
    // The command of a double click.
    static constexpr CommandT cmd_RemoveCrops = 1242;
    // The source name of the tool's lines in the error log.
    static constexpr const char* kLogSource = "GUI/InputCommands/SCropTool";

    // Follows the mouse while the button is down: false once it has been let go, else true with
    // the mouse in the current port's local coordinates.
    using MouseTracker = bool (*)(Point& mouse);

    // The string list names the crop in the Undo and Redo items.
    SCropTool(SQuilloryPane* pane, SInt16 stringList) : mPane(pane), mStringList(stringList) {}
    ~SCropTool() override = default;

    // The crop cursor over the selected site; elsewhere the pane's.
    bool DoAdjustCursor(const EventRecord& event) override;
    // Always false: a failure is logged and ends the click with nothing changed.
    bool DoClick(SMouseDownEvent& event) override;

    // Whether the local point lies in the selected site as the current panel shows it.
    bool IsPointInSitePlacement(const Point& local);

    SQuilloryPane* GetPane() const { return mPane; }

    // How drags follow the mouse; null puts the Event Manager's own back (StillDown, GetMouse).
    static void SetMouseTracker(MouseTracker tracker);

private:
    void Crop(const SMouseDownEvent& event);

    SQuilloryPane* mPane;
    SInt16 mStringList;
};
