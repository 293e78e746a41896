#pragma once
// The text of a single-line edit field and its editing: the bytes (Mac Roman, at most the
// field's limit and never more than 255), the caret and the selection, and what the keys
// the field is given do to them. It knows nothing of drawing; the field draws what it holds.
//
// The selection runs from its start to its end (start <= end); an empty selection is the caret.
// The anchor is the end that stays put while Shift extends the selection.

#include "Platform/Events/Events.h"

#include <string>

class EditLineBuffer {
public:
    // What a key did: nothing (the field passes the key on), moved the caret or selection, or
    // changed the text.
    enum class KeyResult { NotHandled, Moved, Changed };

    explicit EditLineBuffer(SInt16 maxChars = 255);

    const std::string& Text() const { return mText; }
    // Replaces the whole text (cut to the limit); the caret goes to its end.
    void SetText(const std::string& text);
    SInt16 MaxChars() const { return mMaxChars; }

    SInt32 SelStart() const { return mStart; }
    SInt32 SelEnd() const { return mEnd; }
    // Selects from start to end, each clamped to the text (either order).
    void SetSelection(SInt32 start, SInt32 end);
    void SelectAll() { SetSelection(0, SInt32(mText.size())); }
    // Extends the selection from the anchor to the offset (a shift-click or a drag).
    void ExtendTo(SInt32 offset);
    std::string SelectedText() const;
    // Selects the word (letters and digits) around the offset, or the character there when it
    // is not part of a word (a double click).
    void SelectWordAt(SInt32 offset);

    // Replaces the selection by the text, as much of it as fits; true when the text changed.
    // Control characters other than tab are not inserted into a single line.
    bool Insert(const std::string& text);
    // Removes the selection, or with none the character before (backward) or after the caret.
    bool Delete(bool backward);

    // One key: the character code as the event carries it, with the event's modifiers (shift
    // extends a move). Printable characters insert, backspace and forward delete delete, the
    // arrows, home and end move. Return, enter, tab, escape and command keys are not handled.
    KeyResult HandleKey(UInt8 charCode, EventModifiers modifiers);

private:
    void MoveTo(SInt32 offset, bool extend);

    std::string mText;
    SInt16 mMaxChars;
    SInt32 mStart = 0;
    SInt32 mEnd = 0;
    SInt32 mAnchor = 0;
};
