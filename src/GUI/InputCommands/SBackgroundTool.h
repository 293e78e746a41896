#pragma once
// The background tool of the canvas: the user drags a rectangle (or clicks) and a fill goes
// there at once as one undoable step, moved clear of the fills of the same place and size.

#include "GUI/InputCommands/SMouseTool.h"

#include "Platform/Core/MacTypes.h"

class SQuilloryPane;

class SBackgroundTool : public SMouseTool {
public:
    static constexpr SInt16 curs_BackgroundTool = 2307;

    // stringList names the insertion in the Undo and Redo items.
    SBackgroundTool(SQuilloryPane* pane, SInt16 stringList)
        : mPane(pane), mStringList(stringList) {}
    ~SBackgroundTool() override = default;

    bool DoAdjustCursor(const EventRecord& event) override;
    bool DoClick(SMouseDownEvent& event) override;

    SQuilloryPane* GetPane() const { return mPane; }

private:
    SQuilloryPane* mPane;
    SInt16 mStringList;
};
