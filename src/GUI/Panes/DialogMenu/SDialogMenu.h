#pragma once
// The program's floating palettes: dialog windows whose controls issue menu commands to the
// target commander and show those commands' state (enabled, marked, titled), and which dock at
// an edge of the main screen. The class also holds the rules that keep other windows clear of
// the docked palettes.
//
// From a layout (after the dialog box's data): one 16-bit word, its bits 0-3 the edges the
// palette may dock at and bit 4 the align-frame flag: docked, the window's frame touches the
// edge instead of its content. A palette's pane id (the id of its saved position) is the id of
// the 'WIND' it was made from.
//
// Docking is known by position only: a palette docked at an edge sits at the edge's dock point,
// and any move but SetDockState (a drag, the window manager's) leaves it floating.

#include "GUI/Application/Menus/SPseudoMenu.h"
#include "GUI/Utility/SDockable.h"
#include "GUI/Utility/SWindowPosition.h"

#include "Platform/Framework/Panes/LDialogBox.h"

#include <vector>

class LControl;
class LDocument;
class LPane;

class SDialogMenu : public LDialogBox, public SPseudoMenu, public SDockable {
public:
    // How near (in pixels) a dragged palette must come to a dock point to snap to it; undocking
    // moves it one pixel farther off its edge.
    static SInt16 sDockMargin;

    explicit SDialogMenu(LStream* stream);
    ~SDialogMenu() override;

    DockType GetDockType() const override { return mDockType; }
    void SetDockType(DockType type) override { mDockType = type; }
    Boolean IsDockable() const { return mDockType != dock_None; }
    Boolean AlignsFrame() const { return mAlignFrame; }
    // Where the content's top left is (global) when docked at the edge (the first of the set;
    // none: where it is now). The right and bottom edges are the main screen's.
    Point GetDockPoint(DockType edge) const;
    DockType GetDockState() const override;
    void SetDockState(DockType edges) override;
    // The saved position, visibility and dock state.
    void RestorePosition();
    // Whether the preferences hold a saved position of the palette.
    bool HasSavedPosition() const { return mPosition.HasRecord(); }

    // The controls whose commands the palette issues and shows, in the order of its pane tree.
    const std::vector<LControl*>& GetControls() const { return mControls; }
    // Lists a control (not of pane id -2, and not a pseudo-menu of its own) and listens to it.
    virtual void VisitPane(LPane* pane);
    // Takes the control out of the list, for a palette that shows its state itself; the palette
    // still hears it.
    void UnlistControl(LControl* control);
    // Visits the pane, then the panes inside it, depth first.
    virtual void VisitPaneTree(LPane* pane);
    // Each listed control from its command's status: enabled or not, value 1 when marked, and
    // its title the command's text when it has a title and the status gives a text.
    void UpdateCommands() override;
    // A control's message is its command: the target processes it.
    void ListenToMessage(MessageT message, void* ioParam) override;
    // After the drag, a palette dropped within the margin of an edge's dock point (on the main
    // screen) snaps there.
    void ClickInDrag(const EventRecord& event) override;

    // Shrinks a window's content bounds (global) so that its frame overlaps no visible docked
    // palette.
    static void AvoidToolbars(Rect& bounds, const LWindow* window);

    // Gives a new window the room of its screen below the menu bar, with the same gap under it
    // and above its frame as at its left, clear of docked palettes; a window of index 1 to 5
    // (then again from 6) is staggered down and right by index - 1 title bars and frames, its
    // bottom and right staying. Index 0 is not staggered.
    static void PlaceNewWindow(LWindow* window, SInt32 index);

    // The document's place (from 1) among the open documents, oldest first; 0 when it is not
    // one of them.
    static SInt32 GetDocumentIndex(const LDocument* document);

protected:
    void FinishCreateSelf() override;
    // Moves the content's top left there as the recordable set-position event does.
    void MoveTo(Point topLeft);

private:
    SDialogMenu(LStream* stream, SInt16 windID);

    std::vector<LControl*> mControls;
    DockType mDockType = dock_None;
    Boolean mAlignFrame = false;
    Point mHome{0, 0};
    // Last, so that it saves (on going first) while the palette is whole.
    SWindowPosition mPosition;
};
