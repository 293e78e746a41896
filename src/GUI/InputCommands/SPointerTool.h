#pragma once
// The selection tool of the canvas, current when a project window opens. A click selects the
// site under it (Shift adds or removes, a click on empty space clears and starts a marquee), a
// press on a grab handle of the selected site moves, resizes, turns or slants the selection,
// a double click runs the editing commands, and a contextual-menu click opens the object or the
// document menu. Cursors follow the handle under the mouse and turn with the site.
//
// Pressing the body or the pivot of a selected site and moving the mouse past the drag
// distance drags the selection with the drag manager: the drop moves it within the pane, copies
// it into another project window, or gives its text to another program. The drag carries the
// item's flavors "drop" (the pane's drop serial number, for a plain move only), "Sit#" (the
// selected sites as a site list) and "TEXT" (their text, when there is any), an outline of each
// selected site and an image of the selection.

#include "GUI/InputCommands/SMouseTool.h"

#include "Drawlib/d_types.h"
#include "Platform/Drag/Drag.h"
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

    // The flavors of a drag of sites.
    static constexpr FlavorType kDropFlavor = FourCC("drop");
    static constexpr FlavorType kTextFlavor = FourCC("TEXT");
    static constexpr FlavorType kPictFlavor = FourCC("PICT");
    static constexpr FlavorFlags kDropFlavorFlags = flavorSenderOnly | flavorNotSaved;
    static constexpr FlavorFlags kSitesFlavorFlags = flavorSenderOnly;
    // The undo texts of sites dropped on the trash.
    static constexpr SInt16 kTrashStrings = 3911;

    // Whether a drag shows an image of the selection where drags can carry images.
    static bool sUseTranslucentDrag;
    // The drag manager's procedures of every drag of sites.
    static DragSendDataUPP sDragSendDataProc;
    static DragInputUPP sDragInputProc;

    explicit SPointerTool(SQuilloryPane* pane) : mPane(pane) {}
    ~SPointerTool() override = default;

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

    // Drags the selection from the press (a plain move, or adjust_Copy for copies) and returns
    // when the drag is over; a drop into a project window is carried out by its drop attachment
    // during the drag.
    void DoDragSite(SMouseDownEvent& event, AdjustCode code);
    // While the drag runs: with Shift the mouse keeps to the horizontal, the vertical or a
    // diagonal through the drag's origin, whichever is nearest (a ratio of 0.4 between the
    // smaller and the larger offset parts them).
    virtual void DoDragInput(Point& mouse, SInt16& modifiers, DragRef drag);
    // A receiver asks for a flavor: "PICT" gets the picture of the selected sites.
    virtual void DoDragSendData(FlavorType flavor, DragItemRef item, DragRef drag);
    // The drag manager's procedures; the reference constant is the tool. Each answers noErr,
    // the code of a framework exception, the low 16 bits of a thrown integer, or
    // userCanceledErr for any other exception: nothing thrown leaves them.
    static OSErr HandleDragSendData(FlavorType flavor, void* refCon, DragItemRef item,
                                    DragRef drag);
    static OSErr HandleDragInput(Point* mouse, SInt16* modifiers, void* refCon, DragRef drag);
    // The mouse's offset from the origin as the Shift constraint leaves it.
    static Point ConstrainOffset(Point offset);

    SQuilloryPane* GetPane() const { return mPane; }

    // The menu a contextual-menu click at the point opens, and the help topic of a menu (the
    // first 16-bit value of its 'hSeq' resource, 0 without one).
    SInt16 ContextualMenuAt(const APoint& point, SInt32 modifiers);
    static SInt16 HelpTopic(SInt16 menuID);

private:
    // The adjustment a press starts by its kind: moves drag once the mouse leaves the drag
    // distance.
    void Adjust(SMouseDownEvent& event, AdjustCode code, SInt16 grab);
    // The flavors, outlines and image of a drag of the selection.
    void AddDragFlavors(DragRef drag, AdjustCode code);
    void AddDragOutlines(RgnHandle region);
    void AddDragImage(DragRef drag, RgnHandle region, Point mouse);

    SQuilloryPane* mPane;
};
