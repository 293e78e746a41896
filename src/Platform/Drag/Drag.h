#pragma once
// The Drag Manager's receiving side: drags that arrive at the program's windows, each a list of
// items carrying data in one or more flavors, and the handlers a window installs to track a
// drag over it and to receive the drop. Files dropped from the desktop arrive as items of the
// file flavor ('hfs ': the file's type, creator, Finder flags and specification).
//
// A handler answers noErr to go on; a receive handler that answers an error refuses the drop.
// The GTK side turns the window's drag-and-drop signals into these calls; DragDeliver does the
// same for tests and for drags made within the program.

#include "Platform/Core/MacTypes.h"
#include "Platform/Files/FileRecords.h"
#include "Platform/Quartz/CGImage.h"
#include "Platform/QuickDraw/QDRegions.h"
#include "Platform/Windows/Windows.h"

#include <string>
#include <vector>

struct OpaqueDragRef;
using DragRef = OpaqueDragRef*;
using DragReference = DragRef;
using DragItemRef = UInt32;
using ItemReference = DragItemRef;
using FlavorType = OSType;
using FlavorFlags = UInt32;
using DragAttributes = UInt32;
using DragTrackingMessage = SInt16;

enum : FlavorType {
    flavorTypeHFS = FourCC("hfs "),
    kDragFlavorTypeHFS = flavorTypeHFS,
};

// A flavor's flags: offered to this program only, made by the sender from another flavor, not
// to be kept by the receiver (as in a clipping file).
enum : FlavorFlags {
    flavorSenderOnly = 1,
    flavorSenderTranslated = 2,
    flavorNotSaved = 4,
};

using DragImageFlags = UInt32;

enum : DragAttributes {
    kDragHasLeftSenderWindow = 1,
    kDragInsideSenderApplication = 2,
    kDragInsideSenderWindow = 4,
};

enum : DragTrackingMessage {
    kDragTrackingEnterHandler = 1,
    kDragTrackingEnterWindow = 2,
    kDragTrackingInWindow = 3,
    kDragTrackingLeaveWindow = 4,
    kDragTrackingLeaveHandler = 5,
};

enum : OSErr {
    badDragRefErr = -1850,
    badDragItemErr = -1851,
    badDragFlavorErr = -1852,
    dragNotAcceptedErr = -1857,
    cantGetFlavorErr = -1854,
    duplicateFlavorErr = -1853,
};

// The file flavor's data.
struct HFSFlavor {
    OSType fileType;
    OSType fileCreator;
    UInt16 fdFlags;
    FSSpec fileSpec;
};

using DragTrackingHandlerUPP = OSErr (*)(DragTrackingMessage message, WindowRef window,
                                         void* refCon, DragRef drag);
using DragReceiveHandlerUPP = OSErr (*)(WindowRef window, void* refCon, DragRef drag);

// Each window has at most one handler of each kind per refCon; installing again replaces it.
OSErr InstallTrackingHandler(DragTrackingHandlerUPP handler, WindowRef window, void* refCon);
OSErr InstallReceiveHandler(DragReceiveHandlerUPP handler, WindowRef window, void* refCon);
OSErr RemoveTrackingHandler(DragTrackingHandlerUPP handler, WindowRef window);
OSErr RemoveReceiveHandler(DragReceiveHandlerUPP handler, WindowRef window);

OSErr CountDragItems(DragRef drag, UInt16* numItems);
// Items are numbered from 1.
OSErr GetDragItemReferenceNumber(DragRef drag, UInt16 index, DragItemRef* item);
OSErr GetFlavorFlags(DragRef drag, DragItemRef item, FlavorType type, FlavorFlags* flags);
OSErr GetFlavorDataSize(DragRef drag, DragItemRef item, FlavorType type, Size* dataSize);
// Copies at most *dataSize bytes from the offset; *dataSize becomes the number copied.
OSErr GetFlavorData(DragRef drag, DragItemRef item, FlavorType type, void* dataPtr, Size* dataSize,
                    UInt32 dataOffset);
// The mouse (global); the pinned mouse is the same point.
OSErr GetDragMouse(DragRef drag, Point* mouse, Point* globalPinnedMouse);
OSErr GetDragAttributes(DragRef drag, DragAttributes* flags);
OSErr GetDragItemBounds(DragRef drag, DragItemRef item, Rect* itemBounds);

// Making drags (the GTK side, tests).
DragRef DragNew();
void DragDispose(DragRef drag);
DragItemRef DragAddItem(DragRef drag);
OSErr DragAddFlavor(DragRef drag, DragItemRef item, FlavorType type, const void* data, Size size);
// An item of the file flavor for the file at the POSIX path (fnfErr when there is none).
OSErr DragAddFile(DragRef drag, const std::string& path);
void DragSetMouse(DragRef drag, Point globalMouse);
void DragSetAttributes(DragRef drag, DragAttributes attributes);

// The sending side.
OSErr NewDrag(DragRef* outDrag);
OSErr DisposeDrag(DragRef drag);
// Adds a flavor to the item (made when the drag has no item of that number yet); data may be
// null (size 0) for a flavor offered without data.
OSErr AddDragItemFlavor(DragRef drag, DragItemRef item, FlavorType type, const void* data,
                        Size size, FlavorFlags flags);
// Replaces the flavor's data from the offset on (the data grows to hold it); the flavor then has
// data. cantGetFlavorErr for a flavor the item does not have.
OSErr SetDragItemFlavorData(DragRef drag, DragItemRef item, FlavorType type, const void* data,
                            Size size, UInt32 dataOffset);
// The procedure that supplies the data of a flavor offered without data when a receiver asks
// for it (it calls SetDragItemFlavorData), and the procedure that sees (and may change) the
// mouse and the modifiers while the drag runs. Each gets the reference constant given here.
using DragSendDataUPP = OSErr (*)(FlavorType type, void* refCon, DragItemRef item, DragRef drag);
using DragInputUPP = OSErr (*)(Point* mouse, SInt16* modifiers, void* refCon, DragRef drag);
OSErr SetDragSendProc(DragRef drag, DragSendDataUPP proc, void* refCon);
OSErr SetDragInputProc(DragRef drag, DragInputUPP proc, void* refCon);
// Where the drag started: the mouse-down point of TrackDrag (global).
OSErr GetDragOrigin(DragRef drag, Point* initialMouse);
// The drag's image, in place of the region's outline: the image (retained until the drag goes)
// with its top-left corner at the offset from the mouse. Needs Gestalt 'drag' bit 3.
OSErr SetDragImageWithCGImage(DragRef drag, CGImageRef image, const CGPoint* imageOffsetPt,
                              DragImageFlags flags);
// Tracks the drag from the mouse-down event with the region (global coordinates) as its image,
// until it is dropped (noErr) or given up (userCanceledErr).
OSErr TrackDrag(DragRef drag, const EventRecord* event, RgnHandle region);
// The private target of a flavor: "application/x-brindlemark-flavor-" and the code in eight
// lower-case hexadecimal digits; the flavor of such a target name (false for any other name).
std::string DragFlavorTarget(FlavorType type);
bool DragFlavorOfTarget(const std::string& target, FlavorType& outType);
// The targets other programs see the item under: each flavor's private target and, for text
// ('TEXT', Mac Roman), the same text as UTF-8 ("text/plain;charset=utf-8", "UTF8_STRING"),
// and "text/uri-list" when the text is a web or mail address that the program opens.
std::vector<std::string> DragItemTargets(DragRef drag, DragItemRef item);
// Whether the target is a private one of a flavor offered to this program only
// (flavorSenderOnly): such targets are offered to the program's own windows alone.
bool DragTargetIsSenderOnly(DragRef drag, DragItemRef item, const std::string& target);
// The bytes of the item under one of its targets; false for a target it does not offer, or a
// flavor offered without data that the send procedure does not supply.
bool DragItemTargetData(DragRef drag, DragItemRef item, const std::string& target,
                        std::string& outData);
// Whether a drag's items came from the program's own drag (a drag that this process started);
// drags from other programs, the desktop's files among them, answer false.
bool DragIsFromThisProcess(DragRef drag);
void DragSetFromThisProcess(DragRef drag, bool own);
// Tests drive TrackDrag without a display: the tracker walks the drag over the windows (with
// DragTrack and DragReceive) and answers what TrackDrag answers. Null restores the GTK drag.
using DragTrackerForTests = OSErr (*)(DragRef drag, const EventRecord* event, RgnHandle region);
void SetDragTrackerForTests(DragTrackerForTests tracker);

// The icon the last drag sent through the toolkit showed (tests): its pixels (ARGB32, rows of
// the width), where the mouse held it (the offset of its top-left corner from the mouse), and
// whether it was the drag's image or the region's outline.
struct DragIconForTests {
    int width = 0;
    int height = 0;
    Point offset{0, 0};
    bool fromImage = false;
    std::vector<UInt32> pixels;
};
bool DragLastIconForTests(DragIconForTests& outIcon);

// Runs the window's handlers: a tracking message to each tracking handler, answering noErr
// when one takes the drag where it is (or the window has none) and dragNotAcceptedErr when
// every one refuses it; or (drop) the receive handlers, answering noErr when one took the drop
// and dragNotAcceptedErr otherwise. Handlers that throw count as refusing; nothing thrown
// leaves here.
OSErr DragTrack(WindowRef window, DragTrackingMessage message, DragRef drag);
OSErr DragReceive(WindowRef window, DragRef drag);
// Forgets every handler (tests).
void DragReset();
