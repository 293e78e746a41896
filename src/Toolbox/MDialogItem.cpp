/*
 * Gives typed access to one dialog item by its number. The Dialog Manager hands out an item's
 * type, handle and rectangle together and takes them back together, so a change to one part first
 * reads all three and then writes them back with that part replaced. Nothing is cached, so each
 * call sees the item as it is now. The item holds a reference to its dialog, which must outlive
 * it.
 */
#include "Toolbox/MDialogItem.h"

#include "Platform/Events/Events.h"
#include "Platform/Text/TextUtils.h"
#include "Toolbox/MRestorePort.h"

void MDialogItem::GetData(SInt16& type, Handle& h, Rect& r) const {
    m_dialog.GetItemData(m_itemNo, type, h, r);
}

void MDialogItem::SetData(SInt16 type, Handle h, const Rect& r) {
    m_dialog.SetItemData(m_itemNo, type, h, r);
}

SInt16 MDialogItem::Type() const {
    SInt16 type = 0;
    Handle h = nullptr;
    Rect r{};
    GetData(type, h, r);
    // The disabled flag shares the number with the kind: a disabled push button reads 128 + 4 =
    // 132 and gives 4 here, so callers can compare kinds directly.
    return SInt16(type & ~itemDisable);
}

bool MDialogItem::IsEnabled() const {
    SInt16 type = 0;
    Handle h = nullptr;
    Rect r{};
    GetData(type, h, r);
    return (type & itemDisable) == 0;
}

bool MDialogItem::IsControl() const {
    // Tests a bit rather than one value, because buttons, check boxes, radio buttons and resource
    // controls are 4, 5, 6 and 7, all with the 4 bit set.
    return (Type() & ctrlItem) != 0;
}

bool MDialogItem::IsText() const {
    const SInt16 type = Type();
    return type == statText || type == editText;
}

Handle MDialogItem::GetHandle() const {
    SInt16 type = 0;
    Handle h = nullptr;
    Rect r{};
    GetData(type, h, r);
    return h;
}

// Writes back the type and rectangle just read, so only the handle changes. The old handle is not
// disposed of and stays with whoever owns it.
void MDialogItem::SetHandle(Handle h) {
    SInt16 type = 0;
    Handle old = nullptr;
    Rect r{};
    GetData(type, old, r);
    SetData(type, h, r);
}

void MDialogItem::Enable(unsigned char on) {
    SInt16 type = 0;
    Handle h = nullptr;
    Rect r{};
    GetData(type, h, r);
    // The stored flag decides whether clicks are reported, while the hiliting below decides how a
    // control looks, so a control needs both changes.
    SetData(on ? SInt16(type & ~itemDisable) : SInt16(type | itemDisable), h, r);
    if (IsControl())
        HiliteControl(reinterpret_cast<ControlRef>(h), on ? kControlNoPart : kControlInactivePart);
    Refresh();
}

void MDialogItem::Show(unsigned char on) {
    if (on)
        m_dialog.ShowItem(m_itemNo);
    else
        m_dialog.HideItem(m_itemNo);
}

// Changes the look alone and leaves the disabled bit as it was. A control that was disabled
// therefore stays dim when its window is activated.
void MDialogItem::Activate(unsigned char on) {
    if (IsControl())
        HiliteControl(reinterpret_cast<ControlRef>(GetHandle()),
                      on && IsEnabled() ? kControlNoPart : kControlInactivePart);
    Refresh();
}

void MDialogItem::SelectText(SInt16 start, SInt16 end) {
    if (!IsText()) throw TypeError();
    SelectDialogItemText(m_dialog.GetDialog(), m_itemNo, start, end);
}

// Treats the item's handle as a control without testing its kind, so the caller must pick a
// control item. Part 1 draws it pressed, and 8 ticks of 1/60 second last about 0.13 seconds,
// during which the program waits.
void MDialogItem::SimulateMouseClick() {
    ControlRef control = reinterpret_cast<ControlRef>(GetHandle());
    HiliteControl(control, 1);
    Delay(8, nullptr);
    HiliteControl(control, 0);
}

void MDialogItem::Refresh() {
    Rect r{};
    *this >> r;
    // Fetching the window goes through the current port, so the dialog's port is made current here
    // and the caller's is restored on return.
    MRestorePort savePort;
    m_dialog.UsePort();
    GrafPtr port = nullptr;
    GetPort(&port);
    InvalWindowRect(GetWindowFromPort(port), &r);
}

MDialogItem& MDialogItem::operator>>(Rect& r) {
    SInt16 type = 0;
    Handle h = nullptr;
    GetData(type, h, r);
    return *this;
}

// Stores the rectangle without invalidating the old or the new area. Call Refresh before and after
// a move when both must be redrawn.
MDialogItem& MDialogItem::operator<<(const Rect& r) {
    SInt16 type = 0;
    Handle h = nullptr;
    Rect old{};
    GetData(type, h, old);
    SetData(type, h, r);
    return *this;
}

// The handle is reinterpreted whatever the kind of the item, so the caller must know that it is a
// control. The picture operators work on the same terms.
MDialogItem& MDialogItem::operator>>(OpaqueControlRef*& control) {
    control = reinterpret_cast<ControlRef>(GetHandle());
    return *this;
}

MDialogItem& MDialogItem::operator<<(OpaqueControlRef* control) {
    SetHandle(reinterpret_cast<Handle>(control));
    return *this;
}

MDialogItem& MDialogItem::operator>>(char**& h) {
    h = GetHandle();
    return *this;
}

MDialogItem& MDialogItem::operator<<(char** h) {
    SetHandle(h);
    return *this;
}

MDialogItem& MDialogItem::operator>>(Picture**& picture) {
    picture = reinterpret_cast<Picture**>(GetHandle());
    return *this;
}

MDialogItem& MDialogItem::operator<<(Picture** picture) {
    SetHandle(reinterpret_cast<Handle>(picture));
    return *this;
}

MDialogItem& MDialogItem::operator>>(UserItemUPP& proc) {
    // A user item keeps its drawing procedure where other kinds keep a handle. The check stops a
    // real handle from being taken for code, or a procedure from replacing one.
    if (Type() != userItem) throw TypeError();
    proc = reinterpret_cast<UserItemUPP>(GetHandle());
    return *this;
}

MDialogItem& MDialogItem::operator<<(UserItemUPP proc) {
    if (Type() != userItem) throw TypeError();
    SetHandle(reinterpret_cast<Handle>(proc));
    return *this;
}

MDialogItem& MDialogItem::operator>>(unsigned char* text) {
    if (IsText())
        GetDialogItemText(GetHandle(), text);
    else if (IsControl())
        GetControlTitle(reinterpret_cast<ControlRef>(GetHandle()), text);
    else
        throw TypeError();
    return *this;
}

MDialogItem& MDialogItem::operator<<(const unsigned char* text) {
    if (IsText())
        SetDialogItemText(GetHandle(), text);
    else if (IsControl())
        SetControlTitle(reinterpret_cast<ControlRef>(GetHandle()), text);
    else
        throw TypeError();
    return *this;
}

// Reads a control's setting directly, and a text item by parsing its digits.
MDialogItem& MDialogItem::operator>>(SInt16& value) {
    if (IsControl()) {
        value = GetControlValue(reinterpret_cast<ControlRef>(GetHandle()));
    } else if (IsText()) {
        Str255 text;
        GetDialogItemText(GetHandle(), text);
        SInt32 number = 0;
        StringToNum(text, &number);
        // Keeps the low 16 bits, going through unsigned types so that the cut is well defined:
        // "70000" gives 70000 - 65536 = 4464, and "-1" stays -1.
        value = SInt16(UInt16(UInt32(number)));
    } else {
        throw TypeError();
    }
    return *this;
}

MDialogItem& MDialogItem::operator<<(SInt16 value) {
    if (IsControl()) {
        SetControlValue(reinterpret_cast<ControlRef>(GetHandle()), value);
    } else if (IsText()) {
        Str255 text;
        // The text is replaced by the plain decimal form, so a value written this way reads back
        // the same.
        NumToString(value, text);
        SetDialogItemText(GetHandle(), text);
    } else {
        throw TypeError();
    }
    return *this;
}
