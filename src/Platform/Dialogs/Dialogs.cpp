/*
 * Keeps the live dialogs in one list and runs them on the window layer. The GetNewDialog,
 * NewDialog and alert calls parse their item lists first and then meet in NewDialogFromTemplates,
 * which makes the window, the items and last the view. Events reach a dialog either through the
 * ModalDialog loop, filter first and then HandleEvent, or through DialogSelect, which goes to
 * HandleEvent directly. Public calls check a dialog against the list before they read it. Item
 * numbers count from 1 at the interface, while focusItem and the result of FindDialogItem count
 * from 0, so code crossing between them adds or subtracts one.
 */
#include "Platform/Dialogs/DialogRecord.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/Events/Events.h"
#include "Platform/Memory/MacMemory.h"
#include "Platform/QuickDraw/QDDrawing.h"
#include "Platform/QuickDraw/QDPictures.h"
#include "Platform/QuickDraw/QDRectangles.h"
#include "Platform/Resources/MacResources.h"

#include <algorithm>
#include <cstring>

namespace {

// In order of creation, so the back is the newest. Being in this list is what makes a dialog live:
// NewDialogFromTemplates adds it and DisposeDialog takes it out before freeing anything.
std::vector<DialogRef> gDialogs;
DialogRef gRunningAlert = nullptr;
std::string gParams[4];

// These are compared with the low byte of an event's message, which charCodeMask picks out.
constexpr UInt8 kReturn = 0x0D;
constexpr UInt8 kEnter = 0x03;
constexpr UInt8 kEscape = 0x1B;
constexpr UInt8 kBackspace = 0x08;
constexpr UInt8 kTab = 0x09;

// Compares the pointer with the list and never reads through it, so it can be asked about null or
// about a dialog already disposed of.
bool IsLive(DialogRef d) {
    return d != nullptr && std::find(gDialogs.begin(), gDialogs.end(), d) != gDialogs.end();
}

// Makes the window the one a modal loop runs on while the guard lives, then puts back the one
// before (a loop inside another's).
class StModalWindow {
public:
    explicit StModalWindow(WindowRef window) : mBefore(WindowsSetModalWindow(window)) {}
    ~StModalWindow() { WindowsSetModalWindow(mBefore); }
    // A copy would put the earlier window back a second time, at the wrong moment, so copying is
    // ruled out.
    StModalWindow(const StModalWindow&) = delete;
    StModalWindow& operator=(const StModalWindow&) = delete;

private:
    WindowRef mBefore;
};

// Turns an item number counted from 1 into a pointer into the vector, or null for a dead dialog or
// a number out of range. Number 0, which stands for no default or cancel item, gives null too. The
// pointer lasts only until the vector grows, as it does in AppendDITL.
DialogItem* ItemAt(DialogRef d, DialogItemIndex itemNo) {
    if (!IsLive(d) || itemNo < 1 || size_t(itemNo) > d->items.size()) return nullptr;
    return &d->items[size_t(itemNo - 1)];
}

// Drops the disabled bit, so a disabled item keeps its kind: type 132 (128 + 4) gives 4, a push
// button.
SInt16 Kind(const DialogItem& item) {
    return SInt16(item.type & 0x7F);
}
bool IsTextKind(SInt16 kind) {
    return kind == statText || kind == editText;
}

// Cut at 255 bytes, because callers put the result into a Str255, whose length is one byte. A null
// or empty handle reads as an empty text.
std::string HandleText(Handle h) {
    if (h == nullptr || *h == nullptr) return {};
    return std::string(*h, *h + std::min<Size>(255, GetHandleSize(h)));
}

// The handle holds the bare characters with no length byte; its size is the text's length. Null
// when there is no memory, which HandleText reads as an empty text.
Handle NewTextHandle(const std::string& text) {
    Handle h = NewHandle(Size(text.size()));
    if (h != nullptr && !text.empty()) std::memcpy(*h, text.data(), text.size());
    return h;
}

// Tells the widget side and the port side together: the view updates its widget, and the invalid
// rectangle brings an update event for what DrawItems paints. The index counts from 0 and must be
// within the list.
void Changed(DialogRef d, size_t index) {
    if (d->view != nullptr) d->view->ItemChanged(*d, index);
    InvalWindowRect(d->window, &d->items[index].rect);
}

// The content's top left corner in global coordinates; taking it from a global point gives a point
// local to the dialog.
Point ContentOrigin(WindowRef window) {
    Rect content;
    GetWindowContentBounds(window, &content);
    return Point{content.top, content.left};
}

// Makes the live item for one template entry. A resource that is missing or malformed leaves the
// item in the list without a control or handle, so the numbers of the items after it do not shift.
// The item owns its control and its text handle, which DisposeDialog frees; icon and picture
// handles come from GetResource and are not freed there.
DialogItem MakeItem(DialogRef d, const DialogResources::ItemTemplate& t) {
    DialogItem item;
    item.type = t.type;
    item.rect = t.rect;
    const SInt16 kind = SInt16(t.type & 0x7F);
    Str255 title;
    title[0] = UInt8(std::min<size_t>(255, t.text.size()));
    std::memcpy(title + 1, t.text.data(), title[0]);
    if (kind == ctrlItem + btnCtrl || kind == ctrlItem + chkCtrl || kind == ctrlItem + radCtrl) {
        const SInt16 proc = kind == ctrlItem + btnCtrl   ? pushButProc
                            : kind == ctrlItem + chkCtrl ? checkBoxProc
                                                         : radioButProc;
        // The range 0 to 1 lets a check box or radio button hold off and on.
        item.control = NewControl(d->window, &t.rect, title, true, 0, 0, 1, proc, 0);
    } else if (kind == ctrlItem + resCtrl) {
        Handle h = GetResource(FourCC("CNTL"), t.resourceID);
        auto c = h != nullptr && *h != nullptr
                     ? DialogResources::ReadControlTemplate(reinterpret_cast<const UInt8*>(*h),
                                                            size_t(GetHandleSize(h)))
                     : std::nullopt;
        if (c) {
            Str255 ctitle;
            ctitle[0] = UInt8(c->title.size());
            std::memcpy(ctitle + 1, c->title.data(), c->title.size());
            // The rectangle comes from the item list, not from the control template's bounds, and
            // the control starts visible whatever the template says.
            item.control = NewControl(d->window, &t.rect, ctitle, true, c->value, c->minimum,
                                      c->maximum, c->procID, c->refCon);
        }
    } else if (IsTextKind(kind)) {
        item.text = NewTextHandle(t.text);
        // Both fields name the same handle: handle is what GetDialogItem gives out and
        // SetDialogItem may replace, text is what the dialog reads, edits and frees.
        item.handle = item.text;
    } else if (kind == iconItem) {
        item.handle = GetResource(FourCC("ICN#"), t.resourceID);
    } else if (kind == picItem) {
        item.handle = GetResource(FourCC("PICT"), t.resourceID);
    }
    // The control itself serves as the item's handle, so a program can cast what GetDialogItem
    // gives it back to a control. SetDialogItem relies on this when it compares the two.
    if (item.control != nullptr) item.handle = reinterpret_cast<Handle>(item.control);
    return item;
}

// The image of an 'ICN#' drawn pixel by pixel.
void PlotIconBits(Handle icon, const Rect& r) {
    // 32 rows of 4 bytes make the 128 bytes of the image; a shorter resource draws nothing, and
    // whatever follows the image is not read. The leftmost pixel is the high bit of its byte: row
    // 2, column 10 is byte 2 * 4 + 1 = 9 with mask 0x20.
    if (icon == nullptr || *icon == nullptr || GetHandleSize(icon) < 128) return;
    const auto* bits = reinterpret_cast<const UInt8*>(*icon);
    for (SInt16 v = 0; v < 32; ++v)
        for (SInt16 h = 0; h < 32; ++h)
            if ((bits[v * 4 + h / 8] & (0x80 >> (h % 8))) != 0) {
                Rect px{SInt16(r.top + v), SInt16(r.left + h), SInt16(r.top + v + 1),
                        SInt16(r.left + h + 1)};
                PaintRect(&px);
            }
}

// Paints user items, pictures and icons in list order, so a later item covers an earlier one. With
// a region, only items whose rectangle touches it are drawn; null draws all that are not hidden.
// The caller's port is put back at the end.
void DrawItems(DialogRef d, RgnHandle only) {
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPortWindowPort(d->window);
    for (size_t i = 0; i < d->items.size(); ++i) {
        // The procedure may dispose of nothing, but it may change the items: read them afresh.
        if (i >= d->items.size()) break;
        // A copy, because a user item's procedure may change the list while this item is being
        // drawn, and a reference into the vector could then dangle.
        const DialogItem item = d->items[i];
        if (item.hidden || (only != nullptr && !RectInRgn(&item.rect, only))) continue;
        const SInt16 kind = Kind(item);
        if (kind == userItem && item.proc != nullptr)
            item.proc(d, DialogItemIndex(i + 1));
        else if (kind == picItem && item.handle != nullptr)
            DrawPicture(reinterpret_cast<PicHandle>(item.handle), &item.rect);
        else if (kind == iconItem)
            PlotIconBits(item.handle, item.rect);
    }
    SetPort(saved);
}

// Whether the item may be reported as a hit: shown, without the disabled bit and, when it has a
// control, with that control active. Items without a control need only the first two.
bool Usable(const DialogItem& item) {
    if (item.hidden || (item.type & itemDisable) != 0) return false;
    return item.control == nullptr || IsControlActive(item.control);
}

// Flashes a button the keyboard chose.
void Flash(ControlRef control) {
    if (control == nullptr) return;
    HiliteControl(control, kControlButtonPart);
    Delay(8, nullptr);
    HiliteControl(control, kControlNoPart);
}

// BeginUpdate and EndUpdate run for windows that are no dialog's as well, since it is they that
// clear the pending update.
void Update(WindowRef window) {
    BeginUpdate(window);
    if (DialogRef d = GetDialogFromWindow(window)) DrawItems(d, nullptr);
    EndUpdate(window);
}

// Keys typed into the current edit item when no widget takes them.
void Type(DialogRef d, UInt8 ch) {
    DialogItem& item = d->items[size_t(d->focusItem)];
    std::string text = HandleText(item.text);
    if (ch == kBackspace) {
        if (!text.empty()) text.pop_back();
    } else if (ch >= 0x20 && text.size() < 255) {
        text += char(ch);
    } else {
        return;
    }
    Str255 s;
    s[0] = UInt8(text.size());
    std::memcpy(s + 1, text.data(), text.size());
    // Going through the public call stores the text and also invalidates the item, so the new text
    // is shown.
    SetDialogItemText(item.text, s);
}

// Walks round the list once, starting after the current item. With 5 items and focusItem 3 it
// tries 4, 0, 1, 2 and then 3 itself, so a lone edit item is selected afresh. With no current item
// (-1) it starts at 0, and an empty list does nothing.
void NextEditItem(DialogRef d) {
    const size_t n = d->items.size();
    for (size_t step = 1; step <= n; ++step) {
        const size_t i = (size_t(std::max<SInt16>(d->focusItem, -1) + 1) + step - 1) % n;
        if (Kind(d->items[i]) == editText && !d->items[i].hidden) {
            SelectDialogItemText(d, DialogItemIndex(i + 1), 0, 32767);
            return;
        }
    }
}

// What the dialog does with an event its filter left; true with *itemHit set on a hit.
bool HandleEvent(DialogRef d, const EventRecord& e, DialogItemIndex* itemHit) {
    switch (e.what) {
    case mouseDown: {
        WindowRef window = nullptr;
        // Only clicks in the content of this dialog's own window count; title bars and other
        // windows are left alone.
        if (FindWindow(e.where, &window) != inContent || window != d->window) return false;
        const Point origin = ContentOrigin(d->window);
        // From global to local: a click at v 150, h 220 with the content at v 100, h 200 becomes v
        // 50, h 20.
        const Point local{SInt16(e.where.v - origin.v), SInt16(e.where.h - origin.h)};
        const DialogItemIndex index = FindDialogItem(d, local);
        if (index < 0) return false;
        const DialogItem& item = d->items[size_t(index)];
        // Comes before the test for usable, so a click on a disabled edit item still moves the
        // focus there though it is not reported as a hit.
        if (Kind(item) == editText) SelectDialogItemText(d, DialogItemIndex(index + 1), 0, 32767);
        if (!Usable(item)) return false;
        // A popup is a hit when the user chose an item from its menu.
        if (item.control != nullptr && GetControlKind(item.control) == popupMenuProc &&
            TrackPopupControl(item.control) == kControlNoPart)
            return false;
        *itemHit = DialogItemIndex(index + 1);
        return true;
    }
    case keyDown:
    case autoKey: {
        if (d->focusItem < 0 || size_t(d->focusItem) >= d->items.size()) return false;
        const UInt8 ch = UInt8(e.message & charCodeMask);
        // Command keys are never typed and never a hit here; Command-period is taken earlier, by
        // StdFilterProc.
        if ((e.modifiers & cmdKey) != 0) return false;
        if (ch == kTab) {
            NextEditItem(d);
            return false;
        }
        // With a view the widget takes the typing itself, and adding the character here too would
        // enter it twice.
        if (d->view == nullptr) Type(d, ch);
        // The key counts as a hit on the current item even when Type left the text unchanged. With
        // focusItem 2 the item reported is 3.
        if (!Usable(d->items[size_t(d->focusItem)])) return false;
        *itemHit = DialogItemIndex(d->focusItem + 1);
        return true;
    }
    case updateEvt: {
        // An update left by the filter is drawn when it is a dialog's, and taken out of the
        // way otherwise, so that it does not come back for ever while the dialog runs.
        if (WindowRef window = GetWindowFromEventMessage(e.message)) Update(window);
        return false;
    }
    default:
        return false;
    }
}

// The dialog in the front window, else the newest live one, so a modal loop still has its dialog
// when another window stands in front. Null only when no dialog is live.
DialogRef FrontDialog() {
    if (DialogRef d = GetDialogFromWindow(FrontWindow())) return d;
    return gDialogs.empty() ? nullptr : gDialogs.back();
}

// Runs one alert from resource to answer. Both resources are read and checked before anything
// sounds or shows, so a bad one fails silently with -1. The dialog is made hidden, given its icon,
// default and cancel items, and only then shown.
DialogItemIndex RunAlert(SInt16 alertID, ModalFilterUPP filter, SInt16 icon) {
    Handle ah = GetResource(FourCC("ALRT"), alertID);
    if (ah == nullptr || *ah == nullptr) return -1;
    auto alert = DialogResources::ReadAlertTemplate(reinterpret_cast<const UInt8*>(*ah),
                                                    size_t(GetHandleSize(ah)));
    if (!alert) return -1;
    Handle ih = GetResource(FourCC("DITL"), alert->itemsID);
    if (ih == nullptr || *ih == nullptr) return -1;
    auto items = DialogResources::ReadItemList(reinterpret_cast<const UInt8*>(*ih),
                                               size_t(GetHandleSize(ih)));
    if (!items) return -1;
    // The first stage: its bold bit chooses the default button, its drawn bit whether the
    // alert shows, its low bits how many beeps.
    const UInt16 stage = alert->stages & 0x000F;
    // With stages ending in 0xE (binary 1110) the low two bits give 2 beeps, bit 4 shows the alert
    // and bit 8 makes item 2 the default, which leaves item 1 for cancel. With 0x5 it is 1 beep,
    // shown, default item 1.
    for (int i = 0; i < (stage & 3); ++i)
        SysBeep(30);
    // An alert whose drawn bit is clear has beeped by now but still answers -1.
    if ((stage & 4) == 0) return -1;
    DialogResources::DialogTemplate t;
    t.bounds = alert->bounds;
    t.procID = dBoxProc;
    DialogRef d = NewDialogFromTemplates(t, *items, kWindowInFront);
    if (d == nullptr) return -1;
    d->alertIcon = icon;
    const DialogItemIndex defaultItem = (stage & 8) != 0 ? 2 : 1;
    SetDialogDefaultItem(d, defaultItem);
    const DialogItemIndex other = defaultItem == 1 ? 2 : 1;
    // Item 2 of an alert may well be a text or be missing; Escape must then choose nothing, so
    // only a push button becomes the cancel item.
    if (const DialogItem* item = ItemAt(d, other);
        item != nullptr && Kind(*item) == ctrlItem + btnCtrl)
        SetDialogCancelItem(d, other);
    if (d->view != nullptr) d->view->ItemChanged(*d, 0);
    ShowWindow(d->window);
    SelectWindow(d->window);
    // Kept so that an alert started from another's filter hands the running alert back when it
    // ends.
    DialogRef outer = gRunningAlert;
    gRunningAlert = d;
    DialogItemIndex hit = 0;
    // A filter can end ModalDialog with no item chosen, so the alert runs on until the hit is
    // above 0. The test for a live dialog ends the loop if the filter disposed of it; the answer
    // is then whatever the last hit was.
    while (hit <= 0 && IsLive(d))
        ModalDialog(filter, &hit);
    gRunningAlert = outer;
    DisposeDialog(d);
    return hit;
}

} // namespace

// A null filter counts as one that left the event alone.
Boolean InvokeModalFilterUPP(DialogRef theDialog, EventRecord* theEvent, DialogItemIndex* itemHit,
                             ModalFilterUPP userUPP) {
    return userUPP != nullptr && userUPP(theDialog, theEvent, itemHit);
}

DialogRef GetNewDialog(SInt16 dialogID, void*, WindowRef behind) {
    Handle dh = GetResource(FourCC("DLOG"), dialogID);
    if (dh == nullptr || *dh == nullptr) return nullptr;
    auto dialog = DialogResources::ReadDialogTemplate(reinterpret_cast<const UInt8*>(*dh),
                                                      size_t(GetHandleSize(dh)));
    if (!dialog) return nullptr;
    Handle ih = GetResource(FourCC("DITL"), dialog->itemsID);
    if (ih == nullptr || *ih == nullptr) return nullptr;
    auto items = DialogResources::ReadItemList(reinterpret_cast<const UInt8*>(*ih),
                                               size_t(GetHandleSize(ih)));
    if (!items) return nullptr;
    return NewDialogFromTemplates(*dialog, *items, behind);
}

DialogRef NewDialog(void*, const Rect* boundsRect, ConstStr255Param title, Boolean visible,
                    SInt16 procID, WindowRef behind, Boolean goAwayFlag, SRefCon refCon,
                    Handle items) {
    // A null title is allowed and gives an empty one, but the bounds and the item list are
    // required.
    if (boundsRect == nullptr || items == nullptr || *items == nullptr) return nullptr;
    auto list = DialogResources::ReadItemList(reinterpret_cast<const UInt8*>(*items),
                                              size_t(GetHandleSize(items)));
    if (!list) return nullptr;
    DialogResources::DialogTemplate dialog;
    dialog.bounds = *boundsRect;
    dialog.procID = procID;
    dialog.visible = visible;
    dialog.goAway = goAwayFlag;
    dialog.refCon = SInt32(refCon);
    // A Pascal string: the first byte is the length, the characters follow it.
    if (title != nullptr) dialog.title.assign(reinterpret_cast<const char*>(title + 1), title[0]);
    return NewDialogFromTemplates(dialog, *list, behind);
}

DialogRef NewColorDialog(void* dStorage, const Rect* boundsRect, ConstStr255Param title,
                         Boolean visible, SInt16 procID, WindowRef behind, Boolean goAwayFlag,
                         SRefCon refCon, Handle items) {
    return NewDialog(dStorage, boundsRect, title, visible, procID, behind, goAwayFlag, refCon,
                     items);
}

// The one place where dialogs come into being. Nothing is registered when the window cannot be
// made, so a null result leaves nothing to clean up.
DialogRef NewDialogFromTemplates(const DialogResources::DialogTemplate& dialog,
                                 const std::vector<DialogResources::ItemTemplate>& items,
                                 WindowRef behind) {
    Str255 title;
    title[0] = UInt8(std::min<size_t>(255, dialog.title.size()));
    std::memcpy(title + 1, dialog.title.data(), title[0]);
    // Made hidden whatever the template says, so the window does not appear before its items are
    // in it; the template's visible flag is acted on at the end.
    WindowRef window = NewCWindow(nullptr, &dialog.bounds, title, false, dialog.procID, behind,
                                  dialog.goAway, dialog.refCon);
    if (window == nullptr) return nullptr;
    auto* d = new OpaqueDialogPtr;
    d->window = window;
    // In the list before the items are made, so a lookup by window already finds the dialog while
    // its controls are being created.
    gDialogs.push_back(d);
    for (const DialogResources::ItemTemplate& t : items)
        d->items.push_back(MakeItem(d, t));
    // The first edit item becomes current with its whole text selected; a text of 5 characters
    // gives the selection 0 to 5. Without an edit item focusItem stays negative and HandleEvent
    // ignores keys.
    for (size_t i = 0; i < d->items.size() && d->focusItem < 0; ++i)
        if (Kind(d->items[i]) == editText) d->focusItem = DialogItemIndex(i);
    if (d->focusItem >= 0) {
        d->te.selStart = 0;
        d->te.selEnd = SInt16(HandleText(d->items[size_t(d->focusItem)].text).size());
    }
    // Made after the items, the focus and the selection, since it is built from the dialog as it
    // stands.
    d->view = DialogsGtk::MakeView(*d);
    if (dialog.visible) ShowWindow(window);
    return d;
}

void AppendDITL(DialogRef theDialog, Handle theHandle, DITLMethod method) {
    // All checks, the list's parsing included, come before the view is touched, so a refused call
    // leaves the dialog as it was.
    if (!IsLive(theDialog) || method != appendDITLBottom || theHandle == nullptr ||
        *theHandle == nullptr)
        return;
    auto list = DialogResources::ReadItemList(reinterpret_cast<const UInt8*>(*theHandle),
                                              size_t(GetHandleSize(theHandle)));
    if (!list) return;
    SInt16 below = 0;
    for (const DialogItem& item : theDialog->items)
        below = std::max(below, item.rect.bottom);
    // The widgets are made again for the whole list.
    delete theDialog->view;
    // Null while the list grows, so nothing called from MakeItem can reach the deleted view.
    theDialog->view = nullptr;
    SInt16 right = 0, bottom = 0;
    for (DialogResources::ItemTemplate t : *list) {
        // With the lowest item ending at 80, a new item with top 10 lands at 90. The offset is
        // measured once, before the loop, so the new items keep their places relative to one
        // another.
        OffsetRect(&t.rect, 0, below);
        theDialog->items.push_back(MakeItem(theDialog, t));
    }
    for (const DialogItem& item : theDialog->items) {
        right = std::max(right, item.rect.right);
        bottom = std::max(bottom, item.rect.bottom);
    }
    Rect port{};
    GetWindowPortBounds(theDialog->window, &port);
    // The larger of the present size and the items' extent in each direction, so the window never
    // shrinks.
    SizeWindow(theDialog->window, std::max<SInt16>(right, SInt16(port.right - port.left)),
               std::max<SInt16>(bottom, SInt16(port.bottom - port.top)), true);
    theDialog->view = DialogsGtk::MakeView(*theDialog);
}

// Takes the dialog out of the list first, so calls that arrive during the teardown find it no
// longer live. The view goes while the items it shows still exist, and the controls go before the
// window that holds them. A second call for the same dialog finds nothing and returns.
void DisposeDialog(DialogRef theDialog) {
    if (!IsLive(theDialog)) return;
    gDialogs.erase(std::find(gDialogs.begin(), gDialogs.end(), theDialog));
    delete theDialog->view;
    for (DialogItem& item : theDialog->items) {
        if (item.control != nullptr) DisposeControl(item.control);
        if (item.text != nullptr) DisposeHandle(item.text);
    }
    DisposeWindow(theDialog->window);
    delete theDialog;
}

WindowRef GetDialogWindow(DialogRef dialog) {
    return IsLive(dialog) ? dialog->window : nullptr;
}

CGrafPtr GetDialogPort(DialogRef dialog) {
    return GetWindowPort(GetDialogWindow(dialog));
}

DialogRef GetDialogFromWindow(WindowRef window) {
    if (window == nullptr) return nullptr;
    for (DialogRef d : gDialogs)
        if (d->window == window) return d;
    return nullptr;
}

DialogItemIndex CountDITL(DialogRef theDialog) {
    return IsLive(theDialog) ? DialogItemIndex(theDialog->items.size()) : 0;
}

// Each output may be null when the caller does not want it. The handle is the item's own, not a
// copy, and stays the dialog's.
void GetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType* itemType,
                   Handle* item, Rect* box) {
    const DialogItem* it = ItemAt(theDialog, itemNo);
    if (it == nullptr) return;
    if (itemType != nullptr) *itemType = it->type;
    if (item != nullptr) *item = it->handle;
    if (box != nullptr) *box = it->rect;
}

void SetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType itemType,
                   Handle item, const Rect* box) {
    DialogItem* it = ItemAt(theDialog, itemNo);
    if (it == nullptr) return;
    // The old place is invalidated before the rectangle changes; Changed at the end does the same
    // for the new place. Without this a moved item would leave its old image behind.
    InvalWindowRect(theDialog->window, &it->rect);
    it->type = itemType;
    it->handle = item;
    // For a user item the handle is really the drawing procedure, which DrawItems calls with the
    // dialog and the item number.
    if ((itemType & 0x7F) == userItem) it->proc = reinterpret_cast<UserItemUPP>(item);
    if (box != nullptr) {
        it->rect = *box;
        // The control moves only when the handle passed in is that control, as after the usual
        // GetDialogItem and SetDialogItem pair.
        if (it->control != nullptr && reinterpret_cast<Handle>(it->control) == item)
            SetControlBounds(it->control, box);
    }
    Changed(theDialog, size_t(itemNo - 1));
}

// The item keeps its number and its contents; drawing, clicks and Tab pass it by. Hiding a hidden
// item does nothing, so no needless redraw follows.
void HideDialogItem(DialogRef theDialog, DialogItemIndex itemNo) {
    DialogItem* it = ItemAt(theDialog, itemNo);
    if (it == nullptr || it->hidden) return;
    it->hidden = true;
    if (it->control != nullptr) HideControl(it->control);
    Changed(theDialog, size_t(itemNo - 1));
}

void ShowDialogItem(DialogRef theDialog, DialogItemIndex itemNo) {
    DialogItem* it = ItemAt(theDialog, itemNo);
    if (it == nullptr || !it->hidden) return;
    it->hidden = false;
    if (it->control != nullptr) ShowControl(it->control);
    Changed(theDialog, size_t(itemNo - 1));
}

// The first match in list order wins where rectangles overlap. Hidden items are passed over but
// disabled ones are not, so a disabled item keeps clicks from an item listed after it.
DialogItemIndex FindDialogItem(DialogRef theDialog, Point thePt) {
    if (!IsLive(theDialog)) return -1;
    for (size_t i = 0; i < theDialog->items.size(); ++i) {
        const DialogItem& item = theDialog->items[i];
        if (!item.hidden && PtInRect(thePt, &item.rect)) return DialogItemIndex(i);
    }
    return -1;
}

void GetDialogItemText(Handle item, Str255 text) {
    if (text == nullptr) return;
    const std::string s = HandleText(item);
    text[0] = UInt8(s.size());
    std::memcpy(text + 1, s.data(), s.size());
}

// Takes only the handle, so it searches the live dialogs for the item that owns it and has that
// item redrawn. A handle that belongs to none is simply written. A null text empties the handle.
void SetDialogItemText(Handle item, ConstStr255Param text) {
    if (item == nullptr) return;
    const size_t n = text != nullptr ? text[0] : 0;
    SetHandleSize(item, Size(n));
    // Without the room the copy would run past the block, so a failed resize leaves the call with
    // nothing written or redrawn.
    if (MemError() != noErr) return;
    // Read through the handle after the resize, which may have moved the block.
    if (n > 0) std::memcpy(*item, text + 1, n);
    for (DialogRef d : gDialogs)
        for (size_t i = 0; i < d->items.size(); ++i)
            if (d->items[i].text == item) Changed(d, i);
}

void SelectDialogItemText(DialogRef theDialog, DialogItemIndex itemNo, SInt16 strtSel,
                          SInt16 endSel) {
    DialogItem* it = ItemAt(theDialog, itemNo);
    if (it == nullptr || Kind(*it) != editText) return;
    const SInt16 length = SInt16(HandleText(it->text).size());
    theDialog->focusItem = DialogItemIndex(itemNo - 1);
    // Both ends are held within the text and the end is never before the start. For 5 characters,
    // 0 to 32767 becomes 0 to 5, and 4 to 2 becomes 4 to 4.
    theDialog->te.selStart = std::clamp<SInt16>(strtSel, 0, length);
    theDialog->te.selEnd = std::clamp<SInt16>(endSel, theDialog->te.selStart, length);
    if (theDialog->view != nullptr) theDialog->view->Focus(*theDialog, size_t(itemNo - 1));
}

DialogItemIndex GetDialogKeyboardFocusItem(DialogRef dialog) {
    return IsLive(dialog) ? dialog->focusItem : -1;
}

OSErr SetDialogDefaultItem(DialogRef theDialog, DialogItemIndex newItem) {
    if (!IsLive(theDialog) || newItem < 0 || size_t(newItem) > theDialog->items.size())
        return paramErr;
    theDialog->defaultItem = newItem;
    // Each item is told, because the former default has to change its look as well as the new one.
    if (theDialog->view != nullptr)
        for (size_t i = 0; i < theDialog->items.size(); ++i)
            theDialog->view->ItemChanged(*theDialog, i);
    return noErr;
}

OSErr SetDialogCancelItem(DialogRef theDialog, DialogItemIndex newItem) {
    if (!IsLive(theDialog) || newItem < 0 || size_t(newItem) > theDialog->items.size())
        return paramErr;
    theDialog->cancelItem = newItem;
    return noErr;
}

DialogItemIndex GetDialogDefaultItem(DialogRef dialog) {
    return IsLive(dialog) ? dialog->defaultItem : 0;
}

DialogItemIndex GetDialogCancelItem(DialogRef dialog) {
    return IsLive(dialog) ? dialog->cancelItem : 0;
}

// Points into the dialog itself, so it is not the caller's to dispose of and is no longer valid
// after DisposeDialog.
TEHandle GetDialogTextEditHandle(DialogRef dialog) {
    return IsLive(dialog) ? &dialog->teMaster : nullptr;
}

void DrawDialog(DialogRef theDialog) {
    if (IsLive(theDialog)) DrawItems(theDialog, nullptr);
}

void UpdateDialog(DialogRef theDialog, RgnHandle updateRgn) {
    if (IsLive(theDialog)) DrawItems(theDialog, updateRgn);
}

// Replaces all four texts at each call; a null parameter empties its text instead of keeping the
// earlier one. The texts are shared by all dialogs.
void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2,
               ConstStr255Param param3) {
    ConstStr255Param params[4] = {param0, param1, param2, param3};
    for (int i = 0; i < 4; ++i)
        gParams[i] = params[i] != nullptr
                         ? std::string(reinterpret_cast<const char*>(params[i] + 1), params[i][0])
                         : std::string();
}

// One pass from left to right: with "Disk" as parameter 0, "^0 is full" becomes "Disk is full".
// Inserted text is not scanned again, so a ^1 inside a parameter stays as it is, and so does a ^
// not followed by 0 to 3.
void SubstituteParamText(ConstStr255Param text, Str255 shown) {
    std::string out;
    const size_t n = text != nullptr ? text[0] : 0;
    for (size_t i = 1; i <= n; ++i) {
        if (text[i] == '^' && i < n && text[i + 1] >= '0' && text[i + 1] <= '3') {
            out += gParams[text[i + 1] - '0'];
            ++i;
        } else {
            out += char(text[i]);
        }
    }
    // The length is cut after the replacement, since parameters can make the text longer than the
    // 255 bytes a Pascal string holds.
    out.resize(std::min<size_t>(255, out.size()));
    shown[0] = UInt8(out.size());
    std::memcpy(shown + 1, out.data(), out.size());
}

void ModalDialog(ModalFilterUPP modalFilter, DialogItemIndex* itemHit) {
    DialogItemIndex scratch = 0;
    if (itemHit == nullptr) itemHit = &scratch;
    *itemHit = 0;
    if (FrontDialog() == nullptr) return;
    // The guard holds the window that is in front at the start, and its destructor restores the
    // earlier one on every return below.
    const StModalWindow modal(GetDialogWindow(FrontDialog()));
    for (;;) {
        if (FrontDialog() == nullptr) return;
        EventRecord e{};
        // The result is not tested: when nothing is waiting the null event goes through the filter
        // as well, which gives filters a regular turn for idle work.
        WaitNextEvent(everyEvent, &e, 1, nullptr);
        // The dialog may have gone while the pump ran.
        DialogRef d = FrontDialog();
        if (d == nullptr) return;
        DialogItemIndex hit = 0;
        // A filter given by the caller takes the place of the standard one, so Return and Escape
        // choose a button only if that filter sees to it or calls StdFilterProc.
        const bool filtered = modalFilter != nullptr ? modalFilter(d, &e, &hit) != 0
                                                     : StdFilterProc(d, &e, &hit) != 0;
        // The filter's word is final, even with a hit of 0; the caller must expect a return with
        // no item chosen.
        if (filtered) {
            *itemHit = hit;
            return;
        }
        // The filter may have disposed of the dialog, so it is checked again before use; the loop
        // then goes on with whichever dialog is in front.
        if (IsLive(d) && HandleEvent(d, e, &hit)) {
            *itemHit = hit;
            return;
        }
    }
}

// Looks only at keys and leaves everything else to the caller. When no default or cancel item is
// set, chosen is 0, ItemAt finds nothing, and the key passes on to the edit item.
Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit) {
    if (!IsLive(theDialog) || event == nullptr || itemHit == nullptr) return false;
    if (event->what != keyDown && event->what != autoKey) return false;
    const UInt8 ch = UInt8(event->message & charCodeMask);
    DialogItemIndex chosen = 0;
    if ((ch == kReturn || ch == kEnter) && (event->modifiers & cmdKey) == 0)
        chosen = theDialog->defaultItem;
    else if (ch == kEscape || (ch == '.' && (event->modifiers & cmdKey) != 0))
        chosen = theDialog->cancelItem;
    const DialogItem* item = ItemAt(theDialog, chosen);
    if (item == nullptr || item->control == nullptr || !Usable(*item)) return false;
    Flash(item->control);
    *itemHit = chosen;
    return true;
}

// Updates and activations belong to the window named in the message, clicks to the window under
// the point, and only in its content, and keys to the front window. Unlike FrontDialog, no other
// dialog stands in when the front window is not one.
Boolean IsDialogEvent(const EventRecord* theEvent) {
    if (theEvent == nullptr) return false;
    switch (theEvent->what) {
    case updateEvt:
    case activateEvt:
        return GetDialogFromWindow(GetWindowFromEventMessage(theEvent->message)) != nullptr;
    case mouseDown: {
        WindowRef window = nullptr;
        return FindWindow(theEvent->where, &window) == inContent &&
               GetDialogFromWindow(window) != nullptr;
    }
    case keyDown:
    case autoKey:
        return GetDialogFromWindow(FrontWindow()) != nullptr;
    default:
        return false;
    }
}

Boolean DialogSelect(const EventRecord* theEvent, DialogRef* theDialog, DialogItemIndex* itemHit) {
    // Also covers a null event, so the code below can read the event freely.
    if (!IsDialogEvent(theEvent)) return false;
    DialogRef d = nullptr;
    if (theEvent->what == updateEvt || theEvent->what == activateEvt)
        d = GetDialogFromWindow(GetWindowFromEventMessage(theEvent->message));
    else if (theEvent->what == mouseDown) {
        WindowRef window = nullptr;
        FindWindow(theEvent->where, &window);
        d = GetDialogFromWindow(window);
    } else
        d = GetDialogFromWindow(FrontWindow());
    // The dialog is reported even when no item was hit, in which case the item is given as 0 and
    // the result is false.
    if (theDialog != nullptr) *theDialog = d;
    DialogItemIndex hit = 0;
    const bool wasHit = d != nullptr && HandleEvent(d, *theEvent, &hit);
    if (itemHit != nullptr) *itemHit = hit;
    return wasHit;
}

DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter) {
    return RunAlert(alertID, modalFilter, -1);
}
DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter) {
    return RunAlert(alertID, modalFilter, 0);
}
DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter) {
    return RunAlert(alertID, modalFilter, 1);
}
DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter) {
    return RunAlert(alertID, modalFilter, 2);
}

namespace Dialogs {

void SetItemHitProc(DialogRef dialog, ItemHitProc proc) {
    if (IsLive(dialog)) dialog->itemHit = proc;
}

DialogRef RunningAlert() {
    return gRunningAlert;
}

// A dialog that is no longer live gives -1 too, the same answer as a plain alert.
SInt16 AlertIconKind(DialogRef dialog) {
    return IsLive(dialog) ? dialog->alertIcon : -1;
}

int LiveDialogs() {
    return int(gDialogs.size());
}

} // namespace Dialogs
