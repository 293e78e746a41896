#pragma once
// The records of toolbars and their items, and what the toolbar logic and its GTK side tell
// each other. Nothing outside src/Platform/HIToolbar includes this.

#include "Platform/CoreFoundation/CFObject.h"
#include "Platform/HIToolbar/HIToolbar.h"

#include <string>
#include <vector>

struct ToolbarGtk;

struct OpaqueHIToolbarItemRef : CFObject {
    ~OpaqueHIToolbarItemRef() override;
    std::string identifier; // UTF-8
    OptionBits options = 0;
    CFStringRef label = nullptr; // retained
    CGImageRef image = nullptr;  // retained
    MenuCommand command = 0;
    bool enabled = true;
    // The toolbar it stands in (not retained), and its tool item there on the display.
    HIToolbarRef toolbar = nullptr;
    void* widget = nullptr;
};

struct OpaqueHIToolbarRef : CFObject {
    ~OpaqueHIToolbarRef() override;
    std::string identifier; // UTF-8
    OptionBits attributes = 0;
    EventTargetRef target = nullptr;
    HIToolbarDisplayMode mode = kHIToolbarDisplayModeDefault;
    HIToolbarDisplaySize size = kHIToolbarDisplaySizeDefault;
    // Made once the items are first needed; each retained.
    bool made = false;
    std::vector<HIToolbarItemRef> items;
    WindowRef window = nullptr;
    bool visible = false;
    // Null without a display, or while the toolbar is on no window.
    ToolbarGtk* gtk = nullptr;
};

namespace ToolbarRecord {

// The item the delegate makes for the identifier (the caller takes its reference), or null.
HIToolbarItemRef NewItem(HIToolbarRef toolbar, const std::string& identifier);
// Whether any number of items of the identifier may stand in a toolbar (the separator and the
// spaces).
bool IsStandard(const std::string& identifier);
// The toolbar's window went with its widget: the toolbar is on no window any more.
void WindowGone(HIToolbarRef toolbar);
// Makes the items when they were never made.
void MakeItems(HIToolbarRef toolbar);
// The identifiers the delegate answers for the event kind (default or allowed), UTF-8.
std::vector<std::string> AskIdentifiers(HIToolbarRef toolbar, UInt32 kind);
// Replaces the items by those made for the identifiers; saves the configuration when the
// toolbar auto-saves it and `save` holds.
void SetItems(HIToolbarRef toolbar, const std::vector<std::string>& identifiers, bool save);
// The identifiers of the current items.
std::vector<std::string> Identifiers(HIToolbarRef toolbar);
// The mode and size changed by the user: applied and saved as the items are.
void SetLook(HIToolbarRef toolbar, HIToolbarDisplayMode mode, HIToolbarDisplaySize size);
// The toolbar's height for its mode and size.
int Height(HIToolbarRef toolbar);
// The command event of a clicked item, sent to the toolbar's window.
void SendCommand(HIToolbarItemRef item);

} // namespace ToolbarRecord

namespace ToolbarConfig {

struct Saved {
    bool found = false;
    bool hasItems = false;
    std::vector<std::string> items;
    HIToolbarDisplayMode mode = kHIToolbarDisplayModeDefault;
    HIToolbarDisplaySize size = kHIToolbarDisplaySizeDefault;
};
// The configuration saved under the identifier.
Saved Load(const std::string& identifier);
void Save(const std::string& identifier, const std::vector<std::string>& items,
          HIToolbarDisplayMode mode, HIToolbarDisplaySize size);

} // namespace ToolbarConfig

namespace ToolbarGtkSide {

// Whether the window shows on the display (the toolbar then gets a widget).
bool OnDisplay(WindowRef window);
// Builds the toolbar's widget in its window's box above the content (hidden).
void Create(HIToolbarRef toolbar);
void Destroy(HIToolbarRef toolbar);
void SetVisible(HIToolbarRef toolbar, bool visible);
// The items, mode or size changed: the widget follows.
void Rebuild(HIToolbarRef toolbar);
void ItemChanged(HIToolbarItemRef item);
// The customizing dialog; false when none can be shown.
bool Customize(HIToolbarRef toolbar);

} // namespace ToolbarGtkSide
