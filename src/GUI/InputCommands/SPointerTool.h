#pragma once
// The selection tool of the canvas, current when a project window opens. A click selects the
// site under it (Shift adds or removes, a click on empty space clears and starts a marquee), a
// press on a grab handle of the selected site moves, resizes, turns or slants the selection,
// a double click runs the editing commands, and a contextual-menu click opens the object or the
// document menu. Cursors follow the handle under the mouse and turn with the site.
//
// Pressing the body or the pivot of a selected site adjusts the selection by its pivot (there
// is no dragging of sites to other places yet), so a drag moves the selection where it is.

#include "GUI/InputCommands/SMouseTool.h"

#include "Drawlib/d_types.h"
#include "Platform/Framework/FrameworkTypes.h"

class SQuilloryPane;

class SPointerTool : public SMouseTool {
public:
    // The kind of adjustment a press starts.
    enum AdjustCode : SInt32 {
        adjust_Move = 0,
        adjust_SizeEdge = 1,
        adjust_SizeCorner = 2,
        adjust_Rotate = 3,
        adjust_Skew = 4,
        adjust_Copy = 11,
    };
    // The cursors (cursor resource ids).
    enum : SInt16 {
        curs_SizeV = 3101,
        curs_SizeD2 = 3102,
        curs_SizeH = 3103,
        curs_SizeD1 = 3104,
        curs_Glove = 3105,
        curs_Skew = 3106,
        curs_Rotate = 3107,
        curs_Copy = 3108,
        curs_ObjectContextualMenu = 3110,
    };
    // The contextual menus: of the selected site, of a document, of a calendar, of a project
    // of four faces.
    enum : SInt16 {
        menu_Object = 3110,
        menu_Document = 3120,
        menu_Calendar = 3121,
        menu_FourFaces = 3122,
    };
    // The commands of double clicks.
    enum : CommandT {
        cmd_EditSelection = 1233,
        cmd_RemoveCrops = 1242,
        cmd_CustomizeEffect = 3501,
    };

    explicit SPointerTool(SQuilloryPane* pane) : mPane(pane) {}

    bool DoAdjustCursor(const EventRecord& event) override;
    bool DoClick(SMouseDownEvent& event) override;

    // Whether the point (local) starts an adjustment of the selection: the grab handle under
    // it, or the body of a selected site (then the pivot, 8). Fills the kind, the handle and
    // the cursor when it does.
    bool FindGrabCursor(AdjustCode& code, SInt16& grab, SInt16& cursor, const APoint& point,
                        SInt32 modifiers);
    // Updates the selection for a press at the point (local); answers whether no site lies
    // under it, so that the caller tracks a marquee.
    bool StartTracking(const APoint& point, SInt32 modifiers);
    // Follow the mouse until the button is released: a marquee from the start, or the grab
    // handle dragged (one undoable move of the selection at the release).
    void DoMarqueedSelect(const Point& start);
    void DoAdjustSite(const Point& start, SInt32 modifiers, SInt16 grab);
    // Each answers whether it handled the click.
    bool DoContextualMenu(SMouseDownEvent& event);
    bool DoDoubleClick(SMouseDownEvent& event);

    SQuilloryPane* GetPane() const { return mPane; }

    // The menu a contextual-menu click at the point opens, and the help topic of a menu (the
    // first 16-bit value of its 'hSeq' resource, 0 without one).
    SInt16 ContextualMenuAt(const APoint& point, SInt32 modifiers);
    static SInt16 HelpTopic(SInt16 menuID);

private:
    // The adjustment a press starts by its kind.
    void Adjust(AdjustCode code, const Point& start, SInt32 modifiers, SInt16 grab);

    SQuilloryPane* mPane;
};
