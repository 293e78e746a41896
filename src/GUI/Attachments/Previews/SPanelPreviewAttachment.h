#pragma once
// The attachment that draws a small picture of a panel into its pane. So far its fitting of a
// panel into a frame, which the canvas pane and the export drawers share, the drawing library's
// output type of a pixel depth, and the Quartz thumbnail of a panel.

#include "GUI/FileCommands/SMergeInfo.h"
#include "GUI/Panes/CGImageAutoRef/CGImageAutoRef.h"

#include "Drawlib/d_dispatch.h"
#include "Platform/Core/MacTypes.h"
#include "Platform/QuickDraw/QDDrawingTypes.h"
#include "Toolbox/Includes/HORef.h"

class SPanel;

class SPanelPreviewAttachment {
public:
    // The largest size of the source's proportions that fits the frame: the frame's width with
    // the height in proportion, else the frame's height with the width in proportion; 0 by 0
    // for a source of no size. Integer arithmetic, truncating.
    static void CalcMaxRect(SInt32& width, SInt32& height, const Rect& frame, const Rect& source);

    // The library's output type of a depth in bits per pixel: 8 gives 1, 16 gives 2, 32 gives
    // 4, any other depth 0.
    static VexoutType DepthToVexoutType(SInt16 depth);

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
};
