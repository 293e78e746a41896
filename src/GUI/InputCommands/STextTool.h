#pragma once
// The text tool of the canvas: the user drags a rectangle (or clicks), writes the message in
// the message dialog on a working copy of a new text site, and on OK the site goes into the
// current panel as one undoable step. Cancel inserts nothing and returns to the pointer tool.

#include "GUI/InputCommands/SMouseTool.h"

#include "Platform/Core/MacTypes.h"

class SQuilloryPane;

class STextTool : public SMouseTool {
public:
    static constexpr SInt16 curs_TextTool = 2302;

    // stringList names the insertion in the Undo and Redo items.
    STextTool(SQuilloryPane* pane, SInt16 stringList) : mPane(pane), mStringList(stringList) {}
    ~STextTool() override = default;

    bool DoAdjustCursor(const EventRecord& event) override;
    bool DoClick(SMouseDownEvent& event) override;

    SQuilloryPane* GetPane() const { return mPane; }

private:
    SQuilloryPane* mPane;
    SInt16 mStringList;
};
