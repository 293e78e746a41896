#pragma once
// A pane: a rectangle of a window (or of another port) that draws itself, takes clicks and
// sets the cursor. Panes form a tree: each pane but the top one lies inside a view (its
// superview), and the top view gives the port.
//
// Coordinates: port coordinates are those of the port with its origin at (0, 0) (for a window,
// the content's top left); a pane's local coordinates are the image coordinates of its
// superview (a view's own local coordinates are its image's), so FocusDraw sets the port's
// origin to them and the pane draws in local coordinates. The frame is kept in port
// coordinates.
//
// Visible, enabled and active are each the pane's own setting and that of every view above
// it: a pane shows only when it and all its superviews are shown. The Self hooks (ShowSelf,
// EnableSelf, ActivateSelf and their opposites) run whenever the pane's effective state
// changes, also because a superview's did.
//
// The frame bindings say which of the pane's edges keep their distance to the same edge of the
// superview's frame when that frame is resized: both left and right bound stretch the pane, the
// right alone moves it.

#include "Platform/Core/MacEvents.h"
#include "Platform/Framework/LAttachable.h"
#include "Platform/Framework/PaneRecords.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Windows/Windows.h"

class LStream;
class LView;

// A sheet of a print job as panes see it: its place among the sheets a pane tree's image
// takes, across and down (each from 1), and its page number (from 1).
// A pane's visibility: hidden itself, shown itself but inside a hidden view, or showing.
enum ETriState : UInt8 { triState_Off = 0, triState_Latent = 1, triState_On = 2 };

struct PanelSpec {
    UInt32 horizIndex;
    UInt32 vertIndex;
    UInt32 pageNumber;
};

struct SDimension16 {
    SInt16 width;
    SInt16 height;
};

// A mouse-down as panes get it: the event, where it is in port and in local coordinates, and
// whether the click only selected the window (the pane then ignores it).
struct SMouseDownEvent {
    EventRecord macEvent;
    Point wherePort;
    Point whereLocal;
    Boolean delaySelect;
};

// The farthest a place or size in a pane or view record may reach (pixels); records from
// outside are kept within it, so sums of places down a pane tree cannot overflow.
constexpr SInt32 kMostPaneCoordinate = 1 << 22;

class LPane : public virtual LAttachable {
public:
    static constexpr ClassIDT class_ID = FourCC("pane");

    LPane();
    explicit LPane(const SPaneInfo& info);
    // From a layout: the pane record (PaneRecords.h); a superview of -1 is the view the layout
    // encloses the pane in (none at the top of a layout).
    explicit LPane(LStream* stream);
    // Leaves its superview and every static record of it (last pane clicked or moused).
    ~LPane() override;

    // Called once the whole layout is read; runs FinishCreateSelf.
    void FinishCreate();

    PaneIDT GetPaneID() const { return mPaneID; }
    void SetPaneID(PaneIDT id) { mPaneID = id; }
    SInt32 GetUserCon() const { return mUserCon; }
    virtual void SetUserCon(SInt32 userCon) { mUserCon = userCon; }
    // A text of the pane (the window's title, a caption's text); empty here.
    virtual StringPtr GetDescriptor(Str255 outDescriptor) const;
    virtual void SetDescriptor(ConstStr255Param descriptor);
    // A value of the pane (a control's); 0 here.
    virtual SInt32 GetValue() const { return 0; }
    virtual void SetValue(SInt32 value);

    // The tree.
    LView* GetSuperView() const { return mSuperView; }
    // Moves the pane into the view (null: out of any), at the end of its subpanes. With orient
    // the frame keeps its place relative to the new superview's image.
    virtual void PutInside(LView* view, Boolean orient = true);
    // This pane when it has the id, else a pane below it with the id, else null.
    virtual LPane* FindPaneByID(PaneIDT id);
    // The port and window the pane draws into (its top view's).
    virtual GrafPtr GetMacPort() const;
    virtual WindowRef GetMacWindow() const;

    // The frame.
    void GetFrameSize(SDimension16& outSize) const { outSize = mFrameSize; }
    // The frame's top left in the superview's image coordinates.
    void GetFrameLocation(SPoint32& outLocation) const;
    void GetFrameBinding(SBooleanRect& outBindings) const { outBindings = mFrameBinding; }
    void SetFrameBinding(const SBooleanRect& bindings) { mFrameBinding = bindings; }
    // The frame in local and in port coordinates; false when it lies outside 16-bit
    // coordinates.
    virtual Boolean CalcLocalFrameRect(Rect& outRect) const;
    Boolean CalcPortFrameRect(Rect& outRect) const;
    // The part of the frame that the views above it let show (port coordinates).
    virtual void CalcRevealedRect(Rect& outRect) const;
    virtual void ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh);
    void ResizeFrameTo(SInt16 width, SInt16 height, Boolean refresh);
    virtual void MoveBy(SInt32 hDelta, SInt32 vDelta, Boolean refresh);
    // Places the frame's top left at the point of the superview's image.
    void PlaceInSuperImageAt(SInt32 h, SInt32 v, Boolean refresh);
    // Follows the superview's frame growing by the deltas, as the bindings say.
    virtual void AdaptToSuperFrameSize(SInt32 widthDelta, SInt32 heightDelta, Boolean refresh);
    // Follows the superview's image moving by the deltas in port coordinates.
    virtual void AdaptToSuperScroll(SInt32 hDelta, SInt32 vDelta);

    // State.
    Boolean IsVisible() const;
    ETriState GetVisibleState() const {
        return !mVisible ? triState_Off : IsVisible() ? triState_On : triState_Latent;
    }
    Boolean IsEnabled() const;
    Boolean IsActive() const;
    virtual void Show();
    virtual void Hide();
    virtual void Enable();
    virtual void Disable();
    virtual void Activate();
    virtual void Deactivate();

    // Drawing. FocusDraw makes the pane's port current, with the origin at the pane's local
    // coordinates and the clip at what is revealed of its superview (false when there is no
    // port). Draw draws the pane (its attachments see msg_DrawOrPrint with the local frame
    // first) when it is visible and its frame meets the region (port coordinates; null: the
    // whole pane), clipped to that region.
    virtual Boolean FocusDraw(LPane* subPane = nullptr);
    virtual void Draw(RgnHandle inSuperDrawRgnH);
    virtual void DrawSelf() {}
    // Adds the revealed frame to, or takes it from, the port's update region.
    virtual void Refresh();
    virtual void DontRefresh();
    // Adds the part of the rectangle or region (port coordinates) in the revealed frame.
    void RefreshRect(const Rect& portRect);
    void RefreshRgn(RgnHandle portRgn);
    // Draws what waits in the port's update region now and empties it, as the update event
    // would: passed up to the top view, which owns the region (nothing here without one).
    virtual void UpdatePort();
    // Passed up to the top view, which owns the port's update region (port coordinates).
    virtual void InvalPortRect(const Rect* portRect);
    virtual void InvalPortRgn(RgnHandle portRgn);
    virtual void ValidPortRect(const Rect* portRect);

    // Clicks. Click gives the click to the pane's attachments (msg_Click) and then ClickSelf,
    // counting double clicks; a view first passes it to the subpane hit.
    virtual Boolean PointIsInFrame(SInt32 hPort, SInt32 vPort) const;
    // Whether a click at the port point goes to the pane: shown, enabled and inside.
    virtual Boolean IsHitBy(SInt32 hPort, SInt32 vPort) const;
    virtual void Click(SMouseDownEvent& ioMouseDown);
    virtual void ClickSelf(const SMouseDownEvent& inMouseDown);
    // The cursor: the attachments see msg_AdjustCursor with the event, then AdjustMouseSelf
    // (the arrow here); mouseRgn becomes the revealed frame (global coordinates).
    virtual void AdjustMouse(Point inPortPt, const EventRecord& inEvent, RgnHandle outMouseRgn);
    virtual void AdjustMouseSelf(Point inPortPt, const EventRecord& inEvent, RgnHandle outMouseRgn);
    // The mouse came over the pane, moved on it, or went off it (nothing here). The point is
    // where the mouse is, in global coordinates. The event dispatcher calls these as the mouse
    // moves between panes; the last pane moused is the one the mouse is over.
    virtual void MouseEnter(Point inGlobalPt, const EventRecord& inEvent);
    virtual void MouseWithin(Point inGlobalPt, const EventRecord& inEvent);
    virtual void MouseLeave();
    // Makes the pane (null: none) the one the mouse is over: the last pane moused leaves and
    // the new one enters, or the same one hears the mouse moved within it. Without an event
    // no pane enters and none hears of moving.
    static void SetMousePane(LPane* pane, const EventRecord* event);

    // Hot spots: numbered parts of the pane that track the mouse (0: none). TrackHotSpot
    // follows the mouse while the button is down, telling HotSpotAction whenever the mouse
    // is inside or not, and answers whether it was released inside. SimulateHotSpotClick
    // presses the hot spot as a click would, then runs HotSpotResult.
    virtual SInt16 FindHotSpot(Point inPoint) const;
    virtual Boolean PointInHotSpot(Point inPoint, SInt16 inHotSpot) const;
    virtual Boolean TrackHotSpot(SInt16 inHotSpot, Point inPoint, SInt16 inModifiers);
    virtual void HotSpotAction(SInt16 inHotSpot, Boolean inCurrInside, Boolean inPrevInside);
    virtual void HotSpotResult(SInt16 inHotSpot);
    virtual void SimulateHotSpotClick(SInt16 inHotSpot);

    // Coordinates.
    virtual void PortToLocalPoint(Point& ioPoint) const;
    virtual void LocalToPortPoint(Point& ioPoint) const;
    // Global to the pane's port coordinates and back (through its window's content place).
    void GlobalToPortPoint(Point& ioPoint) const;
    void PortToGlobalPoint(Point& ioPoint) const;

    // Printing (a printout drives these for every sheet). CountPanels gives how many sheets
    // the pane's image takes across and down (1 by 1 here); ScrollToPanel brings the sheet's
    // part of the image into the frame and answers whether the pane has that sheet. PrintPanel
    // does both and prints; SuperPrintPanel prints the pane (its attachments see
    // msg_DrawOrPrint first) and, in a view, its subpanes, clipped to the region (port
    // coordinates; null: the whole pane). PrintPanelSelf draws through DrawSelf and keeps the
    // sheet, which GetPrintPanel answers while and after it draws.
    virtual void CountPanels(UInt32& outHoriz, UInt32& outVert);
    virtual Boolean ScrollToPanel(const PanelSpec& panel);
    void PrintPanel(const PanelSpec& panel, RgnHandle inSuperPrintRgnH);
    virtual void SuperPrintPanel(const PanelSpec& panel, RgnHandle inSuperPrintRgnH);
    virtual void PrintPanelSelf(const PanelSpec& panel);
    const PanelSpec& GetPrintPanel() const { return mPrintPanel; }

    static LPane* GetLastPaneClicked() { return sLastPaneClicked; }
    static LPane* GetLastPaneMoused() { return sLastPaneMoused; }
    static void SetLastPaneMoused(LPane* pane) { sLastPaneMoused = pane; }
    // The clicks of the last click in a row (2 for a double click).
    static SInt16 GetClickCount() { return sClickCount; }
    // The view that panes read from a layout with a superview of -1 go inside.
    static LView* GetDefaultView() { return sDefaultView; }
    static void SetDefaultView(LView* view) { sDefaultView = view; }

    // The bit depth that drawing is meant for (offscreen views set it while they draw).
    static SInt16 sBitDepth;

protected:
    virtual void FinishCreateSelf() {}
    virtual void ShowSelf() {}
    virtual void HideSelf() {}
    virtual void EnableSelf() {}
    virtual void DisableSelf() {}
    virtual void ActivateSelf() {}
    virtual void DeactivateSelf() {}

    // Which of the effective states changed for this pane (and, in a view, its subpanes).
    enum class StateKind { visible, enabled, active };
    virtual void StateChanged(StateKind kind, Boolean nowOn);

    // The local origin in port coordinates (the superview's image location).
    virtual SPoint32 LocalOriginInPort() const;
    // Makes the pane's port current at origin (0, 0); false without a port.
    Boolean FocusPortAtZero() const;

    PaneIDT mPaneID = 0;
    SDimension16 mFrameSize{0, 0};
    SPoint32 mFrameLocation{0, 0}; // port coordinates
    SInt32 mUserCon = 0;
    LView* mSuperView = nullptr;
    SBooleanRect mFrameBinding{false, false, false, false};
    Boolean mVisible = true;
    Boolean mEnabled = true;
    Boolean mActive = true;
    PanelSpec mPrintPanel{1, 1, 1};

private:
    friend class LView;
    // Keeps the region a draw of the pane is drawing (port coordinates, borrowed) while it
    // runs, for the view's GetLocalUpdateRgn, and puts back the one before after.
    class StDrawingRgn {
    public:
        StDrawingRgn(LPane& pane, RgnHandle rgn) : mPane(pane), mBefore(pane.mDrawingRgn) {
            pane.mDrawingRgn = rgn;
        }
        ~StDrawingRgn() { mPane.mDrawingRgn = mBefore; }
        StDrawingRgn(const StDrawingRgn&) = delete;
        StDrawingRgn& operator=(const StDrawingRgn&) = delete;

    private:
        LPane& mPane;
        RgnHandle mBefore;
    };

    void InitPane(const SPaneInfo& info);
    static void CountClick(LPane* pane, const EventRecord& event);

    RgnHandle mDrawingRgn = nullptr;

    static LPane* sLastPaneClicked;
    static LPane* sLastPaneMoused;
    static LView* sDefaultView;
    static SInt16 sClickCount;
    static UInt32 sLastClickTime;
    static Point sLastClickWhere;
};
