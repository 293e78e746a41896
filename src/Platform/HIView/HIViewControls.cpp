// The Control Manager's calls on views: the state is the view's own, and a control of an
// interface file's window shows it in its widget.

#include "Platform/HIView/HIViewControls.h"

#include "Platform/Core/MacErrors.h"
#include "Platform/HIView/NibControlRecord.h"
#include "Platform/Menus/Menus.h"

#include <algorithm>

namespace {

// A view without an interface file record counts as a user pane. The control must not be null
// here, unlike in IsNib.
NibControlKind KindOf(ControlRef control) {
    return control->nib != nullptr ? control->nib->kind : NibControlKind::UserPane;
}

// Takes null and answers false for it. A true answer also means that control->nib exists, and
// callers read it without testing again.
bool IsNib(ControlRef control, NibControlKind kind) {
    return control != nullptr && control->nib != nullptr && control->nib->kind == kind;
}

bool HasText(ControlRef control) {
    return IsNib(control, NibControlKind::EditText) || IsNib(control, NibControlKind::StaticText);
}

// A popup's value is any item of its menu as it is now (0: none), whatever its bounds say:
// items may be added before the maximum is.
void Clamp(ControlRef control) {
    if (IsNib(control, NibControlKind::Popup)) {
        // With three items a value of 5 becomes 3; without a menu the value becomes 0. The
        // control's maximum plays no part.
        const SInt32 count = control->nib->menu != nullptr ? CountMenuItems(control->nib->menu) : 0;
        control->value = std::clamp(control->value, SInt32(0), count);
        return;
    }
    // std::clamp is undefined when the upper bound is below the lower, which happens while a
    // program sets one bound before the other. Minimum 5 with maximum 0 is taken as the range 5 to
    // 5, so the value becomes 5.
    control->value =
        std::clamp(control->value, control->minimum, std::max(control->minimum, control->maximum));
}

// The flag is kept on the view, so a control without a widget remembers it as well; the widget
// just follows.
void SetEnabled(ControlRef control, bool enabled) {
    if (control->enabled == enabled) return;
    control->enabled = enabled;
    if (control->widget != nullptr) gtk_widget_set_sensitive(control->widget, enabled);
}

// A text's widget shows UTF-8; the string may hold any character.
OSStatus SetText(ControlRef control, CFStringRef text) {
    const std::string utf8 = CFStringToUTF8(text);
    // GTK emits the entry's change signal inside the call that sets the text. The count is above
    // zero for that time, which marks the change as the program's own and not the user's typing;
    // as a count it also stands nested calls.
    ++control->nib->updating;
    if (GTK_IS_ENTRY(control->widget)) {
        gtk_entry_set_text(GTK_ENTRY(control->widget), utf8.c_str());
    } else if (GTK_IS_LABEL(control->widget)) {
        gtk_label_set_text(GTK_LABEL(control->widget), utf8.c_str());
    }
    --control->nib->updating;
    return noErr;
}

// The widget holds the current text, including what the user typed, so it is read from there and
// not from view->text. Each call makes a new string, which the caller owns.
CFStringRef CopyText(ControlRef control) {
    const gchar* text = GTK_IS_ENTRY(control->widget)
                            ? gtk_entry_get_text(GTK_ENTRY(control->widget))
                            : gtk_label_get_text(GTK_LABEL(control->widget));
    return CFStringCreateFromUTF8(text != nullptr ? text : "");
}

// The size each tag's data has, 0 for a tag the control does not keep.
Size DataSize(ControlRef control, ResType tag) {
    // Decides for all the data calls which tags a control supports. A size other than 0 also
    // proves that control->nib exists, which SetControlData and GetControlData rely on. A new tag
    // needs a case here and in both their switches.
    switch (tag) {
    case kControlEditTextCFStringTag:
        return HasText(control) ? Size(sizeof(CFStringRef)) : 0;
    case kControlPopupButtonMenuRefTag:
        return IsNib(control, NibControlKind::Popup) ? Size(sizeof(MenuRef)) : 0;
    case kControlEditTextValidationProcTag:
        return IsNib(control, NibControlKind::EditText) ? Size(sizeof(ControlEditTextValidationUPP))
                                                        : 0;
    case kControlEditTextKeyFilterTag:
        return IsNib(control, NibControlKind::EditText) ? Size(sizeof(ControlKeyFilterUPP)) : 0;
    default:
        return 0;
    }
}

void SetMenu(ControlRef control, MenuRef menu) {
    NibControl* nib = control->nib;
    // Needed for more than speed: setting an owned menu again would dispose of it below and then
    // keep the dead reference.
    if (menu == nib->menu) return;
    if (nib->ownsMenu && nib->menu != nullptr) DisposeMenu(nib->menu);
    nib->menu = menu;
    // A menu handed in stays the program's; the control disposes of a menu only while this flag is
    // set.
    nib->ownsMenu = false;
    // The generation noted so far belongs to the earlier menu, so it is reset before the new one
    // is shown.
    nib->shownGeneration = 0;
    NibControls::Show(control);
}

} // namespace

OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* outControl) {
    if (window == nullptr || id == nullptr || outControl == nullptr) return paramErr;
    *outControl = nullptr;
    // A window without a view tree, such as an overlay window, has no root and so no controls to
    // find.
    HIViewRef root = HIViewGetRoot(window);
    if (root == nullptr) return errUnknownControl;
    return HIViewFindByID(root, *id, outControl);
}

OSStatus GetControlID(ControlRef control, ControlID* outID) {
    if (control == nullptr || outID == nullptr) return paramErr;
    *outID = control->id;
    return noErr;
}

WindowRef GetControlOwner(ControlRef control) {
    // Starts at the control itself and climbs to the nearest view that carries a window, at the
    // latest the root. A control not yet added to a window's tree gives null.
    for (HIViewRef at = control; at != nullptr; at = at->parent)
        if (at->window != nullptr) return at->window;
    return nullptr;
}

SInt32 GetControl32BitValue(ControlRef control) {
    return control != nullptr ? control->value : 0;
}

void SetControl32BitValue(ControlRef control, SInt32 value) {
    if (control == nullptr) return;
    control->value = value;
    // Clamped before it is shown, so the widget does not get a value out of range: 15 in a control
    // from 0 to 10 is stored and shown as 10.
    Clamp(control);
    NibControls::Show(control);
}

SInt32 GetControl32BitMinimum(ControlRef control) {
    return control != nullptr ? control->minimum : 0;
}

// Raising the minimum above the value lifts the value with it, and lowering it again does not
// bring the old value back.
void SetControl32BitMinimum(ControlRef control, SInt32 minimum) {
    if (control == nullptr) return;
    control->minimum = minimum;
    Clamp(control);
    NibControls::Show(control);
}

SInt32 GetControl32BitMaximum(ControlRef control) {
    return control != nullptr ? control->maximum : 0;
}

void SetControl32BitMaximum(ControlRef control, SInt32 maximum) {
    if (control == nullptr) return;
    control->maximum = maximum;
    // Notes that the program itself chose a maximum, which the number alone could not tell.
    if (control->nib != nullptr) control->nib->maximumSet = true;
    // A lowered maximum pulls the value down for good: 8 with a maximum of 5 becomes 5 and stays 5
    // when the maximum goes back to 10.
    Clamp(control);
    NibControls::Show(control);
}

OSStatus EnableControl(ControlRef control) {
    if (control == nullptr) return paramErr;
    SetEnabled(control, true);
    return noErr;
}

OSStatus DisableControl(ControlRef control) {
    if (control == nullptr) return paramErr;
    SetEnabled(control, false);
    return noErr;
}

// Active and enabled are one state here, so activating a control also enables one that
// DisableControl had turned off.
OSStatus ActivateControl(ControlRef control) {
    return EnableControl(control);
}

OSStatus DeactivateControl(ControlRef control) {
    return DisableControl(control);
}

Boolean IsControlEnabled(ControlRef control) {
    return control != nullptr && control->enabled;
}

Boolean IsControlActive(ControlRef control) {
    return IsControlEnabled(control);
}

OSStatus SetControlVisibility(ControlRef control, Boolean visible, Boolean draw) {
    if (control == nullptr) return paramErr;
    // Visibility changes whatever the draw argument says; that one decides just whether a redraw
    // is asked for as well.
    HIViewSetVisible(control, visible);
    if (draw) Draw1Control(control);
    return noErr;
}

Boolean IsControlVisible(ControlRef control) {
    return HIViewIsVisible(control);
}

void ShowControl(ControlRef control) {
    SetControlVisibility(control, true, true);
}

void HideControl(ControlRef control) {
    SetControlVisibility(control, false, true);
}

// Brings the widget up to date with the view's state, then queues a redraw. GTK paints later from
// its main loop, so nothing is on the screen yet when this returns.
void Draw1Control(ControlRef control) {
    if (control == nullptr) return;
    NibControls::Show(control);
    if (control->widget != nullptr) gtk_widget_queue_draw(control->widget);
}

namespace {
void DrawTree(HIViewRef view) {
    // Plain views are passed over, but their children are still visited, so a control nested under
    // one is reached.
    if (view->nib != nullptr) Draw1Control(view);
    for (HIViewRef child : view->children)
        DrawTree(child);
}
} // namespace

// The region is not used: the controls of the whole window are redrawn, whichever part was asked
// for.
void UpdateControls(WindowRef window, RgnHandle) {
    if (HIViewRef root = HIViewGetRoot(window)) DrawTree(root);
}

OSStatus SetControlData(ControlRef control, ControlPartCode, ResType tagName, Size size,
                        const void* data) {
    if (control == nullptr || data == nullptr) return paramErr;
    const Size expected = DataSize(control, tagName);
    if (expected == 0) return errDataNotSupported;
    // Must match exactly, since the data is read below as a value of that type; a string reference
    // given with a size of 4 on a 64-bit system is refused.
    if (size != expected) return paramErr;
    NibControl* nib = control->nib;
    switch (tagName) {
    case kControlEditTextCFStringTag:
        return SetText(control, *static_cast<const CFStringRef*>(data));
    case kControlPopupButtonMenuRefTag:
        SetMenu(control, *static_cast<const MenuRef*>(data));
        return noErr;
    case kControlEditTextValidationProcTag:
        // Just the function pointer is stored; the text already in the field is not checked
        // against it.
        nib->validation = *static_cast<const ControlEditTextValidationUPP*>(data);
        return noErr;
    case kControlEditTextKeyFilterTag:
        nib->keyFilter = *static_cast<const ControlKeyFilterUPP*>(data);
        return noErr;
    default:
        return errDataNotSupported;
    }
}

OSStatus GetControlData(ControlRef control, ControlPartCode, ResType tagName, Size bufferSize,
                        void* buffer, Size* actualSize) {
    if (control == nullptr || buffer == nullptr) return paramErr;
    const Size expected = DataSize(control, tagName);
    if (expected == 0) return errDataNotSupported;
    // Unlike in SetControlData a larger buffer is fine; actualSize tells how much of it was
    // filled.
    if (bufferSize < expected) return paramErr;
    if (actualSize != nullptr) *actualSize = expected;
    NibControl* nib = control->nib;
    switch (tagName) {
    // The caller gets a new string and has to release it, while the menu and the procedures below
    // are handed out without a change of ownership.
    case kControlEditTextCFStringTag:
        *static_cast<CFStringRef*>(buffer) = CopyText(control);
        return noErr;
    // The program may have disposed of its menu since setting it, so a reference that is no longer
    // valid is answered as null.
    case kControlPopupButtonMenuRefTag:
        *static_cast<MenuRef*>(buffer) = IsValidMenu(nib->menu) ? nib->menu : nullptr;
        return noErr;
    case kControlEditTextValidationProcTag:
        *static_cast<ControlEditTextValidationUPP*>(buffer) = nib->validation;
        return noErr;
    case kControlEditTextKeyFilterTag:
        *static_cast<ControlKeyFilterUPP*>(buffer) = nib->keyFilter;
        return noErr;
    default:
        return errDataNotSupported;
    }
}

// An unsupported tag gives both errDataNotSupported and a size of 0, so the output is set whenever
// the pointers are good.
OSStatus GetControlDataSize(ControlRef control, ControlPartCode, ResType tagName,
                            Size* outMaxSize) {
    if (control == nullptr || outMaxSize == nullptr) return paramErr;
    *outMaxSize = DataSize(control, tagName);
    return *outMaxSize != 0 ? OSStatus(noErr) : OSStatus(errDataNotSupported);
}

OSStatus SetControlCommandID(ControlRef control, UInt32 commandID) {
    if (control == nullptr) return paramErr;
    control->command = commandID;
    return noErr;
}

OSStatus GetControlCommandID(ControlRef control, UInt32* outCommandID) {
    if (control == nullptr || outCommandID == nullptr) return paramErr;
    *outCommandID = control->command;
    return noErr;
}

OSStatus HIViewGetFocusPart(HIViewRef view, HIViewPartCode* outFocusPart) {
    if (view == nullptr || outFocusPart == nullptr) return paramErr;
    *outFocusPart = view->focusPart;
    return noErr;
}

OSStatus SetKeyboardFocus(WindowRef window, ControlRef control, ControlPartCode part) {
    if (window == nullptr || control == nullptr) return paramErr;
    // The view notes whether it has the focus, not which part has it: part 5 is recorded as 1, and
    // HIViewGetFocusPart answers that.
    control->focusPart = part == kControlFocusNoPart ? 0 : 1;
    if (control->widget != nullptr && part != kControlFocusNoPart)
        gtk_widget_grab_focus(control->widget);
    return noErr;
}

OSStatus HIViewSimulateClick(HIViewRef view, HIViewPartCode partToClick, UInt32,
                             ControlPartCode* outPartClicked) {
    if (view == nullptr) return paramErr;
    // Filled in before the enabled test, so a disabled control reports the part too, though
    // nothing is clicked.
    if (outPartClicked != nullptr) *outPartClicked = partToClick;
    if (!view->enabled) return noErr;
    switch (KindOf(view)) {
    case NibControlKind::PushButton:
    case NibControlKind::ToggleButton:
    case NibControlKind::CheckBox:
        if (view->nib != nullptr) {
            // Goes through the widget, so the button changes its state and its click handlers run
            // as for a click by the user. No hit event is sent from here in this case.
            gtk_button_clicked(GTK_BUTTON(view->widget));
            return noErr;
        }
        break;
    default:
        break;
    }
    // Other kinds, and views without an interface file record, get the hit event directly. Its
    // status is dropped: a click nobody handles still counts as made.
    EventTargetRecord::SendControlEvent(view, kEventClassControl, kEventControlHit, partToClick);
    return noErr;
}
