#pragma once
// A view: a pane that holds subpanes and shows part of an image larger (or smaller) than its
// frame. The image has a size and a place (its top left in port coordinates); the scroll
// position is how far the image's top left lies above and left of the frame's. Subpanes lie in
// the image's coordinates and move with it when it scrolls.
//
// Scrolling moves the pixels already drawn and adds only the revealed strips to the update
// region. The reconcile-overhang setting keeps the image from being scrolled so far that its
// far edge leaves the frame (when the image is large enough to fill it).
//
// A view deletes its subpanes (the last first) when it is deleted.

#include "Platform/Framework/Panes/LPane.h"
#include "Platform/Framework/TArray.h"

class LView : public LPane {
public:
    static constexpr ClassIDT class_ID = FourCC("view");

    LView();
    LView(const SPaneInfo& paneInfo, const SViewInfo& viewInfo);
    // From a layout: the pane record and the view record.
    explicit LView(LStream* stream);
    ~LView() override;

    const TArray<LPane*>& GetSubPanes() const { return mSubPanes; }
    // Adds or takes away a subpane (PutInside calls these).
    virtual void AddSubPane(LPane* sub);
    virtual void RemoveSubPane(LPane* sub);
    void DeleteAllSubPanes();
    LPane* FindPaneByID(PaneIDT id) override;
    // The topmost subpane a click at the port point goes to (IsHitBy), or null.
    virtual LPane* FindSubPaneHitBy(SInt32 hPort, SInt32 vPort) const;
    // The deepest pane below this view a click at the port point goes to (this one when no
    // subpane is hit).
    LPane* FindDeepSubPaneContaining(SInt32 hPort, SInt32 vPort);

    // The image.
    void GetImageSize(SDimension32& outSize) const { outSize = mImageSize; }
    void GetScrollPosition(SPoint32& outPosition) const;
    void GetScrollUnit(SPoint32& outUnit) const { outUnit = mScrollUnit; }
    void SetScrollUnit(const SPoint32& unit);
    // The image's top left in port coordinates.
    void GetImageLocation(SPoint32& outLocation) const { outLocation = mImageLocation; }
    // Resizing the image to a size goes through resizing it by the difference.
    virtual void ResizeImageTo(SInt32 width, SInt32 height, Boolean refresh);
    virtual void ResizeImageBy(SInt32 widthDelta, SInt32 heightDelta, Boolean refresh);
    // Scrolls the image left by hDelta and up by vDelta pixels.
    virtual void ScrollImageBy(SInt32 hDelta, SInt32 vDelta, Boolean refresh);
    void ScrollImageTo(SInt32 left, SInt32 top, Boolean refresh);
    // As ScrollImageBy, kept so the frame stays within the image (when it fits); answers
    // whether it scrolled.
    virtual Boolean ScrollPinnedImageBy(SInt32 hDelta, SInt32 vDelta, Boolean refresh);
    // Scrolls back where the frame shows beyond the image's far edges (when reconciling).
    virtual void ReconcileFrameAndImage(Boolean refresh);
    Boolean GetReconcileOverhang() const { return mReconcileOverhang; }
    void SetReconcileOverhang(Boolean reconcile) { mReconcileOverhang = reconcile; }
    // Whether the image point is shown (in the revealed frame).
    Boolean ImagePointIsInFrame(SInt32 h, SInt32 v) const;
    void ImageToLocalPoint(const SPoint32& image, Point& outLocal) const;
    void LocalToImagePoint(const Point& local, SPoint32& outImage) const;

    // Panes.
    void CalcRevealedRect(Rect& outRect) const override;
    Boolean CalcLocalFrameRect(Rect& outRect) const override;
    void ResizeFrameBy(SInt16 widthDelta, SInt16 heightDelta, Boolean refresh) override;
    void MoveBy(SInt32 hDelta, SInt32 vDelta, Boolean refresh) override;
    void AdaptToSuperScroll(SInt32 hDelta, SInt32 vDelta) override;
    Boolean FocusDraw(LPane* subPane = nullptr) override;
    void Draw(RgnHandle inSuperDrawRgnH) override;
    // The area being drawn, in local coordinates, as a new region the caller disposes of:
    // while the view draws, the region it draws; at other times what waits in its window's
    // update region (nothing for a port of no window). Either is cut to the revealed frame.
    // Null when there is no memory.
    virtual RgnHandle GetLocalUpdateRgn();
    void Click(SMouseDownEvent& ioMouseDown) override;
    void AdjustMouse(Point inPortPt, const EventRecord& inEvent, RgnHandle outMouseRgn) override;
    void PortToLocalPoint(Point& ioPoint) const override;
    void LocalToPortPoint(Point& ioPoint) const override;

    // Printing: the sheets the image takes at the frame's size, and those of any subpane when
    // more; scrolling to a sheet scrolls the image to it (when the view has it) and lets every
    // subpane scroll, and the view has the sheet when it or a subpane has it; printing clips to
    // the revealed frame and prints the subpanes after.
    void CountPanels(UInt32& outHoriz, UInt32& outVert) override;
    Boolean ScrollToPanel(const PanelSpec& panel) override;
    void SuperPrintPanel(const PanelSpec& panel, RgnHandle inSuperPrintRgnH) override;

    // Told when the image of a subview moved or changed size, or its frame changed size (a
    // scroller adjusts its bars); nothing here.
    virtual void SubImageChanged(LView* subView);

    // The view drawing has focused on last, or null.
    static LView* GetInFocusView() { return sInFocusView; }
    // Forgets the focus when it is the view's (null: any view's), putting its port's origin
    // back at (0, 0).
    static void OutOfFocus(LView* view);

protected:
    void StateChanged(StateKind kind, Boolean nowOn) override;
    SPoint32 LocalOriginInPort() const override;
    // Moves the port's pixels in the revealed frame and invalidates what is revealed.
    virtual void ScrollBits(SInt32 hDelta, SInt32 vDelta);
    void TellSuperImageChanged();
    // Draws the window's update region through the pane tree and empties it (BeginUpdate to
    // EndUpdate, whatever the drawing throws), the window's port current at origin (0, 0)
    // while it draws and the port current before afterwards.
    void DrawUpdateOf(WindowRef window);

    TArray<LPane*> mSubPanes;
    SDimension32 mImageSize{0, 0};
    SPoint32 mImageLocation{0, 0}; // port coordinates
    SPoint32 mScrollUnit{1, 1};
    Boolean mReconcileOverhang = false;

private:
    friend class LPane;
    void InitView(const SViewInfo& info);

    static LView* sInFocusView;
};
