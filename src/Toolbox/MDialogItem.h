#pragma once
// One item of an MDialog, read and written by its kind. Every operator returns the item, so
// calls chain. An operation that does not fit the item's kind throws TypeError and changes
// nothing.

#include "Platform/QuickDraw/QDPictures.h"
#include "Toolbox/MDialog.h"

class MDialogItem {
public:
    class TypeError {};

    MDialogItem(MDialog& dialog, SInt16 item) : m_dialog(dialog), m_itemNo(item) {}

    SInt16 ItemNo() const { return m_itemNo; }
    void GetData(SInt16& type, Handle& h, Rect& r) const;
    void SetData(SInt16 type, Handle h, const Rect& r);
    // The type without the disabled bit.
    SInt16 Type() const;
    bool IsEnabled() const;
    // Sets or clears the disabled bit; a control is also hilited active or inactive.
    void Enable(unsigned char on);
    void Show(unsigned char on);
    // A control is hilited active when on and enabled, inactive otherwise.
    void Activate(unsigned char on);
    void SelectText(SInt16 start, SInt16 end);
    // Shows a control pressed for 8 ticks.
    void SimulateMouseClick();
    // Invalidates the item's rectangle in the dialog's window.
    void Refresh();

    MDialogItem& operator>>(Rect& r);
    MDialogItem& operator<<(const Rect& r);
    MDialogItem& operator>>(OpaqueControlRef*& control);
    MDialogItem& operator<<(OpaqueControlRef* control);
    MDialogItem& operator>>(char**& h);
    MDialogItem& operator<<(char** h);
    MDialogItem& operator>>(Picture**& picture);
    MDialogItem& operator<<(Picture** picture);
    MDialogItem& operator>>(UserItemUPP& proc);
    MDialogItem& operator<<(UserItemUPP proc);
    // Into a 256-byte length-byte string: a text item's text or a control's title.
    MDialogItem& operator>>(unsigned char* text);
    MDialogItem& operator<<(const unsigned char* text);
    // A control's value, or a text item's text as a number (its low 16 bits).
    MDialogItem& operator>>(SInt16& value);
    MDialogItem& operator<<(SInt16 value);

private:
    bool IsControl() const;
    bool IsText() const;
    Handle GetHandle() const;
    void SetHandle(Handle h);

    MDialog& m_dialog;
    SInt16 m_itemNo;
};
