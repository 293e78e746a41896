/*
 * Puts the main toolbar into a document's window, fits the window below it and keeps the items
 * enabled in step with the program. CreateInWindow stores the window first, makes the toolbar and
 * gives it its delegate, then attaches and shows it, and installs the window's handlers last.
 * Update and SelectionChanged each walk a copied list of the items and pick them out by command
 * number. The destructor undoes the handlers and the attachment before the base class releases the
 * toolbar.
 */
#include "GUI/FileCommands/MainToolbar/SMainToolbar.h"

#include "GUI/Application/ReportError/CReportError.h"
#include "GUI/FileCommands/MainToolbar/MainToolbarItems.h"
#include "GUI/Sites/SSite.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Framework/Panes/LWindow.h"
#include "Platform/Windows/WindowBounds.h"

namespace {

constexpr const char* kLogSource = "GUI/File Commands/SMainToolBar";

// Cut, Copy and Crop, the items that follow the selection.
constexpr MenuCommand kCut = 12;
constexpr MenuCommand kCopy = 13;
constexpr MenuCommand kCropTool = 2304;

constexpr EventTypeSpec kToolbarEvents[] = {
    {kEventClassToolbar, kEventToolbarGetDefaultIdentifiers},
    {kEventClassToolbar, kEventToolbarGetAllowedIdentifiers},
    {kEventClassToolbar, kEventToolbarCreateItemWithIdentifier},
    {kEventClassToolbar, kEventToolbarCreateItemFromDrag},
};
// The activation event is kept in a list of its own because its handler needs different user data,
// the LWindow and not the document.
constexpr EventTypeSpec kWindowEvents[] = {
    {kEventClassCommand, kEventCommandProcess},
    {kEventClassWindow, kEventWindowToolbarSwitchMode},
};
constexpr EventTypeSpec kActivationEvents[] = {
    {kEventClassWindow, kEventWindowActivated},
};

void Check(bool ok, int line) {
    if (!ok) throw line;
}

// Releases the copied items whichever way the walk ends.
struct ItemsCopy {
    ~ItemsCopy() { CFRelease(items); }
    CFArrayRef items = nullptr;
};

HIToolbarItemRef ItemAt(CFArrayRef items, CFIndex i) {
    return static_cast<HIToolbarItemRef>(const_cast<void*>(CFArrayGetValueAtIndex(items, i)));
}

// Copes with a handler that was never installed, as after a CreateInWindow that failed halfway,
// and clears the reference so that it cannot be removed twice.
void Remove(EventHandlerRef& handler) {
    if (handler != nullptr) RemoveEventHandler(handler);
    handler = nullptr;
}

} // namespace

SMainToolbar::~SMainToolbar() {
    Remove(mDelegateHandler);
    Remove(mWindowHandler);
    Remove(mActivationHandler);
    // The base destructor runs after this one, so mToolbarRef can still be compared here.
    if (mWindowRef != nullptr && mToolbarRef != nullptr) {
        HIToolbarRef shown = nullptr;
        // The window is stripped only while it shows this very toolbar; one that has since
        // replaced it stays.
        if (GetWindowToolbar(mWindowRef, &shown) == noErr && shown == mToolbarRef)
            SetWindowToolbar(mWindowRef, nullptr);
    }
}

bool SMainToolbar::CreateInWindow(SInt16 offset, LWindow* window, SQuilloryDoc* document) {
    try {
        Check(window != nullptr && window->GetMacWindow() != nullptr && document != nullptr,
              __LINE__);
        // The members are set before any step that can fail: AdjustBounds reads mWindowRef and
        // mOffset, and the destructor needs the window to detach the toolbar.
        mWindow = window;
        mWindowRef = window->GetMacWindow();
        mDoc = document;
        mOffset = offset;
        Check(CreateToolbar(CFStringMakeConstantString(kMainToolbarIdentifier)) == noErr, __LINE__);
        // The delegate is installed before the toolbar joins the window, so that it is there to
        // answer when the toolbar asks for its identifiers and items.
        Check(InstallEventHandler(HIObjectGetEventTarget(mToolbarRef), MainToolbar::ToolbarDelegate,
                                  UInt32(std::size(kToolbarEvents)), kToolbarEvents, this,
                                  &mDelegateHandler) == noErr,
              __LINE__);
        Check(SetWindowToolbar(mWindowRef, mToolbarRef) == noErr, __LINE__);
        Rect bounds;
        // AdjustBounds replaces only the top and bottom, so the window keeps the left and right
        // edges read here.
        window->GetGlobalBounds(bounds);
        Check(ShowHideWindowToolbar(mWindowRef, true, false) == noErr, __LINE__);
        Check(AdjustBounds(&bounds), __LINE__);
        window->DoSetBounds(bounds);
        // The title bar's toolbar button and the drag tracking of customizing have no
        // counterpart here: the toolbar's context menu customizes it.
        EventTargetRef target = GetWindowEventTarget(mWindowRef);
        Check(InstallEventHandler(target, MainToolbar::WinEventHandler,
                                  UInt32(std::size(kWindowEvents)), kWindowEvents, document,
                                  &mWindowHandler) == noErr,
              __LINE__);
        Check(InstallEventHandler(target, MainToolbar::WindowActivatedHandler,
                                  UInt32(std::size(kActivationEvents)), kActivationEvents, window,
                                  &mActivationHandler) == noErr,
              __LINE__);
        return true;
    } catch (int line) {
        // Nothing is undone at this point: handlers already installed stay in their members until
        // the destructor removes them.
        CReportError::ReportError(kLogSource, line);
        return false;
    }
}

bool SMainToolbar::Update(long command, bool enabled) {
    try {
        ItemsCopy copy;
        Check(GetItems(copy.items) == noErr, __LINE__);
        for (CFIndex i = 0; i < CFArrayGetCount(copy.items); ++i) {
            MenuCommand itemCommand = 0;
            Check(HIToolbarItemGetCommandID(ItemAt(copy.items, i), &itemCommand) == noErr,
                  __LINE__);
            if (long(itemCommand) != command) continue;
            Check(HIToolbarItemSetEnabled(ItemAt(copy.items, i), enabled) == noErr, __LINE__);
            // Only the first item with the command is changed. When no item has it, which is
            // normal in a customized toolbar, the result is still true.
            break;
        }
        return true;
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
        return false;
    }
}

bool SMainToolbar::SelectionChanged(const HORef<SSite>& site, SQuilloryPane*) {
    const bool selected = site != nullptr;
    // The test of selected comes first and keeps a null site from being used. A graphic that
    // already has a crop leaves Cut and Copy enabled but Crop disabled.
    const bool uncroppedGraphic = selected && site->SiteType() == kGraphicSite && !site->HasCrop();
    try {
        ItemsCopy copy;
        Check(GetItems(copy.items) == noErr, __LINE__);
        for (CFIndex i = 0; i < CFArrayGetCount(copy.items); ++i) {
            HIToolbarItemRef item = ItemAt(copy.items, i);
            MenuCommand command = 0;
            Check(HIToolbarItemGetCommandID(item, &command) == noErr, __LINE__);
            // There is no early exit as in Update, because up to three different commands have to
            // be found in one walk.
            if (command == kCut || command == kCopy)
                Check(HIToolbarItemSetEnabled(item, selected) == noErr, __LINE__);
            else if (command == kCropTool)
                Check(HIToolbarItemSetEnabled(item, uncroppedGraphic) == noErr, __LINE__);
        }
        return true;
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
        return false;
    }
}

bool SMainToolbar::GetToolbarHeight(int& outHeight) const {
    // Zeroed first, so a failed query leaves a defined height as well as the false result.
    outHeight = 0;
    HIToolbarDisplaySize size = kHIToolbarDisplaySizeDefault;
    HIToolbarDisplayMode mode = kHIToolbarDisplayModeDefault;
    if (HIToolbarGetDisplaySize(mToolbarRef, &size) != noErr ||
        HIToolbarGetDisplayMode(mToolbarRef, &mode) != noErr) {
        CReportError::ReportError(kLogSource, __LINE__);
        return false;
    }
    // Any size other than small, the default included, takes the larger of the two heights.
    const bool small = size == kHIToolbarDisplaySizeSmall;
    switch (mode) {
    case kHIToolbarDisplayModeIconOnly:
        outHeight = small ? 34 : 41;
        break;
    case kHIToolbarDisplayModeLabelOnly:
        outHeight = small ? 20 : 21;
        break;
    // Covers the default mode and icons with labels, the tallest layout.
    default:
        outHeight = small ? 48 : 58;
        break;
    }
    return true;
}

bool SMainToolbar::AdjustBounds(Rect* bounds) {
    try {
        Check(bounds != nullptr, __LINE__);
        // GetMaxDevice picks the screen that holds the largest part of the rectangle, which is why
        // the bounds must be in global coordinates.
        GDHandle device = GetMaxDevice(bounds);
        Check(device != nullptr, __LINE__);
        Rect available;
        Check(GetAvailableWindowPositioningBounds(device, &available) == noErr, __LINE__);
        int height = 0;
        // The result is not tested: on failure the height is 0 and the window is placed as if the
        // toolbar took no room.
        GetToolbarHeight(height);
        mHeight = height;
        Rect titleBar = {0, 0, 0, 0};
        Check(GetWindowBounds(mWindowRef, kWindowTitleBarRgn, &titleBar) == noErr, __LINE__);
        // The top is that of the content, below the title bar and the toolbar. With an available
        // top of 22, a title bar of 22, a height of 58 and an offset of 4 it becomes 106.
        bounds->top =
            SInt16(available.top + (titleBar.bottom - titleBar.top) + SInt16(mHeight) + mOffset);
        bounds->bottom = available.bottom;
        return true;
    } catch (int line) {
        CReportError::ReportError(kLogSource, line);
        return false;
    }
}
