// Toolbars and their items: the items asked of the delegate, the saved configuration, and the
// toolbars of windows.

#include "Platform/HIToolbar/HIToolbar.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/HIToolbar/HIToolbarRecord.h"
#include "Platform/HIView/HIView.h"

#include <algorithm>
#include <map>

namespace {

// Holds no references to the toolbars. An entry and its toolbar's window field must change
// together: the destructor, WindowGone and SetWindowToolbar all rely on finding one through the
// other.
std::map<WindowRef, HIToolbarRef>& WindowToolbars() {
    static std::map<WindowRef, HIToolbarRef> toolbars;
    return toolbars;
}

// These callbacks make the array retain what is appended and release it when the array goes.
CFMutableArrayRef NewArray() {
    return CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
}

// Sends the creation event to the toolbar's own target and returns what the handler stored, or
// null when none handled it. The item's reference passes to the caller: SetItems releases those it
// leaves out, and DropItems those it kept.
HIToolbarItemRef AskItem(HIToolbarRef toolbar, const std::string& identifier) {
    EventRef event = nullptr;
    if (CreateEvent(nullptr, kEventClassToolbar, kEventToolbarCreateItemWithIdentifier,
                    GetCurrentEventTime(), kEventAttributeNone, &event) != noErr)
        return nullptr;
    CFStringRef name = CFStringCreateFromUTF8(identifier);
    SetEventParameter(event, kEventParamToolbarItemIdentifier, typeCFStringRef, sizeof name, &name);
    HIToolbarItemRef item = nullptr;
    if (SendEventToEventTarget(event, toolbar->target) == noErr)
        GetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, nullptr, sizeof item,
                          nullptr, &item);
    ReleaseEvent(event);
    CFRelease(name);
    return item;
}

// The back pointers are cleared before the release because others, such as an array from
// HIToolbarCopyItems, may keep the item alive. An item still naming a toolbar would also be
// refused by SetItems.
void DropItems(HIToolbarRef toolbar) {
    for (HIToolbarItemRef item : toolbar->items) {
        item->toolbar = nullptr;
        item->widget = nullptr;
        CFRelease(item);
    }
    toolbar->items.clear();
}

void Save(HIToolbarRef toolbar) {
    if ((toolbar->attributes & kHIToolbarAutoSavesConfig) != 0)
        ToolbarConfig::Save(toolbar->identifier, ToolbarRecord::Identifiers(toolbar), toolbar->mode,
                            toolbar->size);
}

} // namespace

// Gives up the references that the label and image setters took.
OpaqueHIToolbarItemRef::~OpaqueHIToolbarItemRef() {
    CFRelease(label);
    CGImageRelease(image);
}

OpaqueHIToolbarRef::~OpaqueHIToolbarRef() {
    // Leaves the window map first, so that a lookup during the teardown cannot return a toolbar
    // that is going away. The GTK side goes while the items are still listed, and the event target
    // last.
    if (window != nullptr) WindowToolbars().erase(window);
    ToolbarGtkSide::Destroy(this);
    DropItems(this);
    EventTargetsObjectGone(target);
}

namespace ToolbarRecord {

HIToolbarItemRef NewItem(HIToolbarRef toolbar, const std::string& identifier) {
    return AskItem(toolbar, identifier);
}

// Compares the text, not the string objects, since identifiers are held as UTF-8 here.
bool IsStandard(const std::string& identifier) {
    for (CFStringRef standard : {kHIToolbarSeparatorIdentifier, kHIToolbarSpaceIdentifier,
                                 kHIToolbarFlexibleSpaceIdentifier})
        if (CFStringToUTF8(standard) == identifier) return true;
    return false;
}

// Only cuts the link to the window: the toolbar keeps its items and can be put on another window
// later.
void WindowGone(HIToolbarRef toolbar) {
    if (toolbar->window != nullptr) WindowToolbars().erase(toolbar->window);
    toolbar->window = nullptr;
    toolbar->visible = false;
}

void MakeItems(HIToolbarRef toolbar) {
    if (toolbar->made) return;
    // Set before the handlers are asked, so that one calling HIToolbarCopyItems on this toolbar
    // returns at once instead of starting over.
    toolbar->made = true;
    ToolbarConfig::Saved saved;
    if ((toolbar->attributes & kHIToolbarAutoSavesConfig) != 0)
        saved = ToolbarConfig::Load(toolbar->identifier);
    // hasItems decides, not the length of the list, so a saved arrangement without items is not
    // replaced by the defaults. Passing false keeps this first filling from being written back as
    // if the user had arranged it.
    SetItems(toolbar,
             saved.hasItems ? saved.items
                            : AskIdentifiers(toolbar, kEventToolbarGetDefaultIdentifiers),
             false);
}

// The handler appends to the array passed in the event, and its order and repetitions are kept.
// The result is empty when no handler takes the event.
std::vector<std::string> AskIdentifiers(HIToolbarRef toolbar, UInt32 kind) {
    std::vector<std::string> identifiers;
    EventRef event = nullptr;
    if (CreateEvent(nullptr, kEventClassToolbar, kind, GetCurrentEventTime(), kEventAttributeNone,
                    &event) != noErr)
        return identifiers;
    CFMutableArrayRef array = NewArray();
    SetEventParameter(event, kEventParamMutableArray, typeCFMutableArrayRef, sizeof array, &array);
    if (SendEventToEventTarget(event, toolbar->target) == noErr)
        for (CFIndex i = 0; i < CFArrayGetCount(array); ++i)
            identifiers.push_back(
                CFStringToUTF8(static_cast<CFStringRef>(CFArrayGetValueAtIndex(array, i))));
    ReleaseEvent(event);
    CFRelease(array);
    return identifiers;
}

void SetItems(HIToolbarRef toolbar, const std::vector<std::string>& identifiers, bool save) {
    // Also set here, so that items given explicitly before the first use are not replaced by
    // MakeItems later.
    toolbar->made = true;
    // The old items go first: a handler may hand back an item it made before, and that is accepted
    // only once its toolbar is null.
    DropItems(toolbar);
    for (const std::string& identifier : identifiers) {
        HIToolbarItemRef item = AskItem(toolbar, identifier);
        if (item == nullptr) continue;
        // An item that stands in a toolbar already, and a second one of an identifier that
        // allows no duplicates, are left out.
        const bool duplicate =
            (item->options & kHIToolbarItemAllowDuplicates) == 0 &&
            std::any_of(toolbar->items.begin(), toolbar->items.end(), [&](HIToolbarItemRef other) {
                return other->identifier == item->identifier;
            });
        if (item->toolbar != nullptr || duplicate) {
            CFRelease(item);
            continue;
        }
        item->toolbar = toolbar;
        toolbar->items.push_back(item);
    }
    // Once, after the list is complete, so the widgets never show a half-filled toolbar.
    ToolbarGtkSide::Rebuild(toolbar);
    if (save) Save(toolbar);
}

std::vector<std::string> Identifiers(HIToolbarRef toolbar) {
    std::vector<std::string> identifiers;
    for (HIToolbarItemRef item : toolbar->items)
        identifiers.push_back(item->identifier);
    return identifiers;
}

void SetLook(HIToolbarRef toolbar, HIToolbarDisplayMode mode, HIToolbarDisplaySize size) {
    toolbar->mode = mode;
    toolbar->size = size;
    ToolbarGtkSide::Rebuild(toolbar);
    Save(toolbar);
}

// The default size counts as normal, and the default mode takes the last branch with icon and
// label, so a toolbar with both at default is 58 high.
int Height(HIToolbarRef toolbar) {
    const bool small = toolbar->size == kHIToolbarDisplaySizeSmall;
    switch (toolbar->mode) {
    case kHIToolbarDisplayModeIconOnly:
        return small ? 34 : 41;
    case kHIToolbarDisplayModeLabelOnly:
        return small ? 20 : 21;
    default:
        return small ? 48 : 58;
    }
}

void SendCommand(HIToolbarItemRef item) {
    HIToolbarRef toolbar = item->toolbar;
    // An item taken off its toolbar, or whose toolbar has no window, sends nothing.
    if (toolbar == nullptr || toolbar->window == nullptr) return;
    // The command goes to the window's target, not the toolbar's, which receives the requests for
    // items.
    EventTargetRef target = GetWindowEventTarget(toolbar->window);
    EventRef event = nullptr;
    if (target == nullptr ||
        CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, GetCurrentEventTime(),
                    kEventAttributeNone, &event) != noErr)
        return;
    HICommand command{};
    command.attributes = kHICommandFromControl;
    command.commandID = item->command;
    SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof command, &command);
    SendEventToEventTarget(event, target);
    ReleaseEvent(event);
}

} // namespace ToolbarRecord

OSStatus HIToolbarCreate(CFStringRef identifier, OptionBits attributes, HIToolbarRef* outToolbar) {
    if (outToolbar == nullptr) return paramErr;
    *outToolbar = nullptr;
    if (identifier == nullptr) return paramErr;
    auto* toolbar = new OpaqueHIToolbarRef;
    toolbar->identifier = CFStringToUTF8(identifier);
    toolbar->attributes = attributes;
    toolbar->target = NewObjectEventTarget();
    // Only the look is loaded now. The items wait for MakeItems, because no handler can be
    // installed yet on the target just created.
    if ((attributes & kHIToolbarAutoSavesConfig) != 0) {
        const ToolbarConfig::Saved saved = ToolbarConfig::Load(toolbar->identifier);
        toolbar->mode = saved.mode;
        toolbar->size = saved.size;
    }
    *outToolbar = toolbar;
    return noErr;
}

EventTargetRef HIObjectGetEventTarget(HIToolbarRef toolbar) {
    return toolbar != nullptr ? toolbar->target : nullptr;
}

OSStatus HIToolbarCopyItems(HIToolbarRef toolbar, CFArrayRef* outItems) {
    if (toolbar == nullptr || outItems == nullptr) return paramErr;
    // Makes the items on first use, so this call can run the delegate's handlers. The array holds
    // its own references and stays usable after the toolbar's items are replaced.
    ToolbarRecord::MakeItems(toolbar);
    CFMutableArrayRef items = NewArray();
    for (HIToolbarItemRef item : toolbar->items)
        CFArrayAppendValue(items, item);
    *outItems = items;
    return noErr;
}

OSStatus HIToolbarSetItemsWithIdentifiers(HIToolbarRef toolbar, CFArrayRef identifiers) {
    if (toolbar == nullptr || identifiers == nullptr) return paramErr;
    // The names are copied out before SetItems runs any handler, so a handler that changes the
    // caller's array does not disturb the loop.
    std::vector<std::string> names;
    for (CFIndex i = 0; i < CFArrayGetCount(identifiers); ++i)
        names.push_back(
            CFStringToUTF8(static_cast<CFStringRef>(CFArrayGetValueAtIndex(identifiers, i))));
    ToolbarRecord::SetItems(toolbar, names, true);
    return noErr;
}

OSStatus HIToolbarGetDisplayMode(HIToolbarRef toolbar, HIToolbarDisplayMode* outMode) {
    if (toolbar == nullptr || outMode == nullptr) return paramErr;
    *outMode = toolbar->mode;
    return noErr;
}

OSStatus HIToolbarSetDisplayMode(HIToolbarRef toolbar, HIToolbarDisplayMode mode) {
    // The type is unsigned, so this one comparison limits the mode to 0 through 3.
    if (toolbar == nullptr || mode > kHIToolbarDisplayModeLabelOnly) return paramErr;
    ToolbarRecord::SetLook(toolbar, mode, toolbar->size);
    return noErr;
}

OSStatus HIToolbarGetDisplaySize(HIToolbarRef toolbar, HIToolbarDisplaySize* outSize) {
    if (toolbar == nullptr || outSize == nullptr) return paramErr;
    *outSize = toolbar->size;
    return noErr;
}

OSStatus HIToolbarSetDisplaySize(HIToolbarRef toolbar, HIToolbarDisplaySize size) {
    // Accepts 0 through 2, checked the same way as the mode.
    if (toolbar == nullptr || size > kHIToolbarDisplaySizeSmall) return paramErr;
    ToolbarRecord::SetLook(toolbar, toolbar->mode, size);
    return noErr;
}

OSStatus HIToolbarBeginConfig(HIToolbarRef toolbar) {
    // A toolbar that is not configurable and a dialog that does not open give the same error.
    if (toolbar == nullptr || (toolbar->attributes & kHIToolbarIsConfigurable) == 0)
        return paramErr;
    return ToolbarGtkSide::Customize(toolbar) ? OSStatus(noErr) : OSStatus(paramErr);
}

OSStatus HIToolbarItemCreate(CFStringRef identifier, OptionBits options,
                             HIToolbarItemRef* outItem) {
    if (outItem == nullptr) return paramErr;
    *outItem = nullptr;
    if (identifier == nullptr) return paramErr;
    // The item belongs to no toolbar until SetItems takes it in.
    auto* item = new OpaqueHIToolbarItemRef;
    item->identifier = CFStringToUTF8(identifier);
    item->options = options;
    *outItem = item;
    return noErr;
}

OSStatus HIToolbarItemSetImage(HIToolbarItemRef item, CGImageRef image) {
    if (item == nullptr) return paramErr;
    // Retained before the old one is released: if both are the same image and this is its last
    // reference, the other order would free it.
    CGImageRetain(image);
    CGImageRelease(item->image);
    item->image = image;
    ToolbarGtkSide::ItemChanged(item);
    return noErr;
}

OSStatus HIToolbarItemSetLabel(HIToolbarItemRef item, CFStringRef label) {
    if (item == nullptr) return paramErr;
    // Retain comes before release here too, for a label set to itself.
    CFRetain(label);
    CFRelease(item->label);
    item->label = label;
    ToolbarGtkSide::ItemChanged(item);
    return noErr;
}

OSStatus HIToolbarItemSetCommandID(HIToolbarItemRef item, MenuCommand command) {
    if (item == nullptr) return paramErr;
    // The GTK side is not told, because SendCommand reads the command when it sends the event.
    item->command = command;
    return noErr;
}

OSStatus HIToolbarItemGetCommandID(HIToolbarItemRef item, MenuCommand* outCommand) {
    if (item == nullptr || outCommand == nullptr) return paramErr;
    *outCommand = item->command;
    return noErr;
}

OSStatus HIToolbarItemSetEnabled(HIToolbarItemRef item, Boolean enabled) {
    if (item == nullptr) return paramErr;
    item->enabled = enabled;
    ToolbarGtkSide::ItemChanged(item);
    return noErr;
}

Boolean HIToolbarItemIsEnabled(HIToolbarItemRef item) {
    return item != nullptr && item->enabled;
}

OSStatus HIToolbarItemCopyIdentifier(HIToolbarItemRef item, CFStringRef* outIdentifier) {
    if (item == nullptr || outIdentifier == nullptr) return paramErr;
    *outIdentifier = CFStringCreateFromUTF8(item->identifier);
    return noErr;
}

OSStatus HIToolbarItemCopyLabel(HIToolbarItemRef item, CFStringRef* outLabel) {
    if (item == nullptr || outLabel == nullptr) return paramErr;
    *outLabel = static_cast<CFStringRef>(CFRetain(item->label));
    return noErr;
}

CGImageRef HIToolbarItemGetImage(HIToolbarItemRef item) {
    return item != nullptr ? item->image : nullptr;
}

OSStatus SetWindowToolbar(WindowRef window, HIToolbarRef toolbar) {
    if (GetWindowPort(window) == nullptr) return paramErr;
    const auto found = WindowToolbars().find(window);
    if (found != WindowToolbars().end()) {
        // Setting the same toolbar again changes nothing, its visibility included.
        if (found->second == toolbar) return noErr;
        HIToolbarRef old = found->second;
        // The entry goes before the widgets are destroyed, so the window no longer reports the old
        // toolbar meanwhile. The old toolbar itself is not released, only detached and marked
        // hidden.
        WindowToolbars().erase(found);
        ToolbarGtkSide::Destroy(old);
        old->window = nullptr;
        old->visible = false;
    }
    if (toolbar == nullptr) return noErr;
    // A toolbar stands on one window at a time. Moving it from window A to window B first takes it
    // off A through this same function; otherwise A's entry would still point to it.
    if (toolbar->window != nullptr) SetWindowToolbar(toolbar->window, nullptr);
    toolbar->window = window;
    WindowToolbars()[window] = toolbar;
    // Runs after the link is made, so that handlers asked for items already find the toolbar on
    // its window.
    ToolbarRecord::MakeItems(toolbar);
    if (ToolbarGtkSide::OnDisplay(window)) ToolbarGtkSide::Create(toolbar);
    return noErr;
}

OSStatus GetWindowToolbar(WindowRef window, HIToolbarRef* outToolbar) {
    if (GetWindowPort(window) == nullptr || outToolbar == nullptr) return paramErr;
    // A live window without a toolbar gives noErr and null; the toolbar returned is not retained
    // for the caller.
    const auto found = WindowToolbars().find(window);
    *outToolbar = found != WindowToolbars().end() ? found->second : nullptr;
    return noErr;
}

OSStatus ShowHideWindowToolbar(WindowRef window, Boolean show, Boolean) {
    HIToolbarRef toolbar = nullptr;
    if (GetWindowToolbar(window, &toolbar) != noErr || toolbar == nullptr) return paramErr;
    // The flag is kept on the toolbar, so IsWindowToolbarVisible answers from the record and not
    // from the widgets.
    toolbar->visible = show;
    ToolbarGtkSide::SetVisible(toolbar, show);
    return noErr;
}

Boolean IsWindowToolbarVisible(WindowRef window) {
    HIToolbarRef toolbar = nullptr;
    return GetWindowToolbar(window, &toolbar) == noErr && toolbar != nullptr && toolbar->visible;
}
