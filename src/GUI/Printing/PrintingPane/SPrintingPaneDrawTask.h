#pragma once
// The drawing of one printed panel, run at once by the printing pane on the main thread (the
// drawing library's device and settings are module-wide): the panel drawn in one band through
// the library's printing device on the task's port, with the pane's background bitmap under
// it, mirrored when the panel asks, and its crop marks. Framework exceptions of the drawing are
// recorded in the pane, which ends the job when it reports into the session.

#include "GUI/GraphicsTable/DrawingTasks/SDrawingTask.h"
#include "GUI/Printing/STypeRect.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MRect.h"

#include "Platform/QuickDraw/QDOffscreen.h"
#include "Platform/UtilityClasses/LGWorld.h"

class LMirrorGWorld;
class SPanel;
class SPrintingPane;
class SQuilloryModel;

// The drawing library's image drawing: PathFlexImage or FlexImage.
using SPrintImageFunction = SInt16 (*)(GWorldPtr world, const Rect* source, const Rect* destination,
                                       SInt16 mode, RgnHandle mask);

class SPrintingPaneDrawTask : public SDrawingTask {
public:
    SPrintingPaneDrawTask(HORef<SPanel> panel, UInt16 turns, MRect clip, UInt8 rotated, float scale,
                          GrafPtr port, HORef<LGWorld> background, UInt16 drawFlags,
                          SPrintImageFunction imageFunction, SQuilloryModel* model,
                          SPrintingPane& pane);
    ~SPrintingPaneDrawTask() override;

    // Answers 0.
    void* Run() override;
    // Draws the band (the clip rectangle); no offscreen world is used.
    void InnerDrawLoop(HORef<LMirrorGWorld> world, MRect& band, bool mirror);
    void DrawHashMarks(const STypeRect& rect);
    // A circle of radius 10 centred in the rectangle.
    void DrawTestPage(const MRect& rect);

private:
    HORef<SPanel> mPanel;
    UInt16 mTurns;
    MRect mClip;
    UInt8 mRotated;
    float mScale;
    GrafPtr mPort;
    HORef<LGWorld> mBackground;
    UInt16 mDrawFlags;
    SPrintImageFunction mImageFunction;
    SQuilloryModel* mModel;
    SPrintingPane& mPane;
};
