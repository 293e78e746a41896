#pragma once
// The page drawer of a project window: a list of the project's pages (a card's faces, or the
// pages of a multi-page project), each row a thumbnail with its label, from the interface file
// "PageDrawer". Choosing a row shows its page; Add inserts a page after the current one and
// Delete removes the current page of a multi-page project. Its callbacks find the project
// through the current drawer pane and act on the current page number (PageDrawerState.h).

#include "GUI/FileCommands/PageDrawer/SDrawer.h"

#include "Platform/DataBrowser/DataBrowser.h"

class SPageDrawer : public SDrawer {
public:
    // The interface file and window names, the list's control and the buttons' commands.
    static constexpr const char* kNibName = "PageDrawer";
    static constexpr OSType kBrowserSignature = 'pgdb';
    static constexpr UInt32 cmd_AddPage = 'addp';
    static constexpr UInt32 cmd_DeletePage = 'delp';
    static constexpr UInt32 cmd_DuplicatePage = 'dupp';
    static constexpr UInt16 kRowHeight = 110;
    static constexpr UInt16 kColumnWidth = 228;

    // Creates the drawer (a failure is logged and leaves it without a window).
    SPageDrawer(CFStringRef nibName, CFStringRef windowName, SQuilloryDoc* document);
    ~SPageDrawer() override;

    // As the base, and the window's handler installed; a multi-page project's Add and Delete
    // enabled; the page count from the project type.
    bool Create(CFStringRef nibName, CFStringRef windowName, SQuilloryDoc* document) override;
    // The list's first fill: every page gets a fresh row id and the first row is selected
    // (the current page number stays as it is).
    void CreatePageBrowserControl() override;
    OSStatus UpdateBrowser() override;
    // The rows again from the model, the current page's row selected; pages without a row id
    // get one. Nothing before the first fill.
    void RedrawBrowser() override;

    ControlRef GetBrowser() const { return mBrowser; }
    SInt32 GetPageCount() const { return mPageCount; }

    // The callbacks (for tests to call as the list and the window would).
    static void DBItemNotificationProc(ControlRef browser, DataBrowserItemID item,
                                       DataBrowserItemNotification message);
    static void DBCustomDrawProc(ControlRef browser, DataBrowserItemID item,
                                 DataBrowserPropertyID property, DataBrowserItemState itemState,
                                 const Rect* itemRect, SInt16 depth, Boolean colorDevice);
    static OSStatus WinEventHandler(EventHandlerCallRef handler, EventRef event, void* drawer);

private:
    SInt32 mPageCount = 0;
    ControlRef mBrowser = nullptr;
    EventHandlerRef mHandler = nullptr;
};
