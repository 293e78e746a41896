#pragma once
// The record behind a DragRef, shared by the drag manager and its GTK side.

#include "Platform/Drag/Drag.h"

#include <vector>

inline constexpr char kDragFlavorTargetPrefix[] = "application/x-brindlemark-flavor-";

struct OpaqueDragRef {
    struct Flavor {
        FlavorType type;
        std::vector<UInt8> data;
        FlavorFlags flags = 0;
        // False for a flavor offered without data.
        bool hasData = true;
    };
    struct Item {
        DragItemRef ref;
        std::vector<Flavor> flavors;
    };
    std::vector<Item> items;
    Point mouse{0, 0};
    DragAttributes attributes = 0;
    DragItemRef nextRef = 1;
    // Made by this process (NewDrag), or received from a drag this process started.
    bool own = false;
};
