#pragma once
// Builds objects from layouts ('PPob' resources) and links listeners to controls ('RidL').
//
// A layout stream (big-endian) is a 16-bit version (2), then tagged items:
//   'objd'  an object: a 32-bit length, then that many bytes: the class id and the data the
//           class reads from its layout (its constructor gets a stream over this data alone)
//   'begs'  the objects up to the matching 'ends' are sub-objects of the object before
//   'ends'  ends the sub-objects
//   'end.'  ends the layout
// An attachment attaches to the default attachable, which is the attachable made last, or,
// after 'ends', the object that began the sub-objects; sub-objects of a commander get it as
// their supercommander. When the whole stream is read, every object made is finished
// (FinishCreate, where its class has one), once, in the order they were made.
//
// A layout is outside data: a length past the data, an unknown tag or class, sub-objects
// without an object or nested deeper than kMaxLayoutNesting throw LException (err_BadLayout,
// err_UnknownClass, or readErr for data that ends early), and every object made so far is
// deleted again, the last first.
//
// A link list ('RidL') is a 16-bit count and that many 32-bit pane ids.

#include "Platform/Core/LException.h"
#include "Platform/Framework/URegistrar.h"

#include <functional>
#include <vector>

class LBroadcaster;
class LListener;

constexpr ExceptionCode err_BadLayout = FourCC("bLay");
constexpr ExceptionCode err_UnknownClass = FourCC("bCls");
constexpr SInt16 kLayoutVersion = 2;
constexpr int kMaxLayoutNesting = 32;

// What the reanimator does around the sub-objects of an object, for the layers above the
// core (the panes make an enclosing view the view its sub-panes go inside). enter is called
// with the object before its sub-objects are read, and once with an empty object before the
// whole layout; it answers what leave gets after them, also when reading fails.
struct SSubObjectsHooks {
    void* (*enter)(const SLayoutObject& owner) = nullptr;
    void (*leave)(void* saved) = nullptr;
};

class UReanimator {
public:
    // Replaces the hooks (empty ones: none).
    static void InstallSubObjectsHooks(const SSubObjectsHooks& hooks);

    // Reads the layout resource of the type and id from the current resource chain; throws the
    // Resource Manager's error when it is missing. Answers the first object of the layout (an
    // empty one when the layout has none), which the caller owns; the objects after it belong
    // to it through the framework (owned attachments, subcommanders, sub-panes).
    static SLayoutObject ReadObjects(ResType resType, ResIDT resID);
    static SLayoutObject ObjectsFromStream(LStream* stream);
    static SLayoutObject ObjectsFromBytes(const void* data, SInt32 size);
    // Every object the layout made, in the order made (the first is the caller's, as above), so
    // a reader can check that each of the others is held by another.
    static std::vector<SLayoutObject> AllObjectsFromBytes(const void* data, SInt32 size);

    // Reads a layout from bytes and deletes every object it made, the last first: the entry
    // for checking layouts from outside (a fuzz target) with whatever classes are registered.
    static void CheckObjectsFromBytes(const void* data, SInt32 size);

    static std::vector<PaneIDT> ReadLinkList(ResIDT resID);
    static std::vector<PaneIDT> LinkListFromBytes(const void* data, SInt32 size);
    // Adds the listener to the broadcaster of each pane id of the link list that findPane
    // finds (panes it does not find are passed over).
    static void LinkListenerToBroadcasters(LListener* listener, ResIDT linkListID,
                                           const std::function<LBroadcaster*(PaneIDT)>& findPane);
};
