#pragma once
// One colour chip: a rectangle of a pane filled with a drawing colour by the drawing library,
// so the chip shows the colour exactly as sites are drawn with it. The task runs at once in the
// drawing of the pane that makes it; an aborted task paints nothing.

#include "GUI/GraphicsTable/DrawingTasks/SDrawingTask.h"

#include "Platform/Core/MacTypes.h"

class LPane;

class SColorChipDrawTask : public SDrawingTask {
public:
    // The pane stays its owner's; the rectangle is in the pane's local coordinates.
    SColorChipDrawTask(LPane* pane, const Rect& chip, UInt32 color);

    // Answers null. A pane that cannot be focused completes the task without drawing.
    void* Run() override;

protected:
    // Opens the drawing library's device for the chip: the screen device on the current port.
    virtual void InitDrawDevice();

    LPane* mPane;
    Rect mChip;
    UInt32 mColor;
};

// The chip of no colour with the current pen: white, crossed in black from corner to corner.
void PaintNoColorChip(const Rect& chip);
