#pragma once
// The rectangle, triangle and ellipse tools of the canvas: the user drags a rectangle (or
// clicks) and the tool's own basic shape, taken from the default collection's basic-shapes
// category without a dialog, goes into the current panel as one undoable step.

#include "GUI/InputCommands/SGraphicTool.h"

class SFixedGraphicTool : public SGraphicTool {
public:
    // The tool's number (2311 to 2313) is also its string list: the Undo and Redo texts, then
    // the file name of the basic-shapes container and the shape's name in it.
    SFixedGraphicTool(SQuilloryPane* pane, SInt16 toolNumber)
        : SGraphicTool(pane, toolNumber), mToolNumber(toolNumber) {}

    // The tool's shape at the place, or an empty reference (logged) when the basic-shapes
    // category is missing, or empty when it holds no shape of that name.
    HORef<SSite> GetGraphic(const APoint& pivot, const APoint& size) override;

private:
    SInt16 mToolNumber;
};
