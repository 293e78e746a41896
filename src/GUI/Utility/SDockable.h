#pragma once
// A window that docks at an edge of the main screen (a floating palette): the edges it may dock
// at, the edge it is docked at now, and the move that docks it. Its position record saves the
// dock state and docks it again on restoring.

#include "Platform/Core/MacTypes.h"

class SDockable {
public:
    // A set of screen edges, tried in the order top, left, bottom, right; 0 is none.
    using DockType = UInt16;
    enum : DockType {
        dock_None = 0,
        dock_Top = 1,
        dock_Left = 2,
        dock_Bottom = 4,
        dock_Right = 8,
        dock_AllEdges = 15,
    };

    virtual DockType GetDockType() const = 0;
    virtual void SetDockType(DockType type) = 0;
    // The edge the window is docked at now; 0 when it floats.
    virtual DockType GetDockState() const = 0;
    // Docks at the first edge of the set the window may dock at, or undocks when there is none.
    virtual void SetDockState(DockType edges) = 0;

protected:
    SDockable() = default;
    SDockable(const SDockable&) = default;
    SDockable& operator=(const SDockable&) = default;
    ~SDockable() = default;
};
