#pragma once
// The canvas of a project window: a scrolling view that shows the current panel (card face) of
// the document's model at a chosen magnification on a larger grey workspace. The pane owns the
// model reference that editing goes through, the command dispatcher that command attachments
// register with, a repeater through which it reports selection, position, dimensions and zoom,
// the grab metrics of its handles, the optional offscreen backing store and the regions that
// drive redrawing.
//
// Coordinates: the pane's image pixels (16-bit local coordinates; the document rectangle is
// centred in an image three times its fitted size) and the panel's layout units (the panel's
// map rectangle, centred on (0, 0)); points go between them through the panel's rotangle map.
// A site's do-level tells whether it must be drawn again: 0 clean, 0xFFFC marked, anything
// above 0xFFFB counts as marked.
//
// Drawing: an update marks the sites its region meets and runs an update task at once, which
// draws the paper's sites (clipped inside the border), then those wholly on the workspace. With
// a backing store the pane's invalid areas go to the store, which draws offscreen at idle time
// and copies itself into the window. An update task cut short leaves its area in the interrupt
// region, which the next idle pass invalidates again.

#include "GUI/Application/AppleEvents/SDisplayManagerListener.h"
#include "GUI/GraphicsTable/DrawingTasks/SDrawingTask.h"
#include "GUI/Sites/SQuilloryModel.h"
#include "GUI/Utility/SBroadcastRepeater.h"
#include "GUI/Utility/SDragAndDrop.h"

#include "Drawlib/d_grab.h"
#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MRect.h"
#include "Toolbox/MRegion.h"

#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/Framework/Panes/LView.h"
#include "Platform/Quartz/CGContext.h"

class LAttachment;
class SCommandDispatcher;
class SGWorldView;
class SQuilloryDoc;

class SQuilloryPane : public LView,
                      public LCommander,
                      public LPeriodical,
                      public SDragAndDrop,
                      public SDisplayManagerListener {
public:
    static constexpr ClassIDT class_ID = FourCC("QLPN");

    // The messages the repeater broadcasts.
    enum : MessageT {
        msg_SiteSelected = 2201,   // HORef<SSite>* of the selected site (may be empty)
        msg_SitePositioned = 2202, // APoint* in 1/256 inch from the panel's top left, or null
        msg_SiteSized = 2203,      // Placement* being dragged, its size in 1/256 inch
        msg_PanelZoomed = 2204,    // double*: the zoom factor, 1.0 = actual size
    };
    // The offscreen layout of panes made from records, and the handles' sizes.
    static constexpr ResIDT kDefaultGWorldViewID = 2205;
    static constexpr UInt16 kStreamHandleSize = 11;
    static constexpr UInt16 kRecordHandleSize = 9;
    // The source name of the pane's lines in the error log.
    static constexpr const char* kLogSource = "GUI/Document/SQuilloryPane";

    // Each builds a model of its own (of the default project type) until SetModel.
    SQuilloryPane();
    // After the view's data, the offscreen layout id (16-bit); 11-pixel handles.
    explicit SQuilloryPane(LStream* stream);
    // Offscreen layout 2205; 9-pixel handles.
    SQuilloryPane(const SPaneInfo& paneInfo, const SViewInfo& viewInfo);
    ~SQuilloryPane() override;
    SQuilloryPane(const SQuilloryPane&) = delete;
    SQuilloryPane& operator=(const SQuilloryPane&) = delete;

    // Model, document and commands.
    HORef<SQuilloryModel> Model() const { return mModel; }
    void SetModel(const HORef<SQuilloryModel>& model) { mModel = model; }
    bool Dirty() const;
    void SetDirty(bool dirty);
    SQuilloryDoc* GetDocPtr() const { return mDoc; }
    void SetDocPtr(SQuilloryDoc* doc) { mDoc = doc; }
    SCommandDispatcher* GetDispatcher() const { return mDispatcher; }
    // Registers the command attachment with the pane's dispatcher, which owns it from then on.
    virtual void AddCommandAttachment(LAttachment* attachment, CommandT command);
    LBroadcaster* GetRepeater() { return &mRepeater; }
    const MRect& GetDocRect() const { return mDocRect; }
    GrabMetrics& TheGrabMetrics() { return mGrabMetrics; }
    SInt32 WireFrame() const { return mWireFrame; }
    void SetWireFrame(SInt32 on);
    SGWorldView* GetGWorldView() const { return mGWorldView; }
    LView* GetBackingStore() const { return mBackingStore; }

    // Geometry (SQuilloryPaneGeometry.cpp).
    void CalcDocRect();
    MRect GetZoomRect() const;
    void SetZoomRect(const Rect& zoom);
    SInt32 CalcZoom100Size();
    void ZoomToScale(SInt16 numerator, SInt16 denominator);
    // Without a current panel the sizes are left as they are.
    void CalcZoomFitSize(SInt32& width, SInt32& height);
    bool IsZoomedToFit();
    void ZoomToFit();
    APoint GetViewCenter() const;
    void SetViewCenter(const APoint& center);
    // Where and how large new objects go, in layout units.
    APoint GetInsertSize();
    APoint GetInsertPivot();
    void GetInsertFromRect(APoint& pivot, APoint& size, const MRect& rect);
    // Whether the rectangle meets the document (not whether it lies inside).
    bool RectInsideDoc(const Rect& rect) const;
    bool SiteInsideDoc(const SSite& site) const;

    // Selection and reports (SQuilloryPaneSelection.cpp).
    void ClearAllSelections();
    void SetSelection(const HORef<SSite>& site);
    void OnSelectionChanged();
    Rect CalcSelectionBounds();
    // Follows the mouse while the button is down, framing the rectangle from start to it (a
    // square with Shift); r is the last one, in local coordinates.
    void TrackSelectionRect(MRect& rect, Point start);
    void ChangeCurrentLabel(UInt16 label);
    void ReportDescription();
    void ReportPosition(const APoint* layoutPoint);
    void ReportPosition();
    void ReportDimensions(const Placement* placement);

    // Drops: the pane's attachments decide; the position follows the drag.
    void EnterDropArea(DragReference drag, Boolean dragHasLeftSender) override;
    void LeaveDropArea(DragReference drag) override;
    void InsideDropArea(DragReference drag) override;

    void OnDisplayManagerEvent(const AEDesc& event, long eventID) override;

    // Drawing and idle tasks (SQuilloryPaneDrawing.cpp).
    void InvalidateDocRect(const Rect& rect, bool setDoLevels, RgnHandle region);
    void InvalidateSite(const HORef<SPanel>& panel, SiteList::iterator site, bool setDoLevels,
                        RgnHandle region);
    void InvalidateAllSites();
    virtual void EnqueueDocUpdateRgn(HORef<MRegion> region);
    virtual void DequeueDocUpdateRgn();
    virtual void AppendInterruptRegion(const HORef<MRegion>& region);
    virtual void ClearInterruptRegion();
    const HORef<MRegion>& GetInterruptRegion() const { return mInterruptRgn; }
    void CheckDoLevels();
    void UpdatePort() override;
    void SpendTime(const EventRecord& event) override;
    void DrawSelf() override;
    virtual void StartUpdateTask(HORef<SDrawingTask> task);
    virtual void ClearUpdateTask();
    virtual void SetDocDoLevels(HORef<MRegion> region, const Rect& docRect);
    virtual void SetWorkspaceDoLevels(HORef<MRegion> region, LPane* target);
    // Answers whether the drawing was aborted; a null target is the pane.
    virtual bool DrawSites(HORef<MRegion> region, const Rect& docRect, LPane* target);
    virtual void DrawBackingStore();
    // Each answers whether it drew; a null view is the pane.
    bool DrawWindowBackground(LView* view);
    bool DrawDocumentBackground();
    bool DrawDocumentBorder(MRect& inner, LView* view);
    // Moves the clip one pixel inward on each side where the bounds reach past the document.
    static void AdjustClipRectForBorder(const MRect& bounds, const Rect& docRect, MRect& clip);

    // Highlights, handles and overlay (SQuilloryPaneHilite.cpp).
    static void AdjustPlacementForGrab(Placement& placement);
    void SetLocateGrabs(const Placement& placement, const APoint& mouse);
    void MoveGrabSize(Placement& placement, SInt16 handle, const Placement& start,
                      const APoint& mouse, bool constrain, bool fromCenter);
    void ModifyPlacements(const Placement& before, const Placement& after);
    void DrawPlacementHilite(const Placement& placement, bool notCurrent);
    void HilitePlacement(const Placement& placement, bool notCurrent, bool unused = false);
    void HiliteGrabs(bool unused = false);
    void ClearOverlay();
    CGContextRef InitOverlayForDrawing();
    void CloseOverlayForDrawing(CGContextRef context);
    void FrameCropRectInOverlay(CGContextRef context, MRect outer, MRect inner);
    CGRect GetCGRectForOverlay(MRect rect);
    // The handles a highlight shows for the current selection.
    UInt16 HandleMaskForSelection() const;

    // Class-wide settings.
    static SQuilloryPane* GetDefaultQuilloryPane() { return sDefaultQuilloryPane; }
    static UInt8 GetUseBackingStore() { return sUseBackingStore; }
    static void SetUseBackingStore(UInt8 use) { sUseBackingStore = use; }
    // The free memory that must remain once a backing store is sized (4 MiB).
    static SInt32 GetBackingStorePad() { return sBackingStorePad; }
    static void SetBackingStorePad(SInt32 pad) { sBackingStorePad = pad; }
    static UInt8 sSnapToGrid;
    static UInt8 sResizeCenter;
    static SQuilloryDoc* m_pDocLastActivated;

    // The pane's tasks, run at once where they are started.
    class UpdateTask : public SDrawingTask {
    public:
        UpdateTask(SQuilloryPane* pane, const HORef<MRegion>& region, const Rect& docRect);
        void* Run() override;
        void Abort() override;

    private:
        SQuilloryPane* mPane;
        HORef<MRegion> mRegion;
        MRect mDocRect;
    };
    class HiliteTask : public SDrawingTask {
    public:
        HiliteTask(SQuilloryPane* pane, const Placement& placement, bool notCurrent);
        void* Run() override;

    private:
        SQuilloryPane* mPane;
        Placement mPlacement;
        UInt8 mNotCurrent;
    };

protected:
    virtual void CreateBackingStore();
    void FinishCreateSelf() override;
    void ActivateSelf() override;
    void DeactivateSelf() override;

public:
    void ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) override;
    void ScrollImageBy(SInt32 hDelta, SInt32 vDelta, Boolean refresh) override;
    void ResizeImageBy(SInt32 widthDelta, SInt32 heightDelta, Boolean refresh) override;

protected:
    void ReceiveDragItemSelf(SDropAttachment::DragData& data) override;
    void ItemIsAcceptableSelf(SDropAttachment::DragData& data) override;

private:
    void InitPane(ResIDT gworldViewID, UInt16 handleSize);
    // Sizes the offscreen world's depth to the deepest screen and checks the memory reserve.
    void SetBackingStoreDepth();
    void CheckBackingStorePad() const;
    void DropBackingStore();
    void RedrawUncoveredStore(SInt16 widthDelta, SInt16 heightDelta);
    // The target of invalidation: the backing store when there is one, else the pane.
    LPane* InvalidationTarget();
    void SetBoundsFromSites(HORef<SPanel>& panel);
    bool DrawPass(SPanel& panel, const MRect& clip, const MergeFieldList* fields);
    // The model's current panel, or null.
    HORef<SPanel> CurrentPanel() const;
    // The map and rotangle of the current panel (false without one).
    bool GetPanelMap(Rect& map, Rotangle& rotangle);
    APoint LocalToLayout(Point local);

    HORef<SQuilloryModel> mModel = nullptr;
    SCommandDispatcher* mDispatcher;
    SBroadcastRepeater mRepeater;
    MRect mDocRect;
    GrabMetrics mGrabMetrics{};
    SInt32 mWireFrame = 0;
    HORef<SDrawingTask> mUpdateTask = nullptr;
    HORef<MRegion> mInterruptRgn = nullptr;
    ResIDT mGWorldViewID = 0;
    SGWorldView* mGWorldView = nullptr;
    LView* mBackingStore = nullptr;
    SQuilloryDoc* mDoc = nullptr;
    HORef<MRegion> mDocUpdateRgn = nullptr;

    static SQuilloryPane* sDefaultQuilloryPane;
    static UInt8 sUseBackingStore;
    static SInt32 sBackingStorePad;
};
