/*
 * Ties Dialog Manager dialogs to C++ objects, so that callbacks taking a bare DialogRef end in
 * virtual methods. Construction registers the object in a set of live addresses and, when asked to
 * attach, writes its address into the window's reference value. The static callbacks go the other
 * way: they read that value, check it against the set, then call the object's filter or user-item
 * method. Destruction undoes both steps, so a callback that comes later finds no object.
 */
#include "Toolbox/MDialog.h"

#include "Platform/Core/LException.h"
#include "Platform/QuickDraw/QDText.h"
#include "Toolbox/MFontInfo.h"
#include "Toolbox/MRestorePort.h"

#include <set>

// The window's reference value carries an object's address whole.
static_assert(sizeof(SRefCon) >= sizeof(MDialog*));

namespace {

// The MDialog objects alive now: a window's reference value is taken for one only when it
// names one of these.
std::set<const MDialog*>& LiveDialogs() {
    // Created at the first call, so the set exists even for a dialog constructed during static
    // initialisation.
    static std::set<const MDialog*> live;
    return live;
}

} // namespace

ModalFilterUPP MDialog::sDefaultFilterProc = nullptr;
ModalFilterUPP MDialog::sModalFilterProc = &MDialog::ModalFilterProc;
UserItemUPP MDialog::sUserItemProc = &MDialog::UserItemProc;

MDialog::MDialog(DialogRef dialog, unsigned char attach) : m_dialog(dialog) {
    // Checked before the insertion: a constructor that throws gets no destructor call, so an
    // address registered earlier would stay in the set.
    if (dialog == nullptr) LException::Throw(err_NilPointer);
    LiveDialogs().insert(this);
    if (attach != 0) {
        // An object that is not attached is still in the live set, but LookupRef cannot reach it,
        // since no window carries its address.
        SetWRefCon(GetDialogWindow(dialog), reinterpret_cast<SRefCon>(this));
        mAttached = true;
    }
}

MDialog::~MDialog() {
    LiveDialogs().erase(this);
    // The dialog may be gone already (a derived class disposes of it first); its window's
    // reference value is cleared only when the window is alive and still names this object.
    if (mAttached) {
        WindowRef window = GetDialogWindow(m_dialog);
        if (window != nullptr && GetWRefCon(window) == reinterpret_cast<SRefCon>(this))
            SetWRefCon(window, 0);
    }
}

Boolean MDialog::OnModalFilter(EventRecord& event, SInt16& itemHit) {
    return StdFilterProc(m_dialog, &event, &itemHit);
}

void MDialog::OnUserItem(SInt16) {}

void MDialog::CheckOSErr(SInt16 err) {
    if (err != 0) LException::Throw(err);
}

// Turns a dialog into its object, or null when one of the checks fails. The order matters: the
// candidate is first compared as a bare address with the live set, and its fields are read after
// that, because the reference value may be a number that points nowhere.
MDialog* MDialog::LookupRef(DialogRef dialog) {
    WindowRef window = GetDialogWindow(dialog);
    if (window == nullptr) return nullptr;
    const SRefCon ref = GetWRefCon(window);
    if (ref == 0) return nullptr;
    auto* candidate = reinterpret_cast<const MDialog*>(ref);
    if (LiveDialogs().count(candidate) == 0) return nullptr;
    // Guards against a window whose value names a live object made for a different dialog.
    if (candidate->m_dialog != dialog) return nullptr;
    return const_cast<MDialog*>(candidate);
}

Boolean MDialog::ModalFilterProc(DialogRef dialog, EventRecord* event, SInt16* itemHit) {
    if (event == nullptr || itemHit == nullptr) return false;
    try {
        // The dialog passed in is the one running modally, but an update or activate event may
        // concern another window, which the event's message names.
        MDialog* object = LookupRef(dialog);
        // Updates and activations go to the object of the window they are for.
        if (event->what == updateEvt || event->what == activateEvt)
            object = LookupRef(GetDialogFromWindow(GetWindowFromEventMessage(event->message)));
        if (object != nullptr) return object->OnModalFilter(*event, *itemHit);
        if (sDefaultFilterProc != nullptr)
            return InvokeModalFilterUPP(dialog, event, itemHit, sDefaultFilterProc);
        // False leaves the event to ModalDialog's own handling.
        return false;
    } catch (...) {
        return false;
    }
}

void MDialog::UserItemProc(DialogRef dialog, SInt16 item) {
    // The Dialog Manager calls this procedure, and a C++ exception must not unwind through its
    // frames.
    try {
        if (MDialog* object = LookupRef(dialog)) object->OnUserItem(item);
    } catch (...) {
    }
}

SInt16 MDialog::DoModal(SInt16& itemHit) {
    // ModalDialog takes no dialog argument and serves the front window, so this dialog has to be
    // in front for its items to be the ones hit.
    ModalDialog(sModalFilterProc, &itemHit);
    return itemHit;
}

void MDialog::SetParamText(ConstStr255Param a, ConstStr255Param b, ConstStr255Param c,
                           ConstStr255Param d) {
    // The four strings replace ^0 to ^3 and are shared by all dialogs, which is why this needs no
    // object.
    ParamText(a, b, c, d);
}

void MDialog::SetDefaultItem(SInt16 item) {
    CheckOSErr(SetDialogDefaultItem(m_dialog, item));
}

void MDialog::SetCancelItem(SInt16 item) {
    CheckOSErr(SetDialogCancelItem(m_dialog, item));
}

void MDialog::UsePort() const {
    SetPort(GetDialogPort(m_dialog));
}

void MDialog::GetItemData(SInt16 item, SInt16& type, Handle& h, Rect& r) const {
    GetDialogItem(m_dialog, item, &type, &h, &r);
}

void MDialog::SetItemData(SInt16 item, SInt16 type, Handle h, const Rect& r) {
    SetDialogItem(m_dialog, item, type, h, &r);
}

// Changes the edit record and the port together, so that text is measured and drawn in the same
// font. Without an edit record nothing changes. The caller's port comes back when savePort ends.
void MDialog::SetTextFont(SInt16 font, SInt16 size) {
    TEHandle te = GetTextHandle();
    if (te == nullptr) return;
    MRestorePort savePort;
    UsePort();
    (**te).txFont = font;
    TextFont(font);
    (**te).txSize = size;
    TextSize(size);
    // Built after both port calls, since the line height and ascent must be those of the new font
    // and size.
    MFontInfo info;
    (**te).lineHeight = info.LineHeight();
    (**te).fontAscent = info.Ascent();
}
