#pragma once
// A mouse tool of the canvas: the canvas's mouse attachment hands every click and every cursor
// request of the pane to its current tool. Both operations answer whether the pane should
// handle the event as well: false when the tool set the cursor or handled the click.

#include "Platform/Core/MacEvents.h"

struct SMouseDownEvent;

class SMouseTool {
public:
    virtual ~SMouseTool() = default;
    virtual bool DoAdjustCursor(const EventRecord& event) = 0;
    virtual bool DoClick(SMouseDownEvent& event) = 0;
};
