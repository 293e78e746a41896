/*
 * Holds each control's state in a record and treats its widget as a view of that record. Setters
 * of anything visible change the record, bring the value back into range where needed, and then
 * have the view show the whole record again. A control without a view behaves the same, only
 * unseen. Getters answer a null control with zero, null or something empty, and setters ignore it.
 */
#include "Platform/Controls/ControlRecord.h"

#include "Platform/HIView/EventTargets.h"
#include "Platform/Menus/Menus.h"

#include <algorithm>

namespace {

void Changed(ControlRef c) {
    if (c->view != nullptr) c->view->Show(*c);
}

// The maximum is settled first because std::clamp needs a low end not above the high one. Minimum
// 5, maximum 2 and value 9 become 5, 5 and 5.
void Clamp(ControlRef c) {
    if (c->maximum < c->minimum) c->maximum = c->minimum;
    c->value = std::clamp(c->value, c->minimum, c->maximum);
}

} // namespace

ControlRef NewControl(WindowRef owningWindow, const Rect* boundsRect, ConstStr255Param title,
                      Boolean visible, SInt16 initialValue, SInt16 minimumValue,
                      SInt16 maximumValue, SInt16 procID, SRefCon refCon) {
    auto* c = new OpaqueControlRef;
    c->owner = owningWindow;
    if (boundsRect != nullptr) c->bounds = *boundsRect;
    if (title != nullptr) c->title.assign(reinterpret_cast<const char*>(title + 1), title[0]);
    c->visible = visible != 0;
    c->kind = procID;
    c->refCon = refCon;
    c->value = initialValue;
    c->minimum = minimumValue;
    c->maximum = maximumValue;
    if (procID == popupMenuProc) {
        // The menu of the id given in min: the installed one, else the menu resource, put in
        // the hierarchical list as popups' menus are.
        c->popupMenuID = minimumValue;
        c->popupMenu = GetMenuHandle(minimumValue);
        if (c->popupMenu == nullptr) {
            c->popupMenu = GetMenu(minimumValue);
            if (c->popupMenu != nullptr) InsertMenu(c->popupMenu, hierMenu);
        }
        // The id passed as the minimum gives way to a real range: id 128 with a five-item menu and
        // initial value 0 ends as 1 to 5 with value 1. Without a menu the range is 1 to 1; the
        // caller's maximum is not used.
        c->minimum = 1;
        c->maximum =
            std::max<SInt16>(1, c->popupMenu != nullptr ? CountMenuItems(c->popupMenu) : 1);
        c->value = std::max<SInt16>(1, initialValue);
    }
    Clamp(c);
    // Kind, owner and bounds must be set by now, as they decide whether there is a widget and
    // which. It starts blank, and the call after this fills it in.
    c->view = ControlsGtk::MakeView(c);
    Changed(c);
    return c;
}

void DisposeControl(ControlRef control) {
    if (control == nullptr) return;
    // Told while the record is still whole. The view then goes before the record, because it keeps
    // a pointer to it. The popup menu is not disposed of here.
    EventTargetsControlGone(control);
    delete control->view;
    delete control;
}

SInt16 GetControlValue(ControlRef control) {
    return control != nullptr ? control->value : 0;
}

void SetControlValue(ControlRef control, SInt16 value) {
    if (control == nullptr) return;
    control->value = value;
    Clamp(control);
    Changed(control);
}

SInt16 GetControlMinimum(ControlRef control) {
    return control != nullptr ? control->minimum : 0;
}

// A minimum above the maximum takes the maximum along: 0 to 10 with a new minimum of 20 becomes 20
// to 20, value 20.
void SetControlMinimum(ControlRef control, SInt16 minimum) {
    if (control == nullptr) return;
    control->minimum = minimum;
    if (control->maximum < minimum) control->maximum = minimum;
    Clamp(control);
    Changed(control);
}

SInt16 GetControlMaximum(ControlRef control) {
    return control != nullptr ? control->maximum : 0;
}

// The minimum does not give way here: 5 to 10 with a new maximum of 2 becomes 5 to 5.
void SetControlMaximum(ControlRef control, SInt16 maximum) {
    if (control == nullptr) return;
    control->maximum = maximum;
    Clamp(control);
    Changed(control);
}

void GetControlTitle(ControlRef control, Str255 title) {
    if (title == nullptr) return;
    // Emptied before the control is checked, so a null control still leaves a valid empty string.
    title[0] = 0;
    if (control == nullptr) return;
    const size_t n = std::min<size_t>(255, control->title.size());
    title[0] = UInt8(n);
    std::copy_n(control->title.begin(), n, title + 1);
}

void SetControlTitle(ControlRef control, ConstStr255Param title) {
    if (control == nullptr) return;
    control->title = title != nullptr
                         ? std::string(reinterpret_cast<const char*>(title + 1), title[0])
                         : std::string();
    Changed(control);
}

void HiliteControl(ControlRef control, ControlPartCode hiliteState) {
    if (control == nullptr) return;
    // Clamped before narrowing: 300 becomes 255, inactive, where a bare cast would give 44, a
    // pressed part.
    control->hilite = UInt8(std::clamp<SInt16>(hiliteState, 0, 255));
    Changed(control);
}

UInt16 GetControlHilite(ControlRef control) {
    return control != nullptr ? control->hilite : 0;
}

Boolean IsControlActive(ControlRef control) {
    return control != nullptr && control->hilite != kControlInactivePart;
}

void ShowControl(ControlRef control) {
    if (control == nullptr || control->visible) return;
    control->visible = true;
    Changed(control);
}

void HideControl(ControlRef control) {
    if (control == nullptr || !control->visible) return;
    control->visible = false;
    Changed(control);
}

Boolean IsControlVisible(ControlRef control) {
    return control != nullptr && control->visible;
}

Rect* GetControlBounds(ControlRef control, Rect* bounds) {
    if (bounds != nullptr) *bounds = control != nullptr ? control->bounds : Rect{};
    return bounds;
}

void SetControlBounds(ControlRef control, const Rect* bounds) {
    if (control == nullptr || bounds == nullptr) return;
    control->bounds = *bounds;
    Changed(control);
}

void MoveControl(ControlRef control, SInt16 h, SInt16 v) {
    if (control == nullptr) return;
    Rect& b = control->bounds;
    // Rect runs top, left, bottom, right, hence v before h. The new rectangle is computed from the
    // old edges before it is stored: (10, 20, 30, 100) moved to h 5, v 50 becomes (50, 5, 70, 85).
    b = Rect{v, h, SInt16(v + (b.bottom - b.top)), SInt16(h + (b.right - b.left))};
    Changed(control);
}

void SizeControl(ControlRef control, SInt16 w, SInt16 h) {
    if (control == nullptr) return;
    control->bounds.bottom = SInt16(control->bounds.top + h);
    control->bounds.right = SInt16(control->bounds.left + w);
    Changed(control);
}

SInt16 GetControlKind(ControlRef control) {
    return control != nullptr ? control->kind : 0;
}

WindowRef GetControlOwner(ControlRef control) {
    return control != nullptr ? control->owner : nullptr;
}

SRefCon GetControlReference(ControlRef control) {
    return control != nullptr ? control->refCon : 0;
}

void SetControlReference(ControlRef control, SRefCon data) {
    // Nothing on screen depends on this, so the view is not told.
    if (control != nullptr) control->refCon = data;
}

MenuRef GetControlPopupMenuHandle(ControlRef control) {
    return control != nullptr ? control->popupMenu : nullptr;
}

void SetControlPopupMenuHandle(ControlRef control, MenuRef menu) {
    if (control == nullptr) return;
    control->popupMenu = menu;
    // A null menu leaves the id and range as they were. With a menu, value 7 drops to 4 if there
    // are only four items.
    if (menu != nullptr) {
        control->popupMenuID = GetMenuID(menu);
        control->maximum = std::max<SInt16>(1, CountMenuItems(menu));
        Clamp(control);
    }
    Changed(control);
}

SInt16 GetControlPopupMenuID(ControlRef control) {
    return control != nullptr ? control->popupMenuID : 0;
}

ControlPartCode TrackPopupControl(ControlRef control) {
    if (control == nullptr || control->kind != popupMenuProc || control->popupMenu == nullptr ||
        control->hilite == kControlInactivePart)
        return kControlNoPart;
    Rect content;
    GetWindowContentBounds(control->owner, &content);
    // The menu wants screen coordinates: content top 100 and control top 20 give 120.
    const SInt32 choice =
        PopUpMenuSelect(control->popupMenu, SInt16(content.top + control->bounds.top),
                        SInt16(content.left + control->bounds.left), control->value);
    // The low word is the item and the high word the menu id: 0x00800003 is item 3 of menu 128.
    const SInt16 item = SInt16(choice & 0xFFFF);
    if (item <= 0) return kControlNoPart;
    SetControlValue(control, item);
    return kControlMenuPart;
}
