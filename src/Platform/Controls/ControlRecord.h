#pragma once
// The record behind a ControlRef, for the Control Manager's own sources and its widgets.

#include "Platform/Controls/Controls.h"

#include <string>

struct ControlView;

struct OpaqueControlRef {
    WindowRef owner = nullptr;
    Rect bounds{};
    SInt16 value = 0;
    SInt16 minimum = 0;
    SInt16 maximum = 0;
    std::string title; // Mac Roman
    UInt8 hilite = 0;
    bool visible = false;
    SInt16 kind = pushButProc;
    SRefCon refCon = 0;
    SInt16 popupMenuID = 0;
    MenuRef popupMenu = nullptr;
    ControlView* view = nullptr;
};

// Shows a control; told after every change of the record.
struct ControlView {
    virtual ~ControlView() = default;
    virtual void Show(const OpaqueControlRef& control) = 0;
};

namespace ControlsGtk {

// The control's widget in its window, when the window has a display; null otherwise.
ControlView* MakeView(ControlRef control);

} // namespace ControlsGtk
