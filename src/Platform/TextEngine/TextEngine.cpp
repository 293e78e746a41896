/*
 * Turns keys, insertions and deletions into edits of the styled text, and carries the selection,
 * the undo record and the cached lines along. Replace records what is removed, edits the text and
 * sets the caret for insertions and for deleting a selection; DeleteKey does the same for single
 * bytes, so that they can join the typing around them. Both mark the lines as out of date, and
 * Layout computes them again when next asked.
 */
#include "Platform/TextEngine/TextEngine.h"

#include "Platform/Text/MacRomanLetters.h"

#include <algorithm>
#include <cctype>

namespace {

enum : UInt8 {
    kHomeChar = 0x01,
    kEndChar = 0x04,
    kBackspaceChar = 0x08,
    kTabChar = 0x09,
    kReturnChar = 0x0D,
    kLeftArrow = 0x1C,
    kRightArrow = 0x1D,
    kUpArrow = 0x1E,
    kDownArrow = 0x1F,
    kDeleteChar = 0x7F,
};

bool IsWordByte(UInt8 c) {
    return std::isalnum(c) || FindAccentedLetter(c) != nullptr;
}

} // namespace

TextEngine::TextEngine(const TextStyle& style) : mText(style) {}

void TextEngine::Changed() {
    mLayoutValid = false;
}

// Closes the open typing change and drops a waiting typing style, even when the selection stays
// where it was. Replace and DeleteKey set the caret themselves, as going through here would end
// the typing change at each key.
void TextEngine::SetSelection(SInt32 anchor, SInt32 caret) {
    mAnchor = std::clamp(anchor, SInt32(0), Length());
    mCaret = std::clamp(caret, SInt32(0), Length());
    mTypingOpen = false;
    mTypingStyle.reset();
}

void TextEngine::ExtendTo(SInt32 offset) {
    SetSelection(mAnchor, offset);
}

void TextEngine::MoveCaret(SInt32 offset, bool extend) {
    SetSelection(extend ? mAnchor : offset, offset);
}

void TextEngine::SelectWordAt(SInt32 offset) {
    const std::string& text = mText.Text();
    offset = std::clamp(offset, SInt32(0), Length());
    auto inWord = [&](SInt32 i) {
        return i >= 0 && i < Length() && IsWordByte(UInt8(text[size_t(i)]));
    };
    SInt32 start = offset, end = offset;
    // An offset just behind a word counts as in it: in "ab cd", offset 2 selects 0 to 2.
    if (!inWord(offset) && inWord(offset - 1)) start = end = offset - 1;
    if (inWord(start)) {
        while (inWord(start - 1))
            --start;
        while (inWord(end))
            ++end;
    } else {
        end = std::min(offset + 1, Length());
    }
    SetSelection(start, end);
}

TextStyle TextEngine::TypingStyle() const {
    if (mTypingStyle) return *mTypingStyle;
    const SInt32 start = SelStart();
    return mText.StyleAt(start > 0 ? start - 1 : 0);
}

void TextEngine::SetText(std::string_view bytes, const TextStyle& givenStyle) {
    // The style may be one of the text's own, which goes with it.
    const TextStyle style = givenStyle;
    mText = StyledText(style);
    mText.Insert(0, bytes, style);
    mUndo.reset();
    SetSelection(Length(), Length());
    Changed();
}

// Typing joins the open record only when it replaces nothing and starts where the record's bytes
// end: "a" typed at 5 records 5 to 6, then "b" at 6 stretches it to 7. Otherwise a new record
// copies the old bytes, which must happen before Delete takes them.
void TextEngine::Replace(SInt32 start, SInt32 end, const StyledText& piece, Change change) {
    const SInt32 count = piece.Length();
    if (change == Change::None) {
        mUndo.reset();
    } else if (change == Change::Typing && mTypingOpen && mUndo && start == end &&
               start == mUndo->insertedEnd) {
        mUndo->insertedEnd += count;
    } else {
        mUndo = UndoRecord{change, start, start + count, mText.Copy(start, end)};
    }
    mText.Delete(start, end);
    mText.Insert(start, piece);
    mAnchor = mCaret = start + count;
    mTypingOpen = change == Change::Typing;
    mTypingStyle.reset();
    Changed();
}

void TextEngine::Insert(std::string_view bytes, Change change) {
    StyledText piece(TypingStyle());
    piece.Insert(0, bytes, TypingStyle());
    Insert(piece, change);
}

void TextEngine::Insert(const StyledText& piece, Change change) {
    Replace(SelStart(), SelEnd(), piece, change);
}

void TextEngine::InsertObject(EmbeddedObject object) {
    StyledText piece(TypingStyle());
    piece.InsertObject(0, std::move(object), TypingStyle());
    Insert(piece, Change::None);
}

bool TextEngine::DeleteSelection(Change change) {
    if (!HasSelection()) return false;
    Replace(SelStart(), SelEnd(), StyledText(TypingStyle()), change);
    return true;
}

void TextEngine::SetStyle(const TextStyle& style) {
    if (!HasSelection()) {
        mTypingStyle = style;
        // The empty text's one run takes the style too, so it lasts after a selection change drops
        // mTypingStyle.
        if (Length() == 0) mText = StyledText(style);
        return;
    }
    mText.SetStyle(SelStart(), SelEnd(), style);
    mUndo.reset();
    mTypingOpen = false;
    Changed();
}

// Joins the open typing record so that one Undo brings back the bytes from before it. After "abc"
// typed at 10 (10 to 13), a backspace only shortens the record to 12, a forward delete appends its
// byte to removed, and a backspace with no typed bytes left puts its byte in front of removed and
// moves start back.
bool TextEngine::DeleteKey(bool backward) {
    if (HasSelection()) return DeleteSelection(Change::Typing);
    const SInt32 from = backward ? mCaret - 1 : mCaret;
    if (from < 0 || from >= Length()) return false;
    const bool joins =
        mTypingOpen && mUndo && mUndo->change == Change::Typing && mCaret == mUndo->insertedEnd;
    if (!joins) {
        mUndo = UndoRecord{Change::Typing, from, from, mText.Copy(from, from + 1)};
    } else if (!backward) {
        mUndo->removed.Insert(mUndo->removed.Length(), mText.Copy(from, from + 1));
    } else if (mUndo->insertedEnd > mUndo->start) {
        --mUndo->insertedEnd;
    } else {
        mUndo->removed.Insert(0, mText.Copy(from, from + 1));
        mUndo->start = mUndo->insertedEnd = from;
    }
    mText.Delete(from, from + 1);
    mAnchor = mCaret = from;
    mTypingOpen = true;
    mTypingStyle.reset();
    Changed();
    return true;
}

// Swaps the change's bytes with the removed ones and records the reverse. With "ab" typed over
// "xyz" at 4, the record 4 to 6 becomes 4 to 7 with "ab" as removed, and "xyz" is selected.
bool TextEngine::Undo() {
    if (!mUndo) return false;
    const UndoRecord record = std::move(*mUndo);
    StyledText inserted = mText.Copy(record.start, record.insertedEnd);
    mText.Delete(record.start, record.insertedEnd);
    mText.Insert(record.start, record.removed);
    const SInt32 end = record.start + record.removed.Length();
    mUndo = UndoRecord{record.change, record.start, end, std::move(inserted)};
    SetSelection(record.start, end);
    Changed();
    return true;
}

// Until Layout has been given a width there are no lines to go by, so the move goes to the text's
// start or end. The x is measured from the offset on each move; no column is remembered in
// between.
SInt32 TextEngine::LineMove(SInt32 offset, int lines) {
    if (mLayoutWidth <= 0) return lines < 0 ? 0 : Length();
    const TextLayout& layout = Layout(mLayoutWidth);
    const SInt32 line = SInt32(layout.LineOf(offset)) + lines;
    if (line < 0) return 0;
    if (line >= SInt32(layout.Lines().size())) return Length();
    const TextLine& to = layout.Lines()[size_t(line)];
    return layout.OffsetAt(mText, layout.XOf(mText, offset), to.top);
}

TextEngine::KeyResult TextEngine::HandleKey(UInt8 charCode, EventModifiers modifiers) {
    const bool extend = (modifiers & shiftKey) != 0;
    auto move = [&](SInt32 offset) {
        MoveCaret(offset, extend);
        return KeyResult::Moved;
    };
    switch (charCode) {
    case kBackspaceChar:
    case kDeleteChar:
        // A delete with no byte to take still counts as handled, reported as Moved.
        return DeleteKey(charCode == kBackspaceChar) ? KeyResult::Changed : KeyResult::Moved;
    case kLeftArrow:
        // Without Shift, a selection collapses to its edge instead of moving by a byte.
        // SetSelection clamps mCaret - 1 at the text's start.
        return move(HasSelection() && !extend ? SelStart() : mCaret - 1);
    case kRightArrow:
        return move(HasSelection() && !extend ? SelEnd() : mCaret + 1);
    case kUpArrow:
        return move(LineMove(HasSelection() && !extend ? SelStart() : mCaret, -1));
    case kDownArrow:
        return move(LineMove(HasSelection() && !extend ? SelEnd() : mCaret, 1));
    case kHomeChar:
        return move(0);
    case kEndChar:
        return move(Length());
    case kTabChar:
    case kReturnChar:
        break;
    default:
        if (charCode < 0x20) return KeyResult::NotHandled;
    }
    const char byte = char(charCode);
    Insert(std::string_view(&byte, 1), Change::Typing);
    return KeyResult::Changed;
}

// The reference is to the one cached layout, so a later call with another width or after an edit
// overwrites the lines behind it.
const TextLayout& TextEngine::Layout(SInt16 width) {
    if (!mLayoutValid || width != mLayoutWidth) {
        mLayout.Recalculate(mText, width);
        mLayoutWidth = width;
        mLayoutValid = true;
    }
    return mLayout;
}
