#pragma once
// The record behind a DragRef, shared by the drag manager and its GTK side.

#include "Platform/Drag/Drag.h"

#include <vector>

inline constexpr char kDragFlavorTargetPrefix[] = "application/x-brindlemark-flavor-";

struct OpaqueDragRef {
    OpaqueDragRef() = default;
    ~OpaqueDragRef();
    OpaqueDragRef(const OpaqueDragRef&) = delete;
    OpaqueDragRef& operator=(const OpaqueDragRef&) = delete;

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
    // The sending side: where the drag started, its procedures and its image.
    Point origin{0, 0};
    DragSendDataUPP sendProc = nullptr;
    void* sendRefCon = nullptr;
    DragInputUPP inputProc = nullptr;
    void* inputRefCon = nullptr;
    CGImageRef image = nullptr;
    Point imageOffset{0, 0};
};

// The drag this process is sending while TrackDrag runs, and what it asks of it.
namespace DragSendSide {

// Marks the drag as the one being sent for the scope, from the mouse-down point.
class Tracking {
public:
    Tracking(DragRef drag, Point origin);
    ~Tracking();
    Tracking(const Tracking&) = delete;
    Tracking& operator=(const Tracking&) = delete;

private:
    DragRef mPrevious;
};

// The mouse as a drag from this process sees it: passed through the input procedure of the drag
// being sent (with the modifiers held now); unchanged when there is none or it answers an error.
Point InputMouse(DragRef drag, Point mouse);
// Asks the send procedure for the data of a flavor offered without data; true when the flavor
// has data then.
bool EnsureData(DragRef drag, DragItemRef item, FlavorType type);

} // namespace DragSendSide
