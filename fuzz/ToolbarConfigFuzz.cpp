// A toolbar's saved configuration (the key file "toolbars.conf" of the preferences folder), read
// as a new toolbar reads it. Whatever the bytes, the toolbar's mode and size are ones it has,
// it holds no second item of an identifier that allows none, and the configuration it saves
// gives the next toolbar the same items, mode and size.

#include "FuzzFiles.h"
#include "FuzzSupport.h"
#include "Platform/HIToolbar/HIToolbar.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// Every identifier up to 64 bytes makes an item; those starting with "s" allow duplicates.
OSStatus Delegate(EventHandlerCallRef, EventRef event, void*) {
    if (GetEventKind(event) != kEventToolbarCreateItemWithIdentifier) return eventNotHandledErr;
    CFStringRef identifier = nullptr;
    if (GetEventParameter(event, kEventParamToolbarItemIdentifier, FourCC("cfst"), nullptr,
                          sizeof identifier, nullptr, &identifier) != noErr)
        return eventNotHandledErr;
    const std::string id = CFStringToUTF8(identifier);
    if (id.empty() || id.size() > 64) return eventNotHandledErr;
    HIToolbarItemRef item = nullptr;
    HIToolbarItemCreate(identifier,
                        id[0] == 's' ? kHIToolbarItemAllowDuplicates : kHIToolbarItemNoAttributes,
                        &item);
    SetEventParameter(event, kEventParamToolbarItem, typeHIToolbarItemRef, sizeof item, &item);
    return noErr;
}

struct Read {
    std::vector<std::string> items;
    HIToolbarDisplayMode mode = 0;
    HIToolbarDisplaySize size = 0;
};

Read Make(HIToolbarRef& toolbar) {
    HIToolbarCreate(CFSTR("com.example.fuzz"), kHIToolbarAutoSavesConfig, &toolbar);
    const EventTypeSpec event = {kEventClassToolbar, kEventToolbarCreateItemWithIdentifier};
    InstallEventHandler(HIObjectGetEventTarget(toolbar), Delegate, 1, &event, nullptr, nullptr);
    Read read;
    CFArrayRef items = nullptr;
    HIToolbarCopyItems(toolbar, &items);
    for (CFIndex i = 0; i < CFArrayGetCount(items); ++i) {
        CFStringRef identifier = nullptr;
        HIToolbarItemCopyIdentifier(
            static_cast<HIToolbarItemRef>(const_cast<void*>(CFArrayGetValueAtIndex(items, i))),
            &identifier);
        read.items.push_back(CFStringToUTF8(identifier));
        CFRelease(identifier);
    }
    CFRelease(items);
    HIToolbarGetDisplayMode(toolbar, &read.mode);
    HIToolbarGetDisplaySize(toolbar, &read.size);
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzFiles::Scratch scratch("toolbar");
    setenv("XDG_CONFIG_HOME", (scratch / "config").c_str(), 1);
    std::filesystem::create_directories(scratch / "config");
    std::ofstream(scratch / "config/toolbars.conf", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    HIToolbarRef toolbar = nullptr;
    const Read first = Make(toolbar);
    FUZZ_CHECK(first.mode <= kHIToolbarDisplayModeLabelOnly, "a toolbar has no such mode");
    FUZZ_CHECK(first.size <= kHIToolbarDisplaySizeSmall, "a toolbar has no such size");
    std::set<std::string> once;
    for (const std::string& id : first.items)
        FUZZ_CHECK(id[0] == 's' || once.insert(id).second, "an item stands twice");
    // Saved as a user's change saves it, and read by the next toolbar.
    HIToolbarSetDisplayMode(toolbar, first.mode);
    CFRelease(toolbar);
    HIToolbarRef next = nullptr;
    const Read again = Make(next);
    CFRelease(next);
    FUZZ_CHECK(again.items == first.items && again.mode == first.mode && again.size == first.size,
               "the saved configuration gives the next toolbar another one");
    return 0;
}
