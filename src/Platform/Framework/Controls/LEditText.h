#pragma once
// A single-line edit field that edits by itself: it takes the keys while it is the target
// commander (caret, selection, typing, delete, arrows, home and end; cut, copy, paste, clear
// and select all through the clipboard's text), and a click makes it the target and places
// the caret (shift extends the selection, a drag selects, a double click selects a word).
// Whenever the user changes the text it broadcasts its value message with itself as the
// parameter. Return, Enter, Tab and Escape go on up the commander chain (the dialog's default
// and cancel buttons, the tab group).
//
// The target field's caret blinks at the system's caret time (GetCaretTime: that long on, that
// long off), timed by the events of the loop's idle time; it shows steadily again from each
// key or click, and the field stops blinking when it stops being the target or its window is
// deactivated.
//
// From a layout: the pane record, the value message (32-bit), the text (a length-byte string),
// the text traits id and the most characters (16-bit each) and the attributes (8-bit; bit 0:
// framed as a field).

#include "Platform/Framework/Controls/CaretBlink.h"
#include "Platform/Framework/Controls/EditLineBuffer.h"
#include "Platform/Framework/Controls/LControl.h"
#include "Platform/Framework/Controls/UKeyFilters.h"
#include "Platform/Framework/LCommander.h"
#include "Platform/Framework/LPeriodical.h"

class LEditText : public LControl, public LCommander, public LPeriodical {
public:
    static constexpr ClassIDT class_ID = FourCC("etxt");
    enum : UInt8 { editAttr_Box = 0x01 };

    explicit LEditText(LStream* stream);
    LEditText(const SPaneInfo& paneInfo, LCommander* super, ConstStr255Param text,
              SInt16 textTraitsID, SInt16 maxChars, UInt8 attributes, MessageT valueMessage);

    StringPtr GetDescriptor(Str255 outDescriptor) const override;
    void SetDescriptor(ConstStr255Param descriptor) override;
    // The text read as a whole number (0 when it is not one), and a number written as text.
    SInt32 GetValue() const override;
    void SetValue(SInt32 value) override;

    const std::string& GetText() const { return mBuffer.Text(); }
    void SetText(const std::string& text);
    void SelectAll();
    void SetSelection(SInt32 start, SInt32 end);
    SInt32 GetSelStart() const { return mBuffer.SelStart(); }
    SInt32 GetSelEnd() const { return mBuffer.SelEnd(); }

    // A filter that sees each key first (none: every key edits as usual).
    void SetKeyFilter(KeyFilterFunc filter) { mKeyFilter = filter; }
    Boolean HandleKeyPress(const EventRecord& keyEvent) override;
    Boolean ObeyCommand(CommandT command, void* ioParam) override;
    void FindCommandStatus(CommandT command, Boolean& outEnabled, Boolean& outUsesMark,
                           UInt16& outMark, StringPtr outName) override;

    void DrawSelf() override;
    // Idle time: turns the caret on or off once the caret time has passed since it last
    // changed (the event's when says the time).
    void SpendTime(const EventRecord& event) override;

protected:
    void ClickSelf(const SMouseDownEvent& inMouseDown) override;
    void BeTarget() override;
    void DontBeTarget() override;
    void ActivateSelf() override;
    void DeactivateSelf() override;
    void EnableSelf() override { Refresh(); }
    void DisableSelf() override { Refresh(); }
    // The user changed the text: redraw and tell the listeners.
    virtual void UserChangedText();

private:
    Rect TextRect() const;
    // The offset of the character boundary nearest the local point.
    SInt32 OffsetAt(Point local);
    // Keeps the caret (the selection's moving end) inside the text rectangle.
    void ScrollToCaret();
    void Redraw();
    // The caret shown from now, and blinking while the field is the active target.
    void RestartBlink();

    EditLineBuffer mBuffer;
    KeyFilterFunc mKeyFilter = nullptr;
    SInt16 mTextTraitsID = 0;
    UInt8 mAttributes = 0;
    // How far the text is scrolled left to keep the caret in view, in pixels.
    SInt16 mScrollH = 0;
    // Whether the field shows the caret and selection of the target.
    Boolean mShowsTarget = false;
    // Whether the blinking caret is in its shown half, and the tick it last turned.
    CaretBlink mBlink;
};
