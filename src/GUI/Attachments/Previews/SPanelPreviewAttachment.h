#pragma once
// The attachment that draws a small picture of a panel into its pane when the pane draws: the
// panel fitted into the pane's frame with a white ground and a one-pixel frame, drawn by a
// drawing task run at once through the drawing library's screen device. Its periodical, when
// its owner starts it, has the pane draw again the sites the drawing left marked. Static
// operations make thumbnails of a panel off screen; the fitting of a panel into a frame and the
// library's output type of a depth are shared with the canvas pane and the export drawers.

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/GraphicsTable/DrawingTasks/SDrawingTask.h"
#include "GUI/Panes/CGImageAutoRef/CGImageAutoRef.h"

#include "Drawlib/d_dispatch.h"
#include "Platform/Core/MacTypes.h"
#include "Platform/Framework/LAttachment.h"
#include "Platform/Framework/LPeriodical.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Toolbox/Includes/HORef.h"

class LPane;
class SPanel;

class SPanelPreviewAttachment : public LAttachment, public LPeriodical {
public:
    // The drawing flags of previews; thumbnails add 0x0400.
    static constexpr UInt16 sUseMask = 0x2000;
    // The margin thumbnails give the panel's map.
    static inline SInt16 sDefaultMargin = 0;

    // Attaches itself to the pane, which owns it. The panel reference, the mask and the margin
    // are the caller's and read at each draw; the merge information may be null.
    SPanelPreviewAttachment(LPane* pane, HORef<SPanel>& panel, SMergeInfo* mergeInfo, UInt16& mask,
                            SInt16& margin);
    ~SPanelPreviewAttachment() override;

    // A new task drawing the panel within the rectangle of the pane.
    virtual HORef<SDrawingTask> MakeDrawingTask(const Rect& rect);
    // Drops a finished task; with none left stops repeating and invalidates the panel's sites
    // that are still marked for drawing.
    void SpendTime(const EventRecord& event) override;

    // The largest size of the source's proportions that fits the frame: the frame's width with
    // the height in proportion, else the frame's height with the width in proportion; 0 by 0
    // for a source of no size. Integer arithmetic, truncating.
    static void CalcMaxRect(SInt32& width, SInt32& height, const Rect& frame, const Rect& source);

    // The library's output type of a depth in bits per pixel: 8 gives 1, 16 gives 2, 32 gives
    // 4, any other depth 0.
    static VexoutType DepthToVexoutType(SInt16 depth);

    // A QuickDraw picture of size by size pixels: the panel previewed in an offscreen world of
    // the depth, copied into a picture. Null when it cannot be made. Defined in the
    // PreviewThumbnails library (the folder Thumbnails below this one).
    static PicHandle BuildThumbnail(SInt16 size, HORef<SPanel>& panel, SMergeInfo* mergeInfo,
                                    SInt16 depth);

    // A Quartz image of the panel whose longer side is size pixels, in the panel's proportions,
    // on the background (transparent when null); size 0 gives the panel's own size at 72 pixels
    // per inch. The panel is marked a layout thumbnail while it is drawn, and the library's
    // QuickDraw flag is clear afterwards. The merge information is not needed for it. A failure
    // is logged and gives the empty image; nothing is raised. Defined in the PreviewThumbnails
    // library (the folder Thumbnails below this one), which its callers link: it draws through
    // the export drawers, which use this library.
    static CGImageAutoRef BuildCGThumbnail(SInt16 size, const HORef<SPanel>& panel,
                                           SMergeInfo* mergeInfo, SInt16 depth,
                                           const RGBColor* background);

    // Draws the panel's sites into the pane within the rectangle, through the device that
    // InitDrawDevice opens; a pane that cannot be focused completes it without drawing.
    class UpdateTask : public SDrawingTask {
    public:
        UpdateTask(LPane* pane, const HORef<SPanel>& panel, SMergeInfo* mergeInfo, UInt16 mask,
                   const Rect& rect);
        ~UpdateTask() override;
        void* Run() override;

    protected:
        // The library's standard screen device in colour.
        virtual void InitDrawDevice();

        const Rect& GetRect() const { return mRect; }

    private:
        LPane* mPane;
        HORef<SPanel> mPanel;
        SMergeInfo* mMergeInfo;
        UInt16 mMask;
        Rect mRect;
    };

protected:
    // On the draw message: fits the panel into the frame, marks the sites within and draws.
    void ExecuteSelf(MessageT message, void* ioParam) override;

    LPane* GetPane() const { return mPane; }
    HORef<SPanel>& GetPanel() const { return mPanel; }
    SMergeInfo* GetMergeInfo() const { return mMergeInfo; }
    UInt16 GetMask() const { return mMask; }

private:
    LPane* mPane;
    HORef<SPanel>& mPanel;
    SMergeInfo* mMergeInfo;
    UInt16& mMask;
    SInt16& mMargin;
    HORef<SDrawingTask> mTask = nullptr;
};
