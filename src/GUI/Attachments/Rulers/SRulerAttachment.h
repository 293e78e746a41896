#pragma once
// One ruler beside the canvas: ticks and numbers in inches or centimetres (the units of new
// projects, read afresh at every drawing) of the canvas's current panel, measured from an
// origin the user can move; a dashed mark that follows the mouse and a site being moved; and
// the ruler's guides, dashed lines across the canvas at layout coordinates, which are dragged
// out of the other ruler, moved, and dragged off the canvas to delete them.
//
// Coordinates are the panel's layout coordinates (256 × layout scale to the inch, 256 / 2.54
// × layout scale to the centimetre); frame positions are the ruler pane's local coordinates
// along its axis. A ruler is vertical when its pane is narrower than it is tall. Marks and
// guides are drawn dashed in XOR, so drawing one twice leaves the pixels as they were; the
// ruler itself draws through an offscreen buffer of its frame.
//
// As an attachment of its pane it draws the pane (811), takes its clicks (812: a new guide of
// the click ruler) and its cursor (813), and follows the mouse over it (1001 to 1003). As a
// listener it hears the canvas's mouse-move broadcaster (1001 to 1003), the canvas's repeater
// (2202 site positioned, 2203 site sized), the units registry (2210) and the scroller (3000
// subview changed).

#include "GUI/Attachments/Mouse/SMouseMoveAttachment.h"
#include "GUI/Document/SRulerScale.h"

#include "Drawlib/d_types.h"
#include "Toolbox/MRect.h"

#include "Platform/Cursors/Cursors.h"
#include "Platform/Framework/LListener.h"
#include "Platform/Framework/Panes/LPane.h"

#include <vector>

class LBroadcaster;
class LView;
class SQuilloryPane;

class SRulerAttachment : public SMouseMoveAttachment, public LListener, public SRulerScale {
public:
    // The scroller's message of a changed subview; its parameter is the LView*.
    static constexpr MessageT msg_SubviewChanged = 3000;
    // Guides and marks are dashed in pieces of this many pixels.
    static constexpr SInt16 kDash = 4;

    // Attaches itself to the ruler pane (which owns it), listens to the two broadcasters when
    // given and to the units registry, and notes the canvas's image and panel.
    SRulerAttachment(LPane* rulerPane, LBroadcaster* mouseSource, SQuilloryPane* canvas,
                     LBroadcaster* viewSource, SInt16 cursorID, SInt16 textTraitsID);
    ~SRulerAttachment() override;
    SRulerAttachment(const SRulerAttachment&) = delete;
    SRulerAttachment& operator=(const SRulerAttachment&) = delete;

    LPane* GetRulerPane() const { return mRulerPane; }
    SQuilloryPane* GetCanvas() const { return mCanvas; }
    bool IsVertical() const;
    // The unit in coordinates: an inch or a centimetre times the layout scale.
    double CalcUnit() const;
    // The current panel's map (false without one).
    bool CalcMap(Mapping& mapping) const;
    // The panel's layout height (vertical ruler) or width.
    SInt32 CalcSourceSize() const;
    SInt16 FrameToCoordinate(SInt16 position, const Mapping& mapping) const;
    SInt16 CoordinateToFrame(SInt16 coordinate, const Mapping& mapping) const;
    // A line from a to b in the current port, in pieces of dash pixels drawn and skipped in
    // turn from a (0: a plain line).
    static void DrawLine(Point a, Point b, SInt16 dash);

    // The track mark.
    void DrawTrackPosition();
    void SetTrackPosition(SInt16 position);
    void SetTrackPosition(Point global);
    SInt16 GetTrackPosition() const { return mTrackPosition; }
    bool IsTrackShown() const { return mTrackShown; }

    // The origin: the distance of the ruler's zero from the panel's corner, in coordinates.
    void SetOrigin(SInt16 coordinate, const Mapping& mapping);
    SInt16 GetOriginOffset() const { return mOriginOffset; }

    // Guides (coordinates, in the order they were made).
    const std::vector<SInt16>& GetGuides() const { return mGuides; }
    void DrawRule(SInt16 coordinate, const Mapping& mapping, bool inRuler, bool onCanvas);
    void DrawAllRules(bool inRuler, bool onCanvas);
    // Follows the mouse with the guide line: visible while the point is over the canvas, at the
    // coordinate of its place along the axis (0 when not visible).
    void TrackRule(SInt16& ioCoordinate, bool& ioVisible, Point global);
    // Tracks the guide while the button is down; ioVisible then tells whether it ended over the
    // canvas.
    void DragRule(SInt16& ioCoordinate, bool& ioVisible, Point global);
    void DragNewRule(Point global);
    // The first guide within 3 pixels of the point is dragged, and deleted when it ends off
    // the canvas; answers whether one was hit.
    bool DragExistingRule(Point global);
    // Over a guide: the click ruler's cursor, and true.
    bool AdjustCursorRules(Point global);
    void SetClickRuler(SRulerAttachment* ruler) { mClickRuler = ruler; }

    // Draws the ruler in its frame (local coordinates of the focused ruler pane).
    void DoDraw(const MRect& frame);
    float GetPixelsPerInchOrCentimeter() override;

    void OnMouseEnter(const EventRecord* event) override;
    void OnMouseWithin(const EventRecord* event) override;
    void OnMouseLeave() override;
    virtual void OnSitePositioned(const APoint* point);
    virtual void OnSubviewChanged(LView* view);
    void ListenToMessage(MessageT message, void* ioParam) override;

    // While set, guides drawn on the canvas keep within this region (port coordinates): the
    // part of the canvas a window update is drawing.
    void SetCanvasDrawingRgn(RgnHandle portRgn) { mCanvasDrawingRgn = portRgn; }

protected:
    void ExecuteSelf(MessageT message, void* ioParam) override;
    void DoClick(const SMouseDownEvent& event);
    void DoAdjustCursor(const EventRecord& event);

private:
    // What the ticks of the ruler's frame are; the drawing and the scale both walk them.
    struct Tick {
        SInt16 pixel;
        SInt16 length;
        bool whole;
        double position; // from the ruler's zero, in coordinates
    };
    SInt16 LongestTick(const MRect& frame) const;
    template <typename Visit>
    void WalkTicks(const MRect& frame, const Mapping& mapping, Visit visit) const;
    // The frame position along the axis of a point in the ruler's local coordinates.
    SInt16 AlongAxis(Point local) const { return IsVertical() ? local.v : local.h; }
    Point GlobalToRulerLocal(Point global) const;
    // The panel's layout corner along the axis.
    SInt16 PanelCorner(const Mapping& mapping) const;
    void NoteCanvasState(SInt32& extent, SInt32& scroll, SInt32& source) const;
    bool CanFocusRuler() const;
    // The index of the first guide within 3 pixels of the point, or -1.
    int FindGuide(Point global) const;

    LPane* mRulerPane;
    SQuilloryPane* mCanvas;
    Cursor mCursor{};
    bool mHasCursor = false;
    SInt16 mTextTraitsID;
    bool mTrackShown = false;
    SInt16 mTrackPosition = -1;
    SInt16 mOriginOffset = 0;
    SRulerAttachment* mClickRuler = nullptr;
    std::vector<SInt16> mGuides;
    SInt32 mLastImageSize[2] = {0, 0};
    SInt32 mLastScrollPosition[2] = {0, 0};
    SInt32 mLastSourceSize = 0;
    RgnHandle mCanvasDrawingRgn = nullptr;
};
