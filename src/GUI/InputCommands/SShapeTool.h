#pragma once
// The shape tool of the canvas: the user drags a rectangle (or clicks) and chooses a basic
// shape in the shapes browser; the shape goes into the current panel as one undoable step.
// Cancel inserts nothing and leaves the shape tool current.

#include "GUI/InputCommands/SMouseTool.h"

#include "Platform/Core/MacTypes.h"

class SQuilloryPane;

class SShapeTool : public SMouseTool {
public:
    static constexpr SInt16 curs_ShapeTool = 2306;
    // The catalogue's category of basic shapes.
    static constexpr UInt16 kBasicShapesCategory = 24;

    // stringList names the insertion in the Undo and Redo items.
    SShapeTool(SQuilloryPane* pane, SInt16 stringList) : mPane(pane), mStringList(stringList) {}
    ~SShapeTool() override = default;

    bool DoAdjustCursor(const EventRecord& event) override;
    bool DoClick(SMouseDownEvent& event) override;

    SQuilloryPane* GetPane() const { return mPane; }

private:
    SQuilloryPane* mPane;
    SInt16 mStringList;
};
