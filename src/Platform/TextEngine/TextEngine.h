#pragma once
// The styled text engine: styled text with a selection, typing, deleting, cut, copy, paste and
// clear, one level of undo, and the text's lines at a width. It draws nothing by itself and
// knows no window: a pane gives it keys, clicks and the port to measure and draw in.
//
// The selection runs between the anchor, which stays while Shift extends it, and the caret.
// Typed text takes the style of the byte before the caret (the first byte's at the start).
//
// Undo takes back the last change (typing, cut, paste or clear) and a second undo puts it back.
// Bytes typed one after another, with the deletes among them, are one change; moving the caret
// or selecting ends it.

#include "Platform/Events/Events.h"
#include "Platform/TextEngine/TextLayout.h"

#include <optional>

class TextEngine {
public:
    enum class KeyResult { NotHandled, Moved, Changed };
    enum class Change { None, Typing, Cut, Paste, Clear };

    explicit TextEngine(const TextStyle& style = {});

    const StyledText& Content() const { return mText; }
    const std::string& Text() const { return mText.Text(); }
    SInt32 Length() const { return mText.Length(); }

    SInt32 SelStart() const { return std::min(mAnchor, mCaret); }
    SInt32 SelEnd() const { return std::max(mAnchor, mCaret); }
    SInt32 Caret() const { return mCaret; }
    bool HasSelection() const { return mAnchor != mCaret; }
    // Selects from anchor to caret, each clamped to the text.
    void SetSelection(SInt32 anchor, SInt32 caret);
    void SelectAll() { SetSelection(0, Length()); }
    // Moves the caret, keeping the anchor (Shift-click, drag).
    void ExtendTo(SInt32 offset);
    // Selects the word around the offset (letters and digits), else the byte there.
    void SelectWordAt(SInt32 offset);

    // Replaces the whole text, in one style; the caret at the end and nothing to undo.
    void SetText(std::string_view bytes, const TextStyle& style);
    void SetText(std::string_view bytes) { SetText(bytes, mText.StyleAt(0)); }
    // Replaces the selection by the bytes in the typing style or by styled text, as the change
    // (None: not undoable, and the undo record is dropped).
    void Insert(std::string_view bytes, Change change = Change::None);
    void Insert(const StyledText& piece, Change change = Change::None);
    // Replaces the selection by an object.
    void InsertObject(EmbeddedObject object);
    // The selection as styled text.
    StyledText Selection() const { return mText.Copy(SelStart(), SelEnd()); }
    // Removes the selection as a cut or a clear; false with nothing selected.
    bool DeleteSelection(Change change);
    // Gives the selection the style; with none selected, the style becomes the typing style.
    void SetStyle(const TextStyle& style);
    // The style typed text takes now.
    TextStyle TypingStyle() const;

    // One key: the character as the event carries it, with its modifiers (Shift extends a
    // move). Printable bytes, tab and return insert, backspace and forward delete delete, the
    // arrows, home and end move; other control characters are not handled. Up and down need
    // the lines (Layout).
    KeyResult HandleKey(UInt8 charCode, EventModifiers modifiers);

    bool CanUndo() const { return mUndo.has_value(); }
    Change UndoChange() const { return mUndo ? mUndo->change : Change::None; }
    bool Undo();

    // The lines at the width, laid out again in the current port when the text or width
    // changed.
    const TextLayout& Layout(SInt16 width);
    // Drops the lines, so the next Layout lays the text out again (the fonts changed).
    void InvalidateLayout() { mLayoutValid = false; }

private:
    struct UndoRecord {
        Change change;
        SInt32 start;       // where the change's bytes begin
        SInt32 insertedEnd; // and end
        StyledText removed; // what they replaced
    };

    // Replaces the bytes from start to end by the piece, recording the change.
    void Replace(SInt32 start, SInt32 end, const StyledText& piece, Change change);
    // Backspace (backward) or forward delete, one change with the typing around it.
    bool DeleteKey(bool backward);
    void MoveCaret(SInt32 offset, bool extend);
    SInt32 LineMove(SInt32 offset, int lines);
    void Changed();

    StyledText mText;
    SInt32 mAnchor = 0;
    SInt32 mCaret = 0;
    std::optional<TextStyle> mTypingStyle;
    std::optional<UndoRecord> mUndo;
    // Whether the undo record is typing that the next typed byte joins.
    bool mTypingOpen = false;
    TextLayout mLayout;
    SInt16 mLayoutWidth = 0;
    bool mLayoutValid = false;
};
