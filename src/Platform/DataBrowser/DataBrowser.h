#pragma once
// The data browser as the program uses it: a list view of one custom-drawn column whose rows
// are items named by non-zero ids, with a notification callback and a draw callback.
//
// On the display, a browser is the control of an interface file's GtkListBox (Nibs.h): each
// item a row of the row height and column width, in the order added. A row draws through the
// draw callback on every draw of its widget: the current port is then a port of the row's size
// (the item rectangle (0, 0, row height, column width)), and a Quartz context begun on it draws
// onto the row's Cairo context. The user's choosing of a row sends kDataBrowserItemSelected for
// it (after kDataBrowserItemDeselected for the row chosen before); what the program selects
// itself tells nobody. Without a display, or for a control that is not a list box, the calls
// answer errUnknownControl (paramErr for a null control).

#include "Platform/HIView/HIViewControls.h"

#include <vector>

using DataBrowserItemID = UInt32;
using DataBrowserPropertyID = UInt32;
using DataBrowserItemState = UInt32;
using DataBrowserItemNotification = UInt32;
using DataBrowserSelectionFlags = UInt32;
using DataBrowserSetOption = UInt32;

enum : DataBrowserItemID {
    kDataBrowserNoItem = 0,
};
enum : DataBrowserPropertyID {
    kDataBrowserItemNoProperty = 0,
};
enum : DataBrowserItemState {
    kDataBrowserItemNoState = 0,
    kDataBrowserItemIsSelected = 1,
};
enum : DataBrowserItemNotification {
    kDataBrowserItemAdded = 1,
    kDataBrowserItemRemoved = 2,
    kDataBrowserItemSelected = 5,
    kDataBrowserItemDeselected = 6,
};
enum : DataBrowserSelectionFlags {
    kDataBrowserSelectOnlyOne = 1,
};
enum : DataBrowserSetOption {
    kDataBrowserItemsAdd = 0,
    kDataBrowserItemsAssign = 1,
    kDataBrowserItemsToggle = 2,
    kDataBrowserItemsRemove = 3,
};

using DataBrowserItemNotificationProcPtr = void (*)(ControlRef browser, DataBrowserItemID item,
                                                    DataBrowserItemNotification message);
using DataBrowserItemNotificationUPP = DataBrowserItemNotificationProcPtr;
inline DataBrowserItemNotificationUPP
NewDataBrowserItemNotificationUPP(DataBrowserItemNotificationProcPtr proc) {
    return proc;
}
// The item's rectangle in the current port; the depth and colour flag of the port's pixels.
using DataBrowserDrawItemProcPtr = void (*)(ControlRef browser, DataBrowserItemID item,
                                            DataBrowserPropertyID property,
                                            DataBrowserItemState itemState, const Rect* theRect,
                                            SInt16 gdDepth, Boolean colorDevice);
using DataBrowserDrawItemUPP = DataBrowserDrawItemProcPtr;
inline DataBrowserDrawItemUPP NewDataBrowserDrawItemUPP(DataBrowserDrawItemProcPtr proc) {
    return proc;
}

struct DataBrowserCallbacks {
    DataBrowserItemNotificationUPP itemNotificationCallback = nullptr;
};
struct DataBrowserCustomCallbacks {
    DataBrowserDrawItemUPP drawItemCallback = nullptr;
};
// Clear every callback; paramErr for null.
OSStatus InitDataBrowserCallbacks(DataBrowserCallbacks* callbacks);
OSStatus InitDataBrowserCustomCallbacks(DataBrowserCustomCallbacks* callbacks);
OSStatus SetDataBrowserCallbacks(ControlRef browser, const DataBrowserCallbacks* callbacks);
OSStatus SetDataBrowserCustomCallbacks(ControlRef browser,
                                       const DataBrowserCustomCallbacks* callbacks);

// Every row's height and the column's width (pixels, at least 1).
OSStatus SetDataBrowserTableViewRowHeight(ControlRef browser, UInt16 height);
OSStatus SetDataBrowserTableViewColumnWidth(ControlRef browser, UInt16 width);
// kDataBrowserSelectOnlyOne: one row at most is selected (the only way here).
OSStatus SetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags flags);

// Items go into the root container (kDataBrowserNoItem) only: errDataBrowserItemNotFound
// for another container; paramErr for item id 0 or one the browser has already (nothing of
// the list is added then). The sort property is not used.
OSStatus AddDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32 numItems,
                             const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty);
// No items (a count of 0) removes them all; ids it lacks are passed over.
OSStatus RemoveDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32 numItems,
                                const DataBrowserItemID* items,
                                DataBrowserPropertyID preSortProperty);
// Draws the items again (all of them for a count of 0), at the widgets' next drawing.
OSStatus UpdateDataBrowserItems(ControlRef browser, DataBrowserItemID container, UInt32 numItems,
                                const DataBrowserItemID* items,
                                DataBrowserPropertyID preSortProperty,
                                DataBrowserPropertyID propertyID);
// Assign makes the items the selection (one row at most: the last of them the browser has);
// Add selects, Remove deselects, Toggle flips them. Nobody is notified.
OSStatus SetDataBrowserSelectedItems(ControlRef browser, UInt32 numItems,
                                     const DataBrowserItemID* items,
                                     DataBrowserSetOption operation);
Boolean IsDataBrowserItemSelected(ControlRef browser, DataBrowserItemID item);
// The browser's items in their order; empty for a control that is not a browser.
std::vector<DataBrowserItemID> GetDataBrowserItemList(ControlRef browser);

// The frame the rows are drawn against, in the port of the row being drawn: the row with the
// list view's 16-pixel header band above it and 10 pixels of border below the header's, so
// that the rectangle (left, top + 16, width, height - 10) is the row itself.
Rect* GetControlBounds(ControlRef browser, Rect* bounds);

enum : OSStatus {
    errDataBrowserItemNotFound = -4971,
};
