#pragma once
// A Dialog Manager dialog, with its event-filter and user-item callbacks routed to the object
// attached to it. The dialog is not owned. An attached object stores its address as the
// window's reference value; the lookup accepts a reference value only when it names a live
// MDialog holding this very dialog, so another object's value (or a number from a resource) is
// never taken for one. A destroyed MDialog clears the reference value it set.

#include "Platform/Dialogs/Dialogs.h"

class MDialog {
public:
    // A null dialog throws LException err_NilPointer.
    MDialog(DialogRef dialog, unsigned char attach);
    MDialog(const MDialog&) = delete;
    MDialog& operator=(const MDialog&) = delete;

    // The standard filter by default.
    virtual Boolean OnModalFilter(EventRecord& event, SInt16& itemHit);
    virtual void OnUserItem(SInt16 item);
    virtual ~MDialog();

    // Throws LException with err when it is not 0.
    static void CheckOSErr(SInt16 err);
    // The MDialog attached to the dialog, or null.
    static MDialog* LookupRef(DialogRef dialog);
    // The filter and user-item procedures: they route to the attached object; nothing thrown
    // there leaves them (the filter then answers false).
    static Boolean ModalFilterProc(DialogRef dialog, EventRecord* event, SInt16* itemHit);
    static void UserItemProc(DialogRef dialog, SInt16 item);
    static ModalFilterUPP GetModalFilterProc() { return sModalFilterProc; }
    static UserItemUPP GetUserItemProc() { return sUserItemProc; }

    // One ModalDialog call with the routing filter; the item hit.
    SInt16 DoModal(SInt16& itemHit);
    static void SetParamText(ConstStr255Param a, ConstStr255Param b, ConstStr255Param c,
                             ConstStr255Param d);

    DialogRef GetDialog() const { return m_dialog; }
    WindowRef GetWindowRef() const { return GetDialogWindow(m_dialog); }
    void SetDefaultItem(SInt16 item);
    void SetCancelItem(SInt16 item);
    SInt16 CountItems() const { return CountDITL(m_dialog); }
    TEHandle GetTextHandle() const { return GetDialogTextEditHandle(m_dialog); }
    void UsePort() const;
    void HideItem(SInt16 item) { HideDialogItem(m_dialog, item); }
    void ShowItem(SInt16 item) { ShowDialogItem(m_dialog, item); }
    void GetItemData(SInt16 item, SInt16& type, Handle& h, Rect& r) const;
    void SetItemData(SInt16 item, SInt16 type, Handle h, const Rect& r);
    // The font and size of the edit texts, their line height and ascent measured in them.
    void SetTextFont(SInt16 font, SInt16 size);

    // For dialogs that have no attached object; null at start.
    static ModalFilterUPP sDefaultFilterProc;
    static ModalFilterUPP sModalFilterProc;
    static UserItemUPP sUserItemProc;

protected:
    DialogRef m_dialog;

private:
    bool mAttached = false;
};
