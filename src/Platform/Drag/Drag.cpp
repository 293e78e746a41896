/*
 * Keeps the list of installed drag handlers and builds, reads and runs drags, each a record of
 * items that hold flavors. Installing fills one list shared by the whole process, which DragTrack
 * and DragReceive walk for the window under the drag. The getters find their data through FindItem
 * and FindFlavor, which also choose the error code. A drag to be sent goes through NewDrag,
 * AddDragItemFlavor, TrackDrag and DisposeDrag in that order. Nothing here takes a lock, so calls
 * from several threads would need their own ordering.
 */
#include "Platform/Drag/Drag.h"

#include "Platform/Drag/DragGtk.h"
#include "Platform/Drag/DragRecord.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Files/Files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

namespace {

// One installed handler. Each entry carries just one of the two procedures and leaves the other
// null, so a window with both kinds has two entries.
struct Handler {
    WindowRef window;
    void* refCon;
    DragTrackingHandlerUPP tracking;
    DragReceiveHandlerUPP receive;
};

// When set, TrackDrag calls this in place of the toolkit's drag.
DragTrackerForTests sTracker = nullptr;

// Built on first use, so a handler can be installed during static initialisation of another source
// file.
std::vector<Handler>& Handlers() {
    static std::vector<Handler> handlers;
    return handlers;
}

// The result points into the drag's vector, so adding an item to the drag can invalidate it.
const OpaqueDragRef::Item* FindItem(DragRef drag, DragItemRef ref) {
    if (drag == nullptr) return nullptr;
    for (const auto& item : drag->items)
        if (item.ref == ref) return &item;
    return nullptr;
}

// Sets err only on failure, telling apart a null drag, an unknown item and a missing flavor;
// callers start it at noErr. If a type occurs twice in an item, the first one is found.
const OpaqueDragRef::Flavor* FindFlavor(DragRef drag, DragItemRef ref, FlavorType type,
                                        OSErr& err) {
    const auto* item = FindItem(drag, ref);
    if (item == nullptr) {
        err = drag == nullptr ? badDragRefErr : badDragItemErr;
        return nullptr;
    }
    for (const auto& flavor : item->flavors)
        if (flavor.type == type) return &flavor;
    err = badDragFlavorErr;
    return nullptr;
}

// A handler that throws refuses; nothing crosses into the toolkit's callbacks.
template <class Call> OSErr Guarded(Call call) {
    try {
        return call();
    } catch (...) {
        return dragNotAcceptedErr;
    }
}

} // namespace

OSErr InstallTrackingHandler(DragTrackingHandlerUPP handler, WindowRef window, void* refCon) {
    if (handler == nullptr) return paramErr;
    // The null test passes over receive entries, which share the list and may have the same window
    // and refCon. A replacement returns early because the first installation already attached the
    // window.
    for (auto& h : Handlers())
        if (h.window == window && h.refCon == refCon && h.tracking != nullptr) {
            h.tracking = handler;
            return noErr;
        }
    Handlers().push_back({window, refCon, handler, nullptr});
    DragGtkSide::Attach(window);
    return noErr;
}

OSErr InstallReceiveHandler(DragReceiveHandlerUPP handler, WindowRef window, void* refCon) {
    if (handler == nullptr) return paramErr;
    for (auto& h : Handlers())
        if (h.window == window && h.refCon == refCon && h.receive != nullptr) {
            h.receive = handler;
            return noErr;
        }
    Handlers().push_back({window, refCon, nullptr, handler});
    DragGtkSide::Attach(window);
    return noErr;
}

// Removes by window and procedure without regard to refCon, so one call takes out every
// installation of that procedure on the window. paramErr means nothing matched. The entry's
// toolkit side is left as it is.
OSErr RemoveTrackingHandler(DragTrackingHandlerUPP handler, WindowRef window) {
    auto& all = Handlers();
    const auto before = all.size();
    all.erase(std::remove_if(
                  all.begin(), all.end(),
                  [&](const Handler& h) { return h.window == window && h.tracking == handler; }),
              all.end());
    return all.size() != before ? OSErr(noErr) : OSErr(paramErr);
}

OSErr RemoveReceiveHandler(DragReceiveHandlerUPP handler, WindowRef window) {
    auto& all = Handlers();
    const auto before = all.size();
    all.erase(std::remove_if(
                  all.begin(), all.end(),
                  [&](const Handler& h) { return h.window == window && h.receive == handler; }),
              all.end());
    return all.size() != before ? OSErr(noErr) : OSErr(paramErr);
}

// The count is capped at 65535, the most a UInt16 can hold, rather than wrapping round.
OSErr CountDragItems(DragRef drag, UInt16* numItems) {
    if (drag == nullptr || numItems == nullptr) return badDragRefErr;
    *numItems = UInt16(std::min<size_t>(drag->items.size(), 0xFFFF));
    return noErr;
}

OSErr GetDragItemReferenceNumber(DragRef drag, UInt16 index, DragItemRef* item) {
    if (drag == nullptr || item == nullptr) return badDragRefErr;
    if (index < 1 || index > drag->items.size()) return badDragItemErr;
    *item = drag->items[index - 1].ref;
    return noErr;
}

OSErr GetFlavorFlags(DragRef drag, DragItemRef item, FlavorType type, FlavorFlags* flags) {
    OSErr err = noErr;
    const auto* flavor = FindFlavor(drag, item, type, err);
    if (flavor == nullptr) return err;
    if (flags != nullptr) *flags = flavor->flags;
    return noErr;
}

// A flavor that exists but has no data answers cantGetFlavorErr, while one with empty data answers
// noErr and size 0. A null dataSize just tests for the data.
OSErr GetFlavorDataSize(DragRef drag, DragItemRef item, FlavorType type, Size* dataSize) {
    OSErr err = noErr;
    const auto* flavor = FindFlavor(drag, item, type, err);
    if (flavor == nullptr) return err;
    if (!flavor->hasData) return cantGetFlavorErr;
    if (dataSize != nullptr) *dataSize = Size(flavor->data.size());
    return noErr;
}

OSErr GetFlavorData(DragRef drag, DragItemRef item, FlavorType type, void* dataPtr, Size* dataSize,
                    UInt32 dataOffset) {
    OSErr err = noErr;
    const auto* flavor = FindFlavor(drag, item, type, err);
    if (flavor == nullptr) return err;
    if (!flavor->hasData) return cantGetFlavorErr;
    if (dataSize == nullptr || *dataSize < 0) return paramErr;
    // Clamping the offset first keeps the subtraction below from wrapping. With 10 bytes of data,
    // offset 4 and room for 20, the count is 10 - 4 = 6; offset 12 is clamped to 10, and the count
    // is 0 with noErr.
    const size_t offset = std::min<size_t>(dataOffset, flavor->data.size());
    const size_t count = std::min<size_t>(size_t(*dataSize), flavor->data.size() - offset);
    // With a null dataPtr nothing is copied, yet the count is still reported.
    if (count > 0 && dataPtr != nullptr) std::memcpy(dataPtr, flavor->data.data() + offset, count);
    *dataSize = Size(count);
    return noErr;
}

OSErr GetDragMouse(DragRef drag, Point* mouse, Point* globalPinnedMouse) {
    if (drag == nullptr) return badDragRefErr;
    // The stored point goes through the sending side first, so the result may differ from
    // drag->mouse.
    const Point seen = DragSendSide::InputMouse(drag, drag->mouse);
    if (mouse != nullptr) *mouse = seen;
    if (globalPinnedMouse != nullptr) *globalPinnedMouse = seen;
    return noErr;
}

OSErr GetDragAttributes(DragRef drag, DragAttributes* flags) {
    if (drag == nullptr || flags == nullptr) return badDragRefErr;
    *flags = drag->attributes;
    return noErr;
}

// Item rectangles are not recorded, so a valid item answers a rectangle of one by one at the
// mouse: for v 50 and h 80, that is 50, 80, 51, 81.
OSErr GetDragItemBounds(DragRef drag, DragItemRef item, Rect* itemBounds) {
    if (FindItem(drag, item) == nullptr) return drag == nullptr ? badDragRefErr : badDragItemErr;
    if (itemBounds != nullptr) {
        const Point m = drag->mouse;
        *itemBounds = {m.v, m.h, SInt16(m.v + 1), SInt16(m.h + 1)};
    }
    return noErr;
}

DragRef DragNew() {
    return new OpaqueDragRef;
}

void DragDispose(DragRef drag) {
    delete drag;
}

DragItemRef DragAddItem(DragRef drag) {
    if (drag == nullptr) return 0;
    drag->items.push_back({drag->nextRef, {}});
    // The number is handed out and then advanced, so the item pushed above and the caller get the
    // same one. A null drag gives 0.
    return drag->nextRef++;
}

// Copies the bytes, so the caller may free its buffer. Unlike AddDragItemFlavor, it needs an
// existing item, does not look for duplicates, and marks the flavor as having data even at size 0.
OSErr DragAddFlavor(DragRef drag, DragItemRef item, FlavorType type, const void* data, Size size) {
    if (drag == nullptr) return badDragRefErr;
    if (size < 0 || (size > 0 && data == nullptr)) return paramErr;
    for (auto& it : drag->items)
        if (it.ref == item) {
            const auto* bytes = static_cast<const UInt8*>(data);
            it.flavors.push_back({type, std::vector<UInt8>(bytes, bytes + size), 0, true});
            return noErr;
        }
    return badDragItemErr;
}

OSErr DragAddFile(DragRef drag, const std::string& path) {
    if (drag == nullptr) return badDragRefErr;
    FSRef ref;
    Boolean isFolder = false;
    OSErr err = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, &isFolder);
    if (err != noErr) return err;
    // Zeroed first, so a folder, or a file whose Finder information can't be read, goes out with
    // type, creator and flags of 0.
    HFSFlavor flavor{};
    err = FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &flavor.fileSpec, nullptr);
    if (err != noErr) return err;
    if (!isFolder) {
        FInfo info{};
        if (FSpGetFInfo(&flavor.fileSpec, &info) == noErr) {
            flavor.fileType = info.fdType;
            flavor.fileCreator = info.fdCreator;
            flavor.fdFlags = info.fdFlags;
        }
    }
    // The item is added only after the path and specification calls have succeeded, so their
    // failure leaves no empty item in the drag.
    const DragItemRef item = DragAddItem(drag);
    return DragAddFlavor(drag, item, flavorTypeHFS, &flavor, Size(sizeof flavor));
}

void DragSetMouse(DragRef drag, Point globalMouse) {
    if (drag != nullptr) drag->mouse = globalMouse;
}

void DragSetAttributes(DragRef drag, DragAttributes attributes) {
    if (drag != nullptr) drag->attributes = attributes;
}

OSErr DragTrack(WindowRef window, DragTrackingMessage message, DragRef drag) {
    if (drag == nullptr) return badDragRefErr;
    // A copy: a handler may install or remove handlers.
    const std::vector<Handler> handlers = Handlers();
    // Two flags separate a window without tracking handlers, which accepts, from one whose
    // handlers all refused.
    bool tracked = false;
    bool taken = false;
    for (const Handler& h : handlers)
        if (h.window == window && h.tracking != nullptr) {
            tracked = true;
            // The |= runs each matching handler even after one has accepted, so all of them see
            // enter and leave messages. One noErr among several refusals is enough.
            taken |= Guarded([&] { return h.tracking(message, window, h.refCon, drag); }) == noErr;
        }
    return !tracked || taken ? OSErr(noErr) : OSErr(dragNotAcceptedErr);
}

// Stops at the first handler that takes the drop, in order of installation, so the data is not
// received twice. A window with no receive handler refuses, whereas DragTrack accepts there.
OSErr DragReceive(WindowRef window, DragRef drag) {
    if (drag == nullptr) return badDragRefErr;
    // Also a copy, so a handler that installs or removes handlers can't invalidate the loop. One
    // removed meanwhile is still called in this pass.
    const std::vector<Handler> handlers = Handlers();
    for (const Handler& h : handlers)
        if (h.window == window && h.receive != nullptr &&
            Guarded([&] { return h.receive(window, h.refCon, drag); }) == noErr)
            return noErr;
    return dragNotAcceptedErr;
}

void DragReset() {
    Handlers().clear();
}

OSErr NewDrag(DragRef* outDrag) {
    if (outDrag == nullptr) return paramErr;
    *outDrag = DragNew();
    // Marks the drag as the program's own, which a drag made with DragNew alone does not get here.
    DragSetFromThisProcess(*outDrag, true);
    return noErr;
}

OSErr DisposeDrag(DragRef drag) {
    if (drag == nullptr) return badDragRefErr;
    DragDispose(drag);
    return noErr;
}

OSErr AddDragItemFlavor(DragRef drag, DragItemRef item, FlavorType type, const void* data,
                        Size size, FlavorFlags flags) {
    if (drag == nullptr) return badDragRefErr;
    if (size < 0 || (size > 0 && data == nullptr)) return paramErr;
    auto found = std::find_if(drag->items.begin(), drag->items.end(),
                              [&](const OpaqueDragRef::Item& it) { return it.ref == item; });
    if (found == drag->items.end()) {
        drag->items.push_back({item, {}});
        // Keeps numbers from DragAddItem clear of those the caller picks: with nextRef 3, adding
        // item 7 makes it 8, and the next new item gets 8.
        drag->nextRef = std::max(drag->nextRef, item + 1);
        // push_back may have moved the items, so the iterator is taken afresh.
        found = drag->items.end() - 1;
    }
    for (const auto& flavor : found->flavors)
        if (flavor.type == type) return duplicateFlavorErr;
    const auto* bytes = static_cast<const UInt8*>(data);
    // Having data depends on the pointer, not the size: a non-null pointer with size 0 is a flavor
    // with empty data, a null one is a flavor offered without any.
    found->flavors.push_back(
        {type, std::vector<UInt8>(bytes, bytes + size), flags, data != nullptr});
    return noErr;
}

OSErr TrackDrag(DragRef drag, const EventRecord* event, RgnHandle region) {
    if (drag == nullptr) return badDragRefErr;
    // Without an event the drag starts from its stored mouse point. The object needs its name: it
    // then lives until the return expression has run, while an unnamed temporary would be gone
    // after this line.
    const DragSendSide::Tracking tracking(drag, event != nullptr ? event->where : drag->mouse);
    if (sTracker != nullptr) return sTracker(drag, event, region);
    return DragGtkSide::Send(drag, event, region);
}

std::string DragFlavorTarget(FlavorType type) {
    // Eight digits and the terminating zero. The padding gives each code the same length, so 0x1A
    // becomes "0000001a".
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", unsigned(type));
    return std::string(kDragFlavorTargetPrefix) + hex;
}

// The reverse of DragFlavorTarget, though it takes upper-case digits too. outType is written only
// on success.
bool DragFlavorOfTarget(const std::string& target, FlavorType& outType) {
    const std::string prefix = kDragFlavorTargetPrefix;
    // The exact length is checked first, so the loop below reads just eight digits, which fill the
    // 32 bits without overflow.
    if (target.size() != prefix.size() + 8 || target.compare(0, prefix.size(), prefix) != 0)
        return false;
    FlavorType type = 0;
    for (size_t i = prefix.size(); i < target.size(); ++i) {
        const char c = target[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0) return false;
        // Each digit moves the earlier ones up four bits: for "0000001a" the value goes from 1 to
        // 16 + 10 = 26.
        type = (type << 4) | FlavorType(digit);
    }
    outType = type;
    return true;
}

bool DragIsFromThisProcess(DragRef drag) {
    return drag != nullptr && drag->own;
}

void DragSetFromThisProcess(DragRef drag, bool own) {
    if (drag != nullptr) drag->own = own;
}

void SetDragTrackerForTests(DragTrackerForTests tracker) {
    sTracker = tracker;
}
