#pragma once
// The graphic tool of the canvas: the user drags a rectangle (or clicks) and chooses a graphic
// for it; the graphic site goes into the current panel as one undoable step. Without a site to
// insert the canvas returns to the pointer tool.

#include "GUI/InputCommands/SMouseTool.h"

#include "Drawlib/d_types.h"
#include "Toolbox/Includes/HORef.h"

#include "Platform/Core/MacTypes.h"

class SQuilloryPane;
class SSite;

class SGraphicTool : public SMouseTool {
public:
    static constexpr SInt16 curs_GraphicTool = 2305;

    // stringList names the insertion in the Undo and Redo items.
    SGraphicTool(SQuilloryPane* pane, SInt16 stringList) : mPane(pane), mStringList(stringList) {}
    ~SGraphicTool() override = default;

    bool DoAdjustCursor(const EventRecord& event) override;
    bool DoClick(SMouseDownEvent& event) override;
    // The site to insert at the place (layout units), or an empty reference for none: here a
    // graphic site with the graphic chosen in the graphics dialog.
    virtual HORef<SSite> GetGraphic(const APoint& pivot, const APoint& size);

    SQuilloryPane* GetPane() const { return mPane; }

private:
    SQuilloryPane* mPane;
    SInt16 mStringList;
};
