#pragma once
// The drawing of a panel's background sites into a new 32-bit offscreen world of the clip
// rectangle, which becomes the pane's background bitmap; a framework exception leaves the pane
// without one (the panel then prints whole), and nothing is reported.

#include "GUI/GraphicsTable/DrawingTasks/SDrawingTask.h"

#include "Toolbox/Includes/HORef.h"
#include "Toolbox/MRect.h"

#include "Platform/UtilityClasses/LGWorld.h"

class SPanel;
class SQuilloryModel;

class SBackgroundDrawTask : public SDrawingTask {
public:
    // background is the pane's holder of its bitmap, which the task replaces.
    SBackgroundDrawTask(HORef<SPanel> panel, MRect clip, HORef<LGWorld>& background,
                        UInt16 drawFlags, SQuilloryModel* model);
    ~SBackgroundDrawTask() override;

    // Answers 0.
    void* Run() override;

private:
    HORef<SPanel> mPanel;
    MRect mClip;
    HORef<LGWorld>& mBackground;
    UInt16 mDrawFlags;
    SQuilloryModel* mModel;
};
